#pragma once
// The run that reads the marked entries of the main window's record list one after the other,
// paced by the main window's Timer1 (50 ms). Each tick is one step:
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
// (A menu sequence that a record transfer stops gives its own buttons back at once.) A run in
// which the instrument answered none of the marked entries ends with a message, so that a
// silent or unplugged instrument does not look like a run that simply found nothing.
#include "link/com_port.h"
#include "measure/record_transfer.h"

namespace qx {

class TRecordRunScreen : public TRecordScreen {
public:
    // Marks of the main window's record list (entries 0..127).
    virtual bool IsMarked(int entry) const = 0;
    virtual void SetMarked(int entry, bool marked) = 0;
    // Shows the wait window with picture 0, 1 or 2.
    virtual void ShowWaitPicture(int stage) = 0;
    virtual void HideWaitWindow() = 0;
    // Hourglass and both "Read" buttons hidden, or the normal cursor and the buttons shown.
    virtual void SetTransferring(bool transferring) = 0;
    virtual void EnableStopButtons() = 0;
    virtual void SetTimerRunning(bool running) = 0;
    // Reads the instrument's settings block and header lines into the device setup window.
    virtual void ReadDeviceMenu() = 0;
    // One entry has been worked on.
    virtual void RecordDone(int /*entry*/, TRecordOutcome /*outcome*/) {}
    // The run has ended without a single answer from the instrument.
    virtual void ReportNoAnswer() {}
};

class TRecordRun {
public:
    static constexpr int StartPhase = 40;
    static constexpr int SearchPhase = 30;
    static constexpr int TransferPhase = 15;
    static constexpr int NextSearchPhase = 2;

    TRecordRun(TComPort &port, TMeasurementSet &set, TRecordRunScreen &screen);
    // The port of the runs that start from now on.
    void UsePort(TComPort &port) { m_port = &port; }

    // "Read": with no entry marked, entry 0 (record 1) is marked; the run starts at entry 0.
    void Start();
    // One tick of the timer.
    void Tick();
    // Either Stop button: the run ends at the end of the current tick.
    void RequestStop() { StopRequested = true; }
    bool Running() const { return m_running; }
    // A tick is under way (window events run during the pauses of the device menu read).
    bool InTick() const { return m_inTick; }

    int ReadIndex = 0;
    int ReadPhase = 0;
    bool StopRequested = false;

private:
    // Moves ReadIndex to the first marked entry from it on; false when none is left.
    bool FindMarked();
    void Step();
    void TransferMarked();
    void Finish();

    TComPort *m_port;
    TMeasurementSet &m_set;
    TRecordRunScreen &m_screen;
    bool m_running = false;
    bool m_inTick = false;
    bool m_anyAnswer = false;   // some marked entry got past the attention exchange
    bool m_anyNoAnswer = false; // some marked entry got no answer
};

} // namespace qx
