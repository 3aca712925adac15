#include "setup/device_text.h"

#include <gtest/gtest.h>

namespace {

QByteArray Padded(const QByteArray &text)
{
    return text + QByteArray(qx::DeviceTextLength - text.size(), ' ');
}

TEST(EncodeDeviceText, LettersBecomeLetterAndMarkInFortyFourCharacters)
{
    struct Case {
        QByteArray text;
        QByteArray sent;
    } cases[] = {
        {"", Padded("")},
        {"\xF8", Padded("r^")}, // ř
        {"Zku\x9A"
         "ebn\xED stanice",
         Padded("Zkus^ebni` stanice")},
        {"\xF9\xFC\xDC\xC1", Padded("u@u|U|A`")}, // ů ü Ü Á
        {"a@b", Padded("a@@b")},                  // the ring mark itself is doubled
        {"\xD9", Padded("\xD9")},                 // Ů has no pair and passes
        {"x^y`", Padded("x^y`")},                 // marks typed as such pass
        {QByteArray(50, 'a'), QByteArray(44, 'a')},
        {QByteArray(43, 'a') + "\xE8",
         QByteArray(43, 'a') + "c"}, // a pair straddling the cut keeps its letter
        {QByteArray(42, 'a') + "\xE8", QByteArray(42, 'a') + "c^"},
        // A line end inside a line would end it early on the instrument.
        {"a\tb\r\nc", Padded("a b  c")},
        {QByteArray("a\0b", 3), Padded("a b")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::EncodeDeviceText(c.text), c.sent) << c.text.toHex().constData();
}

TEST(DecodeDeviceText, PairsBecomeCodePageLetters)
{
    struct Case {
        QByteArray received;
        QByteArray text;
    } cases[] = {
        {"Zkus^ebni`", "Zku\x9A"
                       "ebn\xED"},
        {"u@U@", "\xF9\xF9"}, // both give the small letter
        {"a@@b", "a@b"},
        {"u@@", "\xF9@"},
        {"x^", "x^"}, // a mark without its letter stays
        {"e^^", "\xEC^"},
        {"a^e`", "a^\xE9"}, // the unpaired mark is read as the next character
        {"^", "^"},
        {"r", "r"},
        {"a\x01"
         "b\x85"
         "c",
         "a b c"}, // control and 8-bit bytes become blanks
        {"e\x7F", "e\x7F"},
        {QByteArray("ab\0c^", 5), "ab"}, // up to the first zero
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::DecodeDeviceText(c.received), c.text) << c.received.toHex().constData();
}

TEST(DeviceText, EveryPairComesBack)
{
    const QByteArray letters(
        "\xEC\x9A\xE8\xF8\x9E\xEF\x9D\xF2\xBE\xCC\x8A\xC8\xD8\x8E\xCF\x8D\xD2\xBC"
        "\xE9\xE1\xF3\xED\xFD\xFA\xC9\xC1\xD3\xCD\xDD\xDA\xF9\xFC\xDC@");
    for (const char c : letters) {
        const QByteArray encoded = qx::EncodeDeviceText(QByteArray(1, c));
        EXPECT_EQ(encoded.size(), 44);
        EXPECT_EQ(encoded.trimmed().size(), 2) << int(quint8(c));
        EXPECT_EQ(qx::DecodeDeviceText(encoded).trimmed(), QByteArray(1, c)) << int(quint8(c));
    }
}

} // namespace
