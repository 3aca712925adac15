/*
 * Sends a logo picture to the instrument, or erases its logo, over the --port port. RunLogoWrite
 * loads the picture, turns it into a grid and then into the V8 or V9 byte image, and passes it to
 * WriteLogo. It does so with a TQuietLogoScreen that counts the bytes sent and drives the progress
 * display, while RunLogoErase uses a screen without a display. Both map the outcome through
 * Report, which takes the screen's Sent count for the partly-written message.
 */
#include "cli_options.h"
#include "cli_port.h"
#include "commands.h"
#include "progress_display.h"

#include "common/picture_file.h"
#include "setup/logo_picture.h"
#include "setup/logo_transfer.h"

#include <QImage>

namespace qxcli {
namespace {

// The bytes sent, for the outcome line, and with a display the blocks on standard error.
class TQuietLogoScreen : public qx::TLogoScreen {
public:
    explicit TQuietLogoScreen(TProgressDisplay *progress = nullptr) : m_progress(progress) {}
    void ShowWaitPicture(int) override {}
    void HideWaitWindow() override {}
    void ShowProgress(bool) override {}
    void SetProgress(int, int sent, int total) override
    {
        // Sent is stored before the display check, so the erase screen, which has no display,
        // still counts bytes for Report.
        Sent = sent;
        if (!m_progress || total <= 0)
            return;
        // blocks is total divided by the block size, rounded up, and sent 0 counts as block 1
        // through qMax, capped at blocks. Were the block size 256, a total of 1000 would give 4
        // blocks, sent 256 would be block 1 and sent 257 block 2.
        const int blocks = (total + qx::LogoBlockSize - 1) / qx::LogoBlockSize;
        const int block = qMin((qMax(sent, 1) - 1) / qx::LogoBlockSize + 1, blocks);
        // The step line changes only on entering a new block, while Part updates the byte count on
        // every call.
        if (block != m_block)
            m_progress->Step(QStringLiteral("block"), block, blocks);
        m_block = block;
        m_progress->Part(sent, total, QStringLiteral("bytes"));
    }
    int Sent = 0;

private:
    TProgressDisplay *m_progress;
    int m_block = 0;
};

// Done prints `done` and exits 0. NoAcknowledge names the bytes counted by the screen, singular
// for exactly one. Every outcome not listed falls to the cannot-open text.
int Report(const TCliCall &call, qx::TLogoOutcome outcome, const qx::TComPort &port,
           const TQuietLogoScreen &screen, const QString &done)
{
    switch (outcome) {
    case qx::TLogoOutcome::Done:
        call.Out << done << '\n';
        return 0;
    case qx::TLogoOutcome::NoAnswer:
        return call.Failure(
            QStringLiteral("no answer from the instrument on %1").arg(PortText(port)));
    case qx::TLogoOutcome::NoAcknowledge:
        return call.Failure(
            QStringLiteral("the instrument on %1 stopped acknowledging after %2 "
                           "%3; its logo memory is partly written")
                .arg(PortText(port))
                .arg(screen.Sent)
                .arg(screen.Sent == 1 ? QStringLiteral("byte") : QStringLiteral("bytes")));
    default:
        return call.Failure(CannotOpenText(port));
    }
}

} // namespace

int RunLogoWrite(const TCliCall &call)
{
    int number = 0;
    QString error;
    if (!ParsePortNumber(call.Value(PortOption()), number, error))
        return call.UsageError(error);
    const QString path = call.Arguments().constFirst();
    const QImage picture = qx::LoadPictureFile(path);
    if (picture.isNull())
        return call.Failure(QStringLiteral("cannot read %1 as a whole picture").arg(path));
    const bool v8 = call.IsSet(V8Option());
    const QByteArray image = qx::LogoImage(qx::LogoGridFromPicture(picture),
                                           v8 ? qx::TLogoGeneration::V8 : qx::TLogoGeneration::V9);
    qx::TComPort &port = CliPort(number);
    TProgressDisplay progress(call.Err, ProgressModeFor(call.IsSet(QuietOption())));
    TQuietLogoScreen screen(&progress);
    const qx::TLogoOutcome outcome = qx::WriteLogo(port, screen, image);
    progress.Clear();
    // The sizes in the line come from LogoImageSize and its integer division by LogoBlockSize, not
    // from the screen's count.
    return Report(call, outcome, port, screen,
                  QStringLiteral("logo %1 written to %2 for %3: %4 bytes in %5 blocks")
                      .arg(path, PortText(port), v8 ? QStringLiteral("V8") : QStringLiteral("V9"))
                      .arg(qx::LogoImageSize)
                      .arg(qx::LogoImageSize / qx::LogoBlockSize));
}

int RunLogoErase(const TCliCall &call)
{
    int number = 0;
    QString error;
    if (!ParsePortNumber(call.Value(PortOption()), number, error))
        return call.UsageError(error);
    qx::TComPort &port = CliPort(number);
    TQuietLogoScreen screen;
    const qx::TLogoOutcome outcome = qx::EraseLogo(port, screen);
    return Report(call, outcome, port, screen,
                  QStringLiteral("logo erased on %1").arg(PortText(port)));
}

} // namespace qxcli
