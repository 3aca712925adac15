#pragma once
// Records taken from archive files (*.dec): their header, deceleration and external blocks are
// the instrument's own replies, stored as received and followed by zero bytes.
#include "sim/record_store.h"

#include <QString>
#include <QStringList>

namespace qxsim {

// The record in the bytes of one archive file, of the current form (7800 bytes: a 1000-byte
// header block) or the older one (shorter: a 250-byte header block). Trailing zero bytes of each
// block are not part of the reply. A file without header bytes gives an empty header.
TStoredRecord RecordFromArchive(const QByteArray &file);

// Every *.dec file of the folder in name order, at most the store's capacity. Files that cannot
// be read or hold no header are left out and named in warnings.
std::vector<TStoredRecord> LoadArchiveFolder(const QString &folder, QStringList *warnings);

} // namespace qxsim
