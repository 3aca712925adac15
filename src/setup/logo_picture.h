#pragma once
// A picture (QtGui) as the logo's pixel grid. Header only, for the windows and the command line;
// the core packs the grid without QtGui.
#include "setup/logo_image.h"

#include <QImage>

namespace qx {

inline TLogoGrid LogoGridFromPicture(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {};
    return LogoGridFromPixels(reinterpret_cast<const quint32 *>(argb.constBits()), argb.width(),
                              argb.height(), int(argb.bytesPerLine() / 4));
}

} // namespace qx
