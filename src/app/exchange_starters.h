#pragma once
// The controls that start an exchange with the instrument, or change what a running one sends
// or fills: disabled (never hidden) while the exchange worker runs a job, and given their
// states back when it ends. The transfers' "Read" buttons stay usable during a job that gives
// way to them (the setup window's menu sequence).
#include <QList>
#include <QPointer>

class QAction;
class QWidget;

namespace qx {

class TExchangeStarters {
public:
    void Add(std::initializer_list<QWidget *> controls);
    void Add(std::initializer_list<QAction *> actions);
    // Starters of a record or list transfer: like the others, but left alone during a job that
    // gives way.
    void AddTransfer(std::initializer_list<QWidget *> controls);
    // Off while a job runs; on gives each its state of before back.
    void SetJobRunning(bool running, bool jobGivesWay = false);
    // A starter whose state follows something else ("On line" follows the port): set at once,
    // or, while a job runs, kept for the job's end. A control that is no starter is just set.
    void SetEnabled(QWidget *control, bool enabled);

private:
    template <typename T>
    struct TStarter {
        QPointer<T> Control;
        bool WasEnabled = true;
        bool Transfer = false;
        bool Disabled = false; // by the job now running
    };
    QList<TStarter<QWidget>> m_controls;
    QList<TStarter<QAction>> m_actions;
    bool m_jobRunning = false;
};

} // namespace qx
