#pragma once
// The sixteen windows over a scripted instrument link, with a temporary program folder and
// message boxes that are recorded instead of shown.
#include "app/program_state.h"
#include "app/user_dialogs.h"
#include "app/window_set.h"
#include "link/com_port.h"
#include "link/scripted_link.h"

#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class RecordingDialogs : public qx::TUserDialogs {
public:
    struct Message {
        QString caption;
        QString text;
        qx::TBoxIcon icon;
    };
    bool AskYesNo(const QString &, const QString &, qx::TBoxIcon) override { return false; }
    void ShowMessage(const QString &caption, const QString &text, qx::TBoxIcon icon) override
    {
        messages.append({caption, text, icon});
    }
    QString OpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    void Beep() override { ++beeps; }

    QList<Message> messages;
    int beeps = 0;
};

class ScriptedWindowSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (int n = 1; n <= 99; ++n)
            qunsetenv(QByteArray("QX4718_COM") + QByteArray::number(n));
        state.ProgramFolder = dir.path() + QLatin1Char('/');
        windows = std::make_unique<qx::TWindowSet>(state, dialogs);
        windows->UsePort(port);
    }
    void TearDown() override { windows.reset(); }

    QString ProgramFile(const QString &name) const { return state.ProgramFolder + name; }

    QTemporaryDir dir;
    qx::TProgramState state;
    RecordingDialogs dialogs;
    qx::ScriptedLink link;
    qx::ComPort port{link};
    std::unique_ptr<qx::TWindowSet> windows;
};
