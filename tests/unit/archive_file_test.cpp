/*
 * Tests reading and writing of archive records: ParseArchiveBytes splits raw bytes into blocks
 * whose presence and length depend only on the file size, FillFromArchive puts that content into a
 * slot of a TMeasurementSet, and ArchiveBytes writes a slot back in the current 7800-byte form.
 * SampleRecordFile builds a current-form file from the shared record texts, so a read followed by
 * a save can be compared byte for byte. Other cases cover the shorter legacy form, damaged or
 * empty input, a missing path, record names and automatic archive names that get a number when the
 * name is already taken.
 */
#include "common/cp1250.h"
#include "measure/archive_file.h"
#include "record_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

using namespace qx;

namespace {

// Lays out the current form: header 1000, deceleration 2500, external 2500, four lines of 200 and
// notice 1000, so 1000 + 2500 + 2500 + 800 + 1000 = 7800 bytes.
QByteArray CurrentForm(const QByteArray &header, const QByteArray &decel, const QByteArray &ext,
                       const std::array<QByteArray, 4> &lines, const QByteArray &notice)
{
    QByteArray b;
    const auto block = [&b](const QByteArray &text, int size) {
        // left cuts a text that is too long and leftJustified with truncation pads a short one
        // with NUL, so each block is exactly size bytes; "4" becomes '4' followed by 199 NUL
        // bytes.
        b += text.left(size).leftJustified(size, '\0', true);
    };
    block(header, 1000);
    block(decel, 2500);
    block(ext, 2500);
    for (const auto &l : lines)
        block(l, 200);
    block(notice, 1000);
    return b;
}

QByteArray SampleRecordFile()
{
    // The lines and the notice hold CP1250 text with letters outside ASCII, and the notice holds a
    // CR LF, so the round trip also checks that these bytes survive.
    return CurrentForm(qxtest::HeaderText(qxtest::HeaderValues(5, 1, 3)),
                       qxtest::SampleText(qxtest::Ramp(250, 0, 0.05)),
                       qxtest::SampleText(qxtest::Ramp(250, 0, 2)),
                       {ToCp1250(QStringLiteral("Stanice technické kontroly")), "Line 2",
                        ToCp1250(QStringLiteral("Žilina – ľadová")), "4"},
                       ToCp1250(QStringLiteral("Poznámka: brzdy v pořádku\r\nDruhý řádek")));
}

TEST(ArchiveRead, FormDependsOnTheSize)
{
    // Expected bytes read into each block for a file of the given size; 5550 = 250 + 2500 + 2500 +
    // 300 and 7050 = 250 + 5000 + 800 + 1000, while the 1000-byte header is taken only from 7800
    // bytes on, and bytes past 7800 are ignored.
    struct Case {
        int size;
        int headerCount, decelCount, extCount, lineCount, noticeCount;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 0},
        {249, 249, 0, 0, 0, 0},
        {5250, 250, 2500, 2500, 0, 0},
        {5550, 250, 2500, 2500, 300, 0},
        {7050, 250, 2500, 2500, 800, 1000},
        {7799, 250, 2500, 2500, 800, 1000},
        {7800, 1000, 2500, 2500, 800, 1000},
        {7801, 1000, 2500, 2500, 800, 1000},
        {100000, 1000, 2500, 2500, 800, 1000},
    };
    for (const auto &c : cases) {
        // The bytes are all '1' because only the size decides the form.
        const TArchiveContent a = ParseArchiveBytes(QByteArray(c.size, '1'));
        EXPECT_EQ(a.HeaderCount, c.headerCount) << c.size;
        EXPECT_EQ(a.DecelCount, c.decelCount) << c.size;
        EXPECT_EQ(a.ExtCount, c.extCount) << c.size;
        EXPECT_EQ(a.LineCount, c.lineCount) << c.size;
        EXPECT_EQ(a.NoticeCount, c.noticeCount) << c.size;
        // The parsed header is always 1000 bytes whatever was read, and the notice and each line
        // stay one byte below their block size.
        EXPECT_EQ(a.Header.size(), 1000);
        EXPECT_LE(a.Notice.size(), 999);
        for (const auto &l : a.Lines)
            EXPECT_LE(l.size(), 199);
    }
}

