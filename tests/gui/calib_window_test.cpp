#include "calib/access_lock.h"
#include "calib/calib_check.h"
#include "calib/calib_image.h"
#include "calib/calib_transfer.h"
#include "calib/calib_view_window.h"
#include "calib/calib_window.h"

#include "scripted_window_set.h"
#include "thread_gate.h"
#include "window_system_wait.h"

#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QTimer>

namespace {

const QByteArray Answer("T\r\n\0", 4);

class CalibWindow : public qxtest::ScriptedWindowSet {
protected:
    void SetUp() override
    {
        ScriptedWindowSet::SetUp();
        ASSERT_TRUE(qx::WriteAccessWords(state.ProgramFolder, {"Keystone7", "kit"}));
        OpenWindows();
        port.ListView().SetSelectedIndex(2);
        port.set_com_choice_loaded(true);
        link.ReplyAlways("T", {Answer});
    }
    TCalibForm &Calib() { return *windows->CalibForm(); }
    // A click whose transfer runs on the exchange worker, and the wait for its end.
    void Run(void (TCalibForm::*click)())
    {
        (Calib().*click)();
        ASSERT_TRUE(qxtest::WaitUntil([this] { return !Calib().ExchangeRunning(); }));
    }
    Ui::TCalibForm &CalibUi() { return Calib().ui; }
    void Unlock(const char *word = "Keystone7")
    {
        CalibUi().PassEdit->setText(QString::fromLatin1(word));
        Calib().PassEditKeyPress(13);
    }
    // A memory that passes its check.
    QByteArray Memory()
    {
        qx::TCalibImage image;
        for (int a = 0; a < 1024; ++a)
            image.Set(a, quint8((a * 31) & 0xFF));
        for (int a = 210; a < 214; ++a)
            image.Set(a, 0xFF); // erased: a NaN
        for (const qx::TCalibBankLine &line : qx::CalibBankLines())
            image.Set(line.ChecksumByte, qx::BankChecksum(image, line.First, line.Last));
        return image.Memory();
    }
    void AcknowledgeAll(const QByteArray &memory)
    {
        for (int a = 0; a < 1024; ++a)
            link.ReplyAlways(qx::CalibWriteCommand(a, quint8(memory.at(a))), {"w\r\n"});
    }
    QString Value(int row) { return CalibUi().TBS->item(row, 4)->text(); }
    void SetValue(int row, const QString &text) { CalibUi().TBS->item(row, 4)->setText(text); }
    QByteArray File(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QList<QWidget *> Locked()
    {
        return {CalibUi().Read,       CalibUi().Print,    CalibUi().Save,   CalibUi().Load,
                CalibUi().Readall,    CalibUi().Writeall, CalibUi().Actual, CalibUi().New,
                CalibUi().Correction, CalibUi().TBS,      CalibUi().Panel1, CalibUi().GBox1,
                CalibUi().GBox2,      CalibUi().GBox3,    CalibUi().File};
    }
};

TEST_F(CalibWindow, LockShowsAndHidesTheTools)
{
    Calib().show();
    for (QWidget *w : Locked())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    CalibUi().PassEdit->setText(QStringLiteral("Keystone7")); // no Enter: nothing changes
    EXPECT_FALSE(CalibUi().TBS->isVisible());
    Calib().PassEditKeyPress('a');
    EXPECT_FALSE(CalibUi().TBS->isVisible());
    Unlock();
    for (QWidget *w : Locked())
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(CalibUi().ProgressBar1->isVisible());

    // The next start opens unlocked: the edit stays empty and says the word is remembered,
    // whatever its length; Enter keeps it open.
    OpenWindows();
    EXPECT_TRUE(Calib().LockOpen());
    EXPECT_TRUE(CalibUi().PassEdit->text().isEmpty());
    EXPECT_EQ(CalibUi().PassEdit->placeholderText(), "remembered, press Enter");
    Calib().PassEditKeyPress(13);
    EXPECT_TRUE(Calib().LockOpen());

    // A wrong form locks again, now and at the next start.
    Unlock("keystone7");
    EXPECT_FALSE(Calib().LockOpen());
    OpenWindows();
    EXPECT_FALSE(Calib().LockOpen());
    EXPECT_TRUE(CalibUi().PassEdit->text().isEmpty());
    EXPECT_TRUE(CalibUi().PassEdit->placeholderText().isEmpty());
}

// Every handler checks the lock itself, not only its button's visibility.
TEST_F(CalibWindow, LockedHandlersDoNothing)
{
    dialogs.fileNames = {Temp("a.eep"), Temp("b.eep")};
    Calib().ReadallClick();
    Calib().WriteallClick();
    Calib().ReadClick();
    Calib().SaveClick();
    Calib().LoadClick();
    Calib().ActualClick();
    EXPECT_EQ(link.Written(), QByteArray());
    EXPECT_TRUE(dialogs.dialogTitles.isEmpty());
    EXPECT_EQ(Value(1), QLatin1String("???"));
}

TEST_F(CalibWindow, WriteBeforeAnyReadSendsNothing)
{
    const QString why = QStringLiteral(
        "Warning|Read the whole memory from the instrument or load a whole memory file first.");
    Unlock();
    Run(&TCalibForm::WriteallClick);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.messages, QStringList{why});
    EXPECT_EQ(link.Written(), QByteArray());
    // A short read leaves the image unwritable too.
    link.ReplyAlways("U", {QByteArray(1000, '\x01')});
    Run(&TCalibForm::ReadallClick);
    link.ClearWritten();
    dialogs.messages.clear();
    Run(&TCalibForm::WriteallClick);
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(dialogs.messages, QStringList{why});
    EXPECT_EQ(link.Written(), QByteArray());
}

// A memory reply shorter than the memory is reported; the image stays unwritable. The message
// opens once the window knows its exchange is over.
TEST_F(CalibWindow, ShortOrEmptyMemoryReplyIsReported)
{
    Unlock();
    bool runningUnderTheMessage = true;
    dialogs.onMessage = [&] { runningUnderTheMessage = Calib().ExchangeRunning(); };
    for (const int size : {1000, 0}) {
        link.ReplyAlways("U", {QByteArray(size, '\x01')});
        dialogs.messages.clear();
        Run(&TCalibForm::ReadallClick);
        EXPECT_EQ(
            dialogs.messages,
            QStringList{QStringLiteral("Warning|The instrument sent %1 of 1024 bytes.").arg(size)});
        EXPECT_FALSE(Calib().Session().ImageValid()) << size;
        EXPECT_FALSE(runningUnderTheMessage) << size;
    }
}

// Showing the window again unticks the boxes but keeps value cells typed and not yet taken.
TEST_F(CalibWindow, ShowingTheWindowKeepsEditsNotYetTaken)
{
    Unlock();
    link.ReplyAlways("U", {Memory()});
    Calib().show();
    Run(&TCalibForm::ReadallClick);
    SetValue(24, QStringLiteral("12.5")); // Force lo.adc #1 at 222
    Calib().go_exit();
    Calib().show();
    EXPECT_EQ(Value(24), QLatin1String("12.5"));
    for (const char *box : {"CHB91", "CHB92", "CHB93", "CHB94"})
        EXPECT_FALSE(Calib().findChild<QCheckBox *>(QLatin1String(box))->isChecked()) << box;
    Calib().ActualClick();
    float taken = 0;
    memcpy(&taken, Calib().Session().Image.Memory().constData() + 222, 4);
    EXPECT_EQ(taken, 12.5f);
}

TEST_F(CalibWindow, ReadEditAndWrite)
{
    Unlock();
    const QByteArray memory = Memory();
    link.ReplyAlways("U", {memory});
    Run(&TCalibForm::ReadallClick);
    EXPECT_EQ(Calib().Session().Image.Memory(), memory);
    EXPECT_TRUE(dialogs.messages.isEmpty()); // a whole reply is no news
    EXPECT_EQ(CalibUi().TBS->item(0, 4)->text(), QLatin1String("Value")); // heading kept
    EXPECT_EQ(Value(21), QLatin1String("-nan"));                          // 210, erased

    QByteArray expected = memory;
    SetValue(24, QStringLiteral("12.5")); // Force lo.adc #1 at 222
    const float v = 12.5f;
    memcpy(expected.data() + 222, &v, 4);
    SetValue(16, QStringLiteral("Hi")); // Text line 2 #1 at 65
    expected.replace(65, 45, QByteArray("Hi") + QByteArray(43, '\0'));
    AcknowledgeAll(expected);
    link.ClearWritten();
    // The edits left two banks with a wrong checksum: written only after Yes.
    dialogs.answers = {true};
    Run(&TCalibForm::WriteallClick);
    EXPECT_EQ(dialogs.texts, QStringList{"These banks fail their check: Text bank #1, Force bank "
                                         "#1. Write the memory to the instrument?"});

    QByteArray sent = "T";
    for (int a = 0; a < 1024; ++a)
        sent += qx::CalibWriteCommand(a, quint8(expected.at(a)));
    EXPECT_EQ(link.Written(), sent + "Q");
    EXPECT_EQ(Value(24), QLatin1String("12.500"));
    EXPECT_FALSE(CalibUi().ProgressBar1->isVisible());
    EXPECT_FALSE(CalibUi().Label1->isVisible());
    EXPECT_FALSE(port.Busy());
}

// While the write runs on the exchange worker, the controls that start an exchange or change
// the table are disabled (not hidden) and another exchange leaves the port alone; the program's
// exit stops the write after the byte under way, with 'Q', and the program ends once the port
// is free.
TEST_F(CalibWindow, DuringTheWrite)
{
    Unlock();
    const QByteArray memory = Memory();
    link.ReplyAlways("U", {memory});
    Run(&TCalibForm::ReadallClick);
    AcknowledgeAll(memory);
    link.ClearWritten();
    const QByteArray held = qx::CalibWriteCommand(500, quint8(memory.at(500)));
    qxtest::ThreadGate reached;
    qxtest::ThreadGate goOn;
    link.OnWrite([&](QByteArrayView bytes) {
        if (bytes != held)
            return;
        reached.Open();
        goOn.Pass(qxtest::WindowSystemBoundMs);
    });
    Calib().WriteallClick();
    ASSERT_TRUE(qxtest::WaitUntil([&] { return reached.Pass(0); }));
    const QList<QWidget *> starters = {CalibUi().Readall, CalibUi().Writeall, CalibUi().Read,
                                       CalibUi().New,     CalibUi().Actual,   CalibUi().Load};
    for (QWidget *control : starters) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    }
    Calib().ReadallClick();
    Calib().ReadClick();
    dialogs.defaultAnswer = true; // "Do you want to close?"
    Main().go_exit();
    EXPECT_EQ(endedWith, -1); // not while the write holds the port
    goOn.Open();
    ASSERT_TRUE(qxtest::WaitUntil([&] { return endedWith == 0; }));
    link.OnWrite({});
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(Value(1), QLatin1String("0")); // the table was not emptied by the read
    EXPECT_FALSE(link.Written().contains('U'));
    EXPECT_FALSE(link.Written().contains('K'));
    EXPECT_TRUE(link.Written().endsWith(held + "Q"));
    EXPECT_EQ(link.Timeouts().PerByte, qx::NormalTimeouts.PerByte);
    EXPECT_FALSE(CalibUi().ProgressBar1->isVisible());
    for (QWidget *control : starters)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

// An image whose banks fail their check - any file loaded as a memory image - is written only
// when the technician says so; "Correct error", which would make its checksums fit, does not
// hide it, and the answer Enter gives is No.
TEST_F(CalibWindow, AnImageThatFailsItsCheckIsWrittenOnlyAfterYes)
{
    Unlock();
    QByteArray rubbish(1024, '\0');
    for (int a = 0; a < 1024; ++a)
        rubbish[a] = char((a * 7 + 3) & 0xFF);
    const QString eep = Temp("rubbish.eep");
    {
        QFile file(eep);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rubbish);
    }
    for (const bool correct : {false, true}) {
        CalibUi().Correction->setChecked(correct);
        dialogs.fileNames = {eep};
        Calib().LoadClick();
        SetValue(24, QStringLiteral("12.5")); // an edit: the write runs "Actualisation" first
        link.ClearWritten();
        dialogs.questions.clear();
        Run(&TCalibForm::WriteallClick);
        ASSERT_EQ(dialogs.questions.size(), 1) << correct;
        EXPECT_TRUE(dialogs.questions[0].startsWith(
            "Warning|These banks fail their check: Menu bank #1, Menu bank #2, Menu bank #3, "
            "Text bank #1"))
            << dialogs.questions[0].toStdString();
        EXPECT_EQ(dialogs.defaultButtons.last(), qx::TDefaultButton::No);
        EXPECT_EQ(link.Written(), QByteArray()) << correct;
    }
    // Yes writes it as it stands.
    const QByteArray image = Calib().Session().Image.Memory();
    AcknowledgeAll(image);
    dialogs.answers = {true};
    Run(&TCalibForm::WriteallClick);
    EXPECT_TRUE(link.Written().endsWith(qx::CalibWriteCommand(1023, quint8(image.at(1023))) + "Q"));

