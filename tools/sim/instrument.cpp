/*
 * Interprets the instrument's serial commands one byte at a time. Begin reads a command letter:
 * letters without data are answered at once, while the others set m_command and m_need. Step then
 * collects that many bytes into m_data, and Complete acts on them. The logo command has two
 * phases: its 10-byte head gives a value count, which sets m_need again for the values before
 * WriteLogo stores them. LineSilent drops a half-collected command so the next byte is read as a
 * letter.
 */
#include "sim/instrument.h"

namespace qxsim {
namespace {

// The decimal number in digits [pos, pos + n), or -1 when one of them is not a digit.
int Digits(const QByteArray &t, int pos, int n)
{
    // For example, "0472" at pos 0 with n 4 gives 472, while "04x2" gives -1. The range [pos, pos
    // + n) must lie within t.
    int v = 0;
    for (int i = pos; i < pos + n; ++i) {
        const char c = t.at(i);
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

QByteArray WithNul(QByteArray text)
{
    text.append('\0');
    return text;
}

} // namespace

TInstrument::TInstrument(TRecordStore records, TCalibMemory memory, TDeviceClock clock,
                         QByteArray identity)
    : m_records(std::move(records)), m_memory(std::move(memory)), m_clock(std::move(clock)),
      m_identity(std::move(identity)), m_logo(LogoSize, char(0xFF)) // no logo stored
{}

std::vector<TReply> TInstrument::Feed(const QByteArray &bytes)
{
    std::vector<TReply> out;
    // A buffer may end in the middle of a command's data; the rest is collected on the next Feed
    // call.
    for (char b : bytes)
        Step(b, out);
    return out;
}

void TInstrument::LineSilent()
{
    m_need = 0;
    m_data.clear();
    m_logoHeadRead = false;
}

void TInstrument::Step(char b, std::vector<TReply> &out)
{
    // With no data pending, each byte is read as a command letter; otherwise it is data for
    // m_command.
    if (m_need == 0) {
        Begin(b, out);
        return;
    }
    m_data.append(b);
    if (--m_need == 0)
        Complete(out);
}

void TInstrument::Begin(char letter, std::vector<TReply> &out)
{
    switch (letter) {
    case 'T':
        // The explicit length keeps the trailing NUL, so the answer is four bytes.
        out.push_back({TReplyKind::Attention, QByteArray("T\r\n\0", 4)});
        return;
    case 'V':
        out.push_back({TReplyKind::Identity, WithNul(m_identity)});
        return;
    case 'E':
        out.push_back({TReplyKind::Data, MenuReply()});
        return;
    case 'A':
        out.push_back({TReplyKind::Data, m_clock.Answer()});
        return;
    case 'U':
        out.push_back({TReplyKind::Data, m_memory.Bytes()});
        return;
    case 'K':
        out.push_back({TReplyKind::Data, m_memory.ReportText()});
        return;
    case 'Q':
        // 'Q' gets no reply; it only runs the exchange-end callback, when one is set.
        if (m_onExchangeEnd)
            m_onExchangeEnd();
        return;
    case 'H':
    case 'Z':
    case 'C':
        m_need = RecordNumberSize;
        break;
    case 'I':
        m_need = ClockSettingSize;
        break;
    case 'S':
        m_need = MenuBlockSize;
        break;
    case 'W':
        m_need = ByteWriteSize;
        break;
    case 'L':
        m_need = LogoHeadSize;
        // Reset so that Complete reads the first 10 bytes as the head.
        m_logoHeadRead = false;
        break;
    default: // line noise and stray bytes are ignored
        return;
    }
    m_command = letter;
    m_data.clear();
}

void TInstrument::Complete(std::vector<TReply> &out)
{
    switch (m_command) {
    case 'H':
    case 'Z':
    case 'C':
        // The record number arrives as two raw bytes, which RecordIndex turns into an index.
        out.push_back({TReplyKind::Data, m_records.Reply(m_command, TRecordStore::RecordIndex(
                                                                        m_data[0], m_data[1]))});
        break;
    case 'I':
        // No reply is sent, and Set ignores a malformed setting.
        m_clock.Set(m_data);
        break;
    case 'S':
        WriteMenu();
        break;
    case 'W': {
        // The address is taken from bytes 0..3 and the value from 5..7; the separator bytes are
        // not checked.
        const int address = Digits(m_data, 0, 4);
        const int value = Digits(m_data, 5, 3);
        if (address < 0 || value < 0 || value > 255)
            break; // a garbled command is not acknowledged
        m_memory.Set(address, quint8(value));
        out.push_back({TReplyKind::Acknowledge, "w\r\n"});
        break;
    }
    case 'L':
        // The first completion is the head. For example, "0100" LF "002" CR LF sets m_need to 10
        // and returns without clearing m_data, so WriteLogo later sees the head and the values
        // together.
        if (!m_logoHeadRead) {
            const int count = Digits(m_data, 5, 3);
            if (Digits(m_data, 0, 4) < 0 || count < 0)
                break;
            m_logoHeadRead = true;
            if (count > 0) {
                m_need = count * LogoValueSize;
                return; // the values follow
            }
        }
        // Reached either right after a head with count 0 or after the values; both cases are
        // acknowledged with "al".
        WriteLogo();
        out.push_back({TReplyKind::Acknowledge, "al"});
        break;
    }
    // Every completed command, including a garbled write, ends here, so the next byte is read as a
    // letter.
    m_data.clear();
    m_logoHeadRead = false;
}

void TInstrument::WriteMenu()
{
    THeaderLines lines;
    for (int i = 0; i < HeaderLineCount; ++i) {
        // Each line occupies 45 bytes of the block; only the first 44 are taken, cut at the first
        // control byte.
        QByteArray line = m_data.mid(i * MenuLineSize, HeaderLineLength);
        for (int k = 0; k < line.size(); ++k)
            if (quint8(line.at(k)) < 0x20) {
                line.truncate(k);
                break;
            }
        lines[size_t(i)] = line;
    }
    // Starting from the current values lets a garbled field keep its setting.
    TMenuValues values = m_memory.MenuValues();
    // The values follow the 180 bytes of lines, five bytes each, so value k starts at 180 + 5k.
    const int base = HeaderLineCount * MenuLineSize;
    for (int k = 0; k < MenuValueCount; ++k) {
        const int v = Digits(m_data, base + k * MenuValueSize, 3);
        if (v >= 0) // a garbled value keeps the setting
            values[size_t(k)] = std::min(v, 255);
    }
    m_memory.StoreMenu(lines, values);
}

void TInstrument::WriteLogo()
{
    const int address = Digits(m_data, 0, 4);
    // Value n sits at byte 10 + 5n and goes to logo byte address + n. For example, address 100
    // with three values writes bytes 100..102; positions past 1023 and non-digit values are
    // skipped.
    for (int i = LogoHeadSize; i + LogoValueSize <= m_data.size(); i += LogoValueSize) {
        const int a = address + (i - LogoHeadSize) / LogoValueSize;
        const int v = Digits(m_data, i, 3);
        if (a < LogoSize && v >= 0 && v <= 255)
            m_logo[a] = char(v);
    }
}

QByteArray TInstrument::MenuReply() const
{
    QByteArray reply;
    for (int i = 0; i < HeaderLineCount; ++i)
        reply += WithNul(m_memory.HeaderLine(i).leftJustified(HeaderLineLength, ' ') + "\r\n");
    for (int v : m_memory.MenuValues())
        reply += QByteArray::number(v).rightJustified(3, '0') + "\r\n";
    return WithNul(reply);
}

} // namespace qxsim
