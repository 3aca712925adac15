/*
 * Puts the report text into the control ED, returns it as plain text, and prints ED through the
 * installed printer dialogs, which are the system's unless UsePrinterDialogs replaced them.
 */
#include "calib/calib_view_window.h"

#include <QPrinter>
#include <QTextDocument>

TCalViewForm::TCalViewForm(QWidget *parent) : TDesignedWindow(parent) {}

void TCalViewForm::ShowReport(const QString &report)
{
    ui.ED->setPlainText(report);
}

QString TCalViewForm::ReportText() const
{
    return ui.ED->toPlainText();
}

bool TCalViewForm::PrintReport()
{
    QPrinter printer;
    printer.setDocName(QString());
    if (!m_printerDialogs->ChoosePrinter(printer))
        return false;
    ui.ED->document()->print(&printer);
    return true;
}
