/*
 * Tests how the attention answer and the identity text are judged on received bytes, and how
 * TExchangeFrame drives a TComPort over a scripted link. A frame sends 'T' once and waits over a
 * set number of reads. It then writes each command letter and its number as separate writes,
 * collects text or reads fixed blocks, and Finish writes 'Q'. Only one frame at a time owns the
 * port; a frame that does not own it does nothing.
 */
#include "link/commands.h"
#include "link/exchange_frame.h"
#include "link/link_replies.h"
#include "support/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"

#include <gtest/gtest.h>

namespace {

using TChunks = qx::TScriptedLink::TChunks;

// The explicit size keeps zero bytes inside the text.
QByteArray Bytes(const char *text, int size)
{
    return QByteArray(text, size);
}

using qxtest::Answer;

TEST(AttentionAnswer, JudgedOnTheBytesReceived)
{
    // A match needs 'T', CR, LF and a zero, after at most one leading zero. Case, order and the
    // closing zero must all be right; anything after the zero is ignored.
    struct Case {
        QByteArray reply;
        bool matches;
    } cases[] = {
        {Answer, true},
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

// One leading zero is skipped, then the text runs to the next zero or to the end of the bytes. A
// second leading zero therefore gives an empty text.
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
    // Each test gets a port on COM 2 that shows its state on list_.
    void SetUp() override
    {
        port_.SetListView(&list_);
        qxtest::ChooseCom(port_, 2);
    }

    qx::TScriptedLink link_;
    qx::THeldPortChoice list_;
    qx::TComPort port_{link_};
};

TEST_F(FrameTest, AttentionUsesOneAttemptPerRead)
{
    // Each read counts 700 ms on the link's clock, whether or not it brings the answer. An empty
    // chunk is a silent read. With three reads, an answer in the fourth chunk is too late;
    // MenuAttentionReads still catches it in the fifth, at 3500 ms. Each case has its own link and
    // port, so scripts and clocks do not carry over.
    struct Case {
        TChunks answer;
        int reads;
        bool ok;
        qint64 waitedMs;
    } cases[] = {
        {{Answer}, 3, true, 700},
        {{Bytes("\0T\r\n\0", 5)}, 3, true, 700},
        {{"", "", Answer}, 3, true, 2100},
        {{}, 3, false, 2100},                  // silent
        {{Bytes("T\r\n", 3)}, 3, false, 2100}, // cut reply
        {{Bytes("X\r\n\0", 4), "junk", Bytes("T\r", 2)}, 3, false, 2100},
        {{"", "", "", Answer}, 3, false, 2100}, // too late
        {{"", "", "", "", Answer}, qx::MenuAttentionReads, true, 3500},
    };
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        link.Reply("T", c.answer);
        qx::TExchangeFrame frame(port);
        EXPECT_EQ(frame.Attention(c.reads), c.ok) << c.answer.join('|').toHex().constData();
        EXPECT_EQ(link.Written(), "T"); // never sent again
        EXPECT_EQ(link.ElapsedMs(), c.waitedMs);
    }
}

TEST_F(FrameTest, AnEmptyReadNeverMatchesOnAnEarlierAnswer)
{
    // Reply answers the first 'T' only. The second attention must fail instead of matching on the
    // bytes of the first answer.
    link_.Reply("T", {Answer});
    qx::TExchangeFrame frame(port_);
    EXPECT_TRUE(frame.Attention(qx::AttentionReads));
    // The instrument stays silent after the second 'T'.
    EXPECT_FALSE(frame.Attention(qx::AttentionReads));
}

// The header answer arrives in two chunks and is collected as one text. The fixed read of 47 gets
// the 40 bytes sent.
TEST_F(FrameTest, WholeExchangeOnTheLine)
{
    link_.ReplyAlways("T", {Answer});
    link_.Reply("H05", {"12 34", "56"});
    link_.Reply("Z05", {QByteArray(40, 'z')});
    qx::TExchangeFrame frame(port_);
    ASSERT_TRUE(frame.EnsureOpen(qx::TExchangeFrame::TIfClosed::GiveUp));
    ASSERT_TRUE(frame.Attention(qx::AttentionReads));
    frame.Command(qx::cmd::Header, "05");
    EXPECT_EQ(frame.Collect(1000), QByteArray("12 3456"));
    frame.Command(qx::cmd::Deceleration, "05");
    EXPECT_EQ(frame.ReadFixed(47), QByteArray(40, 'z'));
    frame.Finish();
    EXPECT_EQ(link_.Writes(), (QList<QByteArray>{"T", "H", "05", "Z", "05", "Q"}));
}

TEST_F(FrameTest, CollectStopsAtItsLimit)
{
    // Collect(1000) stops at 950 'a' and 50 'b'. The other 150 'b' stay for the next block read.
    link_.Reply("H", {QByteArray(950, 'a'), QByteArray(200, 'b')});
    qx::TExchangeFrame frame(port_);
    frame.Command(qx::cmd::Header);
    const QByteArray text = frame.Collect(1000);
    EXPECT_EQ(text, QByteArray(950, 'a') + QByteArray(50, 'b'));
    EXPECT_EQ(frame.ReadBlock(500), QByteArray(150, 'b'));
}

TEST_F(FrameTest, OneExchangeOwnsThePort)
{
    // While the first frame exists, the port is busy. The second frame owns nothing, and all its
    // calls write nothing and ask for no port window. Once the first frame is gone, a new frame
    // owns the port.
    link_.ReplyAlways("T", {Answer});
    {
        qx::TExchangeFrame first(port_);
        EXPECT_TRUE(first.Owned());
        EXPECT_TRUE(port_.Busy());
        qx::TExchangeFrame second(port_);
        EXPECT_FALSE(second.Owned());
        EXPECT_FALSE(second.EnsureOpen(qx::TExchangeFrame::TIfClosed::ShowPortWindow));
        EXPECT_FALSE(second.Attention(qx::AttentionReads));
        second.Command(qx::cmd::Identity);
        second.Finish();
        EXPECT_TRUE(link_.Written().isEmpty());
        EXPECT_EQ(list_.PortWindowRequests(), 0);
    }
    EXPECT_FALSE(port_.Busy());
    qx::TExchangeFrame next(port_);
    EXPECT_TRUE(next.Owned());
    EXPECT_TRUE(next.Attention(qx::AttentionReads));
}

TEST_F(FrameTest, ClosedPortGivesUpOrAsksForThePortWindow)
{
    // When the port cannot open, GiveUp fails quietly, and ShowPortWindow fails and asks for the
    // port window once. Each call tries one open.
    link_.SetOpenable([](const QString &) { return false; });
    qx::TExchangeFrame frame(port_);
    EXPECT_FALSE(frame.EnsureOpen(qx::TExchangeFrame::TIfClosed::GiveUp));
    EXPECT_EQ(list_.PortWindowRequests(), 0);
    EXPECT_FALSE(frame.EnsureOpen(qx::TExchangeFrame::TIfClosed::ShowPortWindow));
    EXPECT_EQ(list_.PortWindowRequests(), 1);
    EXPECT_EQ(link_.OpenedPaths().size(), 2);
}

} // namespace
