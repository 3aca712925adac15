/*
 * Runs the calibration window. The table widget is built once from the session's table, and later
 * only its value and check cells and the boxes are refreshed from the session. Typed cells reach
 * the session only through TakeTableEdits, which read-all, write-all, save and actualise call
 * before they use the table. Transfers run as exchange-worker jobs that capture their input when
 * they start. Their results, progress and warnings are queued back to the window thread, and
 * warnings also wait until the port is free. While the lock is closed, every control except the
 * password edit is hidden.
 */
#include "calib/calib_window.h"

#include "app/size_rule_filter.h"
#include "app/window_set.h"
#include "calib/calib_files.h"
#include "calib/calib_report.h"
#include "calib/calib_view_window.h"
#include "common/file_write.h"
#include "common/own_texts.h"
#include "link/com_port.h"
#include "link/exchange_worker.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "link/queued_call.h"
#include "measure/main_window.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidgetItem>

namespace {

// Design widths in column order (No, EE addr, Bank No, Description, Value, Check). FitHeading only
// ever widens a column beyond these.
const int ColumnWidths[qx::CalibTableColumns] = {50, 50, 50, 125, 250, 50};

// A column keeps its design width and grows to show its heading whole.
void FitHeading(QTableWidget &table, int column)
{
    // For example, a heading whose size hint is 80 widens column 0 from 50 to 80, while a hint of
    // 30 leaves it at 50.
    table.setColumnWidth(
        column, std::max(ColumnWidths[column], table.horizontalHeader()->sectionSizeHint(column)));
}

// None falls back to the Window colour of the given palette, so the box looks unmarked against the
// form it sits on.
QColor BoxColour(qx::TBoxColour colour, const QPalette &base)
{
    switch (colour) {
    case qx::TBoxColour::Green:
        return Qt::green;
    case qx::TBoxColour::Red:
        return Qt::red;
    case qx::TBoxColour::None:
        break;
    }
    return base.color(QPalette::Window);
}

} // namespace

TCalibForm::TCalibForm(qx::TWindowSet &windows)
    : m_windows(windows), m_lock(windows.State().ProgramFolder)
{
    new qx::TSizeRuleFilter(this);
    // Creates the table items that ShowSession and TakeTableEdits dereference through item(r, c),
    // so it has to run before either of them can be called.
    BuildTable();
    for (int i = 0; i < qx::CalibCheckBoxCount; ++i) {
        QCheckBox *box = Box(i);
        // Outputs only: the check sets them, the technician does not.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        // Without auto-fill the Window colour that ShowBoxes puts into the box's palette would not
        // be painted behind the box.
        box->setAutoFillBackground(true);
    }
    ConnectHandlers();
    // Runs last, so that its ApplyLock hides or shows controls that already exist and are
    // connected.
    CheckLock();
}

