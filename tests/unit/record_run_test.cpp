// The record run ticked by hand over a scripted instrument.
#include "link/exchange_frame.h"
#include "measure/record_run.h"
#include "measure/results.h"
#include "support/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"
#include "record_texts.h"
#include "test_record_screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qx::TRecordOutcome;
using qx::TRecordRun;

using qxtest::Answer;

class RecordRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qxtest::ChooseCom(port_, 1);
        link_.ReplyAlways("T", {Answer});
    }
    // Every record the instrument is asked for is a deceleration-only brake test.
    void ServeEveryRecord() { qxtest::ServeEveryRecord(link_); }
    QList<QByteArray> HeaderRequests() const { return qxtest::HeaderRequests(link_.Writes()); }

    qx::TScriptedLink link_;
    qx::TComPort port_{link_};
    std::unique_ptr<qx::TMeasurementSet> set_ = std::make_unique<qx::TMeasurementSet>();
    qxtest::TestRecordScreen screen_;
    TRecordRun run_{port_, *set_, screen_};
};

TEST_F(RecordRunTest, ReadWithNothingMarkedReadsRecordOne)
{
    ServeEveryRecord();
    run_.Start();
    EXPECT_TRUE(screen_.marks.test(0));
    EXPECT_TRUE(run_.Running());
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H00"}));
    EXPECT_TRUE(screen_.marks.none());
    EXPECT_TRUE(screen_.LeftAsAfterARun());
}

TEST_F(RecordRunTest, AStopBeforeTheRunStartsHolds)
{
    // The window clears the stop when "Read" is clicked; a Stop between that and the job's start
    // must not be forgotten by the start.
    ServeEveryRecord();
    screen_.marks.set(3);
    run_.RequestStop();
    run_.Start();
    qxtest::TickUntilEnded(run_);
    EXPECT_TRUE(HeaderRequests().isEmpty());
    EXPECT_TRUE(screen_.marks.test(3));
}

TEST_F(RecordRunTest, MarkedEntriesAreReadInOrderWithTheirNumbers)
{
    ServeEveryRecord();
    for (int entry : {127, 0, 4})
        screen_.marks.set(std::size_t(entry));
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H00", "H04", "H<7"}));
    EXPECT_EQ(screen_.menuReads, 3);
    EXPECT_EQ(set_->LastRecord, 2);
    EXPECT_EQ(qx::FieldText(set_->Slot(2).RecordName), "QX4718 ==128==");
    EXPECT_TRUE(screen_.marks.none());
    EXPECT_EQ(screen_.done,
              (std::vector<std::pair<int, TRecordOutcome>>{{0, TRecordOutcome::Read},
                                                           {4, TRecordOutcome::Read},
                                                           {127, TRecordOutcome::Read}}));
    EXPECT_TRUE(screen_.LeftAsAfterARun());
}

TEST_F(RecordRunTest, TheTimerPhasesPaceTheRecords)
{
    // The first record 25 ticks after the start tick, each further one 31 ticks later.
    ServeEveryRecord();
    screen_.marks.set(1);
    screen_.marks.set(2);
    std::vector<int> menuTicks;
    int tick = 0;
    screen_.onReadDeviceMenu = [&] { menuTicks.push_back(tick); };
    run_.Start();
    for (tick = 1; run_.Running() && tick < 1000; ++tick) {
        run_.Tick();
        if (tick == 1) {
            EXPECT_EQ(screen_.waitPicture, 0);
        }
    }
    EXPECT_EQ(menuTicks, std::vector<int>({26, 57}));
    EXPECT_EQ(run_.ReadIndex, qx::DeviceRecords);
}

TEST_F(RecordRunTest, ARecordThatIsNotUsableClearsEveryMarkAndEndsTheRun)
{
    // Entry 1 comes whole but is not usable: it is still stored, and the run reads no further.
    qxtest::ServeEveryRecord(link_, 1);
    for (int entry : {1, 3, 9})
        screen_.marks.set(std::size_t(entry));
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H01"}));
    EXPECT_TRUE(screen_.marks.none());
    EXPECT_TRUE(set_->Slot(0).Present);
    EXPECT_FALSE(qx::IsUsableRecord(set_->Slot(0)));
    EXPECT_TRUE(screen_.unreadReports.empty());
    EXPECT_TRUE(screen_.LeftAsAfterARun());
}

