/*
 * Binds a check list to the shared record marks in both directions and drives the record selection
 * dialog. SetUpMarksList fills one row per record from the marks. It repaints every box from one
 * snapshot whenever the marks change, and writes a box changed on the list back as a mark. The
 * dialog's buttons act only on the marks, the main window or its run, and the list follows through
 * the Changed signal.
 */
#include "measure/record_select_window.h"

#include "app/window_set.h"
#include "measure/main_window.h"
#include "measure/record_marks.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace qx {

void SetUpRecordList(QListWidget *list, TRecordMarks &marks)
{
    SetUpMarksList(list, marks, Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void SetUpMarksList(QListWidget *list, TRecordMarks &marks, Qt::ItemFlags flags)
{
    list->clear();
    // Row i shows the number i + 1, so the rows are numbered from one while the record indices
    // start at zero.
    for (int i = 0; i < DeviceRecords; ++i) {
        auto *item = new QListWidgetItem(QString::number(i + 1), list);
        item->setFlags(flags);
        item->setCheckState(marks.IsMarked(i) ? Qt::Checked : Qt::Unchecked);
    }
    // Marks changed on the thread of the exchanges reach the list through its event queue. The
    // boxes follow the marks with the list's signals blocked: a box set from a copy of the marks
    // must not write that copy back over a mark changed meanwhile.
    QObject::connect(&marks, &TRecordMarks::Changed, list, [list, &marks] {
        // One snapshot of the bits, so every box in this pass reflects the same state of the
        // marks.
        const TMarkBits bits = marks.Bits();
        const QSignalBlocker quiet(list);
        for (int i = 0; i < DeviceRecords; ++i)
            SetMarked(list, i, bits.test(std::size_t(i)));
    });
    QObject::connect(list, &QListWidget::itemChanged, list, [list, &marks](QListWidgetItem *item) {
        // The row is the record index because the rows were added in record order.
        marks.SetMarked(list->row(item), item->checkState() == Qt::Checked);
    });
}

bool IsMarked(const QListWidget *list, int entry)
{
    const QListWidgetItem *item = list->item(entry);
    // A row out of range has no item and counts as unmarked.
    return item && item->checkState() == Qt::Checked;
}

void SetMarked(QListWidget *list, int entry, bool marked)
{
    QListWidgetItem *item = list->item(entry);
    const Qt::CheckState state = marked ? Qt::Checked : Qt::Unchecked;
    // The box is set only when it differs, which avoids emitting itemChanged for a box that is
    // already right.
    if (item && item->checkState() != state)
        item->setCheckState(state);
}

} // namespace qx

TReadForm::TReadForm(qx::TWindowSet &windows) : m_windows(windows)
{
    // The boxes here are not user-checkable, so a click changes a mark only through Banky99Click,
    // once per click.
    qx::SetUpRecordList(ui.Banky99, m_windows.Marks());
    m_windows.ExchangeStarters().AddTransfer({ui.ReadRec});
    connect(ui.ReadRec, &QPushButton::clicked, this, &TReadForm::ReadRecClick);
    connect(ui.All, &QPushButton::clicked, this, &TReadForm::AllClick);
    connect(ui.Invert, &QPushButton::clicked, this, &TReadForm::InvertClick);
    connect(ui.Stopp, &QPushButton::clicked, this, &TReadForm::StoppClick);
    connect(ui.Banky99, &QListWidget::itemClicked, this, &TReadForm::Banky99Click);
}

void TReadForm::ShowReadButton(bool on)
{
    ui.ReadRec->setVisible(on);
}

void TReadForm::EnableStopButton()
{
    ui.Stopp->setEnabled(true);
}

void TReadForm::ReadRecClick()
{
    m_windows.Form2()->ReadRecClick();
}

void TReadForm::AllClick()
{
    m_windows.Marks().MarkAll();
}

void TReadForm::InvertClick()
{
    m_windows.Marks().InvertAll();
}

void TReadForm::Banky99Click(QListWidgetItem *item)
{
    m_windows.Marks().Invert(ui.Banky99->row(item));
}

void TReadForm::StoppClick()
{
    // Stop is only requested here; the button stays disabled until EnableStopButton turns it on
    // again.
    m_windows.Form2()->Run().RequestStop();
    ui.Stopp->setEnabled(false);
}
