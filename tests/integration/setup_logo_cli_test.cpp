// qx4718r-cli menu and logo commands against the simulated instrument.
#include "cli_run.h"
#include "simulated_instrument.h"

#include "setup/logo_image.h"
#include "setup/logo_picture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>

#include <functional>

namespace {

using qxtest::CliRun;
using qxtest::RunCli;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A picture larger than the logo: black at (0, 0), (0, 25) and (39, 199), and outside the logo's
// corner, which is cut off.
QImage TestPicture()
{
    QImage picture(230, 45, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const QPoint p : {QPoint(0, 0), QPoint(25, 0), QPoint(199, 39), QPoint(210, 5)})
        picture.setPixel(p, qRgb(0, 0, 0));
    picture.setPixel(100, 20, qRgb(100, 100, 100)); // below half brightness: black
    picture.setPixel(101, 20, qRgb(200, 200, 200)); // white
    return picture;
}

class LogoCli : public ::testing::Test {
protected:
    void StartWith(const QStringList &options)
    {
        ASSERT_TRUE(instrument.Start(QStringList{"--dump", instrument.Folder()} + options));
        bmp = instrument.Folder() + "/logo test.bmp";
        ASSERT_TRUE(TestPicture().save(bmp, "BMP"));
    }
    // The logo memory the simulator writes after the closing 'Q', which may come a moment after
    // the command has ended: read until `ready` says it is there, for at most 5 s.
    QByteArray Memory(const std::function<bool(const QByteArray &)> &ready) const
    {
        QByteArray memory;
        for (int i = 0; i < 100; ++i) {
            memory = ReadAll(instrument.Folder() + "/logo.bin");
            if (ready(memory))
                break;
            QThread::msleep(50);
        }
        return memory;
    }

    void WriteLands(const QStringList &extra, qx::TLogoGeneration generation, quint8 byte0,
                    quint8 byte3);

    qxtest::SimulatedInstrument instrument;
    QString bmp;
};

// Each generation in a test of its own: a write takes some 23 s of acknowledgement silences.
void LogoCli::WriteLands(const QStringList &extra, qx::TLogoGeneration generation, quint8 byte0,
                         quint8 byte3)
{
    const CliRun run =
        RunCli(QStringList{"logo", "write", "--port", "1", bmp} + extra, instrument.Folder());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("logo " + bmp + " written to COM 1")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(": 1024 bytes in 32 blocks\n")) << run.out.toStdString();
    const QByteArray expected = qx::LogoImage(qx::LogoGridFromPicture(TestPicture()), generation);
    const QByteArray memory = Memory([&](const QByteArray &m) { return m == expected; });
    ASSERT_EQ(memory.size(), 1024);
    EXPECT_EQ(memory, expected);
    EXPECT_EQ(quint8(memory[0]), byte0);
    EXPECT_EQ(quint8(memory[3]), byte3);
    EXPECT_EQ(memory.sliced(1000, 23), QByteArray(23, char(0xFF)));
    EXPECT_EQ(quint8(memory[1023]), 0x28);
}

TEST_F(LogoCli, V9LandsByteForByteAndEraseClearsTheLastByte)
{
    StartWith({});
    WriteLands({}, qx::TLogoGeneration::V9, 0x80, 0x40);
    const QByteArray written = Memory([](const QByteArray &m) { return m.size() == 1024; });
    const CliRun erase = RunCli({"logo", "erase", "--port", "1"}, instrument.Folder());
    ASSERT_EQ(erase.exitCode, 0) << erase.err.toStdString();
    EXPECT_EQ(erase.out, "logo erased on COM 1 (" + instrument.Link() + ")\n");
    const QByteArray erased = written.first(1023) + char(0xFF);
    EXPECT_EQ(Memory([&](const QByteArray &m) { return m == erased; }), erased);
}

TEST_F(LogoCli, V8LandsByteForByte)
{
    StartWith({});
    WriteLands({"--v8"}, qx::TLogoGeneration::V8, 0x03, 0x00);
}

TEST_F(LogoCli, AnInstrumentThatStopsAcknowledgingEndsTheWriteWithinTheBound)
{
    StartWith({"--fault", "no-ack-after=3"});
    QElapsedTimer clock;
    clock.start();
    const CliRun run = RunCli({"logo", "write", "--port", "1", bmp}, instrument.Folder());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("stopped acknowledging after 128 bytes")) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    // Three blocks of about a second, then the fourth sent three times, each with the bound of
    // 5 s and the reads that began in it (about 20 s in all); the limit leaves room for a loaded
    // machine, not for a wait without bound.
    EXPECT_LT(clock.elapsed(), 60000);
    // The fourth block is stored but unacknowledged; the rest never went out.
    const QByteArray memory = Memory([](const QByteArray &m) { return m.size() == 1024; });
    ASSERT_EQ(memory.size(), 1024);
    EXPECT_EQ(quint8(memory[0]), 0x80);
    EXPECT_EQ(memory.sliced(128), QByteArray(1024 - 128, char(0xFF)));
}

TEST_F(LogoCli, AnEraseThatIsNotAcknowledgedSaysItsOneByte)
{
    StartWith({"--fault", "no-ack"});
    const CliRun erase = RunCli({"logo", "erase", "--port", "1"}, instrument.Folder());
    EXPECT_EQ(erase.exitCode, 1);
    EXPECT_TRUE(erase.err.contains("stopped acknowledging after 1 byte;"))
        << erase.err.toStdString();
}

