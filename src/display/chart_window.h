#pragma once
// The chart window: the current record once more on a chart with its own zoom and hover,
// deceleration on the left axis, the external channel on the right, and the two cursor points.
#include "app/designed_window.h"

#include "ui_tteechartform.h"

namespace qx {
class TWindowSet;
struct TChartContent;
} // namespace qx

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_END_NAMESPACE

class TTeeChartForm : public qx::TDesignedWindow<Ui::TTeeChartForm> {
    Q_OBJECT
public:
    explicit TTeeChartForm(qx::TWindowSet &windows);

    // Fills the chart for the current record; runs each time the window becomes active.
    void FormActivate();
    void ClosedClick() { hide(); }
    void ShowContent(const qx::TChartContent &content);

    QChart *Chart() const { return m_chart; }
    QChartView *ChartView() const { return m_view; }
    QLineSeries *Series1 = nullptr;    // deceleration
    QLineSeries *Series2 = nullptr;    // pedal force or air pressure
    QScatterSeries *Series3 = nullptr; // the cursors
    QValueAxis *BottomAxis = nullptr;
    QValueAxis *LeftAxis = nullptr;
    QValueAxis *RightAxis = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void ShowHoverText(const QString &unit, const QPointF &point, bool entered);

    qx::TWindowSet &m_windows;
    QChart *m_chart = nullptr;
    QChartView *m_view = nullptr;
};
