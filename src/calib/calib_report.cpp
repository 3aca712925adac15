/*
 * Turns the instrument's report text into the laid-out report. ReportValues splits the raw bytes
 * into at most 27 values. CalibReportValues decodes them from CP1250 and pads missing ones with
 * empty strings, and BuildCalibReport puts each value into its fixed label line after the head.
 * WholeCalibReportValues reuses the same split to count the values that were followed by a line
 * end, so both functions agree on where each value starts.
 */
#include "calib/calib_report.h"

#include "common/cp1250.h"

#include <algorithm>
#include <vector>

namespace qx {
namespace {

struct TReportLine {
    // The first "%s" takes the value; a second one appears only where Unit is set.
    const char *Format; // "%s" for the value, a second "%s" for the unit
    // Null when the format has no unit slot.
    const char *Unit;
};

// Entry i formats value i. A setpoint line ends without a line end, so the next entry's adc value
// is printed on the same line.
const TReportLine Lines[CalibReportValueCount] = {
    {"Offset Dec   \tadc  \t%s\n\t", nullptr},    {"Offset For   \tadc  \t%s\n\t", nullptr},
    {"Offset Pre   \tadc  \t%s\n\t", nullptr},    {"Offset HPr   \tadc  \t%s\n\t", nullptr},
    {"Offset Wei   \tadc  \t%s\n\n\t", nullptr},  {"Decl    \t zero   \t%s\n\t", nullptr},
    {"Decl    \t-9.81   \t%s\n\t", nullptr},      {"Decl    \t+9.81   \t%s\n\n\t", nullptr},
    {"Force low  setpoint \t%s kN  ", nullptr},   {"\tadc \t%s\n\t", nullptr},
    {"Force high setpoint \t%s kN  ", nullptr},   {"\tadc \t%s\n\n\t", nullptr},
    {"Press low  setpoint \t%s %s  ", "kPa"},     {"\tadc \t%s\n\t", nullptr},
    {"Press high setpoint \t%s %s  ", "kPa"},     {"\tadc \t%s\n\n\t", nullptr},
    {"Battery high setpoint \t %s V  ", nullptr}, {"\tadc \t%s\n\n\t", nullptr},
    {"HPress low  setpoint \t %s %s  ", "MPa"},   {"\tadc \t%s\n\t", nullptr},
    {"HPress high setpoint \t %s %s  ", "MPa"},   {"\tadc \t%s\n\n\t", nullptr},
    {"Weight low  setpoint \t%s T  ", nullptr},   {"\tadc \t%s\n\t", nullptr},
    {"Weight high setpoint \t%s T  ", nullptr},   {"\tadc \t%s\n\n\t", nullptr},
    {"Voltage level \t%s V\n\n\t", nullptr},
};

const char Head[] = " \tDecelerometer No.       \n\t"
                    "                         \n\t"
                    " ------------------------\n\t"
                    "                         \n\t";

// The format with its first "%s" replaced by the value and a second by the unit.
QString FillFormat(const TReportLine &line, const QString &value)
{
    QString text = QString::fromLatin1(line.Format);
    // The value is inserted before the unit slot is searched, and that search starts after the
    // value, so a "%s" inside the value is never taken for the unit slot. Example: "Press low
    // setpoint \t%s %s  " with "100" gives "Press low  setpoint \t100 kPa  ".
    const qsizetype first = text.indexOf(QLatin1String("%s"));
    text.replace(first, 2, value);
    if (line.Unit) {
        const qsizetype second = text.indexOf(QLatin1String("%s"), first + value.size());
        text.replace(second, 2, QString::fromLatin1(line.Unit));
    }
    return text;
}

// The report's values as CalibReportValues reads them, each with whether a line end followed it.
struct TReportValue {
    QByteArrayView Text;
    bool Ended = false;
};

std::vector<TReportValue> ReportValues(QByteArrayView text)
{
    // The length limit is applied before the zero cut, so a zero byte past byte 1000 has no
    // effect.
    text = text.first(std::min<qsizetype>(text.size(), CalibReportRoom));
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0)
        text = text.first(zero);

    std::vector<TReportValue> values;
    qsizetype start = 0;
    bool first = true;
    // start may equal text.size(), so a text ending in a line end gets one more pass; that pass
    // adds nothing unless it is the first, and so an empty text gives one empty value.
    while (start <= text.size() && values.size() < std::size_t(CalibReportValueCount)) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        // The first line is kept even when empty; later empty lines, such as the gap inside
        // "\r\n", are skipped, so CRLF and LF texts split alike. Example: "1\r\n2" gives "1" ended
        // and "2" not ended.
        if (first || end > start)
            values.push_back({text.sliced(start, end - start), end < text.size()});
        first = false;
        start = end + 1;
    }
    return values;
}

} // namespace

QStringList CalibReportValues(QByteArrayView text)
{
    QStringList values;
    for (const TReportValue &value : ReportValues(text))
        values.append(FromCp1250(value.Text));
    // The padding lets BuildCalibReport index all 27 values without a range check.
    while (values.size() < CalibReportValueCount)
        values.append(QString());
    return values;
}

int WholeCalibReportValues(QByteArrayView text)
{
    int whole = 0;
    for (const TReportValue &value : ReportValues(text))
        if (value.Ended)
            ++whole;
    return whole;
}

QString BuildCalibReport(QByteArrayView text)
{
    const QStringList values = CalibReportValues(text);
    QString report = QString::fromLatin1(Head);
    for (int i = 0; i < CalibReportValueCount; ++i)
        report += FillFormat(Lines[i], values[i]);
    return report;
}

} // namespace qx
