#pragma once
// The print dialog and the printer set-up dialog of the main window, both on the one printer the
// program prints on; tests answer them instead of the user.
class QPrinter;
class QWidget;

namespace qx {

class TPrinterDialogs {
public:
    virtual ~TPrinterDialogs() = default;
    // The system's print dialog; true when the user confirms printing.
    virtual bool ChoosePrinter(QPrinter &printer) = 0;
    // Paper, orientation and, where the system offers it, the printer itself.
    virtual void SetUpPrinter(QPrinter &printer) = 0;
};

class TQtPrinterDialogs : public TPrinterDialogs {
public:
    explicit TQtPrinterDialogs(QWidget *parent) : m_parent(parent) {}
    bool ChoosePrinter(QPrinter &printer) override;
    void SetUpPrinter(QPrinter &printer) override;

private:
    QWidget *m_parent;
};

} // namespace qx
