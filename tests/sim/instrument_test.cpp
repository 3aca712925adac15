#include "reply_reader.h"
#include "sim/instrument.h"
#include "sim/record_generator.h"
#include "sim/record_text.h"

#include <gtest/gtest.h>

using namespace qxsim;
using simtest::ReadValues;

namespace {

const QDateTime kHostStart(QDate(2024, 3, 21), QTime(14, 5, 9), Qt::UTC);

class InstrumentTest : public testing::Test {
protected:
    Instrument make(int records)
    {
        return Instrument(RecordStore(GenerateRecords(records, 3)), CalibMemory(),
                          DeviceClock([this] { return host; }), "QX-TEST");
    }
    // All reply bytes, in order.
    static QByteArray Bytes(const std::vector<Reply> &replies)
    {
        QByteArray all;
        for (const Reply &r : replies)
            all += r.bytes;
        return all;
    }

    QDateTime host = kHostStart;
};

QByteArray MenuBlock(const QByteArray (&lines)[4], const char *values)
{
    QByteArray block;
    for (const QByteArray &l : lines)
        block += l.leftJustified(44, ' ', true) + '\n';
    for (int k = 0; k < 7; ++k)
        block += QByteArray(values + 3 * k, 3) + QByteArray(2, '\0');
    return block;
}

} // namespace

TEST_F(InstrumentTest, OneLetterCommands)
{
    Instrument in = make(2);
    const struct {
        const char *sent;
        ReplyKind kind;
        QByteArray reply;
    } cases[] = {
        {"T", ReplyKind::Attention, QByteArray("T\r\n\0", 4)},
        {"V", ReplyKind::Identity, QByteArray("QX-TEST\0", 8)},
        {"A", ReplyKind::Data, QByteArray("14:05:09  21.03.24\r\n\0", 21)},
    };
    for (const auto &c : cases) {
        const auto replies = in.feed(c.sent);
        ASSERT_EQ(replies.size(), 1u) << c.sent;
        EXPECT_EQ(replies[0].kind, c.kind) << c.sent;
        EXPECT_EQ(replies[0].bytes, c.reply) << c.sent;
    }
    // The end of an exchange, line noise and unknown letters get no answer.
    EXPECT_TRUE(in.feed(QByteArray("Q\0\r\nxX", 6)).empty());
    EXPECT_EQ(in.feed("U").at(0).bytes.size(), kMemorySize);
}

TEST_F(InstrumentTest, RecordRequestsFollowTheNumberBytes)
{
    Instrument in = make(128);
    const struct {
        const char *sent;
        const char *label;
    } cases[] = {
        {"H00", "H001\r\n"}, {"H04", "H005\r\n"},  {"H:5", "H106\r\n"},
        {"H<7", "H128\r\n"}, {"Z04", "Z005 n250"}, {"C<7", "C128 n250"},
    };
    for (const auto &c : cases) {
        const auto replies = in.feed(c.sent);
        ASSERT_EQ(replies.size(), 1u) << c.sent;
        EXPECT_TRUE(replies[0].bytes.startsWith(c.label)) << c.sent;
    }
}

TEST_F(InstrumentTest, RequestBeyondTheLastRecordGivesNoUsableHeader)
{
    Instrument in = make(3);
    EXPECT_NE(ReadValues(Bytes(in.feed("H02")), false)[hDecelOffset], kAbsent);
    const auto h = ReadValues(Bytes(in.feed("H03")), false);
    ASSERT_EQ(h.size(), 28u);
    EXPECT_EQ(h[hDecelOffset], kAbsent);
    EXPECT_EQ(h[hSampleTime], 255);
}

TEST_F(InstrumentTest, CommandDataMayArriveInPieces)
{
    Instrument in = make(5);
    EXPECT_TRUE(in.feed("H").empty());
    EXPECT_TRUE(in.midCommand());
    EXPECT_TRUE(in.feed("0").empty());
    const auto replies = in.feed("4T");
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].bytes.startsWith("H005"));
    EXPECT_EQ(replies[1].kind, ReplyKind::Attention);
}

TEST_F(InstrumentTest, SilenceDropsAHalfReceivedCommand)
{
    Instrument in = make(5);
    in.feed("H0");
    in.lineSilent();
    EXPECT_FALSE(in.midCommand());
    const auto replies = in.feed("T");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].kind, ReplyKind::Attention);
}

TEST_F(InstrumentTest, MenuReadGivesFourLinesAndTheValueBlock)
{
    Instrument in = make(1);
    const QByteArray menu = Bytes(in.feed("E"));
    ASSERT_EQ(menu.size(), 4 * 47 + 36);
    const QByteArray line1 = menu.left(47);
    EXPECT_EQ(line1.left(44).trimmed(), "Zkus^ebni` stanice STK 12");
    EXPECT_EQ(line1.mid(44), QByteArray("\r\n\0", 3));
    EXPECT_EQ(menu.mid(188, 36),
              QByteArray("005\r\n002\r\n020\r\n075\r\n001\r\n001\r\n000\r\n\0", 36));
}

