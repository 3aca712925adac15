#pragma once
// Misbehaviour on demand: what a faulty instrument or line does to the replies.
#include <QByteArray>
#include <QString>

namespace qxsim {

enum class ReplyKind {
    Attention,   // the answer to 'T'
    Identity,    // the answer to 'V'
    Acknowledge, // "al" after a logo block, "w" after a memory byte
    Data,        // everything else
};

struct Reply {
    ReplyKind kind;
    QByteArray bytes;
};

struct Faults {
    bool silent = false;       // answers nothing at all
    bool leadingZero = false;  // a 0x00 before the attention answer
    bool noIdentity = false;   // no answer to 'V'
    bool badAttention = false; // an attention answer that does not match
    bool noAck = false;        // no acknowledgements
    int ackLimit = -1;         // acknowledgements stop after this many
    mutable int acksSent = 0;  // counted as they go on the line
    int cutAfter = -1;         // every reply but the attention answer cut after that many bytes
};

// Faults as the command line names them: "silent", "leading-zero", "no-v",
// "bad-attention", "no-ack", "no-ack-after=N" or "cut=N". Several may be given separated by commas.
bool AddFaults(const QString &names, Faults *faults, QString *error);

// The bytes that go on the line for a reply; empty when the fault swallows it.
QByteArray ApplyFaults(const Reply &reply, const Faults &faults);

} // namespace qxsim