TEST_F(LogoCli, ASilentInstrumentOrAFileThatIsNoPicture)
{
    StartWith({"--fault", "silent"});
    const CliRun erase = RunCli({"logo", "erase", "--port", "1"}, instrument.Folder());
    EXPECT_EQ(erase.exitCode, 1);
    EXPECT_TRUE(erase.err.contains("no answer from the instrument on COM 1"))
        << erase.err.toStdString();
    const QString notPicture = instrument.Folder() + "/not.bmp";
    WriteAll(notPicture, "BM but nothing more");
    const CliRun write = RunCli({"logo", "write", "--port", "1", notPicture}, instrument.Folder());
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_TRUE(write.err.contains("cannot read " + notPicture + " as a whole picture"));
}

// The instrument pads each header line with blanks to 44 characters, and a menu read keeps them.
QByteArray WithoutPadding(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\n');
    for (int i = 0; i < std::min<int>(4, int(lines.size())); ++i)
        while (lines[i].endsWith(' '))
            lines[i].chop(1);
    return lines.join('\n');
}

TEST(MenuCli, WriteThenReadGivesTheSameFile)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start());
    const QByteArray file = "Zku\x9a"
                            "ebna \xc8"
                            "B 12\n"
                            "Linka 2\n"
                            "\n"
                            "Tel. 000\n"
                            " 33 4 50 9 0 17 1";
    const QString des = instrument.Folder() + "/station.des";
    WriteAll(des, file);
    const CliRun write = RunCli({"menu", "write", "--port", "1", des}, instrument.Folder());
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    EXPECT_EQ(write.out,
              "menu of " + des + " and the clock written to COM 1 (" + instrument.Link() + ")\n");

    const CliRun read = RunCli({"menu", "read", "--port", "1"}, instrument.Folder());
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(WithoutPadding(read.outBytes), file);

    const QString out = instrument.Folder() + "/read back.des";
    const CliRun toFile =
        RunCli({"menu", "read", "--port", "1", "--des", out}, instrument.Folder());
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    EXPECT_EQ(ReadAll(out), read.outBytes);
    EXPECT_TRUE(toFile.out.startsWith("menu of COM 1 (" + instrument.Link() + ") written to " +
                                      out + "; device time "))
        << toFile.out.toStdString();
}

TEST(MenuCli, RefusalsAndASilentInstrument)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--fault", "silent"}));
    const QString complete = instrument.Folder() + "/complete.des";
    WriteAll(complete, "\n\n\n\n 20 0 75 0 1 5 1");
    const QString shortFile = instrument.Folder() + "/short.des";
    WriteAll(shortFile, "a\nb\nc\nd\n 20 0 75");
    const struct {
        QStringList args;
        QString err;
    } cases[] = {
        {{"menu", "read", "--port", "1"}, "no answer from the instrument on COM 1"},
        {{"menu", "write", "--port", "1", complete}, "Can't connect to COM 1"},
        {{"menu", "write", "--port", "1", shortFile},
         shortFile + " gives the filter degree no value"},
        {{"menu", "write", "--port", "1", instrument.Folder() + "/none.des"}, "cannot read "},
    };
    for (const auto &c : cases) {
        const CliRun run = RunCli(c.args, instrument.Folder());
        EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(QFile::exists(instrument.Folder() + "/none.des"));
}

// An instrument that goes away in the middle of a write - during the pause after the clock, after
// the second attention exchange, among the header lines - leaves the menu unwritten: that is a
// failure, not "written".
TEST(MenuCli, AWriteToAnInstrumentThatGoesAwayFails)
{
    for (const int killAtMs : {1200, 2000, 3500}) {
        qxtest::SimulatedInstrument instrument;
        ASSERT_TRUE(instrument.Start());
        const QString des = instrument.Folder() + "/station.des";
        WriteAll(des, "a\nb\nc\nd\n 20 0 75 0 1 5 1");
        qxtest::CliProcess write({"menu", "write", "--port", "1", des}, instrument.Folder());
        // The write takes over five seconds: its pauses alone are six of 600 ms.
        ASSERT_TRUE(write.RunsFor(killAtMs)) << killAtMs;
        instrument.Kill();
        const CliRun run = write.Finish();
        EXPECT_EQ(run.exitCode, 1) << killAtMs;
        // The parts that went out, on a pipe a line each, then the failure.
        EXPECT_TRUE(run.err.startsWith("part 1 of 6 (clock)\n")) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("\nqx4718r-cli menu write: Can't connect to COM 1 (" +
                                     instrument.Link() + "): the menu was not written\n"))
            << run.err.toStdString();
        EXPECT_EQ(run.out, "") << killAtMs;
    }
}

// An instrument that goes quiet part-way through the block: no setup file of defaults comes out,
// and the user's file stays as it was.
TEST(MenuCli, AReadCutPartWayFailsAndWritesNothing)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--fault", "cut=100"}));
    const QString des = instrument.Folder() + "/station.des";
    WriteAll(des, "the user's own setup");
    for (const QStringList &args : {QStringList{"menu", "read", "--port", "1"},
                                    QStringList{"menu", "read", "--port", "1", "--des", des}}) {
        const CliRun run = RunCli(args, instrument.Folder());
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(run.err, "qx4718r-cli menu read: the instrument on COM 1 (" + instrument.Link() +
                               ") stopped answering the menu read\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadAll(des), "the user's own setup");
}

} // namespace
