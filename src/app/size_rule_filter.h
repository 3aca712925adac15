#pragma once
// Applies the size rules (common/window_size_rules.h) to a window: installed as its event filter, it watches
// its resizes, the one after leaving the maximised state included. The window's own resize handler
// runs after the rules.
#include <QObject>

class QWidget;

namespace qx {

class TSizeRuleFilter : public QObject {
public:
    enum class TRules {
        TallAndRestore, // the height of a tall window cut to its width, and the restore rule
        RestoreOnly,    // only the restore rule after leaving the maximised state
    };
    // Watches `window`, which owns the filter.
    explicit TSizeRuleFilter(QWidget *window, TRules rules = TRules::TallAndRestore);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    TRules m_rules;
    Qt::WindowStates m_rememberedState;
};

} // namespace qx
