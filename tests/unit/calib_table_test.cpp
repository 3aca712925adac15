/*
 * Checks how table cells turn into image bytes and back, by row kind. TakeCalibValue parses one
 * cell into the image. ShowCalibImage fills the value column, and TakeCalibTable writes back only
 * the cells edited since then. Edited reports whether any cell changed. Overlapping rows are
 * written in row order, so a later row overwrites an earlier one's bytes.
 */
#include "calib/calib_table.h"

#include "calib_image_fill.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Throws std::logic_error when no row starts at the address, so a wrong test address fails loudly.
const qx::TCalibRow &RowAt(int address)
{
    for (const qx::TCalibRow &row : qx::CalibRows())
        if (row.Address == address)
            return row;
    throw std::logic_error("no row");
}

// Table rows start at 1 because row 0 holds the headings. Returns -1 when no row starts at the
// address.
int RowNumber(int address)
{
    const auto &rows = qx::CalibRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Address == address)
            return int(i) + 1;
    return -1;
}

QByteArray Bytes(const qx::TCalibImage &image, int address, int count)
{
    // Copies `count` raw image bytes, including zeros, for comparing as hex.
    return QByteArray(reinterpret_cast<const char *>(image.Bytes.data()) + address, count);
}

TEST(CalibTable, ValueCellsParseByKind)
{
    struct Case {
        const char *name;
        int address;
        QByteArray before;
        const char *cell;
        // A real is a little-endian float at even or odd addresses, so 1.0 is 00 00 80 3f. A new
        // value within 0.005 of the stored one leaves the bytes alone, while 1.006 replaces them.
        // A byte keeps 300 mod 256 = 44. Text is cut to its field, or padded with zeros when
        // shorter. A cell that is not a number changes nothing.
        QByteArray after;
    } cases[] = {
        {"real 1.0 at an even address", 210, QByteArray(4, '\0'), "1",
         QByteArray("\0\0\x80\x3f", 4)},
        {"real 1.0 at odd 513", 513, QByteArray(4, '\0'), "1.000", QByteArray("\0\0\x80\x3f", 4)},
        {"real 1.0 at odd 785", 785, QByteArray(4, '\0'), "1.0", QByteArray("\0\0\x80\x3f", 4)},
        {"1.004 keeps 1.0", 513, QByteArray("\0\0\x80\x3f", 4), "1.004",
         QByteArray("\0\0\x80\x3f", 4)},
        {"1.005 keeps 1.0", 513, QByteArray("\0\0\x80\x3f", 4), "1.005",
         QByteArray("\0\0\x80\x3f", 4)},
        {"1.006 replaces 1.0", 513, QByteArray("\0\0\x80\x3f", 4), "1.006",
         QByteArray("\x9c\xc4\x80\x3f", 4)},
        {"real that is no number", 210, QByteArray("\1\2\3\4", 4), "abc",
         QByteArray("\1\2\3\4", 4)},
        {"byte keeps its low eight bits", 5, QByteArray(1, '\0'), "300", QByteArray(1, 44)},
        {"byte with blanks", 5, QByteArray(1, '\0'), " 17", QByteArray(1, 17)},
        {"byte that is no number", 5, QByteArray(1, 9), "", QByteArray(1, 9)},
        {"text 5 cut", 200, QByteArray(5, 'x'), "ABCDEFG", "ABCDE"},
        {"text 45 of three", 20, QByteArray(45, 'x'), "abc",
         QByteArray("abc") + QByteArray(42, '\0')},
        {"text 45 of fifty", 20, QByteArray(45, 'x'),
         "0123456789012345678901234567890123456789"
         "0123456789",
         "012345678901234567890123456789012345678901234"},
    };
    for (const Case &c : cases) {
        qx::TCalibImage image;
        // The bytes are seeded directly so that a rejected cell can be seen to leave them.
        std::memcpy(image.Bytes.data() + c.address, c.before.constData(), size_t(c.before.size()));
        qx::TakeCalibValue(RowAt(c.address), QString::fromLatin1(c.cell), image);
        EXPECT_EQ(Bytes(image, c.address, c.after.size()).toHex(), c.after.toHex()) << c.name;
    }
}

TEST(CalibTable, ValuesShowByKind)
{
    qx::TCalibImage image;
    image.Set(5, 200);
    image.SetReal(513, 1.0f);
    std::memset(image.Bytes.data() + 210, 0xFF, 4);
    std::memcpy(image.Bytes.data() + 20, "Line\0xyz", 8);
    std::memcpy(image.Bytes.data() + 200, "12345", 5); // a full field has no end byte
    qx::TCalibTable table;
    // The real shows three decimals, and four 0xFF bytes form a NaN shown as "-nan". Text stops at
    // a zero byte, a full field shows all its bytes, and the zeroed field at 205 shows empty.
    table.ShowCalibImage(image);
    EXPECT_EQ(table.Cell(4, RowNumber(5)), QLatin1String("200"));
    EXPECT_EQ(table.Cell(4, RowNumber(513)), QLatin1String("1.000"));
    EXPECT_EQ(table.Cell(4, RowNumber(210)), QLatin1String("-nan"));
    EXPECT_EQ(table.Cell(4, RowNumber(20)), QLatin1String("Line"));
    EXPECT_EQ(table.Cell(4, RowNumber(200)), QLatin1String("12345"));
    EXPECT_EQ(table.Cell(4, RowNumber(205)), QString());
}