TEST(ArchiveRead, ALegacyFileWithoutLinesOrNotice)
{
    // 5250 bytes is the legacy form with no lines or notice: the notice reads as "*****", the
    // setup lines as no value, and the filled slot gets empty lines.
    const TArchiveContent a = ParseArchiveBytes(QByteArray(5250, '\n'));
    EXPECT_EQ(NoticeFromArchive(a), "*****");
    EXPECT_FALSE(SetupLinesFromArchive(a).has_value());
    auto set = std::make_unique<TMeasurementSet>();
    const int slot = FillFromArchive(*set, a, QStringLiteral("/x/old.dec"));
    for (const auto &line : set->Slot(slot).TextLines)
        EXPECT_EQ(FieldText(line), "");
    EXPECT_EQ(FieldText(set->Slot(slot).NoticeText), "*****");
}

TEST(ArchiveRead, ALineBlockOf300BytesGivesTwoLines)
{
    QByteArray bytes(5250, '\0');
    bytes += QByteArray("first").leftJustified(200, '\0') +
             QByteArray("second").leftJustified(100, '\0');
    const TArchiveContent a = ParseArchiveBytes(bytes);
    const auto lines = SetupLinesFromArchive(a);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[0], "first");
    EXPECT_EQ((*lines)[1], "second");
    EXPECT_EQ((*lines)[2], "??");
    EXPECT_EQ((*lines)[3], "??");
    auto set = std::make_unique<TMeasurementSet>();
    const int slot = FillFromArchive(*set, a, QStringLiteral("/x/old.dec"));
    EXPECT_EQ(FieldText(set->Slot(slot).TextLines[1]), "second");
    EXPECT_EQ(FieldText(set->Slot(slot).TextLines[2]), "");
}

TEST(ArchiveRead, BadFilesGiveARecordAndNeverACrash)
{
    // A fixed seed keeps the random bytes the same on each run.
    QRandomGenerator rng(4718);
    QByteArray random(100000, '\0');
    for (char &c : random)
        c = char(rng.bounded(256));
    const QByteArray inputs[] = {QByteArray(), QByteArray(1, 'x'),    QByteArray(7800, '\xFF'),
                                 random,       QByteArray(7800, '7'), QByteArray(7800, ' ')};
    // One set takes all six inputs; each must give a slot that is present but not usable.
    auto set = std::make_unique<TMeasurementSet>();
    for (const QByteArray &bytes : inputs) {
        const int slot =
            FillFromArchive(*set, ParseArchiveBytes(bytes), QStringLiteral("/x/bad.dec"));
        EXPECT_TRUE(set->Slot(slot).Present);
        EXPECT_FALSE(set->IsUsable(slot));
    }
}

