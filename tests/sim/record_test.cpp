/*
 * Checks the record side of the simulator: the two-byte record numbers, generated records against
 * what their headers claim, the store's replies for empty and out-of-range slots, value
 * formatting, and records read back from .dec archive files. Every reply is read through
 * simtest::ReadValues, so a header is checked as the 28 values a receiver sees and a sample block
 * as its 250 samples. Helpers turn a header mark into a sample index and average samples over an
 * index range, so that the header's derived values can be compared with the samples themselves.
 */
#include "reply_reader.h"
#include "sim/record_archive.h"
#include "sim/record_generator.h"
#include "sim/record_text.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qxsim;
using simtest::ReadValues;

namespace {

bool Present(double v)
{
    // Absent and zero both count as missing, so a field left at zero reads the same as one marked
    // absent.
    return v != Absent && v != 0;
}

// Sample index of an instrument mark as a reader of the record places it: one right of the
// interval that holds the mark.
int MarkIndex(double mark, double sampleTime)
{
    // For example, with a sample time of 10 s and a mark at 2.0 s, 2.0 / 10 * 250 = 50, so the
    // index is 51.
    return int(mark / sampleTime * 250) + 1;
}

double Mean(const std::vector<double> &v, int a, int b)
{
    // Both ends are included; callers keep b inside the 250 samples, as the test asserts b <= 249.
    double s = 0;
    for (int k = a; k <= b; ++k)
        s += v[size_t(k)];
    return s / (b - a + 1);
}

} // namespace

TEST(RecordNumber, TwoBytesNameTheRecord)
{
    const struct {
        const char *bytes;
        int index;
    } cases[] = {
        {"00", 0},   {"04", 4},  {"99", 99}, {":0", 100}, {":5", 105},
        {"<7", 127}, {"0/", -1}, {"0:", -1}, {"/0", -1},
    };
    // Digits give 0 to 99, and a first byte past '9' carries the tens on in character order: ':'
    // gives 100 and '<' gives 127. A second byte outside '0' to '9', or a first byte below '0',
    // gives -1.
    for (const auto &c : cases)
        EXPECT_EQ(TRecordStore::RecordIndex(c.bytes[0], c.bytes[1]), c.index) << c.bytes;
}

