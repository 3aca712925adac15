/*
 * Tests the graph layout and scene. EvaluateForDraw prepares a measurement for one image size, and
 * BuildGraphScene turns the result into TGraphItems: lines with a pen, and texts at a point.
 * UserCursorItems and StoredCursorItems draw the cursors on their own. The helpers pick texts at a
 * coordinate, the first curve of a pen, and the vertical two-point lines of a pen. Every expected
 * coordinate follows the 870 x 400 layout.
 */
#include "display/graph_geometry.h"
#include "record_fill.h"

#include <gtest/gtest.h>

#include <string>

using namespace qx;
using qxtest::HeaderValues;

namespace {

// Image 870 x 400: margins 52, 69, 20, 40; plot 749 x 340; bottom edge y0 = 360; labels at 368.
constexpr int W = 870;
constexpr int H = 400;
// Y0 is the top margin 20 plus the plot height 340.
constexpr int Y0 = 360;

// Each record has 250 deceleration samples of 1.0 and 250 external samples of 50.0. Pedal sets a
// force offset and Air a pressure offset, while -99999 leaves the external channel out.
struct GraphFixture : ::testing::Test, qxtest::RecordSet {
    TMeasurement &Record(double sampleTime, double forceOffset = -99999,
                         double pressureOffset = -99999)
    {
        return Add(HeaderValues(sampleTime, 1, forceOffset, pressureOffset),
                   std::vector<double>(250, 1.0), std::vector<double>(250, 50.0));
    }
    TMeasurement &Pedal() { return Record(5, 3.5); }
    TMeasurement &Air() { return Record(5, -99999, 12); }

