/*
 * Watches its window's Resize events and applies the tall-window limit when chosen. When the state
 * has just left maximised it also applies the restore rule, then resizes the window to the result.
 * It returns false, so the window still gets the event.
 */
#include "app/size_rule_filter.h"

#include "common/window_size_rules.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace qx {

TSizeRuleFilter::TSizeRuleFilter(QWidget *window, TRules rules)
    : QObject(window), m_window(window), m_rules(rules), m_rememberedState(window->windowState())
{
    window->installEventFilter(this);
}

bool TSizeRuleFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::Resize)
        return false;
    QSize size =
        m_rules == TRules::TallAndRestore ? LimitTallWindow(m_window->size()) : m_window->size();
    // m_rememberedState holds the state seen at the previous Resize, so leaving maximised is
    // caught on the first resize after it.
    if (LeftMaximized(m_rememberedState, m_window->windowState()) && m_window->screen())
        size = RestoreFromMaximized(size, m_window->screen()->geometry().size());
    // Remembered before resizing, so that the resize this causes finds the rules met.
    m_rememberedState = m_window->windowState();
    if (size != m_window->size())
        m_window->resize(size);
    return false;
}

} // namespace qx
