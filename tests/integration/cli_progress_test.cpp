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

// Each command's steps: on a pipe a line each, on a terminal one line rewritten in place and
// blanked at the end, with --quiet nothing; standard output the same in every case. Read archives
// its records under names that carry the time, so its output is checked against the folder it
// wrote; the calibration memory's read and report are one step each.
TEST(CliProgress, CommandsShowTheirStepsOnStandardErrorOnly)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "2"}));
    const struct {
        const char *name;
        bool terminal;
        bool quiet;
    } modes[] = {{"quiet", false, true}, {"pipe", false, false}, {"terminal", true, false}};
    // "DIR" stands for the mode's own folder.
    const struct {
        const char *name;
        QStringList args;
        QList<QByteArray> steps;
        bool archives;
    } commands[] = {
        {"read",
         {"read", "--port", "1", "--records", "1-2", "--folder", "DIR"},
         {"record 1 of 2 (no. 1)", "record 2 of 2 (no. 2)"},
         true},
        {"calib read",
         {"calib", "read", "--port", "1", "--out", "DIR/m.eep"},
         {"memory 1 of 1"},
         false},
        {"calib report", {"calib", "report", "--port", "1"}, {"report 1 of 1"}, false},
    };
    for (const auto &command : commands) {
        QByteArray quietOut;
        for (const auto &mode : modes) {
            SCOPED_TRACE(std::string(command.name) + " " + mode.name);
            const QString folder = instrument.Folder() + "/" +
                                   QString(command.name).replace(' ', '_') + "_" + mode.name;
            ASSERT_TRUE(QDir().mkpath(folder));
            QStringList args = command.args;
            args.replaceInStrings(QStringLiteral("DIR"), folder);
            const ReadRun run =
                RunWithProgress(instrument.Folder(), args, mode.terminal, mode.quiet);
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            if (command.archives) {
                ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), command.steps.size());
                EXPECT_EQ(run.out, ExpectedOutput(folder));
            } else if (mode.quiet) {
                EXPECT_FALSE(run.out.isEmpty());
                quietOut = QByteArray(run.out).replace(folder.toUtf8(), "DIR");
            } else {
                EXPECT_EQ(QByteArray(run.out).replace(folder.toUtf8(), "DIR"), quietOut);
            }
            if (mode.quiet) {
                EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            } else if (!mode.terminal) {
                EXPECT_EQ(run.err, command.steps.join('\n') + '\n');
            } else {
                // No line ends on the way.
                EXPECT_TRUE(run.err.startsWith("\r" + command.steps.first() + ", 0:0"))
                    << run.err.toStdString();
                for (const QByteArray &step : command.steps)
                    EXPECT_TRUE(run.err.contains("\r" + step + ", ")) << run.err.toStdString();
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
