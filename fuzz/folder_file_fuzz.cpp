// "QX4718R2.ini" from outside: any bytes give a folder path without trailing blanks, which the
// program writes back as the same bytes and works by the path rules without fault.
#include "app/default_folder.h"
#include "common/cp1250.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = qx::FolderFromFileBytes(bytes);
    if (!folder.isEmpty() && folder.back().unicode() <= 32)
        std::abort();
    if (qx::FolderFileCanHold(folder) && qx::FolderFromFileBytes(qx::ToCp1250(folder)) != folder)
        std::abort();
    for (const qx::TPathStyle style : {qx::TPathStyle::Windows, qx::TPathStyle::Posix}) {
        const qx::TFolderCheck check = qx::WorkFolderPath(folder, style);
        if (check.Ok == check.Path.isEmpty() || (check.Ok && check.Path.size() > folder.size()))
            std::abort();
        qx::JoinFolderName(folder, QStringLiteral("new"), style);
    }
    return 0;
}