void TCalibForm::ConnectHandlers()
{
    // Wraps a member-function pointer in a lambda, so each button's clicked signal reaches a
    // handler that takes no arguments.
    const auto onClick = [this](QAbstractButton *button, void (TCalibForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    // "New", "Actual" and "Load" change the table a read fills or a write was taken from.
    m_windows.ExchangeStarters().Add(
        {ui.Readall, ui.Writeall, ui.Read, ui.New, ui.Actual, ui.Load});
    // Cleared on every Finished from the worker. StartExchange sets it from whether Start accepted
    // the job.
    connect(&m_windows.Worker(), &qx::TExchangeWorker::Finished, this,
            [this] { m_exchangeRunning = false; });
    onClick(ui.Readall, &TCalibForm::ReadallClick);
    onClick(ui.Writeall, &TCalibForm::WriteallClick);
    onClick(ui.Read, &TCalibForm::ReadClick);
    onClick(ui.Actual, &TCalibForm::ActualClick);
    onClick(ui.New, &TCalibForm::NewClick);
    onClick(ui.Save, &TCalibForm::SaveClick);
    onClick(ui.Load, &TCalibForm::LoadClick);
    onClick(ui.Print, &TCalibForm::PrintClick);
    onClick(ui.Print_pi, &TCalibForm::PrintClick);
    onClick(ui.Return, &TCalibForm::go_exit);
    onClick(ui.Return_pi, &TCalibForm::go_exit);
    // The tick goes straight into the session; nothing in this file reads it back.
    connect(ui.Correction, &QCheckBox::toggled, this,
            [this](bool on) { m_session.Correction = on; });
    // Enter arrives as returnPressed and is passed on as 13, the only key PassEditKeyPress acts
    // on.
    connect(ui.PassEdit, &QLineEdit::returnPressed, this, [this] { PassEditKeyPress(13); });
}

void TCalibForm::BuildTable()
{
    QTableWidget *table = ui.TBS;
    // One row more than there are value rows: row 0 carries the headings, and value rows start at
    // 1.
    table->setRowCount(qx::CalibTableRows);
    table->setColumnCount(qx::CalibTableColumns);
    const qx::TCalibTable &cells = m_session.Table;
    QStringList headings;
    for (int c = 0; c < qx::CalibTableColumns; ++c) {
        headings.append(cells.Cell(c, 0));
        for (int r = 0; r < qx::CalibTableRows; ++r)
            table->setItem(r, c, new QTableWidgetItem(cells.Cell(c, r)));
    }
    // The heading row stays in view while the rows scroll: the view's own header carries it.
    table->setHorizontalHeaderLabels(headings);
    table->horizontalHeader()->setVisible(true);
    for (int c = 0; c < qx::CalibTableColumns; ++c)
        FitHeading(*table, c);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The header shows the headings, so row 0 is hidden. Its items still take the language texts,
    // which the itemChanged handler below copies into the header.
    table->setRowHidden(0, true);
    table->verticalHeader()->setMinimumSectionSize(15);
    table->verticalHeader()->setDefaultSectionSize(15);
    table->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: gray; }"));
    // The language texts write the headings into the hidden heading row: the header shows them.
    // A column grows to show its heading whole.
    connect(table, &QTableWidget::itemChanged, this, [table](QTableWidgetItem *item) {
        const int c = item->column();
        QTableWidgetItem *heading = table->horizontalHeaderItem(c);
        // Edits below row 0, and columns without a header item, are ignored here.
        if (item->row() != 0 || !heading)
            return;
        heading->setText(item->text());
        FitHeading(*table, c);
    });
}

void TCalibForm::ShowOwnTexts()
{
    // The remembered word is known only by its digest: the edit stays empty and says so.
    ui.PassEdit->setPlaceholderText(m_rememberedInEdit ? qx::OwnText("remembered, press Enter")
                                                       : QString());
}

QCheckBox *TCalibForm::Box(int index) const
{
    // Looked up by the object name CalibBoxName gives. Every caller dereferences the result, so
    // each index below CalibCheckBoxCount needs a box of that name in the form.
    return findChild<QCheckBox *>(QLatin1String(qx::CalibBoxName(index)));
}

void TCalibForm::ShowSession()
{
    const qx::TCalibTable &cells = m_session.Table;
    // Only the value and check columns are refreshed. The number, address, bank and description
    // cells keep what BuildTable put there.
    for (int r = 0; r < qx::CalibTableRows; ++r)
        for (int c : {qx::ValueColumn, qx::CheckColumn})
            ui.TBS->item(r, c)->setText(cells.Cell(c, r));
    ShowBoxes();
}

void TCalibForm::ShowBoxes()
{
    for (int i = 0; i < qx::CalibCheckBoxCount; ++i) {
        QCheckBox *box = Box(i);
        box->setChecked(m_session.Boxes.Ticked[std::size_t(i)]);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window,
                         BoxColour(m_session.Boxes.Colour[std::size_t(i)], this->palette()));
        box->setPalette(palette);
    }
}

void TCalibForm::TakeTableEdits()
{
    // Row 0 is skipped so headings are never taken as values. Every value row is copied whether
    // edited or not; the session's table tells untouched rows apart by what it last showed.
    for (int r = 1; r < qx::CalibTableRows; ++r)
        m_session.Table.SetValue(r, ui.TBS->item(r, qx::ValueColumn)->text());
}

bool TCalibForm::PortFree() const
{
    return !m_windows.Port().Busy();
}

void TCalibForm::StartExchange(std::function<void(qx::TExchangeJob &)> job)
{
    // A job the worker refuses leaves the flag false.
    m_exchangeRunning = m_windows.Worker().Start(m_windows.Port(), std::move(job));
}

void TCalibForm::Queue(std::function<void()> call)
{
    qx::QueueCall(this, std::move(call));
}

