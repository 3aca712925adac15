/*
 * Clears only the minimised state, then shows, raises and activates the window.
 */
#include "app/call_up.h"

#include <QWidget>

namespace qx {

void CallUp(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace qx
