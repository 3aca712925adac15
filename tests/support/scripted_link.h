#pragma once
// A link for tests: an instrument played from a script, with virtual time.
//
// Each written command - the bytes written since the last command was recognised, so 'H' then
// "05" and "H05" are the same command - takes the next reply queued for it, or its standing
// reply when the queue is empty; anything else written gets no reply. A reply is a list of
// chunks: the bytes of a chunk arrive together and a silence longer than any read time-out
// follows each chunk, so a read until silence returns one chunk; an empty chunk is one more
// silent read. A read that waits for a time-out adds that time-out to ElapsedMs() instead of
// waiting; the link's clock reads that virtual time, and its waits add to it.
#include "link/byte_link.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <functional>

namespace qx {

class TScriptedLink : public TByteLink {
public:
    using TChunks = QList<QByteArray>;

    // Which device paths open; by default every non-empty one. One that does not open fails as
    // not found unless SetOpenFailure gives its reason.
    void SetOpenable(std::function<bool(const QString &)> openable);
    void SetOpenFailure(const QString &path, const TPortOpenFailure &failure);
    // What the system lists as its serial ports; none unless given.
    void SetSerialPortNames(const QStringList &names) { m_serialPorts = names; }
    void Reply(const QByteArray &command, const TChunks &chunks);
    void ReplyAlways(const QByteArray &command, const TChunks &chunks);
    // Bytes on the line now, unasked for.
    void Feed(const TChunks &chunks);
    // A line that goes away: after `writes` more writes have gone out, every write fails (and
    // is not on record).
    void FailWritesAfter(int writes) { m_writesLeft = writes; }
    // Called with each write of the open link before it goes out, on the writing thread: a test
    // can hold an exchange there.
    void OnWrite(std::function<void(QByteArrayView)> observer) { m_onWrite = std::move(observer); }

    // Everything written while the link was open, and each write on its own.
    QByteArray Written() const { return m_written.join(); }
    QList<QByteArray> Writes() const { return m_written; }
    void ClearWritten() { m_written.clear(); }
    // Called on the writing thread after each write has been taken, so that a test can act in
    // the middle of an exchange, or hold it there.
    std::function<void(const QByteArray &written)> afterWrite;
    // Every path an open was tried with, in order.
    QStringList OpenedPaths() const { return m_opened; }
    TLinkTimeouts Timeouts() const { return m_timeouts; }
    qint64 ElapsedMs() const { return m_elapsedMs; }

    bool Open(const QString &devicePath, const TLinkTimeouts &timeouts) override;
    TPortOpenFailure OpenFailure() const override { return m_openFailure; }
    QStringList SerialPortNames() const override { return m_serialPorts; }
    void Close() override;
    bool IsOpen() const override { return m_open; }
    TLinkClock &Clock() override { return m_clock; }
    int Read(char *buffer, int count) override;
    bool Write(QByteArrayView bytes) override;
    void Purge() override;

private:
    struct TChunk {
        QByteArray Bytes;
        qsizetype Offset = 0;
    };
    struct TScript {
        QList<TChunks> Queued;
        TChunks Standing;
    };
    class TVirtualClock : public TLinkClock {
    public:
        explicit TVirtualClock(qint64 &elapsedMs) : m_elapsedMs(elapsedMs) {}
        qint64 NowMs() const override { return m_elapsedMs; }
        void WaitMs(qint64 ms) override { m_elapsedMs += std::max<qint64>(ms, 0); }

    private:
        qint64 &m_elapsedMs;
    };
    void Recognise();
    void Arrive(const TChunks &chunks);

    std::function<bool(const QString &)> m_openable;
    std::function<void(QByteArrayView)> m_onWrite;
    QMap<QString, TPortOpenFailure> m_failures;
    TPortOpenFailure m_openFailure;
    QStringList m_serialPorts;
    QMap<QByteArray, TScript> m_scripts;
    std::deque<TChunk> m_input;
    QByteArray m_pending;
    QList<QByteArray> m_written;
    QStringList m_opened;
    TLinkTimeouts m_timeouts = NormalTimeouts;
    qint64 m_elapsedMs = 0;
    int m_writesLeft = -1; // -1: no limit
    TVirtualClock m_clock{m_elapsedMs};
    bool m_open = false;
};

} // namespace qx
