// "calib": the calibration memory for service benches, on the calibration window's own code.
#include "cli_options.h"
#include "cli_port.h"
#include "commands.h"
#include "progress_display.h"
#include "raw_output.h"

#include "app/program_state.h"
#include "calib/access_lock.h"
#include "calib/calib_report.h"
#include "calib/calib_session.h"
#include "calib/calib_transfer.h"
#include "common/file_read.h"

#include <QCoreApplication>
#include <QDir>

namespace qxcli {
namespace {

// AccessWords writes its words under this folder, and Write builds its TAccessLock on the same
// one. Both work from the folder derived from the executable's own directory.
QString ProgramFolder()
{
    return qx::DetermineProgramFolder(QCoreApplication::applicationDirPath());
}

// The memory file's first 1024 bytes, loaded and checked as "Load file" does; `size` is the
// whole file's.
bool LoadSession(const TCliCall &call, const QString &path, qx::TCalibSession &session,
                 qint64 *size, int *code)
{
    // On a failed read neither `size` nor `session` is touched, and `code` holds the failure's
    // exit code, which every caller returns as it stands. `size` is the whole file's, so Write can
    // still tell an oversized file from a whole image.
    const qx::TInputFile file = qx::ReadInputFile(path, qx::CalibMemorySize);
    if (!file.Ok) {
        *code = call.Failure(QStringLiteral("cannot read %1: %2").arg(path, file.Fault));
        return false;
    }
    *size = file.Size;
    session.TakeMemoryFile(file.Bytes);
    return true;
}

// The boxes come in fours per group: three bank boxes, then the box Check prints as banks agree or
// differ. Only bank boxes count here, so box % 4 == 3 is skipped; for example, boxes 4, 5 and 6
// must be ticked while box 7 need not be.
bool AllBanksOk(const qx::TCalibBoxes &boxes)
{
    for (int box = 0; box < qx::CalibCheckBoxCount; ++box)
        if (box % 4 != 3 && !boxes.Ticked[std::size_t(box)])
            return false;
    return true;
}

// Only parses --port and points `port` at the shared object for that number; it does not call
// com_open, so whether the port opens is left to the exchange that follows. `code` is set only on
// a usage error.
bool OpenPort(const TCliCall &call, qx::TComPort *&port, int *code)
{
    int number = 0;
    QString error;
    if (!ParsePortNumber(call.Value(PortOption()), number, error)) {
        *code = call.UsageError(error);
        return false;
    }
    port = &CliPort(number);
    return true;
}

// The one exchange of a read as the single step `what` on standard error; cleared before any
// outcome line.
template <typename TExchange>
qx::TCalibOutcome WithProgress(const TCliCall &call, const QString &what, TExchange exchange)
{
    TProgressDisplay progress(call.Err, ProgressModeFor(call.IsSet(QuietOption())));
    progress.Step(what, 1, 1);
    const qx::TCalibOutcome outcome = exchange();
    progress.Clear();
    return outcome;
}

// Each byte of a write as a step on standard error.
class TByteProgress : public qx::TCalibWriteView {
public:
    explicit TByteProgress(TProgressDisplay &progress) : m_progress(progress) {}
    void ByteSent(int address) override
    {
        // Addresses start at 0, so the step shown is one higher: address 0 is step 1, and address
        // CalibMemorySize - 1 is the last step.
        m_progress.Step(QStringLiteral("byte"), address + 1, qx::CalibMemorySize);
    }

private:
    TProgressDisplay &m_progress;
};

// Every outcome is named, so that a new one cannot pass unnoticed under another's message. A
// cut report and a write that stopped part-way are told by their commands, which know more.
int ExchangeFailure(const TCliCall &call, qx::TCalibOutcome outcome, const qx::TComPort &port)
{
    switch (outcome) {
    case qx::TCalibOutcome::Done: // no failure: callers pass only the others
        break;
    case qx::TCalibOutcome::PortBusy:
        return call.Failure(QStringLiteral("the port is busy"));
    case qx::TCalibOutcome::PortClosed:
        return call.Failure(CannotOpenText(port));
    case qx::TCalibOutcome::NoAnswer:
        return call.Failure(QStringLiteral("Can't connect (%1)").arg(PortText(port)));
    case qx::TCalibOutcome::NotAcknowledged:
        return call.Failure(
            QStringLiteral("Can't connect to %1: a byte was not acknowledged").arg(PortText(port)));
    case qx::TCalibOutcome::ShortImage:
        return call.Failure(QStringLiteral("no whole memory image to write"));
    case qx::TCalibOutcome::Incomplete:
        return call.Failure(
            QStringLiteral("the instrument on %1 sent an incomplete reply").arg(PortText(port)));
    case qx::TCalibOutcome::Stopped:
        return call.Failure(QStringLiteral("the exchange on %1 was stopped").arg(PortText(port)));
    }
    // Failing here keeps an unexpected outcome from passing for success.
    return call.Failure(QStringLiteral("the exchange on %1 failed").arg(PortText(port)));
}

int Check(const TCliCall &call, const QString &path)
{
    qx::TCalibSession session;
    qint64 size = 0;
    int code = 0;
    if (!LoadSession(call, path, session, &size, &code))
        return code;
    const auto &lines = qx::CalibBankLines();
    for (int group = 0; group < qx::CalibGroupCount; ++group) {
        call.Out << lines[std::size_t(group * 3)].Group;
        for (int bank = 0; bank < 3; ++bank)
            call.Out << "\t#" << bank + 1 << ' '
                     << (session.Boxes.Ticked[std::size_t(group * 4 + bank)] ? "OK" : "XX");
        call.Out << '\t'
                 << (session.Boxes.Ticked[std::size_t(group * 4 + 3)] ? "banks agree"
                                                                      : "banks differ")
                 << '\n';
    }
    return AllBanksOk(session.Boxes) ? 0 : 1;
}

// A text cell on one line of its own: a TAB, CR or LF in it would break the row.
QString EscapedCell(const QString &text)
{
    QString cell;
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\':
            cell += QLatin1String("\\\\");
            break;
        case '\t':
            cell += QLatin1String("\\t");
            break;
        case '\r':
            cell += QLatin1String("\\r");
            break;
        case '\n':
            cell += QLatin1String("\\n");
            break;
        default:
            cell += ch;
        }
    }
    return cell;
}

