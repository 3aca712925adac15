/*
 * Lays out the printed page of a record as a graph scene, in page units turned into pixels by a
 * scale. PageScale picks the pixels per 100 units for the output, PageGeometry turns that scale
 * into text sizes, page size and the graph's margins, and BuildPageScene draws into one scene, in
 * this order, the frames, the graph, the header lines, the time, the result rows, the analysis
 * rows and the notice. BuildPageScene changes the record it is given: it reads the draw channel,
 * then removes start-up spikes before it takes the scales from the record.
 */
#include "display/page_layout.h"

#include "common/cformat.h"
#include "display/results_texts.h"

#include <algorithm>
#include <cstdint>

namespace qx {
namespace {

// The page is 4100 units across and 6000 units down, matching the page size the header gives.
constexpr int PageUnitsWide = 4100;
constexpr int PageUnitsHigh = 6000;
// A printable width of 4676 dots gives scale 100, so one unit is one dot.
constexpr int PrinterUnitsWide = 4676;

// Slots into TPageTexts::Captions. cMaxForce is 7, so the three force captions are 7 to 9 and the
// three pressure captions are 10 to 12. That is why cBegin restarts at 13, and why cSlope at 17 is
// the last of the 18 captions.
enum TCaption {
    cTimeAndDate,
    cGraph,
    cGraphLegend,
    cResults,
    cMaxDecel,
    cPosMaxDecel,
    cMeanDecel,
    cMaxForce, // pressure captions follow the three force captions
    cBegin = 13,
    cEnd,
    cHydraulic,
    cWeight,
    cSlope,
};
constexpr int PressureCaptions = 3;

// Integer division truncates, e.g. 4100 units at scale 13 give 53300 / 100 = 533 pixels.
int Units(int units, int scale)
{
    return units * scale / 100;
}

bool HasExternalRows(int code)
{
    return code == ctPedalForce || code == ctAirPressure;
}

// A text shorter than `length` comes back whole.
QByteArray Cut(const QByteArray &text, int length)
{
    return text.left(length);
}

// Up to three lines of the notice; line ends of any kind end a line, empty lines are skipped, and
// a notice that begins with a line end has none.
std::vector<QByteArray> NoticeLines(const TMeasurement &record)
{
    const QByteArray text = FieldText(record.NoticeText);
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    std::vector<QByteArray> lines;
    int pos = 0;
    // The inner skip consumes every run of line ends, so the line-end test here only stops a
    // notice that starts with one. For example "A\r\n\r\nB" gives "A" and "B", and a fourth line
    // is never read.
    while (lines.size() < 3 && pos < text.size() && !isLineEnd(text[pos])) {
        int end = pos;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        lines.push_back(text.mid(pos, end - pos));
        pos = end;
        while (pos < text.size() && isLineEnd(text[pos]))
            ++pos;
    }
    return lines;
}

// Every position is taken from the layout and the font unit, so the graph's labels follow the
// page's scale.
TGraphStyle PageGraphStyle(const TPageGeometry &page)
{
    const TGraphLayout &g = page.Layout;
    const int gu = page.FontUnit;
    TGraphStyle s;
    s.GridPen = TGraphPen::Black;
    s.LegendMarks = false;
    s.TimeLabelY = g.LabelTop + gu;
    s.LeftLabelX = g.MarginLeft / 2 + gu;
    s.RightLabelX = g.PlotWidth + g.MarginLeft + gu;
    s.ScaleLabelRaise = gu;
    s.DecelUnit = "m/s2  ";
    // The unit texts sit above the plot by a tenth of its height plus one font unit, at the middle
    // of the left and right margins.
    const int unitY = g.MarginTop - g.PlotHeight / 10 - gu;
    s.DecelUnitAt = {g.MarginLeft / 2, unitY};
    s.ExternalUnitAt = {g.PlotWidth + g.MarginLeft + g.MarginRight / 2, unitY};
    // Pen widths are 10% and 5% of the scale, at least one pixel; at scale 10 both are 1 (10 * 5 /
    // 100 = 0, raised to 1).
    s.DecelPenWidth = std::max(page.Scale * 10 / 100, 1);
    s.ExternalPenWidth = std::max(page.Scale * 5 / 100, 1);
    // Curves may reach below the plot, but not past the middle of the page.
    s.CurveRight = page.Width;
    s.CurveBottom = page.Height / 2;
    return s;
}

} // namespace

// Preview and bitmap have fixed scales; only printing uses the width.
int PageScale(TPageMode mode, int printerWidth)
{
    switch (mode) {
    case pmPreview:
        return 10;
    case pmBitmap:
        return 13;
    case pmPrint:
        break;
    }
    // A negative width counts as 0, and the product is taken in 64 bits so a wide device cannot
    // overflow it. For example 2338 dots give 2338 * 100 / 4676 = 50.
    return int(std::int64_t(std::max(printerWidth, 0)) * 100 / PrinterUnitsWide);
}

// At scale 10: RowStep 12, FontUnit 6, page 410 x 600, margins 65, 45, 132 and 12, plot 290 x 132,
// LabelTop 264.
TPageGeometry PageGeometry(int scale)
{
    TPageGeometry p;
    const int s = scale;
    p.Scale = s;
    p.RowStep = s * 120 / 100;
    p.FontUnit = s * 60 / 100;
    p.Width = Units(PageUnitsWide, s);
    p.Height = Units(PageUnitsHigh, s);
    p.Offset = {Units(525, s), Units(300, s)};
    const int r = p.RowStep;
    TGraphLayout &g = p.Layout;
    g.MarginLeft = Units(650, s);
    g.MarginRight = Units(450, s);
    g.MarginTop = 11 * r;
    g.MarginBottom = r;
    g.PlotWidth = Units(4000, s) - g.MarginLeft - g.MarginRight;
    g.PlotHeight = 23 * r - g.MarginTop - g.MarginBottom;
    // MarginBottom / 15 leaves a small gap below the plot; at scale 10 it is 0, so the labels
    // start right at the plot's bottom edge.
    g.LabelTop = g.MarginBottom / 15 + g.PlotHeight + g.MarginTop;
    return p;
}

TGraphScene BuildPageScene(TMeasurement &record, const TPageGeometry &page, const TPageTexts &texts)
{
    TGraphScene scene;
    scene.Width = page.Width;
    scene.Height = page.Height;
    scene.FontPointSize = page.FontUnit;
    scene.FontFamily = QStringLiteral("Arial");
    // Texts keep their size in pixels of a 96-dpi screen on every device, as the page's pixels do.
    scene.FontDpi = 96;
    scene.SmoothText = false;
    TGraphSceneBuilder b(scene);

    // The channel code read before the record is marked stays in force for this page.
    const TDrawChannel channel = ReadDrawChannel(record);
    const int code = channel.ChannelCode;
    RemoveStartupSpikes(record);
    const float decelScale = DecelScale(record);
    const float extScale = ExtScale(record, code);

    const int s = page.Scale;
    const int r = page.RowStep;
    const int gu = page.FontUnit;
    const TGraphLayout &g = page.Layout;
    // Two frames, the inner one 15 units inside the outer one on every side.
    b.Box(TGraphPen::Black, Units(50, s), Units(50, s), Units(4050, s), Units(5950, s));
    b.Box(TGraphPen::Black, Units(65, s), Units(65, s), Units(4035, s), Units(5935, s));
    b.Box(TGraphPen::Black, g.MarginLeft, g.MarginTop, g.MarginLeft + g.PlotWidth,
          g.MarginTop + g.PlotHeight);
    const TGraphStyle style = PageGraphStyle(page);
    // The grid needs the channel's sample time, so an unusable record gets no grid; the curves are
    // asked for either way.
    if (channel.Usable)
        AddGraphGrid(b, g, channel.SampleTime, code, decelScale, extScale, style);
    AddGraphCurves(b, record, g, code, decelScale, extScale, style);

    // Header lines go on rows 1 to 4, each cut to 100 bytes.
    for (int i = 0; i < 4; ++i)
        b.Text(g.MarginLeft, (i + 1) * r, Cut(texts.HeaderLines[std::size_t(i)], 100));
    // The results window's time, which an unusable record leaves empty.
    const QByteArray time = channel.Usable ? TimeText(record).toLatin1() : QByteArray();
    // The time is printed at twice the font size, cut to 50 bytes, 12 font units right of the time
    // caption on row 6.
    b.Text(12 * gu + g.MarginLeft, 6 * r, Cut(time, 50), 2 * gu);

    const bool external = HasExternalRows(code);
    const int captionX = g.MarginLeft;
    // The value and unit columns are measured in font units, so they keep their place against the
    // text size.
    const int valueX = 32 * gu + g.MarginLeft;
    const int unitX = 43 * gu + g.MarginLeft;
    const auto caption = [&](int slot, int x, int y) {
        b.Text(x, y, texts.Captions[std::size_t(slot)]);
    };
    caption(cTimeAndDate, captionX, 6 * r);
    caption(cGraph, captionX, 9 * r);
    // Every caption from the legend on is placed relative to LabelTop, just below the graph.
    const int top = g.LabelTop;
    caption(cGraphLegend, captionX, top + 3 * r);
    caption(cResults, captionX, top + 6 * r);

    // One row: caption, value (empty text leaves the place empty) and unit.
    const auto row = [&](int slot, int p, const QByteArray &value, const char *unit) {
        caption(slot, captionX, top + p);
        b.Text(valueX, top + p, value);
        if (unit)
            b.Text(unitX, top + p, unit);
    };
    const auto number = [](float v) { return FormatFixed(v, 4, 2); };
    const auto &hv = record.HeaderValues;
    row(cMaxDecel, 8 * r, number(hv[hvMaxDecel]), " m/s2");
    row(cPosMaxDecel, 9 * r, number(hv[hvPosMaxDecel]), "s");
    row(cMeanDecel, 10 * r, number(hv[hvMeanDecel]), " m/s2");
    // With external rows, rows 12r to 14r hold them and the cursor rows start at 16r; without them
    // the cursor rows take 12r.
    int p = 12 * r;
    if (external) {
        const bool force = code == ctPedalForce;
        // Pedal force uses captions 7 to 9 with N; air pressure skips to captions 10 to 12 with
        // kPa.
        const int first = cMaxForce + (force ? 0 : PressureCaptions);
        const char *unit = force ? "N" : "kPa";
        row(first, p, number(hv[hvMaxExt]), unit);
        row(first + 1, p + r, number(hv[hvPosMaxExt]), "s");
        row(first + 2, p + 2 * r, number(hv[hvMeanExt]), unit);
        p = 16 * r;
    }
    // A missing cursor time is left empty, as a missing slope is, rather than printed as -1000.
    const auto cursorTime = [&](float v) {
        return v == NoCursorOrSlope ? QByteArray() : number(v);
    };
    row(cBegin, p, cursorTime(hv[hvCursor1]), "s");
    row(cEnd, p + r, cursorTime(hv[hvCursor2]), "s");
    // An offset is shown only when its measured value is present; otherwise the value place stays
    // empty while the caption and unit are still printed.
    row(cHydraulic, p + 3 * r,
        IsPresentValue(hv[hvHydroPressure]) ? number(hv[hvOffsetHydro]) : QByteArray(), "MPa");
    row(cWeight, p + 4 * r,
        IsPresentValue(hv[hvDynamomForce]) ? number(hv[hvOffsetDynam]) : QByteArray(), "T");
    if (texts.ViewSlope)
        row(cSlope, p + 5 * r,
            hv[hvSlope] == NoCursorOrSlope ? QByteArray() : SlopeText(hv[hvSlope]), nullptr);
    // p moves past the slope row whether or not it is shown, so the analysis rows start at the
    // same place in both cases.
    p += 5 * r;
    // The brake analysis, when viewed, follows the results; the notice moves down below it.
    for (const QByteArray &line : texts.AnalysisRows) {
        p += r;
        b.Text(captionX, top + p, line);
    }

    // An empty notice adds neither the two-row gap nor any line.
    if (record.NoticeText[0] != '\0') {
        p += 2 * r;
        for (const QByteArray &line : NoticeLines(record)) {
            b.Text(g.MarginLeft, top + p, line);
            p += r;
        }
    }
    return scene;
}

} // namespace qx
