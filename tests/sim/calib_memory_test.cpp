#include "sim/calib_memory.h"

#include <gtest/gtest.h>

using namespace qxsim;

namespace {

// Banked groups as a reader of the memory checks them: covered bytes and checksum byte.
const struct {
    int first, last, checksum;
} kGroups[] = {
    {1, 8, 768},      {561, 568, 769}, {817, 824, 770}, {20, 199, 771},  {576, 755, 772},
    {832, 1011, 773}, {210, 221, 17},  {256, 267, 269}, {304, 315, 316}, {222, 237, 18},
    {288, 303, 270},  {336, 351, 318}, {238, 253, 19},  {272, 287, 268}, {320, 335, 317},
    {9, 16, 254},     {352, 359, 360}, {368, 375, 376}, {513, 528, 529}, {384, 399, 530},
    {400, 415, 531},  {785, 800, 801}, {416, 431, 802}, {432, 447, 803},
};

void ExpectChecksumsRight(const CalibMemory &m)
{
    for (const auto &g : kGroups) {
        unsigned sum = 0;
        for (int a = g.first; a <= g.last; ++a)
            sum += m.at(a);
        EXPECT_EQ(m.at(g.checksum), 255 - sum % 256) << "checksum byte " << g.checksum;
    }
}

} // namespace

TEST(CalibMemory, ChecksumIsTheComplementOfTheByteSum)
{
    const QByteArray bytes("\x01\x02\x03", 3);
    EXPECT_EQ(BankChecksum(bytes, 0, 2), 249);
    EXPECT_EQ(BankChecksum(QByteArray(8, '\0'), 0, 7), 255);
}

TEST(CalibMemory, FactoryContentIsConsistent)
{
    const CalibMemory m;
    ASSERT_EQ(m.bytes().size(), kMemorySize);
    ExpectChecksumsRight(m);
    // The three banks agree.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(m.at(1 + k), m.at(561 + k));
        EXPECT_EQ(m.at(1 + k), m.at(817 + k));
    }
    EXPECT_EQ(m.bytes().mid(20, 180), m.bytes().mid(576, 180));
    EXPECT_EQ(m.bytes().mid(20, 180), m.bytes().mid(832, 180));
    EXPECT_EQ(m.bytes().mid(210, 12), m.bytes().mid(256, 12));
    EXPECT_EQ(m.bytes().mid(210, 12), m.bytes().mid(304, 12));
    EXPECT_EQ(m.realAt(214), 1718.25f);
    EXPECT_EQ((MenuValues{5, 2, 20, 75, 1, 1, 0}), m.menuValues());
}

TEST(CalibMemory, MenuGoesIntoAllThreeBanks)
{
    CalibMemory m;
    m.storeMenu({"one", "two", "", QByteArray(60, 'z')}, {50, 5, 100, 0, 0, 1, 10});
    ExpectChecksumsRight(m);
    EXPECT_EQ(m.headerLine(0), "one");
    EXPECT_EQ(m.headerLine(2), "");
    EXPECT_EQ(m.headerLine(3), QByteArray(44, 'z'));
    EXPECT_EQ(m.at(621), 't');
    EXPECT_EQ(m.at(877), 't');
    EXPECT_EQ(m.at(967 + 44), 0); // the line's last cell ends it
    EXPECT_EQ(m.at(1), 0);        // the language stays
    for (int base : {2, 562, 818})
        EXPECT_EQ(m.bytes().mid(base, 7), QByteArray("\x32\x05\x64\x00\x00\x01\x0a", 7)) << base;
}

TEST(CalibMemory, RealsAreLittleEndianAtAnyAddress)
{
    CalibMemory m;
    m.setReal(513, 1.0f);
    EXPECT_EQ(m.bytes().mid(513, 4), QByteArray("\x00\x00\x80\x3f", 4));
    EXPECT_EQ(m.realAt(513), 1.0f);
}

TEST(CalibMemory, ShortImageKeepsTheRest)
{
    const CalibMemory factory;
    const CalibMemory m = CalibMemory::FromImage(QByteArray(100, '\x07'));
    EXPECT_EQ(m.bytes().left(100), QByteArray(100, '\x07'));
    EXPECT_EQ(m.bytes().mid(100), factory.bytes().mid(100));
    EXPECT_EQ(CalibMemory::FromImage(QByteArray(1500, 'a')).bytes().size(), kMemorySize);
}
