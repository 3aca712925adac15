/*
 * Pure size calculations with no window involved.
 */
#include "app/size_rule.h"

namespace qx {

QSize LimitTallWindow(QSize size)
{
    if (size.width() * 2 < size.height())
        size.setHeight(size.width());
    return size;
}

QSize ShrinkRestoredWindow(QSize size, QSize screen)
{
    // Each side shrinks from its own length: 1920x1080 on a 1920x1080 screen becomes 1900x1026.
    if (size.width() > screen.width() * 99 / 100)
        size.setWidth(size.width() * 99 / 100);
    if (size.height() > screen.height() * 95 / 100)
        size.setHeight(size.height() * 95 / 100);
    return size;
}

} // namespace qx
