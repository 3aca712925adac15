#pragma once
// The instrument's side of the exchanges as tests script it, and the record requests read back
// from what the program wrote.
#include "measure/record_transfer.h"
#include "record_texts.h"
#include "support/scripted_link.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace qxtest {

// The answer to the attention command 'T'.
inline const QByteArray Answer("T\r\n\0", 4);
// The answer to 'A': the clock at 14:05:09 on 21.03.24.
inline const QByteArray kClock("14:05:09  21.03.24\r\n\0", 21);

// The answer to 'E': four text lines of 44 characters with CR LF and a zero, then the seven
// values of three digits with CR LF, and a closing zero.
inline QByteArray DeviceMenuReply(const std::array<QByteArray, 4> &lines,
                                  const std::array<int, 7> &values)
{
    QByteArray block;
    for (const QByteArray &line : lines)
        block += line + QByteArray(44 - line.size(), ' ') + QByteArray("\r\n\0", 3);
    for (const int v : values)
        block += QByteArray::number(v).rightJustified(3, '0') + "\r\n";
    return block + '\0';
}

// Every record is a deceleration-only brake test of 5 s; the record at `unusableEntry` has no
// sample time, so it cannot be used.
inline void ServeEveryRecord(qx::TScriptedLink &link, int unusableEntry = -1)
{
    for (int entry = 0; entry < qx::DeviceRecords; ++entry) {
        const QByteArray number = qx::RecordNumberBytes(entry);
        const double sampleTime = entry == unusableEntry ? 0 : 5;
        link.ReplyAlways("H" + number, {HeaderText(HeaderValues(sampleTime, 1))});
        link.ReplyAlways("Z" + number, {SampleText(Ramp(250, 0, 0.02))});
    }
}

// The record commands written, in order, each with its number ("H00", "H04", ...).
inline QList<QByteArray> HeaderRequests(const QList<QByteArray> &writes)
{
    QList<QByteArray> requests;
    for (qsizetype i = 0; i + 1 < writes.size(); ++i)
        if (writes[i] == "H")
            requests << "H" + writes[i + 1];
    return requests;
}

} // namespace qxtest
