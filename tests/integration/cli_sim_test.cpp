// qx4718r-cli link-test and read against the simulated instrument.
#include "cli_run.h"
#include "simulated_instrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using qxtest::CliRun;
using qxtest::RunCli;

// Each case gets a fresh simulated instrument. The case without one sets QX4718_COM1 to a path in
// its folder that does not exist, and the child process inherits it from the system environment.
TEST(CliWithTheInstrument, LinkTestExitCodes)
{
    const struct {
        QStringList simOptions;
        bool instrument;
        int exitCode;
        QString out;
        QString errPart;
    } cases[] = {
        {{}, true, 0, "QX4718-V9 No.0153 FW 9.14\n", {}},
        {{"--ident", "QX4718-V8 No.7"}, true, 0, "QX4718-V8 No.7\n", {}},
        {{"--fault", "silent"}, true, 1, {}, "Can't connect"},
        {{}, false, 1, {}, "cannot open COM 1"},
    };
    for (const auto &c : cases) {
        qxtest::SimulatedInstrument instrument;
        if (c.instrument)
            ASSERT_TRUE(instrument.Start(c.simOptions));
        else
            qputenv("QX4718_COM1", QFile::encodeName(instrument.Folder() + "/no-such-port"));
        const CliRun run = RunCli({"link-test", "--port", "1"}, instrument.Folder());
        // On a wrong exit code, stderr is printed to show why.
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.contains(c.errPart)) << run.err.toStdString();
    }
}

TEST(CliWithTheInstrument, ReadArchivesEachRecordIntoTheFolder)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "2"}));
    const QString folder = instrument.Folder() + "/records read";
    // Record 3 is beyond the stored ones: not usable, so the run ends there as in the window.
    const CliRun run =
        RunCli({"read", "--port", "1", "--records", "2-3,9", "--folder", folder, "--quiet"},
               instrument.Folder());
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, so three lines means one each
    // for records 2, 3 and 9.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_TRUE(lines[1].endsWith(" (not a usable record)")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "record 9: failed: not read");
    // stderr repeats only the failed record, with the command's prefix.
    EXPECT_EQ(run.err, "qx4718r-cli read: record 9: failed: not read\n"); // failures here too

    // Labels are indexed by i while records are i + 2, so record 2 must start with H002.
    const char *labels[] = {"H002", "H003"};
    for (int i = 0; i < 2; ++i) {
        const QString prefix = QStringLiteral("record %1: ").arg(i + 2);
        ASSERT_TRUE(lines[i].startsWith(prefix)) << lines[i].toStdString();
        // The file name is the first blank-separated word after the prefix. "record 2: NAME …"
        // gives NAME, opened inside the folder.
        const QString name = lines[i].mid(prefix.size()).section(' ', 0, 0);
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        // Every archive is 7800 bytes, with the menu header lines at offset 6200 and the notice at
        // 6800.
        EXPECT_EQ(bytes.size(), 7800);
        EXPECT_TRUE(bytes.startsWith(labels[i]));
        // The header lines of the device menu read before the record, the notice "***".
        EXPECT_TRUE(bytes.mid(6200, 200).startsWith("Brzdov"));
        // The length is given because a bare "***\0" literal would end at its zero byte.
        EXPECT_TRUE(bytes.mid(6800, 4) == QByteArray("***\0", 4));
    }
}

TEST(CliWithTheInstrument, ReadWithoutAnInstrument)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--fault", "silent"}));
    const QString folder = instrument.Folder() + "/out";
    const CliRun run =
        RunCli({"read", "--port", "1", "--folder", folder, "--quiet"}, instrument.Folder());
    EXPECT_EQ(run.exitCode, 1);
    // With no --records the run fails on record 1, and that one line is all it prints.
    EXPECT_EQ(run.out, "record 1: failed: no answer\n");
    EXPECT_EQ(run.err, "qx4718r-cli read: record 1: failed: no answer\n");
    // entryList is also empty for a folder never created, so this holds whether or not the command
    // made it.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

} // namespace
