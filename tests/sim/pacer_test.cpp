#include "sim/pacer.h"

#include <gtest/gtest.h>

using namespace qxsim;

namespace {

// Writes whatever is due at t and returns it.
QByteArray Send(Pacer &p, int64_t t)
{
    const QByteArray b = p.due(t);
    p.consume(b.size(), t);
    return b;
}

} // namespace

TEST(Pacer, UnpacedReplyGoesOutAtOnce)
{
    Pacer p;
    EXPECT_EQ(p.nextDueUs(), -1);
    p.push("abc", 1000);
    EXPECT_EQ(p.nextDueUs(), 1000);
    EXPECT_EQ(Send(p, 1000), "abc");
    EXPECT_TRUE(p.empty());
    p.push("", 2000); // nothing to send is no reply
    EXPECT_TRUE(p.empty());
}

TEST(Pacer, DelayHoldsEachReply)
{
    Pacer p(0, 100);
    p.push("abc", 0);
    EXPECT_EQ(p.nextDueUs(), 100000);
    EXPECT_EQ(Send(p, 99999), "");
    EXPECT_EQ(Send(p, 100000), "abc");
}

TEST(Pacer, PacedReplyKeepsTheLineRate)
{
    Pacer p(kLineBytesPerSecond, 0);
    p.push(QByteArray(1920, 'x'), 0);
    p.push("yz", 0); // queued behind the first
    EXPECT_EQ(Send(p, 0).size(), 1);
    EXPECT_EQ(Send(p, 500000).size(), 960);
    // A partial write leaves the rest for later.
    const QByteArray due = p.due(999999);
    EXPECT_EQ(due.size(), 1920 - 961);
    p.consume(10, 999999);
    EXPECT_EQ(Send(p, 999999).size(), 1920 - 971);
    // The second reply starts when the first has left the line.
    EXPECT_EQ(p.nextDueUs(), 1000000);
    EXPECT_EQ(Send(p, 999999), "");
    EXPECT_EQ(Send(p, 1000000), "y");
    EXPECT_EQ(Send(p, 1000000 + 1000000 / 1920 + 1), "z");
    EXPECT_TRUE(p.empty());
}

TEST(Pacer, ReplyAfterAQuietLineStartsWhenReady)
{
    Pacer p(kLineBytesPerSecond, 50);
    p.push("ab", 0);
    Send(p, 50000);
    Send(p, 60000);
    p.push("cd", 5000000);
    EXPECT_EQ(p.nextDueUs(), 5050000);
    EXPECT_EQ(Send(p, 5050000), "c");
}
