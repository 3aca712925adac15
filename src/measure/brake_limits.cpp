/*
 * Reads the table of minimum brake efficiencies and judges an efficiency against it. Each line
 * holds a category, a brake kind, a registration date range, a minimum and a source, separated by
 * ';'. ParseLimitsText keeps every well-formed line, records a fault with its line number for any
 * other one, and takes the first comment line as the table's issue. ReadLimitsFile wraps the parse
 * and turns read failures into file faults. Find picks the line that fits a vehicle, WantsDate
 * tells whether a registration date is still needed, and Judge grades a result against a minimum.
 */
#include "measure/brake_limits.h"

#include "app/program_folders.h"
#include "common/file_read.h"

#include <QRegularExpression>

namespace qx {
namespace {

// Five fixed fields come first, then the source, which may itself hold ';'.
constexpr int LimitFields = 6;

// An empty field is an open end; anything else must be a real date written YYYY-MM-DD.
bool ReadDate(const QString &text, QDate &out)
{
    if (text.isEmpty()) {
        out = QDate();
        return true;
    }
    // The pattern demands exactly four, two and two digits; fromString then refuses a date that
    // does not exist, such as 2026-02-30.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return false;
    out = QDate::fromString(text, Qt::ISODate);
    return out.isValid();
}

// A minimum in % written with a decimal point: "58", "58.0", "12.5".
bool ReadMinimum(const QString &text, double &out)
{
    // No sign, exponent or comma passes the pattern, so the value is never negative and only the
    // upper bound of 100 needs a check.
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (!form.match(text).hasMatch())
        return false;
    bool ok = false;
    out = text.toDouble(&ok);
    return ok && out <= 100.0;
}

// Empty when the line was read; else what is wrong with it.
QString ReadLimitLine(const QString &line, TEfficiencyLimit &limit)
{
    const QStringList fields = line.split(QLatin1Char(';'));
    // Fewer than six fields is a fault; any fields beyond five become part of the source.
    if (fields.size() < LimitFields)
        return QStringLiteral("a limit needs six fields: category;brake;from;to;minimum;source");
    limit.Category = fields[0].trimmed();
    if (limit.Category.isEmpty())
        return QStringLiteral("the category is empty");
    const std::optional<TBrakeKind> brake = BrakeKindFromName(fields[1].trimmed());
    if (!brake)
        return QStringLiteral("the brake must be service, secondary or parking");
    limit.Brake = *brake;
    if (!ReadDate(fields[2].trimmed(), limit.From))
        return QStringLiteral("the from date is not a date YYYY-MM-DD");
    if (!ReadDate(fields[3].trimmed(), limit.To))
        return QStringLiteral("the to date is not a date YYYY-MM-DD");
    // Equal dates are refused as well, because Find treats a range as from inclusive to exclusive
    // and such a range would hold no date.
    if (limit.From.isValid() && limit.To.isValid() && limit.From >= limit.To)
        return QStringLiteral("the from date is not before the to date");
    if (!ReadMinimum(fields[4].trimmed(), limit.Minimum))
        return QStringLiteral("the minimum is not a number of % from 0 to 100");
    // The source runs to the line's end, semicolons included.
    limit.Source = fields.mid(LimitFields - 1).join(QLatin1Char(';')).trimmed();
    return {};
}

} // namespace

const char *BrakeKindName(TBrakeKind brake)
{
    switch (brake) {
    case TBrakeKind::Service:
        return "service";
    case TBrakeKind::Secondary:
        return "secondary";
    case TBrakeKind::Parking:
        return "parking";
    }
    return "";
}

std::optional<TBrakeKind> BrakeKindFromName(const QString &name)
{
    // A name matches only when it is spelled exactly as BrakeKindName gives it, case included.
    for (TBrakeKind brake : {TBrakeKind::Service, TBrakeKind::Secondary, TBrakeKind::Parking})
        if (name == QLatin1String(BrakeKindName(brake)))
            return brake;
    return std::nullopt;
}

QStringList TLimitsTable::Categories() const
{
    QStringList categories;
    // The first spelling of a category is kept; later ones that differ only in case are dropped.
    for (const TEfficiencyLimit &limit : Limits)
        if (!categories.contains(limit.Category, Qt::CaseInsensitive))
            categories.append(limit.Category);
    return categories;
}

const TEfficiencyLimit *TLimitsTable::Find(const TVehicleChoice &vehicle) const
{
    if (vehicle.Category.isEmpty())
        return nullptr;
    // Every line is checked and the last match wins, so a line lower in the file overrides an
    // earlier one for the same vehicle.
    const TEfficiencyLimit *found = nullptr;
    for (const TEfficiencyLimit &limit : Limits) {
        // Only the vehicle's category is trimmed here; the table's categories were trimmed when
        // they were read.
        if (limit.Category.compare(vehicle.Category.trimmed(), Qt::CaseInsensitive) != 0 ||
            limit.Brake != vehicle.Brake)
            continue;
        // A line bounded by a date needs the date of first registration.
        if ((limit.From.isValid() || limit.To.isValid()) && !vehicle.Registered.isValid())
            continue;
        if (limit.From.isValid() && vehicle.Registered < limit.From)
            continue;
        // The to date is exclusive: a vehicle registered on that very date falls outside the line.
        if (limit.To.isValid() && !(vehicle.Registered < limit.To))
            continue;
        found = &limit;
    }
    return found;
}

bool TLimitsTable::WantsDate(const TVehicleChoice &vehicle) const
{
    // No category, or a date already given, never asks for a date.
    if (vehicle.Category.isEmpty() || vehicle.Registered.isValid())
        return false;
    for (const TEfficiencyLimit &limit : Limits)
        if (limit.Category.compare(vehicle.Category.trimmed(), Qt::CaseInsensitive) == 0 &&
            limit.Brake == vehicle.Brake && (limit.From.isValid() || limit.To.isValid()))
            return true;
    return false;
}

QString LimitsFilePath(const QString &programFolder)
{
    // The station's own file, else the one an installed program ships.
    return ReadableFile(programFolder, QStringLiteral("QX4718RLimits.txt"));
}

TLimitsTable ParseLimitsText(const QByteArray &text)
{
    TLimitsTable table;
    table.Found = true;
    table.FileFault = TLimitsFileFault::None;
    bool firstComment = true;
    // Lines are split on '\n' alone and a trailing '\r' is dropped from each one, so both kinds of
    // line end read alike.
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A byte-order mark is removed only where it can stand, at the start of the first line.
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Only the first comment line becomes the table's issue, without its '#'; every later
        // comment is skipped.
        if (trimmed.startsWith(QLatin1Char('#'))) {
            if (firstComment)
                table.Issue = trimmed.mid(1).trimmed();
            firstComment = false;
            continue;
        }
        TEfficiencyLimit limit;
        // Line numbers count every line from 1, blank and comment lines included, so they match
        // the lines of the file.
        limit.LineNumber = i + 1;
        const QString fault = ReadLimitLine(line, limit);
        if (fault.isEmpty())
            table.Limits.push_back(limit);
        else
            table.Faults.push_back({i + 1, fault});
    }
    return table;
}

