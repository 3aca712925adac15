// Replies of the instrument as they come off the line: every parser of a reply gets the same
// bytes and must give a defined result.
#include "link/link_replies.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView reply(reinterpret_cast<const char *>(data), qsizetype(size));

    if (qx::AttentionAnswerMatches(reply) && reply.size() < 4)
        __builtin_trap();

    const QByteArray identity = qx::IdentityText(reply);
    if (identity.contains('\0') || identity.size() > reply.size())
        __builtin_trap();

    return 0;
}
