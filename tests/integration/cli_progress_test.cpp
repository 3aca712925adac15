// qx4718r-cli read's progress on standard error: a line rewritten in place on a terminal, plain
// lines on a pipe, nothing with --quiet; standard output the same bytes in every case.
#include "cli_run.h"
#include "simulated_instrument.h"

#include <gtest/gtest.h>

#include <QDir>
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

// "read" of records 1 and 2 into folder; with a terminal, standard error is a pseudo-terminal.
ReadRun Read(const QString &programFolder, const QString &folder, bool terminal, bool quiet)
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
    QStringList args{"read", "--port", "1", "--records", "1-2", "--folder", folder};
    if (quiet)
        args << "--quiet";
    cli.start(QStringLiteral(QX_CLI), args);
    ReadRun run;
    const bool finished = cli.waitForFinished(120000);
    if (terminal) {
        close(slave);
        fcntl(master, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            run.err.append(buffer, int(n));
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
        const ReadRun run = Read(instrument.Folder(), folder, c.terminal, c.quiet);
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

} // namespace
