/*
 * Models the instrument's 1024-byte memory, which the constructor fills with a factory image. The
 * image holds calibration reals in three banks, short five-character texts, bus address bytes, a
 * default menu and header lines, and then the checksum of each banked group. Each real is a float
 * stored as four bytes, low byte first: SetReal writes them and RealAt reads them back. StoreMenu
 * copies one menu into all three banks and then calls RenewChecksums, which recomputes every group
 * listed in Groups. Set and SetReal never touch checksums, so RenewChecksums must follow them when
 * the groups are to match. ReportText renders bank #1's values as report lines.
 */
#include "sim/calib_memory.h"

#include <algorithm>
#include <cstring>

namespace qxsim {
namespace {

// One checksummed range: the bytes First through Last inclusive, whose checksum is kept in the
// byte at Checksum.
struct TGroup {
    int First, Last, Checksum;
};

// Every banked group, bank #1 to #3 in turn.
constexpr TGroup Groups[] = {
    {1, 8, 768},     {561, 568, 769}, {817, 824, 770},  // menu
    {20, 199, 771},  {576, 755, 772}, {832, 1011, 773}, // header lines
    {210, 221, 17},  {256, 267, 269}, {304, 315, 316},  // deceleration
    {222, 237, 18},  {288, 303, 270}, {336, 351, 318},  // pedal force
    {238, 253, 19},  {272, 287, 268}, {320, 335, 317},  // air pressure
    {9, 16, 254},    {352, 359, 360}, {368, 375, 376},  // battery
    {513, 528, 529}, {384, 399, 530}, {400, 415, 531},  // hydraulic pressure
    {785, 800, 801}, {416, 431, 802}, {432, 447, 803},  // vertical force
};

// Bank b's menu values sit at MenuBase[b]+1 through +7. For bank #2 that is 562..568, which
// together with the language byte at 561 is the range of its menu group.
constexpr int MenuBase[3] = {1, 561, 817};  // language byte; the seven values follow
// Four 45-byte lines take 180 bytes, so bank #1's text runs over 20..199, matching its
// header-lines group.
constexpr int TextBase[3] = {20, 576, 832}; // four 45-byte lines each
constexpr int TextField = 45;

// Start addresses of one bank's calibration points.
struct TBank {
    int Decel;    // adc at 0, -1 g, +1 g
    int Force;    // lo.adc, hi.adc, lo.def, hi.def
    int Pressure; // lo.adc, hi.adc, lo.def, hi.def
    int Cells;    // adc, voltage
    int Hydro;    // lo.adc, hi.adc, lo.def, hi.def
    int Vforce;   // lo.adc, hi.adc, lo.def, hi.def
    int Position; // adc, def
};
constexpr TBank Banks[3] = {
    {210, 222, 238, 9, 513, 785, 448},
    {256, 288, 272, 352, 384, 416, 456},
    {304, 336, 320, 368, 400, 432, 464},
};

// Fixed-point text with the given number of decimals; for example, Fixed(2047.5, 2) gives
// "2047.50".
QByteArray Fixed(double v, int decimals)
{
    return QByteArray::number(v, 'f', decimals);
}

} // namespace

// The sum is kept in an unsigned int and only reduced at the end. For example, bytes summing to
// 300 give 300 % 256 = 44 and a checksum of 211, so the range plus its checksum sums to 255 modulo
// 256.
quint8 BankChecksum(const QByteArray &memory, int first, int last)
{
    unsigned sum = 0;
    for (int a = first; a <= last; ++a)
        sum += quint8(memory.at(a));
    return quint8(255 - sum % 256);
}

TCalibMemory::TCalibMemory() : m_bytes(MemorySize, char(0xFF)) // erased cells read 0xFF
{
    m_bytes[0] = 0;
    m_bytes[255] = 0; // balance
    // The same factory calibration goes into each of the three banks. Each real takes four bytes,
    // so Force, for instance, spans Force..Force+15 for lo.adc, hi.adc, lo.def and hi.def.
    for (const TBank &b : Banks) {
        SetReal(b.Decel, 2047.5f);
        SetReal(b.Decel + 4, 1718.25f);
        SetReal(b.Decel + 8, 2376.75f);
        SetReal(b.Force, 412.0f);
        SetReal(b.Force + 4, 3688.0f);
        SetReal(b.Force + 8, 0.0f);
        SetReal(b.Force + 12, 1.0f); // kN
        SetReal(b.Pressure, 396.0f);
        SetReal(b.Pressure + 4, 3512.0f);
        SetReal(b.Pressure + 8, 0.0f);
        SetReal(b.Pressure + 12, 1000.0f); // kPa
        SetReal(b.Cells, 3391.0f);
        SetReal(b.Cells + 4, 7.2f); // V
        SetReal(b.Hydro, 405.0f);
        SetReal(b.Hydro + 4, 3620.0f);
        SetReal(b.Hydro + 8, 0.0f);
        SetReal(b.Hydro + 12, 16.0f); // MPa
        SetReal(b.Vforce, 388.0f);
        SetReal(b.Vforce + 4, 3540.0f);
        SetReal(b.Vforce + 8, 0.0f);
        SetReal(b.Vforce + 12, 5.0f); // T
        SetReal(b.Position, 1024.0f);
        SetReal(b.Position + 4, 0.0f);
    }
    // Byte 472+k gets the checksum of bank k's position pair, the eight bytes
    // Position..Position+7. These addresses are not in Groups, so RenewChecksums never recomputes
    // them.
    for (int a = 472; a <= 474; ++a) // position checksums, kept by the instrument only
        m_bytes[a] =
            char(BankChecksum(m_bytes, Banks[a - 472].Position, Banks[a - 472].Position + 7));
    SetText(200, 5, "D0153");
    SetText(205, 5, "F0612");
    SetText(544, 5, "H0207");
    SetText(804, 5, "V0088");
    m_bytes[512] = 0x31; // sensor bus addresses
    m_bytes[784] = 0x32;
    m_bytes[1017] = 24;
    m_bytes[1018] = 0x5A;
    m_bytes[1019] = 0xA5;
    m_bytes[1020] = 0x33;
    m_bytes[1022] = 0x34;
    m_bytes[1023] = 0x35;
    // StoreMenu does not write the language byte, so it is set to 0 here in every bank before the
    // menu is stored.
    for (int bank = 0; bank < 3; ++bank) {
        m_bytes[MenuBase[bank]] = 0; // language
        for (int a = TextBase[bank]; a < TextBase[bank] + 4 * TextField; ++a)
            m_bytes[a] = 0;
    }
    // The Czech letters are in the instrument's own 7-bit form: a base letter and a mark.
    StoreMenu({"Zkus^ebni` stanice STK 12", "Brzdova` zkous^ka - linka 2", "Tel. 000 000 000", ""},
              {5, 2, 20, 75, 1, 1, 0});
    RenewChecksums();
}

TCalibMemory TCalibMemory::FromImage(const QByteArray &image)
{
    TCalibMemory memory;
    // An image longer than 1024 bytes is cut to the memory size. The checksums are taken from the
    // image as they stand; nothing is recomputed.
    const int n = std::min<int>(image.size(), MemorySize);
    std::memcpy(memory.m_bytes.data(), image.constData(), size_t(n));
    return memory;
}

// Addresses outside 0..1023 are ignored, so a four-digit address up to 9999 from a write command
// cannot reach past the array. Checksums are left as they were.
void TCalibMemory::Set(int address, quint8 value)
{
    if (address >= 0 && address < MemorySize)
        m_bytes[address] = char(value);
}

// The byte at address+3 is shifted in first and ends up as the top byte, so the float is read
// least significant byte first on any host. address must be at most MemorySize - 4.
float TCalibMemory::RealAt(int address) const
{
    quint32 bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | quint8(m_bytes.at(address + i));
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// This is the inverse of RealAt: the float's bit pattern goes into address..address+3, low byte
// first.
void TCalibMemory::SetReal(int address, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i, bits >>= 8)
        m_bytes[address + i] = char(bits & 0xFF);
}

// Only bank #1 is read: the seven bytes after its language byte, at addresses 2..8.
TMenuValues TCalibMemory::MenuValues() const
{
    TMenuValues v{};
    for (int k = 0; k < MenuValueCount; ++k)
        v[size_t(k)] = At(MenuBase[0] + 1 + k);
    return v;
}

// The 44-byte window of a 45-byte field ends at the first byte below 0x20. For example, "Tel. 000
// 000 000" followed by NULs comes back as just those 16 bytes, while a line with no control byte
// returns all 44.
QByteArray TCalibMemory::HeaderLine(int line) const
{
    QByteArray text = m_bytes.mid(TextBase[0] + line * TextField, HeaderLineLength);
    for (int i = 0; i < text.size(); ++i)
        if (quint8(text.at(i)) < 0x20)
            return text.left(i);
    return text;
}

void TCalibMemory::StoreMenu(const THeaderLines &lines, const TMenuValues &values)
{
    for (int bank = 0; bank < 3; ++bank) {
        // Each value is clamped to fit one byte, so 300 is stored as 255 and -4 as 0.
        for (int k = 0; k < MenuValueCount; ++k)
            m_bytes[MenuBase[bank] + 1 + k] = char(std::clamp(values[size_t(k)], 0, 255));
        // Each line is cut to 44 bytes and its 45-byte field is padded with NULs by SetText, so
        // the field's last byte is always 0.
        for (int line = 0; line < HeaderLineCount; ++line)
            SetText(TextBase[bank] + line * TextField, TextField,
                    lines[size_t(line)].left(HeaderLineLength));
    }
    RenewChecksums();
}

void TCalibMemory::RenewChecksums()
{
    // Recomputes each of the 24 group checksums from the bytes as they are now.
    for (const TGroup &g : Groups)
        m_bytes[g.Checksum] = char(BankChecksum(m_bytes, g.First, g.Last));
}

// Writes exactly size bytes: the text, cut if it is longer, then NULs up to size.
void TCalibMemory::SetText(int address, int size, const QByteArray &text)
{
    for (int i = 0; i < size; ++i)
        m_bytes[address + i] = i < text.size() ? text.at(i) : '\0';
}

QByteArray TCalibMemory::ReportText() const
{
    // The report draws on bank #1 only.
    const TBank &b = Banks[0];
    const QByteArray lines[] = {
        Fixed(RealAt(b.Decel), 1), // offsets
        Fixed(RealAt(b.Force), 1),        Fixed(RealAt(b.Pressure), 1),
        Fixed(RealAt(b.Hydro), 1),        Fixed(RealAt(b.Vforce), 1),
        Fixed(RealAt(b.Decel), 2), // deceleration at 0, -9.81, +9.81
        Fixed(RealAt(b.Decel + 4), 2),    Fixed(RealAt(b.Decel + 8), 2),
        Fixed(RealAt(b.Force + 8), 2), // setpoint, adc pairs
        Fixed(RealAt(b.Force), 1),        Fixed(RealAt(b.Force + 12), 2),
        Fixed(RealAt(b.Force + 4), 1),    Fixed(RealAt(b.Pressure + 8), 1),
        Fixed(RealAt(b.Pressure), 1),     Fixed(RealAt(b.Pressure + 12), 1),
        Fixed(RealAt(b.Pressure + 4), 1), Fixed(RealAt(b.Cells + 4), 2),
        Fixed(RealAt(b.Cells), 1),        Fixed(RealAt(b.Hydro + 8), 2),
        Fixed(RealAt(b.Hydro), 1),        Fixed(RealAt(b.Hydro + 12), 2),
        Fixed(RealAt(b.Hydro + 4), 1),    Fixed(RealAt(b.Vforce + 8), 2),
        Fixed(RealAt(b.Vforce), 1),       Fixed(RealAt(b.Vforce + 12), 2),
        Fixed(RealAt(b.Vforce + 4), 1),   Fixed(6.84, 2), // battery now
    };
    // Each value becomes one line ended by CR LF. The last line is a fixed number, not a value
    // read from memory.
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace qxsim
