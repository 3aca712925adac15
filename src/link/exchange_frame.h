#pragma once
// The frame of every exchange with the instrument:
//
//   ExchangeFrame frame(port);                   // takes the busy mark
//   if (!frame.owned()) return;                  // another exchange has the port
//   if (!frame.ensureOpen(ExchangeFrame::IfClosed::ShowPortWindow)) return;
//   if (!frame.attention(kAttentionReads)) return; // nothing more is sent
//   frame.command(cmd::Header, number);
//   QByteArray header = frame.collect(1000);     // blocks of 100 until silence
//   ...
//   frame.finish();                               // 'Q'
//
// The mark stays set for the frame's whole life, pauses that let window events run included,
// so a timer tick or button that starts meanwhile finds the port busy and leaves it alone.
// Frames do not nest: a second frame on a busy port owns nothing and all its operations do
// nothing. An exchange made of several steps (menu write: clock, pause, menu) keeps one frame.
#include "link/com_port.h"

#include <QByteArray>
#include <QByteArrayView>

namespace qx {

inline constexpr int kAttentionReads = 3;
inline constexpr int kMenuAttentionReads = 5;
// Replies are collected in reads of at most this many bytes.
inline constexpr int kReplyBlock = 100;

class ExchangeFrame {
public:
    enum class IfClosed { GiveUp, ShowPortWindow };
    // What an attention read that brings nothing counts as. In a later attention exchange of the
    // same frame the instrument may stay silent; there the answer before it is judged again.
    enum class EmptyRead { FailsAttempt, RepeatsLastAnswer };

    explicit ExchangeFrame(ComPort &port);
    ~ExchangeFrame();
    ExchangeFrame(const ExchangeFrame &) = delete;
    ExchangeFrame &operator=(const ExchangeFrame &) = delete;

    // False when another exchange held the port when this one started.
    bool owned() const { return owned_; }
    ComPort &port() { return port_; }

    // Opens the port when it is closed. False when it stays closed; with ShowPortWindow the
    // serial port window is then shown.
    bool ensureOpen(IfClosed whenClosed);
    // Sends 'T' once and reads the answer up to `reads` times, each a read of up to 100 bytes
    // until silence. A wrong or short answer uses up one attempt, and so does a read that brings
    // nothing unless `emptyRead` says to judge the last answer of this frame's attention reads.
    bool attention(int reads, EmptyRead emptyRead = EmptyRead::FailsAttempt);
    // The command letter, then its data (if any).
    void command(char letter, QByteArrayView data = {});
    void send(QByteArrayView bytes);
    // One read until silence or `count` bytes.
    int readBlock(char *buffer, int count);
    QByteArray readBlock(int count);
    // Reads of up to 100 bytes appended one after the other until one brings nothing or
    // `limit` bytes are held.
    QByteArray collect(int limit);
    // One read of a fixed length on the port under the interval and total time-outs.
    int readFixed(char *buffer, int count);
    QByteArray readFixed(int count);
    // Discards both queues.
    void purge();
    // 'Q', sent after the last reply of an exchange whose attention succeeded.
    void finish();

private:
    ComPort &port_;
    bool owned_;
    QByteArray lastAttentionAnswer_;
};

} // namespace qx
