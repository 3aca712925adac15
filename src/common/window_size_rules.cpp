/*
 * Pure integer helpers for window geometry; each takes sizes or rectangles by value and returns
 * the adjusted value.
 */
#include "common/window_size_rules.h"

#include <algorithm>

namespace qx {

QSize LimitTallWindow(QSize size)
{
    // Example: 300 wide and 700 tall is more than twice as tall as wide, so it becomes 300 by 300;
    // 300 by 600 is kept.
    if (size.width() * 2 < size.height())
        size.setHeight(size.width());
    return size;
}

bool LeftMaximized(Qt::WindowStates remembered, Qt::WindowStates now)
{
    const auto notNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    return (remembered & Qt::WindowMaximized) && !(now & notNormal);
}

QSize RestoreFromMaximized(QSize size, QSize screen)
{
    // Integer percent: a 1920-wide screen gives a bound of 1900, and a 1910-wide window then
    // shrinks to 1890.
    if (size.width() > screen.width() * 99 / 100)
        size.setWidth(size.width() * 99 / 100);
    if (size.height() > screen.height() * 95 / 100)
        size.setHeight(size.height() * 95 / 100);
    return size;
}

QRect FrameInsideArea(QRect frame, QRect area, QSize least)
{
    frame.setSize(frame.size().boundedTo(area.size()).expandedTo(least));
    // area.right() + 1 is the first column past the area, so the frame's right edge may reach it.
    // The outer max wins over the min, which keeps the left edge inside when the frame, widened to
    // least, is wider than the area.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    frame.moveTopLeft(QPoint(x, y));
    return frame;
}

} // namespace qx
