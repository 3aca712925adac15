/*
 * Turns archive files into stored records. The file's size picks the header block length, and the
 * two 2500-byte sample blocks follow it. Each block has its trailing zero bytes cut off, and the
 * folder loader keeps readable *.dec files up to the store's capacity.
 */
#include "sim/record_archive.h"

#include <QDir>
#include <QFile>

namespace qxsim {
namespace {

constexpr int CurrentSize = 7800;
constexpr int HeaderBlock = 1000;
constexpr int OldHeaderBlock = 250;
constexpr int SampleBlock = 2500;

QByteArray Reply(const QByteArray &file, int offset, int size)
{
    QByteArray block = file.mid(offset, size);
    int end = block.size();
    // A block of only zero bytes, or one past the file's end, comes out empty.
    while (end > 0 && block.at(end - 1) == '\0')
        --end;
    block.truncate(end);
    return block;
}

} // namespace

TStoredRecord RecordFromArchive(const QByteArray &file)
{
    // A 7800-byte file gives the header at 0..999, deceleration at 1000..3499 and the external
    // block at 3500..5999. A shorter file places them at 0..249, 250..2749 and 2750..5249.
    const int header = file.size() >= CurrentSize ? HeaderBlock : OldHeaderBlock;
    return {Reply(file, 0, header), Reply(file, header, SampleBlock),
            Reply(file, header + SampleBlock, SampleBlock)};
}

std::vector<TStoredRecord> LoadArchiveFolder(const QString &folder, QStringList *warnings)
{
    std::vector<TStoredRecord> records;
    const QDir dir(folder);
    const QStringList names = dir.entryList({"*.dec"}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        // The capacity is checked before reading, so the warning names the first file that is left
        // out.
        if (int(records.size()) == TRecordStore::Capacity) {
            warnings->append(QString("%1: the instrument holds %2 records; the rest are left out")
                                 .arg(name)
                                 .arg(TRecordStore::Capacity));
            break;
        }
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            warnings->append(QString("%1: %2").arg(name, f.errorString()));
            continue;
        }
        TStoredRecord r = RecordFromArchive(f.readAll());
        // An empty header would stand for no record, so such files are skipped; empty sample
        // blocks are kept.
        if (r.Header.isEmpty()) {
            warnings->append(QString("%1: no header, left out").arg(name));
            continue;
        }
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace qxsim
