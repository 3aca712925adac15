/*
 * Turns the settings into five ASCII digits and back, and reads or writes them as the program
 * folder's settings file.
 */
#include "app/settings_file.h"

#include "common/file_read.h"
#include "common/file_write.h"

namespace qx {
namespace {
const char *const SettingsFileName = "QX4718R1.ini";

constexpr int SettingsSize = 5;
constexpr int AnalysisByte = 4;
} // namespace

QByteArray SettingsBytes(const TSettings &s)
{
    QByteArray b(SettingsSize, '0');
    // Byte 1 stays '0'. Language 2 with slope and results on and analysis off is written as
    // "20110".
    b[0] = char('0' + s.Language);
    b[2] = char('0' + (s.ViewSlope ? 1 : 0));
    b[3] = char('0' + (s.ViewResults ? 1 : 0));
    b[AnalysisByte] = char('0' + (s.ViewAnalysis ? 1 : 0));
    return b;
}

TSettings ParseSettingsBytes(const QByteArray &bytes)
{
    QByteArray b = bytes.left(SettingsSize);
    TSettings s;
    // A file written before the analysis digit existed shows the analysis.
    if (b.size() > AnalysisByte)
        s.ViewAnalysis = (b[AnalysisByte] & 1) != 0;
    // Pads with NUL or cuts to four bytes, so a short or empty file gives 0 for each missing
    // field. Masking the low bits turns '0'..'7' into 0..7, so "20110" gives language 2 with slope
    // and results on.
    b.resize(4, '\0');
    s.Language = b[0] & 7;
    s.ViewSlope = (b[2] & 1) != 0;
    s.ViewResults = (b[3] & 1) != 0;
    return s;
}

bool ReadSettingsFile(const QString &programFolder, QByteArray &bytes)
{
    const TInputFile file =
        ReadInputFile(programFolder + QLatin1String(SettingsFileName), SettingsSize);
    bytes = file.Bytes;
    return file.Ok;
}

bool WriteSettingsFile(const QString &programFolder, const TSettings &settings)
{
    return WriteWholeFile(programFolder + QLatin1String(SettingsFileName), SettingsBytes(settings));
}

} // namespace qx
