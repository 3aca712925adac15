#include "link/exchange_frame.h"
#include "link/port_choice_actions.h"
#include "link/port_choice_file.h"
#include "link/port_names.h"

#include "port_fixture.h"

#include <set>

namespace {

class PortChoiceActions : public qxtest::FolderPortTest {
protected:
    void SetUp() override
    {
        FolderPortTest::SetUp();
        seen_.fill(0);
    }
    // Only these COM numbers exist on the PC.
    void present(std::set<int> ports)
    {
        link_.SetOpenable([this, ports](const QString &path) {
            for (int n : ports)
                if (path == qx::ResolveComDevice(n, folder_))
                    return true;
            return false;
        });
    }

    qx::TPortSeenFlags seen_;
};

TEST_F(PortChoiceActions, SearchChoosesTheHighestPortThatOpens)
{
    present({3, 7});
    seen_[100] = 1;
    ASSERT_TRUE(qx::FindComPorts(port_, seen_));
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

TEST_F(PortChoiceActions, SearchWithoutPortsLeavesCom99Selected)
{
    present({});
    ASSERT_TRUE(qx::FindComPorts(port_, seen_));
    EXPECT_EQ(list_.SelectedIndex(), 99);
    EXPECT_FALSE(port_.com_handle());
    EXPECT_EQ(list_.OnLineEnabled(), false);
    EXPECT_EQ(list_.GreenCircle(), false);
    EXPECT_EQ(seen_[0], 1);
    EXPECT_EQ(seen_[99], 0);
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
    EXPECT_FALSE(qx::FindComPorts(port_, seen_));
    EXPECT_FALSE(qx::ClickPortEntry(port_, seen_));
    EXPECT_FALSE(qx::ConfirmPortChoice(port_));
    EXPECT_FALSE(qx::ActivatePortWindow(port_, seen_));
    EXPECT_EQ(link_.OpenedPaths().size(), opens);
    EXPECT_TRUE(port_.com_handle());
    EXPECT_EQ(seen_, qx::TPortSeenFlags{});
    EXPECT_EQ(qx::ReadPortChoiceFile(folder_), std::nullopt);
}

} // namespace
