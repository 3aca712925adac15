#pragma once
// The calibration report: the instrument's report text (27 values, one a line) laid out under
// a fixed head with a label for every value.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace qx {

inline constexpr int CalibReportRoom = 1000;
inline constexpr int CalibReportValueCount = 27;
// The report text before anything was received.
inline constexpr char CalibReportNoData[] = "No data available";

// The values of a report text: the text up to its first zero byte (at most 1000 bytes), the
// first value from its first character, each further one from the next non-empty line (carriage
// return and line feed both end a line). Values missing at the end are empty.
QStringList CalibReportValues(QByteArrayView text);

// How many values of a report text came whole: followed by their line end (at most 27). A
// reply cut by the instrument or the line holds fewer than 27.
int WholeCalibReportValues(QByteArrayView text);

// The report as the report window shows and prints it.
QString BuildCalibReport(QByteArrayView text);

} // namespace qx
