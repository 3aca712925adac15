/*
 * Checks the number formatting and parsing helpers and the Windows-1250 conversion. FormatFixed
 * and FormatInt are compared with fixed printf-shaped strings, and ScanFloat is fed plain and
 * malformed decimal text with an explicit end pointer. ToCp1250 and FromCp1250 must round-trip
 * Czech and Slovak text and all 256 byte values. Each table row carries its input and the exact
 * expected result, and a failure prints the input.
 */
#include "common/cformat.h"
#include "common/cp1250.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CFormat, FixedMatchesPrintfShapes)
{
    // w is the least width and p the digits after the point. Shorter results are padded on the
    // left with spaces and longer ones are never cut, so 2024.0 at width 2 stays "2024". The ties
    // are pinned: 0.5 gives " 0" and 1.5 gives " 2".
    struct Case {
        double v;
        int w;
        int p;
        const char *text;
    } cases[] = {
        {12.345, 4, 2, "12.35"},
        {0.0, 4, 2, "0.00"},
        {-0.5, 4, 2, "-0.50"},
        {5.0, 2, 0, " 5"},
        {2024.0, 2, 0, "2024"},
        {0.5, 2, 0, " 0"},
        {1.5, 2, 0, " 2"},
        {1000.0, 4, 0, "1000"},
        {std::numeric_limits<double>::infinity(), 4, 2, " inf"},
        {-1e10, 4, 1, "-10000000000.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::FormatFixed(c.v, c.w, c.p), QByteArray(c.text)) << c.v;
    EXPECT_EQ(qx::FormatInt(7, 4), QByteArray("   7"));
    EXPECT_EQ(qx::FormatInt(-12, 1), QByteArray("-12"));
}

TEST(CFormat, ScanReadsOnlyPlainDecimals)
{
    // Parsing stops at the first character that cannot continue a decimal. "+7x" reads 7, "12 30"
    // reads 12 and "0x1p3" reads only its leading 0. An unfinished exponent such as "2e+" is
    // ignored, "nan" and "inf" are refused, and "1e-60" underflows to 0.
    struct Case {
        const char *text;
        bool ok;
        float value;
    } cases[] = {
        {"12.5", true, 12.5f},  {"  -3", true, -3.0f},  {"+7x", true, 7.0f}, {".5", true, 0.5f},
        {"1.", true, 1.0f},     {"2e3", true, 2000.0f}, {"2e", true, 2.0f},  {"2e+", true, 2.0f},
        {"12 30", true, 12.0f}, {"nan", false, 0},      {"inf", false, 0},   {"0x1p3", true, 0.0f},
        {"-", false, 0},        {".", false, 0},        {"", false, 0},      {"abc", false, 0},
        {"1e-60", true, 0.0f},
    };
    for (const auto &c : cases) {
        float v = -1;
        // ScanFloat takes a byte range, not a terminated string, so the end pointer is derived
        // from the length.
        const char *end = c.text + std::char_traits<char>::length(c.text);
        EXPECT_EQ(qx::ScanFloat(c.text, end, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // Overflow still counts as a successful scan and yields an infinity with the sign of the text.
    float v = 0;
    const char big[] = "1e30000";
    ASSERT_TRUE(qx::ScanFloat(big, big + 7, v));
    EXPECT_TRUE(std::isinf(v) && v > 0);
    const char huge[] = "-99999999999999999999999999999999999999999999999";
    ASSERT_TRUE(qx::ScanFloat(huge, huge + sizeof huge - 1, v));
    EXPECT_TRUE(std::isinf(v) && v < 0);
}

TEST(CFormat, ScanStopsAtTheGivenEnd)
{
    const char text[] = "123456";
    float v = 0;
    // The buffer goes on past the third digit, but only the range up to text + 3 may be read,
    // giving 123.
    ASSERT_TRUE(qx::ScanFloat(text, text + 3, v));
    EXPECT_EQ(v, 123.0f);
}

TEST(Cp1250, CzechAndSlovakLettersRoundTrip)
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy; ľ ĺ ô ä ŕ °");
    const QByteArray bytes = qx::ToCp1250(text);
    // Every character of the sentence has a single code-page byte, so the byte count equals the
    // QString length.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF8); // ř
    EXPECT_EQ(qx::FromCp1250(bytes), text);
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Each of the 256 bytes decodes to a character that encodes back to the same byte.
    EXPECT_EQ(qx::ToCp1250(qx::FromCp1250(all)), all);
    // A character the code page lacks becomes '?'.
    EXPECT_EQ(qx::ToCp1250(QStringLiteral("\u4e2d")), QByteArray("?"));
}

} // namespace
