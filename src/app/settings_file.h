#pragma once
// "QX4718R1.ini": five ASCII digits, no line end: language, reserved '0', slope shown, results
// window opened with each record, brake analysis shown. Older files end after the fourth digit;
// the analysis is then shown.
#include <QByteArray>
#include <QString>

namespace qx {

struct TSettings {
    int Language = 0;
    bool ViewSlope = false;
    bool ViewResults = false;
    bool ViewAnalysis = true;
};

QByteArray SettingsBytes(const TSettings &settings);

// Missing bytes count as 0. fileFound tells whether the file could be opened.
TSettings ParseSettingsBytes(const QByteArray &bytes);

// Reads from the program folder; returns false when the file cannot be opened.
bool ReadSettingsFile(const QString &programFolder, QByteArray &bytes);
// Replaces the file; a failure is not reported.
bool WriteSettingsFile(const QString &programFolder, const TSettings &settings);

} // namespace qx
