/*
 * Schedules the bytes of queued replies onto a simulated serial line. Push stamps each reply with
 * a ready time (now plus the delay). When a reply reaches the head, FixStart gives it a start time
 * no earlier than the end of the previous reply's last byte. Due hands out the prefix that the
 * rate allows by a given time, and Consume advances that reply and the line-free time. Callers
 * pass each Due result to Consume with the count actually written, and use NextDueUs to learn when
 * to ask again.
 */
#include "sim/pacer.h"

#include <algorithm>

namespace qxsim {

TPacer::TPacer(int bytesPerSecond, int delayMs)
    : m_rate(std::max(0, bytesPerSecond)), m_delayUs(int64_t(std::max(0, delayMs)) * 1000)
{}

void TPacer::Push(const QByteArray &bytes, int64_t nowUs)
{
    if (bytes.isEmpty())
        return;
    m_queue.push_back({bytes, nowUs + m_delayUs});
    // Only a chunk that has just become the head gets a start time; any later chunks keep -1 until
    // they reach the head.
    FixStart();
}

void TPacer::FixStart()
{
    if (!m_queue.empty() && m_queue.front().StartUs < 0)
        m_queue.front().StartUs = std::max(m_queue.front().ReadyUs, m_lineFreeUs);
}

QByteArray TPacer::Due(int64_t nowUs)
{
    if (m_queue.empty())
        return {};
    const TChunk &c = m_queue.front();
    if (nowUs < c.StartUs)
        return {};
    int allowed = c.Bytes.size() - c.Sent;
    if (m_rate > 0) {
        // Byte k of the chunk starts at startUs + k / rate.
        const int64_t started = (nowUs - c.StartUs) * m_rate / 1000000 + 1;
        allowed = int(std::min<int64_t>(allowed, started - c.Sent));
    }
    return c.Bytes.mid(c.Sent, std::max(0, allowed));
}

void TPacer::Consume(int n, int64_t nowUs)
{
    if (m_queue.empty() || n <= 0)
        return;
    TChunk &c = m_queue.front();
    c.Sent += n;
    // Without pacing, the line counts as free at the moment of the write.
    m_lineFreeUs = m_rate > 0 ? c.StartUs + int64_t(c.Sent) * 1000000 / m_rate : nowUs;
    if (c.Sent >= c.Bytes.size()) {
        m_queue.pop_front();
        FixStart();
    }
}

int64_t TPacer::NextDueUs() const
{
    if (m_queue.empty())
        return -1;
    const TChunk &c = m_queue.front();
    if (m_rate <= 0)
        return c.StartUs;
    // ceil so that due() at that time gives the byte
    return std::max(c.StartUs, c.StartUs + (int64_t(c.Sent) * 1000000 + m_rate - 1) / m_rate);
}

} // namespace qxsim
