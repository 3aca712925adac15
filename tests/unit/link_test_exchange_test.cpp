#include "link/link_test.h"
#include "link/port_choice_file.h"
#include "link/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"

namespace {

using Chunks = qx::ScriptedLink::Chunks;
using qx::LinkTestOutcome;

using qxtest::kAnswer;

class LinkTestTest : public qxtest::FolderPortTest {
protected:
    void SetUp() override
    {
        FolderPortTest::SetUp();
        qxtest::ChooseCom(port_, 5);
    }
    qx::LinkTestResult runOnOpenPort()
    {
        port_.com_open();
        qx::ExchangeFrame frame(port_);
        return qx::RunLinkTest(frame);
    }
};

TEST_F(LinkTestTest, Exchanges)
{
    struct Case {
        const char *name;
        Chunks toT, toV;
        LinkTestOutcome outcome;
        QByteArray identity;
        QList<QByteArray> written;
        qint64 waitedMs;
    } cases[] = {
        {"answers",
         {kAnswer},
         {QByteArray("QX4718 V9.1\0\x01\x02", 14)},
         LinkTestOutcome::Connected,
         "QX4718 V9.1",
         {"T", "V", "Q"},
         1400},
        {"leading zeros",
         {QByteArray("\0T\r\n\0", 5)},
         {QByteArray("\0QX4718 V8", 10)},
         LinkTestOutcome::Connected,
         "QX4718 V8",
         {"T", "V", "Q"},
         1400},
        {"silent", {}, {}, LinkTestOutcome::NotConnected, {}, {"T"}, 2100},
        {"wrong answer", {"T\r\n"}, {"QX"}, LinkTestOutcome::NotConnected, {}, {"T"}, 2100},
        // 'V' unanswered: two more reads wait, nothing is sent again, no 'Q'.
        {"no identity", {kAnswer}, {}, LinkTestOutcome::NotConnected, {}, {"T", "V"}, 2800},
        // The count goes back to one after 'V', even when 'T' took all three reads.
        {"late, no identity",
         {"", "", kAnswer},
         {},
         LinkTestOutcome::NotConnected,
         {},
         {"T", "V"},
         4200},
    };
    for (const auto &c : cases) {
        qx::ScriptedLink link;
        qx::ComPort port(link);
        qxtest::ChooseCom(port, 1);
        port.com_open();
        link.reply("T", c.toT);
        link.reply("V", c.toV);
        qx::ExchangeFrame frame(port);
        const qx::LinkTestResult result = qx::RunLinkTest(frame);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.identity, c.identity) << c.name;
        EXPECT_EQ(link.writes(), c.written) << c.name;
        EXPECT_EQ(link.elapsedMs(), c.waitedMs) << c.name;
    }
}

TEST_F(LinkTestTest, ComTestShowsThePortWindowWhenThePortStaysClosed)
{
    link_.setOpenable([](const QString &) { return false; });
    const qx::LinkTestResult result = qx::ComTest(port_);
    EXPECT_EQ(result.outcome, LinkTestOutcome::PortClosed);
    EXPECT_EQ(list_.portWindowRequests(), 1);
    EXPECT_TRUE(link_.written().isEmpty());
}

TEST_F(LinkTestTest, ComTestLeavesABusyPortAlone)
{
    qx::ExchangeFrame running(port_);
    EXPECT_EQ(qx::ComTest(port_).outcome, LinkTestOutcome::PortBusy);
    EXPECT_TRUE(link_.openedPaths().isEmpty());
}

TEST_F(LinkTestTest, ComTestRunsOnce)
{
    link_.reply("T", {kAnswer});
    EXPECT_EQ(qx::ComTest(port_).outcome, LinkTestOutcome::NotConnected);
    EXPECT_EQ(link_.writes(), (QList<QByteArray>{"T", "V"}));
}

TEST_F(LinkTestTest, OnLineSavesReopensAndTriesTwice)
{
    struct Case {
        const char *name;
        QList<Chunks> toT, toV;
        LinkTestOutcome outcome;
        QList<QByteArray> written;
    } cases[] = {
        {"first test", {{kAnswer}}, {{"QX"}}, LinkTestOutcome::Connected, {"T", "V", "Q"}},
        {"second test",
         {{}, {kAnswer}},
         {{"QX"}},
         LinkTestOutcome::Connected,
         {"T", "T", "V", "Q"}},
        {"no identity",
         {{kAnswer}, {kAnswer}},
         {{}, {}},
         LinkTestOutcome::NotConnected,
         {"T", "V", "T", "V"}},
    };
    for (const auto &c : cases) {
        qx::ScriptedLink link;
        qx::ComPort port(link);
        qx::HeldPortChoice list;
        port.setProgramFolder(port_.programFolder());
        port.setListView(&list);
        list.setSelectedIndex(7);
        for (const Chunks &reply : c.toT)
            link.reply("T", reply);
        for (const Chunks &reply : c.toV)
            link.reply("V", reply);
        int hidden = 0;
        const qx::LinkTestResult result = qx::OnLineTest(port, [&] { ++hidden; });
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(link.writes(), c.written) << c.name;
        EXPECT_EQ(hidden, 1) << c.name;
        EXPECT_EQ(qx::ReadPortChoiceFile(port.programFolder()), 7) << c.name;
        EXPECT_TRUE(port.com_choice_loaded()) << c.name;
        EXPECT_EQ(list.selectedIndex(), 7) << c.name;
    }
}

TEST_F(LinkTestTest, OnLineWithAPortThatDoesNotOpen)
{
    link_.setOpenable([](const QString &) { return false; });
    int hidden = 0;
    EXPECT_EQ(qx::OnLineTest(port_, [&] { ++hidden; }).outcome, LinkTestOutcome::NotConnected);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(list_.onLineEnabled(), false);
    EXPECT_EQ(list_.greenCircle(), false);
    // The second test tried to open the port again with its first byte.
    EXPECT_GE(link_.openedPaths().size(), 2);
}

TEST(LinkTestMessage, CaptionAndText)
{
    const qx::LinkTestResult ok{LinkTestOutcome::Connected, QByteArray("QX4718 \x8A", 8)};
    const QString okText = QStringLiteral("Connect OK");
    const QString failText = QStringLiteral("Can't connect");
    const qx::LinkTestMessage success = qx::MakeLinkTestMessage(
        ok, QStringLiteral("\\\\.\\COM12"), QStringLiteral("/dev/ttyUSB11"), okText, failText);
    EXPECT_TRUE(success.success);
    EXPECT_EQ(success.caption, QStringLiteral("COM12 (/dev/ttyUSB11)"));
    EXPECT_EQ(success.text, QStringLiteral("Connect OK:\nQX4718 \u0160"));

    struct Case {
        const char *name;
        const char *path;
        const char *caption;
    } cases[] = {
        {"\\\\.\\COM-OFF", "", "COM-OFF"},
        {"\\\\.\\COM5", "COM5", "COM5"}, // Windows: the path is the name
    };
    for (const auto &c : cases) {
        const qx::LinkTestMessage failure = qx::MakeLinkTestMessage(
            {LinkTestOutcome::NotConnected, {}}, QString::fromLatin1(c.name),
            QString::fromLatin1(c.path), okText, failText);
        EXPECT_FALSE(failure.success);
        EXPECT_EQ(failure.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(failure.text, failText);
    }
}

} // namespace
