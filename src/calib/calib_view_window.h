#pragma once
// The calibration report window: the report laid out in the rich-text control ED, printed
// through the print dialog.
#include "app/designed_window.h"
#include "display/printer_dialogs.h"

#include "ui_tcalviewform.h"

#include <QString>

class TCalViewForm : public qx::TDesignedWindow<Ui::TCalViewForm> {
public:
    explicit TCalViewForm(QWidget *parent = nullptr);

    void ShowReport(const QString &report);
    QString ReportText() const;
    // The print dialog, then ED on the chosen printer with an empty document title. False when
    // the dialog was cancelled.
    bool PrintReport();
    // What the print dialog goes through (tests answer it); the system's dialog by default.
    void UsePrinterDialogs(qx::TPrinterDialogs &dialogs) { m_printerDialogs = &dialogs; }

private:
    qx::TQtPrinterDialogs m_qtPrinterDialogs{this};
    qx::TPrinterDialogs *m_printerDialogs = &m_qtPrinterDialogs;
};
