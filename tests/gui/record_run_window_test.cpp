// The main window's record list, the record selection dialog and the record run through the
// windows, over a scripted instrument.
#include "hold_after_record.h"
#include "hold_on_write.h"
#include "scripted_window_set.h"

#include "app/wait_window.h"
#include "link/exchange_worker.h"
#include "link/port_window.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"
#include "setup/setup_window.h"
#include "setup/view_window.h"

#include "../unit/instrument_replies.h"

#include <QDir>
#include <QtTest/QTest>

namespace {

using qxtest::HeaderRequests;

class RecordRunWindowTest : public qxtest::ScriptedWindowSet {
protected:
    void SetUp() override
    {
        ScriptedWindowSet::SetUp();
        port.set_com_choice_loaded(true);
        windows->COMForm()->SetSelectedIndex(1);
    }
    // An instrument whose every record is a deceleration-only brake test, and whose record 2
    // (entry 1) is not usable.
    void InstrumentAnswers()
    {
        link.ReplyAlways("T", {qxtest::Answer});
        link.ReplyAlways("E", {qxtest::DeviceMenuReply({"Stanice 12", "Linka 2", "", ""},
                                                       {5, 2, 20, 75, 1, 1, 0})});
        link.ReplyAlways("A", {qxtest::kClock});
        qxtest::ServeEveryRecord(link, 1);
    }
    TForm2 &main() { return *windows->Form2(); }
    TReadForm &dialog() { return *windows->ReadForm(); }
    QListWidget *mainList() { return main().ui.Banky99; }
    QListWidget *dialogList() { return dialog().ui.Banky99; }
    QList<int> Marked(QListWidget *list)
    {
        QList<int> marked;
        for (int i = 0; i < list->count(); ++i)
            if (qx::IsMarked(list, i))
                marked << i;
        return marked;
    }
    void Mark(std::initializer_list<int> entries)
    {
        for (int entry : entries)
            qx::SetMarked(mainList(), entry, true);
    }
    void ExpectLeftAsAfterARun()
    {
        EXPECT_FALSE(main().RecordRunActive());
        EXPECT_NE(main().cursor().shape(), Qt::WaitCursor);
        EXPECT_FALSE(main().ui.ReadRec->isHidden());
        EXPECT_FALSE(dialog().ui.ReadRec->isHidden());
        EXPECT_TRUE(main().ui.ReadRec->isEnabled());
        EXPECT_TRUE(dialog().ui.ReadRec->isEnabled());
        EXPECT_TRUE(main().ui.Stopp->isEnabled());
        EXPECT_TRUE(dialog().ui.Stopp->isEnabled());
        EXPECT_FALSE(windows->HourForm()->isVisible());
    }

