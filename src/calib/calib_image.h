#pragma once
// The program's copy of the instrument's 1024-byte calibration memory. The array has room for a
// reply longer than the memory; bytes past 1023 are never shown, checked, saved or sent.
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <array>

namespace qx {

inline constexpr int CalibMemorySize = 1024;
inline constexpr int CalibReceiveRoom = 2000;

struct TCalibImage {
    std::array<quint8, CalibReceiveRoom> Bytes{};

    quint8 At(int address) const { return Bytes[std::size_t(address)]; }
    void Set(int address, quint8 value) { Bytes[std::size_t(address)] = value; }
    // IEEE single precision, least significant byte first, at any address.
    float RealAt(int address) const;
    void SetReal(int address, float value);
    // The 1024 memory bytes.
    QByteArray Memory() const;
    // Copies `bytes` (at most the receive room) from address 0; the rest stays as it was.
    void Fill(QByteArrayView bytes);
};

} // namespace qx
