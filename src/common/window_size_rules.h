#pragma once
// Size rules of the resizable windows, in integer arithmetic.
#include <QRect>
#include <QSize>
#include <Qt>

namespace qx {

// A window more than twice as tall as wide becomes as tall as it is wide.
QSize LimitTallWindow(QSize size);

// True when a window last seen maximised is now in its normal state.
bool LeftMaximized(Qt::WindowStates remembered, Qt::WindowStates now);

// On leaving the maximised state: wider than 99 % of the screen shrinks to 99 % of its own width,
// taller than 95 % of the screen to 95 % of its own height.
QSize RestoreFromMaximized(QSize size, QSize screen);

// A window frame kept inside the screen's available area: cut to the area's size (never below
// `least`, the frame of the window's minimum size), then moved inside; a frame that still does not
// fit keeps its top left corner in the area.
QRect FrameInsideArea(QRect frame, QRect area, QSize least);

} // namespace qx
