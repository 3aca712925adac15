/*
 * Implements the chart window. The constructor builds a QChart with two line series, a scatter
 * series of cursor crosses and three value axes, gives them a placeholder look, and wires the
 * hover tooltips and the close button. Each time the window becomes active, changeEvent calls
 * FormActivate. FormActivate gathers the current record, Form2's last results and tab caption, and
 * program texts 22 to 24, passes them to ChartContentFor and hands the result to ShowContent.
 * ShowContent changes only the title for TitleOnly content; otherwise it resets the zoom, the axes
 * and all three series.
 */
#include "display/chart_window.h"

#include "app/window_set.h"
#include "common/cformat.h"
#include "display/chart_content.h"
#include "measure/main_window.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace {

// The cursor points' marker: a diagonal cross drawn with a 3-pixel pen.
QImage DiagonalCross(const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3));
    // Each stroke runs from corner to corner, 2 pixels in from the edges of the 16-pixel image,
    // matching the marker size of 16 set on Series3.
    painter.drawLine(QPointF(2, 2), QPointF(14, 14));
    painter.drawLine(QPointF(2, 14), QPointF(14, 2));
    return image;
}

// A fixed range 0 ... max with at most ten ticks at a step of 1, 2 or 5 times a power of ten.
void SetRange(QValueAxis *axis, double max)
{
    axis->setRange(0.0, max);
    // base is a tenth of the power of ten at or below max: max 20 gives base 1, 249 gives 10, and
    // 1600 gives 100. A max of 0 or less uses base 1.
    const double base = max > 0.0 ? std::pow(10.0, std::floor(std::log10(max)) - 1.0) : 1.0;
    double step = base * 100.0;
    // The first factor that leaves at most ten intervals wins: max 20 takes step 2 (20/2 = 10),
    // max 249 takes 50, and max 1600 takes 200.
    for (double factor : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
        if (max / (base * factor) <= 10.0) {
            step = base * factor;
            break;
        }
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchoring the ticks at 0 puts every label on a multiple of the step.
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%g"));
}

QValueAxis *NewAxis(const QString &title, double max)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    SetRange(axis, max);
    return axis;
}

} // namespace

TTeeChartForm::TTeeChartForm(qx::TWindowSet &windows) : m_windows(windows)
{
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignRight);
    // The view is a child of the designed Chart1 widget and fills it through a layout with no
    // margins.
    m_view = new QChartView(m_chart, ui.Chart1);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setRubberBand(QChartView::RectangleRubberBand);
    auto *box = new QVBoxLayout(ui.Chart1);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_view);

    Series1 = new QLineSeries;
    Series1->setName(QStringLiteral("Decel"));
    Series1->setPen(QPen(QColor(0, 0, 255), 2));
    Series2 = new QLineSeries;
    Series2->setName(QStringLiteral("Extern"));
    Series2->setPen(QPen(QColor(0, 191, 0), 2));
    Series3 = new QScatterSeries;
    Series3->setName(QStringLiteral("Cursors"));
    Series3->setColor(QColor(128, 0, 128));
    Series3->setMarkerSize(16);
    Series3->setLightMarker(DiagonalCross(QColor(128, 0, 128)));
    BottomAxis = NewAxis(QStringLiteral("[s]"), 249.0);
    LeftAxis = NewAxis(QStringLiteral("[m/s^2]"), 20.0);
    RightAxis = NewAxis(QStringLiteral("[N]/[kPa]"), 1000.0);
    m_chart->addAxis(BottomAxis, Qt::AlignBottom);
    m_chart->addAxis(LeftAxis, Qt::AlignLeft);
    m_chart->addAxis(RightAxis, Qt::AlignRight);
    // All three series share the time axis; only Series2 is attached to the right axis.
    for (QXYSeries *series : {static_cast<QXYSeries *>(Series1), static_cast<QXYSeries *>(Series2),
                              static_cast<QXYSeries *>(Series3)}) {
        m_chart->addSeries(series);
        series->attachAxis(BottomAxis);
        series->attachAxis(series == Series2 ? RightAxis : LeftAxis);
    }
    // The design-time look until a record is shown: flat sample lines, the first point raised.
    QList<QPointF> s1, s2;
    for (int i = 0; i < 250; ++i) {
        s1.append(QPointF(i, i == 0 ? 20.0 : 0.0));
        s2.append(QPointF(i, i == 0 ? 1.0 : 0.0));
    }
    Series1->replace(s1);
    Series2->replace(s2);
    Series3->replace({QPointF(0, 1.0), QPointF(1, 0.0)});

    // The unit is read from the axis title at hover time, so the tooltips follow the titles that
    // ShowContent sets. The cursor series uses the left axis title.
    connect(Series1, &QXYSeries::hovered, this,
            [this](const QPointF &p, bool on) { ShowHoverText(LeftAxis->titleText(), p, on); });
    connect(Series2, &QXYSeries::hovered, this,
            [this](const QPointF &p, bool on) { ShowHoverText(RightAxis->titleText(), p, on); });
    connect(Series3, &QXYSeries::hovered, this,
            [this](const QPointF &p, bool on) { ShowHoverText(LeftAxis->titleText(), p, on); });
    connect(ui.Closed, &QPushButton::clicked, this, &TTeeChartForm::ClosedClick);
}

void TTeeChartForm::FormActivate()
{
    const qx::TMeasurementSet &set = m_windows.Records();
    const auto &texts = m_windows.State().ProgramTexts;
    ShowContent(qx::ChartContentFor(set.Slot(set.CurrentRecord), m_windows.Form2()->LastResults,
                                    m_windows.Form2()->TabCaption(set.CurrentRecord),
                                    {texts[22], texts[23], texts[24]}));
}

void TTeeChartForm::ShowContent(const qx::TChartContent &c)
{
    m_chart->setTitle(c.Title);
    if (c.TitleOnly)
        return;
    // The rubber-band zoom is undone first, then the fixed ranges and tick steps are applied.
    m_chart->zoomReset();
    SetRange(BottomAxis, c.BottomMax);
    SetRange(LeftAxis, c.LeftMax);
    SetRange(RightAxis, c.RightMax);
    BottomAxis->setTitleText(c.BottomTitle);
    LeftAxis->setTitleText(c.LeftTitle);
    RightAxis->setTitleText(c.RightTitle);
    Series1->setName(c.Series1Title);
    Series2->setName(c.Series2Title);
    Series1->replace(c.Series1);
    Series2->replace(c.Series2);
    Series3->replace(c.Series3);
}

void TTeeChartForm::ShowHoverText(const QString &unit, const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    // The tooltip joins the point's time with " [s]", then its value and the unit passed in by the
    // series' hover handler.
    QToolTip::showText(
        QCursor::pos(),
        QString::fromLatin1(qx::FormatFixed(point.x(), 1, 2)) + QStringLiteral(" [s]  ") +
            QString::fromLatin1(qx::FormatFixed(point.y(), 1, 2)) + QLatin1Char(' ') + unit,
        m_view);
}

void TTeeChartForm::changeEvent(QEvent *event)
{
    // Only gaining activation refreshes the chart; every event still goes on to the base handler.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}
