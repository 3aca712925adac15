#pragma once
// The whole window set offscreen, with dialogs answered from a script and the program folder in a
// temporary folder.
#include "app/program_state.h"
#include "app/user_dialogs.h"
#include "app/window_set.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace qxtest {

class TScriptedDialogs : public qx::TUserDialogs {
public:
    std::deque<QString> FileNames;  // answers of the file dialogs, in order
    std::deque<bool> Answers;       // answers of the Yes/No boxes
    QStringList Shown;              // "caption|text" of every box and "title|filter" of every file dialog

    bool AskYesNo(const QString &caption, const QString &text, qx::TBoxIcon) override
    {
        Shown << caption + QLatin1Char('|') + text;
        return Next(Answers, false);
    }
    void ShowMessage(const QString &caption, const QString &text, qx::TBoxIcon) override
    {
        Shown << caption + QLatin1Char('|') + text;
    }
    QString OpenFileName(const QString &title, const QString &filter, const QString &) override
    {
        Shown << title + QLatin1Char('|') + filter;
        return Next(FileNames, QString());
    }
    QString SaveFileName(const QString &title, const QString &filter, const QString &) override
    {
        Shown << title + QLatin1Char('|') + filter;
        return Next(FileNames, QString());
    }
    void Beep() override {}

private:
    template <class T> static T Next(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T v = queue.front();
        queue.pop_front();
        return v;
    }
};

struct DisplayWindows : ::testing::Test {
    QTemporaryDir folder;
    qx::TProgramState state;
    TScriptedDialogs dialogs;
    std::unique_ptr<qx::TWindowSet> windows;

    DisplayWindows()
    {
        state.ProgramFolder = folder.path() + QLatin1Char('/');
        qx::SetDefaultProgramTexts(state);
        windows = std::make_unique<qx::TWindowSet>(state, dialogs);
    }
    QString Record(const char *name) const { return QStringLiteral(QX_TEST_DATA "/records/") + QLatin1String(name); }
    QString Temp(const QString &name) const { return folder.filePath(name); }
};

} // namespace qxtest