TEST(GeneratedRecords, HeaderAgreesWithTheSamples)
{
    // Three seeds of 60 records each cover all three channel kinds over a spread of random values.
    for (quint32 seed : {1u, 4718u, 99991u}) {
        const auto records = GenerateRecords(60, seed);
        ASSERT_EQ(records.size(), 60u);
        for (size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " record " << i + 1);
            const TStoredRecord &r = records[i];
            EXPECT_LE(r.Header.size(), 1000);
            EXPECT_LE(r.Decel.size(), 2500);
            EXPECT_LE(r.Ext.size(), 2500);
            EXPECT_TRUE(r.Header.startsWith(
                "H" + QByteArray::number(int(i) + 1).rightJustified(3, '0') + "\r\n"));
            const auto h = ReadValues(r.Header, false);
            ASSERT_EQ(h.size(), 28u);
            const double t = h[hSampleTime];
            EXPECT_GE(t, 3);
            EXPECT_LE(t, 30);
            EXPECT_EQ(t, std::trunc(t));
            // The header stores the year as an offset from 2000.
            EXPECT_TRUE(QDate(int(h[hYear]) + 2000, int(h[hMonth]), int(h[hDay])).isValid());
            EXPECT_LT(h[hHour], 24);
            EXPECT_LT(h[hMinute], 60);
            EXPECT_LT(h[hSecond], 60);

            // Channel: offsets decide it; record i % 3 picks the kind.
            const int kind = int(i % 3);
            // The deceleration offset is always present; the force offset appears only for kind 1
            // and the pressure offset only for kind 2. The channel code is 0x11, 0x22 or 0x33, and
            // kind 0 has no external block.
            EXPECT_TRUE(Present(h[hDecelOffset]));
            EXPECT_EQ(Present(h[hForceOffset]), kind == 1);
            EXPECT_EQ(Present(h[hPressureOffset]), kind == 2);
            EXPECT_EQ(h[hChannel], (kind + 1) * 0x11);
            EXPECT_EQ(r.Ext.isEmpty(), kind == 0);

            // Bytes 18 and 19 are the CR LF that close the 20-byte prefix, which ReadValues blanks
            // before reading samples.
            ASSERT_EQ(r.Decel.mid(18, 2), "\r\n");
            const auto decel = ReadValues(r.Decel, true);
            ASSERT_EQ(decel.size(), 250u);
            const double maxDecel = *std::max_element(decel.begin(), decel.end());
            EXPECT_DOUBLE_EQ(h[hMaxDecel], maxDecel);
            EXPECT_GT(maxDecel, 3.0);
            EXPECT_LT(maxDecel, 11.0);
            const int kMax = int(std::max_element(decel.begin(), decel.end()) - decel.begin());
            // The position is in seconds, the index times t/250, within a tolerance that allows
            // for the header's two-decimal rounding.
            EXPECT_NEAR(h[hPosMaxDecel], kMax * t / 250, 0.0051);

            // Marks inside the recording, right of the graph's margin, and the mean between them.
            EXPECT_GT(h[hCursor1] / t, 0.07);
            EXPECT_LT(h[hCursor1], h[hCursor2]);
            EXPECT_LT(h[hCursor2], t);
            // Both marks become sample indices, and the header mean must match the mean of the
            // samples over that inclusive range.
            const int a = MarkIndex(h[hCursor1], t), b = MarkIndex(h[hCursor2], t);
            ASSERT_LE(b, 249);
            EXPECT_NEAR(h[hMeanDecel], Mean(decel, a, b), 0.0051);
            EXPECT_GT(h[hMeanDecel], 2.5);

            if (kind == 0) {
                EXPECT_EQ(h[hMaxExt], Absent);
                EXPECT_EQ(h[hPosMaxExt], Absent);
                EXPECT_EQ(h[hMeanExt], Absent);
            } else {
                const auto ext = ReadValues(r.Ext, true);
                ASSERT_EQ(ext.size(), 250u);
                EXPECT_EQ(r.Ext.left(1), "C");
                const auto top = std::max_element(ext.begin(), ext.end());
                EXPECT_DOUBLE_EQ(h[hMaxExt], *top);
                EXPECT_GT(*top, 200);
                EXPECT_NEAR(h[hPosMaxExt], (top - ext.begin()) * t / 250, 0.0051);
                // The external mean gets a tolerance ten times looser than the deceleration mean.
                EXPECT_NEAR(h[hMeanExt], Mean(ext, a, b), 0.051);
            }
            // Hydraulic pressure and weight come with their presence marks.
            EXPECT_EQ(Present(h[hHydro]), Present(h[hHydroPresent]));
            EXPECT_EQ(Present(h[hWeight]), Present(h[hWeightPresent]));
            // NoSlope stands for a missing slope; any other slope has a magnitude of at most 4.
            EXPECT_TRUE(h[hSlope] == NoSlope || std::abs(h[hSlope]) <= 4);
        }
    }
}

TEST(GeneratedRecords, SeedDecidesTheRecords)
{
    const auto a = GenerateRecords(5, 7), b = GenerateRecords(5, 7), c = GenerateRecords(5, 8);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a[i].Header, b[i].Header);
        EXPECT_EQ(a[i].Decel, b[i].Decel);
        EXPECT_EQ(a[i].Ext, b[i].Ext);
    }
    EXPECT_NE(a[0].Decel, c[0].Decel);
    // Generation stops at 128 records, the most that the two-byte numbers 0 to 127 can name, and a
    // count of zero gives none.
    EXPECT_EQ(GenerateRecords(500, 1).size(), 128u);
    EXPECT_TRUE(GenerateRecords(0, 1).empty());
}

