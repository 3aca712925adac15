// The record list: an entry's parsing and row, and the list run ticked by hand over a scripted
// instrument.
#include "link/exchange_frame.h"
#include "setup/list_run.h"
#include "support/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"
#include "record_texts.h"

#include <gtest/gtest.h>

#include <bitset>

namespace {

using qx::TListRun;
using qxtest::Answer;
using qxtest::HeaderText;
using qxtest::HeaderValues;

TEST(ListEntry, ParseKeepsNothingOfThePreviousEntry)
{
    qx::TEntryValues values;
    values.fill(42.0f);
    // Ten values only: the rest are not read, and nothing of the entry before shows through.
    const std::vector<double> all = HeaderValues(5);
    const std::vector<double> ten(all.begin(), all.begin() + 10);
    EXPECT_FALSE(qx::ParseListEntry(HeaderText(ten), values));
    for (int i = 10; i < qx::ParsedHeaderValues; ++i)
        EXPECT_EQ(values[std::size_t(i)], 0.0f) << i;
    EXPECT_EQ(values[qx::hvSampleTime], 255.0f);
}

TEST(ListEntry, UsableEntriesByLengthAndChannel)
{
    struct Case {
        double sampleTime, decel, force, pressure;
        bool usable;
        int code;
    } cases[] = {
        {5, 1, -99999, -99999, true, qx::ctDeceleration},
        {5, 1, 2, -99999, true, qx::ctPedalForce},
        {5, 1, 2, 3, true, qx::ctAirPressure},
        {5, 1, -99999, 3, true, qx::ctAirPressure},
        {5, -99999, 2, 3, false, qx::ctUndefined}, // no deceleration offset
        {5, 0, -99999, -99999, false, qx::ctUndefined},
        {1, 1, -99999, -99999, true, qx::ctDeceleration},
        {1200, 1, -99999, -99999, true, qx::ctDeceleration},
        {1201, 1, -99999, -99999, false, qx::ctDeceleration},
        {0, 1, -99999, -99999, false, qx::ctDeceleration},
        {255, 1, -99999, -99999, false, qx::ctDeceleration},
    };
    for (const Case &c : cases) {
        qx::TEntryValues values;
        const bool usable = qx::ParseListEntry(
            HeaderText(HeaderValues(c.sampleTime, c.decel, c.force, c.pressure)), values);
        EXPECT_EQ(usable, c.usable) << c.sampleTime << " " << c.decel;
        EXPECT_EQ(int(values[qx::hvIdentification]), c.code) << c.sampleTime;
        EXPECT_EQ(values[qx::hvSampleTime], c.usable ? float(c.sampleTime) : 255.0f);
    }
}

TEST(ListEntry, TextWithoutLeadingSeparatorPassesOverItsFirstToken)
{
    qx::TEntryValues values;
    EXPECT_TRUE(qx::ParseListEntry("H05" + HeaderText(HeaderValues(5)), values));
    EXPECT_EQ(values[qx::hvMaxDecel], 7.25f);
    // Without the separator the first value is the one passed over.
    EXPECT_FALSE(qx::ParseListEntry(HeaderText(HeaderValues(5), false), values));
}

TEST(ListEntry, RowOfAnEntry)
{
    qx::TTextGrid grid(qx::ListColumns, 3);
    auto v = HeaderValues(5);
    v[21] = 1.5; // hydraulic offset, shown only with a hydraulic pressure
    v[22] = 2.5; // dynamometer offset, shown with a force
    v[24] = 100;
    v[27] = 2.5;
    qx::TEntryValues values;
    ASSERT_TRUE(qx::ParseListEntry(HeaderText(v), values));
    grid.SetCell(qx::ListSlopeColumn, 2, QStringLiteral("old"));
    qx::FillListRow(grid, 2, values, false);
    const QStringList expected = {"2",    "09:05:03 / 01.02.2024",
                                  "7.25", "1.50",
                                  "6.50", "",
                                  "",     "",
                                  "",     "2.50",
                                  "old",  "-1.00",
                                  "-1.00"};
    for (int c = 0; c < qx::ListColumns; ++c)
        EXPECT_EQ(grid.Cell(c, 2), expected[c]) << c;

    // With the slope shown; a pedal force record shows its external results.
    v[11] = 2;
    v[27] = -1000;
    ASSERT_TRUE(qx::ParseListEntry(HeaderText(v), values));
    qx::FillListRow(grid, 2, values, true);
    EXPECT_EQ(grid.Cell(5, 2), "350.00");
    EXPECT_EQ(grid.Cell(7, 2), "300.00");
    EXPECT_EQ(grid.Cell(qx::ListSlopeColumn, 2), "");
    EXPECT_EQ(qx::ListEntryRequest(105), "H:5");
    EXPECT_EQ(qx::ListEntryRequest(7), "H07");
}

class TestListScreen : public qx::TListRunScreen {
public:
    bool IsListed(int entry) const override { return listed.test(std::size_t(entry)); }
    void SetListed(int entry, bool on) override { listed.set(std::size_t(entry), on); }
    void ShowWaitPicture(int stage) override
    {
        waitShown = true;
        picture = stage;
    }
    void HideWaitWindow() override { waitShown = false; }
    void SetReading(bool on) override { reading = on; }
    void GridChanged(int row) override
    {
        if (row >= 0) {
            selected.push_back(row);
            if (onRow)
                onRow();
        }
    }
    bool ViewSlope() const override { return false; }
    bool EuFormat() const override { return eu; }
    void EntryIncomplete(int entry) override { incomplete.push_back(entry); }
    void ReportIncomplete(int count) override { reported.push_back(count); }

