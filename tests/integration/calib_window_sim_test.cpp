// The calibration window on the simulated instrument: its memory read, edited, written back
// and compared byte for byte with what the instrument then holds.
#include "program_over_sim.h"

#include "calib/access_lock.h"
#include "calib/calib_view_window.h"
#include "calib/calib_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest/QTest>

#include <cstring>

namespace {

// A whole write takes about 75 s over the line (70 ms of silence after each byte's
// acknowledgement); no loaded machine takes four times that.
constexpr int WriteBoundMs = 300000;

class CalibOverSim : public ProgramOverSim {
protected:
    // The simulator with the memory `image` (none: its factory content), dumping its memory
    // after every exchange; the window unlocked.
    void StartCalib(const QByteArray &image = {}, const QStringList &more = {})
    {
        ASSERT_TRUE(QDir().mkpath(InFolder("dump")));
        ASSERT_TRUE(qx::WriteAccessWords(state.ProgramFolder, {"bench7"}));
        QStringList options{"--dump", InFolder("dump")};
        if (!image.isEmpty()) {
            QFile file(InFolder("start.eep"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(image);
            options << "--calib" << InFolder("start.eep");
        }
        StartWith(options + more);
        Calib().ui.PassEdit->setText("bench7");
        Calib().PassEditKeyPress(13);
        ASSERT_TRUE(Calib().LockOpen());
    }
    TCalibForm &Calib() { return *windows->CalibForm(); }
    QByteArray Dumped()
    {
        QFile file(InFolder("dump/memory.eep"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // The simulator dumps its memory once it has taken the closing 'Q': the dump as soon as it
    // holds `wanted`, or the last one after 5 s.
    QByteArray DumpedOnce(const QByteArray &wanted)
    {
        QElapsedTimer clock;
        clock.start();
        QByteArray dumped = Dumped();
        while (dumped != wanted && clock.elapsed() < 5000) {
            QThread::msleep(10);
            dumped = Dumped();
        }
        return dumped;
    }
    // A click whose transfer runs on the exchange worker, and the wait for its end.
    void Run(void (TCalibForm::*click)())
    {
        (Calib().*click)();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Calib().ExchangeRunning(); }, WriteBoundMs));
    }
    // The instrument's memory as a read brings it.
    QByteArray ReadThroughWindow()
    {
        Run(&TCalibForm::ReadallClick);
        return Calib().Session().Image.Memory();
    }
    // The controls that start a transfer or change the table.
    QList<QWidget *> Starters()
    {
        return {Calib().ui.Readall, Calib().ui.Writeall, Calib().ui.Read,
                Calib().ui.New,     Calib().ui.Actual,   Calib().ui.Load};
    }
};

TEST_F(CalibOverSim, ReadEditWriteChangesOnlyTheEdits)
{
    // Erased memory behind a real (a NaN) and a text with bytes after its end.
    StartCalib();
    QByteArray image = ReadThroughWindow();
    ASSERT_EQ(DumpedOnce(image), image);
    std::memset(image.data() + 468, 0xFF, 4); // "Pos.def" #3
    std::memcpy(image.data() + 110, "Line\0\x7f\x01", 7);
    TearDown();
    StartCalib(image);
    ASSERT_EQ(ReadThroughWindow(), image);
    ASSERT_EQ(Calib().ui.TBS->item(105, 4)->text(), QLatin1String("-nan"));

    QByteArray expected = image;
    Calib().ui.TBS->item(24, 4)->setText("333.25"); // "Force lo.adc" #1 at 222
    const float v = 333.25f;
    std::memcpy(expected.data() + 222, &v, 4);
    Calib().ui.TBS->item(257, 4)->setText("Hallo"); // "Text line 2" #3 at 877
    expected.replace(877, 45, QByteArray("Hallo") + QByteArray(40, '\0'));
    // The edits leave checksums that do not fit: written after the question, answered Yes.
    dialogs.answers = {true};
    Run(&TCalibForm::WriteallClick);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(DumpedOnce(expected).toHex(), expected.toHex());
}

// The exit question held open for 5 s during the write, then "No": the write goes on under the
// question and the memory lands whole. While the write runs, the controls that start a transfer
// or change the table are disabled, not hidden.
TEST_F(CalibOverSim, ExitQuestionAnsweredNoDuringTheWrite)
{
    StartCalib();
    const QByteArray image = ReadThroughWindow();
    QByteArray expected = image;
    Calib().ui.TBS->item(24, 4)->setText("333.25"); // "Force lo.adc" #1 at 222
    const float v = 333.25f;
    std::memcpy(expected.data() + 222, &v, 4);
    dialogs.answers = {true}; // the edit leaves a checksum that does not fit: write it anyway
    Calib().WriteallClick();
    ASSERT_EQ(dialogs.questions.size(), 1);
    ASSERT_TRUE(Calib().ExchangeRunning());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Calib().ui.ProgressBar1->value() >= 10; }, WriteBoundMs));
    for (QWidget *control : Starters()) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    }
    int countAtQuestion = -1;
    int countAfterQuestion = -1;
    dialogs.onQuestion = [&] {
        countAtQuestion = Calib().ui.ProgressBar1->value();
        // The technician takes 5 s to answer; the window's events run as under a real box.
        QTest::qWait(5000);
        countAfterQuestion = Calib().ui.ProgressBar1->value();
    };
    windows->Form2()->go_exit(); // "Do you want to close?" No
    dialogs.onQuestion = {};
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_GT(countAfterQuestion, countAtQuestion);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Calib().ExchangeRunning(); }, WriteBoundMs));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(DumpedOnce(expected).toHex(), expected.toHex());
    for (QWidget *control : Starters())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(endedWith, -1);
}