TEST(RecordStoreReplies, EmptySlotIsNoUsableRecord)
{
    // The store holds three records, so index 3 (the fourth slot) is empty.
    const TRecordStore store(GenerateRecords(3, 1));
    const auto h = ReadValues(store.Reply('H', 3), false);
    ASSERT_EQ(h.size(), 28u);
    EXPECT_FALSE(Present(h[hDecelOffset]));
    // An empty slot reports sample time 255, channel 0xAA and no deceleration offset, yet its
    // header is still numbered H004.
    EXPECT_EQ(h[hSampleTime], 255);
    EXPECT_EQ(h[hChannel], 0xAA);
    EXPECT_TRUE(store.Reply('H', 3).startsWith("H004\r\n"));
    // A negative index still gets a full 28-value header.
    EXPECT_EQ(ReadValues(store.Reply('H', -1), false).size(), 28u);
    const auto z = ReadValues(store.Reply('Z', 127), true);
    ASSERT_EQ(z.size(), 250u);
    EXPECT_TRUE(std::all_of(z.begin(), z.end(), [](double v) { return v == 0; }));
    // A deceleration-only record reads its external channel as zero.
    EXPECT_EQ(ReadValues(store.Reply('C', 0), true), std::vector<double>(250, 0.0));
}

TEST(ValueTexts, MarksStayWholeAndRoundingNeverGivesMinusZero)
{
    // Absent and NoSlope are written whole whatever the decimals, and -0.001 rounds to 0.00 rather
    // than -0.00.
    EXPECT_EQ(ValueText(Absent, 2), "-99999");
    EXPECT_EQ(ValueText(NoSlope, 2), "-1000");
    EXPECT_EQ(ValueText(-0.001, 2), "0.00");
    EXPECT_EQ(ValueText(6.26, 1), "6.3");
    EXPECT_EQ(ValueText(12, 0), "12");
}

namespace {

QByteArray ArchiveFile(const QByteArray &header, const QByteArray &decel, const QByteArray &ext,
                       int headerBlock, int size)
{
    // The header goes at 0, the deceleration block at headerBlock and the external block 2500
    // bytes after it; left(size) trims anything a replace pushed past the file size.
    QByteArray f(size, '\0');
    f.replace(0, header.size(), header);
    f.replace(headerBlock, decel.size(), decel);
    f.replace(headerBlock + 2500, ext.size(), ext);
    return f.left(size);
}

} // namespace

TEST(ArchiveRecords, BlocksAreTheRepliesWithoutTrailingZeros)
{
    const struct {
        int headerBlock, size;
    } forms[] = {{1000, 7800}, {250, 7050}, {250, 5250}};
    for (const auto &form : forms) {
        SCOPED_TRACE(form.size);
        const QByteArray header("\n1\n2\n3\x00\x00", 9);
        const TStoredRecord r = RecordFromArchive(
            ArchiveFile(header, "Z-prefix\r\n1.5", "C-prefix\r\n2", form.headerBlock, form.size));
        // The header keeps its leading newline and loses its trailing zeros.
        EXPECT_EQ(r.Header, QByteArray("\n1\n2\n3"));
        EXPECT_EQ(r.Decel, "Z-prefix\r\n1.5");
        EXPECT_EQ(r.Ext, "C-prefix\r\n2");
    }
    EXPECT_TRUE(RecordFromArchive({}).Header.isEmpty());
}

TEST(ArchiveRecords, FolderGivesDecFilesInNameOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("b.dec", ArchiveFile("\nB", "zb", "", 1000, 7800));
    write("a.dec", ArchiveFile("\nA", "za", "ca", 1000, 7800));
    // The all-zero file gives a warning and no record, and notes.txt is skipped because it is not
    // a .dec file. a.dec comes first even though b.dec was written first.
    write("empty.dec", QByteArray(7800, '\0'));
    write("notes.txt", "\nX");
    QStringList warnings;
    const auto records = LoadArchiveFolder(dir.path(), &warnings);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Header, "\nA");
    EXPECT_EQ(records[1].Header, "\nB");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("empty.dec"));

    const TRecordStore store(records);
    EXPECT_EQ(store.Reply('Z', 0), "za");
    EXPECT_EQ(store.Reply('C', 0), "ca");
    // b.dec has no external block, yet its C reply still reads as 250 values.
    EXPECT_EQ(ReadValues(store.Reply('C', 1), true).size(), 250u); // no external block stored
}
