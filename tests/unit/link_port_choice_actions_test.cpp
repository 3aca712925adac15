#include "link/exchange_frame.h"
#include "link/port_choice_actions.h"
#include "link/port_choice_file.h"
#include "link/port_names.h"

#include "instrument_replies.h"
#include "port_fixture.h"

#include <set>

namespace {

class PortChoiceActions : public qxtest::FolderPortTest {
protected:
    void SetUp() override
    {
        FolderPortTest::SetUp();
        seen_.fill(0);
        // COM numbers resolve to their usual devices, whatever the environment points them at.
        for (int n = 1; n <= 99; ++n)
            qunsetenv(QByteArray("QX4718_COM") + QByteArray::number(n));
    }
    // Only these COM numbers exist on the PC, each a serial port the system lists.
    void present(std::set<int> ports)
    {
        QStringList paths;
        for (int n : ports)
            paths << qx::ResolveComDevice(n, folder_);
        link_.SetOpenable([paths](const QString &path) { return paths.contains(path); });
        link_.SetSerialPortNames(paths);
    }

    qx::TPortSeenFlags seen_;
};

TEST_F(PortChoiceActions, SearchChoosesTheHighestPortThatOpens)
{
    present({3, 7});
    seen_[100] = 1;
    const auto search = qx::FindComPorts(port_);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->Chosen, 7);
    qx::MarkSearchedPorts(*search, seen_);
    for (int i = 0; i <= 99; ++i)
        EXPECT_EQ(seen_[i], i == 0 || i == 3 || i == 7 ? 1 : 0) << i;
    EXPECT_EQ(seen_[100], 1); // the empty entry is not searched
    EXPECT_EQ(list_.SelectedIndex(), 7);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(port_.com_device_name(), QStringLiteral("\\\\.\\COM7"));
    EXPECT_EQ(list_.OnLineEnabled(), true);
    EXPECT_EQ(list_.GreenCircle(), true);
    // The choice takes effect without being saved.
    EXPECT_TRUE(port_.com_choice_loaded());
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), std::nullopt);
}

