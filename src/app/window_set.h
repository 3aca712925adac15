#pragma once
// The sixteen windows, created at start in their fixed order and alive until the process ends, with
// the program-wide state they share. Cross-window effects go through here.
#include "app/exchange_starters.h"
#include "app/program_state.h"
#include "app/user_dialogs.h"
#include "measure/measurement_set.h"
#include "measure/record_marks.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TForm1;
class TForm2;
class TForm3;
class TAboutBox;
class TViewForm;
class TCalibForm;
class TCOMForm;
class TDSPForm;
class TPreviewForm;
class TTableForm;
class TReadForm;
class TCalViewForm;
class TFolderForm;
class TTeeChartForm;
class THourForm;
class TPrimForm;

namespace qx {

class TComPort;
class TExchangeWorker;

class TWindowSet {
public:
    // Creates the windows in the fixed order; only the start window is to be shown.
    TWindowSet(TProgramState &state, TUserDialogs &dialogs);
    ~TWindowSet();
    TWindowSet(const TWindowSet &) = delete;
    TWindowSet &operator=(const TWindowSet &) = delete;

    TProgramState &State() { return m_state; }
    TUserDialogs &Dialogs() { return m_dialogs; }
    TMeasurementSet &Records() { return *m_records; }
    // The records of the instrument marked for reading; the record lists are views of them.
    TRecordMarks &Marks() { return m_marks; }
    // The serial port every window uses: the program's own, or the one a test gives. The serial
    // port window is its list view and the program folder its folder.
    TComPort &Port() const { return *m_port; }
    void UsePort(TComPort &port);
    // The thread the exchanges run on (see TExchangeWorker); while it runs a job the controls
    // registered as exchange starters are disabled.
    TExchangeWorker &Worker() const { return *m_worker; }
    TExchangeStarters &ExchangeStarters() { return m_starters; }
    // Runs `show` at once, or, while the worker runs a job, once the job has released the port:
    // no message a job causes is shown while it holds the port.
    void WhenPortFree(std::function<void()> show);
    // From a job's thread: WhenPortFree on the window thread, after what the job queued before.
    void QueueWhenPortFree(std::function<void()> show);
    // A record or list transfer's "Read": true while a job runs. A job that gives way (the
    // setup window's menu sequence) is asked to stop between two of its ticks, and `start`
    // runs once the port is free, after the messages held for it (the first transfer waiting
    // starts, the others do nothing); during any other job the click does nothing.
    bool TransferMustWait(std::function<void()> start);

    TForm1 *Form1() const { return m_form1.get(); }
    TForm2 *Form2() const { return m_form2.get(); }
    TForm3 *Form3() const { return m_form3.get(); }
    TAboutBox *AboutBox() const { return m_aboutBox.get(); }
    TViewForm *ViewForm() const { return m_viewForm.get(); }
    TCalibForm *CalibForm() const { return m_calibForm.get(); }
    TCOMForm *COMForm() const { return m_comForm.get(); }
    TDSPForm *DSPForm() const { return m_dspForm.get(); }
    TPreviewForm *PreviewForm() const { return m_previewForm.get(); }
    TTableForm *TableForm() const { return m_tableForm.get(); }
    TReadForm *ReadForm() const { return m_readForm.get(); }
    TCalViewForm *CalViewForm() const { return m_calViewForm.get(); }
    TFolderForm *FolderForm() const { return m_folderForm.get(); }
    TTeeChartForm *TeeChartForm() const { return m_teeChartForm.get(); }
    THourForm *HourForm() const { return m_hourForm.get(); }
    TPrimForm *PrimForm() const { return m_primForm.get(); }

    // The windows in creation order.
    QList<QWidget *> Windows() const;

    // Writes the settings file from the current options; beeps when results open with each record.
    void WriteSettings();

    // A language chosen in a Language menu: stored in the settings file, the texts loaded anew.
    void ChooseLanguage(int language);

    // Ends the program with an exit code (the event loop's exit in the desktop program).
    void EndProgram(int code);
    void SetEndProgram(std::function<void(int)> end) { m_endProgram = std::move(end); }

    // The caption of a hidden message label of the main window ("Mlabel1" ...).
    QString MessageText(const char *labelName) const;
    // True when `path` does not exist yet or the user agrees to overwrite it ("File exist,
    // owerwrite?" with the given icon).
    bool MayWriteFile(QWidget *asker, const QString &path, TBoxIcon icon);

private:
    TProgramState &m_state;
    TUserDialogs &m_dialogs;
    std::unique_ptr<TMeasurementSet> m_records;
    TRecordMarks m_marks;
    std::function<void(int)> m_endProgram;
    TComPort *m_port = nullptr;
    TExchangeStarters m_starters;
    std::vector<std::function<void()>> m_whenPortFree;
    std::vector<std::function<void()>> m_waitingTransfers;

    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TViewForm> m_viewForm;
    std::unique_ptr<TCalibForm> m_calibForm;
    std::unique_ptr<TCOMForm> m_comForm;
    std::unique_ptr<TDSPForm> m_dspForm;
    std::unique_ptr<TPreviewForm> m_previewForm;
    std::unique_ptr<TTableForm> m_tableForm;
    std::unique_ptr<TReadForm> m_readForm;
    std::unique_ptr<TCalViewForm> m_calViewForm;
    std::unique_ptr<TFolderForm> m_folderForm;
    std::unique_ptr<TTeeChartForm> m_teeChartForm;
    std::unique_ptr<THourForm> m_hourForm;
    std::unique_ptr<TPrimForm> m_primForm;
    // Ends first: its jobs use the windows.
    std::unique_ptr<TExchangeWorker> m_worker;
};

} // namespace qx
