#include "link/exchange_frame.h"
#include "setup/menu_exchange.h"
#include "setup/transfer_pause.h"
#include "support/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"

#include <gtest/gtest.h>

namespace {

using TChunks = qx::TScriptedLink::TChunks;

using qxtest::Answer;
using qxtest::kClock;

qx::TDeviceMenu SomeMenu()
{
    qx::TDeviceMenu menu;
    menu.TextLines = {"Station 4", "", "old line", "x"};
    menu.Timestore = 12;
    menu.Condition = 3;
    menu.Startlimit = 40;
    menu.Contrast = 60;
    menu.Light = 0;
    menu.Beep = 1;
    menu.Filter = 7;
    return menu;
}

class MenuExchangeTest : public ::testing::Test {
protected:
    void SetUp() override { qxtest::ChooseCom(port_, 1); }

    qx::TScriptedLink link_;
    qx::TComPort port_{link_};
};

TEST_F(MenuExchangeTest, ReadFillsTheBlockAndTheClock)
{
    link_.ReplyAlways("T", {Answer});
    link_.Reply(
        "E", {qxtest::DeviceMenuReply({"Zkus^ebni` stanice", "Brzdova` zkous^ka", "", "Tel. 000"},
                                      {5, 2, 20, 75, 3, 1, 0})});
    link_.Reply("A", {kClock});
    qx::TDeviceMenu menu;
    QByteArray clock = "Device time";
    ASSERT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::Whole);

    EXPECT_EQ(menu.TextLines[0], "Zku\x9A"
                                 "ebn\xED stanice" +
                                     QByteArray(26, ' '));
    EXPECT_EQ(menu.TextLines[1], "Brzdov\xE1 zkou\x9Aka" + QByteArray(27, ' '));
    EXPECT_EQ(menu.TextLines[2], QByteArray(44, ' '));
    EXPECT_EQ(menu.Values(), (std::array<int, 7>{5, 2, 20, 75, 1, 1, 0}));
    EXPECT_EQ(clock, "14:05:09  21.03.2024");
    EXPECT_EQ(link_.Writes(), (QList<QByteArray>{"T", "E", "A", "Q"}));
    // The transfer pause first; fixed-length reads do not wait for the line to fall silent: only
    // the attention read does.
    EXPECT_EQ(link_.ElapsedMs(), qx::TransferPauseMs + 700);
}

TEST_F(MenuExchangeTest, AttentionGetsFiveReads)
{
    link_.Reply("T", {"", "", "", "", Answer});
    link_.Reply("E", {qxtest::DeviceMenuReply({"a", "b", "c", "d"}, {5, 2, 20, 75, 1, 1, 0})});
    link_.Reply("A", {kClock});
    qx::TDeviceMenu menu;
    QByteArray clock;
    EXPECT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::Whole);
}

TEST_F(MenuExchangeTest, SilentInstrumentEmptiesTheLinesAndKeepsTheRest)
{
    qx::TDeviceMenu menu = SomeMenu();
    QByteArray clock = "10:00:00  01.01.2024";
    EXPECT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::NotRead);
    EXPECT_EQ(link_.Writes(), QList<QByteArray>{"T"}); // no 'Q' after a failed attention
    EXPECT_EQ(link_.ElapsedMs(), qx::TransferPauseMs + 5 * 700);
    EXPECT_EQ(menu.TextLines, (std::array<QByteArray, 4>{}));
    EXPECT_EQ(menu.Values(), SomeMenu().Values());
    EXPECT_EQ(clock, "10:00:00  01.01.2024");
}

// Answers cut short: nothing of an earlier read is taken for a line, a value or the clock.
TEST_F(MenuExchangeTest, ShortAnswersLeaveValuesAndClock)
{
    link_.ReplyAlways("T", {Answer});
    link_.Reply("E", {qxtest::DeviceMenuReply({"first", "second", "third", "fourth"},
                                              {9, 1, 10, 20, 1, 0, 2})});
    link_.Reply("A", {kClock});
    qx::TDeviceMenu menu;
    QByteArray clock;
    ASSERT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::Whole);
    ASSERT_EQ(clock, "14:05:09  21.03.2024");
    const qx::TDeviceMenu first = menu;

    // The second read gets one short line and nothing else: the rest of the block and the
    // clock are not waited for.
    link_.ClearWritten();
    const qint64 before = link_.ElapsedMs();
    link_.Reply("E", {"Short"});
    ASSERT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::Cut);
    EXPECT_EQ(menu.TextLines, (std::array<QByteArray, 4>{"Short", "", "", ""}));
    EXPECT_EQ(menu.Values(), first.Values());
    EXPECT_EQ(clock, "14:05:09  21.03.2024");
    EXPECT_EQ(link_.Written(), "TEQ");
    // The pause before it and one line's wait for the bytes that did not come.
    EXPECT_LT(link_.ElapsedMs() - before, 600 + 3000);

    // Lines whole, the value block cut at 34 bytes; the clock is not asked for.
    link_.ClearWritten();
    link_.Reply(
        "E",
        {qxtest::DeviceMenuReply({"1", "2", "3", "4"}, {1, 1, 1, 1, 1, 1, 1}).left(4 * 47 + 34)});
    ASSERT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::Cut);
    EXPECT_EQ(menu.TextLines[3], "4" + QByteArray(43, ' '));
    EXPECT_EQ(menu.Values(), first.Values());
    EXPECT_EQ(clock, "14:05:09  21.03.2024");
    EXPECT_EQ(link_.Written(), "TEQ");

    // A clock answer cut short leaves the clock as it was; the block itself came whole.
    link_.Reply("E", {qxtest::DeviceMenuReply({"1", "2", "3", "4"}, {1, 1, 1, 1, 1, 1, 1})});
    link_.Reply("A", {kClock.left(19)});
    ASSERT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::Whole);
    EXPECT_EQ(clock, "14:05:09  21.03.2024");
}

