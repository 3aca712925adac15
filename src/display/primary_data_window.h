#pragma once
// The primary data window: the current record's header values as the instrument delivered them.
#include "app/designed_window.h"

#include "ui_tprimform.h"

namespace qx {
class TWindowSet;
}

class TPrimForm : public qx::TDesignedWindow<Ui::TPrimForm> {
    Q_OBJECT
public:
    explicit TPrimForm(qx::TWindowSet &windows);

    // Writes the value column for the current record, with the system's decimal separator.
    void FillPrimaryData();
    // An empty slot or an unusable record: the value column is empty.
    void ShowNoRecord();
    void ClosedClick() { close(); }
    // The descriptions whole and the record's channel in the language chosen now.
    void ShowOwnTexts();

private:
    void SetCell(int column, int row, const QString &text);
    void FitDescriptions();

    qx::TWindowSet &m_windows;
    bool m_filled = false;      // the value column shows a record
    int m_descriptionWidth = 0; // the least width of the descriptions' column
};
