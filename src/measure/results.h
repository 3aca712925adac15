#pragma once
// The results of the current record for a graph of a given size: usability, start-up spikes,
// cursor indices, cursor values and times, means between the cursors.
#include "measure/measurement_set.h"

#include <QByteArray>

namespace qx {

// Margins and plot size of the graph drawn last (integer division of the image size).
struct TGraphLayout {
    int MarginLeft = 0;
    int MarginRight = 0;
    int MarginTop = 0;
    int MarginBottom = 0;
    int PlotWidth = 0;
    int PlotHeight = 0;
    int LabelTop = 0;
};

TGraphLayout ComputeGraphLayout(int width, int height);

struct TMeasResults {
    int StartIndex = 0;
    int EndIndex = 0;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    float StartDecel = 0.0f;
    float EndDecel = 0.0f;
    float StartExt = 0.0f;
    float EndExt = 0.0f;
    float MeanDecel = 0.0f;
    float MeanExt = 0.0f;
};

// Everything a draw of the current record decides before it paints.
struct TDrawEvaluation {
    bool Usable = false;
    int ChannelCode = ctUndefined; // of this draw: undefined when the recording length reads 255
    int SampleTime = -1;           // T, or -1 for an unusable record
    TGraphLayout Layout;
    TMeasResults Results;
    bool MeansComputed = false;
    int StoredCursorX1 = 0; // offsets of the instrument's marks from the plot's left edge
    int StoredCursorX2 = 0;
};

// T and the channel code as a draw or a page reads them: a recording length of 255 leaves the code
// undefined. A length outside 1..1200 or a code other than the three usable ones marks the record
// unusable (its recording length becomes 255) and gives T = -1.
struct TDrawChannel {
    bool Usable = false;
    int ChannelCode = ctUndefined;
    int SampleTime = -1;
};
TDrawChannel ReadDrawChannel(TMeasurement &record);

// A sample above 20.1 among the first five, followed by a sixth below 20.1, is a start-up spike
// and takes the sixth's value.
void RemoveStartupSpikes(std::array<float, ValueArraySize> &decelSamples);
void RemoveStartupSpikes(TMeasurement &record);

// Runs the evaluation a draw of the record at width x height makes: marks an unusable record
// (recording length 255), removes start-up spikes, and for a usable record computes the cursor
// indices, values, times and, when wanted, the means, which it writes into the header values.
TDrawEvaluation EvaluateForDraw(TMeasurement &record, int width, int height);

// A click on the graph: the start or end cursor at a fraction of the image width; from then on the
// user's cursors are in use instead of the instrument's marks.
void PlaceUserCursor(TMeasurement &record, bool endCursor, float fraction);

// "%4d°%2u'" of a slope in decimal degrees, as 8-bit text.
QByteArray SlopeText(float degrees);

} // namespace qx
