// qx4718r-cli calib read, report and write against the simulated instrument.
#include "simulated_instrument.h"

#include "calib/access_lock.h"
#include "calib/calib_check.h"
#include "calib/calib_image.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

// Outcome of one command-line run; exitCode stays -1 when the command did not finish within the
// bound or ended abnormally, so any check for 0 or 1 then fails.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun RunCli(const QStringList &args, const QString &programFolder)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program folder reaches the command through the environment, with a trailing slash added
    // here, so the access words and port settings written by the test are the ones it reads.
    env.insert(QStringLiteral("QX4718_PROGRAM_FOLDER"), programFolder + QLatin1Char('/'));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(QX_CLI), args);
    CliRun run;
    // On timeout the run comes back with exitCode -1 and empty out and err.
    if (!cli.waitForFinished(110000))
        return run;
    // A crash is reported as -1 rather than whatever exit code the process left.
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = QString::fromUtf8(cli.readAllStandardOutput());
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// True only when the file opened and every byte of `bytes` went in.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The simulator's dump, once it holds `wanted` (it is written after the closing 'Q'), or the last
// one after 5 s.
QByteArray DumpHolding(const QString &path, const QByteArray &wanted)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray dumped = ReadAll(path);
    while (dumped != wanted && clock.elapsed() < 5000) {
        QThread::msleep(10);
        dumped = ReadAll(path);
    }
    return dumped;
}

TEST(CliCalibWithTheInstrument, ReadReportAndWrite)
{
    qxtest::SimulatedInstrument instrument;
    const QString folder = instrument.Folder();
    ASSERT_TRUE(instrument.Start({"--dump", folder}));
    ASSERT_TRUE(qx::WriteAccessWords(folder + QLatin1Char('/'), {"bench7"}));

    // First a plain read: the file it writes must be the full 1024-byte memory, and the
    // simulator's dump after the exchange must hold the same bytes.
    CliRun run = RunCli({"calib", "read", "--port", "1", "--out", folder + "/m.eep"}, folder);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray memory = ReadAll(folder + "/m.eep");
    ASSERT_EQ(memory.size(), 1024);
    EXPECT_EQ(DumpHolding(folder + "/memory.eep", memory), memory);

    run = RunCli({"calib", "report", "--port", "1", "--out", folder + "/r.clb"}, folder);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Offset Dec   \tadc  \t2047.5\n"));
    // One CRLF-ended line per value, 27 in all, the count the incomplete-report message also uses.
    EXPECT_EQ(ReadAll(folder + "/r.clb").count("\r\n"), 27);

    // An image that fails the check is refused before anything is sent.
    qx::TCalibImage image;
    image.Fill(memory);
    // Changing a real without renewing the checksum of its bank leaves the image failing the
    // check, so the command refuses it with exit code 1.
    image.SetReal(222, 500.0f);
    ASSERT_TRUE(Write(folder + "/edited.eep", image.Memory()));
    run =
        RunCli({"calib", "write", "--port", "1", "--access-word", "bench7", folder + "/edited.eep"},
               folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("does not pass the check")) << run.err.toStdString();

    // With its checksum renewed it is written, and the instrument then holds exactly it.
    const qx::TCalibBankLine &force1 = qx::CalibBankLines()[9];
    // The checksum is recomputed over the bank line's First..Last range and stored at its
    // ChecksumByte; the same image then passes and is written whole.
    image.Set(force1.ChecksumByte, qx::BankChecksum(image, force1.First, force1.Last));
    ASSERT_TRUE(Write(folder + "/edited.eep", image.Memory()));
    run =
        RunCli({"calib", "write", "--port", "1", "--access-word", "bench7", folder + "/edited.eep"},
               folder);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "1024 bytes written\n");
    EXPECT_EQ(DumpHolding(folder + "/memory.eep", image.Memory()).toHex(), image.Memory().toHex());
}

// A report that does not come whole writes nothing: the file given stays as it was, one line
// says why.
TEST(CliCalibWithTheInstrument, AnIncompleteReportWritesNothing)
{
    // A fresh simulator and folder for each cut, so that neither a fault nor a written file
    // carries over to the next case.
    for (const char *cut : {"cut=0", "cut=5", "cut=100"}) {
        qxtest::SimulatedInstrument instrument;
        const QString folder = instrument.Folder();
        ASSERT_TRUE(instrument.Start({"--fault", cut}));
        // Content that must still be there after the failed report.
        ASSERT_TRUE(Write(folder + "/r.clb", "the report kept before"));
        const CliRun run = RunCli(
            {"calib", "report", "--port", "1", "--out", folder + "/r.clb", "--quiet"}, folder);
        EXPECT_EQ(run.exitCode, 1) << cut;
        EXPECT_EQ(run.out, "") << cut;
        EXPECT_TRUE(run.err.startsWith("qx4718r-cli calib: the instrument on COM 1 (" +
                                       instrument.Link() + ") sent an incomplete report ("))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(" of 27 values); nothing written\n")) << run.err.toStdString();
        // Exactly one line on standard error, even without --quiet suppressing progress.
        EXPECT_EQ(run.err.count('\n'), 1) << cut;
        EXPECT_EQ(ReadAll(folder + "/r.clb"), "the report kept before") << cut;
    }
}

} // namespace
