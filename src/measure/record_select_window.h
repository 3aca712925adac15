#pragma once
// The record selection dialog: a five-column check list of the instrument's 128 records that
// mirrors the main window's list, with "Read", "Select all", "Invert" and "Stop".
#include "app/designed_window.h"

#include "ui_treadform.h"

#include <QList>

class QListWidget;
class QListWidgetItem;

namespace qx {

class TWindowSet;

// Entries "1" to "128", each with an unmarked check box. A click on an entry inverts its mark,
// whether on the box or on the number.
void SetUpRecordList(QListWidget *list);
bool IsMarked(const QListWidget *list, int entry);
void SetMarked(QListWidget *list, int entry, bool marked);
void InvertMark(QListWidget *list, int entry);
void MarkAll(QListWidget *list);
void InvertMarks(QListWidget *list);
void ClearMarks(QListWidget *list);
// The marks entry by entry; setting them leaves entries beyond the given ones as they are.
QList<bool> Marks(const QListWidget *list);
void SetMarks(QListWidget *list, const QList<bool> &marks);

} // namespace qx

class TReadForm : public qx::TDesignedWindow<Ui::TReadForm> {
    Q_OBJECT
public:
    explicit TReadForm(qx::TWindowSet &windows);

    void ReadRecClick();
    void AllClick();
    void InvertClick();
    void Banky99Click(QListWidgetItem *item);
    void StoppClick();

    // The list's marks, which mirror the main window's record list.
    QList<bool> Marks() const;
    void SetMarks(const QList<bool> &marks);
    void SetMarked(int entry, bool on);
    void ClearMarks();
    void ShowReadButton(bool on);
    void EnableStopButton();

private:
    // The main window's list takes the dialog's marks.
    void CopyToMainList();

    qx::TWindowSet &m_windows;
};
