/*
 * Checks the link test. RunLinkTest sends 'T' and reads the reply, then 'V' for the instrument's
 * identity and 'Q' when that succeeds. ComTest and OnLineTest wrap it with port checks, and
 * OnLineTest adds saving the choice and a second try. Each scripted link replays queued reply
 * chunks per command and adds up the time its reads waited, so the expected milliseconds count the
 * reads. A live TExchangeFrame marks the port busy, which ComTest answers with PortBusy.
 */
#include "link/link_test.h"
#include "link/port_choice_file.h"
#include "support/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"

namespace {

using TChunks = qx::TScriptedLink::TChunks;
using qx::TLinkTestOutcome;

using qxtest::Answer;

class LinkTestTest : public qxtest::FolderPortTest {
protected:
    void SetUp() override
    {
        FolderPortTest::SetUp();
        qxtest::ChooseCom(port_, 5);
    }
    qx::TLinkTestResult runOnOpenPort()
    {
        port_.com_open();
        qx::TExchangeFrame frame(port_);
        return qx::RunLinkTest(frame);
    }
};

TEST_F(LinkTestTest, Exchanges)
{
    struct Case {
        const char *name;
        TChunks toT, toV;
        TLinkTestOutcome outcome;
        // The identity is the reply up to its first zero byte, after any leading zeros: "QX4718
        // V9.1", a zero and two more bytes give "QX4718 V9.1".
        QByteArray identity;
        QList<QByteArray> written;
        // In these cases each read counts 700 ms: "silent" is three unanswered reads of 'T', 2100,
        // and "late, no identity" is three reads for 'T' plus three for 'V', 4200.
        qint64 waitedMs;
    } cases[] = {
        {"answers",
         {Answer},
         {QByteArray("QX4718 V9.1\0\x01\x02", 14)},
         TLinkTestOutcome::Connected,
         "QX4718 V9.1",
         {"T", "V", "Q"},
         1400},
        {"leading zeros",
         {QByteArray("\0T\r\n\0", 5)},
         {QByteArray("\0QX4718 V8", 10)},
         TLinkTestOutcome::Connected,
         "QX4718 V8",
         {"T", "V", "Q"},
         1400},
        {"silent", {}, {}, TLinkTestOutcome::NotConnected, {}, {"T"}, 2100},
        {"wrong answer", {"T\r\n"}, {"QX"}, TLinkTestOutcome::NotConnected, {}, {"T"}, 2100},
        // 'V' unanswered: two more reads wait, nothing is sent again, no 'Q'.
        {"no identity", {Answer}, {}, TLinkTestOutcome::NotConnected, {}, {"T", "V"}, 2800},
        // The count goes back to one after 'V', even when 'T' took all three reads.
        {"late, no identity",
         {"", "", Answer},
         {},
         TLinkTestOutcome::NotConnected,
         {},
         {"T", "V"},
         4200},
    };
    for (const auto &c : cases) {
        // A fresh link and port for each case, so writes and waited time start from nothing.
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        port.com_open();
        // Reply queues one scripted answer for the next write of that command.
        link.Reply("T", c.toT);
        link.Reply("V", c.toV);
        qx::TExchangeFrame frame(port);
        const qx::TLinkTestResult result = qx::RunLinkTest(frame);
        EXPECT_EQ(result.Outcome, c.outcome) << c.name;
        EXPECT_EQ(result.Identity, c.identity) << c.name;
        EXPECT_EQ(link.Writes(), c.written) << c.name;
        EXPECT_EQ(link.ElapsedMs(), c.waitedMs) << c.name;
    }
}

// A port that never opens ends the test as PortClosed, asks once for the port window and writes
// nothing.
TEST_F(LinkTestTest, ComTestShowsThePortWindowWhenThePortStaysClosed)
{
    link_.SetOpenable([](const QString &) { return false; });
    const qx::TLinkTestResult result = qx::ComTest(port_);
    EXPECT_EQ(result.Outcome, TLinkTestOutcome::PortClosed);
    EXPECT_EQ(list_.PortWindowRequests(), 1);
    EXPECT_TRUE(link_.Written().isEmpty());
}

TEST_F(LinkTestTest, ComTestLeavesABusyPortAlone)
{
    // While the frame lives the port is busy, so ComTest neither opens nor writes.
    qx::TExchangeFrame running(port_);
    EXPECT_EQ(qx::ComTest(port_).Outcome, TLinkTestOutcome::PortBusy);
    EXPECT_TRUE(link_.OpenedPaths().isEmpty());
}

// The fixture's link answers 'T' once and never 'V', and ComTest does not try again after that.
TEST_F(LinkTestTest, ComTestRunsOnce)
{
    link_.Reply("T", {Answer});
    EXPECT_EQ(qx::ComTest(port_).Outcome, TLinkTestOutcome::NotConnected);
    EXPECT_EQ(link_.Writes(), (QList<QByteArray>{"T", "V"}));
}

// OnLineTest saves and loads the choice, reopens the port and runs the test up to twice; each
// entry of toT or toV answers one attempt, so "second test" is silent on the first 'T' and
// answered on the second.
TEST_F(LinkTestTest, OnLineSavesReopensAndTriesTwice)
{
    struct Case {
        const char *name;
        QList<TChunks> toT, toV;
        TLinkTestOutcome outcome;
        QList<QByteArray> written;
    } cases[] = {
        {"first test", {{Answer}}, {{"QX"}}, TLinkTestOutcome::Connected, {"T", "V", "Q"}},
        {"second test",
         {{}, {Answer}},
         {{"QX"}},
         TLinkTestOutcome::Connected,
         {"T", "T", "V", "Q"}},
        {"no identity",
         {{Answer}, {Answer}},
         {{}, {}},
         TLinkTestOutcome::NotConnected,
         {"T", "V", "T", "V"}},
    };
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qx::THeldPortChoice list;
        // The cases share the fixture's folder, so each writes the same file anew before reading 7
        // back.
        port.SetProgramFolder(port_.ProgramFolder());
        port.SetListView(&list);
        list.SetSelectedIndex(7);
        for (const TChunks &reply : c.toT)
            link.Reply("T", reply);
        for (const TChunks &reply : c.toV)
            link.Reply("V", reply);
        int hidden = 0;
        // The callback runs once per case, even when both tests fail; it is not called when the
        // port never opens, as the next test shows.
        const qx::TLinkTestResult result = qx::OnLineTest(port, [&] { ++hidden; });
        EXPECT_EQ(result.Outcome, c.outcome) << c.name;
        EXPECT_EQ(link.Writes(), c.written) << c.name;
        EXPECT_EQ(hidden, 1) << c.name;
        EXPECT_EQ(qx::ReadPortChoiceFile(port.ProgramFolder()), 7) << c.name;
        EXPECT_TRUE(port.com_choice_loaded()) << c.name;
        EXPECT_EQ(list.SelectedIndex(), 7) << c.name;
    }
}