    bool Finished() const { return !reading && !waitShown; }

    std::bitset<128> listed;
    bool waitShown = false, reading = false, eu = true;
    int picture = -1;
    std::vector<int> selected;
    std::vector<int> incomplete, reported;
    // Called when a row has been shown, as a click on the window would come meanwhile.
    std::function<void()> onRow;
};

class ListRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qxtest::ChooseCom(port_, 1);
        link_.ReplyAlways("T", {Answer});
    }
    // Records 1 to n are deceleration-only brake tests; the entries after them are empty.
    void Serve(int records)
    {
        for (int entry = 0; entry < 128; ++entry) {
            auto v = HeaderValues(entry < records ? 5 : 255);
            v[17] = 6.25 + entry;
            link_.ReplyAlways("H" + qx::RecordNumberBytes(entry), {HeaderText(v)});
        }
    }
    // Ticks until the timer stops; the number of ticks.
    int TickUntilEnded(int limit = 2000)
    {
        int ticks = 0;
        while (run_.Running() && ticks < limit) {
            run_.Tick();
            ++ticks;
        }
        return ticks;
    }
    QList<QByteArray> Requests() const { return qxtest::HeaderRequests(link_.Writes()); }

    qx::TScriptedLink link_;
    qx::TComPort port_{link_};
    qx::TTextGrid grid_{qx::ListColumns, 2};
    TestListScreen screen_;
    TListRun run_{port_, grid_, screen_};
};

TEST_F(ListRunTest, AStopBeforeTheRunStartsHolds)
{
    Serve(3);
    run_.RequestStop();
    run_.Start();
    TickUntilEnded();
    EXPECT_TRUE(Requests().isEmpty());
}