    TGraphScene Scene(TMeasurement &m, int w = W, int h = H, const QByteArray &prefix = "Graph")
    {
        return BuildGraphScene(m, EvaluateForDraw(m, w, h), w, h, prefix);
    }
};

// A negative x or y matches any value; only the first point of a text is compared.
std::vector<std::string> TextsAt(const std::vector<TGraphItem> &items, int x, int y)
{
    std::vector<std::string> out;
    for (const TGraphItem &i : items)
        if (i.IsText && (x < 0 || i.Points[0].X == x) && (y < 0 || i.Points[0].Y == y))
            out.push_back(i.Text.toStdString());
    return out;
}

// Only items with more than two points count as a curve, since grid lines and legend marks have
// two.
const TGraphItem *Curve(const TGraphScene &s, TGraphPen pen)
{
    for (const TGraphItem &i : s.Items)
        if (!i.IsText && i.Pen == pen && i.Points.size() > 2)
            return &i;
    return nullptr;
}

std::vector<int> VerticalLines(const std::vector<TGraphItem> &items, TGraphPen pen)
{
    std::vector<int> xs;
    for (const TGraphItem &i : items)
        if (!i.IsText && i.Pen == pen && i.Points.size() == 2 && i.Points[0].X == i.Points[1].X)
            xs.push_back(i.Points[0].X);
    return xs;
}

TEST_F(GraphFixture, TimeLabelsEverySecondUpToThirtySecondsThenEveryOther)
{
    for (int t : {5, 30, 31, 60}) {
        // The time labels sit at y 378. There are t + 1 of them, and numbers below 10 get a
        // leading space. Above 30 s the odd labels are still present, but as empty strings.
        const std::vector<std::string> labels = TextsAt(Scene(Record(t)).Items, -1, 368 + 10);
        ASSERT_EQ(labels.size(), std::size_t(t + 1)) << t;
        for (int i = 0; i <= t; ++i) {
            const std::string expected =
                t > 30 && i % 2 ? "" : (i < 10 ? " " : "") + std::to_string(i);
            EXPECT_EQ(labels[std::size_t(i)], expected) << "T " << t << " label " << i;
        }
    }
}

TEST_F(GraphFixture, GridHasALinePerSecondAndElevenRows)
{
    const TGraphScene s = Scene(Record(7));
    const std::vector<int> columns = VerticalLines(s.Items, TGraphPen::Grid);
    // Seven seconds across 749 pixels give columns 107 apart, from 52 to 801.
    EXPECT_EQ(columns, (std::vector<int>{52, 159, 266, 373, 480, 587, 694, 801}));
    // The eleven left labels from "0.0" to "10.0" lie at x 2, and the unit sits at y 5, a quarter
    // of the top margin.
    const std::vector<std::string> left = TextsAt(s.Items, 2, -1);
    EXPECT_EQ(left.front(), "0.0");
    EXPECT_EQ(left[10], "10.0");
    EXPECT_EQ(TextsAt(s.Items, 2, Y0 - 340),
              (std::vector<std::string>{"10.0"})); // top edge on the grid line
    EXPECT_EQ(TextsAt(s.Items, 2, 20 / 4), (std::vector<std::string>{"m/s2"}));
}

TEST_F(GraphFixture, DecelerationAboveTenDoublesTheAxisUnlessOnlyTheLastSampleIs)
{
    struct Case {
        int index;
        float value;
        float scale;
    } cases[] = {
        {100, 10.2f, 2.0f},
        {248, 10.2f, 2.0f},
        {249, 10.2f, 1.0f},
        {100, 10.1f, 1.0f},
    };
    // A sample of 10.2 doubles the axis unless it is the last one, index 249, and 10.1 does not
    // double it. At 8 m/s2 the curve sits 272 pixels above Y0, or 136 on the doubled axis.
    for (const auto &c : cases) {
        TMeasurement &m = Record(5);
        m.DecelSamples[std::size_t(c.index)] = c.value;
        m.DecelSamples[10] = 8.0f;
        EXPECT_EQ(DecelScale(m), c.scale) << c.index;
        const TGraphScene s = Scene(m);
        EXPECT_EQ(TextsAt(s.Items, 2, Y0 - 340).at(0), c.scale == 2.0f ? "20.0" : "10.0");
        // 8 m/s2 lies at 80 % of the plot height, or at 40 % on the doubled axis.
        EXPECT_EQ(Curve(s, TGraphPen::Decel)->Points[10].Y, c.scale == 2.0f ? Y0 - 136 : Y0 - 272);
    }
}

TEST_F(GraphFixture, TheCurveHas249PointsAcrossThePlot)
{
    const TGraphScene s = Scene(Record(5));
    const TGraphItem *decel = Curve(s, TGraphPen::Decel);
    ASSERT_NE(decel, nullptr);
    ASSERT_EQ(decel->Points.size(), 249u);
    EXPECT_EQ(decel->Points.front().X, 52);
    // The last sample is not drawn, so the curve ends at index 248: 52 + 248 * 749 / 250 = 52 +
    // 743 = 795.
    EXPECT_EQ(decel->Points.back().X, 52 + 248 * 749 / 250);
    EXPECT_EQ(Curve(s, TGraphPen::External), nullptr); // deceleration only
}

TEST_F(GraphFixture, AirPressureAbove1050RescalesLabelsAndCurve)
{
    struct Case {
        bool air;
        int index;
        float value;
        float scale;
        const char *top;
    } cases[] = {
        {true, 100, 1100.0f, 1.6f, "1600"},
        {true, 100, 1050.0f, 1.0f, "1000"},
        {true, 249, 1100.0f, 1.0f, "1000"},
        {false, 100, 1100.0f, 1.0f, "1000"}, // pedal force never rescales
    };
    // Air pressure above 1050, at any index but the last, scales the right labels by 1.6, so they
    // read from " 160" to "1600". The labels lie at x 803, two pixels right of the plot. Pedal
    // force keeps " 100" to "1000".
    for (const auto &c : cases) {
        TMeasurement &m = c.air ? Air() : Pedal();
        m.ExtSamples[std::size_t(c.index)] = c.value;
        const int code = c.air ? ctAirPressure : ctPedalForce;
        EXPECT_FLOAT_EQ(ExtScale(m, code), c.scale) << c.index;
        const TGraphScene s = Scene(m);
        const std::vector<std::string> right = TextsAt(s.Items, 52 + 749 + 2, -1);
        ASSERT_EQ(right.size(), 12u); // eleven labels and the unit
        EXPECT_EQ(right[1], c.scale == 1.6f ? " 160" : " 100");
        EXPECT_EQ(right[10], c.top);
        EXPECT_EQ(right[11], c.air ? "kPa" : "N");
    }
    // 1100 kPa on the 1.6 scale: 687.5 of 1010.
    TMeasurement &m = Air();
    m.ExtSamples[100] = 1100.0f;
    EXPECT_EQ(Curve(Scene(m), TGraphPen::External)->Points[100].Y, 128);
}

TEST_F(GraphFixture, NegativeExternalValuesAreLimitedAndLandOnTheBottomEdge)
{
    for (bool air : {false, true}) {
        TMeasurement &m = air ? Air() : Pedal();
        m.ExtSamples[3] = -500.0f;
        m.ExtSamples[4] = -5.0f;
        const TGraphScene scene = Scene(m); // the curve points into it
        const TGraphItem *ext = Curve(scene, TGraphPen::External);
        ASSERT_NE(ext, nullptr);
        // -200 N or -202 kPa lie 20 % of the plot below the axis: below the picture.
        EXPECT_EQ(ext->Points[3].Y, H) << air;
        // A small negative value such as -5 lands just below the axis, at 361.
        EXPECT_EQ(ext->Points[4].Y, 361) << air;
    }
}

TEST_F(GraphFixture, LegendMarksOnlyWithAnExternalChannel)
{
    // Counts the two-point lines drawn with the DecelMark or External pen. There are eight with an
    // external channel and none without.
    const auto marks = [&](TMeasurement &m) {
        int n = 0;
        for (const TGraphItem &i : Scene(m).Items)
            n += !i.IsText && (i.Pen == TGraphPen::DecelMark || i.Pen == TGraphPen::External) &&
                 i.Points.size() == 2;
        return n;
    };
    EXPECT_EQ(marks(Record(5)), 0);
    EXPECT_EQ(marks(Pedal()), 8);
    EXPECT_EQ(marks(Air()), 8);
}

TEST_F(GraphFixture, AnUnusableRecordShowsOnlyItsFrameAndLabel)
{
    // Sample times of 0 and 1201 make the record unusable. The scene then holds exactly five
    // items: four frame lines and one label, built from the prefix and placed at x 1, y 380.
    for (int t : {0, 1201}) {
        TMeasurement &m = Pedal();
        m.HeaderValues[hvSampleTime] = float(t);
        const TGraphScene s = Scene(m, W, H, "Graf");
        ASSERT_EQ(s.Items.size(), 5u) << t;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.Items[std::size_t(i)].Pen, TGraphPen::Frame);
        EXPECT_EQ(TextsAt(s.Items, 1, 20 + 340 + 80 / 4), (std::vector<std::string>{"Graf #0"}))
            << t;
    }
}

