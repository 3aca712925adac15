/*
 * Analyses the braking in each archive file named and prints the results, with a verdict when a
 * vehicle is given. RunAnalyse first checks --category, --brake and --registered. With a vehicle,
 * it reads the limits file once and looks up one limit for all files. It then loads each file into
 * one shared measurement set, analyses it and attaches that limit and its verdict. One file
 * without --csv prints "name<TAB>value" lines; otherwise it prints one CSV row per file.
 */
#include "cli_options.h"
#include "commands.h"

#include "app/program_state.h"
#include "common/file_read.h"
#include "common/truncate.h"
#include "measure/archive_file.h"
#include "measure/brake_analysis.h"
#include "measure/brake_limits.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qxcli {
namespace {

using TFields = std::vector<std::pair<const char *, QString>>;

// One output row. ReadFailure holds a read fault, and Analysis.Failure holds why an analysis could
// not be made. DateTime and Channel stay empty unless the record is usable. Limit is null without
// a vehicle or when no limit applies.
struct TAnalysedFile {
    QString File;        // as given
    QString ReadFailure; // why the file could not be read; empty when it was
    QString DateTime;
    QString Channel;
    qx::TBrakeAnalysis Analysis;
    std::optional<qx::TVerdict> Verdict;
    const qx::TEfficiencyLimit *Limit = nullptr;

    QString Reason() const
    {
        // A read fault takes precedence over the analysis failure text.
        if (!ReadFailure.isEmpty())
            return ReadFailure;
        return QString::fromLatin1(qx::AnalysisFailureText(Analysis.Failure));
    }
};

QString ChannelText(int code)
{
    switch (code) {
    case qx::ctDeceleration:
        return QStringLiteral("deceleration");
    case qx::ctPedalForce:
        return QStringLiteral("pedal force");
    case qx::ctAirPressure:
        return QStringLiteral("air pressure");
    // Any other code gives empty text, so the channel column stays blank.
    default:
        return {};
    }
}

// "2026-12-15 11:38:05" from the record's header values.
QString RecordDateTime(const qx::TMeasurement &record)
{
    // Values are truncated to whole numbers, and the year is stored past 2000: a year value of 26
    // with month 12 and day 15 gives "2026-12-15".
    const auto &hv = record.HeaderValues;
    const auto part = [&hv](int index) { return qx::TruncToInt(hv[std::size_t(index)]); };
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", part(qx::hvYear) + 2000,
                             part(qx::hvMonth), part(qx::hvDay), part(qx::hvHour),
                             part(qx::hvMinute), part(qx::hvSecond));
}

TAnalysedFile AnalyseFile(const QString &file, qx::TMeasurementSet &set)
{
    TAnalysedFile out;
    out.File = file;
    const qx::TInputFile input = qx::ReadInputFile(file, qx::ArchiveFileSize);
    if (!input.Ok) {
        out.ReadFailure = input.Fault;
        return out;
    }
    // Every file fills a slot of the same set; the returned index is the slot this record went
    // into.
    const int slot = qx::FillFromArchive(set, qx::ParseArchiveBytes(input.Bytes),
                                         QFileInfo(file).absoluteFilePath());
    const qx::TMeasurement &record = set.Slot(slot);
    out.Analysis = qx::AnalyseBraking(record);
    // An unusable record still gets its analysis but leaves the date and channel columns empty.
    if (qx::IsUsableRecord(record)) {
        out.DateTime = RecordDateTime(record);
        out.Channel = ChannelText(qx::ShownChannelCode(record));
    }
    return out;
}

