/*
 * Wires up the main measurement window and forwards most of its commands to the shared window set:
 * languages, folders, the about box, dialogs, the record set and the other windows. The
 * constructor builds one tab per record slot, then connects buttons and menu actions to handlers
 * that take no arguments. The TSetView methods at the end are what the measurement set calls to
 * keep tabs, the file label and the graph in step with its slots. Closing the window and the Exit
 * commands both ask first, and the program ends only through EndProgram.
 */
#include "measure/main_window.h"

#include "app/about_window.h"
#include "app/call_up.h"
#include "app/folder_window.h"
#include "app/start_window.h"
#include "app/window_set.h"
#include "calib/calib_window.h"
#include "display/printer_dialogs.h"
#include "display/results_window.h"
#include "display/values_table_window.h"

#include <QCloseEvent>
#include <QPrinter>

TForm2::TForm2(qx::TWindowSet &windows)
    // Each run takes the window set's port again when it starts: a test may give it another.
    : m_windows(windows), m_run(windows.Port(), windows.Records(), m_runWindows)
{
    // A 10 ms single-shot timer, so the redraw after a tab change or resize runs once, after the
    // event that asked for it has returned.
    Timer3.setInterval(10);
    Timer3.setSingleShot(true);
    // Repeats every 300 ms until Timer4Timer stops it; only its first tick opens the start file.
    Timer4.setInterval(300);
    ui.TabControl1->setExpanding(false);
    ui.TabControl1->setUsesScrollButtons(true);
    // Captions "1" to "151", one tab per slot of the ring; ClearSet and RemoveRecord restore these
    // same numbers.
    for (int i = 0; i < qx::MaxRecords; ++i)
        ui.TabControl1->addTab(QString::number(i + 1));
    ui.Image2->setAutoFillBackground(true);
    ConnectHandlers();
    SetUpGraphControls();
    ConnectViewHandlers();
    ConnectPrintHandlers();
    SetUpRecordRun();
}

TForm2::~TForm2() = default;

