/*
 * Parses fault names into a TFaults and applies it to each instrument reply before the reply goes
 * on the line. AddFaults only sets fields, so several calls add up. ApplyFaults reads those fields
 * and counts acknowledgements across replies through the mutable AcksSent.
 */
#include "sim/faults.h"

#include <QStringList>

namespace qxsim {

bool AddFaults(const QString &names, TFaults *f, QString *error)
{
    // Empty parts from doubled or trailing commas are skipped and spaces are trimmed, so "silent,
    // cut=3" names two faults.
    for (const QString &part : names.split(',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (name == "silent") {
            f->Silent = true;
        } else if (name == "leading-zero") {
            f->LeadingZero = true;
        } else if (name == "no-v") {
            f->NoIdentity = true;
        } else if (name == "bad-attention") {
            f->BadAttention = true;
        } else if (name == "no-ack") {
            f->NoAck = true;
        } else if (name.startsWith("no-ack-after=")) {
            bool ok = false;
            // mid(13) skips "no-ack-after=". For example, "no-ack-after=2" lets two
            // acknowledgements through and swallows every later one.
            const int n = name.mid(13).toInt(&ok);
            if (!ok || n < 0) {
                *error = QString("bad count in fault \"%1\"").arg(name);
                return false;
            }
            f->AckLimit = n;
        } else if (name.startsWith("cut=")) {
            bool ok = false;
            const int n = name.mid(4).toInt(&ok);
            if (!ok || n < 0) {
                *error = QString("bad byte count in fault \"%1\"").arg(name);
                return false;
            }
            f->CutAfter = n;
        } else {
            *error = QString("unknown fault \"%1\"").arg(name);
            return false;
        }
    }
    return true;
}

QByteArray ApplyFaults(const TReply &reply, const TFaults &f)
{
    // Silent swallows every reply of every kind.
    if (f.Silent)
        return {};
    QByteArray bytes = reply.Bytes;
    switch (reply.Kind) {
    case TReplyKind::Attention:
        if (f.BadAttention)
            bytes = QByteArray("T\r\n?", 4); // right letter, wrong end byte
        // The attention case returns here, so cut is never applied to it.
        if (f.LeadingZero)
            bytes.prepend('\0');
        return bytes;
    case TReplyKind::Identity:
        if (f.NoIdentity)
            return {};
        break;
    case TReplyKind::Acknowledge:
        // A swallowed acknowledgement is not counted; only those that are sent advance AcksSent.
        if (f.NoAck || (f.AckLimit >= 0 && f.AcksSent >= f.AckLimit))
            return {};
        ++f.AcksSent;
        break;
    case TReplyKind::Data:
        break;
    }
    // For example, cut=3 leaves only the first three bytes of the 21-byte clock answer.
    if (f.CutAfter >= 0)
        bytes.truncate(f.CutAfter);
    return bytes;
}

} // namespace qxsim