    // A memory that passes, read from the instrument: no question.
    const QByteArray memory = Memory();
    link.ReplyAlways("U", {memory});
    Run(&TCalibForm::ReadallClick);
    AcknowledgeAll(memory);
    dialogs.questions.clear();
    link.ClearWritten();
    Run(&TCalibForm::WriteallClick);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(
        link.Written().endsWith(qx::CalibWriteCommand(1023, quint8(memory.at(1023))) + "Q"));
}

TEST_F(CalibWindow, UnacknowledgedByteStopsAndSaysHowFarTheMemoryIsWritten)
{
    Unlock();
    const QByteArray memory = Memory();
    link.ReplyAlways("U", {memory});
    Run(&TCalibForm::ReadallClick);
    for (int a = 0; a < 37; ++a)
        link.ReplyAlways(qx::CalibWriteCommand(a, quint8(memory.at(a))), {"w\r\n"});
    Run(&TCalibForm::WriteallClick);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith(
        QLatin1String("Can't connect\nCalibration memory partly written: 37 of 1024 bytes")))
        << dialogs.messages[0].toStdString();
    // Byte 37 went out three times before the write stopped.
    const QByteArray unacknowledged = qx::CalibWriteCommand(37, quint8(memory.at(37)));
    EXPECT_TRUE(link.Written().endsWith(unacknowledged + unacknowledged + unacknowledged + "Q"));
    EXPECT_FALSE(CalibUi().ProgressBar1->isVisible());
    EXPECT_EQ(link.Timeouts().PerByte, qx::NormalTimeouts.PerByte);
}