TEST_F(RecordRunTest, ASilentInstrumentCostsThreeReadsPerMarkedRecordAndNoSlot)
{
    qx::TScriptedLink silent;
    qx::TComPort port(silent);
    qxtest::ChooseCom(port, 1);
    TRecordRun run(port, *set_, screen_);
    screen_.marks.set(2);
    screen_.marks.set(9);
    screen_.marks.set(40);
    run.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run), 0);
    // Two marked records in a row without an answer end the run: the third is not tried.
    EXPECT_EQ(silent.Written(), "TT");
    EXPECT_EQ(silent.ElapsedMs(), 2 * 3 * 700);
    EXPECT_EQ(screen_.marks.count(), 3u);
    EXPECT_EQ(set_->LastRecord, qx::MaxRecords - 1);
    EXPECT_EQ(screen_.done, (std::vector<std::pair<int, TRecordOutcome>>{
                                {2, TRecordOutcome::NoAnswer}, {9, TRecordOutcome::NoAnswer}}));
    EXPECT_TRUE(screen_.LeftAsAfterARun());
    // The run says so at its end, once, and how many marked records it left.
    EXPECT_EQ(screen_.noAnswerReports, 1);
    EXPECT_EQ(screen_.unreadReports, std::vector<int>{3});
}

TEST_F(RecordRunTest, OneRecordWithoutAnAnswerBetweenAnsweredOnesDoesNotEndTheRun)
{
    ServeEveryRecord();
    int attention = 0;
    // The second attention exchange (record 2) gets no answer; the others do.
    link_.ReplyAlways("T", {});
    screen_.onReadDeviceMenu = [&] {
        link_.ReplyAlways("T", ++attention == 2 ? qx::TScriptedLink::TChunks{}
                                                : qx::TScriptedLink::TChunks{Answer});
    };
    screen_.marks.set(0);
    screen_.marks.set(1);
    screen_.marks.set(2);
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H00", "H02"}));
    EXPECT_EQ(screen_.marks.count(), 1u);
    EXPECT_TRUE(screen_.marks.test(1));
    EXPECT_EQ(screen_.noAnswerReports, 0);
    EXPECT_EQ(screen_.unreadReports, std::vector<int>{1});
}

TEST_F(RecordRunTest, ARunWithSomeAnswerEndsWithoutTheNoAnswerMessage)
{
    ServeEveryRecord();
    link_.ReplyAlways("Z01", {}); // record 2 is discarded, but the instrument did answer
    screen_.marks.set(0);
    screen_.marks.set(1);
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(set_->LastRecord, 0);
    EXPECT_EQ(screen_.noAnswerReports, 0);
}

TEST_F(RecordRunTest, ADiscardedRecordDoesNotEndTheRun)
{
    ServeEveryRecord();
    link_.ReplyAlways("Z00", {}); // record 1 brings no samples
    screen_.marks.set(0);
    screen_.marks.set(1);
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H00", "H01"}));
    EXPECT_EQ(set_->LastRecord, 0);
    EXPECT_EQ(qx::FieldText(set_->Slot(0).RecordName), "QX4718 ==2==");
    // Record 1 keeps its mark for the next "Read"; the end says so.
    EXPECT_TRUE(screen_.marks.test(0));
    EXPECT_FALSE(screen_.marks.test(1));
    EXPECT_EQ(screen_.unreadReports, std::vector<int>{1});
}

TEST_F(RecordRunTest, MarksClearedByTheDrawEndTheRun)
{
    // The graph clears every mark when it draws a record that is not usable.
    ServeEveryRecord();
    screen_.onRedraw = [this] { screen_.marks.reset(); };
    screen_.marks.set(0);
    screen_.marks.set(1);
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H00"}));
    EXPECT_TRUE(screen_.LeftAsAfterARun());
    EXPECT_TRUE(screen_.unreadReports.empty());
}

