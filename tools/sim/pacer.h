#pragma once
// When each reply byte may go on the line: after the reply's delay, and with pacing no faster
// than the real line rate. Times are microseconds on any monotonic clock, so that the schedule
// can be checked without waiting.
#include <QByteArray>
#include <cstdint>
#include <deque>

namespace qxsim {

constexpr int LineBytesPerSecond = 1920; // 19200 Bd, 10 bits a byte

class TPacer {
public:
    // bytesPerSecond 0: a reply goes out at once when it is due.
    explicit TPacer(int bytesPerSecond = 0, int delayMs = 0);

    // Queues a reply produced at nowUs; it is due after the delay.
    void Push(const QByteArray &bytes, int64_t nowUs);
    bool Empty() const { return m_queue.empty(); }
    // The bytes that may be written at nowUs (a prefix of the head reply).
    QByteArray Due(int64_t nowUs);
    // Marks n of the bytes given by due() as written at nowUs.
    void Consume(int n, int64_t nowUs);
    // The next time at which due() will give bytes; -1 when nothing is queued.
    int64_t NextDueUs() const;

private:
    struct TChunk {
        QByteArray Bytes;
        int64_t ReadyUs;
        int64_t StartUs = -1; // when its first byte may go; fixed once it reaches the head
        int Sent = 0;
    };
    void FixStart();

    int m_rate;
    int64_t m_delayUs;
    int64_t m_lineFreeUs = 0; // end of the last byte on the line
    std::deque<TChunk> m_queue;
};

} // namespace qxsim
