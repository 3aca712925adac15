#include "link/exchange_frame.h"

#include "link/commands.h"
#include "link/link_replies.h"

#include <algorithm>

namespace qx {

ExchangeFrame::ExchangeFrame(ComPort &port) : port_(port), owned_(!port.busy_)
{
    if (owned_)
        port_.busy_ = true;
}

ExchangeFrame::~ExchangeFrame()
{
    if (owned_)
        port_.busy_ = false;
}

bool ExchangeFrame::ensureOpen(IfClosed whenClosed)
{
    if (!owned_)
        return false;
    if (!port_.com_handle())
        port_.com_open();
    if (port_.com_handle())
        return true;
    if (whenClosed == IfClosed::ShowPortWindow)
        port_.listView().showPortWindow();
    return false;
}

bool ExchangeFrame::attention(int reads, EmptyRead emptyRead)
{
    if (!owned_)
        return false;
    port_.com_write_byte(cmd::Attention);
    for (int attempt = 0; attempt < reads; ++attempt) {
        const QByteArray answer = readBlock(kReplyBlock);
        if (!answer.isEmpty())
            lastAttentionAnswer_ = answer;
        else if (emptyRead == EmptyRead::FailsAttempt)
            continue;
        if (AttentionAnswerMatches(lastAttentionAnswer_))
            return true;
    }
    return false;
}

void ExchangeFrame::command(char letter, QByteArrayView data)
{
    if (!owned_)
        return;
    port_.com_write_byte(quint8(letter));
    if (!data.isEmpty())
        port_.com_write(data);
}

void ExchangeFrame::send(QByteArrayView bytes)
{
    if (owned_)
        port_.com_write(bytes);
}

int ExchangeFrame::readBlock(char *buffer, int count)
{
    return owned_ ? port_.com_read_block(buffer, count) : 0;
}

QByteArray ExchangeFrame::readBlock(int count)
{
    QByteArray bytes(std::max(count, 0), '\0');
    bytes.truncate(readBlock(bytes.data(), count));
    return bytes;
}

QByteArray ExchangeFrame::collect(int limit)
{
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray part = readBlock(std::min<int>(kReplyBlock, limit - bytes.size()));
        if (part.isEmpty())
            break;
        bytes += part;
    }
    return bytes;
}

int ExchangeFrame::readFixed(char *buffer, int count)
{
    return owned_ ? port_.com_read_fixed(buffer, count) : 0;
}

QByteArray ExchangeFrame::readFixed(int count)
{
    QByteArray bytes(std::max(count, 0), '\0');
    bytes.truncate(readFixed(bytes.data(), count));
    return bytes;
}

void ExchangeFrame::purge()
{
    if (owned_)
        port_.com_purge();
}

void ExchangeFrame::finish()
{
    if (owned_)
        port_.com_write_byte(cmd::End);
}

} // namespace qx
