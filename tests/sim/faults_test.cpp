/*
 * Checks how fault names given to the simulator are parsed into TFaults, and how ApplyFaults
 * changes each kind of reply before it reaches the line.
 */
#include "sim/faults.h"

#include <gtest/gtest.h>

using namespace qxsim;

TEST(FaultSpecs, NamesAndCombinations)
{
    TFaults f;
    QString error;
    // AddFaults adds to the flags already set, so after the second call both earlier faults
    // remain.
    ASSERT_TRUE(AddFaults("leading-zero,no-v", &f, &error));
    ASSERT_TRUE(AddFaults("cut=7", &f, &error));
    EXPECT_TRUE(f.LeadingZero);
    EXPECT_TRUE(f.NoIdentity);
    EXPECT_EQ(f.CutAfter, 7);
    EXPECT_FALSE(f.Silent || f.BadAttention || f.NoAck);
    // An unknown name, a cut without a number, a negative count and a count that is not a number
    // are each refused with an error text.
    for (const char *bad : {"loud", "cut=", "cut=-1", "cut=x"}) {
        TFaults g;
        EXPECT_FALSE(AddFaults(bad, &g, &error)) << bad;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(FaultSpecs, WhatReachesTheLine)
{
    const QByteArray attention("T\r\n\0", 4);
    const TReply t{TReplyKind::Attention, attention};
    const TReply v{TReplyKind::Identity, "ID"};
    const TReply ack{TReplyKind::Acknowledge, "al"};
    const TReply data{TReplyKind::Data, "0123456789"};
    auto with = [](const char *names) {
        TFaults f;
        QString e;
        // The parse result is not checked, since every name in the table is valid.
        AddFaults(names, &f, &e);
        return f;
    };
    // leading-zero puts a zero byte before the attention answer only, and bad-attention turns that
    // answer's last byte into '?'. no-v and no-ack silence only their own reply kind. cut=n keeps
    // the first n bytes of any other reply, so the two-byte "al" passes cut=3 whole.
    const struct {
        const char *names;
        TReply reply;
        QByteArray sent;
    } cases[] = {
        {"", t, attention},
        {"", data, "0123456789"},
        {"silent", t, ""},
        {"silent", data, ""},
        {"leading-zero", t, QByteArray("\0T\r\n\0", 5)},
        {"leading-zero", data, "0123456789"},
        {"bad-attention", t, QByteArray("T\r\n?", 4)},
        {"bad-attention,leading-zero", t, QByteArray("\0T\r\n?", 5)},
        {"no-v", v, ""},
        {"no-v", data, "0123456789"},
        {"no-ack", ack, ""},
        {"no-ack", v, "ID"},
        {"cut=3", data, "012"},
        {"cut=3", ack, "al"},
        {"cut=1", ack, "a"},
        {"cut=0", v, ""},
        {"cut=2", t, attention}, // the attention answer is never cut
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApplyFaults(c.reply, with(c.names)), c.sent)
            << c.names << " " << c.reply.Bytes.constData();
}

TEST(FaultSpecs, AcknowledgementsStopAfterACount)
{
    TFaults f;
    QString error;
    // The count lives in f, which ApplyFaults updates. The first two acknowledgements pass, the
    // data reply between them does not count, and every later acknowledgement is dropped. The
    // refused spec below leaves that count in place.
    ASSERT_TRUE(AddFaults("no-ack-after=2", &f, &error));
    EXPECT_FALSE(AddFaults("no-ack-after=x", &f, &error));
    const TReply ack{TReplyKind::Acknowledge, "w\r\n"};
    const TReply data{TReplyKind::Data, "1"};
    EXPECT_EQ(ApplyFaults(ack, f), "w\r\n");
    EXPECT_EQ(ApplyFaults(data, f), "1");
    EXPECT_EQ(ApplyFaults(ack, f), "w\r\n");
    EXPECT_EQ(ApplyFaults(ack, f), "");
    EXPECT_EQ(ApplyFaults(ack, f), "");
}
