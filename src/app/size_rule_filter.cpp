#include "app/size_rule_filter.h"

#include "app/size_rule.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace qx {

TSizeRuleFilter::TSizeRuleFilter(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool TSizeRuleFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::Resize)
        return false;
    const bool maximised = m_window->isMaximized() || m_window->isFullScreen();
    if (!maximised) {
        QSize size = LimitTallWindow(m_window->size());
        if (m_wasMaximised && m_window->screen())
            size = ShrinkRestoredWindow(size, m_window->screen()->size());
        if (size != m_window->size())
            m_window->resize(size);
    }
    m_wasMaximised = maximised;
    return false;
}

} // namespace qx
