#pragma once
// The printed page of a record, worked out without a printer: four header lines, the record's
// time, the graph, the results with their captions and units, and the notice. One scene serves
// the preview picture, the bitmap file and the printer.
#include "display/graph_geometry.h"

#include <QByteArray>

#include <array>
#include <vector>

namespace qx {

enum TPageMode { pmPreview, pmPrint, pmBitmap };

// The page is laid out in units, 4100 across and 6000 down; Scale pixels make 100 units.
struct TPageGeometry {
    int Scale = 0;    // S
    int RowStep = 0;  // R: one text row
    int FontUnit = 0; // G: text size in points (twice that for the record's time)
    int Width = 0;
    int Height = 0;
    TGraphPoint Offset; // the page's top-left corner on a printer, from its printable area's
    TGraphLayout Layout;
};

// Pixels per 100 units: 10 for the preview (410 x 600), 13 for the bitmap file (533 x 780), and
// for a printer its printable width in dots x 100 / 4676.
int PageScale(TPageMode mode, int printerWidth = 0);
TPageGeometry PageGeometry(int scale);

constexpr int PageCaptionCount = 18;

// What the page takes from outside the record.
struct TPageTexts {
    std::array<QByteArray, 4> HeaderLines;             // 8-bit, as the setup window holds them
    std::array<QByteArray, PageCaptionCount> Captions; // the printout texts 0..17, 8-bit
    bool ViewSlope = false;
    // The brake analysis rows, 8-bit, printed below the results; none while it is not viewed.
    std::vector<QByteArray> AnalysisRows;
};

// The page of the record. Like a draw of the graph it removes start-up spikes from the record and
// marks a record whose length or channel cannot be shown unusable, for the screen as well.
TGraphScene BuildPageScene(TMeasurement &record, const TPageGeometry &page,
                           const TPageTexts &texts);

} // namespace qx