TEST_F(CalibOverSim, WriteBeforeAnyReadSendsNothing)
{
    StartCalib();
    Run(&TCalibForm::WriteallClick);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(Dumped(), "<none>"); // no exchange reached its end
}

TEST_F(CalibOverSim, InstrumentThatStopsAcknowledging)
{
    StartCalib({}, {"--fault", "no-ack-after=40"});
    const QByteArray image = ReadThroughWindow();
    Calib().ui.TBS->item(1, 4)->setText("7"); // the byte at 0, written first
    QElapsedTimer clock;
    clock.start();
    Run(&TCalibForm::WriteallClick);
    // 40 bytes at about 70 ms each, then the bounded wait for the one that failed: far below
    // what writing on through the other 984 bytes would take, on however loaded a machine.
    EXPECT_LT(clock.elapsed(), 120000);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith(
        "Can't connect\nCalibration memory partly written: 40 of 1024 bytes"))
        << dialogs.messages[0].toStdString();
    EXPECT_FALSE(Calib().ui.ProgressBar1->isVisible());
    QByteArray written = image;
    written[0] = 7;
    EXPECT_EQ(DumpedOnce(written).toHex(), written.toHex());
    EXPECT_TRUE(qx::ProgramPort().com_handle());
    EXPECT_FALSE(qx::ProgramPort().Busy());
}

TEST_F(CalibOverSim, ReportReadAndBuilt)
{
    StartCalib();
    Run(&TCalibForm::ReadClick);
    const QString report = windows->CalViewForm()->ReportText();
    EXPECT_TRUE(report.contains("Offset Dec   \tadc  \t2047.5\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("Decl    \t-9.81   \t1718.25\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("Press high setpoint \t1000.0 kPa  \tadc \t3512.0\n"))
        << report.toStdString();
}

// A report that comes cut (or not at all) is no report: the one shown stays, and a message says
// how much came.
TEST_F(CalibOverSim, AnIncompleteReportIsNotTaken)
{
    for (const char *cut : {"cut=0", "cut=100"}) {
        StartCalib({}, {"--fault", cut});
        const QString before = windows->CalViewForm()->ReportText();
        Run(&TCalibForm::ReadClick);
        EXPECT_EQ(windows->CalViewForm()->ReportText(), before) << cut;
        EXPECT_EQ(Calib().Session().ReportText, QByteArray("No data available")) << cut;
        ASSERT_EQ(dialogs.texts.size(), 1) << cut;
        EXPECT_TRUE(dialogs.texts[0].startsWith("The instrument sent an incomplete report: "))
            << dialogs.texts[0].toStdString();
        EXPECT_TRUE(dialogs.texts[0].endsWith(" of 27 values.")) << dialogs.texts[0].toStdString();
        TearDown();
        dialogs.texts.clear();
    }
}

} // namespace
