#include "calib/calib_transfer.h"
#include "link/exchange_frame.h"

#include "instrument_replies.h"
#include "port_fixture.h"

namespace {

using Chunks = qx::TScriptedLink::TChunks;
using qx::TCalibOutcome;
using qxtest::Answer;

class CalibTransferTest : public qxtest::FolderPortTest {
protected:
    void SetUp() override
    {
        FolderPortTest::SetUp();
        qxtest::ChooseCom(port_, 3);
    }
    void acknowledgeFrom(const QByteArray &memory, int first, int last, const Chunks &ack)
    {
        for (int a = first; a <= last; ++a)
            link_.ReplyAlways(qx::CalibWriteCommand(a, quint8(memory.at(a))), ack);
    }
};

// A report of `lines` values of `width` letters, each ended by CR LF.
QByteArray ReportText(int lines, char letter, int width)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += QByteArray(width, letter) + "\r\n";
    return text;
}

// A port of its own on COM 3, for each case of a table.
struct OnCom3 {
    OnCom3()
    {
        port.SetListView(&list);
        qxtest::ChooseCom(port, 3);
    }
    qx::TScriptedLink link;
    qx::THeldPortChoice list;
    qx::TComPort port{link};
};

struct CountingView : qx::TCalibWriteView {
    void WriteStarted() override { ++started; }
    void ByteSent(int address) override { last = address; }
    void WriteEnded() override { ++ended; }
    int started = 0, ended = 0, last = -1;
};

TEST(CalibWriteCommand, Bytes)
{
    EXPECT_EQ(qx::CalibWriteCommand(7, 5), QByteArray("W0007\n005\r\n"));
    EXPECT_EQ(qx::CalibWriteCommand(1023, 255), QByteArray("W1023\n255\r\n"));
}

TEST_F(CalibTransferTest, AttentionAnswers)
{
    const struct {
        const char *name;
        Chunks toT;
        bool good;
    } cases[] = {
        {"plain", {Answer}, true},
        {"leading zero", {QByteArray("\0T\r\n\0", 5)}, true},
        {"third read", {"", "", Answer}, true},
        {"no final zero", {"T\r\n", "T\r\n", "T\r\n"}, false},
        {"silent", {}, false},
    };
    for (const auto &c : cases) {
        OnCom3 line;
        qx::TScriptedLink &link = line.link;
        qx::TComPort &port = line.port;
        link.ReplyAlways("T", c.toT);
        link.ReplyAlways("U", {QByteArray(1024, 'm')});
        QByteArray reply;
        EXPECT_EQ(qx::ReadCalibMemory(port, reply),
                  c.good ? TCalibOutcome::Done : TCalibOutcome::NoAnswer)
            << c.name;
        EXPECT_EQ(link.Written(), c.good ? QByteArray("TUQ") : QByteArray("T")) << c.name;
        EXPECT_EQ(reply.size(), c.good ? 1024 : 0) << c.name;
    }
}

TEST_F(CalibTransferTest, ReadsMemoryAndReport)
{
    link_.ReplyAlways("T", {Answer});
    link_.ReplyAlways("U", {QByteArray(1500, 'm')});
    link_.Reply("K", {ReportText(27, 'a', 27)});
    link_.Reply("K", {ReportText(27, 'b', 8)});
    QByteArray memory, report;
    EXPECT_EQ(qx::ReadCalibMemory(port_, memory), TCalibOutcome::Done);
    EXPECT_EQ(memory.size(), 1500);
    EXPECT_EQ(qx::ReadCalibReport(port_, report), TCalibOutcome::Done);
    EXPECT_EQ(qx::ReadCalibReport(port_, report), TCalibOutcome::Done);
    EXPECT_EQ(report, ReportText(27, 'b', 8));
    EXPECT_EQ(link_.Written(), "TUQTKQTKQ");
}

