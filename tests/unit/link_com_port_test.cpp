/*
 * Tests the COM port object with the fixture's scripted link, its port-choice list and its folder.
 * The choice in INICom.ini is read on the first open only; after that, the list's selection
 * decides. Each open outcome is shown on the list's OnLine button and green circle. Byte, block
 * and fixed reads are checked against time-outs measured on the link's clock.
 */
#include "link/port_names.h"

#include "port_fixture.h"

namespace {

class ComPortTest : public qxtest::FolderPortTest {
protected:
    // Writes the port choice into INICom.ini in the fixture folder.
    void writeChoice(const QByteArray &digits) { writeFile(QStringLiteral("INICom.ini"), digits); }
    QString pathOf(int n) const { return qx::ResolveComDevice(n, folder_); }
    // An open port on COM 3 with the link's clock at zero.
    void openCom3()
    {
        qxtest::ChooseCom(port_, 3);
        port_.com_open();
        ASSERT_TRUE(port_.com_handle());
    }
};

TEST_F(ComPortTest, WithoutChoiceNothingOpens)
{
    // With no choice file, the choice stays unloaded, no path is tried, and the button and circle
    // are never set.
    port_.com_open();
    EXPECT_FALSE(port_.com_choice_loaded());
    EXPECT_FALSE(port_.com_handle());
    EXPECT_TRUE(link_.OpenedPaths().isEmpty());
    EXPECT_FALSE(list_.OnLineEnabled().has_value());
    EXPECT_FALSE(list_.GreenCircle().has_value());

    // Exchanges then find the port closed.
    EXPECT_FALSE(port_.com_write_byte('T'));
    // Exchanges on the closed port read 0xFF with byte_ok 0 and write nothing.
    EXPECT_EQ(port_.com_read_byte(), 0xFF);
    EXPECT_EQ(port_.com_byte_ok(), 0);
    EXPECT_TRUE(link_.Written().isEmpty());
}

TEST_F(ComPortTest, ChoiceFileIsReadOnceThenTheListRules)
{
    writeChoice("07");
    port_.com_open();
    EXPECT_TRUE(port_.com_choice_loaded());
    EXPECT_EQ(list_.SelectedIndex(), 7);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(link_.OpenedPaths(), QStringList{pathOf(7)});
    EXPECT_EQ(link_.Timeouts().Constant, qx::NormalTimeouts.Constant);
    EXPECT_EQ(port_.com_device_name(), QStringLiteral("\\\\.\\COM7"));
    EXPECT_EQ(port_.com_device_path(), pathOf(7));
    EXPECT_EQ(list_.OnLineEnabled(), true);
    EXPECT_EQ(list_.GreenCircle(), true);

    // The second open ignores the changed file: the list keeps 7, and the same port is opened once
    // more.
    writeChoice("03");
    port_.com_open();
    EXPECT_EQ(list_.SelectedIndex(), 7);
    EXPECT_EQ(link_.OpenedPaths().size(), 2);
}

TEST_F(ComPortTest, OpenOutcomeShowsOnButtonAndCircles)
{
    // Only COM12 can open. Index 0 names COM-OFF and index 100 is the empty entry; neither is
    // tried. COM9 is tried and fails. The button and circle always follow the outcome.
    link_.SetOpenable([this](const QString &path) { return path == pathOf(12); });
    port_.set_com_choice_loaded(true);
    struct Case {
        int index;
        bool open;
        const char *name;
        bool tried;
    } cases[] = {
        {12, true, "\\\\.\\COM12", true},    {0, false, "\\\\.\\COM-OFF", false},
        {12, true, "\\\\.\\COM12", true},    {9, false, "\\\\.\\COM9", true}, // absent or in use
        {100, false, "\\\\.\\COM:0", false},                                  // the empty entry
    };
    for (const auto &c : cases) {
        list_.SetSelectedIndex(c.index);
        const qsizetype tries = link_.OpenedPaths().size();
        port_.com_open();
        EXPECT_EQ(port_.com_handle(), c.open) << c.index;
        EXPECT_EQ(port_.com_device_name(), QString::fromLatin1(c.name));
        EXPECT_EQ(link_.OpenedPaths().size() - tries, c.tried ? 1 : 0) << c.index;
        EXPECT_EQ(list_.OnLineEnabled(), c.open);
        EXPECT_EQ(list_.GreenCircle(), c.open);
    }
}

TEST_F(ComPortTest, FastOpenUsesShortSetAndLeavesTheCircles)
{
    openCom3();
    // A failed fast open clears the button but leaves the circle green. A fast open that succeeds
    // uses the short set, so a silent read waits 70 ms instead of 700.
    link_.SetOpenable([](const QString &) { return false; });
    port_.com_open_fast();
    EXPECT_FALSE(port_.com_handle());
    EXPECT_EQ(list_.OnLineEnabled(), false);
    EXPECT_EQ(list_.GreenCircle(), true);
    link_.SetOpenable({});
    port_.com_open_fast();
    EXPECT_EQ(link_.Timeouts().Constant, qx::ShortTimeouts.Constant);

    port_.com_read_byte();
    EXPECT_EQ(link_.ElapsedMs(), 70);
}

TEST_F(ComPortTest, ByteReadsTellTimeoutFromReceivedFF)
{
    openCom3();
    // A silent read waits 700 ms and gives 0xFF with byte_ok 0. A 0xFF that is received gives the
    // same value with byte_ok 1 and no wait.
    EXPECT_EQ(port_.com_read_byte(), 0xFF);
    EXPECT_EQ(port_.com_byte_ok(), 0);
    EXPECT_EQ(link_.ElapsedMs(), 700);

    link_.Feed({QByteArray("\xFF\x41", 2)});
    EXPECT_EQ(port_.com_read_byte(), 0xFF);
    EXPECT_EQ(port_.com_byte_ok(), 1);
    EXPECT_EQ(port_.com_read_byte(), 0x41);
    EXPECT_EQ(port_.com_byte_ok(), 1);
    EXPECT_EQ(link_.ElapsedMs(), 700);
}

TEST_F(ComPortTest, BlockReadEndsAtSilenceOrWhenFull)
{
    openCom3();
    char buffer[120];
    std::fill(std::begin(buffer), std::end(buffer), '#');

    // With nothing fed, one 700 ms time-out returns 0 bytes. Of 150 fed bytes, the first read
    // fills 100 at once and leaves buffer[100] untouched. The second read takes the other 50, then
    // waits out one time-out.
    EXPECT_EQ(port_.com_read_block(buffer, 100), 0);
    EXPECT_EQ(link_.ElapsedMs(), 700);

    link_.Feed({QByteArray(150, 'a')});
    EXPECT_EQ(port_.com_read_block(buffer, 100), 100);
    EXPECT_EQ(link_.ElapsedMs(), 700); // full without waiting
    EXPECT_EQ(buffer[100], '#');

    EXPECT_EQ(port_.com_read_block(buffer, 100), 50); // the rest, then one time-out
    EXPECT_EQ(link_.ElapsedMs(), 1400);
    EXPECT_EQ(buffer[50], 'a'); // beyond the count the buffer keeps what it held
}

TEST_F(ComPortTest, ClosedPortIsOpenedByReadAndWrite)
{
    // A write opens the closed port. After com_close, a read opens the port again; reopening
    // empties the queues, so the scripted answer is lost, and two opens are seen.
    port_.set_com_choice_loaded(true);
    list_.SetSelectedIndex(4);
    link_.ReplyAlways("T", {QByteArray("T\r\n\0", 4)});
    EXPECT_TRUE(port_.com_write_byte('T'));
    EXPECT_TRUE(port_.com_handle());
    port_.com_close();
    EXPECT_FALSE(port_.com_handle());
    // Reopening empties the queues: the answer is gone.
    EXPECT_EQ(port_.com_read_byte(), 0xFF);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(port_.com_byte_ok(), 0);
    EXPECT_EQ(link_.OpenedPaths().size(), 2);
}

TEST_F(ComPortTest, FixedReadHonoursIntervalAndTotal)
{
    char buffer[47];
    EXPECT_EQ(port_.com_read_fixed(buffer, 47), 0); // closed: no open, no wait
    EXPECT_TRUE(link_.OpenedPaths().isEmpty());

    openCom3();
    link_.Feed({QByteArray(100, 'x')});
    // Of 100 fed bytes, two reads of 47 take no time. The third gets the last 6 and then waits the
    // 800 ms interval. A silent read of 36 waits 300 ms per byte plus 400 ms, that is 11200 ms.
    EXPECT_EQ(port_.com_read_fixed(buffer, 47), 47);
    EXPECT_EQ(port_.com_read_fixed(buffer, 47), 47);
    EXPECT_EQ(link_.ElapsedMs(), 0);
    EXPECT_EQ(port_.com_read_fixed(buffer, 47), 6); // short answer: interval time-out
    EXPECT_EQ(link_.ElapsedMs(), 800);
    EXPECT_EQ(port_.com_read_fixed(buffer, 36), 0); // silence: total time-out
    EXPECT_EQ(link_.ElapsedMs(), 800 + 300 * 36 + 400);
}

TEST_F(ComPortTest, PurgeDropsWhatWaits)
{
    openCom3();
    // Purging drops the fed "stale" bytes, so the next read times out.
    link_.Feed({"stale"});
    port_.com_purge();
    EXPECT_EQ(port_.com_read_byte(), 0xFF);
    EXPECT_EQ(port_.com_byte_ok(), 0);
}

TEST_F(ComPortTest, SavePortStoresTheSelectedEntry)
{
    // Saving stores the selected index as its decimal digits.
    list_.SetSelectedIndex(12);
    port_.com_save_port();
    EXPECT_EQ(readFile(QStringLiteral("INICom.ini")), QByteArray("12"));
}

} // namespace
