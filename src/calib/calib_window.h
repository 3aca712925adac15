#pragma once
// The calibration window: the memory table, its transfers, check, files and report, all behind
// the access lock. The window shows what the calibration session (core) holds and forwards every
// button to it; every handler checks the lock itself. The transfers run as jobs of the exchange
// worker: each gets its bytes before it starts, and what it brings, its progress and its
// messages come back queued to the window thread.
#include "app/designed_window.h"
#include "calib/access_lock.h"
#include "calib/calib_session.h"
#include "calib/calib_transfer.h"

#include "ui_tcalibform.h"

#include <QString>

#include <functional>

namespace qx {
class TExchangeJob;
class TWindowSet;
} // namespace qx
class QCheckBox;

class TCalibForm : public qx::TDesignedWindow<Ui::TCalibForm>, private qx::TCalibWriteView {
public:
    explicit TCalibForm(qx::TWindowSet &windows);

    qx::TCalibSession &Session() { return m_session; }
    bool LockOpen() const { return m_lock.IsOpen(); }
    // A transfer this window started runs on the exchange worker.
    bool ExchangeRunning() const { return m_exchangeRunning; }

    void ReadallClick();
    void WriteallClick();
    void ReadClick();
    void ActualClick();
    void NewClick();
    void SaveClick();
    void LoadClick();
    void PrintClick();
    void go_exit();
    // Only Enter (13) acts; other keys just edit the text.
    void PassEditKeyPress(int key);
    // The lock check at creation: the remembered word decides.
    void CheckLock();
    // What the window shows after the session changed: value and check cells, boxes, colours.
    void ShowSession();
    // The texts the window works out itself, in the language chosen now.
    void ShowOwnTexts();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ConnectHandlers();
    void BuildTable();
    void ApplyLock();
    // Value cells as the technician left them, into the session's table.
    void TakeTableEdits();
    QCheckBox *Box(int index) const;
    // The 32 boxes, ticks and colours, as the session holds them.
    void ShowBoxes();
    bool PortFree() const;
    void StartExchange(std::function<void(qx::TExchangeJob &)> job);
    // Runs `call` on the window thread after what was queued before it (called from a job).
    void Queue(std::function<void()> call);
    // Shows `message` as a warning once the running job has released the port.
    void WarnWhenPortFree(const QString &message);

    // TCalibWriteView, called on the worker's thread: each queues its effect.
    void WriteStarted() override;
    void ByteSent(int address) override;
    void WriteEnded() override;

    qx::TWindowSet &m_windows;
    qx::TCalibSession m_session;
    qx::TAccessLock m_lock;
    bool m_writing = false; // the count and the progress bar are shown
    bool m_exchangeRunning = false;
    bool m_rememberedInEdit = false; // the lock check at start filled the edit
};
