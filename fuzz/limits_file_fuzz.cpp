// The limits file from outside: any bytes give limits that hold what a limit must, faults on
// lines of their own, and a search that finds each limit for a vehicle it covers.
#include "measure/brake_limits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qx::TLimitsTable table = qx::ParseLimitsText(bytes);
    const int lines = int(bytes.count('\n')) + 1;
    std::set<int> seen;
    for (const qx::TEfficiencyLimit &limit : table.Limits) {
        if (limit.Category.isEmpty() || limit.Category != limit.Category.trimmed() ||
            !(limit.Minimum >= 0.0 && limit.Minimum <= 100.0) || limit.LineNumber < 1 ||
            limit.LineNumber > lines || !seen.insert(limit.LineNumber).second)
            std::abort();
        if (limit.From.isValid() && limit.To.isValid() && !(limit.From < limit.To))
            std::abort();
        // A vehicle registered on the first day the line covers finds a line of its kind.
        const QDate registered = limit.From.isValid() ? limit.From
                                 : limit.To.isValid() ? limit.To.addDays(-1)
                                                      : QDate(2000, 1, 1);
        const qx::TEfficiencyLimit *found = table.Find({limit.Category, limit.Brake, registered});
        if (!found || found->Brake != limit.Brake ||
            found->Category.compare(limit.Category, Qt::CaseInsensitive) != 0)
            std::abort();
    }
    for (const qx::TLimitsFault &fault : table.Faults)
        if (fault.LineNumber < 1 || fault.LineNumber > lines ||
            !seen.insert(fault.LineNumber).second || fault.Text.isEmpty())
            std::abort();
    const QStringList categories = table.Categories();
    for (int i = 0; i < categories.size(); ++i)
        for (int j = i + 1; j < categories.size(); ++j)
            if (categories[i].compare(categories[j], Qt::CaseInsensitive) == 0)
                std::abort();
    return 0;
}
