#include "sim/calib_memory.h"

#include <algorithm>
#include <cstring>

namespace qxsim {
namespace {

struct Group {
    int first, last, checksum;
};

// Every banked group, bank #1 to #3 in turn.
constexpr Group kGroups[] = {
    {1, 8, 768},     {561, 568, 769}, {817, 824, 770},  // menu
    {20, 199, 771},  {576, 755, 772}, {832, 1011, 773}, // header lines
    {210, 221, 17},  {256, 267, 269}, {304, 315, 316},  // deceleration
    {222, 237, 18},  {288, 303, 270}, {336, 351, 318},  // pedal force
    {238, 253, 19},  {272, 287, 268}, {320, 335, 317},  // air pressure
    {9, 16, 254},    {352, 359, 360}, {368, 375, 376},  // battery
    {513, 528, 529}, {384, 399, 530}, {400, 415, 531},  // hydraulic pressure
    {785, 800, 801}, {416, 431, 802}, {432, 447, 803},  // vertical force
};

constexpr int kMenuBase[3] = {1, 561, 817};  // language byte; the seven values follow
constexpr int kTextBase[3] = {20, 576, 832}; // four 45-byte lines each
constexpr int kTextField = 45;

// Start addresses of one bank's calibration points.
struct Bank {
    int decel;    // adc at 0, -1 g, +1 g
    int force;    // lo.adc, hi.adc, lo.def, hi.def
    int pressure; // lo.adc, hi.adc, lo.def, hi.def
    int cells;    // adc, voltage
    int hydro;    // lo.adc, hi.adc, lo.def, hi.def
    int vforce;   // lo.adc, hi.adc, lo.def, hi.def
    int position; // adc, def
};
constexpr Bank kBanks[3] = {
    {210, 222, 238, 9, 513, 785, 448},
    {256, 288, 272, 352, 384, 416, 456},
    {304, 336, 320, 368, 400, 432, 464},
};

QByteArray Fixed(double v, int decimals)
{
    return QByteArray::number(v, 'f', decimals);
}

} // namespace

quint8 BankChecksum(const QByteArray &memory, int first, int last)
{
    unsigned sum = 0;
    for (int a = first; a <= last; ++a)
        sum += quint8(memory.at(a));
    return quint8(255 - sum % 256);
}

CalibMemory::CalibMemory() : m_(kMemorySize, char(0xFF)) // erased cells read 0xFF
{
    m_[0] = 0;
    m_[255] = 0; // balance
    for (const Bank &b : kBanks) {
        setReal(b.decel, 2047.5f);
        setReal(b.decel + 4, 1718.25f);
        setReal(b.decel + 8, 2376.75f);
        setReal(b.force, 412.0f);
        setReal(b.force + 4, 3688.0f);
        setReal(b.force + 8, 0.0f);
        setReal(b.force + 12, 1.0f); // kN
        setReal(b.pressure, 396.0f);
        setReal(b.pressure + 4, 3512.0f);
        setReal(b.pressure + 8, 0.0f);
        setReal(b.pressure + 12, 1000.0f); // kPa
        setReal(b.cells, 3391.0f);
        setReal(b.cells + 4, 7.2f); // V
        setReal(b.hydro, 405.0f);
        setReal(b.hydro + 4, 3620.0f);
        setReal(b.hydro + 8, 0.0f);
        setReal(b.hydro + 12, 16.0f); // MPa
        setReal(b.vforce, 388.0f);
        setReal(b.vforce + 4, 3540.0f);
        setReal(b.vforce + 8, 0.0f);
        setReal(b.vforce + 12, 5.0f); // T
        setReal(b.position, 1024.0f);
        setReal(b.position + 4, 0.0f);
    }
    for (int a = 472; a <= 474; ++a) // position checksums, kept by the instrument only
        m_[a] = char(BankChecksum(m_, kBanks[a - 472].position, kBanks[a - 472].position + 7));
    setText(200, 5, "D0153");
    setText(205, 5, "F0612");
    setText(544, 5, "H0207");
    setText(804, 5, "V0088");
    m_[512] = 0x31; // sensor bus addresses
    m_[784] = 0x32;
    m_[1017] = 24;
    m_[1018] = 0x5A;
    m_[1019] = 0xA5;
    m_[1020] = 0x33;
    m_[1022] = 0x34;
    m_[1023] = 0x35;
    for (int bank = 0; bank < 3; ++bank) {
        m_[kMenuBase[bank]] = 0; // language
        for (int a = kTextBase[bank]; a < kTextBase[bank] + 4 * kTextField; ++a)
            m_[a] = 0;
    }
    // The Czech letters are in the instrument's own 7-bit form: a base letter and a mark.
    storeMenu({"Zkus^ebni` stanice STK 12", "Brzdova` zkous^ka - linka 2", "Tel. 000 000 000", ""},
              {5, 2, 20, 75, 1, 1, 0});
    renewChecksums();
}

CalibMemory CalibMemory::FromImage(const QByteArray &image)
{
    CalibMemory memory;
    const int n = std::min<int>(image.size(), kMemorySize);
    std::memcpy(memory.m_.data(), image.constData(), size_t(n));
    return memory;
}

void CalibMemory::set(int address, quint8 value)
{
    if (address >= 0 && address < kMemorySize)
        m_[address] = char(value);
}

float CalibMemory::realAt(int address) const
{
    quint32 bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | quint8(m_.at(address + i));
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void CalibMemory::setReal(int address, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i, bits >>= 8)
        m_[address + i] = char(bits & 0xFF);
}

MenuValues CalibMemory::menuValues() const
{
    MenuValues v{};
    for (int k = 0; k < kMenuValueCount; ++k)
        v[size_t(k)] = at(kMenuBase[0] + 1 + k);
    return v;
}

QByteArray CalibMemory::headerLine(int line) const
{
    QByteArray text = m_.mid(kTextBase[0] + line * kTextField, kHeaderLineLength);
    for (int i = 0; i < text.size(); ++i)
        if (quint8(text.at(i)) < 0x20)
            return text.left(i);
    return text;
}

void CalibMemory::storeMenu(const HeaderLines &lines, const MenuValues &values)
{
    for (int bank = 0; bank < 3; ++bank) {
        for (int k = 0; k < kMenuValueCount; ++k)
            m_[kMenuBase[bank] + 1 + k] = char(std::clamp(values[size_t(k)], 0, 255));
        for (int line = 0; line < kHeaderLineCount; ++line)
            setText(kTextBase[bank] + line * kTextField, kTextField,
                    lines[size_t(line)].left(kHeaderLineLength));
    }
    renewChecksums();
}

void CalibMemory::renewChecksums()
{
    for (const Group &g : kGroups)
        m_[g.checksum] = char(BankChecksum(m_, g.first, g.last));
}

void CalibMemory::setText(int address, int size, const QByteArray &text)
{
    for (int i = 0; i < size; ++i)
        m_[address + i] = i < text.size() ? text.at(i) : '\0';
}

QByteArray CalibMemory::reportText() const
{
    const Bank &b = kBanks[0];
    const QByteArray lines[] = {
        Fixed(realAt(b.decel), 1), // offsets
        Fixed(realAt(b.force), 1),        Fixed(realAt(b.pressure), 1),
        Fixed(realAt(b.hydro), 1),        Fixed(realAt(b.vforce), 1),
        Fixed(realAt(b.decel), 2), // deceleration at 0, -9.81, +9.81
        Fixed(realAt(b.decel + 4), 2),    Fixed(realAt(b.decel + 8), 2),
        Fixed(realAt(b.force + 8), 2), // setpoint, adc pairs
        Fixed(realAt(b.force), 1),        Fixed(realAt(b.force + 12), 2),
        Fixed(realAt(b.force + 4), 1),    Fixed(realAt(b.pressure + 8), 1),
        Fixed(realAt(b.pressure), 1),     Fixed(realAt(b.pressure + 12), 1),
        Fixed(realAt(b.pressure + 4), 1), Fixed(realAt(b.cells + 4), 2),
        Fixed(realAt(b.cells), 1),        Fixed(realAt(b.hydro + 8), 2),
        Fixed(realAt(b.hydro), 1),        Fixed(realAt(b.hydro + 12), 2),
        Fixed(realAt(b.hydro + 4), 1),    Fixed(realAt(b.vforce + 8), 2),
        Fixed(realAt(b.vforce), 1),       Fixed(realAt(b.vforce + 12), 2),
        Fixed(realAt(b.vforce + 4), 1),   Fixed(6.84, 2), // battery now
    };
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace qxsim