TEST_F(LinkTestTest, OnLineWithAPortThatDoesNotOpen)
{
    link_.SetOpenable([](const QString &) { return false; });
    int hidden = 0;
    EXPECT_EQ(qx::OnLineTest(port_, [&] { ++hidden; }).Outcome, TLinkTestOutcome::NotConnected);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(list_.OnLineEnabled(), false);
    EXPECT_EQ(list_.GreenCircle(), false);
    // The second test tried to open the port again with its first byte.
    EXPECT_GE(link_.OpenedPaths().size(), 2);
}

TEST(TLinkTestMessage, CaptionAndText)
{
    // The byte 0x8A comes out as U+0160, not as the Latin-1 control character, so identity bytes
    // are not read as Latin-1.
    const qx::TLinkTestResult ok{TLinkTestOutcome::Connected, QByteArray("QX4718 \x8A", 8)};
    const QString okText = QStringLiteral("Connect OK");
    const QString failText = QStringLiteral("Can't connect");
    const qx::TLinkTestMessage success = qx::MakeLinkTestMessage(
        ok, QStringLiteral("\\\\.\\COM12"), QStringLiteral("/dev/ttyUSB11"), okText, failText);
    EXPECT_TRUE(success.Success);
    // The caption is the device name without its prefix, followed by the path in parentheses when
    // the path is non-empty and differs from the name.
    EXPECT_EQ(success.Caption, QStringLiteral("COM12 (/dev/ttyUSB11)"));
    EXPECT_EQ(success.Text, QStringLiteral("Connect OK:\nQX4718 \u0160"));

    struct Case {
        const char *name;
        const char *path;
        const char *caption;
    } cases[] = {
        {"\\\\.\\COM-OFF", "", "COM-OFF"},
        {"\\\\.\\COM5", "COM5", "COM5"}, // Windows: the path is the name
    };
    for (const auto &c : cases) {
        const qx::TLinkTestMessage failure = qx::MakeLinkTestMessage(
            {TLinkTestOutcome::NotConnected, {}}, QString::fromLatin1(c.name),
            QString::fromLatin1(c.path), okText, failText);
        EXPECT_FALSE(failure.Success);
        EXPECT_EQ(failure.Caption, QString::fromLatin1(c.caption));
        // A failure shows the failure text alone, with no identity.
        EXPECT_EQ(failure.Text, failText);
    }
}

} // namespace