    // The exit question, an ordinary dialog of the window thread, asked and answered between
    // the two records of a run; returns once the run has ended.
    void AnswerExitQuestionBetweenTwoRecords(bool yes)
    {
        dialogs.defaultAnswer = yes;
        InstrumentAnswers();
        Mark({0, 4});
        qxtest::HoldAfterRecord hold(windows->Marks(), 0);
        main().ui.ReadRec->click();
        ASSERT_TRUE(hold.Reached());
        main().go_exit();
        EXPECT_EQ(endedWith, -1);
        EXPECT_EQ(main().ExitPending(), yes);
        hold.GoOn();
        ASSERT_TRUE(WaitForRecordRun());
    }
};

TEST_F(RecordRunWindowTest, BothListsHoldTheInstrumentsRecords)
{
    for (QListWidget *list : {mainList(), dialogList()}) {
        ASSERT_EQ(list->count(), qx::DeviceRecords);
        EXPECT_EQ(list->item(0)->text(), "1");
        EXPECT_EQ(list->item(127)->text(), "128");
        EXPECT_TRUE(Marked(list).isEmpty());
    }
}

TEST_F(RecordRunWindowTest, MainListClicksAndButtons)
{
    main().show();
    const auto click = [this](int entry) {
        QListWidgetItem *item = mainList()->item(entry);
        mainList()->scrollToItem(item);
        QTest::mouseClick(mainList()->viewport(), Qt::LeftButton, {},
                          mainList()->visualItemRect(item).center());
    };
    click(3);
    EXPECT_EQ(Marked(mainList()), QList<int>({3}));
    EXPECT_TRUE(mainList()->selectedItems().isEmpty());
    click(3);
    EXPECT_TRUE(Marked(mainList()).isEmpty());

    main().ui.Read_he->trigger();
    EXPECT_TRUE(dialog().isVisible());
    main().ui.All->click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(Marked(mainList()).size(), qx::DeviceRecords);
    qx::SetMarked(mainList(), 7, false);
    main().ui.Invert->click();
    EXPECT_EQ(Marked(mainList()), QList<int>({7}));
    // The menu's "Read" opens the dialog with the main list's marks.
    main().ui.Read_he->trigger();
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(Marked(dialogList()), QList<int>({7}));
}

TEST_F(RecordRunWindowTest, TheDialogsListDrivesTheMainList)
{
    main().ui.Read_he->trigger();
    const auto click = [this](int entry) {
        QListWidgetItem *item = dialogList()->item(entry);
        QTest::mouseClick(dialogList()->viewport(), Qt::LeftButton, {},
                          dialogList()->visualItemRect(item).center());
    };
    click(2);
    EXPECT_EQ(Marked(dialogList()), QList<int>({2}));
    EXPECT_EQ(Marked(mainList()), QList<int>({2}));
    click(2);
    EXPECT_TRUE(Marked(dialogList()).isEmpty());
    EXPECT_TRUE(Marked(mainList()).isEmpty());
    dialog().ui.All->click();
    EXPECT_EQ(Marked(mainList()).size(), qx::DeviceRecords);
    qx::SetMarked(dialogList(), 9, false);
    dialog().ui.Invert->click();
    EXPECT_EQ(Marked(mainList()), QList<int>({9}));
}

TEST_F(RecordRunWindowTest, ReadsMarkedRecordsArchivesThemAndEndsAtAnUnusableOne)
{
    InstrumentAnswers();
    Mark({0, 1, 4});
    main().ui.Read_he->trigger();
    qxtest::HoldAfterRecord hold(windows->Marks(), 0);
    main().ui.ReadRec->click();
    // The run is on the exchange worker: both "Read" buttons are disabled, not hidden, and the
    // window thread goes on.
    EXPECT_TRUE(main().RecordRunActive());
    EXPECT_FALSE(main().ui.ReadRec->isEnabled());
    EXPECT_FALSE(dialog().ui.ReadRec->isEnabled());

    ASSERT_TRUE(hold.Reached());
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00"}));
    EXPECT_TRUE(link.Written().endsWith("Q"));
    // The open dialog shows the marks as the main list does, so that its next click does not
    // mark record 1 again.
    EXPECT_TRUE(qxtest::WaitUntil([this] { return Marked(dialogList()) == QList<int>({1, 4}); }));
    EXPECT_EQ(Marked(mainList()), QList<int>({1, 4}));
    EXPECT_TRUE(qxtest::WaitUntil([this] { return windows->HourForm()->isVisible(); }));
    hold.GoOn();

    // Record 2 is not usable: the run clears the marks and ends without record 5.
    ASSERT_TRUE(WaitForRecordRun());
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00", "H01"}));
    EXPECT_TRUE(Marked(mainList()).isEmpty());
    EXPECT_TRUE(Marked(dialogList()).isEmpty());
    ExpectLeftAsAfterARun();

    qx::TMeasurementSet &set = windows->Records();
    EXPECT_EQ(set.LastRecord, 1);
    const QStringList files = QDir(state.DefaultFolder).entryList({"Dec_*.dec"});
    ASSERT_FALSE(files.isEmpty());
    const qx::TMeasurement &first = set.Slot(0);
    EXPECT_TRUE(first.Present);
    EXPECT_TRUE(files.contains(QString::fromLatin1(qx::FieldText(first.RecordName))));
    EXPECT_EQ(qx::FieldText(first.TextLines[0]), "Stanice 12" + QByteArray(34, ' '));
    EXPECT_EQ(qx::FieldText(first.NoticeText), "***");
    EXPECT_EQ(main().ui.File->text(), QString::fromLatin1(qx::FieldText(set.Slot(1).RecordName)));
    // The device menu read before each record went into the setup window.
    EXPECT_EQ(windows->Form3()->ui.Edit1->text(), "Stanice 12" + QString(34, ' '));
}

TEST_F(RecordRunWindowTest, StopFromTheDialogEndsTheRunLikeAFinish)
{
    InstrumentAnswers();
    Mark({0, 4});
    main().ui.Read_he->trigger();
    qxtest::HoldAfterRecord hold(windows->Marks(), 0);
    dialog().ui.ReadRec->click();
    ASSERT_TRUE(hold.Reached());
    dialog().ui.Stopp->click();
    EXPECT_FALSE(dialog().ui.Stopp->isEnabled());
    hold.GoOn();
    ASSERT_TRUE(WaitForRecordRun());
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00"}));
    EXPECT_EQ(Marked(mainList()), QList<int>({4}));
    ExpectLeftAsAfterARun();
}

// A record transfer stops the setup window's menu sequence: "Read" stays usable during a menu
// write; clicked then, the write under way ends whole, its read-back 12 s later never comes, the
// setup window's buttons come back and the run reads once the port is free, after the messages
// the write left. Every other exchange starter is disabled meanwhile. A Stop clicked while the
// run waits holds.
TEST_F(RecordRunWindowTest, ReadDuringTheSetupWindowsMenuWriteEndsTheSequenceAndReads)
{
    const struct {
        const char *name;
        bool answers;
        bool stop;
    } cases[] = {{"silent", false, false}, {"read", true, false}, {"read, then Stop", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        link.ClearWritten();
        dialogs.messages.clear();
        if (c.answers)
            InstrumentAnswers();
        bool portHeldUnderAMessage = false;
        dialogs.onMessage = [&] { portHeldUnderAMessage |= windows->Worker().Running(); };
        TForm3 &setup = *windows->Form3();
        setup.ui.New_po->trigger();
        port.com_open();
        {
            qxtest::HoldOnWrite hold(link,
                                     [](const QByteArray &written) { return written == "T"; });
            setup.ui.Write->click();
            ASSERT_TRUE(hold.Reached());
            EXPECT_TRUE(main().ui.ReadRec->isEnabled());
            EXPECT_TRUE(dialog().ui.ReadRec->isEnabled());
            EXPECT_FALSE(main().ui.COMTest->isEnabled());
            EXPECT_FALSE(windows->ViewForm()->ui.ReadView->isEnabled());
            main().ui.ReadRec->click();
            if (c.stop)
                main().ui.Stopp->click();
        }
        // The waiting run starts in the same turn of the event loop as the write ends.
        ASSERT_TRUE(qxtest::WaitUntil(
            [this] { return !windows->Worker().Running() && !main().RecordRunActive(); }));
        dialogs.onMessage = nullptr;
        const QList<QByteArray> writes = link.Writes();
        EXPECT_FALSE(portHeldUnderAMessage);
        EXPECT_FALSE(setup.ui.Write->isHidden());
        EXPECT_FALSE(setup.ui.Read->isHidden());
        ExpectLeftAsAfterARun();
        EXPECT_TRUE(main().ui.COMTest->isEnabled());
        if (!c.answers) {
            EXPECT_FALSE(dialogs.messages.isEmpty());
            continue;
        }
        // The whole write with its closing answer and 'Q', no read-back; the one settings read
        // is the record run's own, after the write's 'Q'.
        const qsizetype menuEnd = writes.indexOf("Q");
        ASSERT_GT(menuEnd, 0);
        EXPECT_TRUE(writes.mid(0, menuEnd).contains("S"));
        EXPECT_EQ(writes.count("E"), c.stop ? 0 : 1);
        EXPECT_EQ(HeaderRequests(writes),
                  c.stop ? QList<QByteArray>() : QList<QByteArray>({"H00"}));
        if (!c.stop) {
            EXPECT_GT(writes.indexOf("E"), menuEnd);
        }
    }
}

TEST_F(RecordRunWindowTest, ASilentInstrumentIsReportedOnceAtTheEndOfTheRun)
{
    Mark({0, 4});
    main().ui.ReadRec->click();
    ASSERT_TRUE(WaitForRecordRun());
    // Both records keep their marks, so that "Read" gets them later.
    EXPECT_EQ(Marked(mainList()), QList<int>({0, 4}));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].startsWith("COM1")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith("|Can't connect"))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[1].endsWith("|Marked records not read: 2 (they stay marked)"))
        << dialogs.messages[1].toStdString();
    ExpectLeftAsAfterARun();
}

