#pragma once
// One record read out of the instrument: the exchange (attention, 'H' with the record number and
// the header, 'Z' and the deceleration samples, 'C' and the external samples unless the record
// has deceleration only, then 'Q') brings the whole record or says what came short; only after
// 'Q' does the record go into the next slot of the set and get drawn and archived.
#include "link/com_port.h"
#include "measure/measurement_set.h"
#include "measure/record_marks.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace qx {

// The two bytes that name list entry n on the line: '0' + n / 10 and '0' + n % 10, so entry 0
// goes out as "00", entry 4 as "04" and entry 127 as "<7".
QByteArray RecordNumberBytes(int entry);

// "QX4718 ==5==": the name of a record read from the instrument until it is archived.
QString DeviceRecordName(int entry);

// What a record exchange needs of the windows around it. The exchange itself asks only
// ExitRequested; the rest are the effects of a reply.
class TRecordScreen {
public:
    virtual ~TRecordScreen() = default;
    // The device setup window's four header lines, 8-bit text; the record takes them.
    virtual std::array<QByteArray, 4> HeaderLines() const = 0;
    virtual void SetNoticeField(const QByteArray &text) = 0;
    virtual void ShowMainWindow() = 0;
    virtual void SetFileLabel(const QString &text) = 0;
    // The standard redraw of the current record (graph, results, values table).
    virtual void Redraw() = 0;
    // Writes the current record into the archive folder under a dated name.
    virtual void AutoArchive() = 0;
    // The program is to end: an exchange stops at its next step.
    virtual bool ExitRequested() const = 0;
};

enum class TRecordOutcome {
    Read,      // the whole record came
    Failed,    // the header brought nothing or a sample block fewer than 250 samples; no slot used
    NoAnswer,  // no attention answer in three reads (or no port); nothing sent after 'T'
    Cancelled, // the program is ending; stopped at a step, no slot used
    PortBusy,  // another exchange had the port; nothing done
};

// A sample block that came short: 'Z' (deceleration) or 'C' (external), and the whole samples
// it held.
struct TSampleShortfall {
    char Block = 0;
    int Samples = 0;
};

// What one record exchange brought.
struct TRecordReply {
    TRecordOutcome Outcome = TRecordOutcome::NoAnswer;
    // With Read: the record with its replies parsed; nothing otherwise.
    std::shared_ptr<const TMeasurement> Record;
    // The sample block that came short, if one did (Block 0: none).
    TSampleShortfall Shortfall;
};

// The exchange for list entry n (0..127). A record counts as read only when each sample block
// asked for holds all 250 samples. Every exchange that got past the attention ends with 'Q'. It
// touches neither the set nor a window, so it may run on any thread; of `screen` it asks only
// ExitRequested (before each step).
TRecordReply ReceiveRecord(TComPort &port, int entry, TRecordScreen &screen);

// What the program makes of a reply, after the exchange: a whole record goes into the next slot
// with the header lines, the notice "***" and its name, and is drawn and archived; after a failed
// one the record that is current is drawn again; other outcomes change nothing.
void TakeRecordReply(TMeasurementSet &set, int entry, const TRecordReply &reply,
                     TRecordScreen &screen);

// The exchange, then its effects.
TRecordOutcome ReadRecord(TComPort &port, TMeasurementSet &set, int entry, TRecordScreen &screen,
                          TSampleShortfall *shortfall = nullptr);

} // namespace qx
