#pragma once
// When each reply byte may go on the line: after the reply's delay, and with pacing no faster
// than the real line rate. Times are microseconds on any monotonic clock, so that the schedule
// can be checked without waiting.
#include <QByteArray>
#include <cstdint>
#include <deque>

namespace qxsim {

constexpr int kLineBytesPerSecond = 1920; // 19200 Bd, 10 bits a byte

class Pacer {
public:
    // bytesPerSecond 0: a reply goes out at once when it is due.
    explicit Pacer(int bytesPerSecond = 0, int delayMs = 0);

    // Queues a reply produced at nowUs; it is due after the delay.
    void push(const QByteArray &bytes, int64_t nowUs);
    bool empty() const { return queue_.empty(); }
    // The bytes that may be written at nowUs (a prefix of the head reply).
    QByteArray due(int64_t nowUs);
    // Marks n of the bytes given by due() as written at nowUs.
    void consume(int n, int64_t nowUs);
    // The next time at which due() will give bytes; -1 when nothing is queued.
    int64_t nextDueUs() const;

private:
    struct Chunk {
        QByteArray bytes;
        int64_t readyUs;
        int64_t startUs = -1; // when its first byte may go; fixed once it reaches the head
        int sent = 0;
    };
    void fixStart();

    int rate_;
    int64_t delayUs_;
    int64_t lineFreeUs_ = 0; // end of the last byte on the line
    std::deque<Chunk> queue_;
};

} // namespace qxsim
