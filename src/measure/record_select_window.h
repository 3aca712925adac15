#pragma once
// The record selection dialog: a five-column check list of the instrument's 128 records that
// mirrors the main window's list, with "Read", "Select all", "Invert" and "Stop".
#include "app/designed_window.h"

#include "ui_treadform.h"

class QListWidget;
class QListWidgetItem;

namespace qx {

class TRecordMarks;
class TWindowSet;

// Entries "1" to "128", each with a check box that shows the mark of its record in `marks`
// and gives the mark a box changed on the list itself. The window handles clicks, so that one
// click inverts a mark once wherever it lands on the entry.
void SetUpRecordList(QListWidget *list, TRecordMarks &marks);
// The same with entries of the given flags (user-checkable boxes change their marks themselves).
void SetUpMarksList(QListWidget *list, TRecordMarks &marks, Qt::ItemFlags flags);
// The check box of an entry.
bool IsMarked(const QListWidget *list, int entry);
void SetMarked(QListWidget *list, int entry, bool marked);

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

    void ShowReadButton(bool on);
    void EnableStopButton();

private:
    qx::TWindowSet &m_windows;
};