TEST(ArchiveFile, AMissingPathIsNotCreatedAndReadsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.dec"));
    // Reading a path that does not exist must not create it and gives zero bytes in every block.
    const TArchiveContent a = ReadArchiveContent(path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(a.HeaderCount + a.DecelCount + a.ExtCount + a.LineCount + a.NoticeCount, 0);
    EXPECT_EQ(NoticeFromArchive(a), "*****");
}

TEST(ArchiveFile, ReadThenSaveGivesTheSameBytes)
{
    const QByteArray original = SampleRecordFile();
    auto set = std::make_unique<TMeasurementSet>();
    const TArchiveContent a = ParseArchiveBytes(original);
    const int slot = FillFromArchive(*set, a, QStringLiteral("/x/a.dec"));
    TMeasurement &m = set->Slot(slot);
    EXPECT_TRUE(set->IsUsable(slot));
    EXPECT_EQ(ChannelCode(m), ctPedalForce);
    EXPECT_EQ(FromCp1250(FieldText(m.TextLines[2])), QStringLiteral("Žilina – ľadová"));
    EXPECT_EQ(ArchiveBytes(m), original);
    // The lines and notice go through the windows' Unicode and come back unchanged.
    std::array<QByteArray, 4> lines;
    // Each text goes from CP1250 to Unicode and back before being taken again, so a loss in either
    // conversion would change the saved bytes.
    for (std::size_t i = 0; i < 4; ++i)
        lines[i] = ToCp1250(FromCp1250(FieldText(m.TextLines[i])));
    TakeLinesAndNotice(m, lines, ToCp1250(FromCp1250(FieldText(m.NoticeText))));
    EXPECT_EQ(ArchiveBytes(m), original);
}

TEST(ArchiveFile, ALegacyRecordIsSavedInTheCurrentForm)
{
    // A legacy file: a 250-byte header and two 2500-byte blocks, 5250 bytes in all.
    QByteArray legacy = qxtest::HeaderText(qxtest::HeaderValues(5)).leftJustified(250, '\0');
    legacy += QByteArray(2500, '\n') + QByteArray(2500, '\n');
    auto set = std::make_unique<TMeasurementSet>();
    const int slot = FillFromArchive(*set, ParseArchiveBytes(legacy), QStringLiteral("/x/l.dec"));
    const QByteArray saved = ArchiveBytes(set->Slot(slot));
    // Saving pads the header to 1000 bytes with 750 NUL bytes, moves the deceleration to offset
    // 1000, leaves the lines at 5000 empty and writes the default notice at 6800 = 1000 + 2500 +
    // 2500 + 800.
    EXPECT_EQ(saved.size(), 7800);
    EXPECT_EQ(saved.left(250), legacy.left(250));
    EXPECT_EQ(saved.mid(250, 750), QByteArray(750, '\0'));
    EXPECT_EQ(saved.mid(1000, 2500), QByteArray(2500, '\n'));
    EXPECT_EQ(saved.mid(6800, 5), "*****");
}

TEST(ArchiveFile, AutomaticNameHasOnlyLettersDigitsAndOnePoint)
{
    // The name is the month abbreviation, day, month, year, hour, minute and second joined by
    // underscores, with two-digit time fields, so 5 s gives "05".
    const QDateTime when(QDate(2026, 12, 15), QTime(11, 38, 5));
    EXPECT_EQ(AutoArchiveName(when), "Dec_15_12_2026_11_38_05.dec");
}

TEST(ArchiveFile, RecordNameIsThePathCutTo199Bytes)
{
    auto set = std::make_unique<TMeasurementSet>();
    // A path of 301 characters; the record name keeps only 199 bytes.
    const QString longPath = QStringLiteral("/") + QString(300, QLatin1Char('d'));
    const int slot = FillFromArchive(*set, ParseArchiveBytes({}), longPath);
    EXPECT_EQ(FieldText(set->Slot(slot).RecordName).size(), 199);
}

} // namespace

namespace {

TEST(ArchiveFile, AnAutomaticNameTakenAlreadyGetsANumberInsteadOfReplacingTheRecord)
{
    // Three records archived into one folder at the same time: the second and third names get "_2"
    // and "_3" before the extension, so the first file keeps its own notice.
    QTemporaryDir dir;
    auto set = std::make_unique<TMeasurementSet>();
    const QDateTime when(QDate(2026, 12, 15), QTime(11, 38, 5));
    QStringList names;
    for (const char *notice : {"first", "second", "third"}) {
        const int slot = FillFromArchive(*set, ParseArchiveBytes({}), QStringLiteral("/x/a.dec"));
        const TAutoArchive archive =
            AutoArchiveRecord(set->Slot(slot), dir.path(), {}, notice, when);
        ASSERT_TRUE(archive.Written);
        names << archive.Name;
    }
    EXPECT_EQ(names, QStringList({"Dec_15_12_2026_11_38_05.dec", "Dec_15_12_2026_11_38_05_2.dec",
                                  "Dec_15_12_2026_11_38_05_3.dec"}));
    QFile first(dir.filePath(names[0]));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // The notice block begins at offset 6800, and "first" is followed by a NUL byte there.
    EXPECT_EQ(first.readAll().mid(6800, 6), QByteArray("first\0", 6));
}

} // namespace
