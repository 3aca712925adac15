#include "sim/faults.h"

#include <QStringList>

namespace qxsim {

bool AddFaults(const QString &names, Faults *f, QString *error)
{
    for (const QString &part : names.split(',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (name == "silent") {
            f->silent = true;
        } else if (name == "leading-zero") {
            f->leadingZero = true;
        } else if (name == "no-v") {
            f->noIdentity = true;
        } else if (name == "bad-attention") {
            f->badAttention = true;
        } else if (name == "no-ack") {
            f->noAck = true;
        } else if (name.startsWith("no-ack-after=")) {
            bool ok = false;
            const int n = name.mid(13).toInt(&ok);
            if (!ok || n < 0) {
                *error = QString("bad count in fault \"%1\"").arg(name);
                return false;
            }
            f->ackLimit = n;
        } else if (name.startsWith("cut=")) {
            bool ok = false;
            const int n = name.mid(4).toInt(&ok);
            if (!ok || n < 0) {
                *error = QString("bad byte count in fault \"%1\"").arg(name);
                return false;
            }
            f->cutAfter = n;
        } else {
            *error = QString("unknown fault \"%1\"").arg(name);
            return false;
        }
    }
    return true;
}

QByteArray ApplyFaults(const Reply &reply, const Faults &f)
{
    if (f.silent)
        return {};
    QByteArray bytes = reply.bytes;
    switch (reply.kind) {
    case ReplyKind::Attention:
        if (f.badAttention)
            bytes = QByteArray("T\r\n?", 4); // right letter, wrong end byte
        if (f.leadingZero)
            bytes.prepend('\0');
        return bytes;
    case ReplyKind::Identity:
        if (f.noIdentity)
            return {};
        break;
    case ReplyKind::Acknowledge:
        if (f.noAck || (f.ackLimit >= 0 && f.acksSent >= f.ackLimit))
            return {};
        ++f.acksSent;
        break;
    case ReplyKind::Data:
        break;
    }
    if (f.cutAfter >= 0)
        bytes.truncate(f.cutAfter);
    return bytes;
}

} // namespace qxsim
