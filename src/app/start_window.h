#pragma once
// The start window: the application's main form. Its timer runs the start phases; its flags choose
// the language and run the phases again.
#include "app/designed_window.h"
#include "app/start_sequence.h"

#include "ui_tform1.h"

#include <QPixmap>
#include <QTimer>

#include <array>

namespace qx {
class TWindowSet;
} // namespace qx

class TForm1 : public qx::TDesignedWindow<Ui::TForm1>, private qx::TStartActions {
    Q_OBJECT
public:
    explicit TForm1(qx::TWindowSet &windows);

    QTimer Timer1;
    qx::TStartSequence Sequence{*this};

    void FormShow();
    void Timer1Timer() { Sequence.Tick(); }
    void LanguageClick(int language);
    // Marks the chosen language's flag larger than the other two.
    void MarkLanguageFlag(int language);
    // The program's name as the window shows it, which every window's title begins with.
    QString TitleText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void HideSideWindows() override;
    void SetStatus(const QString &text) override;
    void SetTimerRunning(bool running) override;
    void LoadSettingsTextsAndPicture() override;
    void ShowMainWindow() override;
    void ShowStartPicture();

    qx::TWindowSet &m_windows;
    std::array<QPixmap, 3> m_flags; // English, Czech, Slovak
};
