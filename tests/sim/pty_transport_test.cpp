/*
 * Drives a TPtyTransport from end to end. The fixture opens the transport on a symbolic link in a
 * temporary directory and serves a two-record instrument from a background thread, and each test
 * plays the program's side through Port, a raw 19200 Bd descriptor opened by the link's path. The
 * atomic stop flag is the only state the test and the server thread share; TearDown sets it and
 * joins, so a failing assertion never leaves the thread running. The tests check replies across
 * reopens, a fault on the line, removal of the link on Close, and that Open replaces an old link
 * but refuses a plain file and leaves it as it was.
 */
#include "sim/pty_transport.h"
#include "sim/record_generator.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace qxsim;

namespace {

// The program's side of the line: the port opened through the link, raw, 19200 Bd.
class Port {
public:
    explicit Port(const QString &path)
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling
        // terminal; a failed open leaves fd_ at -1, which isOpen reports.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY);
        if (fd_ < 0)
            return;
        termios t{};
        tcgetattr(fd_, &t);
        // Raw mode turns off line editing and character translation, so the \r and \0 bytes in
        // replies reach receive unchanged.
        cfmakeraw(&t);
        cfsetispeed(&t, B19200);
        cfsetospeed(&t, B19200);
        tcsetattr(fd_, TCSANOW, &t);
    }
    ~Port()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isOpen() const { return fd_ >= 0; }
    void send(const QByteArray &bytes)
    {
        ASSERT_EQ(::write(fd_, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    // Reads until n bytes are in or the line stays quiet for quietMs: a bound for a busy machine's
    // scheduler, only ever waited out when the bytes do not come.
    QByteArray receive(int n, int quietMs = 10000)
    {
        QByteArray got;
        while (got.size() < n) {
            pollfd p{fd_, POLLIN, 0};
            // A quiet line (poll returns 0) or a poll error ends the read with what has arrived,
            // so a short reply fails the comparison instead of hanging the test.
            if (poll(&p, 1, quietMs) <= 0)
                break;
            char buf[256];
            const ssize_t k = ::read(fd_, buf, sizeof buf);
            if (k <= 0)
                break;
            got.append(buf, int(k));
        }
        return got;
    }

private:
    int fd_ = -1;
};

class PtyTransportTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        link = dir.filePath("qx-port");
    }
    void TearDown() override
    {
        stop = true;
        if (server.joinable())
            server.join();
    }
    void start(const TFaults &faults = {})
    {
        QString error;
        ASSERT_TRUE(line.Open(link, &error)) << error.toStdString();
        // The lambda copies faults but captures this, so instrument, pacer and stop must outlive
        // the thread; the join in TearDown or in the test makes sure of that.
        server = std::thread([this, faults] { line.Serve(instrument, faults, pacer, stop); });
    }

    QTemporaryDir dir;
    QString link;
    TInstrument instrument{TRecordStore(GenerateRecords(2, 1)), TCalibMemory(), TDeviceClock(),
                           "QX-PTY"};
    TPacer pacer;
    TPtyTransport line;
    std::atomic<bool> stop{false};
    std::thread server;
};

} // namespace

TEST_F(PtyTransportTest, AnswersThroughTheLinkAcrossReopens)
{
    start();
    EXPECT_EQ(QFile::symLinkTarget(link), line.SlavePath());
    {
        Port port(link);
        ASSERT_TRUE(port.isOpen());
        port.send("T");
        // The expected reply is built with an explicit length of 4 because it holds a NUL byte
        // that would end a plain string literal.
        EXPECT_EQ(port.receive(4), QByteArray("T\r\n\0", 4));
    }
    Port again(link); // the program closes and opens its port between exchanges
    ASSERT_TRUE(again.isOpen());
    // Two commands go out in one write, and their replies come back joined: the reply to T, then
    // the instrument name given to the fixture with its NUL.
    again.send("TV");
    EXPECT_EQ(again.receive(11), QByteArray("T\r\n\0QX-PTY\0", 11));
    again.send("H00");
    EXPECT_TRUE(again.receive(6).startsWith("H001\r\n"));
}

TEST_F(PtyTransportTest, FaultsApplyOnTheLine)
{
    TFaults f;
    f.LeadingZero = true;
    start(f);
    Port port(link);
    ASSERT_TRUE(port.isOpen());
    port.send("T");
    // With LeadingZero set, one zero byte comes before the usual reply to T.
    EXPECT_EQ(port.receive(5), QByteArray("\0T\r\n\0", 5));
}

TEST_F(PtyTransportTest, StopRemovesTheLink)
{
    start();
    // The server thread is stopped and joined before Close, so it no longer uses the line when the
    // link goes; lstat checks the link itself, so a dangling link would still count as present.
    stop = true;
    server.join();
    line.Close();
    struct stat st {};
    EXPECT_NE(lstat(QFile::encodeName(link).constData(), &st), 0);
}

TEST_F(PtyTransportTest, ReplacesAnOldLinkButNoOtherFile)
{
    // The old link points at a path that does not exist, so Open has to replace a dangling link.
    ASSERT_EQ(::symlink("/dev/null-gone", QFile::encodeName(link).constData()), 0);
    QString error;
    ASSERT_TRUE(line.Open(link, &error)) << error.toStdString();
    EXPECT_EQ(QFile::symLinkTarget(link), line.SlavePath());
    line.Close();

    const QString file = dir.filePath("plain");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    TPtyTransport other;
    // Opening over a regular file fails with a message, and the file keeps its bytes.
    EXPECT_FALSE(other.Open(file, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep");
}
