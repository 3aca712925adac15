// The printed page laid out without a printer: scale arithmetic, rows by channel, slope row,
// notice lines, unusable records, curve limits.
#include "display/page_layout.h"
#include "record_fill.h"

#include <gtest/gtest.h>

#include <string>

using namespace qx;
using qxtest::HeaderValues;

namespace {

// The preview scale: S 10, R 12, G 6; margins 65, 45, 132, 12; plot 290 x 132; labels at 264.
constexpr int R = 12;
constexpr int G = 6;
constexpr int LabelTop = 264;
constexpr int CaptionX = 65;
// At the preview scale each text row is R = 12 dots high and each font unit G = 6 dots; the
// columns are built from these, so ValueX = 32·6 + 65 = 257 and UnitX = 43·6 + 65 = 323.
constexpr int ValueX = 32 * G + 65;
constexpr int UnitX = 43 * G + 65;

// Each Record call fills the next slot of the shared set with a header of recording length
// sampleTime, deceleration offset 1 and the two given offsets, plus 250 deceleration samples of
// 1.0 and 250 external ones of 50.0; -99999 leaves an offset absent, so Decel, Pedal and Air
// differ only in which channel the header names.
struct PageFixture : ::testing::Test, qxtest::RecordSet {
    TMeasurement &Record(double sampleTime, double forceOffset = -99999,
                         double pressureOffset = -99999)
    {
        return Add(HeaderValues(sampleTime, 1, forceOffset, pressureOffset),
                   std::vector<double>(250, 1.0), std::vector<double>(250, 50.0));
    }
    TMeasurement &Decel() { return Record(5); }
    TMeasurement &Pedal() { return Record(5, 3.5); }
    TMeasurement &Air() { return Record(5, -99999, 12); }

    // Sets ViewSlope on the fixture's texts before building, so the flag stays as the last call
    // left it; scale 10 is what PageScale gives the preview.
    TGraphScene Page(TMeasurement &m, bool slope = false, int scale = 10)
    {
        texts.ViewSlope = slope;
        return BuildPageScene(m, PageGeometry(scale), texts);
    }

