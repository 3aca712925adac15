// The link test of the main window ("COM Test") and of the serial port window ("On line") over the
// real serial link.
#include "program_over_sim.h"

#include "link/port_window.h"
#include "measure/main_window.h"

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

} // namespace