TEST_F(CalibWindow, FilesAndFailures)
{
    Unlock();
    const QByteArray memory = Memory();
    const QString eep = Temp("m.eep");
    {
        QFile file(eep);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(memory + "extra");
    }
    dialogs.fileNames = {eep};
    Calib().LoadClick(); // the report window is closed: only the memory dialog
    EXPECT_EQ(dialogs.dialogTitles, QStringList{"EEPROM >>"});
    EXPECT_EQ(Calib().Session().Image.Memory(), memory);
    EXPECT_TRUE(Calib().Session().ImageValid());

    dialogs.fileNames = {Temp("copy.eep")};
    Calib().SaveClick();
    EXPECT_EQ(File(Temp("copy.eep")), memory);

    // A file that cannot be written: the program's failed-save box.
    const QString blocked = Temp("m.eep/inside.eep");
    dialogs.fileNames = {blocked};
    Calib().SaveClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QLatin1String("Error")));

    // With the report window open, the report file comes first; it replaces a longer one whole.
    {
        QFile longer(Temp("r.clb"));
        ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
        longer.write(QByteArray(900, 'x'));
    }
    windows->CalViewForm()->show();
    Calib().Session().ReportText = "12\r\n34\r\n";
    dialogs.fileNames = {Temp("r.clb"), Temp("again.eep")};
    Calib().SaveClick();
    EXPECT_EQ(File(Temp("r.clb")), "12\r\n34\r\n");
    EXPECT_EQ(File(Temp("again.eep")), memory);
}

