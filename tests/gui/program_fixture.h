#pragma once
// A whole window set over a temporary program folder, with scripted dialogs.
#include "app/program_state.h"
#include "app/window_set.h"
#include "scripted_dialogs.h"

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
        windows = std::make_unique<qx::TWindowSet>(state, dialogs);
        windows->SetEndProgram([this](int code) { endedWith = code; });
    }
    void TearDown() override { windows.reset(); }

    QString InFolder(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }

    QTemporaryDir folder;
    qx::TProgramState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<qx::TWindowSet> windows;
    int endedWith = -1;
};

} // namespace qxtest
