#pragma once
// A whole window set over a temporary program folder, with scripted dialogs.
#include "app/program_state.h"
#include "app/window_set.h"
#include "common/own_texts.h"
#include "display/results_window.h"
#include "link/exchange_worker.h"
#include "measure/main_window.h"
#include "scripted_dialogs.h"
#include "setup/setup_window.h"
#include "window_system_wait.h"

#include <QLayout>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qxtest {

inline QString RecordFixture(const char *name)
{
    return QStringLiteral(QX_TEST_DATA "/records/") + QLatin1String(name);
}

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        state.ProgramFolder = folder.path() + QLatin1Char('/');
        qx::SetDefaultProgramTexts(state);
        // Every test starts from the English own texts, whatever an earlier test in this process
        // loaded.
        qx::SetOwnTexts({});
        OpenWindows();
    }
    void TearDown() override { windows.reset(); }

    // A new window set over the state, its program end recorded in endedWith.
    virtual void OpenWindows()
    {
        windows.reset();
        windows = std::make_unique<qx::TWindowSet>(state, dialogs);
        windows->SetEndProgram([this](int code) { endedWith = code; });
    }

    QString InFolder(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }
    QString Temp(const QString &name) const { return InFolder(name); }
    static QString Record(const char *name) { return RecordFixture(name); }

    TForm2 &Main() { return *windows->Form2(); }
    TDSPForm &Results() { return *windows->DSPForm(); }
    qx::TMeasurementSet &Records() { return windows->Records(); }
    Ui::TForm2 &Ui() { return Main().ui; }
    QString Label(const char *name) { return Results().ValueText(name); }

    // Reads a fixture as "Read file" does, with the graph control at the given size.
    void Load(const char *fixture, int width = 870, int height = 400)
    {
        Main().ReadArchiveFile(RecordFixture(fixture));
        SetGraphSize(width, height);
    }
    // Runs the event loop until the record run that "Read" handed to the exchange worker has
    // ended and its effects are shown; false when the bound ran out first.
    bool WaitForRecordRun()
    {
        return WaitUntil([this] { return !Main().RecordRunActive(); });
    }
    // The same for any job on the exchange worker.
    bool WaitForJob(int boundMs = WindowSystemBoundMs)
    {
        return QTest::qWaitFor([this] { return !windows->Worker().Running(); }, boundMs);
    }
    // Holds the graph control at a size, whatever the window's layout would give it, and redraws.
    void SetGraphSize(int width, int height)
    {
        Ui().Image2->setFixedSize(width, height);
        Main().layout()->activate();
        Main().centralWidget()->layout()->activate();
        Main().Redraw();
    }

    QTemporaryDir folder;
    qx::TProgramState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<qx::TWindowSet> windows;
    int endedWith = -1;
};

// Names the window tests of the display use.
using WindowSetFixture = ProgramFixture;
using DisplayWindows = ProgramFixture;

} // namespace qxtest
