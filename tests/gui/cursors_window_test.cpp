// Cursors, pop-ups, bookmarks and the size rules of the main window.
#include "program_fixture.h"

#include "display/graph_image.h"
#include "measure/archive_file.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using qxtest::WindowSetFixture;

namespace {

// CursorLineAt counts pixels of exactly this colour as a cursor line.
const QColor Fuchsia(255, 0, 255);

struct CursorWindow : WindowSetFixture {
    // Counts fuchsia pixels in column x over rows 22 to 357 (336 rows) and reports a line when
    // more than 300 match, so a few fuchsia pixels of the curve do not count but a line with small
    // gaps still does.
    bool CursorLineAt(int x)
    {
        const QImage &p = Ui().Image2->Picture();
        int n = 0;
        for (int y = 22; y < 358; ++y)
            n += p.pixelColor(x, y) == Fuchsia;
        return n > 300;
    }
    // isVisibleTo the main window is used rather than isVisible, so the check also works while the
    // main window itself is not shown.
    bool ShowsStartSelector()
    {
        return Ui().Prep1->isVisibleTo(&Main()) && !Ui().Prep2->isVisibleTo(&Main());
    }
    bool ShowsEndSelector()
    {
        return !Ui().Prep1->isVisibleTo(&Main()) && Ui().Prep2->isVisibleTo(&Main());
    }
};

TEST_F(CursorWindow, ClicksOnTheGraphPlaceTheSelectedCursor)
{
    // 10 s of deceleration rising to 7.8 m/s2 at 7.8 s, no marks of the instrument.
    Load("deceleration_only.dec");
    // The value is checked before any click, so the later 7.80 is known to come from the new
    // cursors.
    ASSERT_EQ(Label("Label19"), QStringLiteral("6.10"));

    Main().Image2MouseDown(Qt::LeftButton, 300, 200);
    const qx::TMeasurement &m = Records().Current();
    // The cursor is stored as a fraction of the 870-pixel picture width: 300 / 870 ≈ 0.345.
    EXPECT_FLOAT_EQ(m.CursorStart, 300.0f / 870.0f);
    EXPECT_EQ(Label("Label5"), QStringLiteral("3.32")); // index 82, one right: 83 of 250 in 10 s
    EXPECT_TRUE(CursorLineAt(300));

    // BitBtn15 selects the end cursor, so the next click moves CursorEnd and leaves CursorStart
    // alone.
    Ui().BitBtn15->click();
    EXPECT_TRUE(ShowsEndSelector());
    // Right of the plot width but inside the plot: evaluated and drawn.
    Main().Image2MouseDown(Qt::LeftButton, 780, 200);
    EXPECT_FLOAT_EQ(m.CursorEnd, 780.0f / 870.0f);
    EXPECT_FLOAT_EQ(m.CursorStart, 300.0f / 870.0f);
    EXPECT_EQ(Label("Label7"), QStringLiteral("9.72"));
    EXPECT_EQ(Label("Label19"), QStringLiteral("7.80")); // the mean between the cursors
    EXPECT_TRUE(CursorLineAt(300));
    EXPECT_TRUE(CursorLineAt(780));
    // Any click clears StoredCursors, which the next test shows set on a record loaded with the
    // instrument's marks.
    EXPECT_FALSE(m.StoredCursors);

    // A real mouse press on the control goes the same way.
    QTest::mousePress(Ui().Image2, Qt::LeftButton, {}, QPoint(500, 100));
    EXPECT_FLOAT_EQ(m.CursorEnd, 500.0f / 870.0f);
    // The line at 780 is gone, so moving a cursor redraws the picture rather than adding a line to
    // it.
    EXPECT_FALSE(CursorLineAt(780));
    EXPECT_TRUE(CursorLineAt(500));
}

TEST_F(CursorWindow, AClickReplacesTheInstrumentsMarks)
{
    Load("pedal_force.dec");
    ASSERT_TRUE(Records().Current().StoredCursors);
    // After a load the start cursor is selected, so a click at x 0 sets CursorStart to 0.
    Main().Image2MouseDown(Qt::LeftButton, 0, 0);
    EXPECT_FALSE(Records().Current().StoredCursors);
    EXPECT_EQ(Records().Current().CursorStart, 0.0f);
    EXPECT_EQ(Label("Label5"), QStringLiteral("0.02")); // index 1 of 250 in 5 s
}

TEST_F(CursorWindow, TheSelectorFollowsButtonsMenusAndPictures)
{
    Load("deceleration_only.dec");
    // The start selector shows after a load, so the first step, which selects the end cursor, is a
    // real change.
    ASSERT_TRUE(ShowsStartSelector());
    struct Step {
        std::function<void()> act;
        // The CursorSelector value expected after act: 0 for the start cursor, 1 for the end
        // cursor.
        int selector;
    } steps[] = {
        {[&] { Main().Prep1Click(); }, 1},
        {[&] { Main().Prep2Click(); }, 0},
        {[&] { QTest::mouseClick(Ui().Prep1, Qt::LeftButton); }, 1},
        {[&] { QTest::mouseClick(Ui().Prep2, Qt::LeftButton); }, 0},
        {[&] { Ui().CursorE_po->trigger(); }, 1},
        {[&] { Ui().CursorS_po->trigger(); }, 0},
        {[&] { Ui().Measend1->trigger(); }, 1},
        {[&] { Ui().Measstart1->trigger(); }, 0},
        {[&] { Ui().BitBtn15->click(); }, 1},
        {[&] { Ui().BitBtn14->click(); }, 0},
    };
    // The step number goes into each failure message.
    int i = 0;
    for (const auto &s : steps) {
        s.act();
        EXPECT_EQ(Main().CursorSelector, s.selector) << "step " << i;
        EXPECT_TRUE(s.selector ? ShowsEndSelector() : ShowsStartSelector()) << "step " << i;
        ++i;
    }
    // Both selector pictures are loaded and have the same 57 × 31 size.
    EXPECT_FALSE(Ui().Prep1->pixmap().isNull());
    EXPECT_EQ(Ui().Prep1->pixmap().size(), QSize(57, 31));
    EXPECT_EQ(Ui().Prep2->pixmap().size(), QSize(57, 31));
}

TEST_F(CursorWindow, WithoutARecordCursorControlsDoNothingButPopUpsOpen)
{
    Main().show();
    // No record is loaded. The spy is attached after DrawGraph, so it counts only the draws the
    // clicks cause.
    Main().DrawGraph();
    QSignalSpy drawn(Ui().Image2, &TGraphImage::pictureChanged);
    Ui().BitBtn15->click();
    Main().Prep1Click();
    Ui().CursorE_po->trigger();
    // BitBtn15, Prep1Click and CursorE_po each try to select the end cursor; without a record all
    // three are ignored.
    EXPECT_EQ(Main().CursorSelector, 0);
    EXPECT_TRUE(ShowsStartSelector());
    Main().Image2MouseDown(Qt::LeftButton, 300, 100);
    EXPECT_EQ(Records().Current().CursorStart, 0.0f);
    EXPECT_EQ(drawn.count(), 0);

    // The right button opens the pop-up even without a record.
    Main().Image2MouseDown(Qt::RightButton, 40, 30);
    EXPECT_TRUE(Main().PopupMenu2.isVisible());
    Main().PopupMenu2.hide();
    Main().TabControl1MouseDown(Qt::RightButton, 5, 5);
    EXPECT_TRUE(Main().PopupMenu1.isVisible());
    // With no record, the item names the first bookmark.
    EXPECT_EQ(Ui().Neco1->text(), QStringLiteral("Delete bookmark 1"));
    Main().PopupMenu1.hide();
}

TEST_F(CursorWindow, PopUpsOpenAtTheMouse)
{
    Load("deceleration_only.dec");
    // Moving the window makes a pop-up placed at local coordinates differ from one placed at
    // global coordinates.
    Main().move(30, 40);
    Main().Image2MouseDown(Qt::RightButton, 40, 30);
    ASSERT_TRUE(Main().PopupMenu2.isVisible());
    // The pop-up opens at the press point mapped from the control to screen coordinates.
    EXPECT_EQ(Main().PopupMenu2.pos(), Ui().Image2->mapToGlobal(QPoint(40, 30)));
    EXPECT_EQ(Main().PopupMenu2.actions(),
              (QList<QAction *>{Ui().Measstart1, Ui().Measend1, Ui().Viewresults1}));
    Main().PopupMenu2.hide();

    Main().TabControl1MouseDown(Qt::RightButton, 12, 6);
    ASSERT_TRUE(Main().PopupMenu1.isVisible());
    EXPECT_EQ(Main().PopupMenu1.pos(), Ui().TabControl1->mapToGlobal(QPoint(12, 6)));
    Main().PopupMenu1.hide();
}

TEST_F(CursorWindow, TheBookmarkPopUpNamesAndDeletesTheCurrentRecord)
{
    Load("pedal_force.dec");
    Load("deceleration_only.dec");
    Load("air_pressure.dec");
    Ui().TabControl1->setCurrentIndex(0);
    // Timer3Timer is called directly to run the work the tab change deferred to Timer3.
    Main().Timer3Timer();
    const QString first = Main().TabCaption(0);
    // The tab under the mouse does not matter: the item names the record shown.
    const QPoint overThirdTab = Ui().TabControl1->tabRect(2).center();
    Main().TabControl1MouseDown(Qt::RightButton, overThirdTab.x(), overThirdTab.y());
    EXPECT_EQ(Ui().Neco1->text(), QStringLiteral("Delete bookmark ") + first);
    Main().PopupMenu1.hide();

    Ui().Neco1->trigger();
    // Deleting the first of three records moves the later records down one slot: LastRecord drops
    // to 1 and slot 0 now holds the second record loaded.
    EXPECT_EQ(Records().LastRecord, 1);
    EXPECT_EQ(Records().CurrentRecord, 0);
    EXPECT_TRUE(qx::FieldText(Records().Slot(0).RecordName).endsWith("deceleration_only.dec"));
    // A slot left empty shows its plain number as the tab caption.
    EXPECT_EQ(Main().TabCaption(2), QStringLiteral("3"));
    EXPECT_TRUE(Label("Label23").isEmpty()); // redrawn: now a deceleration-only record
}

TEST_F(CursorWindow, DeletingBookmarks)
{
    Load("pedal_force.dec");
    Load("deceleration_only.dec");
    // The last record: its slot empties and the one before it shows.
    Ui().Deletebm_po->trigger();
    // Deleting the last of two records leaves one record and selects its tab.
    EXPECT_EQ(Records().LastRecord, 0);
    EXPECT_EQ(Records().CurrentRecord, 0);
    EXPECT_FALSE(Records().Slot(1).Present);
    EXPECT_EQ(Main().TabCaption(1), QStringLiteral("2"));
    EXPECT_EQ(Ui().TabControl1->currentIndex(), 0);
    // The only record: the whole set is cleared.
    Results().show();
    Ui().Deletebm_po->trigger();
    EXPECT_FALSE(Records().Slot(0).Present);
    // Once the set is cleared, LastRecord reads qx::MaxRecords - 1.
    EXPECT_EQ(Records().LastRecord, qx::MaxRecords - 1);
    EXPECT_EQ(Main().TabCaption(0), QStringLiteral("1"));
    EXPECT_FALSE(Results().isVisible());
    EXPECT_EQ(Ui().Image2->Picture().size(), QSize(870, 400)); // the built-in no-data picture
}

TEST_F(CursorWindow, DeletingABookmarkOrNewShowsTheTextsOfTheRecordNowCurrent)
{
    Load("pedal_force.dec");
    Load("deceleration_only.dec");
    Load("air_pressure.dec");
    // Each record gets a notice of its own through the field, and a header line of its own.
    for (int slot = 0; slot < 3; ++slot) {
        Ui().TabControl1->setCurrentIndex(slot);
        Ui().Notice->setPlainText(QStringLiteral("notice %1").arg(slot));
        qx::SetFieldText(Records().Slot(slot).TextLines[0], "line " + QByteArray::number(slot));
    }
    const auto shownLine = [this] { return windows->Form3()->HeaderLines()[0]; };

    // The middle record goes: the last one moves into its slot and its texts show.
    Ui().TabControl1->setCurrentIndex(1);
    ASSERT_EQ(shownLine(), "line 1");
    Ui().Deletebm_po->trigger();
    // The current record stays at slot 1, which now holds the former third record.
    ASSERT_EQ(Records().CurrentRecord, 1);
    EXPECT_EQ(Ui().Notice->toPlainText(), QStringLiteral("notice 2"));
    EXPECT_EQ(shownLine(), "line 2");
    EXPECT_EQ(qx::FieldText(Records().Slot(1).NoticeText), "notice 2");

    // "Save file" writes the texts of the record now current, and keeps its notice.
    const QString target = InFolder("saved.dec");
    // The scripted dialog answers the save dialog with the target path.
    dialogs.fileNames = {target};
    Main().go_savefile();
    // The file is read back to check the notice that was written into it.
    const qx::TArchiveContent saved = qx::ReadArchiveContent(target);
    EXPECT_EQ(qx::NoticeFromArchive(saved), "notice 2");
    EXPECT_EQ(qx::FieldText(Records().Slot(1).NoticeText), "notice 2");
    // Saving leaves the record's notice and header line in place.
    EXPECT_EQ(qx::FieldText(Records().Slot(1).TextLines[0]), "line 2");

    // "New" leaves nothing on show.
    Main().NewClick();
    EXPECT_EQ(Ui().Notice->toPlainText(), QString());
    // After New, all four header lines are empty.
    EXPECT_EQ(windows->Form3()->HeaderLines(), (std::array<QByteArray, 4>{}));
}

TEST_F(CursorWindow, TheNoticePictureAsksForANotice)
{
    Load("pedal_force.dec");
    QTest::mouseClick(Ui().Image1x, Qt::LeftButton);
    EXPECT_EQ(Ui().Notice->toPlainText(), QStringLiteral("???"));
    EXPECT_EQ(Main().focusWidget(), Ui().Notice);
}

TEST_F(CursorWindow, ChangingTabsRedrawsOnceAfterTheTimer)
{
    Load("pedal_force.dec");
    Load("deceleration_only.dec");
    // With ViewResults set, the redraw after the timer shows the results window again.
    state.ViewResults = true;
    Results().show();
    // The timer is stopped first, so a timer still running from the loads cannot satisfy the later
    // isActive check.
    Main().Timer3.stop();
    QSignalSpy drawn(Ui().Image2, &TGraphImage::pictureChanged);
    // The tab change selects the record and hides the results window at once, but draws nothing;
    // the draw waits for Timer3.
    Ui().TabControl1->setCurrentIndex(0);
    EXPECT_EQ(Records().CurrentRecord, 0);
    EXPECT_FALSE(Results().isVisible());
    EXPECT_EQ(drawn.count(), 0);
    ASSERT_TRUE(Main().Timer3.isActive());
    // The timer handler is called directly instead of waiting; it stops the timer, draws once and
    // shows the results window.
    Main().Timer3Timer();
    EXPECT_FALSE(Main().Timer3.isActive());
    EXPECT_GT(drawn.count(), 0);
    EXPECT_TRUE(Results().isVisible());
    EXPECT_EQ(Label("Label23"), QStringLiteral("598.00"));
}

TEST_F(CursorWindow, ABurstOfResizesCostsOneDraw)
{
    Load("pedal_force.dec");
    QSignalSpy drawn(Ui().Image2, &TGraphImage::pictureChanged);
    Main().Redraw();
    // A single draw may emit pictureChanged more than once, so the count from one Redraw is the
    // baseline.
    const int oneDraw = int(drawn.count());
    drawn.clear();
    // Ten resizes, from 1000 to 1090 pixels wide.
    for (int w = 1000; w < 1100; w += 10)
        Main().resize(w, 700);
    EXPECT_EQ(drawn.count(), 0);
    ASSERT_TRUE(Main().Timer3.isActive());
    Main().Timer3Timer();
    EXPECT_EQ(drawn.count(), oneDraw);
}

TEST_F(CursorWindow, AWindowTallerThanTwiceItsWidthBecomesSquare)
{
    Main().show();
    // A height of 1900 is more than twice the width of 900 and becomes 900; 1800 is exactly twice
    // the width and is kept, so the rule needs strictly more than twice.
    Main().resize(900, 1900);
    EXPECT_EQ(Main().size(), QSize(900, 900));
    Main().resize(900, 1800);
    EXPECT_EQ(Main().size(), QSize(900, 1800));
}

} // namespace
