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

void CopyMarks(const QListWidget *from, QListWidget *to)
{
    for (int i = 0; i < from->count() && i < to->count(); ++i)
        SetMarked(to, i, IsMarked(from, i));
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

void TReadForm::CopyToMainList()
{
    qx::CopyMarks(ui.Banky99, m_windows.Form2()->ui.Banky99);
}

void TReadForm::ReadRecClick()
{
    qx::CopyMarks(m_windows.Form2()->ui.Banky99, ui.Banky99);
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
