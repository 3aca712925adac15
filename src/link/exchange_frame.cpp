/*
 * Carries out the exchange frame. The constructor tries to take the port's busy mark, and the
 * destructor gives the mark back only when this frame took it. Every operation first checks
 * m_owned, so a frame that found the port busy does nothing at all. Each write passes through
 * Sent, which keeps any failed write in m_sendFailed for the rest of the frame. The QByteArray
 * reads size a buffer, let the port fill it and cut it to the bytes that came.
 */
#include "link/exchange_frame.h"

#include "link/commands.h"
#include "link/link_replies.h"

#include <algorithm>

namespace qx {

TExchangeFrame::TExchangeFrame(TComPort &port) : m_port(port), m_owned(port.TakeBusy()) {}

TExchangeFrame::~TExchangeFrame()
{
    if (m_owned)
        m_port.ReleaseBusy();
}

bool TExchangeFrame::EnsureOpen(TIfClosed whenClosed)
{
    if (!m_owned)
        return false;
    // An open attempt is made only on a closed port. The handle is then checked again, because
    // com_open may leave the port closed.
    if (!m_port.com_handle())
        m_port.com_open();
    if (m_port.com_handle())
        return true;
    if (whenClosed == TIfClosed::ShowPortWindow)
        m_port.ListView().ShowPortWindow();
    return false;
}

bool TExchangeFrame::Attention(int reads, TEmptyRead emptyRead)
{
    if (!m_owned)
        return false;
    // 'T' goes out once, before the loop. Every later attempt only reads again.
    Sent(m_port.com_write_byte(cmd::Attention));
    for (int attempt = 0; attempt < reads; ++attempt) {
        const QByteArray answer = ReadBlock(ReplyBlock);
        // Only a non-empty read replaces the kept answer. With RepeatsLastAnswer an empty read
        // falls through and the kept answer is judged again. On a frame's first attention the kept
        // answer is still empty, so such a read fails the attempt. Example with reads = 3: empty,
        // then a 'T' answer: the second attempt returns true.
        if (!answer.isEmpty())
            m_lastAttentionAnswer = answer;
        else if (emptyRead == TEmptyRead::FailsAttempt)
            continue;
        if (AttentionAnswerMatches(m_lastAttentionAnswer))
            return true;
    }
    return false;
}

bool TExchangeFrame::Sent(bool written)
{
    // The flag stays set once any write has failed, even when later writes succeed.
    m_sendFailed = m_sendFailed || !written;
    return written;
}

bool TExchangeFrame::Command(char letter, QByteArrayView data)
{
    if (!m_owned)
        return false;
    if (!Sent(m_port.com_write_byte(quint8(letter))))
        return false;
    // With no data only the letter is written, and the command counts as sent.
    return data.isEmpty() || Sent(m_port.com_write(data));
}

bool TExchangeFrame::Send(QByteArrayView bytes)
{
    return m_owned && Sent(m_port.com_write(bytes));
}

int TExchangeFrame::ReadBlock(char *buffer, int count)
{
    return m_owned ? m_port.com_read_block(buffer, count) : 0;
}

QByteArray TExchangeFrame::ReadBlock(int count)
{
    // A negative count gives an empty buffer.
    QByteArray bytes(std::max(count, 0), '\0');
    bytes.truncate(ReadBlock(bytes.data(), count));
    return bytes;
}

QByteArray TExchangeFrame::Collect(int limit)
{
    QByteArray bytes;
    while (bytes.size() < limit) {
        // Each read asks for at most one block or the room still left. For example, a limit of 250
        // reads 100, then 100, then 50.
        const QByteArray part = ReadBlock(std::min<int>(ReplyBlock, limit - bytes.size()));
        if (part.isEmpty())
            break;
        bytes += part;
    }
    return bytes;
}

int TExchangeFrame::ReadFixed(char *buffer, int count)
{
    return m_owned ? m_port.com_read_fixed(buffer, count) : 0;
}

QByteArray TExchangeFrame::ReadFixed(int count)
{
    QByteArray bytes(std::max(count, 0), '\0');
    bytes.truncate(ReadFixed(bytes.data(), count));
    return bytes;
}

void TExchangeFrame::SkipLateAcknowledgements(char mark, int count, int boundMs)
{
    if (!m_owned)
        return;
    TLinkClock &clock = m_port.Clock();
    const qint64 deadline = clock.NowMs() + boundMs;
    // A closed line answers every read at once: the reads are counted too.
    for (int read = 0; read < 100 && count > 0 && clock.NowMs() < deadline; ++read)
        count -= int(ReadBlock(5).count(mark));
}

void TExchangeFrame::Purge()
{
    if (m_owned)
        m_port.com_purge();
}

void TExchangeFrame::Finish()
{
    if (m_owned)
        Sent(m_port.com_write_byte(cmd::End));
}

} // namespace qx
