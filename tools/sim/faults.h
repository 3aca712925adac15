#pragma once
// Misbehaviour on demand: what a faulty instrument or line does to the replies.
#include <QByteArray>
#include <QString>

namespace qxsim {

enum class TReplyKind {
    Attention,   // the answer to 'T'
    Identity,    // the answer to 'V'
    Acknowledge, // "al" after a logo block, "w" after a memory byte
    Data,        // everything else
};

struct TReply {
    TReplyKind Kind;
    QByteArray Bytes;
};

struct TFaults {
    bool Silent = false;       // answers nothing at all
    bool LeadingZero = false;  // a 0x00 before the attention answer
    bool NoIdentity = false;   // no answer to 'V'
    bool BadAttention = false; // an attention answer that does not match
    bool NoAck = false;        // no acknowledgements
    int AckLimit = -1;         // acknowledgements stop after this many
    mutable int AcksSent = 0;  // counted as they go on the line
    int CutAfter = -1;         // every reply but the attention answer cut after that many bytes
};

// Faults as the command line names them: "silent", "leading-zero", "no-v",
// "bad-attention", "no-ack", "no-ack-after=N" or "cut=N". Several may be given separated by commas.
bool AddFaults(const QString &names, TFaults *faults, QString *error);

// The bytes that go on the line for a reply; empty when the fault swallows it.
QByteArray ApplyFaults(const TReply &reply, const TFaults &faults);

} // namespace qxsim
