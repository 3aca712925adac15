/*
 * Tests the serial-port window against a scripted link that decides which device paths open, which
 * are listed as serial ports and what the instrument answers. The window's list holds OFF, COM 1
 * to COM 99 and an empty entry. Find COM runs on the worker and WaitForJob waits for it;
 * afterwards openable entries are drawn in the seen colour, the highest is selected and opened,
 * and the circle turns green. OK and On line store the choice as two digits in INICom.ini, and
 * FormActivate reads it back. On Unix a second fixture drives the real serial link over a
 * pseudo-terminal.
 */
#include "scripted_window_set.h"
#include "thread_gate.h"

#include "common/own_texts.h"
#include "link/port_window.h"
#include "link/serial_link.h"
#include "measure/main_window.h"
#include "support/pseudo_terminal.h"

#include "../unit/instrument_replies.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSet>

namespace {

using qxtest::Answer;

class PortWindowTest : public qxtest::ScriptedWindowSet {
protected:
    TCOMForm &form() { return *windows->COMForm(); }
    // Only these devices exist, each a serial port the system lists.
    void OpensOnly(const QSet<QString> &paths)
    {
        // The set is captured by value, so the predicate stays valid after the helper returns.
        link.SetOpenable([paths](const QString &path) { return paths.contains(path); });
        // The same paths are listed as serial ports, because Find COM passes over a path that
        // opens but is not listed.
        link.SetSerialPortNames(QStringList(paths.begin(), paths.end()));
    }
    QString Reason() { return form().ui.ReasonLabel->text(); }
    // An entry counts as lime when its text colour is the window's seen colour and as purple when
    // it is the unseen one.
    bool Lime(int entry)
    {
        return form().ui.COM->item(entry)->foreground().color() == TCOMForm::SeenColour();
    }
    bool Purple(int entry)
    {
        return form().ui.COM->item(entry)->foreground().color() == TCOMForm::UnseenColour();
    }
    // Shape2 shown with Shape1 hidden is the green circle, and the reverse is the red one; the
    // tests pair green with an open port.
    bool GreenCircle() { return !form().ui.Shape2->isHidden() && form().ui.Shape1->isHidden(); }
    bool RedCircle() { return form().ui.Shape2->isHidden() && !form().ui.Shape1->isHidden(); }
    // An ASSERT failure here leaves only this helper, not the calling test.
    void WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(InFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(PortWindowTest, ListHoldsOffNinetyNinePortsAndAnEmptyEntry)
{
    QListWidget &list = *form().ui.COM;
    // 101 entries are OFF, 99 ports and one empty entry; before any search every entry is unseen.
    ASSERT_EQ(list.count(), 101);
    EXPECT_EQ(list.item(0)->text(), "OFF");
    EXPECT_EQ(list.item(12)->text(), "COM 12");
    EXPECT_EQ(list.item(100)->text(), "");
    for (int i = 0; i < 101; ++i)
        EXPECT_TRUE(Purple(i)) << i;
    EXPECT_EQ(list.sizeHintForRow(5), TCOMForm::ItemHeight);
    // The port reaches the window through the TPortListView interface the form implements.
    EXPECT_EQ(&port.ListView(), static_cast<qx::TPortListView *>(&form()));
}

TEST_F(PortWindowTest, FindComMarksThePortsThatOpenAndTakesTheHighest)
{
    OpensOnly({"/dev/ttyUSB2", "/dev/ttyUSB6"}); // COM 3 and COM 7
    form().ui.FindBtn->click();
    ASSERT_TRUE(WaitForJob());
    // Entry 0 (OFF) counts as seen, besides the two ports that open.
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(Lime(i), i == 0 || i == 3 || i == 7) << i;
    // Of entries 3 and 7 the highest, 7, is selected and opened.
    EXPECT_EQ(form().SelectedIndex(), 7);
    EXPECT_TRUE(port.com_handle());
    EXPECT_TRUE(GreenCircle());
    EXPECT_TRUE(form().ui.OnLineBtn->isEnabled());
    EXPECT_FALSE(QFile::exists(InFolder("INICom.ini"))); // saved only by OK or On line
}

TEST_F(PortWindowTest, FindComWithoutAnyPortLeavesTheLastEntrySelectedAndClosed)
{
    OpensOnly({});
    form().ui.FindBtn->click();
    ASSERT_TRUE(WaitForJob());
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(Lime(i), i == 0) << i;
    // With nothing found, the selection lands on 99, the last port entry, and the port stays
    // closed, so On line is disabled.
    EXPECT_EQ(form().SelectedIndex(), 99);
    EXPECT_FALSE(port.com_handle());
    EXPECT_TRUE(RedCircle());
    EXPECT_FALSE(form().ui.OnLineBtn->isEnabled());
}

TEST_F(PortWindowTest, EntriesAreDrawnInTheirColours)
{
    OpensOnly({"/dev/ttyUSB2"});
    form().ui.FindBtn->click();
    ASSERT_TRUE(WaitForJob());
    form().show();
    QCoreApplication::processEvents();
    QListWidget &list = *form().ui.COM;
    list.scrollToTop();
    // Scrolling to the top first keeps rows 3 and 4 on screen in the grabbed viewport.
    const QImage image = list.viewport()->grab().toImage();
    const auto count = [&](int row, auto test) {
        // The rectangle is clipped to the image, so the height check also proves the row is fully
        // visible.
        const QRect rect = list.visualItemRect(list.item(row)) & image.rect();
        EXPECT_EQ(rect.height(), TCOMForm::ItemHeight);
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += test(QColor(image.pixel(x, y))) ? 1 : 0;
        return n;
    };
    // Pixels are classed by rough channel ranges rather than exact colours.
    const auto lime = [](QColor c) { return c.green() > 200 && c.red() < 90 && c.blue() < 90; };
    const auto purple = [](QColor c) { return c.red() > 90 && c.blue() > 90 && c.green() < 60; };
    // Row 3 (ttyUSB2) was found and shows lime only; row 4 was not and shows purple only.
    EXPECT_GT(count(3, lime), 0);
    EXPECT_EQ(count(3, purple), 0);
    EXPECT_GT(count(4, purple), 0);
    EXPECT_EQ(count(4, lime), 0);
}

TEST_F(PortWindowTest, FindComPassesOverPortsThatOpenButAreNoSerialPorts)
{
    // ttyS0 and ttyS31 open although no UART is behind them; only ttyUSB0 is listed.
    link.SetOpenable([](const QString &path) {
        return path == "/dev/ttyUSB0" || path == "/dev/ttyS0" || path == "/dev/ttyS31";
    });
    // The list names ttyUSB0 both as a full path and as a bare name.
    link.SetSerialPortNames({"/dev/ttyUSB0", "ttyUSB0"});
    form().ui.FindBtn->click();
    ASSERT_TRUE(WaitForJob());
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(Lime(i), i == 0 || i == 1) << i;
    // Only entry 1 (ttyUSB0) is taken although two other paths open, and no reason is shown.
    EXPECT_EQ(form().SelectedIndex(), 1);
    EXPECT_EQ(port.com_device_path(), "/dev/ttyUSB0");
    EXPECT_TRUE(GreenCircle());
    EXPECT_EQ(Reason(), "");
}

// Beside the list, the reason the chosen port did not open, in the chosen language.
TEST_F(PortWindowTest, ReasonLabelSaysWhyTheChosenPortDidNotOpen)
{
    OpensOnly({"/dev/ttyUSB2"});
    // These failures give entries 1 and 2 their reasons; ttyUSB3 (entry 4) neither opens nor has a
    // failure set, which reads as no such device.
    link.SetOpenFailure("/dev/ttyUSB0", {qx::TPortOpenFailureKind::InUse, {}});
    link.SetOpenFailure("/dev/ttyUSB1", {qx::TPortOpenFailureKind::PermissionDenied, {}});
    // "03" selects entry 3, which opens, so activation shows no reason.
    WriteFile("INICom.ini", "03");
    form().FormActivate();
    EXPECT_EQ(Reason(), "");
    struct Case {
        int entry;
        const char *reason;
    } cases[] = {
        {1, "in use by another program"},
        {2, "permission denied — on Linux, add your user to the dialout group"},
        {4, "no such device"},
        {3, ""},
        {100, "no such device"},
        {0, ""},
    };
    // Entry 100 names no device and reads as missing; entry 0 (OFF) shows no reason.
    for (const auto &c : cases) {
        form().SetSelectedIndex(c.entry);
        form().COMClick();
        EXPECT_EQ(Reason(), QString::fromUtf8(c.reason)) << c.entry;
    }

    ASSERT_TRUE(QFile::copy(QStringLiteral(QX_LANGUAGE_FILE), InFolder("QX4718R.QXx")));
    Main().findChild<QAction *>(QStringLiteral("L2"))->trigger(); // Czech
    form().SetSelectedIndex(1);
    form().COMClick();
    const QString czech = Reason();
    qx::SetOwnTexts({}); // later tests in this process start from English
    EXPECT_EQ(czech, QString::fromUtf8("používá ho jiný program"));
}

TEST_F(PortWindowTest, ActivationReadsTheChoiceAndOpensIt)
{
    OpensOnly({"/dev/ttyUSB2"});
    form().FormActivate();
    // Without INICom.ini nothing is opened, yet OFF is still marked seen.
    EXPECT_EQ(link.OpenedPaths(), QStringList{}); // no choice yet: nothing opened
    EXPECT_TRUE(Lime(0));

    WriteFile("INICom.ini", "03");
    form().FormActivate();
    EXPECT_EQ(form().SelectedIndex(), 3);
    EXPECT_TRUE(port.com_handle());
    EXPECT_TRUE(Lime(3));
    EXPECT_TRUE(GreenCircle());
}

TEST_F(PortWindowTest, ClickReopensTheClickedEntryAndMarksIt)
{
    OpensOnly({"/dev/ttyUSB2"});
    WriteFile("INICom.ini", "03");
    form().FormActivate();
    // Entry 5 does not open: the port closes, the entry stays unseen and the circle turns red.
    form().SetSelectedIndex(5);
    form().COMClick();
    EXPECT_FALSE(port.com_handle());
    EXPECT_TRUE(Purple(5));
    EXPECT_TRUE(RedCircle());
    form().SetSelectedIndex(100); // the empty entry names no port
    form().COMClick();
    EXPECT_FALSE(port.com_handle());
    // Clicking entry 3 again reopens it.
    form().SetSelectedIndex(3);
    form().COMClick();
    EXPECT_TRUE(port.com_handle());
    EXPECT_TRUE(Lime(3));
}

TEST_F(PortWindowTest, OkSavesTheChoiceReopensAndCloses)
{
    OpensOnly({"/dev/ttyUSB6"});
    form().show();
    form().ui.FindBtn->click();
    ASSERT_TRUE(WaitForJob());
    // OK writes "07" for entry 7, keeps the port open and hides the window.
    form().ui.OKBtn->click();
    QFile file(InFolder("INICom.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "07");
    EXPECT_TRUE(port.com_handle());
    EXPECT_FALSE(form().isVisible());
}

TEST_F(PortWindowTest, ToolTipsNameTheDeviceEachEntryOpens)
{
    // Without overrides, entry 5 is ttyUSB4, entry 40 ttyS7 and entry 70 names no device.
    EXPECT_EQ(form().ui.COM->item(5)->toolTip(), "/dev/ttyUSB4");
    EXPECT_EQ(form().ui.COM->item(40)->toolTip(), "/dev/ttyS7");
    EXPECT_EQ(form().ui.COM->item(70)->toolTip(), "");
    // A line "70=path" in INICom.map names the device for entry 70 and QX4718_COM5 the one for
    // entry 5; FormActivate reads both, so the variable can be removed right after.
    WriteFile("INICom.map", "70=/tmp/qx-sim\n");
    qputenv("QX4718_COM5", "/tmp/other");
    form().FormActivate();
    qunsetenv("QX4718_COM5");
    EXPECT_EQ(form().ui.COM->item(70)->toolTip(), "/tmp/qx-sim");
    EXPECT_EQ(form().ui.COM->item(5)->toolTip(), "/tmp/other");
}

TEST_F(PortWindowTest, OnLineSavesTheChoiceAndReportsTheIdentity)
{
    OpensOnly({"/dev/ttyUSB2"});
    link.ReplyAlways("T", {Answer});
    // The identity reply is 18 bytes ending in a NUL; the message shows the text without it, under
    // a title of port name and device path.
    link.ReplyAlways("V", {QByteArray("QX4718-V9 No.0153\0", 18)});
    form().SetSelectedIndex(3);
    form().ui.OnLineBtn->click();
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "COM3 (/dev/ttyUSB2)|Connect OK:\nQX4718-V9 No.0153");
    EXPECT_EQ(dialogs.icons[0], qx::TBoxIcon::Information);
    EXPECT_FALSE(form().ui.OnLineBtn->isHidden());
    QFile file(InFolder("INICom.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // On line stores the choice just as OK does.
    EXPECT_EQ(file.readAll(), "03");
}

TEST_F(PortWindowTest, OnLineWithASilentInstrumentTestsTwiceThenWarns)
{
    OpensOnly({"/dev/ttyUSB2"});
    form().SetSelectedIndex(3);
    form().ui.OnLineBtn->click();
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "COM3 (/dev/ttyUSB2)|Can't connect");
    EXPECT_EQ(dialogs.icons[0], qx::TBoxIcon::Warning);
    // With no reply the test command "T" is sent twice before the warning, which belongs to the
    // port window.
    EXPECT_EQ(link.Written(), "TT");
    EXPECT_EQ(dialogs.askers[0], &form());
    EXPECT_FALSE(form().ui.OnLineBtn->isHidden());
}

TEST_F(PortWindowTest, ComTestOfTheMainWindow)
{
    OpensOnly({});
    port.set_com_choice_loaded(true);
    form().SetSelectedIndex(3);
    // With no device openable, the main window's test finds the port closed.
    windows->Form2()->ui.BitBtn3->click();
    ASSERT_TRUE(WaitForJob());
    EXPECT_TRUE(dialogs.messages.isEmpty()); // port closed: the port window instead of a message
    EXPECT_TRUE(form().isVisible());
    form().hide();

    OpensOnly({"/dev/ttyUSB2"});
    link.ReplyAlways("T", {QByteArray("\0T\r\n\0", 5)});
    link.ReplyAlways("V", {"QX4718-V8"});
    windows->Form2()->ui.COMTest->trigger();
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "COM3 (/dev/ttyUSB2)|Connect OK:\nQX4718-V8");

    // An empty V reply makes the test fail; this time the warning belongs to the main window.
    link.ReplyAlways("V", {});
    windows->Form2()->ui.BitBtn3->click();
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1], "COM3 (/dev/ttyUSB2)|Can't connect");
    EXPECT_EQ(dialogs.icons[1], qx::TBoxIcon::Warning);
    EXPECT_EQ(dialogs.askers[1], &Main());
}

// While any job holds the port, every control that would start an exchange is disabled, not
// hidden; "On line" then follows the port as it stood when the job ended.
TEST_F(PortWindowTest, ExchangeStartersAreDisabledDuringAJob)
{
    OpensOnly({"/dev/ttyUSB2"});
    port.set_com_choice_loaded(true);
    form().SetSelectedIndex(3);
    port.com_open();
    ASSERT_TRUE(form().ui.OnLineBtn->isEnabled());
    // The gate holds the job until Open, so the controls can be checked while it runs.
    qxtest::ThreadGate goOn;
    ASSERT_TRUE(windows->Worker().Start(port, [&](qx::TExchangeJob &job) {
        goOn.Pass(qxtest::WindowSystemBoundMs);
        job.Port().com_close();
        job.Port().com_open(); // COM 3 again, now gone
    }));
    // From here nothing opens, so the job's reopen of COM 3 fails.
    OpensOnly({});
    const QList<QWidget *> starters{form().ui.FindBtn, form().ui.OnLineBtn, form().ui.OKBtn,
                                    form().ui.COM, Ui().BitBtn3};
    for (QWidget *control : starters) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    }
    EXPECT_FALSE(Ui().COMTest->isEnabled());
    // Clicks while the job runs must start nothing, as the count of opened paths shows afterwards.
    form().ui.FindBtn->click();
    Ui().BitBtn3->click();
    goOn.Open();
    ASSERT_TRUE(WaitForJob());
    EXPECT_EQ(link.OpenedPaths().size(), 2); // the open before and the job's: no search, no test
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(form().ui.FindBtn->isEnabled());
    EXPECT_TRUE(Ui().COMTest->isEnabled());
    EXPECT_FALSE(form().ui.OnLineBtn->isEnabled()); // the port closed during the job
}

TEST_F(PortWindowTest, ComSetupShowsTheWindow)
{
    // Both the BitBtn9 button and the SetCOMPort action show the window.
    windows->Form2()->ui.BitBtn9->click();
    EXPECT_TRUE(form().isVisible());
    form().hide();
    windows->Form2()->ui.SetCOMPort->trigger();
    EXPECT_TRUE(form().isVisible());
}

#ifdef Q_OS_UNIX

// The window over the program's real serial line: COM 98 is a pseudo-terminal, COM 99 a device
// that is not there, both named through the environment.
class PortWindowOverPty : public qxtest::ProgramFixture {
protected:
    // The variables are set before the base SetUp creates the windows, and every QX4718_COMn from
    // 1 to 99 is cleared first, so names from the surrounding environment cannot add devices.
    void SetUp() override
    {
        ASSERT_FALSE(pty.slavePath().isEmpty());
        for (int n = 1; n <= 99; ++n)
            qunsetenv(QByteArray("QX4718_COM") + QByteArray::number(n));
        qputenv("QX4718_COM98", pty.slavePath().toLocal8Bit());
        qputenv("QX4718_COM99", QFile::encodeName(InFolder("no-such-tty")));
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        qunsetenv("QX4718_COM98");
        qunsetenv("QX4718_COM99");
    }
    void OpenWindows() override
    {
        ProgramFixture::OpenWindows();
        // The windows are attached to this fixture's port once the base has created them.
        windows->UsePort(port);
    }
    TCOMForm &form() { return *windows->COMForm(); }

