/*
 * Builds a 4-bit-per-pixel Windows bitmap file in memory from palette indices. Put16 and Put32
 * append little-endian fields. FourBitBitmapFile writes the 14-byte file header, the 40-byte
 * information header and the sixteen palette entries, then packs the pixel rows. The only state
 * shared between calls is the constant palette, so calls may come in any order.
 */
#include "display/bitmap_file.h"

#include <algorithm>

namespace qx {

const std::array<std::uint32_t, 16> Palette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

void Put16(QByteArray &out, std::uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void Put32(QByteArray &out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

QByteArray FourBitBitmapFile(int width, int height, const std::vector<std::uint8_t> &indices)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Each row holds width*4 bits rounded up to a 32-bit boundary: width 5 gives (20+31)/32*4 = 4
    // bytes, and width 9 gives (36+31)/32*4 = 8 bytes.
    const std::uint32_t rowBytes = (std::uint32_t(width) * 4 + 31) / 32 * 4;
    const std::uint32_t imageBytes = rowBytes * std::uint32_t(height);
    // The pixels start after the file header, the information header and 16 palette entries of 4
    // bytes each: 14+40+64 = 118.
    const std::uint32_t dataOffset = 14 + 40 + 16 * 4;

    QByteArray out;
    out.reserve(int(dataOffset + imageBytes));
    out.append("BM");
    Put32(out, dataOffset + imageBytes);
    Put32(out, 0); // reserved
    Put32(out, dataOffset);

    Put32(out, 40);
    Put32(out, std::uint32_t(width));
    Put32(out, std::uint32_t(height)); // positive: rows stored from the bottom up
    Put16(out, 1);                     // planes
    Put16(out, 4);                     // bits per pixel
    Put32(out, 0);                     // no compression
    Put32(out, imageBytes);
    Put32(out, 0); // no physical resolution
    Put32(out, 0);
    Put32(out, 16); // colours used
    Put32(out, 0);  // all of them important

    for (const std::uint32_t rgb : Palette16) {
        // Each palette entry is stored as blue, green, red, then a zero byte.
        out.append(char(rgb & 0xFF));
        out.append(char((rgb >> 8) & 0xFF));
        out.append(char((rgb >> 16) & 0xFF));
        out.append(char(0));
    }

    const std::size_t w = std::size_t(width);
    const auto at = [&](std::size_t x, std::size_t y) -> std::uint8_t {
        const std::size_t i = y * w + x;
        // Indices past the end of the vector read as colour 0, and only the low four bits of each
        // index are kept.
        return i < indices.size() ? std::uint8_t(indices[i] & 0x0F) : std::uint8_t(0);
    };
    QByteArray row(int(rowBytes), '\0');
    // The bottom image row is written first, matching the positive height in the header.
    for (int y = height - 1; y >= 0; --y) {
        row.fill('\0');
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint8_t v = at(x, std::size_t(y));
            char &byte = row[int(x / 2)];
            // An even column sets the byte's high nibble and clears the low one; the odd column
            // that follows ORs in the low nibble, so the left pixel of each pair sits in the high
            // nibble.
            byte = char(x % 2 == 0 ? (v << 4) : (std::uint8_t(byte) | v));
        }
        out.append(row);
    }
    return out;
}

} // namespace qx
