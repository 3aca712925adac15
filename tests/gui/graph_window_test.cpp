// The main window's graph: pictures, hand-over to the results window, unusable records.
#include "program_fixture.h"

#include "display/graph_image.h"
#include "display/results_texts.h"

#include <QColor>
#include <QImage>
#include <QListWidget>

#include <gtest/gtest.h>

using qxtest::WindowSetFixture;

namespace {

// Pixels of one colour inside a rectangle of the picture.
int CountColour(const QImage &image, QColor colour, QRect area)
{
    // The rectangle is clipped to the picture first, so a strip that reaches past a smaller
    // picture, such as the 10 x 10 no-data bitmaps, is counted only where pixels exist.
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Colours are compared exactly, so only pixels drawn in this precise colour count; smoothed edges
// in blended shades do not.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// At 870 x 400 the plot runs from (52, 20) to (801, 360).
const QRect PlotInside(54, 22, 746, 336);

struct GraphWindow : WindowSetFixture {
    const QImage &Picture() { return Ui().Image2->Picture(); }
};

TEST_F(GraphWindow, WithoutARecordTheNoDataPictureOfTheLanguageShows)
{
    // Writes a single-colour 10 x 10 BMP into the program folder. The graph's size is 870 x 400,
    // so a picture of this size shows that the file, not the built-in picture, was used.
    const auto put = [&](const char *name, QColor colour) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(state.InProgramFolder(QLatin1String(name)), "BMP"));
    };
    QImage builtIn(QStringLiteral(":/pictures/no_data.png"));
    ASSERT_FALSE(builtIn.isNull());
    builtIn = builtIn.convertToFormat(QImage::Format_RGB32);

    // Showing the results window first lets the test check that a draw with no record hides it.
    Results().show();
    state.Language = 0;
    Main().DrawGraph();
    EXPECT_EQ(Picture().convertToFormat(QImage::Format_RGB32), builtIn);
    EXPECT_FALSE(Results().isVisible());

    put("NoDataAvailable.bmp", Qt::red);
    put("NejsouData.bmp", Qt::green);
    struct Case {
        int language;
        QColor colour;
    } cases[] = {{0, Qt::red}, {1, Qt::green}, {2, Qt::red}};
    for (const auto &c : cases) {
        state.Language = c.language;
        Main().DrawGraph();
        ASSERT_EQ(Picture().size(), QSize(10, 10)) << c.language;
        EXPECT_EQ(Picture().pixelColor(5, 5), c.colour) << c.language;
    }

    // A picture of the graph's own size in a palette format is painted over like any other.
    QImage indexed(870, 400, QImage::Format_Indexed8);
    // A one-entry palette of pure green, filled with index 0, gives an 870 x 400 picture that
    // stays in Format_Indexed8 when shown.
    indexed.setColorCount(1);
    indexed.setColor(0, qRgb(0, 255, 0));
    indexed.fill(0);
    ASSERT_TRUE(indexed.save(state.InProgramFolder(QStringLiteral("NoDataAvailable.bmp")), "BMP"));
    state.Language = 0;
    Main().DrawGraph();
    ASSERT_EQ(Picture().size(), QSize(870, 400));
    ASSERT_EQ(Picture().format(), QImage::Format_Indexed8);
    // Loading a record must still paint the curve, more than 500 blue pixels inside the frame,
    // over the palette picture.
    Load("deceleration_only.dec");
    EXPECT_GT(CountColour(Picture(), Blue, PlotInside), 500);
}

TEST_F(GraphWindow, ADrawHandsItsResultsToTheWindowAndTheTab)
{
    // With ViewResults set, loading a record is expected to open the results window.
    state.ViewResults = true;
    Load("pedal_force.dec");
    EXPECT_TRUE(Results().isVisible());
    EXPECT_EQ(Label("Label29"), QStringLiteral("11:38:05 / 15.12.2026"));
    EXPECT_EQ(Main().TabCaption(Records().CurrentRecord), Label("Label29"));
    EXPECT_EQ(Label("Label23"), QStringLiteral("598.00"));
    // The instrument's marks 1.0 s and 3.0 s, one sample right, drawn as blue lines.
    EXPECT_EQ(Label("Label5"), QStringLiteral("1.02"));
    EXPECT_EQ(Label("Label7"), QStringLiteral("3.02"));
    // 52 is the plot's left edge. The columns 201 and 501 are one pixel wide and 336 high, and
    // each must hold more than 300 blue pixels of its mark line.
    for (int x : {52 + 149, 52 + 449})
        EXPECT_GT(CountColour(Picture(), Blue, QRect(x, 22, 1, 336)), 300) << x;
    EXPECT_GT(CountColour(Picture(), QColor(0, 128, 0), PlotInside), 200);

    // Redraws (resizing, tabs, "Medium value") keep the marks where the instrument put them.
    for (int i = 0; i < 3; ++i)
        Main().Redraw();
    EXPECT_EQ(Label("Label5"), QStringLiteral("1.02"));
    EXPECT_EQ(Label("Label7"), QStringLiteral("3.02"));
}

TEST_F(GraphWindow, AnUnusableRecordEmptiesResultsAndDrawsNoCurve)
{
    Load("pedal_force.dec");
    ASSERT_FALSE(Label("Label18").isEmpty());
    Load("unusable.dec");
    for (const char *name : qx::ResultValueLabels)
        EXPECT_TRUE(Label(name).isEmpty()) << name;
    // The unusable record sits in tab index 1, and its caption is expected to read "2" instead of
    // a time and date.
    EXPECT_EQ(Main().TabCaption(1), QStringLiteral("2"));
    EXPECT_EQ(CountColour(Picture(), Blue, PlotInside), 0);
    // Column 52 is the frame's left edge, 340 rows high from row 20.
    EXPECT_GT(CountColour(Picture(), Red, QRect(52, 20, 1, 340)), 300); // the frame stays
}

TEST_F(GraphWindow, ARecordingLengthOutOfRangeTurnsTheRecordUnusable)
{
    Load("deceleration_only.dec");
    ASSERT_GT(CountColour(Picture(), Blue, PlotInside), 500);
    // A sample time of 1201 is out of range. The redraw is expected to store 255 in its place,
    // draw no curve and clear the date label.
    Records().Current().HeaderValues[qx::hvSampleTime] = 1201.0f;
    Main().Redraw();
    EXPECT_EQ(Records().Current().HeaderValues[qx::hvSampleTime], 255.0f);
    EXPECT_EQ(CountColour(Picture(), Blue, PlotInside), 0);
    EXPECT_TRUE(Label("Label29").isEmpty());
}

} // namespace
