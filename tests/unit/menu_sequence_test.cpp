/*
 * Tests TMenuSequence, a tick-driven step machine that reads or writes the instrument menu through
 * a TMenuSequenceActions interface. RecordingActions logs each action as a string and answers the
 * port-state and write-result questions from fields that a test can change between ticks. The
 * sequence turns the timer on when it starts and off when it ends through SetTimerRunning; RunOut
 * ticks until the timer is off. Each test compares the logged action order and the final Step with
 * what the sequence should do per tick.
 */
#include "setup/menu_sequence.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The open, busy and written fields steer the sequence's next Tick; done keeps every action in
// call order.
class RecordingActions : public qx::TMenuSequenceActions {
public:
    bool PortOpen() const override { return open; }
    bool PortBusy() const override { return busy; }
    void ShowPortWindow() override { done << "port window"; }
    void BeginWrite() override { done << "begin write"; }
    bool WriteMenu() override
    {
        done << "write";
        return written;
    }
    void ReportWriteFailed() override { done << "can't connect"; }
    void BeginRead() override { done << "begin read"; }
    void ReadMenu() override { done << "read"; }
    void RestoreControls() override { done << "restore"; }
    void HideWaitWindow() override { done << "hide wait"; }
    // Only the last requested timer state is kept, and RunOut stops as soon as it turns false.
    void SetTimerRunning(bool on) override { running = on; }

    bool open = true;
    bool busy = false;
    bool written = true;
    bool running = false;
    QStringList done;
};

// Ticks until the timer stops (at most `limit`); returns the tick count.
int RunOut(qx::TMenuSequence &sequence, RecordingActions &actions, int limit = 100)
{
    int ticks = 0;
    // The limit stops a sequence that never turns its timer off, so the test fails instead of
    // hanging.
    while (actions.running && ticks < limit) {
        sequence.Tick();
        ++ticks;
    }
    return ticks;
}

// Tick 1 begins the read, tick 2 exchanges, and three more ticks restore the controls and hide the
// wait window, with Step back at 0.
TEST(MenuSequence, ReadExchangesAtTheSecondTickAndEndsAtTheFifth)
{
    RecordingActions actions;
    qx::TMenuSequence sequence(actions);
    sequence.StartRead();
    ASSERT_TRUE(actions.running);
    sequence.Tick();
    EXPECT_EQ(actions.done, QStringList{"begin read"});
    sequence.Tick();
    EXPECT_EQ(actions.done, (QStringList{"begin read", "read"}));
    EXPECT_EQ(RunOut(sequence, actions), 3);
    EXPECT_EQ(actions.done, (QStringList{"begin read", "read", "restore", "hide wait"}));
    EXPECT_EQ(sequence.Step, 0);
}

// After the write exchange come 25 idle ticks, then the read-back's begin and exchange, then three
// closing ticks: 25 + 2 + 3 = 30 ticks after the write.
TEST(MenuSequence, WriteReadsTheBlockBackAndEndsThirtyTicksAfterItsExchange)
{
    RecordingActions actions;
    qx::TMenuSequence sequence(actions);
    sequence.StartWrite();
    sequence.Tick();
    sequence.Tick();
    EXPECT_EQ(actions.done, (QStringList{"begin write", "write"}));
    EXPECT_EQ(RunOut(sequence, actions, 25), 25);
    EXPECT_EQ(actions.done.size(), 2);
    sequence.Tick();
    sequence.Tick();
    EXPECT_EQ(actions.done.mid(2), (QStringList{"begin read", "read"}));
    EXPECT_EQ(RunOut(sequence, actions), 3);
    EXPECT_EQ(actions.done.mid(4), (QStringList{"restore", "hide wait"}));
}

// Nothing is read back from an instrument that did not take the block: the sequence ends, the
// controls come back, and then the failure is told.
TEST(MenuSequence, AFailedWriteEndsTheSequenceAndSaysSo)
{
    RecordingActions actions;
    // The write reports failure, so the sequence ends at that tick; the failure message comes only
    // after the controls and wait window are dealt with.
    actions.written = false;
    qx::TMenuSequence sequence(actions);
    sequence.StartWrite();
    sequence.Tick();
    sequence.Tick();
    EXPECT_EQ(actions.done,
              (QStringList{"begin write", "write", "restore", "hide wait", "can't connect"}));
    EXPECT_FALSE(actions.running);
    EXPECT_EQ(sequence.Step, 0);
}

TEST(MenuSequence, ClosedPortEndsLikeANormalFinish)
{
    // Closing the port before the first, second or third tick must give the same ending each time.
    for (const int ticksBefore : {0, 1, 2}) {
        RecordingActions actions;
        qx::TMenuSequence sequence(actions);
        sequence.StartWrite();
        for (int i = 0; i < ticksBefore; ++i)
            sequence.Tick();
        actions.done.clear();
        actions.open = false;
        sequence.Tick();
        EXPECT_EQ(actions.done, (QStringList{"port window", "restore", "hide wait"}))
            << ticksBefore;
        EXPECT_FALSE(actions.running);
        EXPECT_EQ(sequence.Step, 0);
    }
}

TEST(MenuSequence, ExchangeStepWaitsWhileAnotherExchangeHasThePort)
{
    RecordingActions actions;
    qx::TMenuSequence sequence(actions);
    sequence.StartRead();
    sequence.Tick();
    // While busy, the exchange tick does nothing and Step stays on ReadExchange; the exchange runs
    // on the first tick after the port is free.
    actions.busy = true;
    sequence.Tick();
    sequence.Tick();
    EXPECT_EQ(actions.done, QStringList{"begin read"});
    EXPECT_EQ(sequence.Step, qx::TMenuSequence::ReadExchange);
    actions.busy = false;
    sequence.Tick();
    EXPECT_EQ(actions.done, (QStringList{"begin read", "read"}));
}

TEST(MenuSequence, StopGivesTheControlsBackAndLeavesTheWaitWindow)
{
    RecordingActions actions;
    qx::TMenuSequence sequence(actions);
    // Stop on an idle sequence logs nothing; on a running one it restores the controls and stops
    // the timer but does not hide the wait window.
    sequence.Stop();
    EXPECT_TRUE(actions.done.isEmpty()); // nothing was running
    sequence.StartWrite();
    sequence.Tick();
    sequence.Stop();
    EXPECT_EQ(actions.done, (QStringList{"begin write", "restore"}));
    EXPECT_FALSE(actions.running);
}

} // namespace