// The analysis figures by name, each empty where it does not apply.
TFields AnalysisFields(const TAnalysedFile &f)
{
    const qx::TBrakeAnalysis &a = f.Analysis;
    // Every figure is empty unless the analysis was made. mean_external has its own test and is
    // empty whenever no mean was taken.
    const auto value = [&a](double v) { return a.Made() ? qx::AnalysisNumber(v) : QString(); };
    return {
        {"initial_speed_kmh", value(a.InitialSpeedKmh())},
        {"mfdd_ms2", value(a.Mfdd)},
        {"efficiency_pct", value(a.Efficiency)},
        {"stopping_distance_m", value(a.StoppingDistance)},
        {"stopping_time_s", value(a.StoppingTime)},
        {"mfdd_from_s", value(a.MfddFrom)},
        {"mfdd_to_s", value(a.MfddTo)},
        {"mean_external", a.MeanExternal ? qx::AnalysisNumber(*a.MeanExternal) : QString()},
    };
}

TFields VerdictFields(const TAnalysedFile &f)
{
    // RunAnalyse sets Verdict only when it sets a Limit, so all three fields are filled together
    // or left empty together.
    const bool judged = f.Verdict && f.Limit;
    return {
        {"minimum_pct", judged ? qx::AnalysisNumber(f.Limit->Minimum) : QString()},
        {"verdict", judged ? QString::fromLatin1(qx::VerdictName(*f.Verdict)) : QString()},
        {"source", judged ? f.Limit->Source : QString()},
    };
}

// A CSV field: quoted when it holds a comma, a quote or a line end, quotes doubled.
QString CsvField(const QString &text)
{
    // For example, a,b becomes "a,b" and say "hi" becomes "say ""hi""".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void WriteCsv(QTextStream &out, const std::vector<TAnalysedFile> &files)
{
    // Fifteen columns in the order each row is built: three file columns, eight analysis figures,
    // three verdict fields and the reason.
    out << "file,date_time,channel,initial_speed_kmh,mfdd_ms2,efficiency_pct,stopping_distance_m,"
           "stopping_time_s,mfdd_from_s,mfdd_to_s,mean_external,minimum_pct,verdict,source,"
           "reason\n";
    for (const TAnalysedFile &f : files) {
        QStringList row{f.File, f.DateTime, f.Channel};
        for (const auto &[name, text] : AnalysisFields(f))
            row << text;
        for (const auto &[name, text] : VerdictFields(f))
            row << text;
        row << f.Reason();
        // Quoting is applied to every field, the file name included.
        for (QString &field : row)
            field = CsvField(field);
        out << row.join(QLatin1Char(',')) << '\n';
    }
}

// The vehicle of --category and --brake, with --registered when the date is known: without it,
// only the limits bounded by no date apply, as in the results window.
bool ReadVehicle(const TCliCall &call, std::optional<qx::TVehicleChoice> &vehicle, QString &error)
{
    const bool category = call.IsSet(CategoryOption());
    const bool brake = call.IsSet(BrakeOption());
    const bool registered = call.IsSet(RegisteredOption());
    // With none of the three options, success leaves vehicle unset, and no limits file is read.
    if (!category && !brake && !registered)
        return true;
    // Rejects --category without --brake, --brake without --category, and --registered on its own.
    if (!category || !brake) {
        error = QStringLiteral("--category and --brake go together, and --registered needs them");
        return false;
    }
    qx::TVehicleChoice v;
    // Trimmed, so a category of only spaces is refused.
    v.Category = call.Value(CategoryOption()).trimmed();
    if (v.Category.isEmpty()) {
        error = QStringLiteral("--category takes a category such as M1");
        return false;
    }
    const std::optional<qx::TBrakeKind> kind = qx::BrakeKindFromName(call.Value(BrakeOption()));
    if (!kind) {
        error = QStringLiteral("--brake takes service, secondary or parking");
        return false;
    }
    v.Brake = *kind;
    if (registered) {
        const QString date = call.Value(RegisteredOption());
        v.Registered = QDate::fromString(date, Qt::ISODate);
        // The length test demands the full YYYY-MM-DD form and refuses text such as "2020-1-5".
        if (date.size() != 10 || !v.Registered.isValid()) {
            error = QStringLiteral("--registered takes a date YYYY-MM-DD");
            return false;
        }
    }
    vehicle = v;
    return true;
}

// The limit that applies to the vehicle, with what went wrong on the way on standard error.
const qx::TEfficiencyLimit *FindLimit(const TCliCall &call, const qx::TLimitsTable &table,
                                      const QString &path, const qx::TVehicleChoice &vehicle)
{
    // A missing file is worded apart from other read faults; either way there is no limit, and the
    // files are still analysed without a verdict.
    if (table.FileFault == qx::TLimitsFileFault::Missing) {
        call.Err << "qx4718r-cli analyse: no limits file " << path << ": no verdict\n";
        return nullptr;
    }
    if (!table.Found) {
        call.Err << "qx4718r-cli analyse: cannot read the limits file " << path << ": "
                 << table.FileFaultText << ": no verdict\n";
        return nullptr;
    }
    // Faulty lines are reported, but the table is still searched.
    for (const qx::TLimitsFault &fault : table.Faults)
        call.Err << "qx4718r-cli analyse: " << path << " line " << fault.LineNumber << ": "
                 << fault.Text << '\n';
    const qx::TEfficiencyLimit *limit = table.Find(vehicle);
    if (!limit)
        call.Err << "qx4718r-cli analyse: no limit for category " << vehicle.Category << ", "
                 << qx::BrakeKindName(vehicle.Brake) << " brake, first registered "
                 << (vehicle.Registered.isValid() ? vehicle.Registered.toString(Qt::ISODate)
                                                  : QStringLiteral("on a date not given"))
                 << " in " << path
                 << (table.WantsDate(vehicle) ? ": its limits need --registered" : "") << '\n';
    return limit;
}

} // namespace

