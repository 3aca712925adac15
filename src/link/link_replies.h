#pragma once
// Replies of the link exchanges, judged on the bytes actually received.
#include <QByteArray>
#include <QByteArrayView>

namespace qx {

// The answer to 'T': after one leading 0x00 (when the first byte is 0x00), the next four bytes
// are 'T', 0x0D, 0x0A, 0x00; anything after them is not looked at. A reply too short to hold
// them does not match.
bool AttentionAnswerMatches(QByteArrayView reply);

// The instrument's identity text in the answer to 'V': from the start (after one leading 0x00)
// up to the first 0x00 or the end of the reply, as 8-bit text.
QByteArray IdentityText(QByteArrayView reply);

} // namespace qx
