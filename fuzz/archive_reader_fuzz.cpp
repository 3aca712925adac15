// Any bytes as an archive file: split into blocks, filled into a slot, parsed and evaluated.
#include "measure/archive_file.h"
#include "measure/results.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static auto set = std::make_unique<qx::TMeasurementSet>();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qx::TArchiveContent content = qx::ParseArchiveBytes(bytes);
    const int slot = qx::FillFromArchive(*set, content, QStringLiteral("/fuzz/input.dec"));
    qx::TMeasurement &m = set->Slot(slot);
    // What was read is what is saved: the counted bytes come back unchanged.
    const QByteArray saved = qx::ArchiveBytes(m);
    if (saved.size() != qx::ArchiveFileSize ||
        saved.left(content.HeaderCount) != bytes.left(content.HeaderCount))
        std::abort();
    if (size > 0) {
        // The first byte also places the cursors, so the evaluation sees any positions.
        m.CursorStart = float(data[0]) / 200.0f;
        m.CursorEnd = float(data[size - 1]) / 100.0f;
    }
    for (int width : {1, 870, 1920})
        qx::EvaluateForDraw(m, width, 400);
    return 0;
}