// Row 0 and column 0 are not printed. Each later row becomes one line of columns 1 to CheckColumn
// inclusive, joined by TAB after each cell is escaped, with UTF-8 set on the stream first.
int Table(const TCliCall &call, const QString &path)
{
    qx::TCalibSession session;
    qint64 size = 0;
    int code = 0;
    if (!LoadSession(call, path, session, &size, &code))
        return code;
    call.Out.setEncoding(QStringConverter::Utf8);
    for (int row = 1; row < qx::CalibTableRows; ++row) {
        QStringList cells;
        for (int column = 1; column <= qx::CheckColumn; ++column)
            cells << EscapedCell(session.Table.Cell(column, row));
        call.Out << cells.join(QLatin1Char('\t')) << '\n';
    }
    return 0;
}

int AccessWords(const TCliCall &call, const QStringList &words)
{
    // Both checks come before the folder is resolved, so a bad word list writes nothing.
    if (words.isEmpty())
        return call.UsageError(QStringLiteral("access-words needs at least one WORD"));
    // The empty word is what the lock takes to lock again.
    if (words.contains(QString()))
        return call.UsageError(QStringLiteral("an access word cannot be empty"));
    const QString folder = ProgramFolder();
    if (!qx::WriteAccessWords(folder, words))
        return call.Failure(QStringLiteral("cannot write %1")
                                .arg(QDir::toNativeSeparators(folder + qx::AccessFileName)));
    // The count printed is words.size(), so a word given twice is counted twice.
    call.Out << words.size() << " access words stored as digests in "
             << QDir::toNativeSeparators(folder + qx::AccessFileName) << '\n';
    return 0;
}

int Read(const TCliCall &call)
{
    if (!call.IsSet(OutOption()))
        return call.UsageError(QStringLiteral("read needs --out FILE.eep"));
    qx::TComPort *port = nullptr;
    int code = 0;
    if (!OpenPort(call, port, &code))
        return code;
    QByteArray reply;
    const qx::TCalibOutcome outcome = WithProgress(
        call, QStringLiteral("memory"), [&] { return qx::ReadCalibMemory(*port, reply); });
    if (outcome != qx::TCalibOutcome::Done)
        return ExchangeFailure(call, outcome, *port);
    // Done alone is not enough: a reply shorter than CalibMemorySize is refused, and a longer one
    // is cut to its first CalibMemorySize bytes before it is written.
    if (reply.size() < qx::CalibMemorySize)
        return call.Failure(
            QStringLiteral("the instrument sent %1 bytes, not the whole memory").arg(reply.size()));
    const QString out = call.Value(OutOption());
    if (const int code = WriteOutputFile(call, out, reply.left(qx::CalibMemorySize)))
        return code;
    call.Out << qx::CalibMemorySize << " bytes read into " << out << '\n';
    return 0;
}

