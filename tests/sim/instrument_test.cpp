/*
 * Feeds command bytes to the simulated instrument and checks the replies it returns: one-letter
 * answers, record requests, the menu read and write, clock setting, logo and memory writes, the
 * report and the end of an exchange. A command may arrive split over several Feed calls. The
 * instrument holds a half-received command until more bytes or LineSilent arrive. The device clock
 * reads the fixture's host time, so a test moves that clock by changing host.
 */
#include "reply_reader.h"
#include "sim/instrument.h"
#include "sim/record_generator.h"
#include "sim/record_text.h"

#include <gtest/gtest.h>

using namespace qxsim;
using simtest::ReadValues;

namespace {

// The A command shows this time as "14:05:09  21.03.24".
const QDateTime kHostStart(QDate(2024, 3, 21), QTime(14, 5, 9), Qt::UTC);

class InstrumentTest : public testing::Test {
protected:
    TInstrument make(int records)
    {
        // Each instrument gets `records` generated records, the factory memory and the text
        // QX-TEST, which the V command returns.
        return TInstrument(TRecordStore(GenerateRecords(records, 3)), TCalibMemory(),
                           TDeviceClock([this] { return host; }), "QX-TEST");
    }
    // All reply bytes, in order.
    static QByteArray Bytes(const std::vector<TReply> &replies)
    {
        QByteArray all;
        for (const TReply &r : replies)
            all += r.Bytes;
        return all;
    }

    QDateTime host = kHostStart;
};

// Builds the block an S command carries: each line padded or cut to 44 characters plus '\n', then
// seven three-digit values taken from `values`, each followed by two zero bytes. For example,
// "010003..." gives "010", then "003".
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
    TInstrument in = make(2);
    const struct {
        const char *sent;
        TReplyKind kind;
        QByteArray reply;
    } cases[] = {
        {"T", TReplyKind::Attention, QByteArray("T\r\n\0", 4)},
        {"V", TReplyKind::Identity, QByteArray("QX-TEST\0", 8)},
        {"A", TReplyKind::Data, QByteArray("14:05:09  21.03.24\r\n\0", 21)},
    };
    for (const auto &c : cases) {
        const auto replies = in.Feed(c.sent);
        ASSERT_EQ(replies.size(), 1u) << c.sent;
        EXPECT_EQ(replies[0].Kind, c.kind) << c.sent;
        EXPECT_EQ(replies[0].Bytes, c.reply) << c.sent;
    }
    // The end of an exchange, line noise and unknown letters get no answer.
    EXPECT_TRUE(in.Feed(QByteArray("Q\0\r\nxX", 6)).empty());
    // U returns the whole calibration memory, MemorySize bytes.
    EXPECT_EQ(in.Feed("U").at(0).Bytes.size(), MemorySize);
}

TEST_F(InstrumentTest, RecordRequestsFollowTheNumberBytes)
{
    TInstrument in = make(128);
    // The two bytes after the letter count from '0': the first gives tens, the second gives ones,
    // and the result is one above the record number. "04" is 0*10+4+1 = 5. ':' follows '9', so
    // ":5" is 10*10+5+1 = 106, and "<7" is 12*10+7+1 = 128.
    const struct {
        const char *sent;
        const char *label;
    } cases[] = {
        {"H00", "H001\r\n"}, {"H04", "H005\r\n"},  {"H:5", "H106\r\n"},
        {"H<7", "H128\r\n"}, {"Z04", "Z005 n250"}, {"C<7", "C128 n250"},
    };
    for (const auto &c : cases) {
        const auto replies = in.Feed(c.sent);
        ASSERT_EQ(replies.size(), 1u) << c.sent;
        EXPECT_TRUE(replies[0].Bytes.startsWith(c.label)) << c.sent;
    }
}

TEST_F(InstrumentTest, RequestBeyondTheLastRecordGivesNoUsableHeader)
{
    TInstrument in = make(3);
    // With three records, H02 asks for record 3, the last, and H03 for a fourth that does not
    // exist. That header still has 28 values, but its deceleration is absent and its sample time
    // reads 255.
    EXPECT_NE(ReadValues(Bytes(in.Feed("H02")), false)[hDecelOffset], Absent);
    const auto h = ReadValues(Bytes(in.Feed("H03")), false);
    ASSERT_EQ(h.size(), 28u);
    EXPECT_EQ(h[hDecelOffset], Absent);
    EXPECT_EQ(h[hSampleTime], 255);
}

