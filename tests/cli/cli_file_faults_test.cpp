// The command-line tools against files that are not what they seem and outputs that take nothing:
// every fault ends the command with one line naming the path and the reason, and exit code 1.
#include "cli_process.h"

#include <functional>

namespace {

using qxtest::CliProgramFolder;
using qxtest::Root;
using qxtest::TOutput;
using qxtest::TRun;
using CliFileFaults = CliProgramFolder;

// One row of a fault table: the command's words, the single error line it must print, and whether
// it can run on this machine.
struct TFaultCase {
    QStringList args; // %T stands for the temporary folder
    QString error;    // the one line on standard error, after "qx4718r-cli COMMAND: "
    // Set from fifo, !Root() or !device.isEmpty(), so a case that needs a pipe, a permission that
    // binds or a character device is skipped where the fixture could not provide one; root can
    // read a file without read permission.
    bool run = true;
};

// Each runnable case has %T replaced by the temporary folder in its words and in its expected
// error, is run through the given runner, and must end with exit code 1 and exactly one line on
// standard error. The check begins at ": " + error, so the program prefix is not compared and the
// same table serves qx4718r-lang, which Run starts for "lang".
void ExpectFaults(const CliFileFaults &test, const std::vector<TFaultCase> &cases,
                  const std::function<TRun(const QStringList &)> &run)
{
    for (const TFaultCase &c : cases) {
        if (!c.run)
            continue;
        QStringList args = c.args;
        // The replacement works inside each word, so "%T/pipe" becomes the folder's path followed
        // by "/pipe"; the joined words then name the case in every failure message.
        args.replaceInStrings(QStringLiteral("%T"), test.dir.path());
        const QString name = args.join(QLatin1Char(' '));
        const TRun result = run(args);
        EXPECT_EQ(result.exitCode, 1) << qPrintable(name) << ": " << qPrintable(result.err);
        const QString error = QString(c.error).replace(QStringLiteral("%T"), test.dir.path());
        // The endsWith match alone would pass if a warning came before the error; counting '\n'
        // demands one line. Example: "qx4718r-cli results: cannot read /dev/zero: it is not a
        // regular file\n" holds one '\n' and ends with the expected text.
        EXPECT_TRUE(result.err.endsWith(": " + error + '\n') && result.err.count('\n') == 1)
            << qPrintable(name) << ":\n"
            << qPrintable(result.err);
    }
}

// /dev/zero never ends, and opening a pipe with no writer waits for one, so these inputs must be
// refused before any reading. Otherwise Run kills the command after 60 s and reports exit code -1,
// and the case fails.
TEST_F(CliFileFaults, AnInputThatIsNoReadableRegularFileIsRefused)
{
    // The "logo write" case expects its own wording and leaves this reason out.
    const QString notRegular = QStringLiteral("it is not a regular file");
    const std::vector<TFaultCase> cases = {
        {{"results", "/dev/zero"}, "cannot read /dev/zero: " + notRegular},
        {{"results", "%T/pipe"}, "cannot read %T/pipe: " + notRegular, fifo},
        {{"table", "%T/folder.dec"}, "cannot read %T/folder.dec: it is a folder"},
        {{"primary", "%T/locked.dec"}, "cannot read %T/locked.dec: permission denied", !Root()},
        {{"page", "%T/missing.dec", "--bmp", "%T/page.bmp"},
         "cannot read %T/missing.dec: no such file"},
        {{"analyse", "%T/pipe"}, "cannot read %T/pipe: " + notRegular, fifo},
        {{"calib", "check", "/dev/zero"}, "cannot read /dev/zero: " + notRegular},
        {{"calib", "table", "%T/pipe"}, "cannot read %T/pipe: " + notRegular, fifo},
        {{"calib", "write", "--port", "1", "--access-word", "bench7", "%T/pipe"},
         "cannot read %T/pipe: " + notRegular,
         fifo},
        {{"texts", "--file", "%T/pipe"}, "cannot read %T/pipe: " + notRegular, fifo},
        {{"menu", "write", "--port", "1", "%T/pipe"}, "cannot read %T/pipe: " + notRegular, fifo},
        {{"logo", "write", "--port", "1", "%T/pipe"},
         "cannot read %T/pipe as a whole picture",
         fifo},
        {{"lang", "check", "/dev/zero"}, "cannot read /dev/zero: " + notRegular},
        {{"lang", "dump", "%T/pipe"}, "cannot read %T/pipe: " + notRegular, fifo},
        {{"lang", "build", "%T/folder.dec", "%T/out.QXx"},
         "cannot read %T/folder.dec: it is a folder"},
    };
    // Output is captured here; only the test that needs an output that takes nothing passes
    // another runner.
    ExpectFaults(*this, cases, [this](const QStringList &args) { return Run(args); });
}

// A limits file that cannot be read gives no verdict, and the line says which file and why; one
// larger than the limit is not cut short (the station's own lines at its end would be lost).
TEST_F(CliFileFaults, ALimitsFileThatCannotBeReadIsNamedWithTheReason)
{
    Make("air.dec", Fixture("records/air_pressure.dec"));
    // 1048576 '#', one '\n' and a 24-byte line come to 1048601 bytes, just over the limit named in
    // the expected reason, with the only valid line past the limit.
    Make("huge.txt", QByteArray(1024 * 1024, '#') + "\nM1;service;;;10;station\n");
    Make("locked.txt", "M1;service;;;10;station\n");
    // Only the owner's write permission is left, so nobody but root can read the file.
    QFile::setPermissions(Path("locked.txt"), QFileDevice::WriteOwner);
    const struct {
        QString limits;
        QString reason;
        bool run = true;
    } cases[] = {
        {Path("folder.dec"), "it is a folder"},
        {QStringLiteral("/dev/zero"), "it is not a regular file"},
        {Path("pipe"), "it is not a regular file", fifo},
        {Path("huge.txt"), "it is larger than 1048576 bytes"},
        {Path("locked.txt"), "permission denied", !Root()},
    };
    for (const auto &c : cases) {
        if (!c.run)
            continue;
        // Exit code 0: a limits file that cannot be read does not fail the analysis, only takes
        // away its verdict.
        const TRun analysed = Run({"analyse", Path("air.dec"), "--category", "M1", "--brake",
                                   "service", "--registered", "2010-09-01", "--limits", c.limits});
        EXPECT_EQ(analysed.exitCode, 0) << qPrintable(c.limits);
        // Here the whole standard error is compared, program prefix included, so it must be
        // exactly this one line.
        EXPECT_EQ(analysed.err, "qx4718r-cli analyse: cannot read the limits file " + c.limits +
                                    ": " + c.reason + ": no verdict\n");
        // The three verdict fields are still printed, each as its name, a tab and an empty value.
        EXPECT_TRUE(analysed.out.endsWith("minimum_pct\t\nverdict\t\nsource\t\n"))
            << analysed.out.constData();
    }
}

TEST_F(CliFileFaults, AnOutputIsWrittenOnlyAsARegularFileInAFolderThatIsThere)
{
    // The device is /dev/full, or for root a node the fixture made in the temporary folder, so a
    // write that replaced it could only harm the test's own file.
    const std::vector<TFaultCase> cases = {
        {{"page", "%T/record.dec", "--bmp", device},
         "cannot write " + device + ": it is not a regular file",
         !device.isEmpty()},
        {{"page", "%T/record.dec", "--pdf", "%T/pipe"},
         "cannot write %T/pipe: it is not a regular file",
         fifo},
        {{"page", "%T/record.dec", "--bmp", "%T/folder.dec"},
         "cannot write %T/folder.dec: it is a folder"},
        {{"page", "%T/record.dec", "--bmp", "%T/missing/sub/page.bmp"},
         "cannot write %T/missing/sub/page.bmp: the folder " +
             QDir::toNativeSeparators(Path("missing/sub")) + " does not exist"},
        {{"lang", "build", "%T/short.txt", "%T/pipe"},
         "cannot write %T/pipe: it is not a regular file",
         fifo},
        {{"lang", "build", "%T/short.txt", "%T/missing/short.QXx"},
         "cannot write %T/missing/short.QXx: the folder " +
             QDir::toNativeSeparators(Path("missing")) + " does not exist"},
    };
    ExpectFaults(*this, cases, [this](const QStringList &args) { return Run(args); });
#ifndef Q_OS_WIN
    // After the refusals, each target must still be what it was: the device a character device,
    // the pipe a FIFO, no "missing" folder created and folder.dec still a folder.
    struct stat st {};
    if (!device.isEmpty()) {
        EXPECT_TRUE(stat(QFile::encodeName(device).constData(), &st) == 0 && S_ISCHR(st.st_mode));
    }
    if (fifo) {
        EXPECT_TRUE(stat(QFile::encodeName(Path("pipe")).constData(), &st) == 0 &&
                    S_ISFIFO(st.st_mode));
    }
#endif
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
    EXPECT_TRUE(QFileInfo(Path("folder.dec")).isDir());

    // Standard output is where "-" sends the page.
    const TRun piped = Run({"page", Path("record.dec"), "--bmp", "-"});
    EXPECT_EQ(piped.exitCode, 0) << qPrintable(piped.err);
    // "BM" is the signature at the start of every BMP file.
    EXPECT_TRUE(piped.out.startsWith("BM"));
}

// The table runs twice: once into /dev/full, where every write fails for want of room, and once
// into a pipe whose reader is gone. A command killed by the signal a write to a closed pipe raises
// ends abnormally, Run reports -1, and the case fails.
TEST_F(CliFileFaults, StandardOutputThatTakesNothingFailsTheCommand)
{
    const std::vector<TFaultCase> cases = {
        {{"results", "%T/record.dec"}, "cannot write the output"},
        {{"primary", "%T/record.dec"}, "cannot write the output"},
        {{"table", "%T/record.dec"}, "cannot write the output"},
        {{"calib", "table", "%T/memory.eep"}, "cannot write the output"},
        {{"texts", "--file", "%T/short.QXx"}, "cannot write the output"},
        {{"page", "%T/record.dec", "--bmp", "-"}, "cannot write the output"},
        {{"lang", "dump", "%T/short.QXx"}, "cannot write the output"},
    };
    // The whole test, the closed-pipe run included, is skipped where /dev/full does not exist.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    ExpectFaults(*this, cases,
                 [this](const QStringList &args) { return Run(args, TOutput::Full); });
    ExpectFaults(*this, cases,
                 [this](const QStringList &args) { return Run(args, TOutput::ClosedPipe); });
}

TEST_F(CliFileFaults, AHugeMemoryFileIsNamedByItsSize)
{
    QFile big(Path("big.eep"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 100 * 1024 * 1024 = 104857600, the byte count the expected message names; the command must
    // judge the size without loading the image.
    ASSERT_TRUE(big.resize(100 * 1024 * 1024)); // sparse: nothing is written
    big.close();
    const TRun run =
        Run({"calib", "write", "--port", "1", "--access-word", "bench7", big.fileName()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "qx4718r-cli calib: " + big.fileName() +
                           " holds 104857600 bytes, not a memory image of 1024\n");
}

} // namespace
