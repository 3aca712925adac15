#pragma once
// The minimum brake efficiencies in force, read from the limits file, and the verdict on an
// analysed record. One limit a line, "category;brake;from;to;minimum;source": brake is service,
// secondary or parking; from and to are dates of first registration (YYYY-MM-DD, either may be
// empty for an open end; from inclusive, to exclusive); minimum in % with a decimal point; the
// source is free text to the line's end. A line whose first non-blank character is '#' is a
// comment. Where several lines match a vehicle, the last one wins, so that a station appends its
// own.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qx {

enum class TBrakeKind { Service, Secondary, Parking };

// "service", "secondary", "parking".
const char *BrakeKindName(TBrakeKind brake);
std::optional<TBrakeKind> BrakeKindFromName(const QString &name);

// What the user tells about the vehicle whose record is judged.
struct TVehicleChoice {
    QString Category; // as the limits file names it; empty: no verdict wanted
    TBrakeKind Brake = TBrakeKind::Service;
    QDate Registered; // date of first registration; null: not known
};

struct TEfficiencyLimit {
    int LineNumber = 0;
    QString Category;
    TBrakeKind Brake = TBrakeKind::Service;
    QDate From;           // null: open
    QDate To;             // null: open
    double Minimum = 0.0; // %
    QString Source;
};

struct TLimitsFault {
    int LineNumber = 0;
    QString Text; // English: "brake must be service, secondary or parking"
};

// Why the limits file was not read.
enum class TLimitsFileFault { None, Missing, Folder, NotRegular, TooLarge, Unreadable };

struct TLimitsTable {
    bool Found = false;
    QString Path; // the file read, when it was read from one
    TLimitsFileFault FileFault = TLimitsFileFault::Missing;
    QString FileFaultText; // English: "it is a folder", "permission denied", ...
    QString Issue;         // the first comment line, without its '#'
    std::vector<TEfficiencyLimit> Limits;
    std::vector<TLimitsFault> Faults;

    // The categories in their first order in the file.
    QStringList Categories() const;
    // The last line that matches the vehicle, or none. Without a date of first registration only
    // the lines bounded by no date match.
    const TEfficiencyLimit *Find(const TVehicleChoice &vehicle) const;
    // Whether the vehicle has no date of first registration while a line for its category and
    // brake is bounded by a date: the date would find a limit there.
    bool WantsDate(const TVehicleChoice &vehicle) const;
};

// The limits file the program goes by.
QString LimitsFilePath(const QString &programFolder);

// The table in a file's UTF-8 text; every line that cannot be read is a fault, and the rest count.
TLimitsTable ParseLimitsText(const QByteArray &text);
// Bytes read of a limits file: thousands of lines.
inline constexpr qint64 LimitsFileReadLimit = 1024 * 1024;

// The table of a file; a file that cannot be read (missing, a folder or no regular file, larger
// than LimitsFileReadLimit, or refused by the system) gives a table that is not Found, with the
// reason.
TLimitsTable ReadLimitsFile(const QString &path);

enum class TVerdict { Pass, Fail, Dangerous };

// Pass at or above the minimum, fail below it, dangerous below half of it.
TVerdict Judge(double efficiency, double minimum);
// "pass", "fail", "dangerous".
const char *VerdictName(TVerdict verdict);

} // namespace qx
