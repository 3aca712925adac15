#pragma once
// The size rule of the main, setup, values table and calibration windows: a window may not be
// more than twice as high as it is wide, and one that leaves the maximised state larger than
// most of the screen shrinks.
#include <QSize>

namespace qx {

// A height of more than twice the width becomes the width.
QSize LimitTallWindow(QSize size);

// On leaving the maximised state: a width above 99 % of the screen's becomes 99 % of itself, a
// height above 95 % of the screen's 95 % of itself (whole pixels, rounded down).
QSize ShrinkRestoredWindow(QSize size, QSize screen);

} // namespace qx
