/*
 * Builds pairs of label name and text for the results window's sixteen value labels.
 * ShowResultsTexts fills them from a usable draw, ClearResultsTexts empties them all, and
 * ResultsTextsForDraw chooses between the two by the draw's Usable flag.
 */
#include "display/results_texts.h"

#include "common/cformat.h"
#include "common/cp1250.h"

namespace qx {

const char *const ResultValueLabels[16] = {
    "Label29", "Label18", "Label22", "Label19", "Label23", "Label25", "Label27", "Label14",
    "Label32", "Label34", "Label5",  "Label6",  "Label11", "Label7",  "Label8",  "Label12",
};

QString ResultNumber(float v)
{
    return QString::fromLatin1(FormatFixed(v, 4, 2));
}

QString TimeText(const float *hv)
{
    QByteArray s;
    // Each part is printed two places wide with no decimals, so a single digit gets a leading
    // blank.
    const auto two = [&s](double v) { s += FormatFixed(v, 2, 0); };
    two(hv[hvHour]);
    s += ':';
    two(hv[hvMinute]);
    s += ':';
    two(hv[hvSecond]);
    s += "_/_";
    two(hv[hvDay]);
    s += '.';
    two(hv[hvMonth]);
    s += '.';
    // In double: a float sum would round years past 16 million.
    two(double(hv[hvYear]) + 2000.0);
    // Blanks become zeros before the underscores become blanks, so only the separator " / " keeps
    // its blanks: "9:5:3" becomes "09:05:03".
    s.replace(' ', '0');
    s.replace('_', ' ');
    return QString::fromLatin1(s);
}

QString TimeText(const TMeasurement &record)
{
    return TimeText(record.HeaderValues.data());
}

std::vector<std::pair<const char *, QString>>
ShowResultsTexts(const TMeasurement &record, const TMeasResults &r, int channelCode, bool viewSlope)
{
    const auto &hv = record.HeaderValues;
    // Every channel code other than deceleration counts as external.
    const bool external = channelCode != ctDeceleration;
    const auto ext = [external](float v) { return external ? ResultNumber(v) : QString(); };
    std::vector<std::pair<const char *, QString>> texts = {
        {"Label29", TimeText(record)},
        {"Label18", ResultNumber(hv[hvMaxDecel])},
        {"Label22", ResultNumber(hv[hvPosMaxDecel])},
        {"Label19", ResultNumber(hv[hvMeanDecel])},
        {"Label23", ext(hv[hvMaxExt])},
        {"Label25", ext(hv[hvPosMaxExt])},
        {"Label27", ext(hv[hvMeanExt])},
        {"Label14",
         IsPresentValue(hv[hvHydroPressure]) ? ResultNumber(hv[hvOffsetHydro]) : QString()},
        {"Label32",
         IsPresentValue(hv[hvDynamomForce]) ? ResultNumber(hv[hvOffsetDynam]) : QString()},
    };
    // Without "View slope" the slope label is emptied, so that no table or export carries the
    // slope of a record shown earlier.
    texts.push_back({"Label34", !viewSlope || hv[hvSlope] == NoCursorOrSlope
                                    ? QString()
                                    : FromCp1250(SlopeText(hv[hvSlope]))});
    // The start and end results follow the slope label, keeping the order of ResultValueLabels: 9
    // header-based labels, the slope, then 6 results.
    texts.insert(texts.end(), {
                                  {"Label5", ResultNumber(r.StartTime)},
                                  {"Label6", ResultNumber(r.StartDecel)},
                                  {"Label11", ext(r.StartExt)},
                                  {"Label7", ResultNumber(r.EndTime)},
                                  {"Label8", ResultNumber(r.EndDecel)},
                                  {"Label12", ext(r.EndExt)},
                              });
    return texts;
}

std::vector<std::pair<const char *, QString>> ClearResultsTexts()
{
    std::vector<std::pair<const char *, QString>> texts;
    for (const char *name : ResultValueLabels)
        texts.push_back({name, QString()});
    return texts;
}

std::vector<std::pair<const char *, QString>>
ResultsTextsForDraw(const TMeasurement &record, const TDrawEvaluation &draw, bool viewSlope)
{
    return draw.Usable ? ShowResultsTexts(record, draw.Results, draw.ChannelCode, viewSlope)
                       : ClearResultsTexts();
}

} // namespace qx
