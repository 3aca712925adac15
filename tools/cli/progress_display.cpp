/*
 * Keeps the current step and its part, and writes them to standard error in the mode chosen at
 * construction. Step and Part store their arguments and call Draw. On a terminal, Draw rewrites
 * one line in place and pads over any longer line shown before. Refresh redraws only a line
 * already shown, so that the times move on, and Clear blanks the line, which the destructor also
 * does. Plain mode writes one line per Step and never draws; quiet mode writes nothing. Time comes
 * from the given clock, or else from a timer started at construction.
 */
#include "progress_display.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qxcli {
namespace {

bool StandardErrorIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

// "0:07", "12:30", "1:02:03"
QString Duration(qint64 ms)
{
    // Under an hour the form is minutes:seconds, so 750000 ms is 750 s, shown as "12:30". From an
    // hour on, hours are added, so 3723000 ms becomes "1:02:03".
    const qint64 seconds = ms / 1000;
    const QLatin1Char zero('0');
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

} // namespace

TProgressMode ProgressModeFor(bool quiet)
{
    if (quiet)
        return TProgressMode::Quiet;
    return StandardErrorIsTerminal() ? TProgressMode::Terminal : TProgressMode::Plain;
}

TProgressDisplay::TProgressDisplay(QTextStream &err, TProgressMode mode, TClock now)
    : m_err(err), m_mode(mode), m_now(std::move(now))
{
    if (!m_now) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        // The lambda shares ownership of the timer, so the clock stays valid after the constructor
        // returns and in every copy of the function.
        m_now = [timer] { return timer->elapsed(); };
    }
    m_start = m_now();
}

TProgressDisplay::~TProgressDisplay()
{
    Clear();
}

void TProgressDisplay::Step(const QString &what, int n, int total, const QString &note)
{
    m_what = what;
    m_n = n;
    m_total = total;
    m_note = note;
    // A new step drops the previous step's part, so that old part is never shown against the new
    // step.
    m_partDone = m_partTotal = 0;
    m_unit.clear();
    if (m_mode == TProgressMode::Plain) {
        m_err << what << ' ' << n << " of " << total
              << (note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(note)) << '\n';
        m_err.flush();
    }
    Draw();
}

void TProgressDisplay::Part(qint64 done, qint64 total, const QString &unit)
{
    m_partDone = done;
    m_partTotal = total;
    m_unit = unit;
    Draw();
}

void TProgressDisplay::Refresh()
{
    if (!m_shown.isEmpty())
        Draw();
}

QString TProgressDisplay::Line() const
{
    QString line = QStringLiteral("%1 %2 of %3").arg(m_what).arg(m_n).arg(m_total);
    if (!m_note.isEmpty())
        line += QStringLiteral(" (%1)").arg(m_note);
    if (m_partTotal > 0)
        line += QStringLiteral(", %1 %2 of %3").arg(m_unit).arg(m_partDone).arg(m_partTotal);
    const qint64 elapsed = m_now() - m_start;
    line += QStringLiteral(", %1 elapsed").arg(Duration(elapsed));
    // The steps done and the part of the current one, at the pace so far.
    const double part = m_partTotal > 0 ? double(m_partDone) / double(m_partTotal) : 0.0;
    // Steps count from 1, so step n with a fraction p of its part done is (n - 1 + p) / total of
    // the work. For example, step 3 of 4 at half its part is 0.625 done; after 50 s, the estimate
    // is 50 * 0.375 / 0.625 = 30 s left.
    const double done = m_total > 0 ? (m_n - 1 + part) / m_total : 0.0;
    // At the very start nothing is done yet, so no estimate is shown and no division by zero
    // happens.
    if (done > 0.0 && done <= 1.0)
        line += QStringLiteral(", about %1 left")
                    .arg(Duration(qint64(double(elapsed) * (1.0 - done) / done + 0.5)));
    return line;
}

void TProgressDisplay::Draw()
{
    // Without a positive total there is no step count to show, so nothing is drawn.
    if (m_mode != TProgressMode::Terminal || m_total <= 0)
        return;
    const QString line = Line();
    // An unchanged line is not written again, so frequent Refresh calls cost no output.
    if (line == m_shown)
        return;
    // Spaces over what a longer line left behind.
    const qsizetype spare = m_shown.size() - line.size();
    m_err << '\r' << line << QString(spare > 0 ? spare : 0, QLatin1Char(' '));
    m_err.flush();
    m_shown = line;
}

void TProgressDisplay::Clear()
{
    if (m_shown.isEmpty())
        return;
    // Spaces cover the old line and the final carriage return puts the cursor back at column 0,
    // ready for whatever is written next.
    m_err << '\r' << QString(m_shown.size(), QLatin1Char(' ')) << '\r';
    m_err.flush();
    m_shown.clear();
}

} // namespace qxcli
