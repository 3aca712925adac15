#pragma once
// The frame of every exchange with the instrument:
//
//   TExchangeFrame frame(port);                   // takes the busy mark
//   if (!frame.Owned()) return;                  // another exchange has the port
//   if (!frame.EnsureOpen(TExchangeFrame::TIfClosed::ShowPortWindow)) return;
//   if (!frame.Attention(AttentionReads)) return; // nothing more is sent
//   frame.Command(cmd::Header, number);
//   QByteArray header = frame.Collect(1000);     // blocks of 100 until silence
//   ...
//   frame.Finish();                               // 'Q'
//
// The mark stays set for the frame's whole life, pauses that let window events run included,
// so a timer tick or button that starts meanwhile finds the port busy and leaves it alone.
// Frames do not nest: a second frame on a busy port owns nothing and all its operations do
// nothing. An exchange made of several steps (menu write: clock, pause, menu) keeps one frame.
#include "link/com_port.h"

#include <QByteArray>
#include <QByteArrayView>

namespace qx {

inline constexpr int AttentionReads = 3;
inline constexpr int MenuAttentionReads = 5;
// Replies are collected in reads of at most this many bytes.
inline constexpr int ReplyBlock = 100;

class TExchangeFrame {
public:
    enum class TIfClosed { GiveUp, ShowPortWindow };
    // What an attention read that brings nothing counts as. In a later attention exchange of the
    // same frame the instrument may stay silent; there the answer before it is judged again.
    enum class TEmptyRead { FailsAttempt, RepeatsLastAnswer };

    explicit TExchangeFrame(TComPort &port);
    ~TExchangeFrame();
    TExchangeFrame(const TExchangeFrame &) = delete;
    TExchangeFrame &operator=(const TExchangeFrame &) = delete;

    // False when another exchange held the port when this one started.
    bool Owned() const { return m_owned; }
    TComPort &Port() { return m_port; }

    // Opens the port when it is closed. False when it stays closed; with ShowPortWindow the
    // serial port window is then shown.
    bool EnsureOpen(TIfClosed whenClosed);
    // Sends 'T' once and reads the answer up to `reads` times, each a read of up to 100 bytes
    // until silence. A wrong or short answer uses up one attempt, and so does a read that brings
    // nothing unless `emptyRead` says to judge the last answer of this frame's attention reads.
    bool Attention(int reads, TEmptyRead emptyRead = TEmptyRead::FailsAttempt);
    // The command letter, then its data (if any). False when a byte did not go out.
    bool Command(char letter, QByteArrayView data = {});
    bool Send(QByteArrayView bytes);
    // A write of this frame, 'T' included, did not go out whole: the line is gone.
    bool SendFailed() const { return m_sendFailed; }
    // One read until silence or `count` bytes.
    int ReadBlock(char *buffer, int count);
    QByteArray ReadBlock(int count);
    // Reads of up to 100 bytes appended one after the other until one brings nothing or
    // `limit` bytes are held.
    QByteArray Collect(int limit);
    // One read of a fixed length on the port under the interval and total time-outs.
    int ReadFixed(char *buffer, int count);
    QByteArray ReadFixed(int count);
    // After a command was sent again because its acknowledgement was late, the late one and the
    // answer to the repeat may both still come: reads of up to 5 bytes until `count` more bytes
    // `mark` came or `boundMs` passed on the line's clock, so that neither is taken for the
    // acknowledgement of the next command.
    void SkipLateAcknowledgements(char mark, int count, int boundMs);
    // Discards both queues.
    void Purge();
    // 'Q', sent after the last reply of an exchange whose attention succeeded.
    void Finish();

private:
    bool Sent(bool written);

    TComPort &m_port;
    bool m_owned;
    bool m_sendFailed = false;
    QByteArray m_lastAttentionAnswer;
};

} // namespace qx
