/*
 * Reads and writes the *.dec archive. A file's bytes are cut into fixed blocks (header, two sample
 * texts, four text lines, notice), padded with zeros where the file ends early, and the counts of
 * bytes really read decide which fields later count as present. FillFromArchive and
 * SetupLinesFromArchive turn a parsed content into a set slot or setup lines, and ArchiveBytes
 * writes a record back block by block. AutoArchiveRecord picks a free dated name, copies the lines
 * and notice into the record, writes it and only then renames it.
 */
#include "measure/archive_file.h"

#include "common/cp1250.h"
#include "common/file_read.h"
#include "common/file_write.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace qx {
namespace {

// The four text lines lie back to back in one block of TextLineSize bytes each.
constexpr int LineBlockSize = 4 * TextLineSize;

// Bytes [offset, offset + size) of the file, padded with zeros; count = bytes really there.
QByteArray Block(const QByteArray &bytes, int offset, int size, int &count)
{
    // A 300-byte file with offset 250 and size 2500 gives count 50. An offset past the file's end
    // gives a negative difference that clamps to 0, so the block comes back all zeros.
    count = std::clamp(int(bytes.size()) - offset, 0, size);
    QByteArray block(size, '\0');
    if (count > 0)
        std::copy_n(bytes.constData() + offset, count, block.data());
    return block;
}

QByteArray ZeroTerminated(const QByteArray &block, int offset, int maxLength)
{
    // Callers pass one less than the field's size as the limit, so the last byte of each field
    // never enters the text.
    return FieldText(block.constData() + offset, maxLength);
}

} // namespace

TArchiveContent ParseArchiveBytes(const QByteArray &bytes)
{
    TArchiveContent c;
    // The notice block is the last: a file shorter than the current form is of the older form.
    const int headerSize = bytes.size() >= ArchiveFileSize ? HeaderTextSize : LegacyHeaderSize;
    int offset = 0;
    c.Header = Block(bytes, offset, headerSize, c.HeaderCount);
    // A legacy 250-byte header is widened to the current size so that FillFromArchive can copy
    // HeaderTextSize bytes from it; HeaderCount still tells how many came from the file.
    c.Header.resize(HeaderTextSize, '\0');
    // Each later block starts after the header size actually used, so in an older file the sample
    // texts begin at byte 250.
    offset += headerSize;
    c.Decel = Block(bytes, offset, SampleTextSize, c.DecelCount);
    offset += SampleTextSize;
    c.Ext = Block(bytes, offset, SampleTextSize, c.ExtCount);
    offset += SampleTextSize;
    const QByteArray lines = Block(bytes, offset, LineBlockSize, c.LineCount);
    offset += LineBlockSize;
    const QByteArray notice = Block(bytes, offset, NoticeSize, c.NoticeCount);
    // Lines are cut from the zero-padded block, so a line the file does not reach comes out empty
    // here; LineCount decides later whether it counts.
    for (int i = 0; i < 4; ++i)
        c.Lines[static_cast<std::size_t>(i)] =
            ZeroTerminated(lines, i * TextLineSize, TextLineSize - 1);
    c.Notice = ZeroTerminated(notice, 0, NoticeSize - 1);
    return c;
}

TArchiveContent ReadArchiveContent(const QString &path)
{
    return ParseArchiveBytes(ReadInputFile(path, ArchiveFileSize).Bytes);
}

int FillFromArchive(TMeasurementSet &set, const TArchiveContent &c, const QString &path)
{
    // BeginFill and FinishFill bracket every write to the slot; the lengths stored are the byte
    // counts read from the file, not the block sizes.
    const int slot = set.BeginFill();
    TMeasurement &m = set.Slot(slot);
    m.DecelLength = std::uint32_t(c.DecelCount);
    m.ExtLength = std::uint32_t(c.ExtCount);
    m.HeaderLength = std::uint32_t(c.HeaderCount);
    SetFieldText(m.NoticeText, NoticeFromArchive(c));
    for (int i = 0; i < 4; ++i) {
        const bool reached = c.LineCount > i * TextLineSize;
        SetFieldText(m.TextLines[static_cast<std::size_t>(i)],
                     reached ? c.Lines[static_cast<std::size_t>(i)] : QByteArray());
    }
    // Whole fixed-size blocks are copied, zero padding included, so a short file leaves zeros
    // where its bytes ended.
    std::copy_n(c.Header.constData(), HeaderTextSize, m.HeaderText.data());
    std::copy_n(c.Decel.constData(), SampleTextSize, m.DecelText.data());
    std::copy_n(c.Ext.constData(), SampleTextSize, m.ExtText.data());
    SetFieldText(m.RecordName, ToCp1250(path));
    set.FinishFill(slot);
    return slot;
}