void TCalibForm::WarnWhenPortFree(const QString &message)
{
    // The message is captured by value because the call may run later, after this function has
    // returned.
    m_windows.WhenPortFree([this, message] {
        m_windows.Dialogs().ShowMessage(this, m_windows.MessageText("Mlabel1"), message,
                                        qx::TBoxIcon::Warning);
    });
}

void TCalibForm::ReadallClick()
{
    if (!LockOpen() || !PortFree())
        return;
    // Edits are taken first, then the session is cleared and shown, so the cells stay empty while
    // the read runs.
    TakeTableEdits();
    m_session.ClearValues();
    ShowSession();
    StartExchange([this](qx::TExchangeJob &job) {
        QByteArray reply;
        // Any outcome other than Done ends the job without queuing anything, which leaves the
        // table cleared.
        if (qx::ReadCalibMemory(job.Port(), reply) != qx::TCalibOutcome::Done)
            return;
        // The reply is copied into the queued call because the job's local array is gone once the
        // job returns. For example, a 700-byte reply is taken and then warned about as 700 of
        // 1024.
        Queue([this, reply] {
            m_session.TakeMemoryReply(reply);
            ShowSession();
            // The rest of the table still shows the image before: the technician must know.
            if (reply.size() < qx::CalibMemorySize)
                WarnWhenPortFree(qx::OwnText("The instrument sent %1 of %2 bytes.")
                                     .arg(reply.size())
                                     .arg(qx::CalibMemorySize));
        });
    });
}

void TCalibForm::WriteallClick()
{
    if (!LockOpen() || !PortFree())
        return;
    TakeTableEdits();
    // Never an image nobody filled, and never one other than what the table shows.
    const QByteArray bytes = m_session.BytesToWrite();
    // An empty array means the session has no image to write: a beep and a warning, and nothing is
    // sent.
    if (bytes.isEmpty()) {
        m_windows.Dialogs().Beep();
        const QString why = qx::OwnText(
            "Read the whole memory from the instrument or load a whole memory file first.");
        m_windows.Dialogs().ShowMessage(this, m_windows.MessageText("Mlabel1"), why,
                                        qx::TBoxIcon::Warning);
        return;
    }
    // Shown before the question, so the technician sees the cells and box colours for the image
    // about to be written.
    ShowSession();
    // An image whose banks fail their check (a stray file, a cut read) is no calibration: the
    // technician decides, and Enter keeps it off the instrument.
    if (const std::vector<int> failing = m_session.FailingBanks(); !failing.empty()) {
        QStringList names;
        // Bank to box: bank / 3 * 4 + bank % 3 maps banks 0 to 2 to boxes 0 to 2 and bank 3 to box
        // 4, skipping every fourth box. For example, bank 7 gives 2 * 4 + 1 = 9.
        for (int bank : failing)
            names << Box(bank / 3 * 4 + bank % 3)->text();
        const QString question =
            qx::OwnText("These banks fail their check: %1. Write the memory to the instrument?")
                .arg(names.join(QStringLiteral(", ")));
        if (!m_windows.Dialogs().AskYesNo(this, m_windows.MessageText("Mlabel1"), question,
                                          qx::TBoxIcon::Warning, qx::TDefaultButton::No))
            return;
    }
    // The bytes are captured now, so the write sends this image even if the table changes while it
    // runs.
    StartExchange([this, bytes](qx::TExchangeJob &job) {
        // The window itself is the write view; its calls come on the worker's thread. The stop
        // lambda holds the job by reference and is used only inside this call.
        const qx::TCalibWriteResult result =
            qx::WriteCalibMemory(job.Port(), bytes, *this, [&job] { return job.StopRequested(); });
        // Only NotAcknowledged is reported. Stopped, PortBusy, NoAnswer and the other outcomes end
        // silently here.
        if (result.Outcome != qx::TCalibOutcome::NotAcknowledged)
            return;
        // The memory now holds new bytes up to there and old ones after: it must be written
        // again.
        Queue([this, result] {
            // First queued to the window thread, then delayed until the port is free. For example,
            // a failure at address 300 reads "300 of 1024 bytes".
            m_windows.WhenPortFree([this, result] {
                TCOMForm::ShowLinkTestMessage(
                    this, m_windows, qx::TLinkTestResult{qx::TLinkTestOutcome::NotConnected, {}},
                    qx::CalibPartlyWrittenText(result));
            });
        });
    });
}

