// The device setup window's Logo group: choosing the picture, writing and erasing the logo.
#include "setup/setup_window.h"

#include "app/wait_window.h"
#include "app/window_set.h"
#include "common/own_texts.h"
#include "common/picture_file.h"
#include "link/exchange_worker.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "link/queued_call.h"
#include "setup/logo_picture.h"

#include <QFileInfo>
#include <QPixmap>

namespace {

constexpr const char *DefaultLogoFile = "dec-logo.bmp";

// The logo screen of a job on the exchange worker: each call runs on the window's thread, in
// order, with its arguments copied.
class TQueuedLogoScreen : public qx::TLogoScreen {
public:
    TQueuedLogoScreen(QObject &context, qx::TLogoScreen &screen)
        : m_context(context), m_screen(screen)
    {}
    void ShowWaitPicture(int stage) override
    {
        Post([stage](qx::TLogoScreen &screen) { screen.ShowWaitPicture(stage); });
    }
    void HideWaitWindow() override
    {
        Post([](qx::TLogoScreen &screen) { screen.HideWaitWindow(); });
    }
    void ShowProgress(bool visible) override
    {
        Post([visible](qx::TLogoScreen &screen) { screen.ShowProgress(visible); });
    }
    void SetProgress(int bar, int sent, int total) override
    {
        Post([bar, sent, total](qx::TLogoScreen &screen) { screen.SetProgress(bar, sent, total); });
    }

private:
    template <typename TCall>
    void Post(TCall call)
    {
        qx::QueueCall(&m_context, [screen = &m_screen, call] { call(*screen); });
    }

    QObject &m_context;
    qx::TLogoScreen &m_screen;
};

} // namespace

void TForm3::ShowLogo(const QImage &picture)
{
    m_logo = picture;
    ui.Image1->setPixmap(QPixmap::fromImage(picture));
    ui.Image1->show();
}

bool TForm3::LoadLogo(const QString &path)
{
    const QImage picture = qx::LoadPictureFile(path);
    if (picture.isNull()) {
        m_windows.Dialogs().ShowMessage(
            this, m_windows.MessageText("Mlabel1"),
            qx::OwnText("The file is not a picture the program can read."), qx::TBoxIcon::Warning);
        return false;
    }
    ShowLogo(picture);
    return true;
}

void TForm3::RDNLogoClick()
{
    const QString path = m_windows.Dialogs().OpenFileName(
        ui.Read_logo_po1->text(), QStringLiteral("*.bmp"), QStringLiteral("bmp"));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (LoadLogo(path))
        m_userLogo = true;
}

QByteArray TForm3::LogoMemoryImage() const
{
    return qx::LogoImage(qx::LogoGridFromPicture(m_logo),
                         ui.QXV8->isChecked() ? qx::TLogoGeneration::V8 : qx::TLogoGeneration::V9);
}

void TForm3::WRLogoClick()
{
    const QString standard = m_windows.State().ReadableFile(QLatin1String(DefaultLogoFile));
    // A logo file that is no picture ends the write with its message: the user asked for that
    // file's logo, not the one shown before it.
    if (!m_userLogo && QFileInfo::exists(standard) && !LoadLogo(standard))
        return;
    // Program exit stops it after the block under way.
    StartLogoJob(true, [image = LogoMemoryImage(),
                        options = m_logoOptions](qx::TExchangeJob &job, qx::TLogoScreen &screen) {
        return qx::WriteLogo(job.Port(), screen, image, options,
                             [&job] { return job.StopRequested(); });
    });
}

void TForm3::WRNLogoClick()
{
    StartLogoJob(false, [options = m_logoOptions](qx::TExchangeJob &job, qx::TLogoScreen &screen) {
        return qx::EraseLogo(job.Port(), screen, options);
    });
}

void TForm3::StartLogoJob(bool write, const TLogoTransfer &transfer)
{
    // Refused while another exchange has the port: the click then does nothing.
    m_windows.Worker().Start(m_windows.Port(), [this, write, transfer](qx::TExchangeJob &job) {
        TQueuedLogoScreen screen(*this, *this);
        const qx::TLogoOutcome outcome = transfer(job, screen);
        m_windows.QueueWhenPortFree([this, outcome, write] { ReportLogoOutcome(outcome, write); });
    });
}

void TForm3::ReportLogoOutcome(qx::TLogoOutcome outcome, bool write)
{
    if (outcome != qx::TLogoOutcome::NoAcknowledge)
        return;
    // The logo memory is partly written: the user must know, and how far a write got.
    const QString howFar = write ? qx::OwnText("Logo memory partly written: %1 of %2 bytes")
                                       .arg(m_logoSent)
                                       .arg(qx::LogoImageSize)
                                 : QString();
    TCOMForm::ShowLinkTestMessage(
        this, m_windows, qx::TLinkTestResult{qx::TLinkTestOutcome::NotConnected, {}}, howFar);
}

void TForm3::QXV8Click()
{
    ui.QXV9->setChecked(!ui.QXV8->isChecked());
}

void TForm3::QXV9Click()
{
    ui.QXV8->setChecked(!ui.QXV9->isChecked());
}

void TForm3::ShowWaitPicture(int stage)
{
    m_windows.HourForm()->ShowPicture(stage);
    m_windows.HourForm()->show();
}

void TForm3::ShowProgress(bool visible)
{
    ui.ProgressBar1->setVisible(visible);
    ui.Countlabel->setVisible(visible);
}

void TForm3::SetProgress(int bar, int sent, int total)
{
    m_logoSent = sent;
    ui.ProgressBar1->setValue(bar);
    ui.Countlabel->setText(total == 0 ? qx::OwnText("Count")
                                      : qx::OwnText("Count %1 of %2").arg(sent).arg(total));
}
