#include "display/bitmap_file.h"

#include <gtest/gtest.h>

using namespace qx;

namespace {

std::uint32_t U32(const QByteArray &b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

TEST(BitmapFile, FourBitFileWithPaletteAndBottomUpPaddedRows)
{
    // Three pixels a row: two bytes of pixels, two of filling.
    const QByteArray f = FourBitBitmapFile(3, 2, {0, 15, 12, 2, 7, 9});
    ASSERT_EQ(f.size(), 118 + 2 * 4);
    EXPECT_EQ(f.left(2), "BM");
    EXPECT_EQ(U32(f, 2), 126u);  // file size
    EXPECT_EQ(U32(f, 10), 118u); // pixels begin after the palette
    EXPECT_EQ(U32(f, 14), 40u);  // information header
    EXPECT_EQ(U32(f, 18), 3u);
    EXPECT_EQ(U32(f, 22), 2u);
    EXPECT_EQ(f[26], 1);        // planes
    EXPECT_EQ(f[28], 4);        // bits per pixel
    EXPECT_EQ(U32(f, 30), 0u);  // no compression
    EXPECT_EQ(U32(f, 34), 8u);  // pixel bytes
    EXPECT_EQ(U32(f, 46), 16u); // colours
    // Palette entries are blue, green, red, 0: navy (index 4) and silver (7).
    EXPECT_EQ(f.mid(54 + 4 * 4, 4), QByteArray("\x80\x00\x00\x00", 4));
    EXPECT_EQ(f.mid(54 + 7 * 4, 4), QByteArray("\xC0\xC0\xC0\x00", 4));
    // The bottom row first, the left pixel in the high half of its byte.
    EXPECT_EQ(f.mid(118, 4), QByteArray("\x27\x90\x00\x00", 4));
    EXPECT_EQ(f.mid(122, 4), QByteArray("\x0F\xC0\x00\x00", 4));
}

TEST(BitmapFile, PageSizeRowsAreFilledToFourBytes)
{
    const QByteArray f = FourBitBitmapFile(533, 780, std::vector<std::uint8_t>(533 * 780, 15));
    EXPECT_EQ(U32(f, 34), 268u * 780u);
    EXPECT_EQ(f.size(), 118 + 268 * 780);
    EXPECT_EQ(std::uint8_t(f[118 + 266]), 0xF0); // the 533rd pixel, then its empty half
}

} // namespace
