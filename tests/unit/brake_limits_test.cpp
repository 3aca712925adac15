/*
 * Tests the efficiency limits table. ReadLimitsFile loads a semicolon-separated text file or
 * reports why it cannot, ParseLimitsText turns the text into limits and faults counted by line
 * number, Find picks the limit for a vehicle's category, brake kind and date of first
 * registration, and WantsDate tells whether a date would find a line. Judge turns an efficiency
 * and a minimum into a verdict. The cases run against the shipped file and against texts made in
 * place.
 */
#include "measure/brake_limits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace qx;

namespace {

// An empty or malformed date string gives a null QDate, which the tests use for a vehicle with no
// registration date.
TVehicleChoice Vehicle(const char *category, TBrakeKind brake, const char *registered)
{
    return {QString::fromUtf8(category), brake, QDate::fromString(registered, Qt::ISODate)};
}

TEST(BrakeLimits, TheShippedFileLoadsAndEveryLineCitesItsRule)
{
    const TLimitsTable table = ReadLimitsFile(QStringLiteral(QX_LIMITS_FILE));
    ASSERT_TRUE(table.Found);
    EXPECT_TRUE(table.Faults.empty());
    EXPECT_TRUE(table.Issue.contains(QStringLiteral("issue"))) << table.Issue.toStdString();
    ASSERT_FALSE(table.Limits.empty());
    for (const TEfficiencyLimit &limit : table.Limits)
        EXPECT_FALSE(limit.Source.isEmpty()) << limit.LineNumber;
    EXPECT_EQ(table.Categories(), QStringList({"M1", "N1", "M2", "M3"}));

    // The cases show that a dated line applies from its cut-off day on (2010-09-01 gives 58, the
    // day before 50), that the category is matched without regard to case, and that an unknown or
    // empty category finds no line.
    const struct {
        TVehicleChoice vehicle;
        double minimum; // 0: no limit
    } cases[] = {
        // First registered on the cut-off date: the line that begins on it.
        {Vehicle("M1", TBrakeKind::Service, "2010-09-01"), 58.0},
        {Vehicle("M1", TBrakeKind::Service, "2010-08-31"), 50.0},
        {Vehicle("m1", TBrakeKind::Service, "2024-01-01"), 58.0},
        {Vehicle("N1", TBrakeKind::Service, "1990-05-05"), 50.0},
        {Vehicle("M3", TBrakeKind::Service, "1968-01-01"), 50.0},
        {Vehicle("M3", TBrakeKind::Service, "1967-12-31"), 0.0},
        {Vehicle("M1", TBrakeKind::Secondary, "2015-01-01"), 25.0},
        {Vehicle("N1", TBrakeKind::Parking, "2015-01-01"), 16.0},
        {Vehicle("O4", TBrakeKind::Service, "2015-01-01"), 0.0},
        {Vehicle("", TBrakeKind::Service, "2015-01-01"), 0.0},
    };
    for (const auto &c : cases) {
        const TEfficiencyLimit *limit = table.Find(c.vehicle);
        SCOPED_TRACE(c.vehicle.Category.toStdString() + " " +
                     c.vehicle.Registered.toString(Qt::ISODate).toStdString());
        if (c.minimum == 0.0) {
            EXPECT_EQ(limit, nullptr);
        } else {
            ASSERT_NE(limit, nullptr);
            EXPECT_EQ(limit->Minimum, c.minimum);
        }
    }
}

TEST(BrakeLimits, FaultyLinesAreReportedByNumberAndTheRestCount)
{
    const QByteArray text =
        "# Station limits, issue 3 of 2027-01-01\n"
        "\n"
        "M1;service;;;50.0;first rule\n"
        "M1;service;2012-01-01;;58.5;later rule; with a semicolon # and a hash\n"
        "M1;brake;;;50;bad brake\n"
        "M1;service;2012-1-1;;50;short date\n"
        "M1;service;2012-02-30;;50;no such day\n"
        "M1;service;2020-01-01;2010-01-01;50;from after to\n"
        "M1;service;;;58,5;comma\n"
        "M1;service;;;150;above 100\n"
        ";service;;;50;no category\n"
        "M1;service;;;50\n"
        "   # an indented comment\r\n"
        "N1;parking;;;16;Windows line end\r\n";
    const TLimitsTable table = ParseLimitsText(text);
    EXPECT_EQ(table.Issue, "Station limits, issue 3 of 2027-01-01");
    ASSERT_EQ(table.Limits.size(), 3u);
    EXPECT_EQ(table.Limits[1].LineNumber, 4);
    EXPECT_EQ(table.Limits[1].Minimum, 58.5);
    // The source is everything after the fifth semicolon, so semicolons and '#' inside it stay.
    EXPECT_EQ(table.Limits[1].Source, "later rule; with a semicolon # and a hash");
    EXPECT_EQ(table.Limits[2].Source, "Windows line end");
    std::vector<int> faultLines;
    for (const TLimitsFault &fault : table.Faults)
        faultLines.push_back(fault.LineNumber);
    // Fault numbers count every line from 1, blank and comment lines included.
    EXPECT_EQ(faultLines, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(table.Faults[0].Text, "the brake must be service, secondary or parking");

    // The last matching line wins: a station's line appended at the end replaces the shipped one.
    EXPECT_EQ(table.Find(Vehicle("M1", TBrakeKind::Service, "2013-01-01"))->Minimum, 58.5);
    // 2011-12-31 lies before the later rule's start, so only the undated first rule matches.
    EXPECT_EQ(table.Find(Vehicle("M1", TBrakeKind::Service, "2011-12-31"))->Minimum, 50.0);
    // A line bounded by a date needs a date of first registration.
    EXPECT_EQ(table.Find({QStringLiteral("M1"), TBrakeKind::Service, QDate()})->LineNumber, 3);
}

TEST(BrakeLimits, AMissingFileGivesNoTable)
{
    QTemporaryDir dir;
    const TLimitsTable table = ReadLimitsFile(LimitsFilePath(dir.path() + QLatin1Char('/')));
    EXPECT_FALSE(table.Found);
    EXPECT_EQ(table.FileFault, TLimitsFileFault::Missing);
    EXPECT_EQ(table.Find(Vehicle("M1", TBrakeKind::Service, "2015-01-01")), nullptr);
    // LimitsFilePath appends the file name to a folder path that already ends in a slash.
    EXPECT_TRUE(LimitsFilePath(QStringLiteral("/p/")).endsWith("/p/QX4718RLimits.txt"));
}

// A file that is there but cannot be read is no table either, and says why; one larger than the
// limit is not cut short, so that the station's own lines at its end are never lost.
TEST(BrakeLimits, AFileThatCannotBeReadSaysWhy)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto make = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    };
    const QByteArray line = "M1;service;;;10;station\n";
    // The huge file is one line of LimitsFileReadLimit '#' bytes plus more, so it is over the
    // limit; full is (limit - line size - 1) + 1 + line size, exactly the limit.
    const QString huge = make("huge.txt", QByteArray(LimitsFileReadLimit, '#') + '\n' + line);
    // Exactly the limit: read whole.
    const QString full =
        make("full.txt", QByteArray(LimitsFileReadLimit - line.size() - 1, '#') + '\n' + line);
    const QString locked = make("locked.txt", line);
    // Leaving only the owner's write permission makes the file unreadable, except to the
    // administrator, in which case lockable is false and that case is skipped.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    // The system's administrator reads any file.
    const bool lockable = !QFileInfo(locked).isReadable();
    const QString device = QStringLiteral("/dev/null");
    const struct {
        QString path;
        TLimitsFileFault fault;
        const char *text;
        // run defaults to true; the device case runs only where /dev/null exists.
        bool run = true;
    } cases[] = {
        {folder, TLimitsFileFault::Folder, "it is a folder"},
        {device, TLimitsFileFault::NotRegular, "it is not a regular file",
         QFileInfo::exists(device)},
        {huge, TLimitsFileFault::TooLarge, "it is larger than 1048576 bytes"},
        {full, TLimitsFileFault::None, ""},
        {locked, TLimitsFileFault::Unreadable, "permission denied", lockable},
    };
    for (const auto &c : cases) {
        if (!c.run)
            continue;
        const TLimitsTable table = ReadLimitsFile(c.path);
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(table.FileFault, c.fault);
        EXPECT_EQ(table.Found, c.fault == TLimitsFileFault::None);
        EXPECT_EQ(table.FileFaultText, c.text);
        EXPECT_EQ(table.Path, c.path);
        // A file that is read gives just the one station line; any fault gives no limits.
        EXPECT_EQ(table.Limits.size(), table.Found ? 1u : 0u);
    }
}

