/*
 * Builds every window in one fixed order around a single exchange worker, whose Started and
 * Finished signals switch the exchange starters. Messages held by WhenPortFree and transfers held
 * by TransferMustWait wait in two lists, which the worker's last Finished handler drains, messages
 * first. UsePort moves the list view and program folder from one port to the next.
 */
#include "app/window_set.h"

#include "app/about_window.h"
#include "app/folder_window.h"
#include "app/language_texts.h"
#include "app/screen_fit_filter.h"
#include "app/settings_file.h"
#include "app/start_window.h"
#include "app/wait_window.h"
#include "calib/calib_view_window.h"
#include "calib/calib_window.h"
#include "display/chart_window.h"
#include "display/preview_window.h"
#include "display/primary_data_window.h"
#include "display/results_window.h"
#include "display/values_table_window.h"
#include "link/exchange_worker.h"
#include "link/port_window.h"
#include "link/program_port.h"
#include "link/queued_call.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"
#include "setup/setup_window.h"
#include "setup/view_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

// The pictures live in the ui library's resources, which a static library must register.
static void InitPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace qx {

TWindowSet::TWindowSet(TProgramState &state, TUserDialogs &dialogs)
    : m_state(state), m_dialogs(dialogs), m_records(std::make_unique<TMeasurementSet>()),
      m_endProgram([](int code) { QCoreApplication::exit(code); })
{
    // Must come before the windows are built: the wait window loads its pictures from these
    // resources in its constructor.
    InitPictureResources();
    // m_port must point at a port before UsePort runs, because UsePort clears the list view of the
    // current port first.
    m_port = &ProgramPort();
    m_worker = std::make_unique<TExchangeWorker>();
    QObject::connect(m_worker.get(), &TExchangeWorker::Started, m_worker.get(),
                     [this] { m_starters.SetJobRunning(true, m_worker->GivesWay()); });
    QObject::connect(m_worker.get(), &TExchangeWorker::Finished, m_worker.get(),
                     [this] { m_starters.SetJobRunning(false); });
    m_form1 = std::make_unique<TForm1>(*this);
    m_form2 = std::make_unique<TForm2>(*this);
    m_form3 = std::make_unique<TForm3>(*this);
    m_aboutBox = std::make_unique<TAboutBox>();
    m_viewForm = std::make_unique<TViewForm>(*this);
    m_calibForm = std::make_unique<TCalibForm>(*this);
    m_comForm = std::make_unique<TCOMForm>(*this);
    m_dspForm = std::make_unique<TDSPForm>(*this);
    m_previewForm = std::make_unique<TPreviewForm>();
    m_tableForm = std::make_unique<TTableForm>(*this);
    m_readForm = std::make_unique<TReadForm>(*this);
    m_calViewForm = std::make_unique<TCalViewForm>();
    m_folderForm = std::make_unique<TFolderForm>(*this);
    m_teeChartForm = std::make_unique<TTeeChartForm>(*this);
    m_hourForm = std::make_unique<THourForm>();
    m_primForm = std::make_unique<TPrimForm>(*this);
    // Connected after every window's own handler of a job's end (slots run in the order they
    // were connected), so that a held message opens on windows that know the job is over.
    // A transfer waiting for the port starts after the messages: they are to show while the
    // port is free, and the first transfer takes it again.
    QObject::connect(m_worker.get(), &TExchangeWorker::Finished, m_worker.get(), [this] {
        // Swapped out before looping, so nothing a show does can change the list being iterated.
        std::vector<std::function<void()>> shows;
        shows.swap(m_whenPortFree);
        for (const auto &show : shows)
            show();
        std::vector<std::function<void()>> transfers;
        transfers.swap(m_waitingTransfers);
        // Running is checked again for each one: once the first transfer has started a job, the
        // rest are dropped.
        for (const auto &transfer : transfers)
            if (!m_worker->Running())
                transfer();
    });
    m_records->SetView(m_form2.get());
    UsePort(ProgramPort());
    for (QWidget *window : Windows())
        new TScreenFitFilter(window);
}

TWindowSet::~TWindowSet()
{
    // Reset here, before the record set and the port lose their views, and not only before the
    // windows.
    m_worker.reset();
    m_records->SetView(nullptr);
    m_port->SetListView(nullptr);
}

void TWindowSet::UsePort(TComPort &port)
{
    // The old port loses its list view before the switch, so two ports never report into the
    // serial port window.
    m_port->SetListView(nullptr);
    m_port = &port;
    m_port->SetProgramFolder(m_state.ProgramFolder);
    m_port->SetListView(m_comForm.get());
}

void TWindowSet::WhenPortFree(std::function<void()> show)
{
    if (m_worker->Running())
        m_whenPortFree.push_back(std::move(show));
    else
        show();
}

bool TWindowSet::TransferMustWait(std::function<void()> start)
{
    if (!m_worker->Running())
        return false;
    // A job that does not give way queues nothing, yet the call still returns true, so the click
    // is simply ignored.
    if (m_worker->GivesWay()) {
        m_worker->RequestStop();
        m_waitingTransfers.push_back(std::move(start));
    }
    return true;
}

void TWindowSet::QueueWhenPortFree(std::function<void()> show)
{
    // The lambda is mutable so that the captured show can be moved on again into WhenPortFree.
    QueueCall(m_worker.get(),
              [this, show = std::move(show)]() mutable { WhenPortFree(std::move(show)); });
}

QList<QWidget *> TWindowSet::Windows() const
{
    return {m_form1.get(),       m_form2.get(),        m_form3.get(),    m_aboutBox.get(),
            m_viewForm.get(),    m_calibForm.get(),    m_comForm.get(),  m_dspForm.get(),
            m_previewForm.get(), m_tableForm.get(),    m_readForm.get(), m_calViewForm.get(),
            m_folderForm.get(),  m_teeChartForm.get(), m_hourForm.get(), m_primForm.get()};
}

void TWindowSet::WriteSettings()
{
    WriteSettingsFile(m_state.ProgramFolder, {m_state.Language, m_state.ViewSlope,
                                              m_state.ViewResults, m_state.ViewAnalysis});
    // The beep depends only on ViewResults, not on whether the write succeeded.
    if (m_state.ViewResults)
        m_dialogs.Beep();
}

void TWindowSet::ChooseLanguage(int language)
{
    // State is set before the write so that the file holds the new language, and the texts load
    // after it.
    m_state.Language = language;
    WriteSettings();
    LoadLanguageTexts(*this);
}

void TWindowSet::EndProgram(int code)
{
    m_endProgram(code);
}

QString TWindowSet::MessageText(const char *labelName) const
{
    // The message texts are labels of the second window, found by object name; a missing label
    // gives an empty text.
    const auto *label = m_form2->findChild<QLabel *>(QLatin1String(labelName));
    return label ? label->text() : QString();
}

bool TWindowSet::MayWriteFile(QWidget *asker, const QString &path, TBoxIcon icon)
{
    // An absent file skips the question; otherwise Mlabel1 supplies the caption and Mlabel2 the
    // text, with Yes as the default button.
    return !QFileInfo::exists(path) ||
           m_dialogs.AskYesNo(asker, MessageText("Mlabel1"), MessageText("Mlabel2"), icon);
}

} // namespace qx
