/*
 * Implements the scripted link. Each write is added to m_pending until the bytes match a scripted
 * command; the command's queued reply, or its standing one, is then appended to m_input as chunks.
 * Reads drain m_input without crossing from one chunk into the next, and they add the time-out
 * they would have waited to m_elapsedMs, the same counter the virtual clock reads and adds to.
 * Close drops unread input and any partly written command, while Purge drops only the input.
 */
#include "support/scripted_link.h"

#include <algorithm>
#include <cstring>

namespace qx {

void TScriptedLink::SetOpenable(std::function<bool(const QString &)> openable)
{
    m_openable = std::move(openable);
}

void TScriptedLink::SetOpenFailure(const QString &path, const TPortOpenFailure &failure)
{
    m_failures.insert(path, failure);
}

void TScriptedLink::Reply(const QByteArray &command, const TChunks &chunks)
{
    m_scripts[command].Queued.append(chunks);
}

void TScriptedLink::ReplyAlways(const QByteArray &command, const TChunks &chunks)
{
    m_scripts[command].Standing = chunks;
}

void TScriptedLink::Feed(const TChunks &chunks)
{
    Arrive(chunks);
}

bool TScriptedLink::Open(const QString &devicePath, const TLinkTimeouts &timeouts)
{
    Close();
    m_opened.append(devicePath);
    m_timeouts = timeouts;
    // Without a predicate, every non-empty path opens.
    m_open = m_openable ? m_openable(devicePath) : !devicePath.isEmpty();
    m_openFailure = m_open ? TPortOpenFailure{}
                           : m_failures.value(devicePath, {TPortOpenFailureKind::NotFound, {}});
    return m_open;
}

void TScriptedLink::Close()
{
    m_open = false;
    m_input.clear();
    m_pending.clear();
}

int TScriptedLink::Read(char *buffer, int count)
{
    if (!m_open || count <= 0)
        return 0;
    int got = 0;
    if (!m_input.empty()) {
        TChunk &chunk = m_input.front();
        // A read never crosses into the next chunk, so the chunk's end acts as the silence. For
        // example, with chunk "abc", Read(buf, 2) returns "ab" and keeps the chunk at offset 2;
        // the next Read(buf, 2) returns "c", pops the chunk and is charged time.
        const int take = int(std::min<qsizetype>(count, chunk.Bytes.size() - chunk.Offset));
        std::memcpy(buffer, chunk.Bytes.constData() + chunk.Offset, size_t(take));
        chunk.Offset += take;
        got = take;
        if (got == count)
            return got; // what is left of the chunk, or its silence, waits for the next read
        m_input.pop_front();
    }
    // A short read would have waited: after some bytes, only the inter-byte interval (capped at
    // the total); with none, the whole total time-out. An empty chunk gives got 0 and so costs one
    // full time-out.
    const int total = m_timeouts.Total(count);
    m_elapsedMs += got > 0 ? std::min(m_timeouts.Interval, total) : total;
    return got;
}

bool TScriptedLink::Write(QByteArrayView bytes)
{
    // Once the write budget reaches 0, writes fail and are not recorded.
    if (!m_open || m_writesLeft == 0)
        return false;
    if (m_onWrite)
        m_onWrite(bytes);
    if (m_writesLeft > 0)
        --m_writesLeft;
    m_written.append(bytes.toByteArray());
    // Bytes build up here, so a command split over several writes is still recognised.
    m_pending += bytes;
    Recognise();
    if (afterWrite)
        afterWrite(m_written.constLast());
    return true;
}

void TScriptedLink::Recognise()
{
    const auto found = m_scripts.find(m_pending);
    if (found != m_scripts.end()) {
        TScript &script = found.value();
        Arrive(script.Queued.isEmpty() ? script.Standing : script.Queued.takeFirst());
        m_pending.clear();
        return;
    }
    // A prefix of some scripted command is kept to wait for more bytes, and anything else is
    // dropped so it cannot spoil the next command. With only "H05" scripted, "H" is kept while "X"
    // is cleared.
    const bool partOfCommand =
        std::any_of(m_scripts.keyBegin(), m_scripts.keyEnd(),
                    [this](const QByteArray &key) { return key.startsWith(m_pending); });
    if (!partOfCommand)
        m_pending.clear();
}

void TScriptedLink::Arrive(const TChunks &chunks)
{
    // A chunk read to its end before this write has no silence left to wait for.
    while (!m_input.empty() && m_input.front().Offset == m_input.front().Bytes.size() &&
           !m_input.front().Bytes.isEmpty())
        m_input.pop_front();
    // New chunks queue behind anything still unread, including empty chunks that still stand for a
    // silent read.
    for (const QByteArray &bytes : chunks)
        m_input.push_back({bytes, 0});
}

void TScriptedLink::Purge()
{
    // Command bytes written so far stay in m_pending, so a partly written command can still be
    // completed.
    m_input.clear();
}

} // namespace qx
