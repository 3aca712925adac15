/*
 * Feeds raw header and sample text into TMeasurement buffers and checks how the parsers turn it
 * into values. Headers split into tokens at control and high bytes, and each token after a
 * separator takes the next header slot. The channel code and the usable flag follow from the
 * offsets and the recording length. Sample text skips a 20-byte prefix and fills up to 250 samples
 * per channel, with lower limits applied only to a complete set.
 */
#include "measure/measurement_set.h"
#include "record_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace qx;
using qxtest::HeaderText;
using qxtest::HeaderValues;
using qxtest::SampleText;

namespace {

// Copies at most 1000 bytes, the header size these tests use, sets the length to match and parses.
std::unique_ptr<TMeasurement> WithHeader(const QByteArray &text)
{
    auto m = std::make_unique<TMeasurement>();
    std::memcpy(m->HeaderText.data(), text.constData(),
                std::size_t(std::min<qsizetype>(text.size(), 1000)));
    m->HeaderLength = std::uint32_t(std::min<qsizetype>(text.size(), 1000));
    ParseHeaderText(*m);
    return m;
}

// Same for both sample texts, capped at 2500 bytes each.
std::unique_ptr<TMeasurement> WithSamples(const QByteArray &decel, const QByteArray &ext)
{
    auto m = std::make_unique<TMeasurement>();
    std::memcpy(m->DecelText.data(), decel.constData(),
                std::size_t(std::min<qsizetype>(decel.size(), 2500)));
    m->DecelLength = std::uint32_t(std::min<qsizetype>(decel.size(), 2500));
    std::memcpy(m->ExtText.data(), ext.constData(),
                std::size_t(std::min<qsizetype>(ext.size(), 2500)));
    m->ExtLength = std::uint32_t(std::min<qsizetype>(ext.size(), 2500));
    ParseDecelText(*m);
    ParseExtText(*m);
    return m;
}

TEST(HeaderParse, FirstTokenIsReadOnlyAfterALeadingSeparator)
{
    // Without a leading separator the first token 12 is passed over and 30 takes the first slot.
    EXPECT_EQ(WithHeader("12\r\n30\r\n7")->HeaderValues[hvSecond], 30.0f);
    EXPECT_EQ(WithHeader("\n12\r\n30\r\n7")->HeaderValues[hvSecond], 12.0f);
}

TEST(HeaderParse, SeparatorsAreControlBytesAndHighBytesButNotBlanks)
{
    // The explicit length of 11 keeps the bytes as given; 0x01 is a control byte and 0xB0 and 0x80
    // are high bytes, each a separator, while the blank stays inside a token.
    const auto m = WithHeader(QByteArray("\n1 2\xB0"
                                         "3\x01"
                                         "4\x80"
                                         "5",
                                         11));
    EXPECT_EQ(m->HeaderValues[0], 1.0f); // "1 2" is one token
    EXPECT_EQ(m->HeaderValues[1], 3.0f);
    EXPECT_EQ(m->HeaderValues[2], 4.0f);
    EXPECT_EQ(m->HeaderValues[3], 5.0f);
}

TEST(HeaderParse, ATokenThatIsNoNumberKeepsItsValueButUsesItsIndex)
{
    for (const char *word : {"abc", "nan", "inf", "-", "."}) {
        auto m = std::make_unique<TMeasurement>();
        m->HeaderValues[hvMinute] = 42.0f;
        const QByteArray text = QByteArray("\n1\n") + word + "\n3";
        std::memcpy(m->HeaderText.data(), text.constData(), std::size_t(text.size()));
        m->HeaderLength = std::uint32_t(text.size());
        ParseHeaderText(*m);
        // A token that is no number leaves the slot's earlier value but still uses its index, so 3
        // goes to the hour slot.
        EXPECT_EQ(m->HeaderValues[hvMinute], 42.0f) << word;
        EXPECT_EQ(m->HeaderValues[hvHour], 3.0f) << word;
    }
}

TEST(HeaderParse, OnlyTheCountedBytesAreRead)
{
    auto m = std::make_unique<TMeasurement>();
    const QByteArray text("\n12345");
    std::memcpy(m->HeaderText.data(), text.constData(), std::size_t(text.size()));
    m->HeaderLength = 4; // "\n123"
    ParseHeaderText(*m);
    EXPECT_EQ(m->HeaderValues[hvSecond], 123.0f);
}

TEST(HeaderParse, ChannelCodeFromThePresentOffsets)
{
    struct Case {
        double decel, force, pressure;
        int code;
    } cases[] = {
        {1, -99999, -99999, ctDeceleration}, {1, 12.5, -99999, ctPedalForce},
        {1, -99999, 3, ctAirPressure},       {1, 12.5, 3, ctAirPressure},
        {1, 0, 0, ctDeceleration},           {-99999, 12.5, -99999, ctUndefined},
        {0, 12.5, 3, ctUndefined},
    };
    // The deceleration offset must be present and non-zero, else the record is Undefined; pressure
    // wins over force, and a force or pressure offset of 0 counts as absent.
    for (const auto &c : cases) {
        const auto m = WithHeader(HeaderText(HeaderValues(5, c.decel, c.force, c.pressure)));
        EXPECT_EQ(ChannelCode(*m), c.code) << c.decel << " " << c.force << " " << c.pressure;
        EXPECT_EQ(IsUsableRecord(*m), c.code != ctUndefined);
    }
}

TEST(HeaderParse, RecordingLengthOutsideOneTo1200MakesTheRecordUnusable)
{
    // Lengths outside 1 to 1200, including 1e39 which exceeds the float range, are replaced by 255
    // and make the record unusable; 30.9 still counts.
    for (double t : {0.0, 1201.0, 255.0, -5.0, 1e30, -1e30, 1e39}) {
        const auto m = WithHeader(HeaderText(HeaderValues(t)));
        EXPECT_FALSE(IsUsableRecord(*m)) << t;
        EXPECT_EQ(m->HeaderValues[hvSampleTime], 255.0f) << t;
    }
    for (double t : {1.0, 3.0, 1200.0, 30.9})
        EXPECT_TRUE(IsUsableRecord(*WithHeader(HeaderText(HeaderValues(t))))) << t;
}

TEST(HeaderParse, NegativeCursorMarksBecomeNoneAndAreNotStored)
{
    auto v = HeaderValues(5);
    v[hvCursor1] = 1.0;
    v[hvCursor2] = 3.0;
    EXPECT_TRUE(WithHeader(HeaderText(v))->StoredCursors);
    v[hvCursor1] = -0.5;
    // A negative first cursor becomes −1000 and clears StoredCursors; the second cursor keeps 3.
    const auto m = WithHeader(HeaderText(v));
    EXPECT_FALSE(m->StoredCursors);
    EXPECT_EQ(m->HeaderValues[hvCursor1], -1000.0f);
    EXPECT_EQ(m->HeaderValues[hvCursor2], 3.0f);
}

TEST(HeaderParse, TheRawTextStaysAsReceived)
{
    const QByteArray text = HeaderText(HeaderValues(5));
    const auto m = WithHeader(text);
    EXPECT_EQ(QByteArray(m->HeaderText.data(), text.size()), text);
}

TEST(SampleParse, LowerLimitsOnlyWhenAll250SamplesWereRead)
{
    auto decel = qxtest::Ramp(250, 1, 0);
    auto ext = qxtest::Ramp(250, 100, 0);
    decel[10] = -0.5;
    ext[10] = -20;
    // With all 250 samples read, −0.5 is raised to −0.1 for deceleration and −20 to −10 for the
    // external channel; with 249 the raw values stay and the missing last sample is 0.
    auto full = WithSamples(SampleText(decel), SampleText(ext));
    EXPECT_EQ(full->DecelSamples[10], -0.1f);
    EXPECT_EQ(full->ExtSamples[10], -10.0f);
    decel.pop_back();
    ext.pop_back();
    auto partial = WithSamples(SampleText(decel), SampleText(ext));
    EXPECT_EQ(partial->DecelSamples[10], -0.5f);
    EXPECT_EQ(partial->ExtSamples[10], -20.0f);
    EXPECT_EQ(partial->DecelSamples[249], 0.0f);
}

TEST(SampleParse, ThePrefixHoldsNoSamplesAndExtraValuesAreIgnored)
{
    // A number inside the 20-byte prefix is not a sample.
    const auto m = WithSamples(QByteArray("\n777\n") + QByteArray(15, 'x') + "\n1.5\n2.5", {});
    EXPECT_EQ(m->DecelSamples[0], 1.5f);
    EXPECT_EQ(m->DecelSamples[1], 2.5f);
    // Of 300 values only the first 250 are stored; slot 250 stays 0.
    const auto many = WithSamples(SampleText(qxtest::Ramp(300, 0, 1)), {});
    EXPECT_EQ(many->DecelSamples[249], 249.0f);
    EXPECT_EQ(many->DecelSamples[250], 0.0f);
}

TEST(SampleParse, ATokenEndingAtTheLastByteStopsThere)
{
    // 20 nul bytes then 2480 sevens fill the buffer exactly: one token running to the last byte,
    // too large for a float, so sample 0 is infinite and sample 1 stays 0.
    QByteArray text = QByteArray(20, '\0') + QByteArray(2480, '7');
    auto m = std::make_unique<TMeasurement>();
    std::memcpy(m->DecelText.data(), text.constData(), 2500);
    m->DecelLength = 2500;
    ParseDecelText(*m);
    EXPECT_TRUE(std::isinf(m->DecelSamples[0]));
    EXPECT_EQ(m->DecelSamples[1], 0.0f);
}

} // namespace
