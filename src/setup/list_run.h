#pragma once
// The run that reads the instrument's record list into a grid, paced by ticks of 50 ms on the
// line's clock (RunToEnd: the list window's job on the exchange worker, the command line's
// "list"). The phase counts down 40 (start), 39 ... 0, then 20 ... 0 again and again, so a cycle
// is 21 ticks:
//
//   phase 40, 30, 20 and 2   when the current entry is not marked, go on to the next marked one
//                            (none left: the run is finished); at 40, 30 and 20 the wait window
//                            shows its first picture
//   phase 15                 hourglass, "Read" hidden, second picture; one batch (ListTransfer)
//                            reads entries until the entry number is a multiple of five; third
//                            picture
//
// An entry that is not a usable record ends the list with "##" in the row after the last one.
// An entry whose reply came without all its values makes no row: it stays to be read and the run
// goes on with the next one; IncompleteToGiveUp of them in a row end the run as a silent
// instrument does, and a run that ends with such entries says how many.
// Stop, "New", the program ending, a batch without an attention answer and the end of the list
// all finish the run: normal cursor, "Read" shown, the wait window hidden.
#include "common/text_grid.h"
#include "link/com_port.h"
#include "setup/list_entry.h"

#include <QByteArray>

#include <atomic>
#include <functional>

namespace qx {

class TListRunScreen {
public:
    virtual ~TListRunScreen() = default;
    // The list window's item p of View99: entry p is to be read.
    virtual bool IsListed(int entry) const = 0;
    virtual void SetListed(int entry, bool listed) = 0;
    // Shows the wait window with picture 0, 1 or 2.
    virtual void ShowWaitPicture(int stage) = 0;
    virtual void HideWaitWindow() = 0;
    // Hourglass and "Read" hidden, or the normal cursor and "Read" shown.
    virtual void SetReading(bool reading) = 0;
    // The grid has changed: show it and, when `row` is 0 or more, select that row without
    // marking anything.
    virtual void GridChanged(int row) = 0;
    virtual bool ViewSlope() const = 0;
    virtual bool EuFormat() const = 0;
    // The program is to end: the batch stops after the entry under way.
    virtual bool ExitRequested() const { return false; }
    // The reply to `entry` came without all its values; no row was made of it.
    virtual void EntryIncomplete(int /*entry*/) {}
    // The run has ended with `count` entries whose replies came incomplete.
    virtual void ReportIncomplete(int /*count*/) {}
};

class TListRun {
public:
    static constexpr int StartPhase = 40;
    static constexpr int CyclePhase = 20;
    static constexpr int TransferPhase = 15;
    static constexpr int NextSearchPhase = 2;
    static constexpr int TickMs = 50;
    static constexpr int Entries = 128;
    // The drain after each entry reads stray bytes for at most this many bytes or milliseconds.
    static constexpr int DrainBytes = 1100;
    static constexpr int DrainMs = 3000;
    // Batches in a row whose first request brings nothing: the window's run keeps asking, the
    // command line gives up.
    static constexpr int StalledBatches = 3;
    // Entries in a row whose replies came incomplete after which the run gives up.
    static constexpr int IncompleteToGiveUp = 3;

    TListRun(TComPort &port, TTextGrid &grid, TListRunScreen &screen);
    void UsePort(TComPort &port) { m_port = &port; }

    // "Read": every entry marked, the rows emptied, the run started from entry 0.
    void Start();
    // "Stop" (from any thread): the run ends at the next tick.
    void RequestStop() { StopRequested = true; }
    // One tick; does nothing while another exchange owns the port.
    void Tick();
    // The whole run on the calling thread: Start, then a tick every TickMs on `clock` until the
    // run has ended. With GiveUpWhenStalled, a stalled run stops. `afterTick`, if given, is called
    // after each tick on the same thread (a progress display without a window timer).
    void RunToEnd(TLinkClock &clock, const std::function<void()> &afterTick = {});
    // One batch of entries (the run's phase 15).
    void ListTransfer();
    bool Running() const { return m_running; }
    // The last StalledBatches batches brought no entry; ListIndex is the entry they asked for.
    bool Stalled() const { return m_batchesWithoutEntry >= StalledBatches; }
    // The command line gives up on a stalled run; the window's run keeps asking.
    bool GiveUpWhenStalled = false;

    // Empties columns 1 to 12 of rows 1 and below and leaves two rows.
    void ClearRows();
    // Decimal commas (eu) or points in columns 2 to 12 of rows 1 and below.
    void ConvertDecimalMarks(bool eu);

    // The last batch got no attention answer (the run then ended).
    bool NoAnswer = false;
    // Entries of this run whose replies came incomplete; the run gave up on them.
    int IncompleteEntries = 0;
    bool GaveUp = false;
    int ListIndex = 0;
    int ListPhase = StartPhase;
    // Cleared by whoever starts the run, before its job is queued; Start leaves it alone.
    std::atomic<bool> StopRequested{false};
    TEntryValues EntryValues{};
    QByteArray EntryText;

private:
    // Moves ListIndex to the first listed entry from it on; false when none is left.
    bool FindListed();
    void Step();
    void Finish();
    void Drain();

    TComPort *m_port;
    TTextGrid &m_grid;
    TListRunScreen &m_screen;
    bool m_running = false;
    int m_batchesWithoutEntry = 0;
    int m_incompleteInRow = 0;
};

} // namespace qx
