#include "measure/record_select_window.h"

#include "app/window_set.h"
#include "measure/main_window.h"
#include "measure/record_transfer.h"

#include <QListWidget>

namespace qx {

void SetUpRecordList(QListWidget *list)
{
    list->clear();
    for (int i = 0; i < DeviceRecords; ++i) {
        auto *item = new QListWidgetItem(QString::number(i + 1), list);
        // The box is drawn from the check state; clicks are handled by the window, so that one
        // click inverts a mark once wherever it lands on the entry.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

bool IsMarked(const QListWidget *list, int entry)
{
    const QListWidgetItem *item = list->item(entry);
    return item && item->checkState() == Qt::Checked;
}

void SetMarked(QListWidget *list, int entry, bool marked)
{
    if (QListWidgetItem *item = list->item(entry))
        item->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
}

void InvertMark(QListWidget *list, int entry)
{
    SetMarked(list, entry, !IsMarked(list, entry));
}

void MarkAll(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        SetMarked(list, i, true);
}

void InvertMarks(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        InvertMark(list, i);
}

void ClearMarks(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        SetMarked(list, i, false);
}

QList<bool> Marks(const QListWidget *list)
{
    QList<bool> marks;
    for (int i = 0; i < list->count(); ++i)
        marks.append(IsMarked(list, i));
    return marks;
}

void SetMarks(QListWidget *list, const QList<bool> &marks)
{
    for (int i = 0; i < marks.size() && i < list->count(); ++i)
        SetMarked(list, i, marks[i]);
}

} // namespace qx

TReadForm::TReadForm(qx::TWindowSet &windows) : m_windows(windows)
{
    qx::SetUpRecordList(ui.Banky99);
    connect(ui.ReadRec, &QPushButton::clicked, this, &TReadForm::ReadRecClick);
    connect(ui.All, &QPushButton::clicked, this, &TReadForm::AllClick);
    connect(ui.Invert, &QPushButton::clicked, this, &TReadForm::InvertClick);
    connect(ui.Stopp, &QPushButton::clicked, this, &TReadForm::StoppClick);
    connect(ui.Banky99, &QListWidget::itemClicked, this, &TReadForm::Banky99Click);
}

QList<bool> TReadForm::Marks() const
{
    return qx::Marks(ui.Banky99);
}

void TReadForm::SetMarks(const QList<bool> &marks)
{
    qx::SetMarks(ui.Banky99, marks);
}

void TReadForm::SetMarked(int entry, bool on)
{
    qx::SetMarked(ui.Banky99, entry, on);
}

void TReadForm::ClearMarks()
{
    qx::ClearMarks(ui.Banky99);
}

void TReadForm::ShowReadButton(bool on)
{
    ui.ReadRec->setVisible(on);
}

void TReadForm::EnableStopButton()
{
    ui.Stopp->setEnabled(true);
}

void TReadForm::CopyToMainList()
{
    m_windows.Form2()->SetMarks(Marks());
}

void TReadForm::ReadRecClick()
{
    SetMarks(m_windows.Form2()->Marks());
    m_windows.Form2()->ReadRecClick();
}

void TReadForm::AllClick()
{
    qx::MarkAll(ui.Banky99);
    CopyToMainList();
}

void TReadForm::InvertClick()
{
    qx::InvertMarks(ui.Banky99);
    CopyToMainList();
}

void TReadForm::Banky99Click(QListWidgetItem *item)
{
    qx::InvertMark(ui.Banky99, ui.Banky99->row(item));
    CopyToMainList();
}

void TReadForm::StoppClick()
{
    m_windows.Form2()->Run().RequestStop();
    ui.Stopp->setEnabled(false);
}
