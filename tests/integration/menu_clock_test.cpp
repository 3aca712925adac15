// Menu read, write and read-back with the clock, through the device setup window and the real
// serial link.
#include "program_over_sim.h"

#include "link/exchange_frame.h"
#include "setup/setup_window.h"

#include <QDateTime>
#include <QTimer>

namespace {

// A write with its read-back takes about 20 s over the real line; this bound leaves room for a
// loaded machine.
constexpr int MenuJobBoundMs = 120000;

class MenuOverSim : public ProgramOverSim {
protected:
    TForm3 &form() { return *windows->Form3(); }
    // The instrument's clock as the window shows it; invalid when not in its form.
    QDateTime DeviceTime() const
    {
        return QDateTime::fromString(windows->Form3()->ui.Acas->text(),
                                     QStringLiteral("hh:mm:ss  dd.MM.yyyy"));
    }
    // Sets the instrument's clock by hand, outside the window.
    void SetDeviceClock(const QByteArray &setting)
    {
        qx::TExchangeFrame frame(qx::ProgramPort());
        ASSERT_TRUE(frame.EnsureOpen(qx::TExchangeFrame::TIfClosed::GiveUp));
        ASSERT_TRUE(frame.Attention(qx::AttentionReads));
        frame.Send(setting);
        frame.Finish();
    }
};

TEST_F(MenuOverSim, ReadWriteAndReadBackWithTheClock)
{
    StartWith({});
    form().ui.Read->click();
    ASSERT_TRUE(WaitForJob(MenuJobBoundMs));
    EXPECT_EQ(form().ui.Edit3->text().trimmed(), "Tel. 000 000 000");
    EXPECT_EQ(form().ui.Edit4->text().trimmed(), "");
    EXPECT_EQ(form().Menu().Values(), (std::array<int, 7>{5, 2, 20, 75, 1, 1, 0}));
    EXPECT_LT(std::abs(DeviceTime().secsTo(QDateTime::currentDateTime())), 120)
        << form().ui.Acas->text().toStdString();

    SetDeviceClock("I=08:30:00=02.01.01");
    form().ui.Read->click();
    ASSERT_TRUE(WaitForJob(MenuJobBoundMs));
    EXPECT_EQ(DeviceTime().date(), QDate(2001, 1, 2)) << form().ui.Acas->text().toStdString();

    form().ui.Edit1->setText(QString::fromUtf8("Zkušební stanice Brno"));
    form().ui.Edit2->setText(QString::fromUtf8("Řada 3\tžluť"));
    form().ui.Edit3->setText(QString(50, 'x'));
    form().ui.Edit4->setText("");
    form().ui.Timestore->setValue(17);
    form().ui.Condition_4->setChecked(true);
    form().ui.Startlimit->setValue(33);
    form().ui.Contrast->setValue(50);
    form().ui.Light_0->setChecked(true);
    form().ui.Beep_0->setChecked(true);
    form().ui.Filter_9->setChecked(true);
    const std::array<int, 7> written{17, 4, 33, 50, 0, 0, 9};
    ASSERT_EQ(form().Menu().Values(), written);
    form().ui.Write->click();
    // The write, then on the way down the read-back.
    ASSERT_TRUE(WaitForJob(MenuJobBoundMs));

    form().ui.New_po->trigger();
    form().ui.Acas->setText("Device time");
    form().ui.Read->click();
    ASSERT_TRUE(WaitForJob(MenuJobBoundMs));
    EXPECT_EQ(form().Menu().Values(), written);
    EXPECT_EQ(form().ui.Edit1->text().trimmed(), QString::fromUtf8("Zkušební stanice Brno"));
    EXPECT_EQ(form().ui.Edit2->text().trimmed(),
              QString::fromUtf8("Řada 3 žluť")); // the tab went as a blank
    EXPECT_EQ(form().ui.Edit3->text(), QString(44, 'x'));
    EXPECT_EQ(form().ui.Edit4->text().trimmed(), "");
    EXPECT_LT(std::abs(DeviceTime().secsTo(QDateTime::currentDateTime())), 120)
        << form().ui.Acas->text().toStdString();
    EXPECT_FALSE(form().ui.Read->isHidden());
    EXPECT_FALSE(form().ui.Write->isHidden());
}

TEST_F(MenuOverSim, SilentInstrumentLeavesValuesAndClock)
{
    StartWith({QStringLiteral("--fault"), QStringLiteral("silent")});
    form().ui.New_po->trigger();
    form().ui.Edit1->setText("kept?");
    form().ui.Acas->setText("10:00:00  01.01.2024");
    form().ui.Read->click();
    ASSERT_TRUE(WaitForJob(MenuJobBoundMs));
    EXPECT_EQ(form().ui.Edit1->text(), "");
    EXPECT_EQ(form().Menu(), qx::NewDeviceMenu());
    EXPECT_EQ(form().ui.Acas->text(), "10:00:00  01.01.2024");
}

// The instrument goes away while "Write menu" runs (during the pause after the clock, after the
// second attention exchange, among the header lines): the window says "Can't connect" and gives
// its controls back at once instead of reading back from an instrument that is gone.
class MenuWriteToAGoneInstrument : public MenuOverSim, public ::testing::WithParamInterface<int> {};

TEST_P(MenuWriteToAGoneInstrument, SaysCantConnect)
{
    StartWith({});
    form().ui.New_po->trigger();
    form().ui.Edit1->setText("kept");
    qx::ProgramPort().com_open();
    ASSERT_TRUE(qx::ProgramPort().com_handle());
    bool killed = false;
    QTimer::singleShot(GetParam(), [this, &killed] {
        sim.Kill();
        killed = true;
    });
    form().ui.Write->click();
    // The write and its pauses take over five seconds: the instrument is killed on the way.
    ASSERT_TRUE(WaitForJob(MenuJobBoundMs));
    EXPECT_TRUE(killed);
    EXPECT_EQ(dialogs.texts, QStringList{"Can't connect"});
    EXPECT_EQ(form().ui.Edit1->text(), "kept"); // no read-back, which would empty the lines
    EXPECT_FALSE(form().ui.Read->isHidden());
    EXPECT_FALSE(form().ui.Write->isHidden());
}

INSTANTIATE_TEST_SUITE_P(KilledAfterMs, MenuWriteToAGoneInstrument,
                         ::testing::Values(1200, 2000, 3500));

} // namespace