void TCalibForm::WriteStarted()
{
    Queue([this] {
        // Set inside the queued call, so ApplyLock, which also runs on the window thread, sees the
        // bar's state as it is shown.
        m_writing = true;
        ui.Label1->setText(qx::OwnText("Count"));
        ui.ProgressBar1->setValue(0);
        ui.ProgressBar1->show();
        ui.Label1->show();
    });
}

void TCalibForm::ByteSent(int address)
{
    Queue([this, address] {
        // The bar shows the address being sent, so the label reads "Count 0 of 1024" while the
        // first byte goes out.
        ui.ProgressBar1->setValue(address);
        ui.Label1->setText(qx::OwnText("Count %1 of %2").arg(address).arg(qx::CalibMemorySize));
    });
}

void TCalibForm::WriteEnded()
{
    Queue([this] {
        // Cleared for a finished and a stopped write alike, since WriteCalibMemory calls
        // WriteEnded after either.
        m_writing = false;
        ui.ProgressBar1->hide();
        ui.Label1->hide();
    });
}

void TCalibForm::ReadClick()
{
    if (!LockOpen() || !PortFree())
        return;
    TCalViewForm *view = m_windows.CalViewForm();
    // Closed and shown again so the report window comes up anew. The report it held stays until a
    // whole one replaces it.
    view->close();
    view->show();
    StartExchange([this, view](qx::TExchangeJob &job) {
        QByteArray text;
        const qx::TCalibOutcome outcome = qx::ReadCalibReport(job.Port(), text);
        // Part of a report is no report: the one shown before stays, and the technician is
        // told.
        if (outcome == qx::TCalibOutcome::Incomplete)
            Queue([this, values = qx::WholeCalibReportValues(text)] {
                // The value count is worked out on the worker's thread and captured by value. An
                // Incomplete outcome then also reaches the return below.
                WarnWhenPortFree(
                    qx::OwnText("The instrument sent an incomplete report: %1 of %2 values.")
                        .arg(values)
                        .arg(qx::CalibReportValueCount));
            });
        if (outcome != qx::TCalibOutcome::Done)
            return;
        Queue([this, view, text] {
            // The raw text is kept for SaveClick, which writes ReportText and not the laid-out
            // report.
            m_session.ReportText = text;
            view->ShowReport(qx::BuildCalibReport(m_session.ReportText));
        });
    });
}

void TCalibForm::ActualClick()
{
    if (!LockOpen())
        return;
    // Edits are taken first so that Actualisation works on what the table shows.
    TakeTableEdits();
    m_session.Actualisation();
    ShowSession();
}

void TCalibForm::NewClick()
{
    if (!LockOpen())
        return;
    // No TakeTableEdits here, so cells typed but not yet taken are cleared with the rest.
    m_session.ClearValues();
    ShowSession();
}

void TCalibForm::SaveClick()
{
    if (!LockOpen())
        return;
    qx::TUserDialogs &dialogs = m_windows.Dialogs();
    // The report file is asked for only while the report window is visible. The memory file is
    // asked for either way, even when the first dialog was cancelled or its write failed.
    if (m_windows.CalViewForm()->isVisible()) {
        const QString path = dialogs.SaveFileName(qx::OwnText("Calib.data >>"),
                                                  QStringLiteral("*.clb"), QStringLiteral("clb"));
        if (!path.isEmpty()) {
            ui.File->setText(QDir::toNativeSeparators(path));
            if (!qx::WriteWholeFile(path, m_session.ReportText))
                m_windows.Form2()->ShowPathError(this, path);
        }
    }
    const QString path = dialogs.SaveFileName(qx::OwnText("EEPROM >>"), QStringLiteral("*.eep"),
                                              QStringLiteral("eep"));
    if (path.isEmpty())
        return;
    ui.File->setText(QDir::toNativeSeparators(path));
    // Edits are taken only once a path has been chosen, just before the bytes are built.
    TakeTableEdits();
    if (!qx::WriteWholeFile(path, m_session.MemoryFileBytes()))
        m_windows.Form2()->ShowPathError(this, path);
}

