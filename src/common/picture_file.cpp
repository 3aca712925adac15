#include "common/picture_file.h"

#include "common/file_read.h"

#include <cstdint>
#include <cstdlib>

namespace qx {
namespace {

std::uint32_t Little(QByteArrayView bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// Compression codes of the bitmap information header.
constexpr std::uint32_t Rgb = 0;
constexpr std::uint32_t Rle8 = 1;
constexpr std::uint32_t Rle4 = 2;
constexpr std::uint32_t BitFields = 3;
constexpr std::uint32_t AlphaBitFields = 6;

} // namespace

bool BitmapBytesComplete(QByteArrayView bytes)
{
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return true;
    if (bytes.size() < 26)
        return false;
    const std::int64_t pixelsAt = Little(bytes, 10, 4);
    const std::uint32_t headerSize = Little(bytes, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bitsPerPixel = 0;
    std::uint32_t compression = Rgb;
    std::int64_t imageSize = 0;
    if (headerSize == 12) { // the old core header: 16-bit sizes
        width = Little(bytes, 18, 2);
        height = Little(bytes, 20, 2);
        bitsPerPixel = Little(bytes, 24, 2);
    } else {
        if (bytes.size() < 38)
            return false;
        width = std::int32_t(Little(bytes, 18, 4));
        height = std::int32_t(Little(bytes, 22, 4)); // negative: stored top row first
        bitsPerPixel = Little(bytes, 28, 2);
        compression = Little(bytes, 30, 4);
        imageSize = Little(bytes, 34, 4);
    }
    const std::int64_t room = bytes.size() - pixelsAt;
    if (room < 0)
        return false;
    if (compression == Rgb || compression == BitFields || compression == AlphaBitFields) {
        // Rows times row length can overflow for a header that claims a huge picture, so the
        // rows are compared with how many rows the bytes hold.
        const std::int64_t rowBytes = (std::abs(width) * bitsPerPixel + 31) / 32 * 4;
        return rowBytes == 0 || std::abs(height) <= room / rowBytes;
    }
    if (compression == Rle8 || compression == Rle4)
        return imageSize <= room; // a run-length bitmap says how long its runs are
    return true;
}

QImage PictureFromBytes(QByteArrayView bytes)
{
    if (!BitmapBytesComplete(bytes))
        return QImage();
    QImage picture;
    picture.loadFromData(bytes);
    return picture;
}

QImage LoadPictureFile(const QString &path)
{
    const TInputFile file = ReadInputFile(path, PictureFileReadLimit);
    // A file larger than the limit is not cut into a picture of its first bytes.
    if (!file.Ok || file.Size > PictureFileReadLimit)
        return QImage();
    return PictureFromBytes(file.Bytes);
}

} // namespace qx
