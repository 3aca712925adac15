// The main window's record list, the record selection dialog and the record run through the
// windows, over a scripted instrument.
#include "scripted_window_set.h"

#include "app/wait_window.h"
#include "link/port_window.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"
#include "setup/setup_window.h"

#include "../unit/counting_pump.h"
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
        windows->Form3()->UsePump(pump);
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
        EXPECT_FALSE(main().Timer1.isActive());
        EXPECT_NE(main().cursor().shape(), Qt::WaitCursor);
        EXPECT_FALSE(main().ui.ReadRec->isHidden());
        EXPECT_FALSE(dialog().ui.ReadRec->isHidden());
        EXPECT_TRUE(main().ui.Stopp->isEnabled());
        EXPECT_TRUE(dialog().ui.Stopp->isEnabled());
        EXPECT_FALSE(windows->HourForm()->isVisible());
    }

    qxtest::CountingPump pump;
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
    main().ui.ReadRec->click();
    EXPECT_TRUE(main().Timer1.isActive());
    EXPECT_EQ(main().Timer1.interval(), 50);

    // Tick by tick up to the first transfer.
    for (int tick = 1; tick <= 25; ++tick)
        main().Timer1Timer();
    EXPECT_TRUE(windows->HourForm()->isVisible());
    EXPECT_FALSE(windows->HourForm()->ui.Image1->isHidden());
    EXPECT_TRUE(link.Written().isEmpty());
    main().Timer1Timer();
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00"}));
    EXPECT_FALSE(windows->HourForm()->ui.Image3->isHidden());
    EXPECT_TRUE(main().ui.ReadRec->isHidden());
    EXPECT_EQ(main().cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(Marked(mainList()), QList<int>({1, 4}));
    // The open dialog follows, so that its next click does not mark record 1 again.
    EXPECT_EQ(Marked(dialogList()), QList<int>({1, 4}));

    // Record 2 is not usable: its graph clears the marks and the run ends without record 5.
    RunTimer1();
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00", "H01"}));
    EXPECT_TRUE(Marked(mainList()).isEmpty());
    ExpectLeftAsAfterARun();
    EXPECT_EQ(pump.pauses, 2);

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
}

TEST_F(RecordRunWindowTest, StopFromTheDialogEndsTheRunLikeAFinish)
{
    InstrumentAnswers();
    Mark({0, 4});
    main().ui.Read_he->trigger();
    dialog().ui.ReadRec->click();
    for (int tick = 1; tick <= 30; ++tick)
        main().Timer1Timer();
    dialog().ui.Stopp->click();
    EXPECT_FALSE(dialog().ui.Stopp->isEnabled());
    EXPECT_EQ(RunTimer1(), 1);
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00"}));
    EXPECT_EQ(Marked(mainList()), QList<int>({4}));
    ExpectLeftAsAfterARun();
}

TEST_F(RecordRunWindowTest, ARecordTransferStopsTheMenuSequencerAndGivesItsButtonsBack)
{
    InstrumentAnswers();
    TForm3 &setup = *windows->Form3();
    setup.ui.New_po->trigger();
    port.com_open();
    setup.ui.Write->click(); // the write's controls are taken away at its first tick
    setup.Timer1Timer();
    ASSERT_TRUE(setup.ui.Write->isHidden());
    ASSERT_TRUE(setup.Timer1.isActive());

    main().ui.ReadRec->click();
    RunTimer1();
    EXPECT_EQ(HeaderRequests(link.Writes()), QList<QByteArray>({"H00"}));
    EXPECT_FALSE(setup.Timer1.isActive());
    EXPECT_FALSE(setup.ui.Write->isHidden());
    EXPECT_FALSE(setup.ui.Read->isHidden());
    EXPECT_NE(setup.cursor().shape(), Qt::WaitCursor);
    ExpectLeftAsAfterARun();
}

TEST_F(RecordRunWindowTest, ASilentInstrumentIsReportedOnceAtTheEndOfTheRun)
{
    Mark({0, 4});
    main().ui.ReadRec->click();
    EXPECT_GT(RunTimer1(), 0);
    EXPECT_TRUE(Marked(mainList()).isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("COM1")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith("|Can't connect"))
        << dialogs.messages[0].toStdString();
    ExpectLeftAsAfterARun();
}

TEST_F(RecordRunWindowTest, APortThatDoesNotOpenShowsThePortWindow)
{
    link.SetOpenable([](const QString &) { return false; });
    main().ui.ReadRec->click();
    EXPECT_EQ(RunTimer1(), 1);
    EXPECT_TRUE(windows->COMForm()->isVisible());
    ExpectLeftAsAfterARun();
    EXPECT_EQ(Marked(mainList()), QList<int>({0}));
}

TEST_F(RecordRunWindowTest, ExitDuringTheMenuReadEndsTheProgramOnceThePortIsFree)
{
    dialogs.defaultAnswer = true;
    InstrumentAnswers();
    Mark({0, 4});
    // The user confirms the exit while the menu read lets window events run.
    pump.duringPause = [this] {
        main().go_exit();
        main().EndWhenPortFree();
        EXPECT_EQ(endedWith, -1);
    };
    main().ui.ReadRec->click();
    RunTimer1();
    EXPECT_EQ(endedWith, -1);
    // The menu read went on to its end; no record exchange started after it.
    EXPECT_EQ(link.Writes(), (QList<QByteArray>{"T", "E", "A", "Q"}));
    EXPECT_TRUE(main().ExitPending());
    ExpectLeftAsAfterARun();

    main().EndWhenPortFree();
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(port.com_handle());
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
