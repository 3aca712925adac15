// qx4718r-cli ports over pseudo-terminals and files named through the environment and the map.
#include "cli_run.h"
#include "sim_process.h"

#include "../support/pseudo_terminal.h"
#include "link/serial_link.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

#ifdef Q_OS_UNIX

// Names a port through the environment for as long as the object lives: QX4718_COM<number> is set
// to the path on construction and removed on destruction, so no test leaves its ports behind.
class EnvPort {
public:
    EnvPort(int number, const QString &path) : name_("QX4718_COM" + QByteArray::number(number))
    {
        qputenv(name_.constData(), QFile::encodeName(path));
    }
    ~EnvPort() { qunsetenv(name_.constData()); }

private:
    QByteArray name_;
};

TEST(CliPorts, NamedPortsWithTheirStatusAndTheChoice)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plain = folder.filePath("plain-file");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Three pseudo-terminals: one held open by another link, one left free, one named only through
    // the map file.
    qxtest::PseudoTerminal held, free, mapped;
    ASSERT_FALSE(held.slavePath().isEmpty());
    ASSERT_FALSE(free.slavePath().isEmpty());
    ASSERT_FALSE(mapped.slavePath().isEmpty());
    // While this link holds the port open, the command must report it as in use rather than as
    // found.
    qx::TSerialLink holder; // another program holds this one
    ASSERT_TRUE(holder.Open(held.slavePath(), qx::NormalTimeouts));
    {
        QFile map(folder.filePath("INICom.map"));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        // COM 98 is named through INICom.map in the program folder rather than through the
        // environment.
        map.write("98=" + QFile::encodeName(mapped.slavePath()) + "\n");
    }
    // COM 95 is a plain file, not a terminal, and COM 99 a path that does not exist; together with
    // the map this covers each status the command prints.
    const EnvPort env95(95, plain), env96(96, held.slavePath()), env97(97, free.slavePath()),
        env99(99, folder.filePath("no-such-tty"));

    const qxtest::CliRun run = qxtest::RunCli({"ports"}, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList named;
    // Only the ports named here and the choice line are kept, since the command may also list
    // ports the machine itself has.
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts))
        if (line.startsWith("COM 9") || line.startsWith("Find COM"))
            named << line;
    ASSERT_EQ(named.size(), 6) << run.out.toStdString();
    // Only the prefix is fixed, since the reason after it comes from the system.
    EXPECT_TRUE(named[0].startsWith("COM 95\t" + plain + "\tcannot be opened: "))
        << named[0].toStdString();
    EXPECT_EQ(named[1], "COM 96\t" + held.slavePath() + "\tin use by another program");
    EXPECT_EQ(named[2], "COM 97\t" + free.slavePath() + "\tfound, no answer");
    EXPECT_EQ(named[3], "COM 98\t" + mapped.slavePath() + "\tfound, no answer");
    EXPECT_EQ(named[4], "COM 99\t" + folder.filePath("no-such-tty") + "\tno such device");
    EXPECT_EQ(named[5], "Find COM\tCOM 98");
}

// The same search names the port on which the instrument answered, and takes it.
TEST(CliPorts, ThePortOnWhichTheInstrumentAnswersIsTheChoice)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString simLink = folder.filePath("qx-port");
    SimProcess sim;
    // The simulator answers on a link path that COM 98 is set to, while COM 99 is a terminal where
    // nothing answers.
    ASSERT_TRUE(sim.Start(simLink));
    qxtest::PseudoTerminal silent;
    ASSERT_FALSE(silent.slavePath().isEmpty());
    const EnvPort env98(98, simLink), env99(99, silent.slavePath());

    const qxtest::CliRun run = qxtest::RunCli({"ports"}, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("COM 98\t" + simLink +
                               "\tfound, the instrument answers: QX4718-V9 No.0153 FW 9.14"))
        << run.out.toStdString();
    EXPECT_TRUE(lines.contains("COM 99\t" + silent.slavePath() + "\tfound, no answer"))
        << run.out.toStdString();
    ASSERT_FALSE(lines.isEmpty());
    // The choice is printed last and names the port on which the instrument answered.
    EXPECT_EQ(lines.last(), "Find COM\tCOM 98");
}

#endif

} // namespace
