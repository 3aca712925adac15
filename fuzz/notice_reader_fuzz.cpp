// Notice files from outside: any bytes read without fault, and what they read as survives being
// saved and read again.
#include "measure/notice_rtf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = qx::ReadNoticeFile(bytes);
    if (text.size() > bytes.size() || text.contains(u'\r'))
        std::abort();
    if (qx::ReadNoticeFile(qx::WriteNoticeRtf(text)) != text)
        std::abort();
    return 0;
}
