#pragma once
// The calibration report window: the report laid out in the rich-text control ED, printed
// through the print dialog.
#include "app/designed_window.h"

#include "ui_tcalviewform.h"

#include <QString>

#include <functional>

class QPrinter;

class TCalViewForm : public qx::TDesignedWindow<Ui::TCalViewForm> {
public:
    explicit TCalViewForm(QWidget *parent = nullptr);

    void ShowReport(const QString &report);
    QString ReportText() const;
    // The print dialog, then ED on the chosen printer with an empty document title. False when
    // the dialog was cancelled.
    bool PrintReport();
    // What stands for the print dialog (tests): true prints on the printer it set up.
    void SetPrintDialog(std::function<bool(QPrinter &)> dialog)
    {
        m_printDialog = std::move(dialog);
    }

private:
    std::function<bool(QPrinter &)> m_printDialog;
};
