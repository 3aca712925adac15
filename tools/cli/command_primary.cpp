#include "commands.h"
#include "record_session.h"

#include "display/primary_data.h"
#include "display/results_texts.h"

namespace qxcli {

int RunPrimary(const TCliCall &call)
{
    TRecordOptions options;
    TRecordSession session;
    if (const int code = OpenRecord(call, options, session))
        return code;
    // Only a draw of a usable record fills the value column; otherwise it is empty.
    std::array<QString, qx::PrimaryDataRows> values;
    if (session.Draw.Usable)
        values = qx::PrimaryDataValues(session.Record(), qx::TimeText(session.Record()),
                                       QStringLiteral("."));
    for (int row = 1; row <= qx::PrimaryDataRows; ++row)
        call.Out << row << '\t' << qx::PrimaryRowTexts[row - 1] << '\t'
                 << values[std::size_t(row - 1)] << '\n';
    return 0;
}

} // namespace qxcli
