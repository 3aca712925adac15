// The main window's Print menu and tool buttons: print, preview and picture export of the current
// record's page, and the printer set-up.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "common/file_write.h"
#include "display/analysis_texts.h"
#include "display/page_render.h"
#include "display/preview_window.h"
#include "display/printer_dialogs.h"
#include "display/results_window.h"
#include "setup/setup_window.h"

#include <QFileInfo>
#include <QPrinter>

void TForm2::ConnectPrintHandlers()
{
    connect(ui.BitBtn4, &QPushButton::clicked, this, &TForm2::go_print);
    connect(ui.Printall_po, &QAction::triggered, this, &TForm2::go_print);
    connect(ui.Preview_po, &QAction::triggered, this, &TForm2::Preview_poClick);
    connect(ui.Savebmp_po, &QAction::triggered, this, &TForm2::Savebmp_poClick);
    connect(ui.BitBtn10, &QPushButton::clicked, this, &TForm2::go_printers);
    connect(ui.Printer_po, &QAction::triggered, this, &TForm2::go_printers);
}

// Created on first use with high resolution and then kept, so choices made in the set-up and print
// dialogs carry over to later prints.
QPrinter &TForm2::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// A dialogs object set in m_printerDialogs is used when present; otherwise Qt's dialogs are
// created once, with this window as parent.
qx::TPrinterDialogs &TForm2::PrinterDialogs()
{
    if (m_printerDialogs)
        return *m_printerDialogs;
    if (!m_qtPrinterDialogs)
        m_qtPrinterDialogs = std::make_unique<qx::TQtPrinterDialogs>(this);
    return *m_qtPrinterDialogs;
}

qx::TPageTexts TForm2::PageTexts() const
{
    qx::TPageTexts texts;
    texts.HeaderLines = m_windows.Form3()->HeaderLines();
    // The captions are the first PageCaptionCount program texts, in slot order.
    for (int i = 0; i < qx::PageCaptionCount; ++i)
        texts.Captions[std::size_t(i)] = m_windows.State().ProgramTexts[std::size_t(i)];
    texts.ViewSlope = m_windows.State().ViewSlope;
    // The analysis is run again and the limits file read again for every page; without the
    // analysis view the page gets no analysis rows.
    if (m_windows.State().ViewAnalysis) {
        const qx::TBrakeAnalysis analysis = qx::AnalyseBraking(m_windows.Records().Current());
        const qx::TLimitsTable limits =
            qx::ReadLimitsFile(qx::LimitsFilePath(m_windows.State().ProgramFolder));
        texts.AnalysisRows = qx::AnalysisPageRows(
            analysis, qx::JudgeAnalysis(analysis, limits, m_windows.DSPForm()->AnalysisVehicle()),
            limits);
    }
    return texts;
}

QString TForm2::PreviewCaption() const
{
    // The menu item's caption without the mark in front of it.
    QString caption = ui.Preview_po->text();
    // Only one leading character is removed: "&Preview" becomes "Preview".
    if (caption.startsWith(QLatin1Char('&')) || caption.startsWith(QLatin1Char(' ')))
        caption.remove(0, 1);
    return caption;
}

void TForm2::RenderPage(qx::TPageMode mode)
{
    qx::TMeasurement &record = m_windows.Records().Current();
    // Printing paints straight onto the printer device. Preview and picture export share one
    // scene, rendered to an image at the mode's scale.
    if (mode == qx::pmPrint) {
        qx::PaintPageOnDevice(Printer(), record, PageTexts());
        return;
    }
    const qx::TPageGeometry page = qx::PageGeometry(qx::PageScale(mode));
    const QImage picture = qx::RenderPageImage(qx::BuildPageScene(record, page, PageTexts()));
    if (mode == qx::pmPreview) {
        m_windows.PreviewForm()->ShowPage(picture, PreviewCaption());
        return;
    }
    const QString chosen = m_windows.Dialogs().SaveFileName(
        m_windows.MessageText("Mlabel6"), QStringLiteral("*.bmp"), QStringLiteral("bmp"));
    // An empty name means the dialog was cancelled, and nothing is written.
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    if (!m_windows.MayWriteFile(this, path, qx::TBoxIcon::Question))
        return;
    // The page is shown in the preview window before the file is written; a failed write reports
    // the path.
    m_windows.PreviewForm()->DrawPage(picture);
    if (!qx::WriteWholeFile(path, qx::PageBitmapFile(picture)))
        ShowPathError(this, path);
}

// Rebuilds the window's graph, its user cursors and the notice after a page; the values table is
// refilled only when asked.
void TForm2::RefreshAfterPage(bool withValuesTable)
{
    DrawGraph();
    if (withValuesTable)
        FillValuesTable();
    DrawUserCursors();
    SetNoticeField(qx::FieldText(m_windows.Records().Current().NoticeText));
}

void TForm2::go_print()
{
    if (!m_windows.Records().Current().Present)
        return;
    // The window is refreshed even when the printer choice is cancelled.
    if (PrinterDialogs().ChoosePrinter(Printer()))
        RenderPage(qx::pmPrint);
    RefreshAfterPage(true);
}

void TForm2::Preview_poClick()
{
    if (!m_windows.Records().Current().Present)
        return;
    RenderPage(qx::pmPreview);
    RefreshAfterPage(true);
}

void TForm2::Savebmp_poClick()
{
    if (!m_windows.Records().Current().Present)
        return;
    RenderPage(qx::pmBitmap);
    // Picture export leaves the values table as it is.
    RefreshAfterPage(false);
}

void TForm2::go_printers()
{
    // Only sets up the printer; nothing is printed.
    PrinterDialogs().SetUpPrinter(Printer());
}
