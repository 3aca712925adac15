#pragma once
// The controls that start an exchange with the instrument, or change what a running one sends
// or fills: disabled (never hidden) while the exchange worker runs a job, and given their
// states back when it ends.
#include <QList>
#include <QPointer>

class QAction;
class QWidget;

namespace qx {

class TExchangeStarters {
public:
    void Add(std::initializer_list<QWidget *> controls);
    void Add(std::initializer_list<QAction *> actions);
    // Off while a job runs; on gives each its state of before back.
    void SetJobRunning(bool running);
    // A starter whose state follows something else ("On line" follows the port): set at once,
    // or, while a job runs, kept for the job's end. A control that is no starter is just set.
    void SetEnabled(QWidget *control, bool enabled);

private:
    template <typename T>
    struct TStarter {
        QPointer<T> Control;
        bool WasEnabled = true;
    };
    QList<TStarter<QWidget>> m_controls;
    QList<TStarter<QAction>> m_actions;
    bool m_jobRunning = false;
};

} // namespace qx