TEST_F(InstrumentTest, CommandDataMayArriveInPieces)
{
    TInstrument in = make(5);
    EXPECT_TRUE(in.Feed("H").empty());
    EXPECT_TRUE(in.MidCommand());
    EXPECT_TRUE(in.Feed("0").empty());
    // The last piece completes H04 and starts a new command, so one Feed returns both replies in
    // order.
    const auto replies = in.Feed("4T");
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].Bytes.startsWith("H005"));
    EXPECT_EQ(replies[1].Kind, TReplyKind::Attention);
}

TEST_F(InstrumentTest, SilenceDropsAHalfReceivedCommand)
{
    TInstrument in = make(5);
    in.Feed("H0");
    // Without this, the T below would be taken as data of the pending command.
    in.LineSilent();
    EXPECT_FALSE(in.MidCommand());
    const auto replies = in.Feed("T");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Kind, TReplyKind::Attention);
}

TEST_F(InstrumentTest, MenuReadGivesFourLinesAndTheValueBlock)
{
    TInstrument in = make(1);
    const QByteArray menu = Bytes(in.Feed("E"));
    // Four lines of 44 characters plus CR LF and a zero make 4*47 = 188 bytes. The value block is
    // seven three-digit values with CR LF, 35 bytes, plus a closing zero: 36, for 224 in all.
    ASSERT_EQ(menu.size(), 4 * 47 + 36);
    const QByteArray line1 = menu.left(47);
    EXPECT_EQ(line1.left(44).trimmed(), "Zkus^ebni` stanice STK 12");
    EXPECT_EQ(line1.mid(44), QByteArray("\r\n\0", 3));
    EXPECT_EQ(menu.mid(188, 36),
              QByteArray("005\r\n002\r\n020\r\n075\r\n001\r\n001\r\n000\r\n\0", 36));
}

TEST_F(InstrumentTest, MenuWriteIsReadBack)
{
    TInstrument in = make(1);
    // Letters of commands inside the block are data, not commands.
    const QByteArray lines[4] = {"TQ Station", "Ho^st`inn`e", "", QByteArray(50, 'x')};
    // The block after S is 4*45 + 7*5 = 215 bytes, and the write gets no reply.
    EXPECT_TRUE(in.Feed("S" + MenuBlock(lines, "010003035090000001010")).empty());
    EXPECT_FALSE(in.MidCommand());
    const QByteArray menu = Bytes(in.Feed("E"));
    ASSERT_EQ(menu.size(), 224);
    // Lines start every 47 bytes, at 0, 47, 94 and 141, and the value block at 188. The
    // 50-character fourth line comes back cut to 44.
    EXPECT_EQ(menu.mid(0, 46), QByteArray("TQ Station").leftJustified(44, ' ') + "\r\n");
    EXPECT_EQ(menu.mid(47, 44), QByteArray("Ho^st`inn`e").leftJustified(44, ' '));
    EXPECT_EQ(menu.mid(94, 44), QByteArray(44, ' '));
    EXPECT_EQ(menu.mid(141, 44), QByteArray(44, 'x'));
    EXPECT_EQ(menu.mid(188, 35), "010\r\n003\r\n035\r\n090\r\n000\r\n001\r\n010\r\n");
}

TEST_F(InstrumentTest, GarbledMenuValueKeepsTheSetting)
{
    TInstrument in = make(1);
    const QByteArray lines[4] = {"a", "b", "c", "d"};
    // "0x0" is not a number, so the factory 005 stays. 003 and 035 replace 002 and 020, and the
    // last entry, 999, reads back as 255.
    in.Feed("S" + MenuBlock(lines, "0x0003035090000001999"));
    const QByteArray values = Bytes(in.Feed("E")).mid(188, 35);
    EXPECT_EQ(values, "005\r\n003\r\n035\r\n090\r\n000\r\n001\r\n255\r\n");
}

