#pragma once
// The brake analysis and its verdict as the results window and the printed page show them, in the
// chosen language; numbers with two decimals and a point.
#include "measure/brake_analysis.h"
#include "measure/brake_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace qx {

struct TAnalysisFigure {
    QString Caption;
    QString Value; // empty when the analysis cannot be made or the figure does not apply
    QString Unit;
};

// Initial speed, MFDD, efficiency (with g), stopping distance, stopping time and the force or
// pressure in the MFDD range, whose caption names the record's channel.
std::vector<TAnalysisFigure> AnalysisFigures(const TBrakeAnalysis &analysis);

// "Analysis cannot be made: the vehicle ...", or empty when it was made.
QString AnalysisReasonText(const TBrakeAnalysis &analysis);

// The verdict on an analysis for the vehicle the user chose.
struct TAnalysisVerdict {
    bool Wanted = false; // a category was chosen and the analysis made
    const TEfficiencyLimit *Limit = nullptr;
    bool DateWanted = false; // no limit without the date of first registration, one with it
    TVerdict Verdict = TVerdict::Pass;
};
TAnalysisVerdict JudgeAnalysis(const TBrakeAnalysis &analysis, const TLimitsTable &limits,
                               const TVehicleChoice &vehicle);

// "pass, minimum 58.00 % (source)", or why there is none (no limits file, the file cannot be read
// and why, no limit for the vehicle); empty when no verdict was wanted.
QString VerdictText(const TAnalysisVerdict &verdict, const TLimitsTable &limits);

// The translated name of a brake: "service brake", ...
QString BrakeKindText(TBrakeKind brake);

// The limits file's faulty lines for the user: "Lines of the limits file that cannot be read: 5, 7",
// or empty.
QString LimitsFaultText(const TLimitsTable &limits);

// The page's analysis rows, 8-bit: the figures in two rows, then the verdict when one was wanted;
// or the reason in one row.
std::vector<QByteArray> AnalysisPageRows(const TBrakeAnalysis &analysis,
                                         const TAnalysisVerdict &verdict,
                                         const TLimitsTable &limits);

} // namespace qx