// --out is optional. The raw reply is written there before the built report is printed, and a
// failed write ends the command before anything reaches standard output.
int Report(const TCliCall &call)
{
    qx::TComPort *port = nullptr;
    int code = 0;
    if (!OpenPort(call, port, &code))
        return code;
    QByteArray text;
    const qx::TCalibOutcome outcome = WithProgress(
        call, QStringLiteral("report"), [&] { return qx::ReadCalibReport(*port, text); });
    // Part of a report is no report: --out stays as it was.
    if (outcome == qx::TCalibOutcome::Incomplete)
        return call.Failure(QStringLiteral("the instrument on %1 sent an incomplete report (%2 of "
                                           "%3 values); nothing written")
                                .arg(PortText(*port))
                                .arg(qx::WholeCalibReportValues(text))
                                .arg(qx::CalibReportValueCount));
    // Incomplete was handled above with its value count, so only the remaining failures reach the
    // shared messages.
    if (outcome != qx::TCalibOutcome::Done)
        return ExchangeFailure(call, outcome, *port);
    if (call.IsSet(OutOption()))
        if (const int code = WriteOutputFile(call, call.Value(OutOption()), text))
            return code;
    call.Out.setEncoding(QStringConverter::Utf8);
    call.Out << qx::BuildCalibReport(text) << '\n';
    return 0;
}

int Write(const TCliCall &call, const QString &path)
{
    // The lock first: nothing is read or sent without an accepted word.
    qx::TAccessLock lock(ProgramFolder());
    // With --access-word the given word is tested; without it, CheckAtStart alone decides whether
    // the write may go on.
    const bool open = call.IsSet(AccessWordOption()) ? lock.Accepts(call.Value(AccessWordOption()))
                                                     : lock.CheckAtStart();
    if (!open)
        return call.Failure(QStringLiteral("the access word is not accepted"));
    qx::TCalibSession session;
    qint64 size = 0;
    int code = 0;
    if (!LoadSession(call, path, session, &size, &code))
        return code;
    // Only the first 1024 bytes were loaded, so the whole-file size is what rejects a file of 1025
    // bytes, as well as one of 1000.
    if (size != qx::CalibMemorySize)
        return call.Failure(
            QStringLiteral("%1 holds %2 bytes, not a memory image of 1024").arg(path).arg(size));
    // This is the same rule as the check action's exit code, so a file on which check exits 1 is
    // never sent.
    if (!AllBanksOk(session.Boxes))
        return call.Failure(
            QStringLiteral("%1 does not pass the check (see calib check)").arg(path));
    qx::TComPort *port = nullptr;
    if (!OpenPort(call, port, &code))
        return code;
    // The display starts only after every check has passed and is cleared before any outcome line;
    // TByteProgress advances it once per byte sent.
    TProgressDisplay progress(call.Err, ProgressModeFor(call.IsSet(QuietOption())));
    TByteProgress view(progress);
    const qx::TCalibWriteResult result = qx::WriteCalibMemory(*port, session.BytesToWrite(), view);
    progress.Clear();
    // A refused byte gets its text from CalibPartlyWrittenText, which is given the whole result
    // rather than the outcome alone; every other failure goes through ExchangeFailure.
    if (result.Outcome == qx::TCalibOutcome::NotAcknowledged)
        return call.Failure(QStringLiteral("Can't connect to %1: %2")
                                .arg(PortText(*port), qx::CalibPartlyWrittenText(result)));
    if (result.Outcome != qx::TCalibOutcome::Done)
        return ExchangeFailure(call, result.Outcome, *port);
    call.Out << qx::CalibMemorySize << " bytes written\n";
    return 0;
}

} // namespace

// Dispatches on the first argument: check, table and write take exactly one FILE, and access-words
// takes all the rest. Read and report take none and need --port, and both conditions are checked
// before they run. A missing action reaches the last line with an empty name, since value(0) on an
// empty list gives an empty string.
int RunCalib(const TCliCall &call)
{
    const QStringList args = call.Arguments();
    const QString action = args.value(0);
    const QStringList rest = args.mid(1);
    // `run` gets the single FILE, so `calib check a.eep b.eep` is refused with "check takes one
    // FILE".
    const auto needsFile = [&](auto run) {
        if (rest.size() != 1)
            return call.UsageError(QStringLiteral("%1 takes one FILE").arg(action));
        return run(rest[0]);
    };
    if (action == QLatin1String("check"))
        return needsFile([&](const QString &f) { return Check(call, f); });
    if (action == QLatin1String("table"))
        return needsFile([&](const QString &f) { return Table(call, f); });
    if (action == QLatin1String("write"))
        return needsFile([&](const QString &f) { return Write(call, f); });
    if (action == QLatin1String("access-words"))
        return AccessWords(call, rest);
    const bool onPort = action == QLatin1String("read") || action == QLatin1String("report");
    if (onPort && !rest.isEmpty())
        return call.UsageError(QStringLiteral("unexpected argument %1").arg(rest[0]));
    if (onPort && !call.IsSet(PortOption()))
        return call.UsageError(QStringLiteral("%1 needs --port N").arg(action));
    if (action == QLatin1String("read"))
        return Read(call);
    if (action == QLatin1String("report"))
        return Report(call);
    return call.UsageError(QStringLiteral("unknown action %1").arg(action));
}

} // namespace qxcli
