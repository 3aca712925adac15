#include "sim/pacer.h"

#include <gtest/gtest.h>

using namespace qxsim;

namespace {

// Writes whatever is due at t and returns it.
QByteArray Send(TPacer &p, int64_t t)
{
    const QByteArray b = p.Due(t);
    p.Consume(b.size(), t);
    return b;
}

} // namespace

TEST(Pacer, UnpacedReplyGoesOutAtOnce)
{
    TPacer p;
    EXPECT_EQ(p.NextDueUs(), -1);
    p.Push("abc", 1000);
    EXPECT_EQ(p.NextDueUs(), 1000);
    EXPECT_EQ(Send(p, 1000), "abc");
    EXPECT_TRUE(p.Empty());
    p.Push("", 2000); // nothing to send is no reply
    EXPECT_TRUE(p.Empty());
}

TEST(Pacer, DelayHoldsEachReply)
{
    TPacer p(0, 100);
    p.Push("abc", 0);
    EXPECT_EQ(p.NextDueUs(), 100000);
    EXPECT_EQ(Send(p, 99999), "");
    EXPECT_EQ(Send(p, 100000), "abc");
}

TEST(Pacer, PacedReplyKeepsTheLineRate)
{
    TPacer p(LineBytesPerSecond, 0);
    p.Push(QByteArray(1920, 'x'), 0);
    p.Push("yz", 0); // queued behind the first
    EXPECT_EQ(Send(p, 0).size(), 1);
    EXPECT_EQ(Send(p, 500000).size(), 960);
    // A partial write leaves the rest for later.
    const QByteArray due = p.Due(999999);
    EXPECT_EQ(due.size(), 1920 - 961);
    p.Consume(10, 999999);
    EXPECT_EQ(Send(p, 999999).size(), 1920 - 971);
    // The second reply starts when the first has left the line.
    EXPECT_EQ(p.NextDueUs(), 1000000);
    EXPECT_EQ(Send(p, 999999), "");
    EXPECT_EQ(Send(p, 1000000), "y");
    EXPECT_EQ(Send(p, 1000000 + 1000000 / 1920 + 1), "z");
    EXPECT_TRUE(p.Empty());
}

TEST(Pacer, ReplyAfterAQuietLineStartsWhenReady)
{
    TPacer p(LineBytesPerSecond, 50);
    p.Push("ab", 0);
    Send(p, 50000);
    Send(p, 60000);
    p.Push("cd", 5000000);
    EXPECT_EQ(p.NextDueUs(), 5050000);
    EXPECT_EQ(Send(p, 5050000), "c");
}
