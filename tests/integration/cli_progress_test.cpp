// qx4718r-cli's progress on standard error (read, calib read, report and write): a line
// rewritten in place on a terminal, plain lines on a pipe, nothing with --quiet; standard output
// the same bytes in every case.
#include "cli_run.h"
#include "simulated_instrument.h"

#include "calib/access_lock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

struct ReadRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The command `args`; with a terminal, standard error is a pseudo-terminal.
ReadRun RunWithProgress(const QString &programFolder, QStringList args, bool terminal, bool quiet)
{
    int master = -1;
    int slave = -1;
    if (terminal && openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return {};
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QX4718_PROGRAM_FOLDER"), programFolder);
    cli.setProcessEnvironment(env);
    if (terminal)
        cli.setChildProcessModifier([slave] { dup2(slave, STDERR_FILENO); });
    if (quiet)
        args << "--quiet";
    cli.start(QStringLiteral(QX_CLI), args);
    ReadRun run;
    // The terminal is read while the command runs, so that a long display never fills it.
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            run.err.append(buffer, int(n));
    };
    if (terminal)
        fcntl(master, F_SETFL, O_NONBLOCK);
    // A calibration write takes about 75 s.
    QElapsedTimer clock;
    clock.start();
    bool finished = false;
    while (!finished && clock.elapsed() < 300000) {
        finished = cli.waitForFinished(50);
        if (terminal)
            drain();
    }
    if (terminal) {
        close(slave);
        drain();
        close(master);
    }
    if (!finished)
        return run;
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = cli.readAllStandardOutput();
    if (!terminal)
        run.err = cli.readAllStandardError();
    return run;
}

// What read prints on standard output: one line per record with the name of its archive.
QByteArray ExpectedOutput(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    QByteArray out;
    for (int i = 0; i < names.size(); ++i)
        out += QStringLiteral("record %1: %2\n").arg(i + 1).arg(names[i]).toUtf8();
    return out;
}

TEST(CliProgress, ReadShowsItsProgressOnStandardErrorOnly)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "2"}));
    const struct {
        const char *name;
        bool terminal;
        bool quiet;
    } cases[] = {{"pipe", false, false}, {"terminal", true, false}, {"quiet", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = instrument.Folder() + "/" + c.name;
        const ReadRun run = RunWithProgress(
            instrument.Folder(), {"read", "--port", "1", "--records", "1-2", "--folder", folder},
            c.terminal, c.quiet);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
        EXPECT_EQ(run.out, ExpectedOutput(folder));
        if (c.quiet) {
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        } else if (!c.terminal) {
            EXPECT_EQ(run.err, "record 1 of 2 (no. 1)\nrecord 2 of 2 (no. 2)\n");
        } else {
            // The line is rewritten in place and blanked at the end; no line ends on the way.
            EXPECT_TRUE(run.err.startsWith("\rrecord 1 of 2 (no. 1), 0:0"))
                << run.err.toStdString();
            EXPECT_TRUE(run.err.contains("\rrecord 2 of 2 (no. 2), ")) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith(" \r")) << run.err.toStdString();
            EXPECT_FALSE(run.err.contains('\n')) << run.err.toStdString();
        }
    }
}

// The calibration memory's read and report: one step each.
TEST(CliProgress, CalibReadAndReportShowTheirStep)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({}));
    const QString folder = instrument.Folder();
    const struct {
        const char *name;
        bool terminal;
        bool quiet;
    } modes[] = {{"quiet", false, true}, {"pipe", false, false}, {"terminal", true, false}};
    const struct {
        QStringList args;
        const char *step;
    } commands[] = {{{"calib", "read", "--port", "1", "--out", folder + "/m.eep"}, "memory"},
                    {{"calib", "report", "--port", "1"}, "report"}};
    for (const auto &command : commands) {
        QByteArray quietOut;
        for (const auto &mode : modes) {
            SCOPED_TRACE(std::string(command.step) + " " + mode.name);
            const ReadRun run = RunWithProgress(folder, command.args, mode.terminal, mode.quiet);
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            const QByteArray step = QByteArray(command.step) + " 1 of 1";
            if (mode.quiet) {
                EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
                EXPECT_FALSE(run.out.isEmpty());
                quietOut = run.out;
                continue;
            }
            EXPECT_EQ(run.out, quietOut);
            if (!mode.terminal) {
                EXPECT_EQ(run.err, step + "\n");
            } else {
                EXPECT_TRUE(run.err.startsWith("\r" + step + ", 0:0")) << run.err.toStdString();
                EXPECT_TRUE(run.err.endsWith(" \r")) << run.err.toStdString();
                EXPECT_FALSE(run.err.contains('\n')) << run.err.toStdString();
            }
        }
    }
}

// A calibration write on a terminal: each byte in turn on the line, standard output as ever.
TEST(CliProgress, CalibWriteShowsEachByteOnATerminal)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({}));
    const QString folder = instrument.Folder();
    ASSERT_TRUE(qx::WriteAccessWords(folder + QLatin1Char('/'), {"bench7"}));
    const ReadRun read = RunWithProgress(
        folder, {"calib", "read", "--port", "1", "--out", folder + "/m.eep"}, false, true);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const ReadRun run = RunWithProgress(
        folder, {"calib", "write", "--port", "1", "--access-word", "bench7", folder + "/m.eep"},
        true, false);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "1024 bytes written\n");
    EXPECT_TRUE(run.err.startsWith("\rbyte 1 of 1024, 0:0")) << run.err.left(200).toStdString();
    EXPECT_TRUE(run.err.contains("\rbyte 512 of 1024, ")) << run.err.left(200).toStdString();
    EXPECT_TRUE(run.err.contains("\rbyte 1024 of 1024, ")) << run.err.right(200).toStdString();
    EXPECT_TRUE(run.err.endsWith(" \r")) << run.err.right(200).toStdString();
    EXPECT_FALSE(run.err.contains('\n'));
}

} // namespace
