// "read": the main window's "Read" with the given entries marked, run by the same record run
// with its 50 ms ticks, the device menu read before each record and every record archived.
#include "cli_options.h"
#include "cli_port.h"
#include "commands.h"
#include "progress_display.h"

#include "link/commands.h"
#include "measure/archive_file.h"
#include "measure/record_run.h"
#include "measure/results.h"
#include "setup/menu_exchange.h"

#include <QDateTime>
#include <QDir>

#include <bitset>
#include <map>
#include <memory>

namespace qxcli {
namespace {

struct TReadOptions {
    int Port = 0;
    std::bitset<qx::DeviceRecords> Records;
    QString Folder;
};

// "1,5,128" or "1-4,9": record numbers 1 to 128.
bool ParseRecords(const QString &text, std::bitset<qx::DeviceRecords> &records, QString &error)
{
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        bool okFirst = false;
        bool okLast = ends.size() == 1;
        const int first = ends[0].trimmed().toInt(&okFirst);
        const int last = ends.size() == 2 ? ends[1].trimmed().toInt(&okLast) : first;
        if (!okFirst || !okLast || ends.size() > 2 || first < 1 || last > qx::DeviceRecords ||
            first > last) {
            error = QStringLiteral(
                "--records takes record numbers from 1 to 128, such as 1,5,128 or 3-7");
            return false;
        }
        for (int n = first; n <= last; ++n)
            records.set(std::size_t(n - 1));
    }
    return true;
}

bool ParseReadOptions(const TCliCall &call, TReadOptions &options, QString &error)
{
    if (!ParsePortNumber(call.Value(PortOption()), options.Port, error))
        return false;
    // Each --records adds its records.
    for (const QString &list : call.Values(RecordsOption()))
        if (!ParseRecords(list, options.Records, error))
            return false;
    options.Folder = QDir(call.Value(FolderOption())).absolutePath();
    return true;
}

// One line per record on standard output; a failed record's line goes to standard error too, so
// that a script that keeps only the errors still sees it.
void RecordLine(const TCliCall &call, int entry, const QString &text, bool failed)
{
    const QString line = QStringLiteral("record %1: %2").arg(entry + 1).arg(text);
    call.Out << line << Qt::endl;
    if (failed)
        call.Failure(line);
}

// The windows of a record run without a screen: the marks, the device menu, the archive folder.
class TCliRunScreen : public qx::TRecordRunScreen {
public:
    TCliRunScreen(qx::TComPort &port, qx::TMeasurementSet &set, const QString &folder,
                  const TCliCall &call)
        : m_port(port), m_set(set), m_folder(folder), m_call(call),
          m_progress(call.Err, ProgressModeFor(call.IsSet(QuietOption())))
    {}

    // The same job the main window's "Read" hands to the exchange worker, on this thread.
    void Run(qx::TRecordRun &run)
    {
        m_total = int(marks.count());
        run.Start();
        m_requested = marks;
        // The display is drawn only on the thread that runs the job: by the screen's calls and
        // after each tick, so its clock moves on between records.
        run.TickToEnd(m_port.Clock(), [this] { m_progress.Refresh(); });
        m_progress.Clear();
    }
    bool AllArchived() const { return m_allArchived; }
    // Entries marked at the start that the run never worked on.
    std::bitset<qx::DeviceRecords> NotReached() const { return m_requested & ~m_done; }
    std::bitset<qx::DeviceRecords> marks;

    std::array<QByteArray, 4> HeaderLines() const override { return m_menu.TextLines; }
    void SetNoticeField(const QByteArray &text) override { m_notice = text; }
    void StopMenuSequencer() override {}
    void ShowMainWindow() override {}
    void SetFileLabel(const QString &) override {}
    void Redraw() override
    {
        // The run has cleared every mark for a record that is not usable; the line says why.
        const qx::TMeasurement &record = m_set.Current();
        m_unusable = record.Present && !qx::IsUsableRecord(record);
    }
    void AutoArchive() override
    {
        m_archive = qx::AutoArchiveRecord(m_set.Current(), m_folder, m_menu.TextLines, m_notice,
                                          QDateTime::currentDateTime());
    }
    bool ExitRequested() const override { return false; }

