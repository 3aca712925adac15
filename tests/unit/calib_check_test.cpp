/*
 * Checks the calibration image after a load. One helper computes the complement-of-sum checksum of
 * a bank. The session, after TakeMemoryFile, fills the table's check column with "OK" or "XX" per
 * bank line and sets each check box's tick and colour. The Correction flag and Actualisation,
 * called in that order, repair the checksum bytes and show the image again. The banks are built
 * from ConsistentImage with single bytes changed, so each case names exactly which boxes and rows
 * must fail.
 */
#include "calib/calib_check.h"
#include "calib/calib_session.h"

#include "calib_image_fill.h"

#include <gtest/gtest.h>

namespace {

using qx::TBoxColour;

// Finds a box by comparing its name with every name from CalibBoxName. Returns -1 for an unknown
// name, which would fail the size_t index in the caller.
int BoxIndex(const char *name)
{
    for (int i = 0; i < qx::CalibCheckBoxCount; ++i)
        if (QLatin1String(qx::CalibBoxName(i)) == QLatin1String(name))
            return i;
    return -1;
}

TEST(CalibCheck, ChecksumIsTheComplementOfTheSum)
{
    qx::TCalibImage image;
    // The zero image sums to 0 over bytes 0..7, so the complement is 255.
    EXPECT_EQ(qx::BankChecksum(image, 0, 7), 255);
    image.Set(0, 1);
    image.Set(1, 2);
    image.Set(2, 3);
    // Traced: 1 + 2 + 3 = 6, and 255 - 6 = 249.
    EXPECT_EQ(qx::BankChecksum(image, 0, 2), 249);
}

TEST(CalibCheck, AllZeroImageAndItsCorrection)
{
    qx::TCalibSession session;
    session.TakeMemoryFile(QByteArray(1024, '\0'));
    // Every stored checksum is 0 while the computed one is 255, so every bank line fails.
    for (const qx::TCalibBankLine &line : qx::CalibBankLines())
        EXPECT_EQ(session.Table.Cell(5, line.Row), QLatin1String("XX")) << line.Row;
    for (int box = 0; box < qx::CalibCheckBoxCount; ++box) {
        // Every fourth box (3, 7, ...) is expected to be an agreement box. Zeroed banks are
        // identical, so those boxes pass while all the checksum boxes fail.
        const bool agreement = box % 4 == 3;
        EXPECT_EQ(session.Boxes.Ticked[size_t(box)], agreement) << qx::CalibBoxName(box);
        EXPECT_EQ(session.Boxes.Colour[size_t(box)],
                  agreement ? TBoxColour::Green : TBoxColour::Red)
            << qx::CalibBoxName(box);
    }

    session.Correction = true;
    // With Correction set, the check writes the computed 255 into each bank's checksum byte.
    session.CheckCalibImage();
    for (const qx::TCalibBankLine &line : qx::CalibBankLines())
        EXPECT_EQ(session.Image.At(line.ChecksumByte), 255);
    session.Correction = false;
    // Actualisation with Correction off checks the repaired image again, so every line reads "OK".
    session.Actualisation();
    for (const qx::TCalibBankLine &line : qx::CalibBankLines())
        EXPECT_EQ(session.Table.Cell(5, line.Row), QLatin1String("OK")) << line.Row;
    EXPECT_TRUE(session.Boxes.AllTicked());
    for (TBoxColour colour : session.Boxes.Colour)
        EXPECT_EQ(colour, TBoxColour::Green);
}

// Loading with "Correct error" ticked shows the repaired bytes; the boxes are unticked by the
// second show but keep the colours of the check.
TEST(CalibCheck, CorrectionOnLoadShowsRepairedBytes)
{
    qx::TCalibSession session;
    session.Correction = true;
    session.TakeMemoryFile(QByteArray(1024, '\0'));
    // Row 214 already shows the repaired 255, while its check cell keeps the "XX" found before the
    // repair.
    EXPECT_EQ(session.Table.Cell(4, 214), QLatin1String("255"));
    EXPECT_EQ(session.Table.Cell(5, 214), QLatin1String("XX"));
    EXPECT_FALSE(session.Boxes.Ticked[size_t(BoxIndex("CHB94"))]);
    EXPECT_EQ(session.Boxes.Colour[size_t(BoxIndex("CHB91"))], TBoxColour::Red);
}

TEST(CalibCheck, BanksAndAgreement)
{
    struct Case {
        const char *name;
        std::function<void(qx::TCalibImage &)> change;
        // Holds the expected outcome of each edit. Byte 340 is raised without renewing its
        // checksum, so force bank #3 fails its checksum and no longer agrees with banks #1 and #2.
        // Changing 18, 270 and 318 alike breaks all three checksums, but the agreement box CHB24
        // stays green. Flipping the checksum byte 772 of text bank #2 fails CHB82 and CHB84.
        std::vector<const char *> red; // every other box green
        std::vector<int> xxRows;
    } cases[] = {
        {"consistent", [](qx::TCalibImage &) {}, {}, {}},
        {"one changed byte in force bank #3",
         [](qx::TCalibImage &image) { image.Set(340, quint8(image.At(340) + 1)); },
         {"CHB23", "CHB24"},
         {54}},
        {"three force banks wrong alike",
         [](qx::TCalibImage &image) {
             for (int a : {18, 270, 318})
                 image.Set(a, quint8(image.At(a) + 1));
         },
         {"CHB21", "CHB22", "CHB23"},
         {13, 39, 54}},
        {"text bank #2 checksum differs",
         [](qx::TCalibImage &image) { image.Set(772, quint8(image.At(772) ^ 1)); },
         {"CHB82", "CHB84"},
         {218}},
    };
    for (const Case &c : cases) {
        qx::TCalibSession session;
        // The image starts with banks alike and all checksums right, so only the case's change can
        // turn a box red.
        qx::TCalibImage image = qxtest::ConsistentImage();
        c.change(image);
        session.TakeMemoryFile(image.Memory());
        for (int box = 0; box < qx::CalibCheckBoxCount; ++box) {
            const bool red = std::any_of(c.red.begin(), c.red.end(), [&](const char *name) {
                return QLatin1String(name) == QLatin1String(qx::CalibBoxName(box));
            });
            EXPECT_EQ(session.Boxes.Ticked[size_t(box)], !red) << c.name << qx::CalibBoxName(box);
            EXPECT_EQ(session.Boxes.Colour[size_t(box)], red ? TBoxColour::Red : TBoxColour::Green)
                << c.name << qx::CalibBoxName(box);
        }
        for (const qx::TCalibBankLine &line : qx::CalibBankLines()) {
            const bool xx = std::find(c.xxRows.begin(), c.xxRows.end(), line.Row) != c.xxRows.end();
            EXPECT_EQ(session.Table.Cell(5, line.Row), QLatin1String(xx ? "XX" : "OK"))
                << c.name << " row " << line.Row;
        }
    }
}

// "Clearing values" keeps the headings, the image and the colours.
TEST(CalibCheck, ClearingKeepsImageAndColours)
{
    qx::TCalibSession session;
    session.TakeMemoryFile(QByteArray(1024, '\0'));
    const auto colours = session.Boxes.Colour;
    session.ClearValues();
    EXPECT_EQ(session.Table.Cell(4, 0), QLatin1String("Value"));
    EXPECT_EQ(session.Table.Cell(5, 0), QLatin1String("Check"));
    EXPECT_EQ(session.Table.Cell(4, 1), QString());
    EXPECT_EQ(session.Table.Cell(5, 214), QString());
    EXPECT_EQ(session.Boxes.Colour, colours);
    for (bool ticked : session.Boxes.Ticked)
        EXPECT_FALSE(ticked);
    EXPECT_EQ(session.Image.Memory(), QByteArray(1024, '\0'));
}

} // namespace
