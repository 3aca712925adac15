#pragma once
// The instrument's logo: a 200 x 40 black-and-white picture and the 1024-byte logo memory image
// it is packed into, by generation.
//
//   bytes 0-999     40 rows of 25 bytes, top row first
//   bytes 1000-1022 0xFF
//   byte 1023       0x28
//
// V9: byte j of a row holds columns 8j .. 8j+7, the leftmost in the highest bit.
// V8: the row is cut into eight strips of 25 columns; bit m of byte j holds column j + 25m.
#include <QByteArray>
#include <QtGlobal>

#include <bitset>

namespace qx {

inline constexpr int LogoWidth = 200;
inline constexpr int LogoHeight = 40;
inline constexpr int LogoImageSize = 1024;
inline constexpr int LogoRowBytes = LogoWidth / 8;

enum class TLogoGeneration { V8, V9 };

// Row 0 is the top row, column 0 the left column; true is black.
class TLogoGrid {
public:
    bool Black(int row, int column) const { return m_black[Index(row, column)]; }
    void SetBlack(int row, int column, bool black = true) { m_black[Index(row, column)] = black; }
    bool operator==(const TLogoGrid &other) const { return m_black == other.m_black; }

private:
    static std::size_t Index(int row, int column) { return std::size_t(row * LogoWidth + column); }
    std::bitset<LogoWidth * LogoHeight> m_black;
};

// A pixel (0xAARRGGBB, not premultiplied) is black when its brightness over a white background,
// (299 R + 587 G + 114 B) / 1000, is below half.
bool IsBlackPixel(quint32 argb);

// The grid from a picture's pixels: rows of 0xAARRGGBB values, `stride` values apart. Only the
// top-left 200 x 40 pixels count; what the picture does not cover is white.
TLogoGrid LogoGridFromPixels(const quint32 *pixels, int width, int height, int stride);

// The 1024 bytes written into the logo memory.
QByteArray LogoImage(const TLogoGrid &grid, TLogoGeneration generation);

} // namespace qx
