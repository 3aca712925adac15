#pragma once
// Windows bitmap files of 4 bits per pixel, written byte for byte: the page picture's file format.
#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace qx {

// The sixteen colours of the standard Windows palette, 0xRRGGBB, in palette order: black, maroon,
// green, olive, navy, purple, teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
extern const std::array<std::uint32_t, 16> Palette16;

// A file of width x height pixels given as palette indices (0..15), row by row from the top: file
// header, information header, the palette, then the rows from the bottom up, two pixels a byte,
// each row filled to a multiple of four bytes.
QByteArray FourBitBitmapFile(int width, int height, const std::vector<std::uint8_t> &indices);

} // namespace qx
