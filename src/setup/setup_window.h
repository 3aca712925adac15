#pragma once
// The device setup window: the instrument's settings block in its controls, "Read menu" and
// "Write menu" through the 400 ms sequencer (a job on the exchange worker), and the Logo group.
#include "app/designed_window.h"
#include "setup/device_menu.h"
#include "setup/logo_image.h"
#include "setup/logo_transfer.h"
#include "setup/menu_exchange.h"
#include "setup/menu_sequence.h"

#include "ui_tform3.h"

#include <QByteArray>
#include <QImage>

#include <array>
#include <functional>

namespace qx {
class TExchangeJob;
class TWindowSet;
} // namespace qx

class TForm3 : public qx::TDesignedWindow<Ui::TForm3, QMainWindow>, private qx::TLogoScreen {
    Q_OBJECT
public:
    explicit TForm3(qx::TWindowSet &windows);

    // The four header line fields as 8-bit text, and setting them from 8-bit text.
    std::array<QByteArray, 4> HeaderLines() const;
    void SetHeaderLines(const std::array<QByteArray, 4> &lines);
    // The settings block as the controls hold it, and setting the controls from it.
    qx::TDeviceMenu Menu() const;
    void SetMenu(const qx::TDeviceMenu &menu);

    // What a device menu read brought, into the controls: the header lines emptied and, unless
    // nothing came, the block as far as it came, the clock and the value labels.
    void ShowDeviceMenu(const qx::TDeviceMenu &menu, const QByteArray &clock, qx::TMenuRead read);
    // The clock field as 8-bit text.
    QByteArray ClockText() const;

    // "Read menu" and "Write menu" start the sequence (a write checks the radio groups first).
    void go_read();
    void go_write();
    void go_popis();
    // The Language menu, as the main window's.
    void L1Click();
    void L2Click();
    void L3Click();
    void New_poClick();
    void NewTextClick();
    // The Menu menu's items: the panel of the setting in the Menu colour, the focus on it.
    void HighlightSetting(QWidget *control);
    void RefreshValueLabels();

    // "Read setup" / "Write setup": the settings block from and into a setup file (*.des).
    void ReadSetupClick();
    void WriteSetupClick();

    // The Logo group. RDNLogoClick chooses a bitmap file (also a click on Image1);
    // WRLogoClick writes the logo for the checked generation, WRNLogoClick erases it. While no
    // file has been chosen, a write first takes "dec-logo.bmp" of the program folder when there
    // is one.
    void RDNLogoClick();
    void WRLogoClick();
    void WRNLogoClick();
    void QXV8Click();
    void QXV9Click();
    // The picture Image1 shows and a write sends (its top-left 200 x 40 pixels).
    const QImage &LogoPicture() const { return m_logo; }
    // The logo memory image a write would send now.
    QByteArray LogoMemoryImage() const;

    // The clock the logo's acknowledgement bound is measured on (tests with virtual time).
    void UseLogoOptions(const qx::TLogoTransferOptions &options) { m_logoOptions = options; }

    static QColor MenuColour() { return {233, 150, 122}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ConnectHandlers();
    QWidget *PanelOf(QWidget *control) const;
    void SetPanelHighlighted(QWidget *panel, bool highlighted);

    // The menu sequence's job and what it shows: the hourglass, `button` ("Read" or "Write")
    // hidden and the wait window's `picture`; the normal cursor and both buttons back.
    class TMenuJob;
    bool StartMenuJob(bool write);
    void ShowMenuStage(QWidget *button, int picture);
    void RestoreControls();

    // TLogoScreen (HideWaitWindow also ends the menu sequence's wait)
    void HideWaitWindow() override;
    void ShowWaitPicture(int stage) override;
    void ShowProgress(bool visible) override;
    void SetProgress(int bar, int sent, int total) override;

    void ShowLogo(const QImage &picture);
    bool LoadLogo(const QString &path);
    // Runs a logo write (`write`) or erase on the exchange worker; its screen is this window's,
    // queued, and its outcome is reported once the port is free.
    using TLogoTransfer = std::function<qx::TLogoOutcome(qx::TExchangeJob &, qx::TLogoScreen &)>;
    void StartLogoJob(bool write, const TLogoTransfer &transfer);
    // After a write (`write`) or an erase: a block left unacknowledged is reported.
    void ReportLogoOutcome(qx::TLogoOutcome outcome, bool write);

    qx::TWindowSet &m_windows;
    qx::TLogoTransferOptions m_logoOptions;
    QImage m_logo;
    bool m_userLogo = false; // a logo file was chosen in this run
    int m_logoSent = 0;      // bytes the last logo transfer sent
};
