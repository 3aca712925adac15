// The main window's cursors, pop-ups, bookmarks and size rules.
#include "measure/main_window.h"

#include "app/size_rule_filter.h"
#include "app/window_set.h"
#include "display/results_window.h"

#include <QMouseEvent>
#include <QResizeEvent>

// Sets the cursor pictures, fills both pop-up menus and routes mouse events of the tab control,
// the graph and the cursor pictures through eventFilter. The bookmark item's first caption is kept
// as the prefix later joined to the record's tab caption.
void TForm2::SetUpGraphControls()
{
    ui.Prep1->setPixmap(QPixmap(QStringLiteral(":/pictures/cursor_start.png")));
    ui.Prep2->setPixmap(QPixmap(QStringLiteral(":/pictures/cursor_end.png")));
    m_bookmarkPrefix = ui.Neco1->text();
    PopupMenu1.addAction(ui.Neco1);
    PopupMenu2.addActions({ui.Measstart1, ui.Measend1, ui.Viewresults1});
    for (QWidget *control : {static_cast<QWidget *>(ui.TabControl1),
                             static_cast<QWidget *>(ui.Image2), static_cast<QWidget *>(ui.Prep1),
                             static_cast<QWidget *>(ui.Prep2), static_cast<QWidget *>(ui.Image1x)})
        control->installEventFilter(this);

    connect(ui.BitBtn14, &QAbstractButton::clicked, this, &TForm2::BitBtn14Click);
    connect(ui.BitBtn15, &QAbstractButton::clicked, this, &TForm2::BitBtn15Click);
    // Each action in the list is connected to the same handler, so the tool button, the context
    // menu and the graph's pop-up share one path.
    const auto onActions = [this](std::initializer_list<QAction *> actions,
                                  void (TForm2::*handler)()) {
        for (QAction *action : actions)
            connect(action, &QAction::triggered, this, handler);
    };
    onActions({ui.CursorS_po, ui.Measstart1}, &TForm2::BitBtn14Click);
    onActions({ui.CursorE_po, ui.Measend1}, &TForm2::BitBtn15Click);
    onActions({ui.Deletebm_po, ui.Neco1}, &TForm2::Deletebm_poClick);
    onActions({ui.Viewresults1}, &TForm2::Viewresults1Click);
    // The filter has the window as its Qt parent and is deleted with it.
    new qx::TSizeRuleFilter(this);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        // A press of any button on the graph is taken here and not passed on. On the tab control
        // only the right button is taken, so left clicks still switch tabs.
        if (watched == ui.Image2) {
            Image2MouseDown(mouse->button(), at.x(), at.y());
            return true;
        }
        if (watched == ui.TabControl1 && mouse->button() == Qt::RightButton) {
            TabControl1MouseDown(mouse->button(), at.x(), at.y());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Clicks on the cursor pictures and Image1x act on the left button's release and still go
        // on to the base filter.
        if (watched == ui.Prep1)
            Prep1Click();
        else if (watched == ui.Prep2)
            Prep2Click();
        else if (watched == ui.Image1x)
            Image1xClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm2::Image2MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::RightButton) {
        PopupMenu2.popup(ui.Image2->mapToGlobal(QPoint(x, y)));
        return;
    }
    // A right click never reaches this point. A left click on a 600-pixel graph at x 150 stores
    // 0.25, and selector 1 passes true.
    qx::TMeasurement &record = m_windows.Records().Current();
    if (button != Qt::LeftButton || !record.Present)
        return;
    // The cursor is kept as a fraction of the image width, so it keeps its place on resizing.
    qx::PlaceUserCursor(record, CursorSelector == 1, float(x) / float(ui.Image2->width()));
    Redraw();
}

void TForm2::TabControl1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::RightButton)
        return;
    // The item names the record shown, whichever tab is under the mouse.
    ui.Neco1->setText(m_bookmarkPrefix + QLatin1Char(' ') +
                      TabCaption(m_windows.Records().CurrentRecord));
    PopupMenu1.popup(ui.TabControl1->mapToGlobal(QPoint(x, y)));
}

void TForm2::ShowCursorSelector(int selector)
{
    if (!m_windows.Records().Current().Present)
        return;
    // Without a record the selector and its pictures stay as they were. Selector 0 shows Prep1 and
    // 1 shows Prep2, so clicking the picture that is shown flips to the other cursor.
    CursorSelector = selector;
    ui.Prep1->setVisible(selector == 0);
    ui.Prep2->setVisible(selector == 1);
}

void TForm2::BitBtn14Click()
{
    ShowCursorSelector(0);
}
void TForm2::BitBtn15Click()
{
    ShowCursorSelector(1);
}
void TForm2::Prep1Click()
{
    ShowCursorSelector(1);
}
void TForm2::Prep2Click()
{
    ShowCursorSelector(0);
}

void TForm2::Deletebm_poClick()
{
    m_windows.Records().RemoveRecord();
}

void TForm2::Image1xClick()
{
    ui.Notice->setFocus();
    ui.Notice->setPlainText(QStringLiteral("???"));
}

// Restarting Timer3 on every resize postpones its timeout; Timer3Timer then stops it and redraws
// at the final size.
void TForm2::FormResize()
{
    // However many resize events come in a burst, the graph is drawn once, after them.
    Timer3.start();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}