    // Built once per fixture; the captions must stand in the order the page indexes them, and one
    // test replaces the empty third header line.
    TPageTexts texts = [] {
        TPageTexts t;
        const char *const captions[PageCaptionCount] = {
            "Time and Date", "Graf",  "Legend", "Results",   "MaxD",   "PosD",
            "MeanD",         "MaxF",  "PosF",   "MeanF",     "MaxP",   "PosP",
            "MeanP",         "Begin", "End",    "Hydraulic", "Weight", "Slope"};
        for (int i = 0; i < PageCaptionCount; ++i)
            t.Captions[std::size_t(i)] = captions[i];
        t.HeaderLines = {"Line one", "Line two", "", "Line four"};
        return t;
    }();
};

// Texts written at (x, y); x or y below 0 matches any.
std::vector<std::string> TextsAt(const TGraphScene &s, int x, int y)
{
    std::vector<std::string> out;
    // Results keep the order of s.Items, so a row compares as caption, value, unit in the order
    // they were drawn.
    for (const TGraphItem &i : s.Items)
        if (i.IsText && (x < 0 || i.Points[0].X == x) && (y < 0 || i.Points[0].Y == y))
            out.push_back(i.Text.toStdString());
    return out;
}

// Where a text stands; (-1, -1) when it is not on the page.
TGraphPoint WhereIs(const TGraphScene &s, const std::string &text)
{
    // Only the first text with that content counts.
    for (const TGraphItem &i : s.Items)
        if (i.IsText && i.Text.toStdString() == text)
            return i.Points[0];
    return {-1, -1};
}

int CountLines(const TGraphScene &s, TGraphPen pen)
{
    int n = 0;
    // Two points make a straight line; curves have more and are left to Curve.
    for (const TGraphItem &i : s.Items)
        n += !i.IsText && i.Pen == pen && i.Points.size() == 2;
    return n;
}

const TGraphItem *Curve(const TGraphScene &s, TGraphPen pen)
{
    for (const TGraphItem &i : s.Items)
        if (!i.IsText && i.Pen == pen && i.Points.size() > 2)
            return &i;
    return nullptr;
}

TEST(PageGeometry, ScaleSizeAndPlaceFollowTheMode)
{
    EXPECT_EQ(PageScale(pmPreview), 10);
    EXPECT_EQ(PageScale(pmBitmap), 13);
    // An A4 printer of 600 dpi: 4960 dots across its printable area.
    EXPECT_EQ(PageScale(pmPrint, 4960), 106);
    EXPECT_EQ(PageScale(pmPrint, 4676), 100);

    // The expected sizes fit width 41·scale, height 60·scale and offsetY 3·scale.
    struct Case {
        int scale, width, height, r, g, offsetX, offsetY;
    } cases[] = {
        {10, 410, 600, 12, 6, 52, 30},
        {13, 533, 780, 15, 7, 68, 39},
        {106, 4346, 6360, 127, 63, 556, 318},
    };
    for (const auto &c : cases) {
        const TPageGeometry p = PageGeometry(c.scale);
        EXPECT_EQ(p.Width, c.width) << c.scale;
        EXPECT_EQ(p.Height, c.height) << c.scale;
        EXPECT_EQ(p.RowStep, c.r) << c.scale;
        EXPECT_EQ(p.FontUnit, c.g) << c.scale;
        EXPECT_EQ(p.Offset, (TGraphPoint{c.offsetX, c.offsetY})) << c.scale;
    }
    // Labels start right under the plot: top margin 132 plus plot height 132 gives LabelTop 264;
    // left margin, plot and right margin take 400 of the 410 dots across.
    const TGraphLayout g = PageGeometry(10).Layout;
    EXPECT_EQ(g.MarginLeft, 65);
    EXPECT_EQ(g.MarginRight, 45);
    EXPECT_EQ(g.MarginTop, 132);
    EXPECT_EQ(g.MarginBottom, 12);
    EXPECT_EQ(g.PlotWidth, 290);
    EXPECT_EQ(g.PlotHeight, 132);
    EXPECT_EQ(g.LabelTop, LabelTop);
}

TEST_F(PageFixture, ResultRowsFollowTheChannel)
{
    struct Case {
        const char *name;
        TMeasurement &record;
        const char *firstExternal; // caption at 12R, or nullptr
        const char *unit;
        int beginRow; // in rows below the labels
    } cases[] = {
        {"deceleration", Decel(), nullptr, nullptr, 12},
        {"pedal force", Pedal(), "MaxF", "N", 16},
        {"air pressure", Air(), "MaxP", "kPa", 16},
    };
    for (const auto &c : cases) {
        const TGraphScene s = Page(c.record);
        // With deceleration only, Begin sits 12 rows under the labels, y = 264 + 144 = 408; a
        // force or pressure record puts its three external rows at 12R to 14R first, so Begin
        // moves to row 16, y = 456.
        const int y = LabelTop + c.beginRow * R;
        // These headers carry no cursor times, so the Begin value is empty while its caption and
        // unit still print.
        EXPECT_EQ(TextsAt(s, -1, y), (std::vector<std::string>{"Begin", "", "s"})) << c.name;
        // The deceleration results do not move with the channel: MaxD stays 8 rows down, at y =
        // 360.
        EXPECT_EQ(WhereIs(s, "MaxD"), (TGraphPoint{CaptionX, LabelTop + 8 * R})) << c.name;
        EXPECT_EQ(TextsAt(s, ValueX, y + R), (std::vector<std::string>{""})) << c.name;
        EXPECT_EQ(TextsAt(s, ValueX, LabelTop + 8 * R), (std::vector<std::string>{"7.25"}));
        EXPECT_EQ(TextsAt(s, UnitX, LabelTop + 8 * R), (std::vector<std::string>{" m/s2"}));
        // Weight is four rows under Begin and hydraulic pressure three rows under it.
        EXPECT_EQ(WhereIs(s, "Weight"), (TGraphPoint{CaptionX, y + 4 * R})) << c.name;
        // Hydraulic pressure and weight are absent: captions and units without values.
        EXPECT_EQ(TextsAt(s, -1, y + 3 * R), (std::vector<std::string>{"Hydraulic", "", "MPa"}));
        // With deceleration only, no force or pressure caption is on the page and row 14R holds no
        // value.
        if (!c.firstExternal) {
            for (const char *caption : {"MaxF", "PosF", "MeanF", "MaxP", "PosP", "MeanP"})
                EXPECT_EQ(WhereIs(s, caption).X, -1) << caption;
            EXPECT_TRUE(TextsAt(s, ValueX, LabelTop + 14 * R).empty());
            continue;
        }
        EXPECT_EQ(TextsAt(s, -1, LabelTop + 12 * R),
                  (std::vector<std::string>{c.firstExternal, "350.00", c.unit}))
            << c.name;
        EXPECT_EQ(TextsAt(s, ValueX, LabelTop + 14 * R), (std::vector<std::string>{"300.00"}));
    }
}

TEST_F(PageFixture, CursorTimesOfADrawArePrinted)
{
    TMeasurement &m = Decel();
    // Cursor times fill the Begin and End values; a cursor of zero still prints as 0.00 rather
    // than an empty value.
    m.HeaderValues[hvCursor1] = 1.25f;
    m.HeaderValues[hvCursor2] = 0.0f;
    const TGraphScene s = Page(m);
    EXPECT_EQ(TextsAt(s, ValueX, LabelTop + 12 * R), (std::vector<std::string>{"1.25"}));
    EXPECT_EQ(TextsAt(s, ValueX, LabelTop + 13 * R), (std::vector<std::string>{"0.00"}));
}

TEST_F(PageFixture, SlopeRowOnlyWhileTheSlopeIsShown)
{
    TMeasurement &m = Pedal();
    // For a pedal force record the slope row is 21 rows down, y = 264 + 252 = 516.
    const int y = LabelTop + 21 * R;
    EXPECT_TRUE(TextsAt(Page(m, false), -1, y).empty());
    // No slope measured: the caption with an empty value, and never a unit.
    EXPECT_EQ(TextsAt(Page(m, true), -1, y), (std::vector<std::string>{"Slope", ""}));
    m.HeaderValues[hvSlope] = 2.5f;
    // 2.5 prints as its whole part 2 and its fraction as minutes, 0.5 × 60 = 30.
    EXPECT_EQ(TextsAt(Page(m, true), -1, y), (std::vector<std::string>{"Slope", " 2\xB0"
                                                                                "30'"}));
}

TEST_F(PageFixture, NoticePrintsAtMostThreeLinesAndSkipsEmptyOnes)
{
    // A notice starting with a line break prints nothing, even with text after it; CR LF, LF and
    // CR alone each end a line, empty lines are skipped and a fourth line is dropped.
    struct Case {
        const char *notice;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\r\ntwo\r\n\r\n\nthree\rfour", {"one", "two", "three"}},
        {"\r\nhidden", {}},
        {"", {}},
        {"single", {"single"}},
    };
    for (const auto &c : cases) {
        TMeasurement &m = Decel();
        SetFieldText(m.NoticeText, c.notice);
        const TGraphScene s = Page(m);
        // Deceleration only: the rows end at 12R + 5R, then one blank row.
        std::vector<std::string> printed;
        // Four rows are read so that a fourth printed line would show up as a failure.
        for (int row = 0; row < 4; ++row)
            for (const std::string &t : TextsAt(s, CaptionX, LabelTop + (19 + row) * R))
                printed.push_back(t);
        EXPECT_EQ(printed, c.lines) << c.notice;
    }
}

TEST_F(PageFixture, HeaderLinesAndTheRecordTime)
{
    // A 120-byte header line is cut to its first 100 characters.
    texts.HeaderLines[2] = QByteArray(120, 'x');
    const TGraphScene s = Page(Pedal());
    // Header line i stands at row i + 1, so the third line lands at 3R = 36.
    EXPECT_EQ(TextsAt(s, CaptionX, R), (std::vector<std::string>{"Line one"}));
    EXPECT_EQ(TextsAt(s, CaptionX, 3 * R), (std::vector<std::string>{std::string(100, 'x')}));
    EXPECT_EQ(TextsAt(s, CaptionX, 4 * R), (std::vector<std::string>{"Line four"}));
    // The record time is drawn before its caption on the same row, 6R = 72, at x = 12·6 + 65 = 137
    // and in twice the scene's font size.
    EXPECT_EQ(TextsAt(s, -1, 6 * R),
              (std::vector<std::string>{"09:05:03 / 01.02.2024", "Time and Date"}));
    for (const TGraphItem &i : s.Items)
        if (i.IsText && i.Text == "09:05:03 / 01.02.2024") {
            EXPECT_EQ(i.Points[0].X, 12 * G + CaptionX);
            EXPECT_EQ(i.FontPointSize, 2 * G);
        }
    EXPECT_EQ(s.FontPointSize, G);
}

TEST_F(PageFixture, GridAndScaleOfAUsableRecord)
{
    const TGraphScene s = Page(Pedal());
    // Two page borders and the plot frame, six seconds and eleven rows.
    EXPECT_EQ(CountLines(s, TGraphPen::Black), 12 + 6 + 11);
    EXPECT_EQ(TextsAt(s, -1, LabelTop + G).size(), 6u);
    // The left scale's top label stands at x = 65/2 + 6 = 38, y = 132 − 6 = 126; the right one at
    // x = 290 + 65 + 6 = 361.
    EXPECT_EQ(WhereIs(s, "10.0"), (TGraphPoint{65 / 2 + G, 132 - G}));
    EXPECT_EQ(WhereIs(s, "1000"), (TGraphPoint{290 + 65 + G, 132 - G}));
    // Unit labels sit 13 dots, a tenth of the plot height, above the scale's top labels: 132 − 13
    // − 6 = 113.
    const int unitY = 132 - 132 / 10 - G;
    EXPECT_EQ(WhereIs(s, "m/s2  "), (TGraphPoint{65 / 2, unitY}));
    EXPECT_EQ(WhereIs(s, "N"), (TGraphPoint{290 + 65 + 45 / 2, unitY}));
    EXPECT_EQ(CountLines(s, TGraphPen::DecelMark), 0); // no legend marks on paper
}

TEST_F(PageFixture, AnUnusableRecordHasCaptionsAndCurvesButNoGrid)
{
    TMeasurement &m = Pedal();
    // Building the page rewrites the out-of-range length 1201 to 255.
    m.HeaderValues[hvSampleTime] = 1201.0f;
    const TGraphScene s = Page(m);
    EXPECT_EQ(m.HeaderValues[hvSampleTime], 255.0f); // unusable for the screen as well
    // Only the 12 border and frame lines remain: no grid, no scale labels and no record time, yet
    // both curves are drawn and the force rows stay in place.
    EXPECT_EQ(CountLines(s, TGraphPen::Black), 12);
    EXPECT_EQ(WhereIs(s, "m/s2  ").X, -1);
    EXPECT_EQ(WhereIs(s, "10.0").X, -1);
    EXPECT_NE(Curve(s, TGraphPen::Decel), nullptr);
    EXPECT_NE(Curve(s, TGraphPen::External), nullptr);
    EXPECT_EQ(TextsAt(s, 12 * G + CaptionX, 6 * R), (std::vector<std::string>{""}));
    EXPECT_EQ(WhereIs(s, "MaxF").Y, LabelTop + 12 * R);

    // Marked once, the record reads as undefined: its values stand beside their own captions.
    const TGraphScene again = Page(m);
    // The second pass drops the external curve and moves Begin back to row 12, as with no external
    // channel.
    EXPECT_EQ(Curve(again, TGraphPen::External), nullptr);
    const int y = LabelTop + 12 * R;
    EXPECT_EQ(TextsAt(again, -1, y), (std::vector<std::string>{"Begin", "", "s"}));
    EXPECT_EQ(TextsAt(again, -1, y + 4 * R), (std::vector<std::string>{"Weight", "", "T"}));
}

TEST_F(PageFixture, CurvesTakeThePagePensAndStopHalfWayDownThePage)
{
    TMeasurement &m = Pedal();
    m.DecelSamples[10] = -5.0f; // half the plot height below its bottom edge
    const TGraphScene preview = Page(m);
    const TGraphItem *decel = Curve(preview, TGraphPen::Decel);
    ASSERT_NE(decel, nullptr);
    // 250 samples give 249 points here.
    EXPECT_EQ(decel->Points.size(), 249u);
    // The curve is held at half the page height, 600 / 2 = 300, instead of running further down
    // the page.
    EXPECT_EQ(decel->Points[10].Y, 300);
    EXPECT_EQ(decel->PenWidth, 1);
    EXPECT_EQ(Curve(preview, TGraphPen::External)->PenWidth, 1);

    // At print scale 106 the same limit is 6360 / 2 = 3180, and the pens widen to 10 for
    // deceleration and 5 for the external channel.
    const TGraphScene printed = Page(m, false, 106);
    EXPECT_EQ(Curve(printed, TGraphPen::Decel)->PenWidth, 10);
    EXPECT_EQ(Curve(printed, TGraphPen::External)->PenWidth, 5);
    EXPECT_EQ(Curve(printed, TGraphPen::Decel)->Points[10].Y, 6360 / 2);
}

} // namespace
