#pragma once
// A complete window set on a private program folder, with dialogs that answer by script.
#include "app/program_state.h"
#include "app/user_dialogs.h"
#include "app/window_set.h"
#include "display/results_window.h"
#include "measure/main_window.h"

#include <QLayout>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qxtest {

class TScriptedDialogs : public qx::TUserDialogs {
public:
    bool Answer = true;
    QStringList Messages;
    bool AskYesNo(const QString &, const QString &text, qx::TBoxIcon) override
    {
        Messages << text;
        return Answer;
    }
    void ShowMessage(const QString &, const QString &text, qx::TBoxIcon) override { Messages << text; }
    QString OpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    void Beep() override {}
};

struct WindowSetFixture : ::testing::Test {
    QTemporaryDir folder;
    qx::TProgramState state;
    TScriptedDialogs dialogs;
    std::unique_ptr<qx::TWindowSet> windows;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        state.ProgramFolder = folder.path() + QLatin1Char('/');
        qx::SetDefaultProgramTexts(state);
        windows = std::make_unique<qx::TWindowSet>(state, dialogs);
    }
    void TearDown() override { windows.reset(); }

    TForm2 &Main() { return *windows->Form2(); }
    TDSPForm &Results() { return *windows->DSPForm(); }
    qx::TMeasurementSet &Records() { return windows->Records(); }
    Ui::TForm2 &Ui() { return Main().ui; }

    // Reads a fixture as "Read file" does, with the graph control at the given size.
    void Load(const char *fixture, int width = 870, int height = 400)
    {
        Main().ReadArchiveFile(QStringLiteral(QX_TEST_DATA "/records/") + QLatin1String(fixture));
        SetGraphSize(width, height);
    }
    // Holds the graph control at a size, whatever the window's layout would give it, and redraws.
    void SetGraphSize(int width, int height)
    {
        Ui().Image2->setFixedSize(width, height);
        Main().layout()->activate();
        Main().centralWidget()->layout()->activate();
        Main().Redraw();
    }
    QString Label(const char *name) { return Results().ValueText(name); }
};

} // namespace qxtest
