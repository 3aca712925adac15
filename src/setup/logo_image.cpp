/*
 * Turns picture pixels into the 200 x 40 black-and-white grid and packs that grid into the
 * 1024-byte logo memory image. Pixels are first laid over white, then judged by their weighted
 * brightness.
 */
#include "setup/logo_image.h"

#include <algorithm>

namespace qx {

bool IsBlackPixel(quint32 argb)
{
    const int alpha = int(argb >> 24);
    // Transparent parts show the white background.
    const auto over = [alpha](int channel) {
        // Blends the channel over white: alpha 255 keeps the channel, alpha 0 gives 255. For
        // example, channel 0 at alpha 128 gives (0 + 255 * 127) / 255 = 127.
        return (channel * alpha + 255 * (255 - alpha)) / 255;
    };
    const int r = over(int(argb >> 16) & 0xFF);
    const int g = over(int(argb >> 8) & 0xFF);
    const int b = over(int(argb) & 0xFF);
    // The weights sum to 1000, so a grey of value g has brightness g: grey 127 is black, grey 128
    // is not.
    return (299 * r + 587 * g + 114 * b) / 1000 < 128;
}

TLogoGrid LogoGridFromPixels(const quint32 *pixels, int width, int height, int stride)
{
    TLogoGrid grid;
    // A null buffer leaves the default grid, which is all white.
    if (!pixels)
        return grid;
    for (int row = 0; row < std::min(height, LogoHeight); ++row)
        for (int column = 0; column < std::min(width, LogoWidth); ++column)
            grid.SetBlack(
                row, column,
                IsBlackPixel(pixels[std::size_t(row) * std::size_t(stride) + std::size_t(column)]));
    return grid;
}

QByteArray LogoImage(const TLogoGrid &grid, TLogoGeneration generation)
{
    // The 0xFF fill is what leaves bytes 1000 to 1022 at 0xFF, since only the 40 x 25 row bytes
    // are overwritten.
    QByteArray image(LogoImageSize, char(0xFF));
    for (int row = 0; row < LogoHeight; ++row)
        for (int j = 0; j < LogoRowBytes; ++j) {
            quint8 byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (generation == TLogoGeneration::V9) {
                    if (grid.Black(row, 8 * j + bit))
                        byte |= quint8(0x80 >> bit);
                } else if (grid.Black(row, j + LogoRowBytes * bit)) {
                    byte |= quint8(1 << bit);
                }
            }
            image[row * LogoRowBytes + j] = char(byte);
        }
    image[LogoImageSize - 1] = char(0x28);
    return image;
}

} // namespace qx
