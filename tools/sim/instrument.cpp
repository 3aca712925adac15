#include "sim/instrument.h"

namespace qxsim {
namespace {

// The decimal number in digits [pos, pos + n), or -1 when one of them is not a digit.
int Digits(const QByteArray &t, int pos, int n)
{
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

Instrument::Instrument(RecordStore records, CalibMemory memory, DeviceClock clock,
                       QByteArray identity)
    : records_(std::move(records)), memory_(std::move(memory)), clock_(std::move(clock)),
      identity_(std::move(identity)), logo_(kLogoSize, char(0xFF)) // no logo stored
{}

std::vector<Reply> Instrument::feed(const QByteArray &bytes)
{
    std::vector<Reply> out;
    for (char b : bytes)
        step(b, out);
    return out;
}

void Instrument::lineSilent()
{
    need_ = 0;
    data_.clear();
    logoHeadRead_ = false;
}

void Instrument::step(char b, std::vector<Reply> &out)
{
    if (need_ == 0) {
        begin(b, out);
        return;
    }
    data_.append(b);
    if (--need_ == 0)
        complete(out);
}

void Instrument::begin(char letter, std::vector<Reply> &out)
{
    switch (letter) {
    case 'T':
        out.push_back({ReplyKind::Attention, QByteArray("T\r\n\0", 4)});
        return;
    case 'V':
        out.push_back({ReplyKind::Identity, WithNul(identity_)});
        return;
    case 'E':
        out.push_back({ReplyKind::Data, menuReply()});
        return;
    case 'A':
        out.push_back({ReplyKind::Data, clock_.answer()});
        return;
    case 'U':
        out.push_back({ReplyKind::Data, memory_.bytes()});
        return;
    case 'K':
        out.push_back({ReplyKind::Data, memory_.reportText()});
        return;
    case 'Q':
        if (onExchangeEnd_)
            onExchangeEnd_();
        return;
    case 'H':
    case 'Z':
    case 'C':
        need_ = kRecordNumberSize;
        break;
    case 'I':
        need_ = kClockSettingSize;
        break;
    case 'S':
        need_ = kMenuBlockSize;
        break;
    case 'W':
        need_ = kByteWriteSize;
        break;
    case 'L':
        need_ = kLogoHeadSize;
        logoHeadRead_ = false;
        break;
    default: // line noise and stray bytes are ignored
        return;
    }
    command_ = letter;
    data_.clear();
}

void Instrument::complete(std::vector<Reply> &out)
{
    switch (command_) {
    case 'H':
    case 'Z':
    case 'C':
        out.push_back({ReplyKind::Data,
                       records_.reply(command_, RecordStore::RecordIndex(data_[0], data_[1]))});
        break;
    case 'I':
        clock_.set(data_);
        break;
    case 'S':
        writeMenu();
        break;
    case 'W': {
        const int address = Digits(data_, 0, 4);
        const int value = Digits(data_, 5, 3);
        if (address < 0 || value < 0 || value > 255)
            break; // a garbled command is not acknowledged
        memory_.set(address, quint8(value));
        out.push_back({ReplyKind::Acknowledge, "w\r\n"});
        break;
    }
    case 'L':
        if (!logoHeadRead_) {
            const int count = Digits(data_, 5, 3);
            if (Digits(data_, 0, 4) < 0 || count < 0)
                break;
            logoHeadRead_ = true;
            if (count > 0) {
                need_ = count * kLogoValueSize;
                return; // the values follow
            }
        }
        writeLogo();
        out.push_back({ReplyKind::Acknowledge, "al"});
        break;
    }
    data_.clear();
    logoHeadRead_ = false;
}

void Instrument::writeMenu()
{
    HeaderLines lines;
    for (int i = 0; i < kHeaderLineCount; ++i) {
        QByteArray line = data_.mid(i * kMenuLineSize, kHeaderLineLength);
        for (int k = 0; k < line.size(); ++k)
            if (quint8(line.at(k)) < 0x20) {
                line.truncate(k);
                break;
            }
        lines[size_t(i)] = line;
    }
    MenuValues values = memory_.menuValues();
    const int base = kHeaderLineCount * kMenuLineSize;
    for (int k = 0; k < kMenuValueCount; ++k) {
        const int v = Digits(data_, base + k * kMenuValueSize, 3);
        if (v >= 0) // a garbled value keeps the setting
            values[size_t(k)] = std::min(v, 255);
    }
    memory_.storeMenu(lines, values);
}

void Instrument::writeLogo()
{
    const int address = Digits(data_, 0, 4);
    for (int i = kLogoHeadSize; i + kLogoValueSize <= data_.size(); i += kLogoValueSize) {
        const int a = address + (i - kLogoHeadSize) / kLogoValueSize;
        const int v = Digits(data_, i, 3);
        if (a < kLogoSize && v >= 0 && v <= 255)
            logo_[a] = char(v);
    }
}

QByteArray Instrument::menuReply() const
{
    QByteArray reply;
    for (int i = 0; i < kHeaderLineCount; ++i)
        reply += WithNul(memory_.headerLine(i).leftJustified(kHeaderLineLength, ' ') + "\r\n");
    for (int v : memory_.menuValues())
        reply += QByteArray::number(v).rightJustified(3, '0') + "\r\n";
    return WithNul(reply);
}

} // namespace qxsim