    qxtest::PseudoTerminal pty;
    // link is declared before port because port is built from it and members are constructed in
    // declaration order.
    qx::TSerialLink link;
    qx::TComPort port{link};
};

TEST_F(PortWindowOverPty, ReasonForAMissingDeviceAndNoneForAPtyThatOpens)
{
    port.set_com_choice_loaded(true);
    // Entry 99 names a file that does not exist, giving "no such device"; entry 98 is the
    // pseudo-terminal and opens.
    form().SetSelectedIndex(99);
    form().COMClick();
    EXPECT_FALSE(port.com_handle());
    EXPECT_EQ(form().ui.ReasonLabel->text(), "no such device");

    form().SetSelectedIndex(98);
    form().COMClick();
    EXPECT_TRUE(port.com_handle());
    EXPECT_EQ(form().ui.ReasonLabel->text(), "");
}

TEST_F(PortWindowOverPty, FindComTakesTheNamedPseudoTerminal)
{
    form().ui.FindBtn->click();
    ASSERT_TRUE(WaitForJob());
    // Find takes 98, the highest entry that opens, and leaves 99 unseen (0 in PortSeen).
    EXPECT_EQ(form().SelectedIndex(), 98);
    EXPECT_TRUE(port.com_handle());
    EXPECT_EQ(port.com_device_path(), pty.slavePath());
    EXPECT_EQ(form().ui.ReasonLabel->text(), "");
    EXPECT_EQ(form().PortSeen()[99], 0);
}

#endif

} // namespace