// A port counts as found when it opens and is a listed serial port or was named by the user;
// an unlisted ttyS that opens (no UART behind it) is not taken although it is the highest.
TEST_F(PortChoiceActions, SearchCountsListedOrNamedPortsOnly)
{
    qputenv("QX4718_COM5", "/dev/pts/4");
    writeFile(QStringLiteral("INICom.map"), "20=/dev/pts/7\n70=/tmp/gone\n");
    const QStringList opens{"/dev/ttyUSB0", "/dev/pts/4", "/dev/pts/7", "/dev/ttyS0",
                            "/dev/ttyS31"};
    link_.SetOpenable([opens](const QString &path) { return opens.contains(path); });
    link_.SetSerialPortNames({"/dev/ttyUSB0", "ttyUSB0", "/dev/ttyS1", "ttyS1"});
    link_.SetOpenFailure("/dev/ttyS1", {qx::TPortOpenFailureKind::InUse, {}});

    const auto search = qx::FindComPorts(port_);
    qunsetenv("QX4718_COM5");
    ASSERT_TRUE(search);
    qx::MarkSearchedPorts(*search, seen_);
    const qx::TPortSearchReport &report = search->Entries;

    struct Case {
        int port;
        const char *device;
        bool named, listed, opened, found;
        qx::TPortOpenFailureKind failure;
    } cases[] = {
        {1, "/dev/ttyUSB0", false, true, true, true, qx::TPortOpenFailureKind::None},
        {5, "/dev/pts/4", true, false, true, true, qx::TPortOpenFailureKind::None},
        {20, "/dev/pts/7", true, false, true, true, qx::TPortOpenFailureKind::None},
        {33, "/dev/ttyS0", false, false, true, false, qx::TPortOpenFailureKind::None},
        {34, "/dev/ttyS1", false, true, false, false, qx::TPortOpenFailureKind::InUse},
        {64, "/dev/ttyS31", false, false, true, false, qx::TPortOpenFailureKind::None},
        {2, "/dev/ttyUSB1", false, false, false, false, qx::TPortOpenFailureKind::NotFound},
        {70, "/tmp/gone", true, false, false, false, qx::TPortOpenFailureKind::NotFound},
        {71, "", false, false, false, false, qx::TPortOpenFailureKind::NotFound},
    };
    ASSERT_EQ(report.size(), 99u);
    for (const auto &c : cases) {
        const qx::TPortSearchEntry &entry = report[std::size_t(c.port - 1)];
        EXPECT_EQ(entry.Port, c.port);
        EXPECT_EQ(entry.Device, QString::fromLatin1(c.device)) << c.port;
        EXPECT_EQ(entry.Named, c.named) << c.port;
        EXPECT_EQ(entry.Listed, c.listed) << c.port;
        EXPECT_EQ(entry.Opened, c.opened) << c.port;
        EXPECT_EQ(entry.Found(), c.found) << c.port;
        EXPECT_EQ(entry.Failure.Kind, c.failure) << c.port;
        EXPECT_EQ(seen_[std::size_t(c.port)], c.found ? 1 : 0) << c.port;
    }
    EXPECT_EQ(list_.SelectedIndex(), 20);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(port_.com_device_path(), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(list_.ShownFailure(), qx::TPortOpenFailure{});
}

// Every open of the chosen port tells the window why it failed, or that it did not.
TEST_F(PortChoiceActions, ClickShowsWhyThePortDidNotOpen)
{
    present({3});
    link_.SetOpenFailure("/dev/ttyUSB3", {qx::TPortOpenFailureKind::PermissionDenied, {}});
    link_.SetOpenFailure("/dev/ttyUSB4", {qx::TPortOpenFailureKind::Other, "Input/output error"});
    port_.set_com_choice_loaded(true);
    struct Case {
        int index;
        qx::TPortOpenFailure shown;
    } cases[] = {
        {3, {}},
        {4, {qx::TPortOpenFailureKind::PermissionDenied, {}}},
        {5, {qx::TPortOpenFailureKind::Other, "Input/output error"}},
        {6, {qx::TPortOpenFailureKind::NotFound, {}}},
        {100, {qx::TPortOpenFailureKind::NotFound, {}}}, // the empty entry names no device
        {0, {}},                                         // OFF closes on purpose
    };
    for (const auto &c : cases) {
        list_.SetSelectedIndex(c.index);
        ASSERT_TRUE(qx::ClickPortEntry(port_, seen_));
        EXPECT_EQ(list_.ShownFailure(), c.shown) << c.index;
        EXPECT_EQ(port_.OpenFailure(), c.shown) << c.index;
    }
}

TEST_F(PortChoiceActions, SearchWithoutPortsLeavesCom99Selected)
{
    present({});
    const auto search = qx::FindComPorts(port_);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->Chosen, 0);
    qx::MarkSearchedPorts(*search, seen_);
    EXPECT_EQ(list_.SelectedIndex(), 99);
    EXPECT_FALSE(port_.com_handle());
    EXPECT_EQ(list_.OnLineEnabled(), false);
    EXPECT_EQ(list_.GreenCircle(), false);
    EXPECT_EQ(seen_[0], 1);
    EXPECT_EQ(seen_[99], 0);
}

// Among the found ports the instrument's own wins: the link test runs from the highest found
// down, each port opened with the short time-outs, until one answers.
TEST_F(PortChoiceActions, SearchPrefersThePortOnWhichTheInstrumentAnswers)
{
    using TAnswer = qx::TPortSearchEntry::TAnswer;
    present({3, 5, 7});
    link_.Reply("T", {}); // COM 7 stays silent
    link_.ReplyAlways("T", {qxtest::Answer});
    link_.ReplyAlways("V", {QByteArray("QX4718-V9 No.0153\0", 18)});
    const auto search = qx::FindComPorts(port_);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->Chosen, 5);
    const qx::TPortSearchReport &entries = search->Entries;
    EXPECT_EQ(entries[6].Answer, TAnswer::Silent);
    EXPECT_EQ(entries[4].Answer, TAnswer::Answered);
    EXPECT_EQ(entries[4].Identity, "QX4718-V9 No.0153");
    EXPECT_EQ(entries[2].Answer, TAnswer::NotTried); // below the one that answered
    EXPECT_EQ(link_.Written(), "TTVQ");
    EXPECT_EQ(list_.SelectedIndex(), 5);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(link_.Timeouts().Interval, qx::NormalTimeouts.Interval); // the choice opens as ever
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), std::nullopt);
}

