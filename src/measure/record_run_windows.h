#pragma once
// The record run as the windows show it: the main window's list and buttons, the record
// selection dialog, the wait window and the device setup window.
//
// TRecordRunWindows is the screen of the run on the exchange worker's thread: the marks are the
// thread-safe record marks, the device menu is read on the worker's thread, and everything that
// touches a window is queued to the window thread in order; messages wait until the port is
// free again. What a reply does (slot, draw, archive) is queued whole through ApplyReply and runs
// on the window thread with this screen, so the record screen's window calls other than
// ExitRequested, which the exchange asks on the worker's thread, reach the windows directly.
#include "measure/record_run.h"
#include "setup/device_menu.h"

namespace qx {

class TWindowSet;

class TRecordRunWindows : public TRecordRunScreen {
public:
    explicit TRecordRunWindows(TWindowSet &windows);

    // Window thread, before the run's job starts: the device menu the reads start from.
    void Prepare(TComPort &port);

    // Window thread, in what ApplyReply queues.
    std::array<QByteArray, 4> HeaderLines() const override;
    void SetNoticeField(const QByteArray &text) override;
    void ShowMainWindow() override;
    void SetFileLabel(const QString &text) override;
    void Redraw() override;
    void AutoArchive() override;
    // The exchange's thread.
    bool ExitRequested() const override;

    bool IsMarked(int entry) const override;
    void SetMarked(int entry, bool marked) override;
    void ClearMarks() override;
    void ApplyReply(const std::function<void(TRecordScreen &)> &effects) override;
    void ShowWaitPicture(int stage) override;
    void HideWaitWindow() override;
    void SetTransferring(bool transferring) override;
    void EnableStopButtons() override;
    void ReadDeviceMenu() override;
    void ReportNoAnswer() override;
    void ReportUnread(int count) override;

private:
    // Runs `call` on the window thread, after what was queued before it.
    void Queue(std::function<void()> call) const;

    TWindowSet &m_windows;
    TComPort *m_port = nullptr;
    TDeviceMenu m_menu;
    QByteArray m_clock;
};

} // namespace qx
