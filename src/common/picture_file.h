#pragma once
// Pictures the program loads from files (paint layer): the logo, and the start and no-data
// pictures of the program folder. They are read as every input file is (a regular file, at most
// PictureFileReadLimit bytes) and refused unless they load whole: a bitmap cut short would
// otherwise load without complaint as a blank or half-drawn picture.
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace qx {

// Far above any logo or window picture, 24-bit ones included.
constexpr qint64 PictureFileReadLimit = 32 * 1024 * 1024;

// Whether a Windows bitmap (starting "BM") holds every pixel byte its header announces. Other
// formats are left to their readers, which fail on a cut file themselves.
bool BitmapBytesComplete(QByteArrayView bytes);

// The picture in the bytes; a null image when they hold none or only part of one.
QImage PictureFromBytes(QByteArrayView bytes);
// The picture in the file; a null image when it cannot be read or does not load whole.
QImage LoadPictureFile(const QString &path);

} // namespace qx
