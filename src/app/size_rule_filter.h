#pragma once
// Applies the size rule (app/size_rule.h) to a window: installed as its event filter, it watches
// its resizes, the one after leaving the maximised state included.
#include <QObject>

class QWidget;

namespace qx {

class TSizeRuleFilter : public QObject {
public:
    // Watches `window`, which owns the filter.
    explicit TSizeRuleFilter(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_wasMaximised = false;
};

} // namespace qx
