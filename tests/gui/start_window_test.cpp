/*
 * Tests of the start window's phased start-up and of leaving the program. Each call to Timer1Timer
 * is one tick of the start sequence, so RunPhases plays a number of ticks at once without an event
 * loop. Phase two reads the settings file from the fixture's folder into the state flags, menu
 * checks and window titles. Thirty ticks hide the start window and show the main window, whose
 * Timer4 then reads a start file once if one exists. The fake dialogs take queued answers and
 * record beeps and questions, and endedWith holds the exit code, which stays -1 after a refused
 * exit.
 */
#include "app/folder_window.h"
#include "app/start_window.h"
#include "display/results_window.h"
#include "measure/main_window.h"
#include "program_fixture.h"

#include <QFile>

using qxtest::ProgramFixture;

namespace {

// The ASSERT leaves only this helper on failure; the calling test goes on.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as "<missing>", so an expectation fails on a visible text
// instead of matching an empty one.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class StartWindow : public ProgramFixture {
protected:
    TForm1 &start() { return *windows->Form1(); }
    // Each call is one tick of the start sequence, run at once instead of waiting for the timer.
    void RunPhases(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            start().Timer1Timer();
    }
};

// Windows() gives the sixteen windows in this order, all hidden at first; the main window's tab
// control has 151 tabs, the last one captioned "151".
TEST_F(StartWindow, TheSixteenWindowsExistInTheirOrderWithTheirNames)
{
    const QStringList names = {"Form1",       "Form2",        "Form3",    "AboutBox",
                               "ViewForm",    "CalibForm",    "COMForm",  "DSPForm",
                               "PreviewForm", "TableForm",    "ReadForm", "CalViewForm",
                               "FolderForm",  "TeeChartForm", "HourForm", "PrimForm"};
    QStringList actual;
    for (QWidget *w : windows->Windows())
        actual << w->objectName();
    EXPECT_EQ(actual, names);
    for (QWidget *w : windows->Windows())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(windows->Form2()->ui.TabControl1->count(), 151);
    EXPECT_EQ(windows->Form2()->ui.TabControl1->tabText(150), "151");
}

TEST_F(StartWindow, PhaseTwoReadsTheSettingsAndPhaseThirtyShowsTheMainWindow)
{
    // A four-character settings file is written before the start window is shown, so phase two
    // finds it.
    WriteBytes(InFolder("QX4718R1.ini"), "2011");
    start().show();
    EXPECT_TRUE(start().Timer1.isActive());
    RunPhases(2);
    // No language file yet: the texts stay English and the language falls back to 0.
    EXPECT_EQ(state.Language, 0);
    EXPECT_TRUE(state.ViewSlope);
    EXPECT_TRUE(state.ViewResults);
    EXPECT_TRUE(windows->Form2()->ui.Viewslope_po->isChecked());
    EXPECT_TRUE(windows->Form2()->ui.Viewresults_po->isChecked());
    // A file from before the analysis digit shows the analysis.
    EXPECT_TRUE(state.ViewAnalysis);
    EXPECT_TRUE(windows->Form2()->ViewAnalysisAction()->isChecked());
    EXPECT_FALSE(start().ui.Label8->isHidden());
    EXPECT_FALSE(windows->DSPForm()->ui.Label34->isHidden());
    EXPECT_TRUE(start().Timer1.isActive());
    EXPECT_EQ(start().ui.Label9->text(), " OK qx4718.ini ");
    EXPECT_EQ(windows->Form2()->windowTitle(), "QX4718R Windows");
    EXPECT_EQ(windows->FolderForm()->windowTitle(), "QX4718R Windows Default directory");
    // With the first two, these 28 ticks make thirty: the start window is hidden and its timer
    // stopped, and without a start file Timer4 is never started.
    RunPhases(28);
    EXPECT_FALSE(start().isVisible());
    EXPECT_TRUE(windows->Form2()->isVisible());
    EXPECT_FALSE(start().Timer1.isActive());
    EXPECT_FALSE(windows->Form2()->Timer4.isActive());
}