TEST_F(ListRunTest, ThreeRecordsThenTheEndMark)
{
    Serve(3);
    grid_.SetCell(0, 0, "heading");
    run_.Start();
    EXPECT_TRUE(screen_.listed.all());
    const int ticks = TickUntilEnded();
    // The batch at phase 15 of the first cycle: the start tick, then 25 more.
    EXPECT_EQ(ticks, 26);
    EXPECT_EQ(Requests(), QList<QByteArray>({"H00", "H01", "H02", "H03"}));
    EXPECT_TRUE(link_.Written().endsWith('Q'));
    ASSERT_EQ(grid_.RowCount(), 5);
    EXPECT_EQ(grid_.Cell(0, 0), "heading");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid_.Cell(0, row), QString::number(row));
        // The end of the list converts to decimal commas, "EU Format" being checked.
        EXPECT_EQ(grid_.Cell(2, row), QStringLiteral("%1,25").arg(5 + row));
        EXPECT_EQ(grid_.Cell(1, row), "09:05:03 / 01.02.2024");
    }
    EXPECT_EQ(grid_.Cell(0, 4), "##");
    EXPECT_EQ(grid_.Cell(1, 4), "");
    for (int entry = 0; entry < 128; ++entry)
        EXPECT_EQ(screen_.listed.test(std::size_t(entry)), entry >= 3) << entry;
    EXPECT_EQ(screen_.selected, std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(screen_.Finished());
    EXPECT_FALSE(run_.Running());
}

TEST_F(ListRunTest, BatchesOfFiveOneCycleApart)
{
    Serve(12);
    std::vector<int> requestTicks;
    int tick = 0;
    std::size_t seen = 0;
    run_.Start();
    while (run_.Running() && tick < 2000) {
        run_.Tick();
        ++tick;
        if (std::size_t(Requests().size()) != seen) {
            requestTicks.push_back(tick);
            seen = std::size_t(Requests().size());
        }
    }
    EXPECT_EQ(requestTicks, std::vector<int>({26, 47, 68}));
    EXPECT_EQ(Requests().size(), 13);
    EXPECT_EQ(grid_.Cell(0, 13), "##");
}

TEST_F(ListRunTest, EntriesFrom100OnGoOutWithTheCharactersAfterNine)
{
    Serve(128);
    run_.ListIndex = 105;
    run_.ListTransfer();
    EXPECT_EQ(Requests().first(), "H:5");
    EXPECT_EQ(Requests().last(), "H:9");
    EXPECT_EQ(run_.ListIndex, 110);
}

TEST_F(ListRunTest, LastEntryGetsItsRowAndTheEndMarkBelow)
{
    Serve(128);
    run_.ListIndex = 125;
    grid_.SetRowCount(126);
    run_.ListTransfer();
    EXPECT_EQ(Requests(), QList<QByteArray>({"H<5", "H<6", "H<7"}));
    EXPECT_EQ(grid_.Cell(0, 127), "127");
    EXPECT_EQ(grid_.Cell(0, 128), "##");
    EXPECT_FALSE(screen_.listed.test(127));
    EXPECT_TRUE(run_.StopRequested);
}

TEST_F(ListRunTest, SilentInstrumentEndsTheRun)
{
    link_.ReplyAlways("T", {});
    run_.Start();
    EXPECT_EQ(TickUntilEnded(), 26);
    EXPECT_TRUE(run_.NoAnswer);
    EXPECT_TRUE(Requests().isEmpty());
    EXPECT_FALSE(link_.Written().contains('Q'));
    EXPECT_TRUE(screen_.Finished());
    EXPECT_FALSE(run_.Running());
}

TEST_F(ListRunTest, EntryWithoutAnswerIsAskedForAgainNextCycle)
{
    Serve(3);
    link_.Reply("H01", {QByteArray()});
    run_.Start();
    TickUntilEnded();
    EXPECT_EQ(Requests(), QList<QByteArray>({"H00", "H01", "H01", "H02", "H03"}));
    EXPECT_EQ(grid_.Cell(0, 4), "##");
}

TEST_F(ListRunTest, BatchesWithoutAnEntryInARowMakeTheRunStalledUntilAnEntryComes)
{
    Serve(3);
    for (int i = 0; i < TListRun::StalledBatches; ++i)
        link_.Reply("H00", {QByteArray()});
    run_.Start();
    std::vector<bool> stalled;
    qsizetype seen = 0;
    for (int tick = 0; run_.Running() && tick < 2000; ++tick) {
        run_.Tick();
        if (Requests().size() != seen) {
            seen = Requests().size();
            stalled.push_back(run_.Stalled());
        }
    }
    // The run itself keeps asking; the fourth batch reads the list to its end.
    EXPECT_EQ(stalled, std::vector<bool>({false, false, true, false}));
    EXPECT_EQ(grid_.Cell(0, 4), "##");
}

