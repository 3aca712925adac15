#include "setup/list_run.h"

#include "link/exchange_frame.h"
#include "link/link_clock.h"

namespace qx {

TListRun::TListRun(TComPort &port, TTextGrid &grid, TListRunScreen &screen)
    : m_port(&port), m_grid(grid), m_screen(screen)
{}

void TListRun::ClearRows()
{
    ClearListRows(m_grid);
}

void TListRun::ConvertDecimalMarks(bool eu)
{
    ConvertListDecimalMarks(m_grid, eu);
}

void TListRun::Start()
{
    for (int i = 0; i < Entries; ++i)
        m_screen.SetListed(i, true);
    ClearRows();
    m_screen.GridChanged(-1);
    ListPhase = StartPhase;
    ListIndex = 0;
    NoAnswer = false;
    IncompleteEntries = 0;
    GaveUp = false;
    m_batchesWithoutEntry = 0;
    m_incompleteInRow = 0;
    m_running = true;
}

bool TListRun::FindListed()
{
    while (ListIndex < Entries && !m_screen.IsListed(ListIndex))
        ++ListIndex;
    return ListIndex < Entries;
}

void TListRun::Tick()
{
    if (!m_running || m_port->Busy())
        return;
    Step();
}

void TListRun::RunToEnd(TLinkClock &clock, const std::function<void()> &afterTick)
{
    Start();
    RunTicks(clock, TickMs, [this, &afterTick] {
        Tick();
        if (afterTick)
            afterTick();
        if (GiveUpWhenStalled && Stalled())
            RequestStop();
        return m_running;
    });
}

void TListRun::Step()
{
    {
        TExchangeFrame frame(*m_port);
        if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::ShowPortWindow)) {
            ListPhase = 0;
            return Finish();
        }
    }
    switch (ListPhase) {
    case StartPhase:
    case 30:
    case CyclePhase:
        if (!FindListed())
            return Finish();
        m_screen.ShowWaitPicture(0);
        break;
    case TransferPhase:
        if (ListIndex < Entries && m_screen.IsListed(ListIndex)) {
            m_screen.SetReading(true);
            m_screen.ShowWaitPicture(1);
            ListTransfer();
            m_screen.ShowWaitPicture(2);
        }
        break;
    case NextSearchPhase:
        if ((ListIndex >= Entries || !m_screen.IsListed(ListIndex)) && !FindListed())
            return Finish();
        break;
    default:
        break;
    }
    if (StopRequested || m_screen.ExitRequested()) {
        ListPhase = 30;
        m_screen.ShowWaitPicture(2);
        Finish();
        ConvertDecimalMarks(m_screen.EuFormat());
        m_screen.GridChanged(-1);
        return;
    }
    ListPhase = ListPhase == 0 ? CyclePhase : ListPhase - 1;
}

void TListRun::Finish()
{
    m_screen.SetReading(false);
    m_screen.HideWaitWindow();
    m_running = false;
    if (IncompleteEntries > 0 && !m_screen.ExitRequested())
        m_screen.ReportIncomplete(IncompleteEntries);
}

void TListRun::Drain()
{
    // An instrument that keeps talking must not hold the program for ever.
    TLinkClock &clock = m_port->Clock();
    const qint64 deadline = clock.NowMs() + DrainMs;
    for (int i = 0; i < DrainBytes && clock.NowMs() < deadline; ++i) {
        m_port->com_read_byte();
        if (!m_port->com_byte_ok())
            return;
    }
}

void TListRun::ListTransfer()
{
    TExchangeFrame frame(*m_port);
    if (!frame.Owned())
        return;
    frame.Purge();
    if (!frame.Attention(AttentionReads)) {
        // A silent instrument ends the run as the end of the list does, without "Q".
        ListIndex = Entries;
        StopRequested = true;
        NoAnswer = true;
        return;
    }
    const int first = ListIndex;
    do {
        EntryText.clear();
        // The letter and the entry's characters go out as the record transfer sends them.
        const QByteArray request = ListEntryRequest(ListIndex);
        frame.Command(request.front(), QByteArrayView(request).sliced(1));
        EntryText = frame.Collect(ListEntryTextSize);
        if (EntryText.isEmpty()) {
            // The entry stays marked and is asked for in the next cycle.
            if (ListIndex == first)
                ++m_batchesWithoutEntry;
            break;
        }
        m_batchesWithoutEntry = 0;
        bool whole = false;
        const bool usable = ParseListEntry(EntryText, EntryValues, &whole);
        const bool row = whole && usable;
        if (!whole) {
            // Not a row: the entry stays to be read, and the run goes on with the next one.
            ++IncompleteEntries;
            ++m_incompleteInRow;
            m_screen.EntryIncomplete(ListIndex);
            ++ListIndex;
        } else if (usable) {
            m_incompleteInRow = 0;
            FillListRow(m_grid, m_grid.RowCount() - 1, EntryValues, m_screen.ViewSlope());
            ++ListIndex;
        } else {
            ListIndex = Entries;
            StopRequested = true;
        }
        Drain();
        if (row)
            m_screen.SetListed(ListIndex - 1, false);
        if (m_incompleteInRow >= IncompleteToGiveUp) {
            // An instrument that keeps cutting its replies short is given up as a silent one.
            GaveUp = true;
            ListIndex = Entries;
            StopRequested = true;
            break;
        }
        if (ListIndex >= Entries) {
            // "##" goes into the row after the last record, also when that was entry 127.
            if (row)
                m_grid.SetRowCount(m_grid.RowCount() + 1);
            m_grid.SetCell(0, m_grid.RowCount() - 1, QStringLiteral("##"));
            StopRequested = true;
            break;
        }
        if (StopRequested || m_screen.ExitRequested())
            break;
        if (row) {
            m_grid.SetRowCount(m_grid.RowCount() + 1);
            // The row just filled.
            m_screen.GridChanged(m_grid.RowCount() - 2);
        }
        // A Stop or "New" that came while the row went to the window ends the batch before
        // another entry is asked for.
        if (StopRequested || m_screen.ExitRequested())
            break;
    } while (ListIndex % 5 != 0);
    m_screen.GridChanged(-1);
    frame.Finish();
}

} // namespace qx