TEST_F(MenuExchangeTest, ReadLeavesABusyPortAlone)
{
    link_.ReplyAlways("T", {Answer});
    qx::TExchangeFrame other(port_);
    qx::TDeviceMenu menu = SomeMenu();
    QByteArray clock;
    EXPECT_EQ(qx::ReadDeviceMenu(port_, menu, clock), qx::TMenuRead::NotRead);
    EXPECT_EQ(menu, SomeMenu());
    EXPECT_TRUE(link_.Written().isEmpty());
    EXPECT_EQ(link_.ElapsedMs(), 0);
}

TEST_F(MenuExchangeTest, WriteSendsClockLinesAndValues)
{
    link_.ReplyAlways("T", {Answer});
    qx::TDeviceMenu menu = SomeMenu();
    menu.TextLines[1] = "\xF8"
                        "ada\r\n2";
    int clockReads = 0;
    const auto now = [&clockReads] {
        ++clockReads;
        return QDateTime(QDate(2024, 3, 3), QTime(7, 5, 9));
    };
    ASSERT_TRUE(qx::WriteDeviceMenu(port_, menu, now));
    EXPECT_EQ(clockReads, 1);
    const QList<QByteArray> expected{"T",
                                     "I=07:05:09=03.03.24",
                                     "T",
                                     "S",
                                     "Station 4" + QByteArray(35, ' ') + '\n',
                                     "r^ada  2" + QByteArray(36, ' ') +
                                         '\n', // line ends inside a line go as blanks
                                     "old line" + QByteArray(36, ' ') + '\n',
                                     "x" + QByteArray(43, ' ') + '\n',
                                     QByteArray("012\0\0"
                                                "003\0\0"
                                                "040\0\0"
                                                "060\0\0"
                                                "000\0\0"
                                                "001\0\0"
                                                "007\0\0",
                                                35),
                                     "T",
                                     "Q"};
    EXPECT_EQ(link_.Writes(), expected);
    // A transfer pause after the clock text, each line and the values; three attention reads.
    EXPECT_EQ(link_.ElapsedMs(), 6 * qx::TransferPauseMs + 3 * 700);
}

TEST_F(MenuExchangeTest, WriteAttentionAfterTheClockTakesSilenceForTheEarlierAnswer)
{
    struct Case {
        const char *name;
        QList<TChunks> answers; // to the first, second and third 'T'
        bool sent;              // the block went out
        bool written;           // and the instrument answered after it
        QList<QByteArray> ends; // the last writes
    } cases[] = {
        {"silent after the clock", {{Answer}, {}, {Answer}}, true, true, {"T", "Q"}},
        {"late after the clock", {{Answer}, {"", Answer}, {Answer}}, true, true, {"T", "Q"}},
        {"wrong after the clock",
         {{Answer}, {"T\r\n?"}, {}},
         false,
         false,
         {"I=07:05:09=03.03.24", "T"}},
        {"silent at first", {{}, {Answer}, {Answer}}, false, false, {"T"}},
        // The closing answer says the block arrived: without one the write failed.
        {"wrong at the end", {{Answer}, {Answer}, {"junk"}}, true, false, {"T", "Q"}},
        {"silent at the end", {{Answer}, {Answer}, {}}, true, false, {"T", "Q"}},
    };
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        for (const TChunks &answer : c.answers)
            link.Reply("T", answer);
        EXPECT_EQ(qx::WriteDeviceMenu(port, SomeMenu(),
                                      [] { return QDateTime(QDate(2024, 3, 3), QTime(7, 5, 9)); }),
                  c.written)
            << c.name;
        EXPECT_EQ(link.Writes().contains("S"), c.sent) << c.name;
        EXPECT_EQ(link.Writes().mid(link.Writes().size() - c.ends.size()), c.ends) << c.name;
    }
}

// The line goes away part-way (an instrument unplugged): the write fails at the first byte that
// does not go out and sends nothing after it.
TEST_F(MenuExchangeTest, WriteFailsWhenTheLineGoesAway)
{
    const QList<QByteArray> all{
        "T", "I=07:05:09=03.03.24", "T", "S", "line 1", "line 2", "line 3", "line 4", "values", "T",
        "Q"};
    for (int goneAfter = 1; goneAfter < all.size(); ++goneAfter) {
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        link.ReplyAlways("T", {Answer});
        link.FailWritesAfter(goneAfter);
        EXPECT_FALSE(qx::WriteDeviceMenu(port, SomeMenu(), [] {
            return QDateTime(QDate(2024, 3, 3), QTime(7, 5, 9));
        })) << goneAfter;
        EXPECT_EQ(link.Writes().size(), goneAfter);
    }
}

TEST_F(MenuExchangeTest, AnEmptyAttentionReadWithoutAnEarlierAnswerFails)
{
    qx::TExchangeFrame frame(port_);
    EXPECT_FALSE(
        frame.Attention(qx::AttentionReads, qx::TExchangeFrame::TEmptyRead::RepeatsLastAnswer));
    EXPECT_EQ(link_.ElapsedMs(), 2100);
}

TEST_F(MenuExchangeTest, WriteRefusedWhileAGroupHasNoSelection)
{
    link_.ReplyAlways("T", {Answer});
    qx::TDeviceMenu menu = SomeMenu();
    menu.Beep = qx::NoSelection;
    EXPECT_FALSE(qx::WriteDeviceMenu(port_, menu));
    EXPECT_TRUE(link_.Written().isEmpty());
}

} // namespace
