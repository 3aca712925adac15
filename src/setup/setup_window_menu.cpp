// The device setup window's "Read menu" and "Write menu": the sequence runs as a job on the
// exchange worker, ticked every 400 ms on the line's clock; what it shows is queued to the window.
#include "setup/setup_window.h"

#include "app/wait_window.h"
#include "app/window_set.h"
#include "common/cp1250.h"
#include "link/exchange_worker.h"
#include "link/link_test.h"
#include "link/port_window.h"
#include "link/queued_call.h"
#include "setup/menu_exchange.h"

// The sequence's actions on the worker's thread: the exchanges over the job's port with the
// window's block as it stood when the job began, everything shown queued to the window.
class TForm3::TMenuJob : public qx::TMenuSequenceActions {
public:
    TMenuJob(TForm3 &form, qx::TExchangeJob &job, const qx::TDeviceMenu &menu,
             const QByteArray &clock)
        : m_form(form), m_job(job), m_menu(menu), m_clock(clock)
    {}
    bool Running() const { return m_running; }

    bool PortOpen() const override { return m_job.Port().com_handle(); }
    bool PortBusy() const override { return m_job.Port().Busy(); }
    void ShowPortWindow() override { m_job.Port().ListView().ShowPortWindow(); }
    void BeginWrite() override
    {
        Queue([](TForm3 &form) { form.ShowMenuStage(form.ui.Write, 0); });
    }
    bool WriteMenu() override
    {
        const bool written =
            qx::WriteDeviceMenu(m_job.Port(), m_menu, &QDateTime::currentDateTime, {}, Restart());
        Queue([](TForm3 &form) { form.m_windows.HourForm()->ShowPicture(1); });
        return written;
    }
    void ReportWriteFailed() override
    {
        Queue([](TForm3 &form) {
            form.m_windows.WhenPortFree([&form] {
                TCOMForm::ShowLinkTestMessage(
                    &form, form.m_windows,
                    qx::TLinkTestResult{qx::TLinkTestOutcome::NotConnected, {}});
            });
        });
    }
    void BeginRead() override
    {
        Queue([](TForm3 &form) { form.ShowMenuStage(form.ui.Read, 2); });
    }
    void ReadMenu() override
    {
        Queue([](TForm3 &form) { form.NewTextClick(); });
        qx::TDeviceMenu menu = m_menu;
        QByteArray clock = m_clock;
        const qx::TMenuRead read = qx::ReadDeviceMenu(m_job.Port(), menu, clock, Restart());
        Queue([menu, clock, read](TForm3 &form) { form.ShowDeviceMenu(menu, clock, read); });
    }
    void RestoreControls() override
    {
        Queue([](TForm3 &form) { form.RestoreControls(); });
    }
    void HideWaitWindow() override
    {
        Queue([](TForm3 &form) { form.HideWaitWindow(); });
    }
    void SetTimerRunning(bool running) override { m_running = running; }
    // The sequence's pacing, which each transfer pause starts again as it did the window timer.
    qx::TTickSchedule &Schedule() { return m_schedule; }

private:
    std::function<void()> Restart()
    {
        return [this] { m_schedule.RestartedAt(m_job.Clock().NowMs()); };
    }

    template <typename TCall>
    void Queue(TCall call)
    {
        qx::QueueCall(&m_form, [form = &m_form, call] { call(*form); });
    }

    TForm3 &m_form;
    qx::TExchangeJob &m_job;
    const qx::TDeviceMenu m_menu;
    const QByteArray m_clock;
    bool m_running = false;
    qx::TTickSchedule m_schedule;
};

void TForm3::go_read()
{
    // The lines empty as the read begins (its first exchange comes a tick later).
    if (StartMenuJob(false))
        NewTextClick();
}

void TForm3::go_write()
{
    QGroupBox *const groups[] = {nullptr, ui.Condition, ui.Filter, ui.Light, ui.Beep};
    if (const qx::TMenuGroup group = qx::UnselectedGroup(Menu()); group != qx::TMenuGroup::None) {
        m_windows.Dialogs().Beep();
        HighlightSetting(groups[int(group)]);
        return;
    }
    StartMenuJob(true);
}

bool TForm3::StartMenuJob(bool write)
{
    // Refused while another exchange has the port: the click then does nothing. A record or
    // list transfer started meanwhile ends the sequence between two ticks, as program exit does.
    return m_windows.Worker().Start(
        m_windows.Port(),
        [this, write, menu = Menu(), clock = ClockText()](qx::TExchangeJob &job) {
            TMenuJob actions(*this, job, menu, clock);
            qx::TMenuSequence sequence(actions);
            if (write) {
                sequence.StartWrite();
            } else {
                // A read begins on a freshly opened port.
                job.Port().com_close();
                job.Port().com_open();
                sequence.StartRead();
            }
            qx::RunTicks(
                job.Clock(), qx::TMenuSequence::Interval,
                [&] {
                    if (job.StopRequested()) {
                        sequence.Stop();
                        return false;
                    }
                    sequence.Tick();
                    return actions.Running();
                },
                &actions.Schedule());
        },
        true);
}

void TForm3::ShowDeviceMenu(const qx::TDeviceMenu &menu, const QByteArray &clock,
                            qx::TMenuRead read)
{
    NewTextClick();
    // A read cut part-way still shows what came, as the instrument's own lines would.
    if (read == qx::TMenuRead::NotRead)
        return;
    SetMenu(menu);
    ui.Acas->setText(qx::FromCp1250(clock));
    RefreshValueLabels();
}

QByteArray TForm3::ClockText() const
{
    return qx::ToCp1250(ui.Acas->text());
}

void TForm3::ShowMenuStage(QWidget *button, int picture)
{
    setCursor(Qt::WaitCursor);
    button->hide();
    m_windows.HourForm()->ShowPicture(picture);
    m_windows.HourForm()->show();
}

void TForm3::RestoreControls()
{
    unsetCursor();
    ui.Read->show();
    ui.Write->show();
}

void TForm3::HideWaitWindow()
{
    m_windows.HourForm()->hide();
}
