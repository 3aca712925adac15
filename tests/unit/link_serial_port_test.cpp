// The program's serial line over a pseudo-terminal: the test holds the master side, the port
// opens the slave through QX4718_COM<n>.
#include "link/com_port.h"
#include "link/exchange_frame.h"
#include "link/serial_link.h"

#include "support/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <memory>

namespace {

#ifdef Q_OS_UNIX

using qxtest::PseudoTerminal;

class SerialPortOverPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        ASSERT_FALSE(pty_.slavePath().isEmpty());
        qputenv("QX4718_COM42", pty_.slavePath().toLocal8Bit());
        list_.SetSelectedIndex(42);
        port_.SetListView(&list_);
        port_.set_com_choice_loaded(true);
        port_.com_open();
        ASSERT_TRUE(port_.com_handle());
    }
    void TearDown() override
    {
        port_.com_close();
        qunsetenv("QX4718_COM42");
    }

    static inline int argc_ = 1;
    static inline char name_[] = "unit_tests";
    static inline char *argv_[] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
    PseudoTerminal pty_;
    qx::TSerialLink line_;
    qx::THeldPortChoice list_;
    qx::TComPort port_{line_};
};

TEST_F(SerialPortOverPty, OpensTheResolvedDevice)
{
    EXPECT_EQ(port_.com_device_path(), pty_.slavePath());
    EXPECT_EQ(port_.com_device_name(), QStringLiteral("\\\\.\\COM42"));
    EXPECT_EQ(list_.GreenCircle(), true);
}

TEST_F(SerialPortOverPty, SilentByteReadWaitsForItsTimeout)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(port_.com_read_byte(), 0xFF);
    EXPECT_EQ(port_.com_byte_ok(), 0);
    const qint64 normal = clock.elapsed();
    EXPECT_GE(normal, 600);
    EXPECT_LT(normal, 3000);

    port_.com_open_fast();
    ASSERT_TRUE(port_.com_handle());
    clock.restart();
    EXPECT_EQ(port_.com_read_byte(), 0xFF);
    const qint64 fast = clock.elapsed();
    EXPECT_GE(fast, 50);
    EXPECT_LT(fast, 650);
}

TEST_F(SerialPortOverPty, WaitingBytesComeAtOnceAndUnchanged)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i); // CR, LF, XON, XOFF and 0xFF pass as they are
    // Time-outs of 10 s: a read that waited for one cannot hide under the bound below, however
    // loaded the machine.
    ASSERT_TRUE(line_.Open(pty_.slavePath(), qx::TLinkTimeouts{10000, 0, 10000}));
    ASSERT_TRUE(pty_.send(all));

    char buffer[256];
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(port_.com_read_block(buffer, 100), 100);
    EXPECT_EQ(port_.com_byte_ok(), 1);
    EXPECT_EQ(QByteArray(buffer, 100), all.first(100));
    ASSERT_EQ(port_.com_read_fixed(buffer, 156), 156);
    EXPECT_EQ(QByteArray(buffer, 156), all.sliced(100));
    EXPECT_LT(clock.elapsed(), 5000); // no read time-out was waited for
}

TEST_F(SerialPortOverPty, WritesArriveAndPurgeDropsWhatWaits)
{
    const QByteArray command("H\x0A\x0D\x00\xFF"
                             "05",
                             7);
    EXPECT_TRUE(port_.com_write(command));
    EXPECT_TRUE(port_.com_write_byte('Q'));
    EXPECT_EQ(pty_.receive(8, 10000), command + 'Q');

    ASSERT_TRUE(pty_.send("stale"));
    EXPECT_EQ(port_.com_read_byte(), 's'); // the rest has reached the port with it
    port_.com_purge();
    ASSERT_TRUE(pty_.send("A"));
    EXPECT_EQ(port_.com_read_byte(), 'A');
}

#else
TEST(SerialPortOverPty, NeedsPseudoTerminals)
{
    GTEST_SKIP() << "no pseudo-terminals on this system";
}
#endif

} // namespace