TEST_F(InstrumentTest, MenuWriteIsReadBack)
{
    Instrument in = make(1);
    // Letters of commands inside the block are data, not commands.
    const QByteArray lines[4] = {"TQ Station", "Ho^st`inn`e", "", QByteArray(50, 'x')};
    EXPECT_TRUE(in.feed("S" + MenuBlock(lines, "010003035090000001010")).empty());
    EXPECT_FALSE(in.midCommand());
    const QByteArray menu = Bytes(in.feed("E"));
    ASSERT_EQ(menu.size(), 224);
    EXPECT_EQ(menu.mid(0, 46), QByteArray("TQ Station").leftJustified(44, ' ') + "\r\n");
    EXPECT_EQ(menu.mid(47, 44), QByteArray("Ho^st`inn`e").leftJustified(44, ' '));
    EXPECT_EQ(menu.mid(94, 44), QByteArray(44, ' '));
    EXPECT_EQ(menu.mid(141, 44), QByteArray(44, 'x'));
    EXPECT_EQ(menu.mid(188, 35), "010\r\n003\r\n035\r\n090\r\n000\r\n001\r\n010\r\n");
}

TEST_F(InstrumentTest, GarbledMenuValueKeepsTheSetting)
{
    Instrument in = make(1);
    const QByteArray lines[4] = {"a", "b", "c", "d"};
    in.feed("S" + MenuBlock(lines, "0x0003035090000001999"));
    const QByteArray values = Bytes(in.feed("E")).mid(188, 35);
    EXPECT_EQ(values, "005\r\n003\r\n035\r\n090\r\n000\r\n001\r\n255\r\n");
}

TEST_F(InstrumentTest, ClockIsSetAndRunsOn)
{
    Instrument in = make(1);
    EXPECT_TRUE(in.feed("I=07:05:09=03.03.24").empty());
    EXPECT_EQ(Bytes(in.feed("A")), QByteArray("07:05:09  03.03.24\r\n\0", 21));
    host = host.addSecs(65);
    EXPECT_EQ(Bytes(in.feed("A")).left(18), "07:06:14  03.03.24");
    // An impossible time leaves the clock alone; the next letter is a command again.
    EXPECT_EQ(in.feed("I=25:00:00=03.03.24T").size(), 1u);
    EXPECT_EQ(Bytes(in.feed("A")).left(18), "07:06:14  03.03.24");
}

TEST_F(InstrumentTest, LogoBlocksAreStoredAndAcknowledged)
{
    Instrument in = make(1);
    QByteArray image(1024, '\0');
    for (int i = 0; i < 1024; ++i)
        image[i] = char((i * 7) & 0xFF);
    QByteArray sent;
    int acks = 0;
    for (int n = 0; n < 1024; ++n) {
        if (n % 32 == 0)
            sent += "L" + QByteArray::number(n).rightJustified(4, '0') + "\n032\r\n";
        sent += QByteArray::number(quint8(image[n])).rightJustified(3, '0') + "\r\n";
        if (n % 32 == 31) {
            const auto replies = in.feed(sent);
            sent.clear();
            ASSERT_EQ(replies.size(), 1u) << n;
            EXPECT_EQ(replies[0].kind, ReplyKind::Acknowledge);
            EXPECT_EQ(replies[0].bytes, "al");
            ++acks;
        }
    }
    EXPECT_EQ(acks, 32);
    EXPECT_EQ(in.logo(), image);
    // Erasing writes one byte.
    ASSERT_EQ(in.feed("L1023\n001\r\n255\r\n").size(), 1u);
    EXPECT_EQ(quint8(in.logo().at(1023)), 0xFF);
    EXPECT_EQ(in.logo().left(1023), image.left(1023));
}

TEST_F(InstrumentTest, MemoryByteWritesAreAcknowledged)
{
    Instrument in = make(1);
    const struct {
        const char *sent;
        int address;
        int value;
    } cases[] = {
        {"W0007\n005\r\n", 7, 5},
        {"W1023\n255\r\n", 1023, 255},
        {"W0000\n000\r\n", 0, 0},
    };
    for (const auto &c : cases) {
        const auto replies = in.feed(c.sent);
        ASSERT_EQ(replies.size(), 1u) << c.sent;
        EXPECT_EQ(replies[0].kind, ReplyKind::Acknowledge);
        EXPECT_TRUE(replies[0].bytes.startsWith('w'));
        EXPECT_EQ(quint8(Bytes(in.feed("U")).at(c.address)), c.value) << c.sent;
    }
    // Garbled digits or a value above 255 are neither written nor acknowledged.
    const QByteArray before = in.memory().bytes();
    EXPECT_TRUE(in.feed("W00x7\n005\r\n").empty());
    EXPECT_TRUE(in.feed("W0007\n256\r\n").empty());
    EXPECT_EQ(in.memory().bytes(), before);
}

TEST_F(InstrumentTest, ReportHasTwentySevenLines)
{
    Instrument in = make(1);
    const QByteArray report = Bytes(in.feed("K"));
    EXPECT_LE(report.size(), 1000);
    EXPECT_EQ(report.count("\r\n"), 27);
    EXPECT_TRUE(report.endsWith("\r\n"));
    EXPECT_TRUE(report.startsWith("2047.5\r\n"));
}

TEST_F(InstrumentTest, ExchangeEndIsReported)
{
    Instrument in = make(1);
    int ends = 0;
    in.setOnExchangeEnd([&] { ++ends; });
    in.feed("TQ");
    in.feed("H0"); // a 'Q' inside a command's data is data
    in.feed("Q");
    EXPECT_EQ(ends, 1);
}
