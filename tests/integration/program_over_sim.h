#pragma once
// The sixteen windows on the program's own serial port, with COM 1 resolved to a simulated
// instrument in a temporary program folder. Message boxes are recorded instead of shown.
#include "sim_process.h"

#include "app/program_state.h"
#include "app/user_dialogs.h"
#include "app/window_set.h"
#include "link/program_port.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class RecordedDialogs : public qx::TUserDialogs {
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
    void Beep() override {}

    QList<Message> messages;
};

class ProgramOverSim : public ::testing::Test {
protected:
    // Starts the simulator with `options` and the windows with COM 1 chosen in INICom.ini.
    void StartWith(const QStringList &options)
    {
        ASSERT_TRUE(dir.isValid());
        link = dir.filePath(QStringLiteral("qx-port"));
        ASSERT_TRUE(sim.Start(link, options));
        qputenv("QX4718_COM1", QFile::encodeName(link));
        QFile choice(dir.filePath(QStringLiteral("INICom.ini")));
        ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
        choice.write("01");
        choice.close();
        state.ProgramFolder = dir.path() + QLatin1Char('/');
        qx::ComPort &port = qx::ProgramPort();
        port.com_close();
        port.set_com_choice_loaded(false);
        windows = std::make_unique<qx::TWindowSet>(state, dialogs);
    }
    void TearDown() override
    {
        qx::ProgramPort().com_close();
        qx::ProgramPort().set_com_choice_loaded(false);
        windows.reset();
        sim.Stop();
        qunsetenv("QX4718_COM1");
    }

    QTemporaryDir dir;
    QString link;
    SimProcess sim;
    qx::TProgramState state;
    RecordedDialogs dialogs;
    std::unique_ptr<qx::TWindowSet> windows;
};
