#pragma once
// The progress of a long command on standard error: one line rewritten in place on a terminal,
// a plain line per step when standard error goes to a file or pipe, nothing when asked to be
// quiet. Standard output is never touched.
#include <QString>
#include <QTextStream>

#include <functional>

namespace qxcli {

enum class TProgressMode { Terminal, Plain, Quiet };

// Terminal when standard error is one, Plain when it is not, Quiet when quiet.
TProgressMode ProgressModeFor(bool quiet);

class TProgressDisplay {
public:
    using TClock = std::function<qint64()>; // milliseconds, from any start

    // Without a clock the display measures real time.
    TProgressDisplay(QTextStream &err, TProgressMode mode, TClock now = {});
    ~TProgressDisplay();
    TProgressDisplay(const TProgressDisplay &) = delete;
    TProgressDisplay &operator=(const TProgressDisplay &) = delete;

    // Step n (from 1) of total begins: "record 5 of 12 (no. 9)"; plain mode writes it as a line.
    void Step(const QString &what, int n, int total, const QString &note = {});
    // How far the current step is: "block 5 of 30"; on the terminal line only.
    void Part(qint64 done, qint64 total, const QString &unit);
    // Redraws the terminal line when its time has moved on.
    void Refresh();
    // Blanks the terminal line, before another message or at the end; the next step redraws it.
    void Clear();

    // The terminal line as it stands: the step, the part, the time spent and the time left.
    QString Line() const;

private:
    void Draw();

    QTextStream &m_err;
    TProgressMode m_mode;
    TClock m_now;
    qint64 m_start = 0;
    QString m_what;
    QString m_note;
    int m_n = 0;
    int m_total = 0;
    qint64 m_partDone = 0;
    qint64 m_partTotal = 0;
    QString m_unit;
    QString m_shown; // the line on the terminal now, empty when blank
};

} // namespace qxcli