// Without a date of first registration only the lines bounded by no date apply, and the table
// tells when a date would find one.
TEST(BrakeLimits, WithoutADateOnlyUndatedLinesApply)
{
    const TLimitsTable table = ReadLimitsFile(QStringLiteral(QX_LIMITS_FILE));
    ASSERT_TRUE(table.Found);
    const struct {
        TVehicleChoice vehicle;
        double minimum; // 0: no limit
        bool wantsDate;
    } cases[] = {
        {Vehicle("M1", TBrakeKind::Service, ""), 0.0, true},
        {Vehicle("N1", TBrakeKind::Service, ""), 50.0, false},
        {Vehicle("M3", TBrakeKind::Parking, ""), 0.0, true},
        {Vehicle("O4", TBrakeKind::Service, ""), 0.0, false},
        {Vehicle("M1", TBrakeKind::Service, "2012-01-01"), 58.0, false},
        {Vehicle("", TBrakeKind::Service, ""), 0.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vehicle.Category.toStdString() + " " + BrakeKindName(c.vehicle.Brake));
        const TEfficiencyLimit *limit = table.Find(c.vehicle);
        EXPECT_EQ(limit ? limit->Minimum : 0.0, c.minimum);
        EXPECT_EQ(table.WantsDate(c.vehicle), c.wantsDate);
    }
}

TEST(BrakeLimits, VerdictOnTheExactEfficiency)
{
    // A pass needs at least the minimum, and below half of it the result is dangerous: 29.0 is
    // exactly half of 58 and only fails, 28.999 is dangerous.
    const struct {
        double efficiency, minimum;
        TVerdict verdict;
    } cases[] = {
        {58.0, 58.0, TVerdict::Pass},  {57.999, 58.0, TVerdict::Fail},
        {29.0, 58.0, TVerdict::Fail},  {28.999, 58.0, TVerdict::Dangerous},
        {100.0, 16.0, TVerdict::Pass}, {0.0, 16.0, TVerdict::Dangerous},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Judge(c.efficiency, c.minimum), c.verdict) << c.efficiency;
    EXPECT_STREQ(VerdictName(TVerdict::Dangerous), "dangerous");
}

} // namespace
