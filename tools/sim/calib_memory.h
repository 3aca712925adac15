#pragma once
// The instrument's 1024-byte non-volatile memory: calibration values, three copies (banks) of the
// settings menu and of the four header lines, each group guarded by one checksum byte per bank.
#include <QByteArray>
#include <array>

namespace qxsim {

constexpr int kMemorySize = 1024;
constexpr int kMenuValueCount = 7; // sample time, start, threshold, contrast, light, beep, filter
constexpr int kHeaderLineCount = 4;
constexpr int kHeaderLineLength = 44; // characters of a header line on the display and printout

using MenuValues = std::array<int, kMenuValueCount>;
using HeaderLines = std::array<QByteArray, kHeaderLineCount>;

// 255 minus the byte sum modulo 256 of [first, last].
quint8 BankChecksum(const QByteArray &memory, int first, int last);

class CalibMemory {
public:
    CalibMemory(); // the factory content: plausible calibration, a default menu, correct checksums
    // An image read from a memory file; a short one keeps the factory content beyond its end.
    static CalibMemory FromImage(const QByteArray &image);

    const QByteArray &bytes() const { return m_; }
    quint8 at(int address) const { return quint8(m_.at(address)); }
    void set(int address, quint8 value);
    float realAt(int address) const;
    void setReal(int address, float value);

    // The instrument works from bank #1.
    MenuValues menuValues() const;
    // Line 0..3 of bank #1 up to its first control character, at most 44 bytes.
    QByteArray headerLine(int line) const;
    // Stores a new menu into all three banks and renews their checksums, as the instrument does
    // when the menu is written to it.
    void storeMenu(const HeaderLines &lines, const MenuValues &values);
    // Renews all 24 checksum bytes.
    void renewChecksums();

    // The calibration report: 27 lines, each ended by CR LF.
    QByteArray reportText() const;

private:
    void setText(int address, int size, const QByteArray &text);
    QByteArray m_;
};

} // namespace qxsim
