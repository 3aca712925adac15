#pragma once
// The values table window: the current record as numbers, saved, copied, exported to the
// spreadsheet program and read back as text tables.
#include "app/designed_window.h"
#include "common/text_grid.h"
#include "display/table_file_dialogs.h"

#include "ui_ttableform.h"

namespace qx {
class TWindowSet;
}

class TTableForm : public qx::TDesignedWindow<Ui::TTableForm> {
    Q_OBJECT
public:
    explicit TTableForm(qx::TWindowSet &windows);

    // Refills the table from the current record and the results window's labels.
    void FillValuesTable();
    // An empty slot: the data columns are empty.
    void ShowNoRecord();
    void ConvertDecimalMarks(bool eu);
    // The table as text with the separator, also kept in ED.
    QString BuildTableText(QChar separator);
    void ParseTableText();

    void SaveTClick();
    void CopyTClick();
    void ExcelTClick();
    void ReadTClick();
    void NewTClick();
    void EUFormatClick() { ConvertDecimalMarks(ui.EUFormat->isChecked()); }

    // After "Copy all" the data cells show teal with yellow text until the window is opened again.
    bool CopiedMark = false;
    void SetCopiedMark(bool copied);

    const qx::TTextGrid &Grid() const { return m_grid; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowGrid();
    void SetColumnWidths();

    qx::TWindowSet &m_windows;
    qx::TTextGrid m_grid;
    qx::TTableFile m_file;
};
