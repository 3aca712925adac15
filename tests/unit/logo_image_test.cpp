/*
 * Checks how a 200-column by 40-row black-and-white logo grid is packed into a 1024-byte image for
 * the V8 and V9 generations, which pixel colours count as black, and how a pixel buffer of any
 * size is cut down to such a grid. Only the first 1000 bytes, 40 rows of 25, carry pixels, and the
 * tail after them is the same for both generations.
 */
#include "setup/logo_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qx::TLogoGeneration;

constexpr quint32 White = 0xFFFFFFFF;
constexpr quint32 Black = 0xFF000000;

TEST(LogoImage, TailAndEdgeCasesOfThePacking)
{
    // Each case blackens the listed cells and names the one byte allowed to be non-zero. V9 runs
    // row by row, 25 bytes a row, with the first column in the top bit, so (0, 25) is bit 6 of
    // byte 3, 0x40. V8 sets byte row * 25 + column % 25 at bit column / 25, so (39, 199) is bit 7
    // of byte 999, 0x80.
    const struct {
        std::vector<std::pair<int, int>> black; // row, column
        TLogoGeneration generation;
        int byte;
        quint8 value;
    } cases[] = {
        {{{0, 0}}, TLogoGeneration::V9, 0, 0x80},
        {{{0, 0}}, TLogoGeneration::V8, 0, 0x01},
        {{{0, 25}}, TLogoGeneration::V9, 3, 0x40},
        {{{0, 25}}, TLogoGeneration::V8, 0, 0x02},
        {{{0, 7}}, TLogoGeneration::V9, 0, 0x01},
        {{{0, 24}}, TLogoGeneration::V8, 24, 0x01},
        {{{0, 175}}, TLogoGeneration::V8, 0, 0x80},
        {{{39, 199}}, TLogoGeneration::V9, 999, 0x01},
        {{{39, 199}}, TLogoGeneration::V8, 999, 0x80},
        {{{1, 0}, {1, 1}}, TLogoGeneration::V9, 25, 0xC0},
    };
    for (const auto &c : cases) {
        qx::TLogoGrid grid;
        for (const auto &[row, column] : c.black)
            grid.SetBlack(row, column);
        const QByteArray image = qx::LogoImage(grid, c.generation);
        ASSERT_EQ(image.size(), 1024);
        EXPECT_EQ(quint8(image[c.byte]), c.value) << c.byte;
        int others = 0;
        // Only the pixel bytes are checked for strays; the tail from byte 1000 on is fixed and is
        // checked below.
        for (int i = 0; i < 1000; ++i)
            others += i != c.byte && image[i] != 0;
        EXPECT_EQ(others, 0) << c.byte;
    }
    for (const TLogoGeneration generation : {TLogoGeneration::V8, TLogoGeneration::V9}) {
        const QByteArray white = qx::LogoImage(qx::TLogoGrid{}, generation);
        EXPECT_EQ(white.first(1000), QByteArray(1000, '\0'));
        EXPECT_EQ(white.sliced(1000, 23), QByteArray(23, char(0xFF)));
        EXPECT_EQ(quint8(white[1023]), 0x28);
    }
}

TEST(LogoImage, BlackBelowHalfBrightness)
{
    const struct {
        quint32 argb;
        bool black;
    } cases[] = {
        {Black, true},       {White, false},      {0xFF7F7F7F, true}, {0xFF808080, false},
        {0xFFFF0000, true},  {0xFF00FF00, false}, {0xFF0000FF, true}, {0xFFFFFF00, false},
        {0x00000000, false}, // transparent shows the white background
        {0x80000000, true},  {0x7F000000, false},
    };
    // Green alone and yellow count as bright, while red alone and blue alone count as dark; a
    // black at alpha 0x80 is still black, and one at 0x7F is not.
    for (const auto &c : cases)
        EXPECT_EQ(qx::IsBlackPixel(c.argb), c.black) << std::hex << c.argb;
}

TEST(LogoImage, GridTakesTheTopLeftCornerAndLeavesTheRestWhite)
{
    // A larger picture: black only outside the 200 x 40 corner and at (39, 199).
    const int w = 230, h = 50;
    std::vector<quint32> large(std::size_t(w * h), White);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x >= 200 || y >= 40)
                large[std::size_t(y * w + x)] = Black;
    large[std::size_t(39 * w + 199)] = Black;
    qx::TLogoGrid expected;
    expected.SetBlack(39, 199);
    // Everything right of column 199 or below row 39 is dropped.
    EXPECT_EQ(qx::LogoGridFromPixels(large.data(), w, h, w), expected);

    // A smaller black picture with a wider stride: only its own pixels are black.
    std::vector<quint32> small(std::size_t(12 * 3), Black);
    qx::TLogoGrid corner;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            corner.SetBlack(y, x);
    EXPECT_EQ(qx::LogoGridFromPixels(small.data(), 10, 3, 12), corner);
    // A null buffer gives an all-white grid.
    EXPECT_EQ(qx::LogoGridFromPixels(nullptr, 10, 3, 12), qx::TLogoGrid{});
}

} // namespace
