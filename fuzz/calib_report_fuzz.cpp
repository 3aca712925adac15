// A calibration report text as the instrument or a report file gives it, laid out by
// BuildCalibReport: 27 values, each a line of the text, never more than the text holds.
#include "calib/calib_report.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList values = qx::CalibReportValues(text);
    if (values.size() != qx::CalibReportValueCount)
        __builtin_trap();
    qsizetype total = 0;
    for (const QString &value : values) {
        if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) ||
            value.contains(QChar(0)))
            __builtin_trap();
        total += value.size();
    }
    if (total > std::min<qsizetype>(text.size(), qx::CalibReportRoom))
        __builtin_trap();
    const QString report = qx::BuildCalibReport(text);
    if (!report.startsWith(QLatin1String(" \tDecelerometer No.")) ||
        !report.endsWith(QLatin1String(" V\n\n\t")) || report.size() < total)
        __builtin_trap();
    return 0;
}
