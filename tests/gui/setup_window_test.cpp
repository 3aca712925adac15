/*
 * The tests drive the device setup window against a scripted instrument link that answers the
 * attention 'T', the menu read 'E' and the clock read 'A', and they check what the window sends,
 * shows and enables, and when. Reads and writes run through a sequencer ticked every 400 ms on the
 * link's clock, so each elapsed time is checked as a sum of intervals and transfer pauses.
 * HoldOnWrite stops the link at the first attention write, so the window's busy state can be
 * checked before GoOn lets the job finish and WaitForJob waits for its end. Other tests start a
 * read or write in ways that must not reach the link and check that nothing is written.
 */
#include "hold_on_write.h"
#include "scripted_window_set.h"
#include "setup_exchange_controls.h"
#include "window_system_wait.h"

#include "app/start_window.h"
#include "app/wait_window.h"
#include "link/exchange_frame.h"
#include "link/port_window.h"
#include "measure/main_window.h"
#include "setup/setup_window.h"
#include "setup/transfer_pause.h"

#include "../unit/instrument_replies.h"

#include <QRadioButton>
#include <QtTest/QTest>

namespace {

using qxtest::Answer;

class SetupWindowTest : public qxtest::ScriptedWindowSet {
protected:
    void SetUp() override
    {
        ScriptedWindowSet::SetUp();
        port.set_com_choice_loaded(true);
        windows->COMForm()->SetSelectedIndex(1);
    }
    TForm3 &form() { return *windows->Form3(); }
    THourForm &wait() { return *windows->HourForm(); }
    QColor PanelColour(QWidget *panel) { return panel->palette().color(QPalette::Window); }
    // A panel counts as highlighted only while its window colour is exactly TForm3::MenuColour.
    bool Highlighted(QWidget *panel) { return PanelColour(panel) == TForm3::MenuColour(); }
    void InstrumentAnswers()
    {
        link.ReplyAlways("T", {Answer});
        // The first text line is given in the instrument's encoding and the read turns it into
        // "Zkušební stanice", as the read test checks.
        link.ReplyAlways("E",
                         {qxtest::DeviceMenuReply({"Zkus^ebni` stanice", "Linka 2", "", "Tel."},
                                                  {12, 3, 40, 60, 0, 1, 7})});
        link.ReplyAlways("A", {qxtest::kClock});
    }
    // Holds the sequence's job at its first attention write, so that the window shows its stage.
    static bool IsAttention(const QByteArray &written) { return written == "T"; }
};

TEST_F(SetupWindowTest, StartsEmptyWithoutSelections)
{
    const qx::TDeviceMenu menu = form().Menu();
    // A fresh window has empty text lines, and the -1 entries are the radio groups that have no
    // choice yet.
    EXPECT_EQ(menu.Values(), (std::array<int, 7>{1, -1, 0, 0, -1, -1, -1}));
    EXPECT_EQ(menu.TextLines, (std::array<QByteArray, 4>{}));
}

TEST_F(SetupWindowTest, WriteRefusedWhileARadioGroupHasNoSelection)
{
    form().show();
    // Each case leaves one or more of the radio groups condition, filter, light and beep without a
    // choice and names the panel and the button that should take focus; when all four are empty,
    // the condition group is the one reported.
    struct Case {
        std::array<int, 4> selected; // condition, filter, light, beep
        QWidget *panel;
        const char *focus;
    } cases[] = {
        {{-1, -1, -1, -1}, form().ui.StartPanel, "Condition_0"},
        {{2, -1, 1, 1}, form().ui.StartPanel, "Filter_0"},
        {{2, 4, -1, 1}, form().ui.SwitchPanel, "Light_0"},
        {{2, 4, 1, -1}, form().ui.SwitchPanel, "Beep_0"},
    };
    int beeps = 0;
    for (const auto &c : cases) {
        qx::TDeviceMenu menu = form().Menu();
        menu.Condition = c.selected[0];
        menu.Filter = c.selected[1];
        menu.Light = c.selected[2];
        menu.Beep = c.selected[3];
        form().SetMenu(menu);
        form().ui.Write->click();
        // Each refused write beeps once more, so the count rises by one per case.
        EXPECT_EQ(dialogs.beeps, ++beeps) << c.focus;
        EXPECT_TRUE(Highlighted(c.panel)) << c.focus;
        ASSERT_TRUE(form().focusWidget()) << c.focus;
        EXPECT_EQ(form().focusWidget()->objectName(), c.focus);
        EXPECT_FALSE(windows->Worker().Running());
        // A click on the group gives the panel its face colour back.
        QTest::mouseClick(form().focusWidget(), Qt::LeftButton);
        EXPECT_FALSE(Highlighted(c.panel)) << c.focus;
    }
    // None of the four refused writes put anything on the link.
    EXPECT_TRUE(link.Written().isEmpty());
}

TEST_F(SetupWindowTest, MenuItemsHighlightThePanelOfTheirSetting)
{
    form().show();
    struct Case {
        QAction *item;
        QWidget *panel;
        QWidget *focus;
    } cases[] = {
        {form().ui.Sst1, form().ui.MeasPanel, form().ui.Timestore},
        {form().ui.Ctt1, form().ui.MeasPanel, form().ui.Contrast},
        {form().ui.Sdt1, form().ui.StartPanel, form().ui.Condition_0},
        {form().ui.Bgt1, form().ui.SwitchPanel, form().ui.Light_0},
        {form().ui.Txt3, form().ui.GroupBox4, form().ui.Edit3},
    };
    for (const auto &c : cases) {
        // Each menu item highlights the panel of its setting and gives focus to that setting's
        // control.
        c.item->trigger();
        EXPECT_TRUE(Highlighted(c.panel)) << c.item->objectName().toStdString();
        EXPECT_EQ(form().focusWidget(), c.focus) << c.item->objectName().toStdString();
    }
    // A click on a control or a label inside a panel clears only that panel's highlight: the start
    // panel, highlighted by Sdt1, stays highlighted after the light button is clicked.
    QTest::mouseClick(form().ui.Edit2, Qt::LeftButton);
    EXPECT_FALSE(Highlighted(form().ui.GroupBox4));
    QTest::mouseClick(form().ui.Label2, Qt::LeftButton); // "Sample setting time"
    EXPECT_FALSE(Highlighted(form().ui.MeasPanel));
    form().ui.Light_1->click();
    EXPECT_FALSE(Highlighted(form().ui.SwitchPanel));
    EXPECT_TRUE(Highlighted(form().ui.StartPanel));
}

TEST_F(SetupWindowTest, NewSetsDefaultsAndNewTextEmptiesTheLines)
{
    form().ui.Edit1->setText("line");
    form().ui.New_po->trigger();
    EXPECT_EQ(form().Menu(), qx::NewDeviceMenu());
    EXPECT_EQ(form().ui.TimestoreValue->text(), "= 5 s");
    EXPECT_EQ(form().ui.StartlimitValue->text(), "= 20 %");
    EXPECT_EQ(form().ui.ContrastValue->text(), "= 75 %");
    form().ui.Edit4->setText("line");
    form().ui.Contrast->setValue(30);
    EXPECT_EQ(form().ui.ContrastValue->text(), "= 30 %");
    // NewText clears the text lines but keeps the numbers, so the expected menu is New's with the
    // contrast changed to 30.
    form().ui.NewText->click();
    qx::TDeviceMenu expected = qx::NewDeviceMenu();
    expected.Contrast = 30;
    EXPECT_EQ(form().Menu(), expected);
}

// The sequence is ticked every 400 ms on the line's clock (virtual time here): a read begins at
// the first tick, reads at the second after the transfer pause and gives the controls back at the
// fifth.
TEST_F(SetupWindowTest, ReadMenuThroughTheSequencer)
{
    InstrumentAnswers();
    form().ui.Edit1->setText("old");
    qxtest::HoldOnWrite hold(link, IsAttention);
    form().ui.Read->click();
    // The read empties the text lines at once, before the instrument is asked anything.
    EXPECT_EQ(form().ui.Edit1->text(), "");
    ASSERT_TRUE(hold.Reached());
    EXPECT_EQ(link.ElapsedMs(), 2 * 400 + qx::TransferPauseMs);
    EXPECT_TRUE(port.com_handle());
    ASSERT_TRUE(qxtest::WaitUntil([this] { return form().ui.Read->isHidden(); }));
    EXPECT_TRUE(wait().isVisible());
    EXPECT_FALSE(wait().ui.Image3->isHidden());
    EXPECT_EQ(form().cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(qxtest::EnabledExchangeControls(form()), QStringList());

    hold.GoOn();
    ASSERT_TRUE(WaitForJob());
    // One attention, one menu read, one clock read and the closing Q make up the whole read.
    EXPECT_EQ(link.Writes(), (QList<QByteArray>{"T", "E", "A", "Q"}));
    // Each text line is padded to 44 bytes in the instrument's encoding: "Zkus^ebni` stanice" has
    // 18 bytes, so 26 spaces follow; "Linka 2" has 7, so 37 follow. The write below pads "R^ada",
    // 5 bytes, with 39 spaces in the same way.
    EXPECT_EQ(form().ui.Edit1->text(), QString::fromUtf8("Zkušební stanice") + QString(26, ' '));
    EXPECT_EQ(form().ui.Edit2->text(), "Linka 2" + QString(37, ' '));
    EXPECT_EQ(form().Menu().Values(), (std::array<int, 7>{12, 3, 40, 60, 0, 1, 7}));
    EXPECT_TRUE(form().ui.Condition_3->isChecked());
    EXPECT_EQ(form().ui.Acas->text(), "14:05:09  21.03.2024");
    EXPECT_EQ(form().ui.TimestoreValue->text(), "= 12 s");
    // The transfer pause starts the sequence's timing again, as it started the window timer: the
    // read (its pause and attention read) overran the interval, so the third tick came at once
    // after it, the fourth and fifth two and three intervals after the pause.
    EXPECT_EQ(link.ElapsedMs(), 2 * 400 + qx::TransferPauseMs + 3 * 400);
    EXPECT_FALSE(form().ui.Read->isHidden());
    EXPECT_FALSE(wait().isVisible());
    EXPECT_NE(form().cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(qxtest::EnabledExchangeControls(form()), qxtest::ExchangeControls(form()));
}

TEST_F(SetupWindowTest, WriteMenuThroughTheSequencerAndReadBack)
{
    InstrumentAnswers();
    form().ui.New_po->trigger();
    form().ui.Edit1->setText(QString::fromUtf8("Řada"));
    // The port is opened beforehand, and the first attention comes at 2 * 400 with no transfer
    // pause before it, unlike the read above.
    port.com_open();
    qxtest::HoldOnWrite hold(link, IsAttention);
    form().ui.Write->click();
    ASSERT_TRUE(hold.Reached());
    EXPECT_EQ(link.ElapsedMs(), 2 * 400);
    ASSERT_TRUE(qxtest::WaitUntil([this] { return form().ui.Write->isHidden(); }));
    EXPECT_TRUE(wait().isVisible());
    EXPECT_FALSE(wait().ui.Image1->isHidden());
    EXPECT_EQ(qxtest::EnabledExchangeControls(form()), QStringList());

    hold.GoOn();
    ASSERT_TRUE(WaitForJob());
    const QList<QByteArray> writes = link.Writes();
    // The 15 writes are the 11 of the write itself followed by the 4 of the read-back.
    ASSERT_EQ(writes.size(), 15);
    EXPECT_EQ(writes[3], "S");
    EXPECT_EQ(writes[4], "R^ada" + QByteArray(39, ' ') + '\n');
    // The explicit length of 35 is needed because the literal holds zero bytes that would
    // otherwise end it: seven fields of three digits and two zero bytes each.
    EXPECT_EQ(writes[8], QByteArray("005\0\0"
                                    "000\0\0"
                                    "020\0\0"
                                    "075\0\0"
                                    "001\0\0"
                                    "001\0\0"
                                    "000\0\0",
                                    35));
    // On its way down the sequence reads the block back from the instrument: the write overran
    // the interval, the next tick came at once, 26 intervals later the read-back, which overran
    // too, and two intervals after it the controls came back.
    EXPECT_EQ(writes.mid(11), (QList<QByteArray>{"T", "E", "A", "Q"}));
    // The write's last pause (before its closing attention read) and the read's pause each start
    // the sequence's timing again.
    const int writePausesEnd = 2 * 400 + 6 * qx::TransferPauseMs + 2 * 700;
    const int readAt = writePausesEnd + 27 * 400;
    EXPECT_EQ(link.ElapsedMs(), readAt + qx::TransferPauseMs + 3 * 400);
    EXPECT_EQ(form().Menu().Values(), (std::array<int, 7>{12, 3, 40, 60, 0, 1, 7}));
    EXPECT_FALSE(form().ui.Write->isHidden());
    EXPECT_FALSE(form().ui.Read->isHidden());
    EXPECT_FALSE(wait().isVisible());
}

TEST_F(SetupWindowTest, ClosedPortShowsThePortWindowAndGivesTheButtonsBack)
{
    // Every open attempt fails, so the write never reaches the link and the port window is shown
    // instead.
    link.SetOpenable([](const QString &) { return false; });
    form().ui.New_po->trigger();
    form().ui.BitBtn10->click();
    ASSERT_TRUE(WaitForJob());
    EXPECT_TRUE(windows->COMForm()->isVisible());
    EXPECT_FALSE(form().ui.Write->isHidden());
    EXPECT_FALSE(wait().isVisible());
    EXPECT_TRUE(link.Written().isEmpty());
}

// Program exit waits for the write under way; the sequence then ends without its read-back.
TEST_F(SetupWindowTest, ExitDuringAMenuWriteEndsTheSequenceAfterTheWrite)
{
    dialogs.defaultAnswer = true;
    InstrumentAnswers();
    form().ui.New_po->trigger();
    port.com_open();
    qxtest::HoldOnWrite hold(link, IsAttention);
    form().go_write();
    ASSERT_TRUE(hold.Reached());
    Main().go_exit();
    EXPECT_EQ(endedWith, -1);
    hold.GoOn();
    ASSERT_TRUE(qxtest::WaitUntil([this] { return endedWith == 0; }));
    // The 11 writes are as many as the write part of the full sequence, ending with Q, and no 'E'
    // shows that the read-back never started.
    EXPECT_EQ(link.Writes().size(), 11);
    EXPECT_EQ(link.Writes().last(), "Q");
    EXPECT_FALSE(link.Writes().contains("E"));
    EXPECT_FALSE(form().ui.Write->isHidden());
    EXPECT_NE(form().cursor().shape(), Qt::WaitCursor);
}

TEST_F(SetupWindowTest, ReadRefusedWhileAnotherExchangeHoldsThePort)
{
    InstrumentAnswers();
    port.com_open();
    form().ui.Edit1->setText("kept");
    {
        // The exchange frame holds the port until the end of this scope; a read clicked meanwhile
        // starts no job, and afterwards the text and the link are unchanged.
        qx::TExchangeFrame other(port);
        form().ui.Read->click();
        EXPECT_FALSE(windows->Worker().Running());
    }
    EXPECT_EQ(form().ui.Edit1->text(), "kept");
    EXPECT_TRUE(link.Written().isEmpty());
}

TEST_F(SetupWindowTest, TallWindowGetsItsHeightCut)
{
    form().show();
    // The window is made three times as tall as it is wide, and the test waits until its height
    // has been cut back to its width.
    form().resize(form().minimumSizeHint().width(), 3 * form().minimumSizeHint().width());
    EXPECT_TRUE(qxtest::WaitUntil([&] { return form().height() == form().width(); }));
    EXPECT_EQ(form().height(), form().width());
}

} // namespace