TLimitsTable ReadLimitsFile(const QString &path)
{
    const TInputFile file = ReadInputFile(path, LimitsFileReadLimit);
    TLimitsTable table;
    if (file.Ok && file.Size <= LimitsFileReadLimit) {
        table = ParseLimitsText(file.Bytes);
    } else if (file.Ok) {
        // Not cut short: a station's own lines at the end would be lost and the older ones win.
        table.FileFault = TLimitsFileFault::TooLarge;
        table.FileFaultText = QStringLiteral("it is larger than %1 bytes").arg(LimitsFileReadLimit);
    } else {
        // Any input fault other than Missing, Folder or NotRegular is reported as Unreadable, with
        // the reader's own text.
        switch (file.Kind) {
        case TInputFault::Missing:
            table.FileFault = TLimitsFileFault::Missing;
            break;
        case TInputFault::Folder:
            table.FileFault = TLimitsFileFault::Folder;
            break;
        case TInputFault::NotRegular:
            table.FileFault = TLimitsFileFault::NotRegular;
            break;
        default:
            table.FileFault = TLimitsFileFault::Unreadable;
            break;
        }
        table.FileFaultText = file.Fault;
    }
    // The path is set on every outcome, fault or not.
    table.Path = path;
    return table;
}

TVerdict Judge(double efficiency, double minimum)
{
    // With a minimum of 50, an efficiency of 50 or more passes, 25 up to just under 50 fails, and
    // anything below 25 is dangerous.
    if (efficiency >= minimum)
        return TVerdict::Pass;
    return efficiency < minimum / 2.0 ? TVerdict::Dangerous : TVerdict::Fail;
}

const char *VerdictName(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Pass:
        return "pass";
    case TVerdict::Fail:
        return "fail";
    case TVerdict::Dangerous:
        return "dangerous";
    }
    return "";
}

} // namespace qx