TEST_F(RecordRunWindowTest, AnArchiveFolderThatCannotBeWrittenIsReportedAfterThePortIsFree)
{
    // The folder is a file: no record can be archived there.
    InstrumentAnswers();
    const QString notAFolder = QDir(state.DefaultFolder).filePath("not-a-folder");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    state.DefaultFolder = notAFolder;
    Mark({0, 4});
    QList<QByteArray> writtenAtMessage;
    QList<bool> runningAtMessage;
    dialogs.onMessage = [&] {
        writtenAtMessage << link.Written();
        runningAtMessage << windows->Worker().Running();
    };
    main().ui.ReadRec->click();
    ASSERT_TRUE(WaitForRecordRun());
    // Both records came and were drawn; each failed archive has its message, and each came
    // after the run had ended both exchanges with 'Q' and given the port back.
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00", "H04"}));
    EXPECT_EQ(windows->Records().LastRecord, 1);
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(writtenAtMessage[i].endsWith("Z04Q")) << writtenAtMessage[i].data();
        EXPECT_FALSE(runningAtMessage[i]);
    }
    ExpectLeftAsAfterARun();
}

TEST_F(RecordRunWindowTest, APortThatDoesNotOpenShowsThePortWindow)
{
    link.SetOpenable([](const QString &) { return false; });
    main().ui.ReadRec->click();
    ASSERT_TRUE(WaitForRecordRun());
    EXPECT_TRUE(windows->COMForm()->isVisible());
    ExpectLeftAsAfterARun();
    EXPECT_EQ(Marked(mainList()), QList<int>({0}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RecordRunWindowTest, YesToTheExitQuestionDuringARunStopsItThenEndsTheProgram)
{
    // The run stops at its next step: the record under way was whole with its 'Q', none
    // started after it, and the program ends once the port is free.
    AnswerExitQuestionBetweenTwoRecords(true);
    ASSERT_TRUE(qxtest::WaitUntil([this] { return endedWith == 0; }));
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00"}));
    EXPECT_TRUE(link.Written().endsWith("Q"));
    EXPECT_FALSE(port.com_handle());
    // Whatever comes in while the program ends (a click, a queued start) starts no job.
    EXPECT_FALSE(windows->Worker().Start(port, [](qx::TExchangeJob &) {}));
}

TEST_F(RecordRunWindowTest, NoToTheExitQuestionChangesNothingForTheRun)
{
    AnswerExitQuestionBetweenTwoRecords(false);
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00", "H04"}));
    EXPECT_EQ(endedWith, -1);
    EXPECT_FALSE(main().ExitPending());
}

TEST_F(RecordRunWindowTest, ExitWithoutAnExchangeEndsAtOnce)
{
    dialogs.defaultAnswer = true;
    port.com_open();
    windows->Form2()->go_exit();
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(port.com_handle());
}

} // namespace