TEST_F(CalibWindow, CheckBoxesAndColours)
{
    Unlock();
    const QString eep = Temp("zero.eep");
    {
        QFile file(eep);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1024, '\0'));
    }
    dialogs.fileNames = {eep};
    Calib().LoadClick();
    EXPECT_FALSE(CalibUi().CHB91->isChecked());
    EXPECT_EQ(CalibUi().CHB91->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_TRUE(CalibUi().CHB94->isChecked());
    EXPECT_EQ(CalibUi().CHB94->palette().color(QPalette::Window), QColor(Qt::green));
    EXPECT_EQ(CalibUi().TBS->item(214, 5)->text(), QLatin1String("XX"));

    CalibUi().Correction->setChecked(true);
    Calib().ActualClick();
    EXPECT_EQ(CalibUi().TBS->item(214, 5)->text(), QLatin1String("OK"));
    EXPECT_TRUE(CalibUi().CHB91->isChecked());

    Calib().NewClick();
    EXPECT_EQ(Value(214), QString());
    EXPECT_EQ(CalibUi().TBS->item(0, 4)->text(), QLatin1String("Value"));
    EXPECT_FALSE(CalibUi().CHB91->isChecked());
    EXPECT_EQ(CalibUi().CHB91->palette().color(QPalette::Window), QColor(Qt::green));
}

TEST_F(CalibWindow, ReportReadAndPrinted)
{
    Unlock();
    QByteArray report = "2047.5\r\n412.0\r\n";
    for (int value = 3; value <= 27; ++value)
        report += QByteArray::number(value) + "\r\n";
    link.ReplyAlways("K", {report});
    Run(&TCalibForm::ReadClick);
    TCalViewForm &view = *windows->CalViewForm();
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.ReportText().contains(QLatin1String("Offset Dec   \tadc  \t2047.5\n")));
    EXPECT_EQ(link.Written(), "TKQ");

    const QString pdf = Temp("report.pdf");
    struct PdfPrinter : qx::TPrinterDialogs {
        QString file;
        bool ChoosePrinter(QPrinter &printer) override
        {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        }
        void SetUpPrinter(QPrinter &) override {}
    } dialogs;
    dialogs.file = pdf;
    view.UsePrinterDialogs(dialogs);
    Calib().PrintClick();
    EXPECT_TRUE(QFile(pdf).size() > 0);
}

} // namespace