std::optional<std::array<QByteArray, 4>> SetupLinesFromArchive(const TArchiveContent &c)
{
    if (c.LineCount <= 0)
        return std::nullopt;
    std::array<QByteArray, 4> lines;
    for (int i = 0; i < 4; ++i)
        lines[static_cast<std::size_t>(i)] = c.LineCount > i * TextLineSize
                                                 ? c.Lines[static_cast<std::size_t>(i)]
                                                 : QByteArray("??");
    return lines;
}

QByteArray NoticeFromArchive(const TArchiveContent &c)
{
    return c.NoticeCount > 0 ? c.Notice : QByteArray("*****");
}

QByteArray ArchiveBytes(const TMeasurement &m)
{
    QByteArray out;
    // The blocks follow the order in which ParseArchiveBytes reads them in the current form.
    out.reserve(ArchiveFileSize);
    out.append(m.HeaderText.data(), HeaderTextSize);
    out.append(m.DecelText.data(), SampleTextSize);
    out.append(m.ExtText.data(), SampleTextSize);
    for (const auto &line : m.TextLines)
        out.append(line.data(), TextLineSize);
    out.append(m.NoticeText.data(), NoticeSize);
    return out;
}

void TakeLinesAndNotice(TMeasurement &m, const std::array<QByteArray, 4> &lines,
                        const QByteArray &notice)
{
    for (std::size_t i = 0; i < 4; ++i)
        SetFieldText(m.TextLines[i], lines[i]);
    SetFieldText(m.NoticeText, notice);
}

QString DatedFileName(const QDateTime &when, const QString &extension)
{
#ifdef Q_OS_WIN
    const QLocale locale = QLocale::system();
    QString stamp = locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    locale.toString(when.time(), QLocale::LongFormat);
#else
    QString stamp = when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
#endif
    // Every character other than a letter, digit, '_' or '-' becomes '_', so the separators of
    // either date form leave no ':' or '/' in the name.
    for (QChar &ch : stamp)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('_') && ch != QLatin1Char('-'))
            ch = QLatin1Char('_');
    return QStringLiteral("Dec_") + stamp + QLatin1Char('.') + extension;
}

QString AutoArchiveName(const QDateTime &when)
{
    return DatedFileName(when, QStringLiteral("dec"));
}

TAutoArchive AutoArchiveRecord(TMeasurement &record, const QString &folder,
                               const std::array<QByteArray, 4> &lines, const QByteArray &notice,
                               const QDateTime &when)
{
    TAutoArchive archive;
    archive.Name = AutoArchiveName(when);
    archive.Path = QDir(folder).filePath(archive.Name);
    // A name taken already (two records within one second, or a clock set back) gets a number
    // instead of replacing the record archived before.
    for (int n = 2; QFileInfo::exists(archive.Path) && n < 10000; ++n) {
        // chopped(4) removes ".dec", so the number goes before the extension.
        archive.Name = AutoArchiveName(when).chopped(4) + QStringLiteral("_%1.dec").arg(n);
        archive.Path = QDir(folder).filePath(archive.Name);
    }
    TakeLinesAndNotice(record, lines, notice);
    // The one save that makes its folder: the default folder may have gone since it was chosen.
    QDir().mkpath(folder);
    archive.Written = WriteWholeFile(archive.Path, ArchiveBytes(record));
    // Only a written file renames the record; after a failed write it keeps its former name but
    // already holds the new lines and notice.
    if (archive.Written)
        SetFieldText(record.RecordName, ToCp1250(archive.Name));
    return archive;
}

} // namespace qx
