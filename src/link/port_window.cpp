/*
 * Builds the serial port window around a list of 101 port entries and implements TPortListView on
 * it, so the port state drives the selection, the circles, the reason label and the "On line"
 * button. The list and the three buttons join the exchange starters. Find COM and On line run
 * their work as jobs of the exchange worker and bring results back to this window's thread with
 * QueueCall or QueueWhenPortFree. m_seen holds one flag per entry, updated by the port actions on
 * activation, clicks and searches, and RefreshColours paints every entry from it.
 */
#include "link/port_window.h"

#include "app/call_up.h"
#include "app/window_set.h"
#include "link/com_port.h"
#include "link/exchange_worker.h"
#include "link/link_test.h"
#include "link/port_names.h"
#include "link/queued_call.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

// Entries drawn by the port window itself: the background of the list (or of the selection),
// the text in the entry's colour, wrapped, whatever the selection.
class TPortEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The background is filled by hand and the pen comes from the item's foreground, so a
        // selected entry keeps its seen or unseen colour instead of the style's highlighted text
        // colour.
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect,
                          option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        painter->drawText(option.rect, Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Every entry gets the fixed height ItemHeight, in line with the uniform item sizes set on
        // the list.
        return {QStyledItemDelegate::sizeHint(option, index).width(), TCOMForm::ItemHeight};
    }
};

QPixmap Circle(const QColor &colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    // The half-pixel inset keeps the one-pixel outline inside the pixmap: a size of 12 draws the
    // ellipse from 0.5 to 11.5.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    return pixmap;
}

// A USB plug, its cable and a nine-pin serial connector.
QPixmap AdapterPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(w * 0.22, h * 0.5);
    cable.cubicTo(w * 0.4, h * 0.15, w * 0.5, h * 0.85, w * 0.62, h * 0.5);
    painter.drawPath(cable);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRect(QRectF(w * 0.02, h * 0.4, w * 0.2, h * 0.2));
    const QPolygonF shell({QPointF(w * 0.62, h * 0.25), QPointF(w * 0.98, h * 0.3),
                           QPointF(w * 0.98, h * 0.7), QPointF(w * 0.62, h * 0.75)});
    painter.setBrush(QColor(70, 90, 160));
    painter.drawPolygon(shell);
    painter.setBrush(Qt::white);
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QPointF(w * 0.9, h * (0.36 + 0.07 * i)), 1.5, 1.5);
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(QPointF(w * 0.82, h * (0.395 + 0.07 * i)), 1.5, 1.5);
    return pixmap;
}

} // namespace

TCOMForm::TCOMForm(qx::TWindowSet &windows) : m_windows(windows)
{
    // CustomizeWindowHint limits the frame to the hints listed, a title bar and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Rows 0 to 100 are created here once, so later code can use item(i) for every entry without
    // checks.
    for (int i = 0; i < qx::PortListEntries; ++i)
        ui.COM->addItem(qx::PortListEntryText(i));
    ui.COM->setUniformItemSizes(true);
    ui.COM->setItemDelegate(new TPortEntryDelegate(ui.COM));
    // The pictures are drawn at the labels' maximum sizes, and each circle takes its label's
    // maximum width as its diameter.
    ui.Image1->setPixmap(AdapterPicture(ui.Image1->maximumSize()));
    ui.Shape1->setPixmap(Circle(Qt::red, ui.Shape1->maximumWidth()));
    ui.Shape2->setPixmap(Circle(Qt::green, ui.Shape2->maximumWidth()));
    RefreshColours();
    RefreshToolTips();

    // RefreshOnLine later enables On line through this same set of exchange starters rather than
    // on the button itself.
    m_windows.ExchangeStarters().Add({ui.COM, ui.OKBtn, ui.FindBtn, ui.OnLineBtn});
    connect(ui.COM, &QListWidget::itemClicked, this, [this] { COMClick(); });
    connect(ui.OKBtn, &QAbstractButton::clicked, this, &TCOMForm::OKBtnClick);
    connect(ui.FindBtn, &QAbstractButton::clicked, this, &TCOMForm::FindBtnClick);
    connect(ui.OnLineBtn, &QAbstractButton::clicked, this, &TCOMForm::OnLineBtnClick);
}

void TCOMForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only gaining activation runs FormActivate; losing it passes through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TCOMForm::FormActivate()
{
    RefreshToolTips();
    // The colours are repainted only when ActivatePortWindow returns true, and likewise for
    // ClickPortEntry below.
    if (qx::ActivatePortWindow(m_windows.Port(), m_seen))
        RefreshColours();
}

