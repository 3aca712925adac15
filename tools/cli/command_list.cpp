// "list": the record list window's "Read", run by the same list run on its 50 ms ticks on this
// thread, then the list printed as "Save View" writes it.
#include "cli_options.h"
#include "cli_port.h"
#include "commands.h"
#include "progress_display.h"
#include "raw_output.h"

#include "display/table_text.h"
#include "setup/list_run.h"

#include <bitset>

namespace qxcli {
namespace {

class TCliListScreen : public qx::TListRunScreen {
public:
    TCliListScreen(const TCliCall &call, bool slope, bool eu, TProgressDisplay &progress)
        : m_call(call), m_slope(slope), m_eu(eu), m_progress(progress)
    {}

    bool IsListed(int entry) const override { return m_listed.test(std::size_t(entry)); }
    void SetListed(int entry, bool listed) override { m_listed.set(std::size_t(entry), listed); }
    void ShowWaitPicture(int) override {}
    void HideWaitWindow() override {}
    void SetReading(bool) override {}
    void SetTimerRunning(bool) override {}
    void StopMenuSequencer() override {}
    // A row above the heading is the entry just listed.
    void GridChanged(int row) override
    {
        if (row > 0)
            m_progress.Step(QStringLiteral("entry"), row, qx::TListRun::Entries);
    }
    bool ViewSlope() const override { return m_slope; }
    bool EuFormat() const override { return m_eu; }
    void EntryIncomplete(int entry) override
    {
        m_progress.Clear();
        m_call.Failure(QStringLiteral("entry %1: failed: incomplete reply").arg(entry + 1));
    }

private:
    const TCliCall &m_call;
    bool m_slope;
    bool m_eu;
    TProgressDisplay &m_progress;
    std::bitset<qx::TListRun::Entries> m_listed;
};

} // namespace

int RunList(const TCliCall &call)
{
    int portNumber = 0;
    QString error;
    if (!ParsePortNumber(call.Value(PortOption()), portNumber, error))
        return call.UsageError(error);
    QString separator = QStringLiteral("semicolon");
    if (call.IsSet(SepOption())) {
        separator = call.Value(SepOption());
        if (separator != QLatin1String("semicolon") && separator != QLatin1String("tab"))
            return call.UsageError(QStringLiteral("--sep takes semicolon or tab"));
    }
    const bool slope = call.IsSet(SlopeOption());
    const bool eu = call.IsSet(EuOption());

    qx::TComPort &port = CliPort(portNumber);
    qx::TTextGrid grid(qx::ListColumns, 2);
    const QStringList headings = qx::ListHeadings(slope);
    for (int c = 0; c < qx::ListColumns; ++c)
        grid.SetCell(c, 0, headings[c]);
    TProgressDisplay progress(call.Err, ProgressModeFor(call.IsSet(QuietOption())));
    TCliListScreen screen(call, slope, eu, progress);
    qx::TListRun run(port, grid, screen);
    // An instrument that answers the attention but never an entry would keep the run asking for
    // it: the command gives up. The display is drawn only on this thread: by the screen's calls
    // and after each tick.
    run.GiveUpWhenStalled = true;
    run.RunToEnd(port.Clock(), [&progress] { progress.Refresh(); });
    progress.Clear();

    QString failure;
    if (!port.com_handle())
        failure = CannotOpenText(port);
    else if (run.NoAnswer)
        failure = QStringLiteral("no answer from the instrument on %1").arg(PortText(port));
    else if (run.Stalled())
        failure = QStringLiteral("the instrument does not answer entry %1").arg(run.ListIndex + 1);
    // A run that failed part-way keeps the rows it read, as the window does: they are printed
    // before the failure line. Beside the headings such a grid holds only the row that was to be
    // filled next, so more than two rows means some were read.
    const bool listEnded = failure.isEmpty() && !run.GaveUp;
    int written = 0;
    if (listEnded || grid.RowCount() > 2) {
        // "Save View": the decimal marks as chosen, then the table text, also when some entries
        // came incomplete (their lines say which; the command then fails).
        run.ConvertDecimalMarks(eu);
        const QChar sep = separator == QLatin1String("tab") ? QLatin1Char('\t') : QLatin1Char(';');
        written = WriteRawOutput(call, qx::TableFileBytes(qx::BuildTableText(grid, sep)));
    }
    if (!failure.isEmpty())
        return call.Failure(failure);
    return run.GaveUp || run.IncompleteEntries > 0 ? 1 : written;
}

} // namespace qxcli
