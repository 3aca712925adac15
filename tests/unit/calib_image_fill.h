#pragma once
// Calibration images for the tests: the three banks of every group alike and all checksums right.
#include "calib/calib_check.h"
#include "calib/calib_image.h"

namespace qxtest {

inline void RenewChecksums(qx::TCalibImage &image)
{
    for (const qx::TCalibBankLine &line : qx::CalibBankLines())
        image.Set(line.ChecksumByte, qx::BankChecksum(image, line.First, line.Last));
}

// Banks agree: bank #1 copied into #2 and #3 for every group; erased cells 0xFF elsewhere.
inline qx::TCalibImage ConsistentImage()
{
    qx::TCalibImage image;
    for (int a = 0; a < qx::CalibMemorySize; ++a)
        image.Set(a, 0xFF);
    const auto &lines = qx::CalibBankLines();
    for (std::size_t g = 0; g < lines.size(); g += 3) {
        const int length = lines[g].Last - lines[g].First + 1;
        for (int i = 0; i < length; ++i) {
            const quint8 v = quint8((i * 7 + int(g)) & 0x7F);
            for (std::size_t b = 0; b < 3; ++b)
                image.Set(lines[g + b].First + i, v);
        }
    }
    RenewChecksums(image);
    return image;
}

} // namespace qxtest