TEST_F(InstrumentTest, ClockIsSetAndRunsOn)
{
    TInstrument in = make(1);
    // I= carries hh:mm:ss=dd.mm.yy and gets no reply.
    EXPECT_TRUE(in.Feed("I=07:05:09=03.03.24").empty());
    EXPECT_EQ(Bytes(in.Feed("A")), QByteArray("07:05:09  03.03.24\r\n\0", 21));
    host = host.addSecs(65);
    // 65 seconds of host time move the device clock from 07:05:09 to 07:06:14.
    EXPECT_EQ(Bytes(in.Feed("A")).left(18), "07:06:14  03.03.24");
    // An impossible time leaves the clock alone; the next letter is a command again.
    EXPECT_EQ(in.Feed("I=25:00:00=03.03.24T").size(), 1u);
    EXPECT_EQ(Bytes(in.Feed("A")).left(18), "07:06:14  03.03.24");
}

TEST_F(InstrumentTest, LogoBlocksAreStoredAndAcknowledged)
{
    TInstrument in = make(1);
    QByteArray image(1024, '\0');
    for (int i = 0; i < 1024; ++i)
        image[i] = char((i * 7) & 0xFF);
    QByteArray sent;
    int acks = 0;
    // Every 32 bytes a block header starts: L, the four-digit address of the block's first byte
    // and the count 032, e.g. L0032 for the second block. Each byte follows as three digits and CR
    // LF. Each block is fed whole and acknowledged with "al".
    for (int n = 0; n < 1024; ++n) {
        if (n % 32 == 0)
            sent += "L" + QByteArray::number(n).rightJustified(4, '0') + "\n032\r\n";
        sent += QByteArray::number(quint8(image[n])).rightJustified(3, '0') + "\r\n";
        if (n % 32 == 31) {
            const auto replies = in.Feed(sent);
            sent.clear();
            ASSERT_EQ(replies.size(), 1u) << n;
            EXPECT_EQ(replies[0].Kind, TReplyKind::Acknowledge);
            EXPECT_EQ(replies[0].Bytes, "al");
            ++acks;
        }
    }
    EXPECT_EQ(acks, 32);
    EXPECT_EQ(in.Logo(), image);
    // Erasing writes one byte.
    ASSERT_EQ(in.Feed("L1023\n001\r\n255\r\n").size(), 1u);
    EXPECT_EQ(quint8(in.Logo().at(1023)), 0xFF);
    EXPECT_EQ(in.Logo().left(1023), image.left(1023));
}

TEST_F(InstrumentTest, MemoryByteWritesAreAcknowledged)
{
    TInstrument in = make(1);
    // W carries a four-digit address and a three-digit value. Each write is checked by reading the
    // whole memory back with U.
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
        const auto replies = in.Feed(c.sent);
        ASSERT_EQ(replies.size(), 1u) << c.sent;
        EXPECT_EQ(replies[0].Kind, TReplyKind::Acknowledge);
        EXPECT_TRUE(replies[0].Bytes.startsWith('w'));
        EXPECT_EQ(quint8(Bytes(in.Feed("U")).at(c.address)), c.value) << c.sent;
    }
    // Garbled digits or a value above 255 are neither written nor acknowledged.
    const QByteArray before = in.Memory().Bytes();
    EXPECT_TRUE(in.Feed("W00x7\n005\r\n").empty());
    EXPECT_TRUE(in.Feed("W0007\n256\r\n").empty());
    EXPECT_EQ(in.Memory().Bytes(), before);
}

TEST_F(InstrumentTest, ReportHasTwentySevenLines)
{
    TInstrument in = make(1);
    const QByteArray report = Bytes(in.Feed("K"));
    EXPECT_LE(report.size(), 1000);
    EXPECT_EQ(report.count("\r\n"), 27);
    EXPECT_TRUE(report.endsWith("\r\n"));
    EXPECT_TRUE(report.startsWith("2047.5\r\n"));
}

TEST_F(InstrumentTest, ExchangeEndIsReported)
{
    TInstrument in = make(1);
    int ends = 0;
    in.SetOnExchangeEnd([&] { ++ends; });
    // TQ ends one exchange. The Q after H0 completes the record number, so it ends nothing and the
    // count stays 1.
    in.Feed("TQ");
    in.Feed("H0"); // a 'Q' inside a command's data is data
    in.Feed("Q");
    EXPECT_EQ(ends, 1);
}