void TForm2::ConnectHandlers()
{
    // The wrapper lambda drops the clicked(bool) and triggered(bool) arguments, so that handlers
    // taking no parameters can be connected through a member pointer.
    const auto onClick = [this](QAbstractButton *button, void (TForm2::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    const auto onAction = [this](QAction *action, void (TForm2::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    onAction(ui.New_po, &TForm2::NewClick);
    onClick(ui.BitBtn5, &TForm2::NewClick);
    onAction(ui.Readfile_po, &TForm2::go_readfile);
    onClick(ui.BitBtn6, &TForm2::go_readfile);
    onAction(ui.Savefile_po, &TForm2::go_savefile);
    onClick(ui.BitBtn8, &TForm2::go_savefile);
    onAction(ui.NewNotice, &TForm2::NewNoticeClick);
    onClick(ui.BitBtn11, &TForm2::NewNoticeClick);
    onAction(ui.Readnotice, &TForm2::ReadnoticeClick);
    onClick(ui.BitBtn12, &TForm2::ReadnoticeClick);
    onAction(ui.Savenotice, &TForm2::SavenoticeClick);
    onClick(ui.BitBtn13, &TForm2::SavenoticeClick);
    onAction(ui.Viewresults_po, &TForm2::Viewresults_poClick);
    onAction(ui.Viewslope_po, &TForm2::Viewslope_poClick);
    onAction(ui.DefaultDirectory_po, &TForm2::DefaultDirectory_poClick);
    onAction(ui.Aboutfirma_po, &TForm2::Aboutfirma_poClick);
    onClick(ui.BitBtn7, &TForm2::Aboutfirma_poClick);
    onAction(ui.Exit_po, &TForm2::go_exit);
    onAction(ui.Exit_he, &TForm2::go_exit);
    onAction(ui.L1, &TForm2::L1Click);
    onAction(ui.L2, &TForm2::L2Click);
    onAction(ui.L3, &TForm2::L3Click);
    onAction(ui.Setup, &TForm2::SetupClick);
    onAction(ui.Viewdata_po, &TForm2::ViewClick);
    onAction(ui.View, &TForm2::ViewClick);
    onClick(ui.BitBtn2, &TForm2::ViewClick);
    onClick(ui.BitBtn1, &TForm2::SetupClick);
    onAction(ui.SetCOMPort, &TForm2::SetCOMPortClick);
    onClick(ui.BitBtn9, &TForm2::SetCOMPortClick);
    onAction(ui.COMTest, &TForm2::COMTestClick);
    onClick(ui.BitBtn3, &TForm2::COMTestClick);
    connect(ui.Calib, &QAbstractButton::clicked, this,
            [this] { qx::CallUp(*m_windows.CalibForm()); });
    connect(ui.Notice, &QTextEdit::textChanged, this, &TForm2::NoticeChange);
    // Tab changes made by code through SelectTab set m_selectingTab, so only a user's click
    // reaches TabControl1Change.
    connect(ui.TabControl1, &QTabBar::currentChanged, this, [this] {
        if (!m_selectingTab)
            TabControl1Change();
    });
    connect(&Timer3, &QTimer::timeout, this, &TForm2::Timer3Timer);
    connect(&Timer4, &QTimer::timeout, this, &TForm2::Timer4Timer);
}

void TForm2::L1Click()
{
    // Index 0, 1 and 2 follow the Language menu's order: English, Czech, Slovak.
    m_windows.ChooseLanguage(0);
}

void TForm2::L2Click()
{
    m_windows.ChooseLanguage(1);
}

void TForm2::L3Click()
{
    m_windows.ChooseLanguage(2);
}

void TForm2::DefaultDirectory_poClick()
{
    m_windows.FolderForm()->ShowFolderChoice();
}

void TForm2::Aboutfirma_poClick()
{
    m_windows.AboutBox()->show();
}

void TForm2::NewClick()
{
    // With this window as the set's view, ClearSet also resets the tab captions, the file label
    // and the texts, then redraws and hides the results window.
    m_windows.Records().ClearSet();
}

void TForm2::OpenStartFileSoon()
{
    Timer4.start();
}

void TForm2::Timer4Timer()
{
    // The counter is never reset, so only the first tick reads the file named at start.
    if (++m_timer4Ticks != 1)
        return;
    const QString &file = m_windows.State().StartFile;
    ui.File->setText(file);
    Timer4.stop();
    ReadArchiveFile(file);
}

bool TForm2::AskExit()
{
    TDSPForm *results = m_windows.DSPForm();
    // Despite its name, this is true when the results window is on show and not minimised. It is
    // minimised for the question and restored only on "no"; on "yes" it stays minimised while the
    // program ends.
    const bool minimised = results->isVisible() && !results->isMinimized();
    if (minimised)
        results->showMinimized();
    const bool yes =
        m_windows.Dialogs().AskYesNo(this, m_windows.MessageText("Mlabel1"),
                                     m_windows.MessageText("Mlabel11"), qx::TBoxIcon::Question);
    if (!yes && minimised)
        results->showNormal();
    return yes;
}

void TForm2::go_exit()
{
    if (AskExit())
        EndProgram();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // The close is always refused here; the program ends through EndProgram, which may first wait
    // for an exchange to give up the port.
    event->ignore();
    if (AskExit())
        EndProgram();
}

void TForm2::SelectTab(int slot)
{
    // The flag covers the currentChanged signal that setCurrentIndex emits. The set calls this
    // from NextSlot, ClearSet and RemoveRecord, where the slot is already chosen.
    m_selectingTab = true;
    ui.TabControl1->setCurrentIndex(slot);
    m_selectingTab = false;
}

void TForm2::SetTabCaption(int slot, const QString &caption)
{
    ui.TabControl1->setTabText(slot, caption);
}

QString TForm2::TabCaption(int slot) const
{
    return ui.TabControl1->tabText(slot);
}

void TForm2::SetFileLabel(const QString &text)
{
    ui.File->setText(text);
}

void TForm2::ClearFileLabel()
{
    ui.File->clear();
}

void TForm2::Redraw()
{
    // The graph is drawn before the values table and the user cursors, which go on top of it.
    DrawGraph();
    // An empty slot shows no numbers of the record shown before it.
    if (m_windows.Records().Current().Present)
        FillValuesTable();
    else
        m_windows.TableForm()->ShowNoRecord();
    DrawUserCursors();
}

void TForm2::HideResults()
{
    m_windows.DSPForm()->hide();
}
