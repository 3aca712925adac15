#pragma once
// The run that reads the marked entries of the main window's record list one after the other,
// paced by ticks of 50 ms on the line's clock (RunToEnd: the window's job on the exchange worker,
// the command line's "read"). Each tick is one step:
//
//   phase 40 (start) or 30   find the next marked entry (none left: the run is finished);
//                            wait window, first picture
//   phase 15                 hourglass, "Read" buttons hidden, second picture; the device menu
//                            is read, then the record; the entry is unmarked whatever the
//                            outcome; third picture
//   phase 2                  when the entry is no longer marked, find the next marked one
//
// and the phase counts down from 30 to 0 and wraps to 30: the first record is read 25 ticks
// after the start, each further one 31 ticks after the one before. Stop ends the run at the end
// of the tick. Every end - finished, stopped, port not available, program ending - leaves the
// windows alike: normal cursor, "Read" buttons shown, wait window hidden, Stop buttons enabled.
// (A menu sequence that a record transfer stops gives its own buttons back at once.)
//
// A record that came whole but is not usable (a draw would show no graph) ends the run: every
// mark goes, so the run finishes at its next search. The record itself is still stored and
// archived.
//
// Only a record that was read loses its mark; one that was not (no answer, an incomplete
// reply, Stop, the program ending) keeps it, so that the next "Read" picks up where the run
// ended, and the run passes over it to the next marked entry. A run in which the instrument
// answered none of the marked entries, or left two of them in a row without an answer (it is
// silent or gone), ends at once with the "Can't connect" message; a run that ends with marked
// entries left says how many.
#include "link/com_port.h"
#include "measure/record_transfer.h"

#include <atomic>
#include <bitset>
#include <functional>

namespace qx {

class TRecordRunScreen : public TRecordScreen {
public:
    // Marks of the main window's record list (entries 0..127).
    virtual bool IsMarked(int entry) const = 0;
    virtual void SetMarked(int entry, bool marked) = 0;
    virtual void ClearMarks()
    {
        for (int entry = 0; entry < DeviceRecords; ++entry)
            SetMarked(entry, false);
    }
    // Runs what a reply does to the set and the windows (TakeRecordReply) where they live, with
    // the screen there; the run goes on without waiting for it. At once unless the screen says
    // otherwise.
    virtual void ApplyReply(const std::function<void(TRecordScreen &)> &effects) { effects(*this); }
    // Shows the wait window with picture 0, 1 or 2.
    virtual void ShowWaitPicture(int stage) = 0;
    virtual void HideWaitWindow() = 0;
    // Hourglass and both "Read" buttons hidden, or the normal cursor and the buttons shown.
    virtual void SetTransferring(bool transferring) = 0;
    virtual void EnableStopButtons() = 0;
    // Reads the instrument's settings block and header lines into the device setup window.
    virtual void ReadDeviceMenu() = 0;
    // One entry has been worked on; `shortfall` names the sample block that came short, if any.
    virtual void RecordDone(int /*entry*/, TRecordOutcome /*outcome*/) {}
    virtual void RecordShort(int /*entry*/, const TSampleShortfall & /*shortfall*/) {}
    // The run has ended because the instrument does not answer.
    virtual void ReportNoAnswer() {}
    // The run has ended with `count` marked entries not read (their marks stay).
    virtual void ReportUnread(int /*count*/) {}
};

class TRecordRun {
public:
    static constexpr int StartPhase = 40;
    static constexpr int SearchPhase = 30;
    static constexpr int TransferPhase = 15;
    static constexpr int NextSearchPhase = 2;
    static constexpr int TickMs = 50;
    // Marked entries in a row without an answer after which the instrument counts as gone.
    static constexpr int SilentEntriesToGiveUp = 2;

    TRecordRun(TComPort &port, TMeasurementSet &set, TRecordRunScreen &screen);
    // The port of the runs that start from now on.
    void UsePort(TComPort &port) { m_port = &port; }

    // "Read": with no entry marked, entry 0 (record 1) is marked; the run starts at entry 0.
    void Start();
    // One tick of the timer.
    void Tick();
    // The whole run on the calling thread: Start, then TickToEnd (the window's job on the
    // exchange worker and the command line's "read").
    void RunToEnd(TLinkClock &clock);
    // A tick every TickMs on `clock` until the run has ended; `afterTick`, if given, is called
    // after each tick on the same thread (a progress display without a window timer).
    void TickToEnd(TLinkClock &clock, const std::function<void()> &afterTick = {});
    // Either Stop button (from any thread): the run ends at the end of the current tick.
    void RequestStop() { StopRequested = true; }
    bool Running() const { return m_running; }

    int ReadIndex = 0;
    int ReadPhase = 0;
    // Cleared by whoever starts the run, before its job is queued; Start leaves it alone.
    std::atomic<bool> StopRequested{false};

private:
    // Moves ReadIndex to the first marked entry from it on that this run has not worked on yet;
    // false when none is left.
    bool FindMarked();
    bool IsPending(int entry) const;
    void Step();
    void TransferMarked();
    // Ends the run; with `report`, says why when the instrument did not answer and how many
    // marked entries are left.
    void Finish(bool report = true);

    TComPort *m_port;
    TMeasurementSet &m_set;
    TRecordRunScreen &m_screen;
    bool m_running = false;
    bool m_anyAnswer = false;            // some marked entry got past the attention exchange
    bool m_anyNoAnswer = false;          // some marked entry got no answer
    int m_silentInRow = 0;               // marked entries in a row without an answer
    std::bitset<DeviceRecords> m_worked; // entries this run has worked on
};

} // namespace qx
