// "QX4718RAccess.ini" and "QX4718RPass.ini" from outside: any bytes give digests only, and what the
// program writes back reads as the same. The first byte chooses which file the rest is.
#include "calib/access_lock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool IsLowerDigest(const QByteArray &digest)
{
    if (digest.size() != 64)
        return false;
    for (const char c : digest)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const QList<QByteArray> digests = qx::AccessDigestsFromBytes(bytes);
        QByteArray written;
        for (const QByteArray &digest : digests) {
            if (!IsLowerDigest(digest))
                std::abort();
            written += digest + '\n';
        }
        if (qx::AccessDigestsFromBytes(written) != digests)
            std::abort();
        // Words as the command line stores them: each comes back as its own digest.
        const QStringList words = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
        const QList<QByteArray> stored = qx::AccessDigestsFromBytes(qx::AccessFileBytes(words));
        if (stored.size() != words.size() || stored.value(0) != qx::AccessDigest(words[0]))
            std::abort();
        return 0;
    }
    bool plain = false;
    const QByteArray digest = qx::RememberedDigest(bytes, &plain);
    if (!IsLowerDigest(digest))
        std::abort();
    // A plain word is replaced by its digest, which reads back as that digest and no longer plain.
    bool again = true;
    if (qx::RememberedDigest(digest, &again) != digest || again)
        std::abort();
    return 0;
}
