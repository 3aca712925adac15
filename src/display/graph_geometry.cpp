/*
 * Turns a record and its draw evaluation into lists of line and text items for the graph.
 * TGraphSceneBuilder appends items to a TGraphScene and clamps each point from above to the
 * scene's width and height. BuildGraphScene draws the frame, then either a placeholder label for
 * an unusable record or the grid, labels and curves. The grid, labels and curves use scale factors
 * picked from the samples. StoredCursorItems, UserCursorItems and AnalysisMarkItems each build a
 * separate item list of vertical lines over the same layout.
 */
#include "display/graph_geometry.h"

#include "common/cformat.h"
#include "common/truncate.h"

#include <algorithm>

namespace qx {
namespace {

// Sample 249 is neither drawn nor looked at by the scales.
constexpr int DrawnSamples = SampleCount - 1;
// The pedal force curve spans 0 to 1000 over the plot height.
constexpr float ForceFullScale = 1000.0f;
// Air pressure is drawn against 1010 and labelled in steps of 100, from 0 to 1000.
constexpr float PressureFullScale = 1010.0f;
constexpr float PressureLabelStep = 1000.0f / 10.0f;

bool HasExternalCurve(int code)
{
    return code == ctPedalForce || code == ctAirPressure;
}

// The curve's pixel columns: plot width / 250 added up in single precision, as the grid does.
template <class YOf>
std::vector<TGraphPoint> CurvePoints(const TGraphLayout &g, const TGraphStyle &style, YOf yOf)
{
    std::vector<TGraphPoint> points;
    points.reserve(DrawnSamples);
    // x advances by plot width over SampleCount per sample: a 500-pixel plot with 250 samples
    // moves 2 pixels per sample.
    const float step = float(g.PlotWidth) / float(SampleCount);
    float x = float(g.MarginLeft);
    for (int k = 0; k < DrawnSamples; ++k) {
        // Each coordinate is truncated, then clamped from above to the style's right and bottom
        // limits; values below those limits pass through unchanged.
        points.push_back({std::min(TruncToInt(x), style.CurveRight),
                          std::min(TruncToInt(yOf(k)), style.CurveBottom)});
        x += step;
    }
    return points;
}

void AddStoredCursor(TGraphSceneBuilder &b, const TGraphLayout &g, int offset, const char *name)
{
    // Drawn wherever the mark lies inside the plot.
    if (offset <= 0 || offset >= g.PlotWidth)
        return;
    const int x = offset + g.MarginLeft;
    b.Line(TGraphPen::StoredCursor, x, g.MarginTop, x, g.MarginTop + g.PlotHeight);
    b.Text(x + 1, g.MarginTop, name);
}

} // namespace

TGraphPoint TGraphSceneBuilder::Point(int x, int y) const
{
    // Clamps only from above: negative coordinates pass through unchanged.
    return {std::min(x, m_scene.Width), std::min(y, m_scene.Height)};
}

void TGraphSceneBuilder::Line(TGraphPen pen, int x1, int y1, int x2, int y2)
{
    m_scene.Items.push_back({false, pen, {Point(x1, y1), Point(x2, y2)}, {}});
}

void TGraphSceneBuilder::Box(TGraphPen pen, int x1, int y1, int x2, int y2)
{
    // The corners need not be ordered: the right-hand legend box is drawn with x1 greater than x2.
    Line(pen, x1, y1, x2, y1);
    Line(pen, x1, y2, x2, y2);
    Line(pen, x1, y1, x1, y2);
    Line(pen, x2, y1, x2, y2);
}

void TGraphSceneBuilder::Text(int x, int y, QByteArray text, int fontPointSize)
{
    m_scene.Items.push_back(
        {true, TGraphPen::Grid, {Point(x, y)}, std::move(text), 0, fontPointSize});
}

void TGraphSceneBuilder::Curve(TGraphPen pen, std::vector<TGraphPoint> points, int penWidth)
{
    m_scene.Items.push_back({false, pen, std::move(points), {}, penWidth});
}

TGraphStyle ScreenGraphStyle(const TGraphLayout &g, int width, int height)
{
    TGraphStyle s;
    // Time labels sit 10 pixels below LabelTop, unit texts a quarter of the top margin down, and
    // curves are limited only by the widget size.
    s.TimeLabelY = g.LabelTop + 10;
    s.LeftLabelX = 2;
    s.RightLabelX = g.MarginLeft + g.PlotWidth + 2;
    s.DecelUnit = "m/s2";
    s.DecelUnitAt = {2, g.MarginTop / 4};
    s.ExternalUnitAt = {g.MarginLeft + g.PlotWidth + 2, g.MarginTop / 4};
    s.CurveRight = width;
    s.CurveBottom = height;
    return s;
}

void AddGraphGrid(TGraphSceneBuilder &b, const TGraphLayout &g, int t, int code, float decelScale,
                  float extScale, const TGraphStyle &style)
{
    const int y0 = g.MarginTop + g.PlotHeight;
    // Grid row j lies j tenths of the plot height above the bottom, by integer division: with
    // PlotHeight 205, row 1 is 20 pixels up.
    const auto gridY = [&](int j) { return y0 - j * g.PlotHeight / 10; };
    const auto labelY = [&](int j) { return gridY(j) - style.ScaleLabelRaise; };

    // One vertical line per second; the positions are added up in single precision.
    std::vector<int> columns;
    // With PlotWidth 500 and t = 10, the columns fall every 50 pixels, 11 lines in all.
    const float step = float(g.PlotWidth) / float(t);
    float x = float(g.MarginLeft);
    for (int i = 0; i <= t; ++i) {
        columns.push_back(TruncToInt(x));
        b.Line(style.GridPen, columns.back(), g.MarginTop, columns.back(), y0);
        x += step;
    }
    for (int j = 0; j <= 10; ++j)
        b.Line(style.GridPen, g.MarginLeft, gridY(j), g.MarginLeft + g.PlotWidth, gridY(j));

    // Past 30 seconds only every second label is written.
    for (int i = 0; i <= t; ++i)
        b.Text(columns[std::size_t(i)], style.TimeLabelY,
               t > 30 && i % 2 == 1 ? QByteArray() : FormatFixed(i, 2, 0));
    // The left labels run from 0 to 10 times decelScale: 0 to 10 normally, 0 to 20 when the scale
    // is 2.
    for (int j = 0; j <= 10; ++j)
        b.Text(style.LeftLabelX, labelY(j), FormatFixed(float(j) * decelScale, 3, 1));

    if (HasExternalCurve(code)) {
        const int right = g.MarginLeft + g.PlotWidth;
        if (style.LegendMarks) {
            // The legend marks are thin boxes above the plot, one by its left edge for
            // deceleration and one past its right edge for the external channel.
            b.Box(TGraphPen::DecelMark, g.MarginLeft - 15, g.MarginTop - 5, g.MarginLeft + 10,
                  g.MarginTop - 7);
            b.Box(TGraphPen::External, right + 50, g.MarginTop - 5, right + 25, g.MarginTop - 6);
        }
        int j = 0;
        if (code == ctPedalForce) {
            // Pedal force labels are fixed at 0 to 1000; extScale does not apply to them.
            for (; j <= 10; ++j)
                b.Text(style.RightLabelX, labelY(j), FormatFixed(j * 100, 4, 0));
        } else {
            // The pressure labels run from 0 to 1000 times extScale, so 0 to 1600 when the scale
            // is 1.6. j counts the eleven rows.
            for (float v = 0.0f; v <= PressureFullScale; v += PressureLabelStep, ++j)
                b.Text(style.RightLabelX, labelY(j), FormatFixed(v * extScale, 4, 0));
        }
        b.Text(style.ExternalUnitAt.X, style.ExternalUnitAt.Y, code == ctPedalForce ? "N" : "kPa");
    }
    b.Text(style.DecelUnitAt.X, style.DecelUnitAt.Y, style.DecelUnit);
}

void AddGraphCurves(TGraphSceneBuilder &b, const TMeasurement &record, const TGraphLayout &g,
                    int code, float decelScale, float extScale, const TGraphStyle &style)
{
    const float y0 = float(g.MarginTop + g.PlotHeight);
    const float plotHeight = float(g.PlotHeight);
    b.Curve(TGraphPen::Decel,
            CurvePoints(g, style,
                        [&](int k) {
                            // A deceleration of 10*decelScale reaches the top: with scale 1, a
                            // value of 5 on a 200-pixel plot sits 100 pixels above the bottom.
                            return y0 - record.DecelSamples[std::size_t(k)] / 10.0f * plotHeight /
                                            decelScale;
                        }),
            style.DecelPenWidth);
    if (code == ctPedalForce) {
        b.Curve(TGraphPen::External,
                CurvePoints(g, style,
                            [&](int k) {
                                // Force below -200 is held at -200, which lies a fifth of the plot
                                // height below the baseline.
                                return y0 - std::max(record.ExtSamples[std::size_t(k)], -200.0f) /
                                                ForceFullScale * plotHeight;
                            }),
                style.ExternalPenWidth);
    } else if (code == ctAirPressure) {
        b.Curve(TGraphPen::External,
                CurvePoints(g, style,
                            [&](int k) {
                                // Pressure is divided by extScale first, then held at -202 (a
                                // fifth of 1010) before it is scaled to the plot height.
                                const float v =
                                    std::max(record.ExtSamples[std::size_t(k)] / extScale,
                                             -PressureFullScale / 5.0f);
                                return y0 - v / PressureFullScale * plotHeight;
                            }),
                style.ExternalPenWidth);
    }
}

int GraphFontPointSize(const TGraphLayout &g)
{
    // The font size is a fifth of the left margin, at least 1: a 60-pixel margin gives 12.
    return std::max(1, g.MarginLeft / 5);
}

float DecelScale(const TMeasurement &record)
{
    const auto &d = record.DecelSamples;
    // Only the drawn samples are checked, so the last sample never changes the scale.
    return std::any_of(d.begin(), d.begin() + DrawnSamples, [](float v) { return v > 10.1f; })
               ? 2.0f
               : 1.0f;
}

float ExtScale(const TMeasurement &record, int channelCode)
{
    if (channelCode != ctAirPressure)
        return 1.0f;
    const auto &e = record.ExtSamples;
    // Only air pressure is rescaled, by 1.6 when any drawn sample passes 1050.
    return std::any_of(e.begin(), e.begin() + DrawnSamples, [](float v) { return v > 1050.0f; })
               ? 1.6f
               : 1.0f;
}

TGraphScene BuildGraphScene(const TMeasurement &record, const TDrawEvaluation &draw, int width,
                            int height, const QByteArray &labelPrefix)
{
    TGraphScene scene;
    scene.Width = width;
    scene.Height = height;
    const TGraphLayout &g = draw.Layout;
    scene.FontPointSize = GraphFontPointSize(g);
    TGraphSceneBuilder b(scene);

    b.Box(TGraphPen::Frame, g.MarginLeft, g.MarginTop, g.MarginLeft + g.PlotWidth,
          g.MarginTop + g.PlotHeight);
    const int code = draw.ChannelCode;
    const float decelScale = DecelScale(record);
    const float extScale = ExtScale(record, code);
    if (!draw.Usable) {
        // No curve for a record that cannot be shown, whatever its channel code says.
        b.Text(1, g.MarginTop + g.PlotHeight + (2 * g.MarginBottom) / 4,
               labelPrefix + " #" + FormatInt(0, 1));
        return scene;
    }
    // The style is built from the layout, and only for usable records.
    const TGraphStyle style = ScreenGraphStyle(g, width, height);
    AddGraphGrid(b, g, draw.SampleTime, code, decelScale, extScale, style);
    AddGraphCurves(b, record, g, code, decelScale, extScale, style);
    return scene;
}

std::vector<TGraphItem> StoredCursorItems(const TDrawEvaluation &draw, int width, int height)
{
    TGraphScene scene;
    scene.Width = width;
    scene.Height = height;
    TGraphSceneBuilder b(scene);
    // Stored marks are pixel offsets from the plot's left edge.
    AddStoredCursor(b, draw.Layout, draw.StoredCursorX1, "1");
    AddStoredCursor(b, draw.Layout, draw.StoredCursorX2, "2");
    return std::move(scene.Items);
}

std::vector<TGraphItem> UserCursorItems(const TMeasurement &record, int width, int height)
{
    const TGraphLayout g = ComputeGraphLayout(width, height);
    TGraphScene scene;
    scene.Width = width;
    scene.Height = height;
    TGraphSceneBuilder b(scene);
    const auto add = [&](float fraction, const char *name) {
        // User cursors are fractions of the whole widget width, not of the plot: 0.5 on a
        // 600-pixel widget gives x = 300.
        const int x = TruncToInt(float(width) * fraction);
        // Drawn wherever the cursor lies inside the plot, up to its right edge.
        if (x <= g.MarginLeft || x >= g.MarginLeft + g.PlotWidth)
            return;
        b.Line(TGraphPen::UserCursor, x, g.MarginTop, x, g.MarginTop + g.PlotHeight);
        b.Text(x + 1, g.MarginTop, name);
    };
    add(record.CursorStart, "1");
    add(record.CursorEnd, "2");
    return std::move(scene.Items);
}

std::vector<TGraphItem> AnalysisMarkItems(const TDrawEvaluation &draw, double from, double to,
                                          int width, int height)
{
    TGraphScene scene;
    scene.Width = width;
    scene.Height = height;
    // Without a usable record or a positive sample time no marks are returned, so the division
    // below never divides by zero.
    if (!draw.Usable || draw.SampleTime <= 0)
        return {};
    const TGraphLayout &g = draw.Layout;
    TGraphSceneBuilder b(scene);
    for (double t : {from, to}) {
        // from and to are in seconds: 2.5 s of a 10 s record on a 500-pixel plot lands 125 pixels
        // right of the margin.
        const int x = g.MarginLeft + TruncToInt(t / draw.SampleTime * g.PlotWidth);
        b.Line(TGraphPen::AnalysisMark, x, g.MarginTop, x, g.MarginTop + g.PlotHeight);
    }
    return std::move(scene.Items);
}

} // namespace qx
