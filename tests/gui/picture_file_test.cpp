// Pictures loaded from files load whole or not at all: a bitmap cut short loads without complaint
// in the image readers, as a blank or half-drawn picture.
#include "common/picture_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Encodes the picture in the named format into an in-memory byte array through a QBuffer, so the
// tests can cut and patch the bytes.
QByteArray Encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Draws a 200 × 40 white picture with a black bottom row, then converts it, so one drawing serves
// as 1-bit, 24-bit and PNG input.
QImage Logo(QImage::Format format)
{
    QImage picture(200, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 200; ++x)
        picture.setPixel(x, 39, qRgb(0, 0, 0)); // the last row to arrive in a bitmap
    return picture.convertToFormat(format);
}

TEST(PictureFile, OnlyABitmapWithAllItsPixelBytesLoads)
{
    const QByteArray mono = Encoded(Logo(QImage::Format_Mono), "BMP");
    const QByteArray colour = Encoded(Logo(QImage::Format_RGB888), "BMP");
    const QByteArray png = Encoded(Logo(QImage::Format_RGB32), "PNG");
    QByteArray topDown = colour; // a negative height: the top row is stored first
    const qint32 height = -40;
    // Offset 22 is the height field of the bitmap header: 14 bytes of file header, then 4 for the
    // header size and 4 for the width.
    topDown.replace(22, 4, reinterpret_cast<const char *>(&height), 4);
    // A 24-bit row of 200 pixels takes 200 × 3 = 600 bytes, already a multiple of 4, so
    // chopped(600) removes exactly one row. left(30) stops inside the 54-byte header, and bytes
    // after the pixels still count as a whole bitmap.
    const struct {
        const char *name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"1-bit bitmap", mono, true},
        {"1-bit bitmap cut by one byte", mono.chopped(1), false},
        {"1-bit bitmap cut in its header", mono.left(30), false},
        {"24-bit bitmap", colour, true},
        {"24-bit bitmap cut by one row", colour.chopped(600), false},
        {"24-bit bitmap stored top row first", topDown, true},
        {"top row first, cut", topDown.chopped(1), false},
        {"24-bit bitmap with bytes after its pixels", colour + "tail", true},
        {"PNG", png, true},
        {"PNG cut", png.chopped(20), false},
        {"no picture", "BM nothing", false},
        {"nothing", QByteArray(), false},
    };
    for (const auto &c : cases) {
        const QImage picture = qx::PictureFromBytes(c.bytes);
        // Each case that must fail has to give a null image, not a partial one.
        EXPECT_EQ(!picture.isNull(), c.loads) << c.name;
        if (c.loads) {
            // A picture that loads must keep its full size.
            EXPECT_EQ(picture.size(), QSize(200, 40)) << c.name;
        }
    }
}

TEST(PictureFile, AHeaderClaimingAHugePictureIsNotComplete)
{
    // Width, height and bits per pixel whose product overflows 64 bits.
    QByteArray bytes = Encoded(Logo(QImage::Format_RGB888), "BMP").left(64);
    // Width at offset 18, height at 22 and bits per pixel at 28 are overwritten; 2^31 × 2^31 ×
    // 2^16 is about 2^78 bits.
    const qint32 width = 0x7fffffff;
    const qint32 height = 0x7fffffff;
    const quint16 bits = 0xffff;
    bytes.replace(18, 4, reinterpret_cast<const char *>(&width), 4);
    bytes.replace(22, 4, reinterpret_cast<const char *>(&height), 4);
    bytes.replace(28, 2, reinterpret_cast<const char *>(&bits), 2);
    // Both the completeness check and the loader must reject it.
    EXPECT_FALSE(qx::BitmapBytesComplete(bytes));
    EXPECT_TRUE(qx::PictureFromBytes(bytes).isNull());
}

TEST(PictureFile, AFileLoadsAsItsBytesDoAndOnlyWhenItIsARegularFile)
{
    QTemporaryDir dir;
    QFile cut(dir.filePath("cut.bmp"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(Encoded(Logo(QImage::Format_Mono), "BMP").chopped(5));
    cut.close();
    EXPECT_TRUE(qx::LoadPictureFile(cut.fileName()).isNull());
    // A folder path gives a null picture, as does a path that does not exist.
    EXPECT_TRUE(qx::LoadPictureFile(dir.path()).isNull());
    EXPECT_TRUE(qx::LoadPictureFile(dir.filePath("missing.bmp")).isNull());
    // A whole bitmap written by Qt itself loads at full size.
    ASSERT_TRUE(Logo(QImage::Format_Mono).save(dir.filePath("whole.bmp"), "BMP"));
    EXPECT_EQ(qx::LoadPictureFile(dir.filePath("whole.bmp")).size(), QSize(200, 40));
}

} // namespace