    bool IsMarked(int entry) const override { return marks.test(std::size_t(entry)); }
    void SetMarked(int entry, bool marked) override { marks.set(std::size_t(entry), marked); }
    void ShowWaitPicture(int) override {}
    void HideWaitWindow() override {}
    void SetTransferring(bool) override {}
    void EnableStopButtons() override {}
    void SetTimerRunning(bool) override {}
    void ReadDeviceMenu() override
    {
        m_archive = {};
        m_unusable = false;
        ShowNextRecord();
        qx::ReadDeviceMenu(m_port, m_menu, m_clock);
    }
    void RecordDone(int entry, qx::TRecordOutcome outcome) override
    {
        m_done.set(std::size_t(entry));
        QString text;
        bool failed = true;
        switch (outcome) {
        case qx::TRecordOutcome::Read:
            failed = !m_archive.Written;
            text = failed ? QStringLiteral("failed: cannot write ") +
                                QDir::toNativeSeparators(m_archive.Path)
                          : m_archive.Name +
                                (m_unusable ? QStringLiteral(" (not a usable record)") : QString());
            break;
        case qx::TRecordOutcome::NoAnswer:
            text = QStringLiteral("failed: no answer");
            break;
        default:
            if (m_shortfall.Block)
                text = QStringLiteral("failed: incomplete reply (%1 of %2 %3 samples)")
                           .arg(m_shortfall.Samples)
                           .arg(qx::SampleCount)
                           .arg(m_shortfall.Block == qx::cmd::Deceleration
                                    ? QStringLiteral("deceleration")
                                    : QStringLiteral("external"));
            else
                text = QStringLiteral("failed: the record did not come whole");
            break;
        }
        m_allArchived = m_allArchived && !failed;
        m_progress.Clear();
        RecordLine(m_call, entry, text, failed);
        m_shortfall = {};
    }
    void RecordShort(int, const qx::TSampleShortfall &shortfall) override
    {
        m_shortfall = shortfall;
    }

private:
    // The device menu is read before each record: the lowest marked entry not yet done is next.
    void ShowNextRecord()
    {
        for (int entry = 0; entry < qx::DeviceRecords; ++entry)
            if (marks.test(std::size_t(entry)) && !m_done.test(std::size_t(entry))) {
                const int n = int(m_done.count()) + 1;
                m_progress.Step(QStringLiteral("record"), n, qMax(m_total, n),
                                QStringLiteral("no. %1").arg(entry + 1));
                return;
            }
    }

    qx::TComPort &m_port;
    qx::TMeasurementSet &m_set;
    QString m_folder;
    const TCliCall &m_call;
    qx::TDeviceMenu m_menu;
    QByteArray m_clock;
    QByteArray m_notice;
    qx::TAutoArchive m_archive;
    qx::TSampleShortfall m_shortfall;
    bool m_unusable = false;
    bool m_allArchived = true;
    std::bitset<qx::DeviceRecords> m_requested;
    std::bitset<qx::DeviceRecords> m_done;
    int m_total = 0;
    TProgressDisplay m_progress;
};

} // namespace

int RunRead(const TCliCall &call)
{
    TReadOptions options;
    QString error;
    if (!ParseReadOptions(call, options, error))
        return call.UsageError(error);
    if (!QDir().mkpath(options.Folder))
        return call.Failure(QStringLiteral("cannot make the folder %1")
                                .arg(QDir::toNativeSeparators(options.Folder)));
    qx::TComPort &port = CliPort(options.Port);
    auto set = std::make_unique<qx::TMeasurementSet>();
    TCliRunScreen screen(port, *set, options.Folder, call);
    screen.marks = options.Records;
    qx::TRecordRun run(port, *set, screen);
    screen.Run(run);

    if (!port.com_handle())
        call.Failure(CannotOpenText(port));
    // Not reached: the port failed, or a record that is not usable ended the run, as it ends
    // the main window's run.
    const std::bitset<qx::DeviceRecords> notReached = screen.NotReached();
    for (int entry = 0; entry < qx::DeviceRecords; ++entry)
        if (notReached.test(std::size_t(entry)))
            RecordLine(call, entry, QStringLiteral("failed: not read"), true);
    return screen.AllArchived() && notReached.none() ? 0 : 1;
}

} // namespace qxcli
