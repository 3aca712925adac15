#pragma once
// The instrument as the serial line sees it: a command interpreter fed with the bytes that arrive
// and producing the replies they ask for. It knows nothing of time or of the line itself; the
// transport paces the replies and tells it when the line has been silent.
#include "sim/calib_memory.h"
#include "sim/device_clock.h"
#include "sim/faults.h"
#include "sim/record_store.h"

#include <functional>
#include <vector>

namespace qxsim {

constexpr int kLogoSize = 1024;

class Instrument {
public:
    Instrument(RecordStore records, CalibMemory memory, DeviceClock clock, QByteArray identity);

    // Takes the bytes as they arrived and gives the replies they complete, in order.
    std::vector<Reply> feed(const QByteArray &bytes);

    // True while a command waits for more of its data.
    bool midCommand() const { return need_ > 0; }
    // The line has been silent for long: a command whose data stopped coming is dropped, as the
    // instrument's receiver does, so that the next letter starts afresh.
    void lineSilent();

    // Called after each 'Q', the end of an exchange.
    void setOnExchangeEnd(std::function<void()> f) { onExchangeEnd_ = std::move(f); }

    const CalibMemory &memory() const { return memory_; }
    const QByteArray &logo() const { return logo_; }
    const DeviceClock &clock() const { return clock_; }
    const QByteArray &identity() const { return identity_; }

    // Data sizes after the command letter.
    static constexpr int kRecordNumberSize = 2;
    static constexpr int kClockSettingSize = 18;
    static constexpr int kMenuLineSize = 45;
    static constexpr int kMenuValueSize = 5;
    static constexpr int kMenuBlockSize =
        kHeaderLineCount * kMenuLineSize + kMenuValueCount * kMenuValueSize;
    static constexpr int kByteWriteSize = 10; // "aaaa" LF "vvv" CR LF
    static constexpr int kLogoHeadSize = 10;  // "aaaa" LF "nnn" CR LF
    static constexpr int kLogoValueSize = 5;  // "vvv" CR LF

private:
    void step(char b, std::vector<Reply> &out);
    void begin(char letter, std::vector<Reply> &out);
    void complete(std::vector<Reply> &out);
    void writeMenu();
    void writeLogo();
    QByteArray menuReply() const;

    RecordStore records_;
    CalibMemory memory_;
    DeviceClock clock_;
    QByteArray identity_;
    QByteArray logo_;
    std::function<void()> onExchangeEnd_;

    char command_ = 0; // letter whose data is being collected
    int need_ = 0;     // bytes still to come
    QByteArray data_;  // data collected so far
    bool logoHeadRead_ = false;
};

} // namespace qxsim