TEST_F(GraphFixture, TextSizeFollowsTheLeftMargin)
{
    // The font grows with the left margin: 10 at 870 x 400 and 23 at 1920 x 1080, and never below
    // 1 for a tiny image.
    EXPECT_EQ(Scene(Record(5)).FontPointSize, 10);
    EXPECT_EQ(Scene(Record(5), 1920, 1080).FontPointSize, 23);
    EXPECT_EQ(Scene(Record(5), 20, 10).FontPointSize, 1);
}

TEST(GraphCursors, UserCursorsAreDrawnInsideThePlotUpToItsRightEdge)
{
    // Plot from x 52 to 801.
    struct Case {
        int x;
        bool drawn;
    } cases[] = {
        {0, false}, {52, false}, {53, true}, {760, true}, {800, true}, {801, false}, {869, false},
    };
    // The cursor x is CursorEnd * W. It is drawn only strictly right of the left edge 52 and left
    // of the right edge 801. Its label "2" goes at x + 1, y 20.
    for (const auto &c : cases) {
        TMeasurement m;
        m.CursorEnd = float(c.x) / float(W);
        const std::vector<TGraphItem> items = UserCursorItems(m, W, H);
        const std::vector<int> lines = VerticalLines(items, TGraphPen::UserCursor);
        EXPECT_EQ(lines, c.drawn ? std::vector<int>{c.x} : std::vector<int>{}) << c.x;
        if (c.drawn) {
            EXPECT_EQ(TextsAt(items, c.x + 1, 20), (std::vector<std::string>{"2"}));
        }
    }
}

TEST(GraphCursors, InstrumentMarksAreDrawnWhereverTheyLieInsideThePlot)
{
    TDrawEvaluation draw;
    draw.Layout = ComputeGraphLayout(W, H);
    struct Case {
        int offset;
        bool drawn;
    } cases[] = {{0, false}, {1, true}, {14, true}, {748, true}, {749, false}};
    // Stored cursor offsets count from the plot's left edge. Offsets 1 to 748 are drawn at 52 +
    // offset, while 0 and 749 are not, so X2 = 0 adds no line.
    for (const auto &c : cases) {
        draw.StoredCursorX1 = c.offset;
        draw.StoredCursorX2 = 0;
        const std::vector<int> lines =
            VerticalLines(StoredCursorItems(draw, W, H), TGraphPen::StoredCursor);
        EXPECT_EQ(lines, c.drawn ? std::vector<int>{52 + c.offset} : std::vector<int>{})
            << c.offset;
    }
}

} // namespace