void TCalibForm::LoadClick()
{
    if (!LockOpen())
        return;
    qx::TUserDialogs &dialogs = m_windows.Dialogs();
    if (m_windows.CalViewForm()->isVisible()) {
        const QString path = dialogs.OpenFileName(qx::OwnText("Calib.data >>"),
                                                  QStringLiteral("*.clb"), QStringLiteral("clb"));
        if (!path.isEmpty()) {
            ui.File->setText(QDir::toNativeSeparators(path));
            // A failed read yields nothing, so both the stored text and the shown report stay as
            // they were.
            if (const auto text = qx::ReadCalibFile(path, qx::CalibReportRoom)) {
                m_session.ReportText = *text;
                m_windows.CalViewForm()->ShowReport(qx::BuildCalibReport(*text));
            }
        }
    }
    const QString path = dialogs.OpenFileName(qx::OwnText("EEPROM >>"), QStringLiteral("*.eep"),
                                              QStringLiteral("eep"));
    if (path.isEmpty())
        return;
    ui.File->setText(QDir::toNativeSeparators(path));
    if (const auto bytes = qx::ReadCalibFile(path, qx::CalibMemorySize)) {
        // No TakeTableEdits before this, so the loaded file replaces cells typed but not yet
        // taken.
        m_session.TakeMemoryFile(*bytes);
        ShowSession();
    }
}

void TCalibForm::PrintClick()
{
    // Printing needs the report window to be visible. A cancelled print dialog is not reported.
    if (!LockOpen() || !m_windows.CalViewForm()->isVisible())
        return;
    m_windows.CalViewForm()->PrintReport();
}

void TCalibForm::go_exit()
{
    m_windows.Form2()->show();
    // Hidden, not closed, so the session and the table keep their contents for the next show.
    hide();
}

void TCalibForm::PassEditKeyPress(int key)
{
    if (key != 13)
        return;
    // An empty edit tries the remembered word when there is one. Any typed text goes through
    // Enter, even when a word is remembered.
    if (m_rememberedInEdit && ui.PassEdit->text().isEmpty())
        m_lock.EnterRemembered();
    else
        m_lock.Enter(ui.PassEdit->text());
    // Stays true only while the lock is open, so a closed lock drops the "remembered" placeholder
    // until CheckLock runs again.
    m_rememberedInEdit = m_rememberedInEdit && m_lock.IsOpen();
    ShowOwnTexts();
    ApplyLock();
    if (!LockOpen())
        ui.PassEdit->setFocus();
}

void TCalibForm::CheckLock()
{
    m_lock.CheckAtStart();
    m_rememberedInEdit = m_lock.IsOpen();
    // The remembered word is known only by its digest, so the edit cannot be filled with it and is
    // emptied.
    ui.PassEdit->clear();
    ShowOwnTexts();
    ApplyLock();
}

void TCalibForm::ApplyLock()
{
    const bool open = LockOpen();
    // These controls are hidden rather than disabled while the lock is closed, which leaves only
    // the password edit in view.
    for (QWidget *control : {static_cast<QWidget *>(ui.Read), static_cast<QWidget *>(ui.Print),
                             static_cast<QWidget *>(ui.Save), static_cast<QWidget *>(ui.Load),
                             static_cast<QWidget *>(ui.Readall),
                             static_cast<QWidget *>(ui.Writeall), static_cast<QWidget *>(ui.Actual),
                             static_cast<QWidget *>(ui.New), static_cast<QWidget *>(ui.Correction),
                             static_cast<QWidget *>(ui.File), static_cast<QWidget *>(ui.TBS),
                             static_cast<QWidget *>(ui.Panel1), static_cast<QWidget *>(ui.GBox1),
                             static_cast<QWidget *>(ui.GBox2), static_cast<QWidget *>(ui.GBox3)})
        control->setVisible(open);
    // The count and the progress bar show only while a write runs.
    ui.Label1->setVisible(open && m_writing);
    ui.ProgressBar1->setVisible(open && m_writing);
}

void TCalibForm::showEvent(QShowEvent *event)
{
    ApplyLock();
    // Each show unticks the boxes, so ticks from an earlier check are not shown again.
    m_session.Boxes.Untick();
    // Only the boxes: the table keeps what the technician typed and has not yet taken.
    ShowBoxes();
    if (!LockOpen())
        ui.PassEdit->setFocus();
    QWidget::showEvent(event);
}
