// Logo pictures as the program loads them: any bytes give no picture, or one that becomes a logo
// memory image of 1024 bytes with its fixed tail, for both generations.
#include "common/picture_file.h"
#include "setup/logo_picture.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Pictures far larger than a logo cost time, not findings.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(16);
        return true;
    }();
    (void)limited;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage picture = qx::PictureFromBytes(bytes);
    if (picture.isNull())
        return 0;
    if (bytes.startsWith("BM") && !qx::BitmapBytesComplete(bytes))
        std::abort();
    const qx::TLogoGrid grid = qx::LogoGridFromPicture(picture);
    for (const qx::TLogoGeneration generation :
         {qx::TLogoGeneration::V8, qx::TLogoGeneration::V9}) {
        const QByteArray image = qx::LogoImage(grid, generation);
        if (image.size() != qx::LogoImageSize ||
            image.sliced(1000, 23) != QByteArray(23, char(0xFF)) || quint8(image[1023]) != 0x28)
            std::abort();
    }
    return 0;
}
