/*
 * Stands in for the record run's screen. Each override appends a name to calls, stores its
 * argument or flips a flag, so a test can drive a TRecordRun and then check the order of screen
 * calls and the state of the windows. The onReadDeviceMenu and onRedraw hooks let a test act in
 * the middle of a run, and TickUntilEnded drives the run to its end.
 */
#pragma once
// The windows around a record run, as plain state: marks, wait window, buttons, timer.
#include "measure/record_run.h"

#include <QStringList>

#include <bitset>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace qxtest {

struct TestRecordScreen : qx::TRecordRunScreen {
    // One bit per device record; bitset test and set throw std::out_of_range for an entry at or
    // beyond DeviceRecords.
    std::bitset<qx::DeviceRecords> marks;
    std::array<QByteArray, 4> lines{"Line 1", "Line 2", "Line 3", "Line 4"};
    QByteArray notice;
    QString fileLabel;
    bool exitRequested = false;
    // Stays -1 until ShowWaitPicture is called; HideWaitWindow clears only the visibility, not the
    // last stage.
    int waitPicture = -1;
    bool waitVisible = false;
    bool transferring = false;
    bool stopEnabled = false;
    int menuReads = 0;
    // Screen calls of the record exchange, in order.
    QStringList calls;
    // One entry per RecordDone call, in call order; RecordShort and the report methods fill the
    // members declared after the overrides.
    std::vector<std::pair<int, qx::TRecordOutcome>> done;
    std::function<void()> onReadDeviceMenu;
    std::function<void()> onRedraw;

    std::array<QByteArray, 4> HeaderLines() const override { return lines; }
    void SetNoticeField(const QByteArray &text) override
    {
        notice = text;
        calls << "notice";
    }
    void ShowMainWindow() override { calls << "show"; }
    void SetFileLabel(const QString &text) override
    {
        fileLabel = text;
        calls << "label";
    }
    void Redraw() override
    {
        calls << "redraw";
        if (onRedraw)
            onRedraw();
    }
    void AutoArchive() override { calls << "archive"; }
    bool ExitRequested() const override { return exitRequested; }

    bool IsMarked(int entry) const override { return marks.test(std::size_t(entry)); }
    void SetMarked(int entry, bool marked) override { marks.set(std::size_t(entry), marked); }
    void ShowWaitPicture(int stage) override
    {
        waitPicture = stage;
        waitVisible = true;
    }
    void HideWaitWindow() override { waitVisible = false; }
    void SetTransferring(bool on) override { transferring = on; }
    void EnableStopButtons() override { stopEnabled = true; }
    void ReadDeviceMenu() override
    {
        ++menuReads;
        if (onReadDeviceMenu)
            onReadDeviceMenu();
    }
    void RecordDone(int entry, qx::TRecordOutcome outcome) override
    {
        done.emplace_back(entry, outcome);
    }
    void RecordShort(int entry, const qx::TSampleShortfall &shortfall) override
    {
        shortfalls.emplace_back(entry, shortfall.Block, shortfall.Samples);
    }
    void ReportNoAnswer() override { ++noAnswerReports; }
    void ReportUnread(int count) override { unreadReports.push_back(count); }

    int noAnswerReports = 0;
    std::vector<int> unreadReports;
    std::vector<std::tuple<int, char, int>> shortfalls;

    // The windows as every end of a run leaves them.
    bool LeftAsAfterARun() const { return !transferring && !waitVisible && stopEnabled; }
};

// Ticks a run until it ends; returns the number of ticks, or -1 when it did not end in `limit`.
inline int TickUntilEnded(qx::TRecordRun &run, int limit = 100000)
{
    // Counting starts at 1, so a run that stops on its first Tick returns 1, and 0 is never
    // returned.
    for (int ticks = 1; ticks <= limit; ++ticks) {
        run.Tick();
        if (!run.Running())
            return ticks;
    }
    return -1;
}

} // namespace qxtest