void TCOMForm::COMClick()
{
    if (qx::ClickPortEntry(m_windows.Port(), m_seen))
        RefreshColours();
}

void TCOMForm::OKBtnClick()
{
    // The window closes only when ConfirmPortChoice returns true.
    if (qx::ConfirmPortChoice(m_windows.Port()))
        close();
}

void TCOMForm::FindBtnClick()
{
    // The job runs on the worker's thread and uses only the job's port; m_seen and the colours
    // change back on this window's thread through QueueCall.
    m_windows.Worker().Start(m_windows.Port(), [this](qx::TExchangeJob &job) {
        const auto search = qx::FindComPorts(job.Port(), [&job] { return job.StopRequested(); });
        // A search with no result leaves the flags and the colours as they were.
        if (!search)
            return;
        // The search result is captured by value, so the queued call needs nothing from the job
        // once it runs.
        qx::QueueCall(this, [this, search = *search] {
            qx::MarkSearchedPorts(search, m_seen);
            RefreshColours();
        });
    });
}

void TCOMForm::OnLineBtnClick()
{
    m_windows.Worker().Start(m_windows.Port(), [this](qx::TExchangeJob &job) {
        const qx::TLinkTestResult result = qx::OnLineTest(
            job.Port(), [this] { qx::QueueCall(this, [this] { ui.OnLineBtn->hide(); }); });
        // The message waits until the port is free again, and the button ends up shown whatever
        // the outcome.
        m_windows.QueueWhenPortFree([this, result] {
            if (result.Outcome == qx::TLinkTestOutcome::Connected)
                ui.OnLineBtn->show();
            ShowLinkTestMessage(this, m_windows, result);
            ui.OnLineBtn->show();
        });
    });
}

void TCOMForm::ShowLinkTestMessage(QWidget *asker, qx::TWindowSet &windows,
                                   const qx::TLinkTestResult &result, const QString &addedLine)
{
    if (result.Outcome != qx::TLinkTestOutcome::Connected &&
        result.Outcome != qx::TLinkTestOutcome::NotConnected)
        return;
    const qx::TComPort &port = windows.Port();
    // Caption and text come from the port's device name and path and the window texts Mlabel10 and
    // Mlabel9; success gets an information icon, anything else a warning.
    qx::TLinkTestMessage message =
        qx::MakeLinkTestMessage(result, port.com_device_name(), port.com_device_path(),
                                windows.MessageText("Mlabel10"), windows.MessageText("Mlabel9"));
    if (!addedLine.isEmpty())
        message.Text += QLatin1Char('\n') + addedLine;
    windows.Dialogs().ShowMessage(asker, message.Caption, message.Text,
                                  message.Success ? qx::TBoxIcon::Information
                                                  : qx::TBoxIcon::Warning);
}

void TCOMForm::RefreshColours()
{
    for (int i = 0; i < qx::PortListEntries; ++i)
        ui.COM->item(i)->setForeground(m_seen[std::size_t(i)] ? SeenColour() : UnseenColour());
}

void TCOMForm::RefreshToolTips()
{
    const QString folder = m_windows.Port().ProgramFolder();
    // Only entries 1 to 99 get a device tip. Because the tips are rebuilt on each activation, a
    // changed INICom.map shows the next time the window becomes active.
    for (int i = 1; i <= 99; ++i)
        ui.COM->item(i)->setToolTip(qx::ResolveComDevice(i, folder));
}

int TCOMForm::SelectedIndex() const
{
    return ui.COM->currentRow();
}

void TCOMForm::SetSelectedIndex(int index)
{
    // Any index outside 0..100 clears the selection, just as -1 does for the list's current row.
    ui.COM->setCurrentRow(index >= 0 && index < qx::PortListEntries ? index : -1);
}

void TCOMForm::RefreshOnLine(bool portOpen)
{
    m_windows.ExchangeStarters().SetEnabled(ui.OnLineBtn, portOpen);
}

void TCOMForm::RefreshCircles(bool portOpen)
{
    // Exactly one of the two circles is visible at a time.
    ui.Shape1->setVisible(!portOpen);
    ui.Shape2->setVisible(portOpen);
}

void TCOMForm::RefreshOpenFailure(const qx::TPortOpenFailure &failure)
{
    ui.ReasonLabel->setText(qx::PortOpenReason(failure));
}

void TCOMForm::ShowPortWindow()
{
    qx::CallUp(*this);
}
