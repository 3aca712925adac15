/*
 * Converts floats to and from four image bytes stored least significant first, exports the 1024
 * memory bytes, and loads received bytes into the buffer.
 */
#include "calib/calib_image.h"

#include <algorithm>
#include <cstring>

namespace qx {

float TCalibImage::RealAt(int address) const
{
    quint32 bits = 0;
    // Bytes are taken from address+3 down to address, so the byte at address ends up lowest in
    // bits.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | At(address + i);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void TCalibImage::SetReal(int address, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i, bits >>= 8)
        Set(address + i, quint8(bits & 0xFF));
}

QByteArray TCalibImage::Memory() const
{
    return QByteArray(reinterpret_cast<const char *>(Bytes.data()), CalibMemorySize);
}

void TCalibImage::Fill(QByteArrayView bytes)
{
    // Input past the receive room is dropped; addresses beyond the copied count keep their old
    // values.
    const auto count = std::min<qsizetype>(bytes.size(), CalibReceiveRoom);
    if (count > 0)
        std::memcpy(Bytes.data(), bytes.data(), std::size_t(count));
}

} // namespace qx
