#pragma once
// The record run as the windows show it: the main window's list and buttons, the record
// selection dialog, the wait window and the device setup window.
#include "measure/record_run.h"

namespace qx {

class TWindowSet;

class TRecordRunWindows : public TRecordRunScreen {
public:
    explicit TRecordRunWindows(TWindowSet &windows) : m_windows(windows) {}

    std::array<QByteArray, 4> HeaderLines() const override;
    void SetNoticeField(const QByteArray &text) override;
    void StopMenuSequencer() override;
    void ShowMainWindow() override;
    void SetFileLabel(const QString &text) override;
    void Redraw() override;
    void AutoArchive() override;
    bool ExitRequested() const override;

    bool IsMarked(int entry) const override;
    void SetMarked(int entry, bool marked) override;
    void ShowWaitPicture(int stage) override;
    void HideWaitWindow() override;
    void SetTransferring(bool transferring) override;
    void EnableStopButtons() override;
    void SetTimerRunning(bool running) override;
    void ReadDeviceMenu() override;
    void ReportNoAnswer() override;
    void ReportUnread(int count) override;

private:
    TWindowSet &m_windows;
};

} // namespace qx
