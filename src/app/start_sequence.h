#pragma once
// The start window's timed phases: at phase 2 the settings, language texts and start picture; at
// phase 30 the main window. A flag click starts them again, faster.
#include <QString>

namespace qx {

class TStartActions {
public:
    virtual ~TStartActions() = default;
    virtual void HideSideWindows() = 0; // about, port, results, calibration, record selection
    virtual void SetStatus(const QString &text) = 0;
    virtual void SetTimerRunning(bool running) = 0;
    virtual void LoadSettingsTextsAndPicture() = 0;
    virtual void ShowMainWindow() = 0; // hides the start window, opens the start file later
};

class TStartSequence {
public:
    explicit TStartSequence(TStartActions &actions) : m_actions(actions) {}

    static constexpr int NormalInterval = 100;
    static constexpr int FastInterval = 40;
    static constexpr int SettingsPhase = 2;
    static constexpr int MainWindowPhase = 30;

    int StartPhase = 0;

    void Tick();
    void Restart() { StartPhase = 0; }

private:
    TStartActions &m_actions;
};

} // namespace qx
