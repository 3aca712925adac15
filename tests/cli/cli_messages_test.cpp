// What the command line says when something is wrong: one line that names what happened.
#include "cli_process.h"

namespace {

using qxtest::TRun;
using CliMessages = qxtest::CliProgramFolder;

TEST_F(CliMessages, ACommandGivenWithoutItsSubcommandGetsItsUsageLine)
{
    for (const char *command : {"menu", "logo"}) {
        const TRun run = Run({command});
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_TRUE(run.out.isEmpty()) << command;
        EXPECT_EQ(run.err,
                  QStringLiteral("usage: qx4718r-cli %1 %2 ...\n")
                      .arg(command, QString(command) == "menu" ? "read|write" : "write|erase"));
    }
}

TEST_F(CliMessages, APortWithoutADeviceSaysSo)
{
    const TRun run =
        Run({"link-test", "--port", "99"}, qxtest::TOutput::Captured, {"QX4718_COM99"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "qx4718r-cli link-test: cannot open COM 99 (no device): nothing names a "
                       "device for it (QX4718_COM99, INICom.map)\n");
}

TEST_F(CliMessages, TheEmptyWordIsNoAccessWord)
{
    const TRun run = Run({"calib", "access-words", "bench7", ""});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "qx4718r-cli calib: an access word cannot be empty\n");
}

// Painting without a session's runtime folder once warned on every run.
TEST_F(CliMessages, APageIsWrittenWithoutAWord)
{
    const TRun run = Run({"page", Path("record.dec"), "--bmp", Path("page.bmp")},
                         qxtest::TOutput::Captured, {"XDG_RUNTIME_DIR"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(CliMessages, ASourceOfGarbageListsItsFirstHundredFaultsAndTheirCount)
{
    QByteArray garbage;
    for (int i = 0; i < 64 * 1024; ++i)
        garbage += char(i % 7 == 0 ? '\n' : i % 5 == 0 ? '$' : 'x');
    Make("garbage.txt", garbage);
    const TRun run = Run({"lang", "check", Path("garbage.txt")});
    EXPECT_EQ(run.exitCode, 1);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 101) << run.out.left(2000).toStdString();
    EXPECT_TRUE(QString::fromUtf8(lines.last())
                    .contains(QRegularExpression(" faults in all; the first 100 are listed$")))
        << lines.last().toStdString();
}

// The calibration table's text cells keep its rows whole: TAB, CR, LF and the backslash are
// written as escapes.
TEST_F(CliMessages, CalibrationTableTextsAreEscaped)
{
    QByteArray memory = Fixture("calib/factory.eep");
    ASSERT_EQ(memory.size(), 1024);
    memory.replace(200, 5, QByteArray("\t\\\r\nA", 5)); // the sensor number, a text of 5 bytes
    Make("texts.eep", memory);
    const TRun run = Run({"calib", "table", Path("texts.eep")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.count('\n'), Fixture("cli/calib_table_factory.txt").count('\n'));
    EXPECT_TRUE(run.out.contains("Sens num 1       \t\\t\\\\\\r\\nA\t")) << run.out.toStdString();
}

} // namespace