TEST_F(PortChoiceActions, SearchWithoutAnAnswerTakesTheHighestFound)
{
    using TAnswer = qx::TPortSearchEntry::TAnswer;
    present({3, 7});
    const auto search = qx::FindComPorts(port_);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->Chosen, 7);
    EXPECT_EQ(search->Entries[6].Answer, TAnswer::Silent);
    EXPECT_EQ(search->Entries[2].Answer, TAnswer::Silent);
    EXPECT_EQ(link_.Written(), "TT");
    // Three silent reads of 70 ms a port.
    EXPECT_EQ(link_.ElapsedMs(), 2 * 3 * qx::ShortTimeouts.Total(1));
    EXPECT_EQ(list_.SelectedIndex(), 7);
    EXPECT_TRUE(port_.com_handle());
}

// Program exit during the search: it ends between two ports, closed, with nothing chosen.
TEST_F(PortChoiceActions, SearchStopsBetweenPortsWhenAsked)
{
    present({3, 7});
    const auto search = qx::FindComPorts(port_, [this] { return list_.SelectedIndex() == 5; });
    ASSERT_TRUE(search);
    EXPECT_EQ(search->Entries.size(), 5u);
    EXPECT_EQ(search->Chosen, 0);
    EXPECT_FALSE(port_.com_handle());
}

TEST_F(PortChoiceActions, ActivationLoadsTheFileAndOpens)
{
    present({7});
    ASSERT_TRUE(qx::ActivatePortWindow(port_, seen_));
    EXPECT_TRUE(link_.OpenedPaths().isEmpty()); // no file yet: nothing opens
    EXPECT_EQ(seen_[0], 1);

    qx::WritePortChoiceFile(folder_, 7);
    ASSERT_TRUE(qx::ActivatePortWindow(port_, seen_));
    EXPECT_EQ(list_.SelectedIndex(), 7);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(seen_[7], 1);
}

TEST_F(PortChoiceActions, ClickOpensOnlyOnceAChoiceIsLoaded)
{
    present({3});
    list_.SetSelectedIndex(3);
    ASSERT_TRUE(qx::ClickPortEntry(port_, seen_));
    EXPECT_FALSE(port_.com_handle());
    EXPECT_EQ(seen_[3], 0); // drawn purple although the port exists

    port_.set_com_choice_loaded(true);
    struct Case {
        int index;
        bool open;
        int mark;
    } cases[] = {
        {3, true, 3}, {4, false, 4}, {100, false, 100}, {0, false, 0}, {-1, false, 0},
    };
    for (const auto &c : cases) {
        seen_[c.mark] = c.open ? 0 : 1;
        list_.SetSelectedIndex(c.index);
        ASSERT_TRUE(qx::ClickPortEntry(port_, seen_));
        EXPECT_EQ(port_.com_handle(), c.open) << c.index;
        EXPECT_EQ(seen_[c.mark], c.open ? 1 : 0) << c.index;
    }
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), std::nullopt);
}

TEST_F(PortChoiceActions, OkSavesAndMakesTheChoiceEffective)
{
    present({3, 6});
    // No choice loaded yet: the click opened nothing.
    list_.SetSelectedIndex(6);
    ASSERT_TRUE(qx::ConfirmPortChoice(port_));
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), 6);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(port_.com_device_name(), QStringLiteral("\\\\.\\COM6"));

    // An open port is closed and the choice read back from the file.
    list_.SetSelectedIndex(3);
    ASSERT_TRUE(qx::ConfirmPortChoice(port_));
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), 3);
    EXPECT_EQ(list_.SelectedIndex(), 3);
    EXPECT_EQ(port_.com_device_name(), QStringLiteral("\\\\.\\COM3"));
    EXPECT_TRUE(port_.com_handle());
}

TEST_F(PortChoiceActions, ABusyPortIsLeftAlone)
{
    present({3});
    list_.SetSelectedIndex(3);
    port_.set_com_choice_loaded(true);
    port_.com_open();
    const qsizetype opens = link_.OpenedPaths().size();
    qx::TExchangeFrame running(port_);
    EXPECT_FALSE(qx::FindComPorts(port_));
    EXPECT_FALSE(qx::ClickPortEntry(port_, seen_));
    EXPECT_FALSE(qx::ConfirmPortChoice(port_));
    EXPECT_FALSE(qx::ActivatePortWindow(port_, seen_));
    EXPECT_EQ(link_.OpenedPaths().size(), opens);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(seen_, qx::TPortSeenFlags{});
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), std::nullopt);
}

} // namespace
