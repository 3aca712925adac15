#include "sim/device_clock.h"

namespace qxsim {
namespace {

// Two ASCII digits at pos, or -1.
int TwoDigits(const QByteArray &t, int pos)
{
    const char a = t.at(pos), b = t.at(pos + 1);
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}

QByteArray Two(int v)
{
    return QByteArray::number(v).rightJustified(2, '0');
}

} // namespace

DeviceClock::DeviceClock(Source hostNow) : host_(std::move(hostNow)) {}

QDateTime DeviceClock::now() const
{
    return host_().addSecs(offsetSeconds_);
}

bool DeviceClock::set(const QByteArray &s)
{
    if (s.size() != 18 || s.at(0) != '=' || s.at(3) != ':' || s.at(6) != ':' || s.at(9) != '=' ||
        s.at(12) != '.' || s.at(15) != '.')
        return false;
    const QTime time(TwoDigits(s, 1), TwoDigits(s, 4), TwoDigits(s, 7));
    const int year = TwoDigits(s, 16);
    const QDate date(2000 + year, TwoDigits(s, 13), TwoDigits(s, 10));
    if (year < 0 || !time.isValid() || !date.isValid())
        return false;
    const QDateTime host = host_();
    offsetSeconds_ = host.secsTo(QDateTime(date, time, host.timeSpec()));
    return true;
}

QByteArray DeviceClock::answer() const
{
    const QDateTime t = now();
    QByteArray a = Two(t.time().hour()) + ':' + Two(t.time().minute()) + ':' +
                   Two(t.time().second()) + "  " + Two(t.date().day()) + '.' +
                   Two(t.date().month()) + '.' + Two(t.date().year() % 100) + "\r\n";
    a.append('\0');
    return a;
}

} // namespace qxsim
