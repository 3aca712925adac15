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

constexpr int LogoSize = 1024;

class TInstrument {
public:
    TInstrument(TRecordStore records, TCalibMemory memory, TDeviceClock clock, QByteArray identity);

    // Takes the bytes as they arrived and gives the replies they complete, in order.
    std::vector<TReply> Feed(const QByteArray &bytes);

    // True while a command waits for more of its data.
    bool MidCommand() const { return m_need > 0; }
    // The line has been silent for long: a command whose data stopped coming is dropped, as the
    // instrument's receiver does, so that the next letter starts afresh.
    void LineSilent();

    // Called after each 'Q', the end of an exchange.
    void SetOnExchangeEnd(std::function<void()> f) { m_onExchangeEnd = std::move(f); }

    const TCalibMemory &Memory() const { return m_memory; }
    const QByteArray &Logo() const { return m_logo; }
    const TDeviceClock &Clock() const { return m_clock; }
    const QByteArray &Identity() const { return m_identity; }

    // Data sizes after the command letter.
    static constexpr int RecordNumberSize = 2;
    static constexpr int ClockSettingSize = 18;
    static constexpr int MenuLineSize = 45;
    static constexpr int MenuValueSize = 5;
    static constexpr int MenuBlockSize =
        HeaderLineCount * MenuLineSize + MenuValueCount * MenuValueSize;
    static constexpr int ByteWriteSize = 10; // "aaaa" LF "vvv" CR LF
    static constexpr int LogoHeadSize = 10;  // "aaaa" LF "nnn" CR LF
    static constexpr int LogoValueSize = 5;  // "vvv" CR LF

private:
    void Step(char b, std::vector<TReply> &out);
    void Begin(char letter, std::vector<TReply> &out);
    void Complete(std::vector<TReply> &out);
    void WriteMenu();
    void WriteLogo();
    QByteArray MenuReply() const;

    TRecordStore m_records;
    TCalibMemory m_memory;
    TDeviceClock m_clock;
    QByteArray m_identity;
    QByteArray m_logo;
    std::function<void()> m_onExchangeEnd;

    char m_command = 0; // letter whose data is being collected
    int m_need = 0;     // bytes still to come
    QByteArray m_data;  // data collected so far
    bool m_logoHeadRead = false;
};

} // namespace qxsim
