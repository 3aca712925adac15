#include "display/printer_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace qx {

bool TQtPrinterDialogs::ChoosePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    // One page, one record: no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

void TQtPrinterDialogs::SetUpPrinter(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, m_parent);
    dialog.exec();
}

} // namespace qx
