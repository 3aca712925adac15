#pragma once
// Size rules of the main, setup, values table, calibration and results windows.
#include <QSize>

namespace qx {

// A window taller than twice its width becomes as tall as it is wide.
inline QSize LimitHeightToWidth(QSize size)
{
    return size.width() * 2 < size.height() ? QSize(size.width(), size.width()) : size;
}

// On leaving the maximised state: a window wider than 99 % of the screen shrinks to 99 % of its
// width, one taller than 95 % of the screen to 95 % of its height (integer arithmetic).
inline QSize RestoredSize(QSize size, QSize screen)
{
    if (size.width() > screen.width() * 99 / 100)
        size.setWidth(size.width() * 99 / 100);
    if (size.height() > screen.height() * 95 / 100)
        size.setHeight(size.height() * 95 / 100);
    return size;
}

} // namespace qx
