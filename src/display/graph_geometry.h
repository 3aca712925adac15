#pragma once
// What the graph of a record shows, worked out without a screen: scales, pixel coordinates, label
// texts, cursor lines. A painter turns the resulting scene into pixels item by item, in order. The
// printed page draws the same grid and curves at its own scale, with its own pens and label places.
#include "measure/results.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace qx {

enum class TGraphPen {
    Frame,        // red, 3 pixels
    Grid,         // silver, 1
    Decel,        // blue, 2: the deceleration curve
    DecelMark,    // blue, 1: its legend mark
    External,     // green, 1: pedal force or air pressure, curve and legend mark
    UserCursor,   // fuchsia, 1
    StoredCursor, // blue, 1
    Black,        // black, 1: the page's frames and grid
    AnalysisMark, // orange, 1: where the brake analysis took the MFDD
};

struct TGraphPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TGraphPoint &o) const { return X == o.X && Y == o.Y; }
};

// A line through Points drawn with Pen, or, when IsText, Text written in black on white with its
// top-left corner at Points[0]. PenWidth and FontPointSize, when not 0, replace the pen's own width
// and the scene's text size.
struct TGraphItem {
    bool IsText = false;
    TGraphPen Pen = TGraphPen::Grid;
    std::vector<TGraphPoint> Points;
    QByteArray Text;
    int PenWidth = 0;
    int FontPointSize = 0;
};

// A picture of Width x Height on a white background, items painted in order; texts in the size
// FontPointSize. FontFamily empty: the painter's font; FontDpi 0: points at the device's own
// resolution, else at this one whatever the device (the page keeps its proportions on a printer).
// SmoothText off: texts of pure black pixels, for pictures of few colours.
struct TGraphScene {
    int Width = 0;
    int Height = 0;
    int FontPointSize = 1;
    QString FontFamily;
    int FontDpi = 0;
    bool SmoothText = true;
    std::vector<TGraphItem> Items;
};

// Adds items to a scene; every point right of the scene or below it is moved onto its edge.
class TGraphSceneBuilder {
public:
    explicit TGraphSceneBuilder(TGraphScene &scene) : m_scene(scene) {}

    TGraphPoint Point(int x, int y) const;
    void Line(TGraphPen pen, int x1, int y1, int x2, int y2);
    // Outline only: top, bottom, left, right.
    void Box(TGraphPen pen, int x1, int y1, int x2, int y2);
    void Text(int x, int y, QByteArray text, int fontPointSize = 0);
    void Curve(TGraphPen pen, std::vector<TGraphPoint> points, int penWidth = 0);

private:
    TGraphScene &m_scene;
};

// How a graph writes its scale and draws its curves: the window's graph and the printed page share
// the grid and curve rules and differ here.
struct TGraphStyle {
    TGraphPen GridPen = TGraphPen::Grid;
    bool LegendMarks = true;
    int TimeLabelY = 0;      // top of the time labels
    int LeftLabelX = 0;      // deceleration scale
    int RightLabelX = 0;     // force or pressure scale
    int ScaleLabelRaise = 0; // scale labels stand this far above their grid line
    QByteArray DecelUnit;
    TGraphPoint DecelUnitAt;
    TGraphPoint ExternalUnitAt;
    int DecelPenWidth = 0; // 0: the pen's own
    int ExternalPenWidth = 0;
    int CurveRight = 0; // curve points are limited to x <= CurveRight, y <= CurveBottom
    int CurveBottom = 0;
};

// The window's graph in an image of width x height.
TGraphStyle ScreenGraphStyle(const TGraphLayout &g, int width, int height);

// The grid of T seconds and ten rows, its time and scale labels and unit texts, and, for an
// external channel with the style's legend marks, the two legend boxes.
void AddGraphGrid(TGraphSceneBuilder &b, const TGraphLayout &g, int sampleTime, int channelCode,
                  float decelScale, float extScale, const TGraphStyle &style);
// The deceleration curve and, for pedal force or air pressure, the external curve: 249 points.
void AddGraphCurves(TGraphSceneBuilder &b, const TMeasurement &record, const TGraphLayout &g,
                    int channelCode, float decelScale, float extScale, const TGraphStyle &style);

// Texts are written in points of a fifth of the left margin, at least 1.
int GraphFontPointSize(const TGraphLayout &g);

// 2 when a deceleration sample of 0..248 exceeds 10.1 m/s2 (the axis then runs to 20), else 1.
float DecelScale(const TMeasurement &record);
// 1.6 for an air pressure record with a sample of 0..248 above 1050 kPa, else 1.
float ExtScale(const TMeasurement &record, int channelCode);

// The graph of a draw: background, frame, grid and labels for a usable record, legend marks and
// the right-hand scale of an external channel, and the curves. An unusable record gets only
// "<labelPrefix> #0" below the frame. Points right of the picture or below it lie on its edge.
TGraphScene BuildGraphScene(const TMeasurement &record, const TDrawEvaluation &draw, int width,
                            int height, const QByteArray &labelPrefix);

// The instrument's two marks at the offsets of a draw, for those that lie inside the plot.
std::vector<TGraphItem> StoredCursorItems(const TDrawEvaluation &draw, int width, int height);

// The user's two cursor lines with their names "1" and "2", for those that lie inside the plot.
std::vector<TGraphItem> UserCursorItems(const TMeasurement &record, int width, int height);

// Two thin lines across the plot of a draw at the times from and to (seconds), where the brake
// analysis took its mean fully developed deceleration; none for an unusable draw.
std::vector<TGraphItem> AnalysisMarkItems(const TDrawEvaluation &draw, double from, double to,
                                          int width, int height);

} // namespace qx
