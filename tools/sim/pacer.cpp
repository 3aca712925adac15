#include "sim/pacer.h"

#include <algorithm>

namespace qxsim {

Pacer::Pacer(int bytesPerSecond, int delayMs)
    : rate_(std::max(0, bytesPerSecond)), delayUs_(int64_t(std::max(0, delayMs)) * 1000)
{}

void Pacer::push(const QByteArray &bytes, int64_t nowUs)
{
    if (bytes.isEmpty())
        return;
    queue_.push_back({bytes, nowUs + delayUs_});
    fixStart();
}

void Pacer::fixStart()
{
    if (!queue_.empty() && queue_.front().startUs < 0)
        queue_.front().startUs = std::max(queue_.front().readyUs, lineFreeUs_);
}

QByteArray Pacer::due(int64_t nowUs)
{
    if (queue_.empty())
        return {};
    const Chunk &c = queue_.front();
    if (nowUs < c.startUs)
        return {};
    int allowed = c.bytes.size() - c.sent;
    if (rate_ > 0) {
        // Byte k of the chunk starts at startUs + k / rate.
        const int64_t started = (nowUs - c.startUs) * rate_ / 1000000 + 1;
        allowed = int(std::min<int64_t>(allowed, started - c.sent));
    }
    return c.bytes.mid(c.sent, std::max(0, allowed));
}

void Pacer::consume(int n, int64_t nowUs)
{
    if (queue_.empty() || n <= 0)
        return;
    Chunk &c = queue_.front();
    c.sent += n;
    lineFreeUs_ = rate_ > 0 ? c.startUs + int64_t(c.sent) * 1000000 / rate_ : nowUs;
    if (c.sent >= c.bytes.size()) {
        queue_.pop_front();
        fixStart();
    }
}

int64_t Pacer::nextDueUs() const
{
    if (queue_.empty())
        return -1;
    const Chunk &c = queue_.front();
    if (rate_ <= 0)
        return c.startUs;
    // ceil so that due() at that time gives the byte
    return std::max(c.startUs, c.startUs + (int64_t(c.sent) * 1000000 + rate_ - 1) / rate_);
}

} // namespace qxsim
