#pragma once
// A link for tests: an instrument played from a script, with virtual time.
//
// Each written command - the bytes written since the last command was recognised, so 'H' then
// "05" and "H05" are the same command - takes the next reply queued for it, or its standing
// reply when the queue is empty; anything else written gets no reply. A reply is a list of
// chunks: the bytes of a chunk arrive together and a silence longer than any read time-out
// follows each chunk, so a read until silence returns one chunk; an empty chunk is one more
// silent read. A read that waits for a time-out adds that time-out to elapsedMs() instead of
// waiting.
#include "link/byte_link.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>

namespace qx {

class ScriptedLink : public ByteLink {
public:
    using Chunks = QList<QByteArray>;

    // Which device paths open; by default every non-empty one.
    void setOpenable(std::function<bool(const QString &)> openable);
    void reply(const QByteArray &command, const Chunks &chunks);
    void replyAlways(const QByteArray &command, const Chunks &chunks);
    // Bytes on the line now, unasked for.
    void feed(const Chunks &chunks);

    // Everything written while the link was open, and each write on its own.
    QByteArray written() const { return written_.join(); }
    QList<QByteArray> writes() const { return written_; }
    void clearWritten() { written_.clear(); }
    // Every path an open was tried with, in order.
    QStringList openedPaths() const { return opened_; }
    LinkTimeouts timeouts() const { return timeouts_; }
    qint64 elapsedMs() const { return elapsedMs_; }

    bool open(const QString &devicePath, const LinkTimeouts &timeouts) override;
    void close() override;
    bool isOpen() const override { return open_; }
    int read(char *buffer, int count) override;
    bool write(QByteArrayView bytes) override;
    void purge() override;

private:
    struct Chunk {
        QByteArray bytes;
        qsizetype offset = 0;
    };
    struct Script {
        QList<Chunks> queued;
        Chunks standing;
    };
    void recognise();
    void arrive(const Chunks &chunks);

    std::function<bool(const QString &)> openable_;
    QMap<QByteArray, Script> scripts_;
    std::deque<Chunk> input_;
    QByteArray pending_;
    QList<QByteArray> written_;
    QStringList opened_;
    LinkTimeouts timeouts_ = kNormalTimeouts;
    qint64 elapsedMs_ = 0;
    bool open_ = false;
};

} // namespace qx
