#pragma once
// Measurement data files (*.dec): 7800 bytes of the instrument's raw texts, the four header
// lines and the notice; older files have a 250-byte header and may end early.
#include "measure/measurement_set.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace qx {

constexpr int ArchiveFileSize = 7800;
constexpr int LegacyHeaderSize = 250;

// What a read of an archive file obtained.
struct TArchiveContent {
    QByteArray Header;   // always 1000 bytes, zero-padded
    QByteArray Decel;    // always 2500 bytes
    QByteArray Ext;      // always 2500 bytes
    int HeaderCount = 0; // bytes really read of each block
    int DecelCount = 0;
    int ExtCount = 0;
    int LineCount = 0;
    int NoticeCount = 0;
    std::array<QByteArray, 4> Lines; // each at most 199 bytes
    QByteArray Notice;               // at most 999 bytes
};

// Splits file bytes into the blocks of the current form, or of the older one when the file is
// shorter than 7800 bytes.
TArchiveContent ParseArchiveBytes(const QByteArray &bytes);
// Reads a file without ever creating it; a missing or unreadable file, or one that is no regular
// file, reads as empty.
TArchiveContent ReadArchiveContent(const QString &path);

// Fills the next slot of the set with a file's content. Returns the slot.
int FillFromArchive(TMeasurementSet &set, const TArchiveContent &content, const QString &path);

// The header lines a read hands to the device setup window: none when the file had no line block,
// "??" for a line the block does not reach.
std::optional<std::array<QByteArray, 4>> SetupLinesFromArchive(const TArchiveContent &content);
// The notice field's text after a read: the file's notice, or "*****" when it had none.
QByteArray NoticeFromArchive(const TArchiveContent &content);

// The 7800 bytes a record is saved as.
QByteArray ArchiveBytes(const TMeasurement &record);

// Copies the setup window's header lines and the notice field into the record before a save.
void TakeLinesAndNotice(TMeasurement &record, const std::array<QByteArray, 4> &lines,
                        const QByteArray &notice);

// "Dec_15_12_2026_11_38_05.dec": the date and time, everything but letters, digits, '_' and '-'
// turned into '_'.
QString AutoArchiveName(const QDateTime &when);
// "Dec_" with the date and time as above, then '.' and the extension.
QString DatedFileName(const QDateTime &when, const QString &extension);

struct TAutoArchive {
    QString Name; // the file name, which the record now carries
    QString Path; // folder and name
    bool Written = false;
};

// Archives a record read from the instrument: takes the header lines and the notice into it and
// writes it into `folder` (made when missing) under the dated name; a name taken already gets a
// number. When written, the record's name becomes the file name (without folder).
TAutoArchive AutoArchiveRecord(TMeasurement &record, const QString &folder,
                               const std::array<QByteArray, 4> &lines, const QByteArray &notice,
                               const QDateTime &when);

} // namespace qx