// A report counts only when every one of its 27 values came with its line end.
TEST_F(CalibTransferTest, AReportThatCameCutIsIncomplete)
{
    const QByteArray whole = ReportText(27, '7', 6);
    const struct {
        const char *name;
        Chunks reply;
        TCalibOutcome outcome;
    } cases[] = {
        {"whole", {whole}, TCalibOutcome::Done},
        {"silent after K", {}, TCalibOutcome::Incomplete},
        {"cut after 100 bytes", {whole.left(100)}, TCalibOutcome::Incomplete},
        {"last line end missing", {whole.left(whole.size() - 2)}, TCalibOutcome::Incomplete},
        {"26 values", {ReportText(26, '7', 6)}, TCalibOutcome::Incomplete},
        {"a zero byte inside", {whole.left(50) + '\0' + whole.mid(50)}, TCalibOutcome::Incomplete},
    };
    for (const auto &c : cases) {
        OnCom3 line;
        qx::TScriptedLink &link = line.link;
        qx::TComPort &port = line.port;
        link.ReplyAlways("T", {Answer});
        link.ReplyAlways("K", c.reply);
        QByteArray text;
        EXPECT_EQ(qx::ReadCalibReport(port, text), c.outcome) << c.name;
        EXPECT_EQ(link.Written(), "TKQ") << c.name;
    }
}

TEST_F(CalibTransferTest, WritesEveryByteWithTheShortTimeouts)
{
    QByteArray memory(1024, '\0');
    for (int a = 0; a < 1024; ++a)
        memory[a] = char(a * 13);
    link_.ReplyAlways("T", {Answer});
    acknowledgeFrom(memory, 0, 1023, {"w\r\n"});
    port_.com_open();
    CountingView view;
    const qx::TCalibWriteResult result = qx::WriteCalibMemory(port_, memory, view);
    EXPECT_EQ(result.Outcome, TCalibOutcome::Done);
    EXPECT_EQ(view.started, 1);
    EXPECT_EQ(view.ended, 1);
    EXPECT_EQ(view.last, 1023);
    QByteArray expected = "T";
    for (int a = 0; a < 1024; ++a)
        expected += qx::CalibWriteCommand(a, quint8(memory.at(a)));
    EXPECT_EQ(link_.Written(), expected + "Q");
    // Each byte waited for one short time-out after its acknowledgement.
    EXPECT_LE(link_.ElapsedMs(), 3 * 70 + 1024 * 70);
    // Opened before (normal), reopened fast, and back to the normal set.
    EXPECT_EQ(link_.OpenedPaths().size(), 3);
    EXPECT_EQ(link_.Timeouts().PerByte, qx::NormalTimeouts.PerByte);
    EXPECT_FALSE(port_.Busy());
}

// An instrument that stops acknowledging: the write ends within about a second at that byte.
TEST_F(CalibTransferTest, MissingAcknowledgementStopsTheWrite)
{
    const QByteArray memory(1024, '\x11');
    link_.ReplyAlways("T", {Answer});
    acknowledgeFrom(memory, 0, 99, {"w\r\n"});
    acknowledgeFrom(memory, 100, 100, {"x", "zz", "", "", "", "", "", "", "", "", "", "", "", ""});
    CountingView view;
    const qx::TCalibWriteResult result = qx::WriteCalibMemory(port_, memory, view);
    EXPECT_EQ(result.Outcome, TCalibOutcome::NotAcknowledged);
    EXPECT_EQ(result.FailedAddress, 100);
    EXPECT_EQ(view.ended, 1);
    // Sent three times before the write stopped.
    const QByteArray unacknowledged = qx::CalibWriteCommand(100, 0x11);
    EXPECT_TRUE(link_.Written().endsWith(unacknowledged + unacknowledged + unacknowledged + "Q"));
    EXPECT_EQ(link_.Written().count(unacknowledged), 3);
    EXPECT_EQ(qx::CalibPartlyWrittenText(result),
              QLatin1String("Calibration memory partly written: 100 of 1024 bytes"));
    EXPECT_EQ(link_.Timeouts().PerByte, qx::NormalTimeouts.PerByte);
    EXPECT_TRUE(port_.com_handle());
}

// An acknowledgement later than its bound: the byte goes out again and the write goes on. The
// late acknowledgement and the one of the repeat are both taken for that byte, so the next byte
// waits for its own.
TEST_F(CalibTransferTest, ALateAcknowledgementSendsTheByteAgainAndTheWriteGoesOn)
{
    const QByteArray memory(1024, '\x22');
    link_.ReplyAlways("T", {Answer});
    acknowledgeFrom(memory, 0, 1023, {"w\r\n"});
    Chunks late(qx::AckReads, QByteArray());
    late.append("w\r\n");
    link_.Reply(qx::CalibWriteCommand(100, 0x22), late);
    link_.Reply(qx::CalibWriteCommand(101, 0x22), {});
    CountingView view;
    const qx::TCalibWriteResult result = qx::WriteCalibMemory(port_, memory, view);
    EXPECT_EQ(result.Outcome, TCalibOutcome::Done);
    EXPECT_EQ(view.last, 1023);
    EXPECT_EQ(link_.Written().count(qx::CalibWriteCommand(100, 0x22)), 2);
    EXPECT_EQ(link_.Written().count(qx::CalibWriteCommand(101, 0x22)), 2);
    EXPECT_EQ(link_.Written().count(qx::CalibWriteCommand(102, 0x22)), 1);
    EXPECT_TRUE(link_.Written().endsWith(qx::CalibWriteCommand(1023, 0x22) + "Q"));
}

