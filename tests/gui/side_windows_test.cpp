// The chart and primary data windows as a record is read and drawn.
#include "program_fixture.h"
#include "window_system_wait.h"

#include "display/chart_window.h"
#include "display/primary_data_window.h"
#include "measure/main_window.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

using qxtest::DisplayWindows;

namespace {

// Fixture for the chart and primary data windows: the constructor fills program texts 22 to 24
// before any test runs, and the chart test expects the first two of them as the names of Series1
// and Series2.
struct SideWindows : DisplayWindows {
    SideWindows()
    {
        state.ProgramTexts[22] = "Deceleration";
        state.ProgramTexts[23] = "Pedal force";
        state.ProgramTexts[24] = "Air pressure";
    }
    TForm2 *Main() const { return windows->Form2(); }
    TTeeChartForm *Chart() const { return windows->TeeChartForm(); }
    // Reads column 2 of the primary data table at the given row; a missing item gives an empty
    // string, so an empty expectation holds both for a cleared cell and for one never made.
    QString Primary(int row) const
    {
        const QTableWidgetItem *item = windows->PrimForm()->ui.TBS->item(row, 2);
        return item ? item->text() : QString();
    }
};

TEST_F(SideWindows, PrimaryDataFollowsEveryDraw)
{
    // The decimal mark comes from the system locale, so the numeric expectations below hold
    // whatever locale runs the test.
    const QString point = QLocale::system().decimalPoint();
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    EXPECT_EQ(Primary(1), QStringLiteral("11:38:05 / 15.12.2026"));
    EXPECT_EQ(Primary(2), QStringLiteral("Pedom. force"));
    EXPECT_EQ(Primary(3), QStringLiteral("5"));
    EXPECT_EQ(Primary(6), QStringLiteral("0") + point + QStringLiteral("12"));
    EXPECT_EQ(Primary(11),
              QStringLiteral("1") + point + QStringLiteral("02")); // the cursor time of the draw
    EXPECT_EQ(windows->PrimForm()->ui.TBS->item(15, 1)->text(),
              QStringLiteral("Medium  deceler. "));

    // An unusable record and an empty tab show no values, never those of the record before.
    Main()->ReadArchiveFile(Record("unusable.dec"));
    // The row number is streamed into each failure so that a left-over value names its row.
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(Primary(row), QString()) << row;
    Main()->ReadArchiveFile(Record("air_pressure.dec"));
    EXPECT_EQ(Primary(2), QStringLiteral("Air pressure"));
    // Tab 7 holds no record; the handler is called directly so the tab change is drawn before the
    // rows are checked, with no event loop running.
    Main()->ui.TabControl1->setCurrentIndex(7);
    Main()->Timer3Timer();
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(Primary(row), QString()) << row;

    // Triggering the menu action is enough to show the window, with no tick in between.
    Main()->ui.Viewprimary_po->trigger();
    EXPECT_TRUE(windows->PrimForm()->isVisible());
}

TEST_F(SideWindows, TheChartButtonWantsARecord)
{
    // Before any record is read the chart button leaves the chart hidden; after one is read the
    // menu action shows it.
    Main()->ui.BitBtn16->click();
    EXPECT_FALSE(Chart()->isVisible());
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    Main()->ui.N3DChart_po->trigger();
    EXPECT_TRUE(Chart()->isVisible());
}

TEST_F(SideWindows, TheChartShowsTheRecordAndTheCursorsOfTheLastDraw)
{
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    Chart()->FormActivate();
    // The chart's title is the caption of the current record's tab.
    EXPECT_EQ(Chart()->Chart()->title(), Main()->TabCaption(windows->Records().CurrentRecord));
    EXPECT_EQ(Chart()->Chart()->title(), QStringLiteral("11:38:05 / 15.12.2026"));
    ASSERT_EQ(Chart()->Series1->count(), 250);
    ASSERT_EQ(Chart()->Series2->count(), 250);
    EXPECT_EQ(Chart()->Series1->name(), QStringLiteral("Deceleration"));
    EXPECT_EQ(Chart()->Series2->name(), QStringLiteral("Pedal force"));
    // Point 1 of the deceleration series lies at x 0.02, and point 0 of the force series at y
    // 100.3.
    EXPECT_DOUBLE_EQ(Chart()->Series1->at(1).x(), 0.02);
    EXPECT_DOUBLE_EQ(Chart()->Series2->at(0).y(), 100.3);
    // The cursor points are float values widened to double, so the comparison matches exactly;
    // double(1.02f) is not 1.02.
    EXPECT_EQ(Chart()->Series3->points(), (QList<QPointF>{QPointF(double(1.02f), double(2.04f)),
                                                          QPointF(double(3.02f), double(6.04f))}));
    // The axes follow the record: the right axis runs to 1000 with the unit [N] for pedal force,
    // and to 1600 with [kPa] for air pressure.
    EXPECT_EQ(Chart()->BottomAxis->max(), 5.0);
    EXPECT_EQ(Chart()->LeftAxis->max(), 10.0);
    EXPECT_EQ(Chart()->RightAxis->max(), 1000.0);
    EXPECT_EQ(Chart()->RightAxis->titleText(), QStringLiteral("[N]"));
    EXPECT_TRUE(Chart()->ChartView()->rubberBand().testFlag(QChartView::RectangleRubberBand));

    Main()->ReadArchiveFile(Record("air_pressure.dec"));
    Chart()->FormActivate();
    EXPECT_EQ(Chart()->RightAxis->max(), 1600.0);
    EXPECT_EQ(Chart()->RightAxis->titleText(), QStringLiteral("[kPa]"));
    EXPECT_DOUBLE_EQ(Chart()->Series2->at(30).y(), 1100.3);

    // An unusable record empties Series1 and renames Series2 to "Not used".
    Main()->ReadArchiveFile(Record("unusable.dec"));
    Chart()->FormActivate();
    EXPECT_EQ(Chart()->Series1->count(), 0);
    EXPECT_EQ(Chart()->Series2->name(), QStringLiteral("Not used"));
}

// Pictures of the chart window for a look by eye, under the build folder.
TEST_F(SideWindows, ChartPicturesForALook)
{
    // mkpath makes the folder with its parents and does nothing if it already exists.
    QDir().mkpath(QStringLiteral(QX_ARTIFACTS));
    for (const char *file :
         {"pedal_force.dec", "air_pressure.dec", "deceleration_only.dec", "unusable.dec"}) {
        Main()->ReadArchiveFile(Record(file));
        // A fixed size gives every picture the same dimensions.
        Chart()->resize(815, 631);
        Chart()->show();
        Chart()->FormActivate();
        // The deceleration line: blue pixels in a row of the plot, outside the legend at the right.
        const bool usable = QLatin1String(file) != QLatin1String("unusable.dec");
        QImage picture;
        int blue = 0;
        // The chart lays itself out through posted events: the picture is taken again until it
        // shows what it should, or the bound runs out.
        qxtest::WaitUntil([&] {
            picture = Chart()->grab().toImage();
            blue = 0;
            // Only the left three quarters of each row are scanned: at 815 pixels wide that is
            // columns 0 to 610, which leaves the legend out.
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width() * 3 / 4; ++x)
                    blue += picture.pixelColor(x, y) == QColor(0, 0, 255);
            // For the unusable record the predicate is met as soon as the count is 100 or less.
            return (blue > 100) == usable;
        });
        // The base name drops the extension, so "pedal_force.dec" is saved as
        // "chart_pedal_force.png".
        const QString name = QStringLiteral(QX_ARTIFACTS "/chart_%1.png")
                                 .arg(QFileInfo(QLatin1String(file)).baseName());
        ASSERT_TRUE(picture.save(name)) << name.toStdString();
        // The result of WaitUntil is not checked, so a wait that ran out fails here, with the
        // pixel count.
        EXPECT_EQ(blue > 100, usable) << file << " " << blue;
    }
}

} // namespace
