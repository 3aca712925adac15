#pragma once
// What the graph of a record shows, worked out without a screen: scales, pixel coordinates, label
// texts, cursor lines. A painter turns the resulting scene into pixels item by item, in order.
#include "measure/results.h"

#include <QByteArray>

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
};

struct TGraphPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TGraphPoint &o) const { return X == o.X && Y == o.Y; }
};

// A line through Points drawn with Pen, or, when IsText, Text written in black on white with its
// top-left corner at Points[0].
struct TGraphItem {
    bool IsText = false;
    TGraphPen Pen = TGraphPen::Grid;
    std::vector<TGraphPoint> Points;
    QByteArray Text;
};

// A picture of Width x Height on a white background, items painted in order; texts in the size
// FontPointSize.
struct TGraphScene {
    int Width = 0;
    int Height = 0;
    int FontPointSize = 1;
    std::vector<TGraphItem> Items;
};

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

} // namespace qx
