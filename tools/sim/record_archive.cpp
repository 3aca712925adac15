#include "sim/record_archive.h"

#include <QDir>
#include <QFile>

namespace qxsim {
namespace {

constexpr int kCurrentSize = 7800;
constexpr int kHeaderBlock = 1000;
constexpr int kOldHeaderBlock = 250;
constexpr int kSampleBlock = 2500;

QByteArray Reply(const QByteArray &file, int offset, int size)
{
    QByteArray block = file.mid(offset, size);
    int end = block.size();
    while (end > 0 && block.at(end - 1) == '\0')
        --end;
    block.truncate(end);
    return block;
}

} // namespace

StoredRecord RecordFromArchive(const QByteArray &file)
{
    const int header = file.size() >= kCurrentSize ? kHeaderBlock : kOldHeaderBlock;
    return {Reply(file, 0, header), Reply(file, header, kSampleBlock),
            Reply(file, header + kSampleBlock, kSampleBlock)};
}

std::vector<StoredRecord> LoadArchiveFolder(const QString &folder, QStringList *warnings)
{
    std::vector<StoredRecord> records;
    const QDir dir(folder);
    const QStringList names = dir.entryList({"*.dec"}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        if (int(records.size()) == RecordStore::kCapacity) {
            warnings->append(QString("%1: the instrument holds %2 records; the rest are left out")
                                 .arg(name)
                                 .arg(RecordStore::kCapacity));
            break;
        }
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            warnings->append(QString("%1: %2").arg(name, f.errorString()));
            continue;
        }
        StoredRecord r = RecordFromArchive(f.readAll());
        if (r.header.isEmpty()) {
            warnings->append(QString("%1: no header, left out").arg(name));
            continue;
        }
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace qxsim
