#include "calib/calib_view_window.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

TCalViewForm::TCalViewForm(QWidget *parent) : TDesignedWindow(parent)
{
    m_printDialog = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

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
    if (!m_printDialog(printer))
        return false;
    ui.ED->document()->print(&printer);
    return true;
}
