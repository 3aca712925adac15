#pragma once
// The main measurement window: record tabs, graph, archive files, notice, record list. Its
// handlers live beside the subsystem they belong to (files and notice here, graph in display/).
#include "app/designed_window.h"
#include "display/page_layout.h"
#include "measure/measurement_set.h"
#include "measure/record_run.h"
#include "measure/record_run_windows.h"
#include "measure/results.h"

#include "ui_tform2.h"

#include <QMenu>
#include <QTimer>

#include <memory>

class QPrinter;

namespace qx {
class TPrinterDialogs;
class TQtPrinterDialogs;
class TWindowSet;
} // namespace qx

class TForm2 : public qx::TDesignedWindow<Ui::TForm2, QMainWindow>, public qx::TSetView {
    Q_OBJECT
public:
    explicit TForm2(qx::TWindowSet &windows);
    ~TForm2() override;

    QTimer Timer3; // one-shot redraw after a tab change or resize
    QTimer Timer4; // opens the file named on the command line

    // Archive files.
    void ReadArchiveFile(const QString &path);
    void go_readfile();
    void go_savefile();
    // Writes the current record into the default folder under a dated name; false when not written.
    bool AutoArchive();
    // The caption that names the record's file.
    void SetFileLabel(const QString &text);

    // Notice.
    void NoticeChange();
    void NewNoticeClick();
    void ReadnoticeClick();
    void SavenoticeClick();
    void SetNoticeField(const QByteArray &text);
    QByteArray NoticeFieldText() const;
    // The field's text with every character kept, no-break spaces included.
    QString NoticePlainText() const;

    // Graph and tabs.
    void DrawGraph();
    void DrawUserCursors();
    void TabControl1Change();
    void Timer3Timer();
    void Viewresults_poClick();
    void Viewslope_poClick();
    // "View analysis": the brake analysis in the results window, its marks on the graph and its
    // rows on the page.
    void Viewanalysis_poClick();
    QAction *ViewAnalysisAction() const { return m_viewAnalysis; }
    // Texts beyond the design (the View menu's "View analysis") in the language loaded last.
    void ShowOwnTexts();
    void ShowViewChecks();
    // The View menu's ticks, taken away when their window closes.
    void SetViewResultsChecked(bool on);
    void SetValuesTableChecked(bool on);

    // Graph pictures, cursors, bookmarks and window size (display/main_window_graph.cpp,
    // display/main_window_cursors.cpp).
    void DrawStoredCursors();
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void TabControl1MouseDown(Qt::MouseButton button, int x, int y);
    void BitBtn14Click(); // also the Cursors menu's and the pop-up's "Meas. start"
    void BitBtn15Click(); // also "Meas. end"
    void Prep1Click();
    void Prep2Click();
    void Deletebm_poClick(); // also the bookmark pop-up's item
    void Viewresults1Click();
    void Image1xClick();
    void FormResize();

    int CursorSelector = 0; // 0: a click on the graph moves the start cursor, 1: the end
    QMenu PopupMenu1;       // bookmark pop-up: Neco1
    QMenu PopupMenu2;       // cursor pop-up: Measstart1, Measend1, Viewresults1
    // Values table, chart and primary data windows.
    void FillValuesTable() override;
    void FillPrimaryData();
    // The end of a draw of a usable record: keeps its cursor values for the chart and fills the
    // primary data window.
    void HandOverDraw(const qx::TDrawEvaluation &draw);
    void Opentable_poClick();
    void Viewprimary_poClick();
    void BitBtn16Click();
    qx::TMeasResults LastResults; // of the last draw of a usable record
    // Print menu and tool buttons (display/main_window_print.cpp). RenderPage builds the current
    // record's page and prints it, shows it in the preview or saves it as a bitmap file.
    void RenderPage(qx::TPageMode mode);
    void go_print();
    void Preview_poClick();
    void Savebmp_poClick();
    void go_printers();
    // The printer the program prints on, and the dialogs that choose and set it up (tests give
    // their own).
    QPrinter &Printer();
    void UsePrinterDialogs(qx::TPrinterDialogs &dialogs) { m_printerDialogs = &dialogs; }
    // The warning box of a file that could not be written.
    // "Path ... Error", in a box of the window that tried to write the file.
    void ShowPathError(QWidget *asker, const QString &path);
    // Record list and record run (main_window_transfer.cpp).
    void ReadRecClick();
    void StoppClick();
    void AllClick();
    void InvertClick();
    void Banky99Click(QListWidgetItem *item);
    void Read_heClick();
    // The record run goes on the exchange worker as one job; Stop reaches it from here.
    qx::TRecordRun &Run() { return m_run; }
    // From "Read" until the run's job has ended and its effects are shown.
    bool RecordRunActive() const { return m_runActive; }
    // The marks the record list shows (the window set's record marks).
    bool IsMarked(int entry) const;
    void SetMarked(int entry, bool on);
    // "Read" and "Stop" of this window and of the record selection dialog alike.
    void ShowReadButtons(bool on);
    void EnableStopButtons();
    // The user has confirmed the exit while an exchange was under way: the exchange stops at
    // its next safe point, then the port is closed and the program ends.
    bool ExitPending() const { return m_exitPending; }
    // Once no exchange holds the port: closes it and ends the program.
    void EndNow();

    void NewClick();
    void DefaultDirectory_poClick();
    void Aboutfirma_poClick(); // also BitBtn7
    // The Language menu: English, Czech, Slovak.
    void L1Click();
    void L2Click();
    void L3Click();
    void Timer4Timer();
    // Opens the file named on the command line once the window has had a moment to show.
    void OpenStartFileSoon();
    // Device setup and link (setup/main_window_setup.cpp, link/main_window_link.cpp).
    void SetupClick();
    // "View" / "View data": the record list window.
    void ViewClick();
    void SetCOMPortClick();
    void COMTestClick();
    // The exit question; true when the program is to end.
    bool AskExit();
    void go_exit();

    // TSetView
    void SelectTab(int slot) override;
    void SetTabCaption(int slot, const QString &caption) override;
    QString TabCaption(int slot) const override;
    void ClearFileLabel() override;
    void ShowRecordTexts() override;
    void Redraw() override;
    void HideResults() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The record run's job, once the port is free.
    void StartRecordRun();
    void ConnectHandlers();
    void SetUpGraphControls();
    void ShowCursorSelector(int selector);
    void ShowNoDataPicture();
    void ConnectViewHandlers();
    void ConnectPrintHandlers();
    qx::TPrinterDialogs &PrinterDialogs();
    qx::TPageTexts PageTexts() const;
    QString PreviewCaption() const;
    // After a page build: the graph, the values table when wanted, the cursors and the notice.
    void RefreshAfterPage(bool withValuesTable);
    void SetUpRecordRun();
    void EndProgram();

    qx::TWindowSet &m_windows;
    qx::TRecordRunWindows m_runWindows{m_windows};
    qx::TRecordRun m_run;
    bool m_exitPending = false;
    bool m_runActive = false;
    int m_timer4Ticks = 0;
    bool m_selectingTab = false;
    qx::TDrawEvaluation m_lastDraw; // of the graph drawn last: layout, results, stored marks
    QAction *m_viewAnalysis = nullptr;
    QString m_bookmarkPrefix;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<qx::TQtPrinterDialogs> m_qtPrinterDialogs;
    qx::TPrinterDialogs *m_printerDialogs = nullptr;
};
