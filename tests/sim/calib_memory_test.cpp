/*
 * Checks the simulated calibration memory: its factory image, where a stored menu or real value
 * lands, and that the checksum byte of every banked group stays right after each change.
 * ExpectChecksumsRight sums the bytes of each group in the table and compares the result with the
 * stored checksum byte.
 */
#include "sim/calib_memory.h"

#include <gtest/gtest.h>

using namespace qxsim;

namespace {

// Banked groups as a reader of the memory checks them: covered bytes and checksum byte.
const struct {
    // first and last are inclusive byte addresses. checksum is the address of the byte that must
    // hold 255 minus the group's byte sum modulo 256.
    int first, last, checksum;
} Groups[] = {
    {1, 8, 768},      {561, 568, 769}, {817, 824, 770}, {20, 199, 771},  {576, 755, 772},
    {832, 1011, 773}, {210, 221, 17},  {256, 267, 269}, {304, 315, 316}, {222, 237, 18},
    {288, 303, 270},  {336, 351, 318}, {238, 253, 19},  {272, 287, 268}, {320, 335, 317},
    {9, 16, 254},     {352, 359, 360}, {368, 375, 376}, {513, 528, 529}, {384, 399, 530},
    {400, 415, 531},  {785, 800, 801}, {416, 431, 802}, {432, 447, 803},
};

void ExpectChecksumsRight(const TCalibMemory &m)
{
    for (const auto &g : Groups) {
        unsigned sum = 0;
        for (int a = g.first; a <= g.last; ++a)
            sum += m.At(a);
        EXPECT_EQ(m.At(g.checksum), 255 - sum % 256) << "checksum byte " << g.checksum;
    }
}

} // namespace

TEST(TCalibMemory, ChecksumIsTheComplementOfTheByteSum)
{
    const QByteArray bytes("\x01\x02\x03", 3);
    // 1+2+3 = 6 and 255-6 = 249. Eight zero bytes sum to 0, which gives 255.
    EXPECT_EQ(BankChecksum(bytes, 0, 2), 249);
    EXPECT_EQ(BankChecksum(QByteArray(8, '\0'), 0, 7), 255);
}

TEST(TCalibMemory, FactoryContentIsConsistent)
{
    const TCalibMemory m;
    ASSERT_EQ(m.Bytes().size(), MemorySize);
    ExpectChecksumsRight(m);
    // The three banks agree.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(m.At(1 + k), m.At(561 + k));
        EXPECT_EQ(m.At(1 + k), m.At(817 + k));
    }
    // The 180 bytes from 20 are the table's group 20..199, with copies at 576 and 832. The 12
    // bytes from 210 are likewise copied at 256 and 304.
    EXPECT_EQ(m.Bytes().mid(20, 180), m.Bytes().mid(576, 180));
    EXPECT_EQ(m.Bytes().mid(20, 180), m.Bytes().mid(832, 180));
    EXPECT_EQ(m.Bytes().mid(210, 12), m.Bytes().mid(256, 12));
    EXPECT_EQ(m.Bytes().mid(210, 12), m.Bytes().mid(304, 12));
    EXPECT_EQ(m.RealAt(214), 1718.25f);
    EXPECT_EQ((TMenuValues{5, 2, 20, 75, 1, 1, 0}), m.MenuValues());
}

TEST(TCalibMemory, MenuGoesIntoAllThreeBanks)
{
    TCalibMemory m;
    m.StoreMenu({"one", "two", "", QByteArray(60, 'z')}, {50, 5, 100, 0, 0, 1, 10});
    ExpectChecksumsRight(m);
    EXPECT_EQ(m.HeaderLine(0), "one");
    EXPECT_EQ(m.HeaderLine(2), "");
    // A 60-character line is cut to 44 characters.
    EXPECT_EQ(m.HeaderLine(3), QByteArray(44, 'z'));
    EXPECT_EQ(m.At(621), 't');
    EXPECT_EQ(m.At(877), 't');
    EXPECT_EQ(m.At(967 + 44), 0); // the line's last cell ends it
    EXPECT_EQ(m.At(1), 0);        // the language stays
    // The values 50, 5, 100, 0, 0, 1, 10 are stored as the single bytes 0x32 0x05 0x64 0x00 0x00
    // 0x01 0x0a, just after byte 1, 561 and 817 of the three banks.
    for (int base : {2, 562, 818})
        EXPECT_EQ(m.Bytes().mid(base, 7), QByteArray("\x32\x05\x64\x00\x00\x01\x0a", 7)) << base;
}

TEST(TCalibMemory, RealsAreLittleEndianAtAnyAddress)
{
    TCalibMemory m;
    m.SetReal(513, 1.0f);
    // 1.0f is 0x3F800000 in IEEE 754, so little-endian order gives 00 00 80 3F. The address 513 is
    // odd, so no alignment is needed.
    EXPECT_EQ(m.Bytes().mid(513, 4), QByteArray("\x00\x00\x80\x3f", 4));
    EXPECT_EQ(m.RealAt(513), 1.0f);
}

TEST(TCalibMemory, ShortImageKeepsTheRest)
{
    const TCalibMemory factory;
    // Only the image's bytes replace the factory content. The size stays MemorySize, as the
    // 1500-byte image below also checks.
    const TCalibMemory m = TCalibMemory::FromImage(QByteArray(100, '\x07'));
    EXPECT_EQ(m.Bytes().left(100), QByteArray(100, '\x07'));
    EXPECT_EQ(m.Bytes().mid(100), factory.Bytes().mid(100));
    EXPECT_EQ(TCalibMemory::FromImage(QByteArray(1500, 'a')).Bytes().size(), MemorySize);
}
