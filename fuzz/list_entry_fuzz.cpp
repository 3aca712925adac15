// An entry of the instrument's record list: any answer parses into 28 values and, when usable,
// fills a row of the list's 13 cells.
#include "common/truncate.h"
#include "setup/list_entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    qx::TEntryValues values;
    values.fill(1.0f);
    const bool usable = qx::ParseListEntry(text, values);
    const int n = qx::TruncToInt(values[qx::hvSampleTime]);
    if (usable ? (n < 1 || n > 1200 || n == 255) : n != 255)
        std::abort();
    if (!usable)
        return 0;
    qx::TTextGrid grid(qx::ListColumns, 2);
    for (const bool slope : {false, true}) {
        qx::FillListRow(grid, 1, values, slope);
        if (grid.RowCount() != 2 || grid.Cell(0, 1) != QLatin1String("1"))
            std::abort();
    }
    return 0;
}
