#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace qx;

namespace {

TEST(SettingsFile, BytesAndTheirReading)
{
    EXPECT_EQ(SettingsBytes({2, true, true}), "2011");
    EXPECT_EQ(SettingsBytes({0, false, true}), "0001");
    struct Case {
        QByteArray bytes;
        int language;
        bool slope, results;
    } cases[] = {
        {"5011", 5, true, true},  {"1", 1, false, false},        {"", 0, false, false},
        {"9xyz", 1, true, false}, {"0001extra", 0, false, true},
    };
    for (const auto &c : cases) {
        const TSettings s = ParseSettingsBytes(c.bytes);
        EXPECT_EQ(s.Language, c.language) << c.bytes.constData();
        EXPECT_EQ(s.ViewSlope, c.slope) << c.bytes.constData();
        EXPECT_EQ(s.ViewResults, c.results) << c.bytes.constData();
    }
}

TEST(SettingsFile, WrittenAsFourBytesWithoutLineEnd)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    QByteArray read;
    EXPECT_FALSE(ReadSettingsFile(folder, read));
    ASSERT_TRUE(WriteSettingsFile(folder, {1, true, false}));
    ASSERT_TRUE(ReadSettingsFile(folder, read));
    EXPECT_EQ(read, "1010");
    QFile f(folder + "QX4718R1.ini");
    EXPECT_EQ(f.size(), 4);
}

} // namespace
