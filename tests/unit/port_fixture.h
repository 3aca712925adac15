#pragma once
// Set-up of the link tests: a temporary program folder with its files, and the program's port
// over a scripted link, its port list held in memory.
#include "link/com_port.h"
#include "link/port_list_view.h"
#include "support/scripted_link.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qxtest {

// The port list's COM `number` chosen, as a choice file read at start leaves it.
inline void ChooseCom(qx::TComPort &port, int number)
{
    port.ListView().SetSelectedIndex(number);
    port.set_com_choice_loaded(true);
}

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QLatin1Char('/');
    }
    QString inFolder(const QString &name) const { return folder_ + name; }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(inFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // "<missing>" when there is no such file.
    QByteArray readFile(const QString &name) const
    {
        QFile file(inFolder(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir_;
    QString folder_; // with the closing separator, as the program keeps it
};

// The port in the program folder, no COM chosen yet.
class FolderPortTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        port_.SetProgramFolder(folder_);
        port_.SetListView(&list_);
    }

    qx::TScriptedLink link_;
    qx::THeldPortChoice list_;
    qx::TComPort port_{link_};
};

} // namespace qxtest