TEST_F(ListRunTest, AnEntryWhoseReplyCameCutShortIsNoRowAndStaysToBeRead)
{
    // Entry 1's reply stops inside its maximal deceleration, 7.25: read as it came, it would be a
    // row showing 7.00 and nothing after it.
    Serve(3);
    const std::vector<double> v = HeaderValues(5);
    link_.ReplyAlways("H01", {HeaderText({v.begin(), v.begin() + 17}) + "\r\n7."});
    run_.Start();
    TickUntilEnded();

    EXPECT_EQ(Requests(), QList<QByteArray>({"H00", "H01", "H02", "H03"}));
    ASSERT_EQ(grid_.RowCount(), 4);
    EXPECT_EQ(grid_.Cell(2, 1), "6,25");
    EXPECT_EQ(grid_.Cell(0, 2), "2");
    EXPECT_EQ(grid_.Cell(2, 2), "8,25"); // entry 2's
    EXPECT_EQ(grid_.Cell(0, 3), "##");
    EXPECT_EQ(screen_.selected, std::vector<int>({1, 2}));
    EXPECT_TRUE(screen_.listed.test(1));
    EXPECT_FALSE(screen_.listed.test(0));
    EXPECT_FALSE(screen_.listed.test(2));
    EXPECT_EQ(screen_.incomplete, std::vector<int>({1}));
    EXPECT_EQ(screen_.reported, std::vector<int>({1}));
    EXPECT_EQ(run_.IncompleteEntries, 1);
    EXPECT_FALSE(run_.GaveUp);
    EXPECT_TRUE(screen_.Finished());
}

TEST_F(ListRunTest, ThreeEntriesInARowCutShortEndTheRunAsASilentInstrumentDoes)
{
    Serve(10);
    // Cut to a few bytes, then in the middle, then to the label: a whole entry between two cut
    // ones starts the count again.
    const QByteArray entry5 = HeaderText(HeaderValues(5));
    link_.ReplyAlways("H01", {"H0"});
    link_.ReplyAlways("H03", {entry5.left(entry5.size() / 2)});
    link_.ReplyAlways("H04", {"H04\r\n"});
    link_.ReplyAlways("H05", {"H"});
    run_.Start();
    TickUntilEnded();

    EXPECT_EQ(Requests(), QList<QByteArray>({"H00", "H01", "H02", "H03", "H04", "H05"}));
    EXPECT_TRUE(link_.Written().endsWith('Q'));
    EXPECT_TRUE(run_.GaveUp);
    EXPECT_EQ(screen_.incomplete, std::vector<int>({1, 3, 4, 5}));
    EXPECT_EQ(screen_.reported, std::vector<int>({4}));
    // The rows that came stay; no end mark, for the list did not end.
    EXPECT_EQ(grid_.RowCount(), 4);
    EXPECT_EQ(grid_.Cell(0, 2), "2");
    EXPECT_EQ(grid_.Cell(0, 3), "");
    EXPECT_TRUE(screen_.Finished());
    EXPECT_FALSE(run_.Running());
}

TEST_F(ListRunTest, DrainAfterAnEntryStopsAt1100Bytes)
{
    // An unusable entry followed by a line that does not fall silent.
    link_.ReplyAlways("H00", {HeaderText(HeaderValues(255)), QByteArray(), QByteArray(5000, 'x')});
    run_.ListTransfer();
    EXPECT_EQ(grid_.Cell(0, 1), "##");
    EXPECT_TRUE(link_.Written().endsWith('Q'));
    QByteArray rest(5000, 0);
    EXPECT_EQ(port_.com_read_block(rest.data(), 5000), 5000 - TListRun::DrainBytes);
}

