/*
 * Keeps the instrument clock as a signed offset in seconds from the host time source, so after
 * being set it runs on with the host. Set parses the fixed "=hh:mm:ss=dd.mm.yy" layout and
 * replaces the offset, and Answer formats Now() as the instrument's reply text.
 */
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

TDeviceClock::TDeviceClock(TSource hostNow) : m_host(std::move(hostNow)) {}

QDateTime TDeviceClock::Now() const
{
    return m_host().addSecs(m_offsetSeconds);
}

bool TDeviceClock::Set(const QByteArray &s)
{
    if (s.size() != 18 || s.at(0) != '=' || s.at(3) != ':' || s.at(6) != ':' || s.at(9) != '=' ||
        s.at(12) != '.' || s.at(15) != '.')
        return false;
    // A -1 from TwoDigits makes the QTime or QDate invalid, which the test below catches. The year
    // is tested on its own because 2000 + -1 would still be a valid year. For example,
    // "=12:30:00=31.12.24" gives 31 December 2024, 12:30:00.
    const QTime time(TwoDigits(s, 1), TwoDigits(s, 4), TwoDigits(s, 7));
    const int year = TwoDigits(s, 16);
    const QDate date(2000 + year, TwoDigits(s, 13), TwoDigits(s, 10));
    if (year < 0 || !time.isValid() || !date.isValid())
        return false;
    const QDateTime host = m_host();
    // The target is built in the host's time spec, so setting a time one hour ahead of the host
    // gives an offset of 3600.
    m_offsetSeconds = host.secsTo(QDateTime(date, time, host.timeSpec()));
    return true;
}

QByteArray TDeviceClock::Answer() const
{
    const QDateTime t = Now();
    QByteArray a = Two(t.time().hour()) + ':' + Two(t.time().minute()) + ':' +
                   Two(t.time().second()) + "  " + Two(t.date().day()) + '.' +
                   Two(t.date().month()) + '.' + Two(t.date().year() % 100) + "\r\n";
    a.append('\0');
    return a;
}

} // namespace qxsim