TEST_F(RecordRunTest, EveryEndLeavesTheWindowsAsAFinishedRunDoes)
{
    // Each way of ending comes after a first record, when the hourglass is on and the "Read"
    // buttons are hidden.
    struct Case {
        const char *name;
        std::function<void(qx::TScriptedLink &, qxtest::TestRecordScreen &, TRecordRun &)> after;
        int portWindowRequests;
    } cases[] = {
        {"finished", [](auto &, auto &screen, auto &) { screen.marks.reset(); }, 0},
        {"stopped", [](auto &, auto &, auto &run) { run.RequestStop(); }, 0},
        {"program ending", [](auto &, auto &screen, auto &) { screen.exitRequested = true; }, 0},
        {"port gone",
         [](auto &link, auto &, auto &) {
             link.Close();
             link.SetOpenable([](const QString &) { return false; });
         },
         1},
    };
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::THeldPortChoice list;
        qx::TComPort port(link);
        port.SetListView(&list);
        qxtest::ChooseCom(port, 1);
        link.ReplyAlways("T", {Answer});
        link.ReplyAlways("H00", {qxtest::HeaderText(qxtest::HeaderValues(5, 1))});
        link.ReplyAlways("Z00", {qxtest::SampleText(qxtest::Ramp(250, 0, 0.02))});
        auto set = std::make_unique<qx::TMeasurementSet>();
        qxtest::TestRecordScreen screen;
        TRecordRun run(port, *set, screen);
        screen.marks.set(0);
        screen.marks.set(5);
        run.Start();
        screen.stopEnabled = false; // a Stop button pressed earlier
        while (screen.done.empty())
            run.Tick();
        ASSERT_TRUE(screen.transferring) << c.name;
        c.after(link, screen, run);
        EXPECT_GT(qxtest::TickUntilEnded(run, 100), 0) << c.name;
        EXPECT_TRUE(screen.LeftAsAfterARun()) << c.name;
        EXPECT_EQ(list.PortWindowRequests(), c.portWindowRequests) << c.name;
        EXPECT_EQ(screen.done.size(), 1u) << c.name;
    }
}

TEST_F(RecordRunTest, StopTakesEffectAtTheEndOfTheTick)
{
    ServeEveryRecord();
    screen_.marks.set(0);
    screen_.marks.set(1);
    // Pressed while the device menu is read (its pauses let window events run): the record is
    // still read, then the run ends.
    screen_.onReadDeviceMenu = [this] { run_.RequestStop(); };
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H00"}));
    EXPECT_TRUE(screen_.marks.test(1));
    EXPECT_EQ(run_.ReadPhase, TRecordRun::SearchPhase);
    EXPECT_TRUE(screen_.LeftAsAfterARun());
    EXPECT_EQ(screen_.unreadReports, std::vector<int>{1});
}

TEST_F(RecordRunTest, AProgramEndingDuringTheMenuReadStartsNoRecordExchange)
{
    ServeEveryRecord();
    screen_.marks.set(0);
    screen_.onReadDeviceMenu = [this] { screen_.exitRequested = true; };
    run_.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(link_.Written(), "");
    EXPECT_EQ(set_->LastRecord, qx::MaxRecords - 1);
    EXPECT_TRUE(screen_.LeftAsAfterARun());
}

TEST_F(RecordRunTest, WaitsWhileAnotherExchangeHasThePort)
{
    ServeEveryRecord();
    run_.Start();
    {
        qx::TExchangeFrame other(port_);
        for (int i = 0; i < 50; ++i)
            run_.Tick();
        EXPECT_EQ(run_.ReadPhase, TRecordRun::StartPhase);
    }
    EXPECT_GT(qxtest::TickUntilEnded(run_), 0);
    EXPECT_EQ(HeaderRequests(), QList<QByteArray>({"H00"}));
}

TEST_F(RecordRunTest, APortThatDoesNotOpenShowsThePortWindowAndEndsTheRun)
{
    qx::TScriptedLink link;
    link.SetOpenable([](const QString &) { return false; });
    qx::THeldPortChoice list;
    qx::TComPort port(link);
    port.SetListView(&list);
    qxtest::ChooseCom(port, 1);
    TRecordRun run(port, *set_, screen_);
    run.Start();
    EXPECT_EQ(qxtest::TickUntilEnded(run), 1);
    EXPECT_EQ(list.PortWindowRequests(), 1);
    EXPECT_EQ(run.ReadPhase, 0);
    EXPECT_TRUE(screen_.LeftAsAfterARun());
    EXPECT_TRUE(screen_.marks.test(0));
    // The port window says enough.
    EXPECT_TRUE(screen_.unreadReports.empty());
}

} // namespace
