/*
 * Turns a brake analysis, the limits table and the vehicle choice into user texts: figure rows
 * with captions and units, the reason a failed analysis gives, the verdict line and the list of
 * unreadable limit lines. JudgeAnalysis decides whether a verdict is wanted and which limit
 * applies. VerdictText then words that decision in a fixed order of precedence. AnalysisPageRows
 * reuses the same texts, cut and converted to code page bytes.
 */
#include "display/analysis_texts.h"

#include "common/cp1250.h"
#include "common/own_texts.h"

#include <QDir>

namespace qx {
namespace {

// A page row holds as much as a header line of the page.
constexpr int PageRowLength = 100;

// The core's English names are the own texts' English forms.
QString VerdictWord(TVerdict verdict)
{
    return OwnText(VerdictName(verdict));
}

QString ReasonWord(TAnalysisFailure failure)
{
    return OwnText(AnalysisFailureText(failure));
}

// Why the limits file was not read; the system's own words where it refused it.
QString LimitsFileFaultWord(const TLimitsTable &limits)
{
    // Folder, NotRegular and TooLarge get translated texts; every other fault shows FileFaultText
    // as the table stores it.
    switch (limits.FileFault) {
    case TLimitsFileFault::Folder:
        return OwnText("it is a folder");
    case TLimitsFileFault::NotRegular:
        return OwnText("it is not a regular file");
    case TLimitsFileFault::TooLarge:
        return OwnText("it is larger than %1 bytes").arg(LimitsFileReadLimit);
    default:
        return limits.FileFaultText;
    }
}

} // namespace

std::vector<TAnalysisFigure> AnalysisFigures(const TBrakeAnalysis &a)
{
    // Every value stays empty when the analysis was not made, so the rows keep their captions but
    // show no numbers.
    const auto value = [&a](double v) { return a.Made() ? AnalysisNumber(v) : QString(); };
    // The external row's caption and unit follow the channel: pedal force in N, air pressure in
    // kPa, otherwise a generic caption with no unit. Its value appears only when the analysis was
    // made and a mean is present.
    TAnalysisFigure external{OwnText("Force or pressure in the MFDD range"), {}, {}};
    if (a.ChannelCode == ctPedalForce)
        external = {OwnText("Pedal force in the MFDD range"), {}, QStringLiteral("N")};
    else if (a.ChannelCode == ctAirPressure)
        external = {OwnText("Air pressure in the MFDD range"), {}, QStringLiteral("kPa")};
    if (a.Made() && a.MeanExternal)
        external.Value = AnalysisNumber(*a.MeanExternal);
    // Six rows in a fixed order; AnalysisPageRows splits them after the third.
    return {
        {OwnText("Initial speed"), value(a.InitialSpeedKmh()), QStringLiteral("km/h")},
        {OwnText("MFDD"), value(a.Mfdd), QStringLiteral("m/s2")},
        {OwnText("Efficiency (g = %1 m/s2)")
             .arg(AnalysisNumber(TAnalysisConstants::StandardGravity)),
         value(a.Efficiency), QStringLiteral("%")},
        {OwnText("Stopping distance"), value(a.StoppingDistance), QStringLiteral("m")},
        {OwnText("Stopping time"), value(a.StoppingTime), QStringLiteral("s")},
        external,
    };
}

QString AnalysisReasonText(const TBrakeAnalysis &analysis)
{
    if (analysis.Made())
        return {};
    return OwnText("Analysis cannot be made: %1").arg(ReasonWord(analysis.Failure));
}

TAnalysisVerdict JudgeAnalysis(const TBrakeAnalysis &analysis, const TLimitsTable &limits,
                               const TVehicleChoice &vehicle)
{
    TAnalysisVerdict v;
    // A verdict is wanted only for a made analysis and a category that is not blank after
    // trimming; otherwise Limit stays empty and VerdictText returns nothing.
    v.Wanted = analysis.Made() && !vehicle.Category.trimmed().isEmpty();
    if (!v.Wanted)
        return v;
    v.Limit = limits.Find(vehicle);
    v.DateWanted = limits.WantsDate(vehicle);
    // Without a limit, Verdict keeps its default, and VerdictText explains the missing limit
    // instead.
    if (v.Limit)
        v.Verdict = Judge(analysis.Efficiency, v.Limit->Minimum);
    return v;
}

QString VerdictText(const TAnalysisVerdict &verdict, const TLimitsTable &limits)
{
    if (!verdict.Wanted)
        return {};
    // The order matters: a missing file, an unreadable file and a missing limit are each reported
    // first, so Limit is dereferenced only once it is known to be set.
    if (limits.FileFault == TLimitsFileFault::Missing)
        return OwnText("No limits file: no verdict");
    if (!limits.Found)
        return OwnText("The limits file %1 cannot be read (%2): no verdict")
            .arg(QDir::toNativeSeparators(limits.Path), LimitsFileFaultWord(limits));
    if (!verdict.Limit)
        return verdict.DateWanted
                   ? OwnText("No limit for this vehicle without its date of first registration")
                   : OwnText("No limit for this vehicle in the limits file");
    return OwnText("%1, minimum %2 % (%3)")
        .arg(VerdictWord(verdict.Verdict), AnalysisNumber(verdict.Limit->Minimum),
             verdict.Limit->Source);
}

QString BrakeKindText(TBrakeKind brake)
{
    switch (brake) {
    case TBrakeKind::Service:
        return OwnText("service brake");
    case TBrakeKind::Secondary:
        return OwnText("secondary brake");
    case TBrakeKind::Parking:
        return OwnText("parking brake");
    }
    // Reached only for a value outside the three enumerators, and gives an empty text.
    return {};
}

QString LimitsFaultText(const TLimitsTable &limits)
{
    if (limits.Faults.empty())
        return {};
    QStringList lines;
    for (const TLimitsFault &fault : limits.Faults)
        lines << QString::number(fault.LineNumber);
    return OwnText("Lines of the limits file that cannot be read: %1")
        .arg(lines.join(QStringLiteral(", ")));
}

std::vector<QByteArray> AnalysisPageRows(const TBrakeAnalysis &analysis,
                                         const TAnalysisVerdict &verdict,
                                         const TLimitsTable &limits)
{
    // Each row is cut to PageRowLength characters before it becomes code page bytes.
    const auto row = [](const QString &text) { return ToCp1250(text.left(PageRowLength)); };
    // A failed analysis gives a single row: its reason.
    if (!analysis.Made())
        return {row(AnalysisReasonText(analysis))};
    const std::vector<TAnalysisFigure> figures = AnalysisFigures(analysis);
    // Joins figures [from, to) as "caption value unit" and skips empty values, such as the
    // external row without a mean.
    const auto join = [&figures](std::size_t from, std::size_t to) {
        QStringList parts;
        for (std::size_t i = from; i < to; ++i)
            if (!figures[i].Value.isEmpty())
                parts << figures[i].Caption + QLatin1Char(' ') + figures[i].Value +
                             QLatin1Char(' ') + figures[i].Unit;
        return parts.join(QStringLiteral(", "));
    };
    // First row: speed, MFDD and efficiency; second row: distance, time and the external figure; a
    // verdict row follows only when a verdict is wanted.
    std::vector<QByteArray> rows = {row(join(0, 3)), row(join(3, figures.size()))};
    if (verdict.Wanted)
        rows.push_back(row(VerdictText(verdict, limits)));
    return rows;
}

} // namespace qx