int RunAnalyse(const TCliCall &call)
{
    std::optional<qx::TVehicleChoice> vehicle;
    QString error;
    // Vehicle options are checked before any file is read, so a bad value exits 2 with nothing
    // printed to standard output.
    if (!ReadVehicle(call, vehicle, error))
        return call.UsageError(error);

    const qx::TEfficiencyLimit *limit = nullptr;
    qx::TLimitsTable table;
    if (vehicle) {
        const QString path = call.IsSet(LimitsOption())
                                 ? call.Value(LimitsOption())
                                 : qx::LimitsFilePath(qx::DetermineProgramFolder(
                                       QCoreApplication::applicationDirPath()));
        table = qx::ReadLimitsFile(path);
        limit = FindLimit(call, table, path, *vehicle);
    }

    auto set = std::make_unique<qx::TMeasurementSet>();
    std::vector<TAnalysedFile> files;
    bool allMade = true;
    for (const QString &file : call.Arguments()) {
        TAnalysedFile f = AnalyseFile(file, *set);
        if (f.Analysis.Made() && vehicle) {
            f.Limit = limit;
            if (limit)
                f.Verdict = qx::Judge(f.Analysis.Efficiency, limit->Minimum);
        }
        // Only the CSV output uses this for its exit code; the single-file path decides its own.
        allMade = allMade && f.Analysis.Made();
        files.push_back(std::move(f));
    }

    // CSV output is used for --csv or for more than one file, and it always prints every row,
    // failed files included.
    if (call.IsSet(CsvOption()) || files.size() > 1) {
        WriteCsv(call.Out, files);
        return allMade ? 0 : 1;
    }
    const TAnalysedFile &f = files.front();
    // A file that could not be read ends with a message on standard error and exit 1. An analysis
    // that cannot be made is written to standard output and also exits 1.
    if (!f.ReadFailure.isEmpty())
        return call.Failure(QStringLiteral("cannot read %1: %2").arg(f.File, f.ReadFailure));
    if (!f.Analysis.Made()) {
        call.Out << "analysis\tcannot: " << f.Reason() << '\n';
        return 1;
    }
    for (const auto &[name, text] : AnalysisFields(f))
        call.Out << name << '\t' << text << '\n';
    // The verdict lines appear whenever a vehicle was given, with empty values when no limit
    // applied.
    if (vehicle)
        for (const auto &[name, text] : VerdictFields(f))
            call.Out << name << '\t' << text << '\n';
    return 0;
}

} // namespace qxcli
