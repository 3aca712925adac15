#pragma once
// One record read out of the instrument into the next slot of the set: attention, 'H' with the
// record number and the header, 'Z' and the deceleration samples, 'C' and the external samples
// unless the record has deceleration only, each stored and parsed as it arrives, then 'Q'.
#include "link/com_port.h"
#include "measure/measurement_set.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace qx {

// Records the instrument keeps; list entry n is its record n + 1.
inline constexpr int DeviceRecords = 128;

// The two bytes that name list entry n on the line: '0' + n / 10 and '0' + n % 10, so entry 0
// goes out as "00", entry 4 as "04" and entry 127 as "<7".
QByteArray RecordNumberBytes(int entry);

// "QX4718 ==5==": the name of a record read from the instrument until it is archived.
QString DeviceRecordName(int entry);

// What a record exchange needs of the windows around it.
class TRecordScreen {
public:
    virtual ~TRecordScreen() = default;
    // The device setup window's four header lines, 8-bit text; the record takes them.
    virtual std::array<QByteArray, 4> HeaderLines() const = 0;
    virtual void SetNoticeField(const QByteArray &text) = 0;
    // Stops the setup window's menu sequencer, so that no menu exchange starts in the middle of
    // this one; a sequence it ends gives the setup window's buttons back.
    virtual void StopMenuSequencer() = 0;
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
    Read,      // the record is in the current slot, drawn and archived
    Failed,    // the header or a sample block brought nothing; no slot used
    NoAnswer,  // no attention answer in three reads (or no port); nothing sent after 'T'
    Cancelled, // the program is ending; stopped at a step, no slot used
    PortBusy,  // another exchange had the port; nothing done
};

// Transfers list entry n (0..127) into the next slot of the set. A transfer that fails after
// the slot was taken empties the slot and gives it back, redraws the record that is current
// again, and still ends the exchange with 'Q'.
TRecordOutcome ReadRecord(TComPort &port, TMeasurementSet &set, int entry, TRecordScreen &screen);

} // namespace qx