// Erased memory (a NaN shown as "-nan") and text bytes after the end are left bit for bit when
// their cells were not edited.
TEST(CalibTable, UntouchedRowsKeepTheirBytes)
{
    qx::TCalibImage image = qxtest::ConsistentImage();
    std::memcpy(image.Bytes.data() + 576, "Shop\0\x11\x22", 7);
    // 1.0004 shows as "1.000", and bytes 581 and 582 lie after the text's end byte. Neither would
    // survive re-parsing, so the equal memory shows that unedited rows are not taken.
    image.SetReal(300, 1.0004f);
    const qx::TCalibImage before = image;
    qx::TCalibTable table;
    table.ShowCalibImage(image);
    EXPECT_FALSE(table.Edited());
    table.TakeCalibTable(image);
    EXPECT_EQ(image.Memory(), before.Memory());

    table.ClearValues(); // emptied cells are not edits either
    EXPECT_EQ(table.Cell(0, 0), QLatin1String("No"));
    EXPECT_EQ(table.Cell(4, 0), QLatin1String("Value"));
    // The cleared cells count as edited, yet empty cells parse as no number and leave the bytes as
    // they were.
    EXPECT_TRUE(table.Edited());
    table.TakeCalibTable(image);
    EXPECT_EQ(image.Memory(), before.Memory());
}

TEST(CalibTable, EditedRowsOnlyChange)
{
    qx::TCalibImage image = qxtest::ConsistentImage();
    const qx::TCalibImage before = image;
    qx::TCalibTable table;
    table.ShowCalibImage(image);
    table.SetValue(RowNumber(222), QStringLiteral("2.5"));
    table.SetValue(RowNumber(621), QStringLiteral("Nové"));
    EXPECT_TRUE(table.Edited());
    table.TakeCalibTable(image);
    EXPECT_EQ(image.RealAt(222), 2.5f);
    // A header line goes in as the instrument keeps it: 7-bit letters with their marks.
    EXPECT_EQ(Bytes(image, 621, 45), QByteArray("Nove`") + QByteArray(40, '\0'));
    for (int a = 0; a < 1024; ++a) {
        // Every byte outside the two edited fields, checksum bytes included, must stay as it was,
        // so taking the table does not renew checksums.
        if ((a < 222 || a > 225) && (a < 621 || a > 665)) {
            EXPECT_EQ(image.At(a), before.At(a)) << a;
        }
    }
}

// The header lines show as the setup window shows them; other texts stay as they are stored.
TEST(CalibTable, HeaderLinesShowDecoded)
{
    qx::TCalibImage image = qxtest::ConsistentImage();
    std::memcpy(image.Bytes.data() + 20, "Zkus^ebni` stanice\0", 19);
    std::memcpy(image.Bytes.data() + 200, "A^b`\0", 5);
    qx::TCalibTable table;
    table.ShowCalibImage(image);
    // In a header line "s^" reads as "š" and "i`" as "í". The text at 200 is not a header line and
    // shows its raw characters.
    EXPECT_EQ(table.Cell(qx::ValueColumn, RowNumber(20)), QStringLiteral("Zkušební stanice"));
    EXPECT_EQ(table.Cell(qx::ValueColumn, RowNumber(200)), QStringLiteral("A^b`"));
    const qx::TCalibImage before = image;
    table.TakeCalibTable(image);
    // The decoded line is not edited, so it is not encoded again.
    EXPECT_EQ(image.Memory(), before.Memory()) << "a line left alone keeps its bytes";
}

// The byte rows after the texts at 544 and 804 are taken after the text.
TEST(CalibTable, OverlappingTexts)
{
    struct Case {
        int text;
        const char *textCell;
        int byteAddress;
        const char *byteCell; // nullptr: not edited
        // The text at 544 covers 545. An edited byte row overwrites its letter, and an unedited
        // one leaves the text. At 804, "AB" is padded with zeros, and then 806 becomes 0x42.
        QByteArray after;
    } cases[] = {
        {544, "ABCDE", 545, "7",
         QByteArray("A\x07"
                    "CDE")},
        {544, "ABCDE", 545, nullptr, "ABCDE"},
        {804, "AB", 806, "66", QByteArray("AB\x42\0\0", 5)},
    };
    for (const Case &c : cases) {
        qx::TCalibImage image;
        qx::TCalibTable table;
        // Showing the zero image first means that only the cells set next count as edited.
        table.ShowCalibImage(image);
        table.SetValue(RowNumber(c.text), QLatin1String(c.textCell));
        if (c.byteCell)
            table.SetValue(RowNumber(c.byteAddress), QLatin1String(c.byteCell));
        table.TakeCalibTable(image);
        EXPECT_EQ(Bytes(image, c.text, 5).toHex(), c.after.toHex()) << c.text;
    }
}

} // namespace
