#pragma once
// The instrument's real-time clock: it runs with the host's local time, shifted by whatever the
// last clock setting asked for.
#include <QByteArray>
#include <QDateTime>
#include <functional>

namespace qxsim {

class DeviceClock {
public:
    using Source = std::function<QDateTime()>;
    explicit DeviceClock(Source hostNow = &QDateTime::currentDateTime);

    QDateTime now() const;
    // The 18 bytes that follow the command letter 'I': "=hh:mm:ss=dd.mm.yy". A text that is
    // not a valid date and time leaves the clock as it was and returns false.
    bool set(const QByteArray &setting);
    // The 21-byte answer to 'A': "hh:mm:ss", two blanks, "dd.mm.yy", CR LF, NUL.
    QByteArray answer() const;

private:
    Source host_;
    qint64 offsetSeconds_ = 0;
};

} // namespace qxsim
