/*
 * Reads the replies to 'T' and 'V' straight from the received bytes. Both skip at most one leading
 * zero byte before looking.
 */
#include "link/link_replies.h"

namespace qx {

namespace {

QByteArrayView WithoutLeadingZero(QByteArrayView reply)
{
    return !reply.isEmpty() && reply.front() == '\0' ? reply.sliced(1) : reply;
}

} // namespace

bool AttentionAnswerMatches(QByteArrayView reply)
{
    static const char Answer[4] = {'T', 0x0D, 0x0A, 0x00};
    return WithoutLeadingZero(reply).startsWith(QByteArrayView(Answer, 4));
}

QByteArray IdentityText(QByteArrayView reply)
{
    const QByteArrayView text = WithoutLeadingZero(reply);
    // With no zero byte the whole rest of the reply is the identity text.
    const qsizetype end = text.indexOf('\0');
    return (end < 0 ? text : text.first(end)).toByteArray();
}

} // namespace qx
