/*
 * Checks the five-byte settings record: how SettingsBytes writes the language and three view
 * flags, how ParseSettingsBytes reads short, long or odd byte strings, and that WriteSettingsFile
 * stores exactly those bytes where ReadSettingsFile finds them again.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace qx;

namespace {

TEST(SettingsFile, BytesAndTheirReading)
{
    // In both cases the second byte is 0 whatever the fields hold, and the three flags fill the
    // third to fifth bytes.
    EXPECT_EQ(SettingsBytes({2, true, true, true}), "20111");
    EXPECT_EQ(SettingsBytes({0, false, true, false}), "00010");
    struct Case {
        QByteArray bytes;
        int language;
        bool slope, results, analysis;
    } cases[] = {
        // Files from before the fifth digit show the analysis.
        {"5011", 5, true, true, true},       {"1", 1, false, false, true},
        {"", 0, false, false, true},         {"9xyz", 1, true, false, true},
        {"00010", 0, false, true, false},    {"00011", 0, false, true, true},
        {"0001extra", 0, false, true, true}, {"0001xtra", 0, false, true, false},
    };
    for (const auto &c : cases) {
        const TSettings s = ParseSettingsBytes(c.bytes);
        EXPECT_EQ(s.Language, c.language) << c.bytes.constData();
        EXPECT_EQ(s.ViewSlope, c.slope) << c.bytes.constData();
        EXPECT_EQ(s.ViewResults, c.results) << c.bytes.constData();
        EXPECT_EQ(s.ViewAnalysis, c.analysis) << c.bytes.constData();
    }
}

TEST(SettingsFile, WrittenAsFiveBytesWithoutLineEnd)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    QByteArray read;
    // The new temporary folder holds no settings file yet, so reading fails before the first
    // write.
    EXPECT_FALSE(ReadSettingsFile(folder, read));
    ASSERT_TRUE(WriteSettingsFile(folder, {1, true, false, false}));
    ASSERT_TRUE(ReadSettingsFile(folder, read));
    EXPECT_EQ(read, "10100");
    QFile f(folder + "QX4718R1.ini");
    EXPECT_EQ(f.size(), 5);
}

} // namespace
