// The device setup window's Logo group: choosing the picture, writing and erasing the logo.
#include "setup/setup_window.h"

#include "app/wait_window.h"
#include "app/window_set.h"
#include "common/own_texts.h"
#include "common/picture_file.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "setup/logo_picture.h"

#include <QFileInfo>
#include <QPixmap>

namespace {
constexpr const char *DefaultLogoFile = "dec-logo.bmp";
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
    if (m_windows.Port().Busy())
        return;
    const QString standard = m_windows.State().ReadableFile(QLatin1String(DefaultLogoFile));
    // A logo file that is no picture ends the write with its message: the user asked for that
    // file's logo, not the one shown before it.
    if (!m_userLogo && QFileInfo::exists(standard) && !LoadLogo(standard))
        return;
    ReportLogoOutcome(
        qx::WriteLogo(m_windows.Port(), *m_pump, *this, LogoMemoryImage(), m_logoOptions), true);
}

void TForm3::WRNLogoClick()
{
    if (m_windows.Port().Busy())
        return;
    ReportLogoOutcome(qx::EraseLogo(m_windows.Port(), *m_pump, *this, m_logoOptions), false);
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