// A stop asked for while a byte is under way (the program's exit): that byte is finished,
// acknowledgement included, then 'Q', and the port goes back to the normal time-outs.
TEST_F(CalibTransferTest, AStopEndsTheWriteAfterTheByteUnderWay)
{
    const QByteArray memory(1024, '\x44');
    link_.ReplyAlways("T", {Answer});
    acknowledgeFrom(memory, 0, 1023, {"w\r\n"});
    CountingView view;
    const qx::TCalibWriteResult result =
        qx::WriteCalibMemory(port_, memory, view, [&view] { return view.last == 300; });
    EXPECT_EQ(result.Outcome, TCalibOutcome::Stopped);
    EXPECT_EQ(result.FailedAddress, 301);
    EXPECT_EQ(view.ended, 1);
    EXPECT_TRUE(link_.Written().endsWith(qx::CalibWriteCommand(300, 0x44) + "Q"));
    EXPECT_EQ(link_.Timeouts().PerByte, qx::NormalTimeouts.PerByte);
    EXPECT_FALSE(port_.Busy());
}

// The line goes away part-way: the write stops at the byte that did not go out.
TEST_F(CalibTransferTest, ALineThatGoesAwayStopsTheWrite)
{
    const QByteArray memory(1024, '\x33');
    link_.ReplyAlways("T", {Answer});
    acknowledgeFrom(memory, 0, 1023, {"w\r\n"});
    link_.FailWritesAfter(1 + 10); // 'T' and ten bytes
    CountingView view;
    const qx::TCalibWriteResult result = qx::WriteCalibMemory(port_, memory, view);
    EXPECT_EQ(result.Outcome, TCalibOutcome::NotAcknowledged);
    EXPECT_EQ(result.FailedAddress, 10);
    EXPECT_EQ(view.ended, 1);
}

TEST_F(CalibTransferTest, NothingWhileAnotherExchangeHoldsThePort)
{
    link_.ReplyAlways("T", {Answer});
    port_.com_open();
    qx::TExchangeFrame other(port_);
    CountingView view;
    QByteArray reply;
    EXPECT_EQ(qx::WriteCalibMemory(port_, QByteArray(1024, '\0'), view).Outcome,
              TCalibOutcome::PortBusy);
    EXPECT_EQ(qx::ReadCalibMemory(port_, reply), TCalibOutcome::PortBusy);
    EXPECT_EQ(link_.Written(), QByteArray());
    EXPECT_EQ(link_.OpenedPaths().size(), 1);
}

// Fewer bytes than the memory are refused before the port is touched.
TEST_F(CalibTransferTest, AShortImageIsRefusedUntouched)
{
    link_.ReplyAlways("T", {Answer});
    port_.com_open();
    for (const int size : {0, 1, 1023}) {
        CountingView view;
        const auto result = qx::WriteCalibMemory(port_, QByteArray(size, '\x11'), view);
        EXPECT_EQ(result.Outcome, TCalibOutcome::ShortImage) << size;
        EXPECT_EQ(view.started, 0);
    }
    EXPECT_EQ(link_.Written(), QByteArray());
    EXPECT_EQ(link_.OpenedPaths().size(), 1);
    EXPECT_FALSE(port_.Busy());
}

TEST_F(CalibTransferTest, NoAttentionAnswerSendsNoBytes)
{
    CountingView view;
    const auto result = qx::WriteCalibMemory(port_, QByteArray(1024, '\0'), view);
    EXPECT_EQ(result.Outcome, TCalibOutcome::NoAnswer);
    EXPECT_EQ(link_.Written(), "T");
    EXPECT_EQ(view.started, 0);
    EXPECT_EQ(link_.Timeouts().PerByte, qx::NormalTimeouts.PerByte);
}

} // namespace
