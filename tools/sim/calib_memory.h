#pragma once
// The instrument's 1024-byte non-volatile memory: calibration values, three copies (banks) of the
// settings menu and of the four header lines, each group guarded by one checksum byte per bank.
#include <QByteArray>
#include <array>

namespace qxsim {

constexpr int MemorySize = 1024;
constexpr int MenuValueCount = 7; // sample time, start, threshold, contrast, light, beep, filter
constexpr int HeaderLineCount = 4;
constexpr int HeaderLineLength = 44; // characters of a header line on the display and printout

using TMenuValues = std::array<int, MenuValueCount>;
using THeaderLines = std::array<QByteArray, HeaderLineCount>;

// 255 minus the byte sum modulo 256 of [first, last].
quint8 BankChecksum(const QByteArray &memory, int first, int last);

class TCalibMemory {
public:
    TCalibMemory(); // the factory content: plausible calibration, a default menu, correct checksums
    // An image read from a memory file; a short one keeps the factory content beyond its end.
    static TCalibMemory FromImage(const QByteArray &image);

    const QByteArray &Bytes() const { return m_bytes; }
    quint8 At(int address) const { return quint8(m_bytes.at(address)); }
    void Set(int address, quint8 value);
    float RealAt(int address) const;
    void SetReal(int address, float value);

    // The instrument works from bank #1.
    TMenuValues MenuValues() const;
    // Line 0..3 of bank #1 up to its first control character, at most 44 bytes.
    QByteArray HeaderLine(int line) const;
    // Stores a new menu into all three banks and renews their checksums, as the instrument does
    // when the menu is written to it.
    void StoreMenu(const THeaderLines &lines, const TMenuValues &values);
    // Renews all 24 checksum bytes.
    void RenewChecksums();

    // The calibration report: 27 lines, each ended by CR LF.
    QByteArray ReportText() const;

private:
    void SetText(int address, int size, const QByteArray &text);
    QByteArray m_bytes;
};

} // namespace qxsim
