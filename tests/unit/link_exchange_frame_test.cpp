#include "link/commands.h"
#include "link/exchange_frame.h"
#include "link/link_replies.h"
#include "link/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"

#include <gtest/gtest.h>

namespace {

using Chunks = qx::ScriptedLink::Chunks;

QByteArray Bytes(const char *text, int size)
{
    return QByteArray(text, size);
}

using qxtest::kAnswer;

TEST(AttentionAnswer, JudgedOnTheBytesReceived)
{
    struct Case {
        QByteArray reply;
        bool matches;
    } cases[] = {
        {kAnswer, true},
        {Bytes("\0T\r\n\0", 5), true},    // one leading zero is skipped
        {Bytes("T\r\n\0QX", 6), true},    // what follows is not looked at
        {Bytes("\0\0T\r\n\0", 6), false}, // only one
        {Bytes("T\r\n", 3), false},       // short
        {Bytes("\0T\r\n", 4), false},     // short after the zero
        {QByteArray(), false},
        {Bytes("\0", 1), false},
        {Bytes("t\r\n\0", 4), false},
        {Bytes("T\n\r\0", 4), false},
        {Bytes("T\r\n\x01", 4), false},
        {Bytes("xT\r\n\0", 5), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::AttentionAnswerMatches(c.reply), c.matches) << c.reply.toHex().constData();
}

TEST(IdentityText, UpToTheFirstZeroAfterOneLeadingZero)
{
    struct Case {
        QByteArray reply;
        QByteArray text;
    } cases[] = {
        {Bytes("QX4718 V9\0junk", 14), "QX4718 V9"},
        {Bytes("\0QX4718 V8\0", 11), "QX4718 V8"},
        {Bytes("QX4718", 6), "QX4718"}, // no zero: to the end of the bytes received
        {Bytes("\0\0QX", 4), ""},
        {Bytes("\0", 1), ""},
        {QByteArray(), ""},
        {Bytes("V\xE8\x0D\x0A\0", 5), Bytes("V\xE8\x0D\x0A", 4)}, // 8-bit and control bytes kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::IdentityText(c.reply), c.text) << c.reply.toHex().constData();
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        port_.setListView(&list_);
        qxtest::ChooseCom(port_, 2);
    }

    qx::ScriptedLink link_;
    qx::HeldPortChoice list_;
    qx::ComPort port_{link_};
};

TEST_F(FrameTest, AttentionUsesOneAttemptPerRead)
{
    struct Case {
        Chunks answer;
        int reads;
        bool ok;
        qint64 waitedMs;
    } cases[] = {
        {{kAnswer}, 3, true, 700},
        {{Bytes("\0T\r\n\0", 5)}, 3, true, 700},
        {{"", "", kAnswer}, 3, true, 2100},
        {{}, 3, false, 2100},                  // silent
        {{Bytes("T\r\n", 3)}, 3, false, 2100}, // cut reply
        {{Bytes("X\r\n\0", 4), "junk", Bytes("T\r", 2)}, 3, false, 2100},
        {{"", "", "", kAnswer}, 3, false, 2100}, // too late
        {{"", "", "", "", kAnswer}, qx::kMenuAttentionReads, true, 3500},
    };
    for (const auto &c : cases) {
        qx::ScriptedLink link;
        qx::ComPort port(link);
        qxtest::ChooseCom(port, 1);
        link.reply("T", c.answer);
        qx::ExchangeFrame frame(port);
        EXPECT_EQ(frame.attention(c.reads), c.ok) << c.answer.join('|').toHex().constData();
        EXPECT_EQ(link.written(), "T"); // never sent again
        EXPECT_EQ(link.elapsedMs(), c.waitedMs);
    }
}

TEST_F(FrameTest, AnEmptyReadNeverMatchesOnAnEarlierAnswer)
{
    link_.reply("T", {kAnswer});
    qx::ExchangeFrame frame(port_);
    EXPECT_TRUE(frame.attention(qx::kAttentionReads));
    // The instrument stays silent after the second 'T'.
    EXPECT_FALSE(frame.attention(qx::kAttentionReads));
}

TEST_F(FrameTest, WholeExchangeOnTheLine)
{
    link_.replyAlways("T", {kAnswer});
    link_.reply("H05", {"12 34", "56"});
    link_.reply("Z05", {QByteArray(40, 'z')});
    qx::ExchangeFrame frame(port_);
    ASSERT_TRUE(frame.ensureOpen(qx::ExchangeFrame::IfClosed::GiveUp));
    ASSERT_TRUE(frame.attention(qx::kAttentionReads));
    frame.command(qx::cmd::Header, "05");
    EXPECT_EQ(frame.collect(1000), QByteArray("12 3456"));
    frame.command(qx::cmd::Deceleration, "05");
    EXPECT_EQ(frame.readFixed(47), QByteArray(40, 'z'));
    frame.finish();
    EXPECT_EQ(link_.writes(), (QList<QByteArray>{"T", "H", "05", "Z", "05", "Q"}));
}

TEST_F(FrameTest, CollectStopsAtItsLimit)
{
    link_.reply("H", {QByteArray(950, 'a'), QByteArray(200, 'b')});
    qx::ExchangeFrame frame(port_);
    frame.command(qx::cmd::Header);
    const QByteArray text = frame.collect(1000);
    EXPECT_EQ(text, QByteArray(950, 'a') + QByteArray(50, 'b'));
    EXPECT_EQ(frame.readBlock(500), QByteArray(150, 'b'));
}

TEST_F(FrameTest, OneExchangeOwnsThePort)
{
    link_.replyAlways("T", {kAnswer});
    {
        qx::ExchangeFrame first(port_);
        EXPECT_TRUE(first.owned());
        EXPECT_TRUE(port_.busy());
        qx::ExchangeFrame second(port_);
        EXPECT_FALSE(second.owned());
        EXPECT_FALSE(second.ensureOpen(qx::ExchangeFrame::IfClosed::ShowPortWindow));
        EXPECT_FALSE(second.attention(qx::kAttentionReads));
        second.command(qx::cmd::Identity);
        second.finish();
        EXPECT_TRUE(link_.written().isEmpty());
        EXPECT_EQ(list_.portWindowRequests(), 0);
    }
    EXPECT_FALSE(port_.busy());
    qx::ExchangeFrame next(port_);
    EXPECT_TRUE(next.owned());
    EXPECT_TRUE(next.attention(qx::kAttentionReads));
}

TEST_F(FrameTest, ClosedPortGivesUpOrAsksForThePortWindow)
{
    link_.setOpenable([](const QString &) { return false; });
    qx::ExchangeFrame frame(port_);
    EXPECT_FALSE(frame.ensureOpen(qx::ExchangeFrame::IfClosed::GiveUp));
    EXPECT_EQ(list_.portWindowRequests(), 0);
    EXPECT_FALSE(frame.ensureOpen(qx::ExchangeFrame::IfClosed::ShowPortWindow));
    EXPECT_EQ(list_.portWindowRequests(), 1);
    EXPECT_EQ(link_.openedPaths().size(), 2);
}

} // namespace
