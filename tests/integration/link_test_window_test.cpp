// The link test of the main window ("COM Test") and of the serial port window ("On line") over the
// real serial link.
#include "program_over_sim.h"

#include "../support/pseudo_terminal.h"
#include "link/port_window.h"
#include "measure/main_window.h"

#include <QFile>

namespace {

const QString kIdentity = QStringLiteral("QX4718-V9 No.0153 FW 9.14");

class LinkTestOverSim : public ProgramOverSim {};

TEST_F(LinkTestOverSim, ComTestReportsTheIdentity)
{
    for (const QStringList &options :
         {QStringList{}, QStringList{QStringLiteral("--fault"), QStringLiteral("leading-zero")}}) {
        StartWith(options);
        windows->Form2()->ui.BitBtn3->click();
        ASSERT_TRUE(WaitForJob());
        ASSERT_EQ(dialogs.messages.size(), 1) << options.join(' ').toStdString();
        EXPECT_EQ(dialogs.messages[0],
                  QStringLiteral("COM1 (%1)|Connect OK:\n").arg(link) + kIdentity);
        EXPECT_EQ(dialogs.icons[0], qx::TBoxIcon::Information);
        TearDown();
        dialogs.messages.clear();
        dialogs.icons.clear();
    }
}

TEST_F(LinkTestOverSim, NoAnswerToIdentityIsCantConnect)
{
    StartWith({QStringLiteral("--fault"), QStringLiteral("no-v")});
    windows->Form2()->ui.COMTest->trigger();
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("COM1 (%1)|Can't connect").arg(link));
    EXPECT_EQ(dialogs.icons[0], qx::TBoxIcon::Warning);

    // "On line" runs the whole exchange once more before it reports.
    windows->COMForm()->ui.OnLineBtn->click();
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1], QStringLiteral("COM1 (%1)|Can't connect").arg(link));
    EXPECT_FALSE(windows->COMForm()->ui.OnLineBtn->isHidden());
}

TEST_F(LinkTestOverSim, OnLineSavesTheChoiceAndConnects)
{
    StartWith({});
    TCOMForm &com = *windows->COMForm();
    com.FormActivate();
    EXPECT_EQ(com.SelectedIndex(), 1);
    EXPECT_TRUE(qx::ProgramPort().com_handle());
    EXPECT_EQ(com.ui.COM->item(1)->foreground().color(), TCOMForm::SeenColour());
    EXPECT_EQ(com.ui.COM->item(1)->toolTip(), link);
    com.ui.OnLineBtn->click();
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("COM1 (%1)|Connect OK:\n").arg(link) + kIdentity);
}

// "Find COM" over two pseudo-terminals: the instrument answers on COM 98, nothing on COM 99
// (the highest that opens, which the search took before).
TEST_F(LinkTestOverSim, FindComChoosesThePortOnWhichTheInstrumentAnswers)
{
    StartWith({});
    qxtest::PseudoTerminal silent;
    ASSERT_FALSE(silent.slavePath().isEmpty());
    qunsetenv("QX4718_COM1");
    qputenv("QX4718_COM98", QFile::encodeName(link));
    qputenv("QX4718_COM99", QFile::encodeName(silent.slavePath()));
    TCOMForm &com = *windows->COMForm();
    com.ui.FindBtn->click();
    const bool ended = WaitForJob();
    qunsetenv("QX4718_COM98");
    qunsetenv("QX4718_COM99");
    ASSERT_TRUE(ended);
    EXPECT_EQ(com.SelectedIndex(), 98);
    EXPECT_TRUE(qx::ProgramPort().com_handle());
    EXPECT_EQ(qx::ProgramPort().com_device_path(), link);
    EXPECT_EQ(com.PortSeen()[98], 1);
    EXPECT_EQ(com.PortSeen()[99], 1);        // found, though silent
    EXPECT_EQ(silent.receive(2, 1000), "T"); // the link test's first byte, nothing after it
}

} // namespace
