#pragma once
// The instrument's real-time clock: it runs with the host's local time, shifted by whatever the
// last clock setting asked for.
#include <QByteArray>
#include <QDateTime>
#include <functional>

namespace qxsim {

class TDeviceClock {
public:
    using TSource = std::function<QDateTime()>;
    explicit TDeviceClock(TSource hostNow = &QDateTime::currentDateTime);

    QDateTime Now() const;
    // The 18 bytes that follow the command letter 'I': "=hh:mm:ss=dd.mm.yy". A text that is
    // not a valid date and time leaves the clock as it was and returns false.
    bool Set(const QByteArray &setting);
    // The 21-byte answer to 'A': "hh:mm:ss", two blanks, "dd.mm.yy", CR LF, NUL.
    QByteArray Answer() const;

private:
    TSource m_host;
    qint64 m_offsetSeconds = 0;
};

} // namespace qxsim