TEST_F(ListRunTest, StopEndsTheBatchAndTheRun)
{
    Serve(20);
    screen_.onRow = [this] {
        if (Requests().size() == 2)
            run_.RequestStop();
    };
    run_.Start();
    TickUntilEnded();
    EXPECT_EQ(Requests().size(), 2);
    EXPECT_EQ(grid_.Cell(2, 2), "7,25");
    EXPECT_TRUE(screen_.Finished());
}

TEST_F(ListRunTest, NoTickWhileAnotherExchangeOwnsThePort)
{
    Serve(3);
    run_.Start();
    {
        qx::TExchangeFrame other(port_);
        for (int i = 0; i < 100; ++i)
            run_.Tick();
        EXPECT_TRUE(Requests().isEmpty());
    }
    EXPECT_EQ(TickUntilEnded(), 26);
    EXPECT_EQ(Requests().size(), 4);
}

TEST_F(ListRunTest, PortThatDoesNotOpenShowsThePortWindowAndEnds)
{
    link_.SetOpenable([](const QString &) { return false; });
    run_.Start();
    EXPECT_EQ(TickUntilEnded(), 1);
    EXPECT_TRUE(screen_.Finished());
}

// An instrument that, once the answer to one request has been collected (its last part ended by a
// silent read, then one read that brings nothing), sends a byte every 20 ms until the program
// writes again: the line never falls silent, so only the drain's time bound ends the reading,
// long before its byte bound.
class ChatteringLink : public qx::TScriptedLink {
public:
    explicit ChatteringLink(QByteArray after) : after_(std::move(after)) {}
    int Read(char *buffer, int count) override
    {
        if (chattering_ && count > 0) {
            Clock().WaitMs(ChatterEveryMs);
            buffer[0] = 'x';
            ++chatter;
            return 1;
        }
        const int got = TScriptedLink::Read(buffer, count);
        if (got == 0 && armed_ && ++silentReads_ == 2) {
            armed_ = false;
            chattering_ = true;
        }
        return got;
    }
    bool Write(QByteArrayView bytes) override
    {
        chattering_ = false;
        const bool written = TScriptedLink::Write(bytes);
        if (!armed_ && Written().endsWith(after_)) {
            armed_ = true;
            silentReads_ = 0;
        }
        return written;
    }

    static constexpr int ChatterEveryMs = 20;
    int chatter = 0;

private:
    QByteArray after_;
    bool armed_ = false;
    bool chattering_ = false;
    int silentReads_ = 0;
};

TEST(ListRunDrain, AnInstrumentThatKeepsSendingAfterAnEntryHoldsTheRunAtMostItsTimeBound)
{
    // After a usable entry the run goes on to the next; after the one that ends the list it ends.
    // The entry's answer is no multiple of 100 bytes, so its collection ends with two silent reads.
    ASSERT_NE(HeaderText(HeaderValues(5)).size() % 100, 0);
    ASSERT_NE(HeaderText(HeaderValues(255)).size() % 100, 0);
    const QByteArray cases[] = {"H00", "H01"};
    for (const QByteArray &chattersAfter : cases) {
        ChatteringLink link(chattersAfter);
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        link.ReplyAlways("T", {Answer});
        link.ReplyAlways("H00", {HeaderText(HeaderValues(5))});
        link.ReplyAlways("H01", {HeaderText(HeaderValues(255))});
        qx::TTextGrid grid(qx::ListColumns, 2);
        TestListScreen screen;
        TListRun run(port, grid, screen);

        run.ListTransfer();

        EXPECT_EQ(qxtest::HeaderRequests(link.Writes()), QList<QByteArray>({"H00", "H01"}))
            << chattersAfter.data();
        EXPECT_EQ(grid.Cell(0, 1), "1");
        EXPECT_EQ(grid.Cell(0, 2), "##");
        EXPECT_TRUE(link.Written().endsWith('Q'));
        // The stray bytes were read for the drain's whole time bound, which ended it long before
        // its byte bound.
        EXPECT_NEAR(link.chatter, TListRun::DrainMs / ChatteringLink::ChatterEveryMs, 1)
            << chattersAfter.data();
        EXPECT_LT(link.chatter, TListRun::DrainBytes);
    }
}

} // namespace