// Without a settings file Label9 reports "Undef", ViewSlope keeps its default false and Label8
// stays hidden.
TEST_F(StartWindow, WithoutASettingsFileTheDefaultsStay)
{
    start().show();
    RunPhases(2);
    EXPECT_EQ(start().ui.Label9->text(), " Undef qx4718R1.ini ");
    EXPECT_FALSE(state.ViewSlope);
    EXPECT_TRUE(start().ui.Label8->isHidden());
}

// The flags set just before the click appear in the written file, so the click writes the state as
// it stands; it also beeps once, sets the phase back to 0 and runs Timer1 every 40 ms, and the
// chosen flag button is 44 wide against 33 for the first.
TEST_F(StartWindow, AFlagClickWritesTheSettingsAndRestartsFaster)
{
    start().show();
    RunPhases(5);
    state.ViewSlope = true;
    state.ViewResults = true;
    start().LanguageClick(2);
    EXPECT_EQ(ReadBytes(InFolder("QX4718R1.ini")), "20111");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(start().Sequence.StartPhase, 0);
    EXPECT_EQ(start().Timer1.interval(), 40);
    EXPECT_EQ(start().ui.Language3->width(), 44);
    EXPECT_EQ(start().ui.Language1->width(), 33);
}

// Two Timer4 ticks run and the timer then stops; LastRecord 0 with slot 0 present shows the record
// was loaded into the first slot and not a second time.
TEST_F(StartWindow, TheStartFileIsReadOnceAfterTheMainWindowShows)
{
    state.StartFile = qxtest::RecordFixture("pedal_force.dec");
    start().show();
    RunPhases(30);
    ASSERT_TRUE(windows->Form2()->Timer4.isActive());
    windows->Form2()->Timer4Timer();
    windows->Form2()->Timer4Timer();
    EXPECT_FALSE(windows->Form2()->Timer4.isActive());
    EXPECT_EQ(windows->Records().LastRecord, 0);
    EXPECT_TRUE(windows->Records().Slot(0).Present);
    EXPECT_EQ(windows->Form2()->ui.File->text(), state.StartFile);
}

// A start file that does not exist never starts Timer4, and nothing creates the file.
TEST_F(StartWindow, AMissingStartFileLoadsNothing)
{
    state.StartFile = InFolder("nothing.dec");
    start().show();
    RunPhases(30);
    EXPECT_FALSE(windows->Form2()->Timer4.isActive());
    EXPECT_FALSE(QFile::exists(state.StartFile));
}

// go_exit asks one question, recorded as title and text joined by '|'; with the answer no,
// endedWith stays -1 and the results window is shown, not minimised, while a yes ends with 0.
TEST_F(StartWindow, ExitQuestionNoRestoresTheResultsWindow)
{
    windows->DSPForm()->show();
    dialogs.answers = {false};
    windows->Form2()->go_exit();
    EXPECT_EQ(endedWith, -1);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0], "Warning|Do You  want close Qx4718r?");
    EXPECT_FALSE(windows->DSPForm()->isMinimized());
    EXPECT_TRUE(windows->DSPForm()->isVisible());
    dialogs.answers = {true};
    windows->Form2()->go_exit();
    EXPECT_EQ(endedWith, 0);
}

// Closing the main window goes through the same question: a no keeps it open and the program
// running.
TEST_F(StartWindow, ClosingTheMainWindowAsksFirst)
{
    windows->Form2()->show();
    dialogs.answers = {false};
    windows->Form2()->close();
    EXPECT_TRUE(windows->Form2()->isVisible());
    EXPECT_EQ(endedWith, -1);
    dialogs.answers = {true};
    windows->Form2()->close();
    EXPECT_EQ(endedWith, 0);
}

} // namespace

namespace {

// Triggering the menu action writes a five-character settings file; Language stays 0 without a
// language file.
TEST_F(StartWindow, TheLanguageMenuStoresTheChoice)
{
    windows->Form2()->ui.L2->trigger();
    EXPECT_EQ(ReadBytes(InFolder("QX4718R1.ini")), "10000");
    // Without a language file the texts stay English and the language falls back.
    EXPECT_EQ(state.Language, 0);
}

} // namespace
