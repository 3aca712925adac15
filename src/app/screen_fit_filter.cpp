/*
 * An event filter that, on each Show event of its window, works out the window's outer frame,
 * centres it when the program never placed it, and passes it to FrameInsideArea with the screen's
 * available area and the least frame size. The window is then resized and moved to the result.
 */
#include "app/screen_fit_filter.h"

#include "common/window_size_rules.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace qx {
namespace {

// The frame around the window's client area; before a window system has framed the window once,
// a title bar and thin borders as the style draws them.
QMargins FrameMargins(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect frame = window.frameGeometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (!known.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    // No frame has been reported yet, so the margins are guessed: with a 24-pixel title bar they
    // are left 4, top 28, right 4, bottom 4.
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {4, title + 4, 4, 4};
}

void KeepInScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen || window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = FrameMargins(window);
    QRect frame = window.geometry().marginsAdded(margins);
    // WA_Moved is set once the window has been moved explicitly, so a window never placed starts
    // centred on the available area.
    if (!window.testAttribute(Qt::WA_Moved))
        frame.moveCenter(area.center());
    // The least frame is the larger of the minimum size and its hint, grown by the margins, so
    // fitting never cuts below what the layout needs.
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint()).grownBy(margins);
    const QRect fitted = FrameInsideArea(frame, area, least);
    const QSize size = fitted.marginsRemoved(margins).size();
    if (size != window.size())
        window.resize(size);
    // move() places the frame's top-left corner, so the fitted frame's corner is used as it is.
    window.move(fitted.topLeft());
}

} // namespace

TScreenFitFilter::TScreenFitFilter(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool TScreenFitFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show)
        KeepInScreen(*m_window);
    return false;
}

} // namespace qx
