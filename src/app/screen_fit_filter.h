#pragma once
// Keeps a window's frame inside the available area of its screen each time it is shown: a window
// the program has not placed yet comes up centred, one that would reach past the area (below the
// screen, behind a panel) is moved in, and one larger than the area is cut to it as far as its
// minimum size allows.
#include <QObject>

class QWidget;

namespace qx {

class TScreenFitFilter : public QObject {
public:
    // Watches `window`, which owns the filter.
    explicit TScreenFitFilter(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

} // namespace qx
