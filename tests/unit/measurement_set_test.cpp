/*
 * Tests the ring of record slots in TMeasurementSet and the fixed-size text field helpers. Each
 * test gets a fresh set wired to a FakeView, which logs the selected tab, keeps one caption per
 * slot and counts file-label clears, redraws and result hides. Records go in through qxtest::Fill,
 * which takes the next slot and parses a header text into it. The tests then check how slots are
 * handed out, wrap, get cleared and get removed, and how captions and the view follow. The last
 * two tests check that SetFieldText cuts text to fit a char array and always leaves a terminator.
 */
#include "measure/measurement_set.h"
#include "record_fill.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qx;
using qxtest::Fill;
using qxtest::HeaderText;
using qxtest::HeaderValues;

namespace {

// Captions start as the slot numbers "1", "2" and so on, so a test can tell when a slot's caption
// has fallen back to its default, as with "3" for slot 2.
class FakeView : public TSetView {
public:
    FakeView()
    {
        for (int i = 0; i < MaxRecords; ++i)
            captions[i] = QString::number(i + 1);
    }
    void SelectTab(int slot) override { selected = slot; }
    void SetTabCaption(int slot, const QString &c) override { captions[slot] = c; }
    QString TabCaption(int slot) const override { return captions[slot]; }
    void ClearFileLabel() override { ++fileLabelCleared; }
    void ShowRecordTexts() override {}
    void Redraw() override { ++redraws; }
    void HideResults() override { ++resultsHidden; }
    QString captions[MaxRecords];
    // Each counter goes up once per call, so a test can tell that one operation cleared, redrew or
    // hid exactly once.
    int selected = -1, fileLabelCleared = 0, redraws = 0, resultsHidden = 0;
};

struct SetFixture : ::testing::Test {
    // gtest builds a new fixture for every test, so each test starts from a newly constructed set.
    std::unique_ptr<TMeasurementSet> set = std::make_unique<TMeasurementSet>();
    FakeView view;
    // The view is attached before any test body runs, so the tab selection from the first NextSlot
    // already reaches the view.
    void SetUp() override { set->SetView(&view); }
    // A usable record whose maximal deceleration tells it apart.
    int FillMarked(float mark)
    {
        auto v = HeaderValues(5);
        // The mark in the maximal deceleration travels with the record when removal shifts slots,
        // so a test can find where each record ended up.
        v[hvMaxDecel] = mark;
        const int slot = Fill(*set, HeaderText(v));
        // The caption "rec<mark>" lets the removal tests check that captions move with their
        // records.
        view.captions[slot] = QStringLiteral("rec%1").arg(mark);
        return slot;
    }
};

// Slots 0 to 150 are handed out in turn and the 152nd call wraps to 0; after ClearSet the next
// slot is 0 again.
TEST_F(SetFixture, RingOfSlotsWrapsAfter151Records)
{
    EXPECT_EQ(set->NextSlot(), 0);
    EXPECT_EQ(view.selected, 0);
    for (int i = 1; i < 151; ++i)
        set->NextSlot();
    EXPECT_EQ(set->LastRecord, 150);
    EXPECT_EQ(set->NextSlot(), 0);
    set->ClearSet();
    EXPECT_EQ(set->NextSlot(), 0);
}

// A fresh set has LastRecord 150, so releasing the first slot steps back around the ring to 150
// and selects it.
TEST_F(SetFixture, ReleaseSlotUndoesTheFirstNextSlot)
{
    set->NextSlot();
    set->ReleaseSlot();
    EXPECT_EQ(set->LastRecord, 150);
    EXPECT_EQ(set->CurrentRecord, 150);
    EXPECT_EQ(view.selected, 150);
}

// Slot 0 gets extra header values and cursors, and 150 more NextSlot calls bring the ring back to
// it; the new record's short header must leave those fields at zero, not at the old values.
TEST_F(SetFixture, ARecordInAReusedSlotInheritsNothing)
{
    auto v = HeaderValues(10);
    v[hvOffsetHydro] = 12.5;
    v[hvHydroPressure] = 1;
    v[hvSlope] = 3.5;
    v[hvCursor1] = 1;
    v[hvCursor2] = 2;
    Fill(*set, HeaderText(v));
    set->Slot(0).CursorStart = 0.3f;
    set->Slot(0).CursorEnd = 0.6f;
    for (int i = 1; i < MaxRecords; ++i)
        set->NextSlot();
    // A short header of the next record: only the first eight values.
    const int slot = Fill(*set, HeaderText({1, 2, 3, 4, 5, 6, 0, 5}));
    ASSERT_EQ(slot, 0);
    const TMeasurement &m = set->Slot(0);
    EXPECT_EQ(m.HeaderValues[hvOffsetHydro], 0.0f);
    EXPECT_EQ(m.HeaderValues[hvHydroPressure], 0.0f);
    EXPECT_EQ(m.HeaderValues[hvSlope], 0.0f);
    EXPECT_EQ(m.CursorStart, 0.0f);
    EXPECT_EQ(m.CursorEnd, 0.0f);
    EXPECT_EQ(m.HeaderValues[hvCursor1], 0.0f);
    EXPECT_EQ(m.HeaderValues[hvSampleTime], 255.0f); // no deceleration offset: unusable
}

// Every view callback is expected exactly once, so ClearSet must not redraw or hide once per slot.
TEST_F(SetFixture, ClearSetEmptiesEverySlotAndResetsTheView)
{
    FillMarked(1);
    set->Slot(0).CursorStart = 0.5f;
    set->ClearSet();
    EXPECT_FALSE(set->Slot(0).Present);
    EXPECT_EQ(set->Slot(0).CursorStart, 0.0f);
    EXPECT_EQ(set->Slot(0).HeaderValues[hvMaxDecel], 0.0f);
    EXPECT_EQ(set->CurrentRecord, 0);
    EXPECT_EQ(set->LastRecord, 150);
    EXPECT_EQ(view.captions[0], "1");
    EXPECT_EQ(view.fileLabelCleared, 1);
    EXPECT_EQ(view.redraws, 1);
    EXPECT_EQ(view.resultsHidden, 1);
}

// After three fills the current record is the last one (slot 2): removing it empties the slot,
// restores its caption "3", and steps LastRecord, CurrentRecord and the selected tab back to 1.
TEST_F(SetFixture, RemoveTheLastFilledRecord)
{
    FillMarked(1);
    FillMarked(2);
    FillMarked(3);
    set->RemoveRecord();
    EXPECT_FALSE(set->Slot(2).Present);
    EXPECT_EQ(view.captions[2], "3");
    EXPECT_EQ(set->LastRecord, 1);
    EXPECT_EQ(set->CurrentRecord, 1);
    EXPECT_EQ(view.selected, 1);
}

// Removing slot 0 shifts records 2 and 3 down into slots 0 and 1 with their captions; the freed
// slot 2 takes back its numeric caption.
TEST_F(SetFixture, RemoveAMiddleRecordMovesTheLaterOnesAndTheirCaptions)
{
    FillMarked(1);
    FillMarked(2);
    FillMarked(3);
    set->CurrentRecord = 0;
    set->RemoveRecord();
    EXPECT_EQ(set->CurrentRecord, 0);
    EXPECT_EQ(set->LastRecord, 1);
    EXPECT_EQ(set->Slot(0).HeaderValues[hvMaxDecel], 2.0f);
    EXPECT_EQ(set->Slot(1).HeaderValues[hvMaxDecel], 3.0f);
    EXPECT_FALSE(set->Slot(2).Present);
    EXPECT_EQ(view.captions[0], "rec2");
    EXPECT_EQ(view.captions[1], "rec3");
    EXPECT_EQ(view.captions[2], "3");
    EXPECT_EQ(view.fileLabelCleared, 1);
}

// With one record left, removal goes through the whole-set clear, so LastRecord returns to 150 as
// in a fresh set.
TEST_F(SetFixture, RemoveTheOnlyRecordClearsTheSet)
{
    FillMarked(1);
    set->RemoveRecord();
    EXPECT_FALSE(set->Slot(0).Present);
    EXPECT_EQ(set->LastRecord, 150);
    EXPECT_EQ(view.resultsHidden, 1); // through the clearing of the whole set
}

// The 152nd fill wraps into slot 0, so LastRecord is 0 while slots 1 to 150 still hold earlier
// records; removing slot 0 must not shift them down.
TEST_F(SetFixture, AfterTheRingWrappedRemovingSlotZeroKeepsTheOtherRecords)
{
    for (int i = 0; i < MaxRecords + 1; ++i)
        FillMarked(float(i + 1));
    ASSERT_EQ(set->LastRecord, 0);
    set->RemoveRecord();
    EXPECT_FALSE(set->Slot(0).Present);
    EXPECT_EQ(view.captions[0], "1");
    for (int i = 1; i < MaxRecords; ++i)
        ASSERT_TRUE(set->Slot(i).Present) << i;
    EXPECT_EQ(set->LastRecord, 150);
    EXPECT_EQ(set->CurrentRecord, 150);
    EXPECT_EQ(set->NextSlot(), 0);
}

// CurrentRecord 5 lies beyond LastRecord 1, so RemoveRecord must leave both records in place and
// not redraw.
TEST_F(SetFixture, RemoveAboveTheLastRecordDoesNothing)
{
    FillMarked(1);
    FillMarked(2);
    set->CurrentRecord = 5;
    set->RemoveRecord();
    EXPECT_TRUE(set->Slot(1).Present);
    EXPECT_EQ(set->LastRecord, 1);
    EXPECT_EQ(view.redraws, 0);
}

TEST(FieldText, CutsToTheFieldAndKeepsTheTerminator)
{
    std::array<char, 200> line;
    line.fill('x');
    // The 200-char field keeps at most 199 text chars plus the terminator at index 199, so 250 'a'
    // come back as 199.
    SetFieldText(line, QByteArray(250, 'a'));
    EXPECT_EQ(FieldText(line), QByteArray(199, 'a'));
    EXPECT_EQ(line[199], '\0');
    std::array<char, 1000> notice{};
    SetFieldText(notice, QByteArray(1000, 'n'));
    EXPECT_EQ(FieldText(notice).size(), 999);
}

TEST(FieldText, AnEmptyTextClearsTheWholeField)
{
    // A default view has no data at all; a default array has an empty one.
    for (const QByteArrayView empty : {QByteArrayView(), QByteArrayView(QByteArray(""))}) {
        // Filling with 'x' first shows that the empty text zeroes every byte, not just the first.
        std::array<char, 40> line;
        line.fill('x');
        SetFieldText(line, empty);
        EXPECT_EQ(line, (std::array<char, 40>{}));
    }
}

} // namespace
