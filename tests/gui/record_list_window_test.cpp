// The record list window: the rows a user selects mark records for transfer, and the list saved
// and read back as a table.
#include "program_fixture.h"

#include "measure/record_select_window.h"
#include "setup/list_entry.h"
#include "setup/view_window.h"

#include <QFile>

namespace {

class RecordListWindow : public qxtest::ProgramFixture {
protected:
    TViewForm &List() { return *windows->ViewForm(); }
    // The list as a file read back: `rows` rows after the headings, numbered from 1.
    void ReadRows(int rows)
    {
        QByteArray text = ";Time;\r\n";
        for (int r = 1; r <= rows; ++r)
            text += QByteArray::number(r) + ";x;6.25;\r\n";
        ReadFile(text);
    }
    void ReadFile(const QByteArray &text)
    {
        const QString path = Temp(QStringLiteral("list.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        dialogs.fileNames = {path};
        List().ReadViewClick();
    }
    QByteArray SaveView(const QString &name)
    {
        const QString path = Temp(name);
        dialogs.fileNames = {path};
        List().SaveViewClick();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(RecordListWindow, HeadingsOfTheFormAreTheEnglishOnes)
{
    for (int c = 0; c < qx::ListColumns; ++c)
        EXPECT_EQ(List().Grid().Cell(c, 0), qx::ListHeadings(state.ViewSlope)[c]) << c;
    // A heading the language texts set stays through a new list.
    List().ui.TBS->item(0, 11)->setText(QStringLiteral("Začátek"));
    List().NewClick();
    EXPECT_EQ(List().Grid().Cell(11, 0), QStringLiteral("Začátek"));
    EXPECT_EQ(List().ui.TBS->item(0, 11)->text(), QStringLiteral("Začátek"));
}

TEST_F(RecordListWindow, SelectedRowsMarkTheirEntriesWithinTheLists)
{
    ReadRows(150);
    ASSERT_EQ(List().Grid().RowCount(), 151);
    EXPECT_EQ(List().ui.TBS->item(1, 2)->text(), "6,25"); // "EU Format" checked at start
    for (const int row : {0, 4, 128, 129, 150, 151}) {
        List().TBSSelectCell(row);
        const int entry = row - 1;
        const bool marks = row >= 1 && entry <= 127;
        if (entry >= 0 && entry < 128) {
            EXPECT_EQ(Main().IsMarked(entry), marks) << row;
            EXPECT_EQ(qx::IsMarked(windows->ReadForm()->ui.Banky99, entry), marks) << row;
        }
    }
    int marked = 0;
    for (int entry = 0; entry < 128; ++entry)
        marked += Main().IsMarked(entry);
    EXPECT_EQ(marked, 2);

    // A mouse press on a row is a user's selection; the program's own selection is not.
    List().GridChanged(7);
    EXPECT_FALSE(Main().IsMarked(6));
    List().ui.TBS->setCurrentCell(9, 1);
    EXPECT_TRUE(Main().IsMarked(8));
}

TEST_F(RecordListWindow, SaveViewWritesTheTableWithTheChosenSeparator)
{
    ReadRows(2);
    List().ui.EUFormat->setChecked(false);
    List().ui.RadioButton2->setChecked(true);
    const QString path = Temp(QStringLiteral("saved.txt"));
    dialogs.fileNames = {path};
    List().SaveViewClick();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.startsWith("\tTime\t")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\n1\tx\t6.25\t")) << saved.toStdString();
    List().NewClick();
    EXPECT_EQ(List().Grid().RowCount(), 2);
    EXPECT_EQ(List().Grid().Cell(2, 1), "");
}

TEST_F(RecordListWindow, ANoBreakSpaceSurvivesTheTextReadAgainAndTheSave)
{
    // 0xA0 is the no-break space of Windows-1250.
    const QByteArray row = "1;07:05:09\xA0/ 03.03.2024;6.25;";
    ReadFile(";Time;\r\n" + row + "\r\n");
    EXPECT_EQ(List().Grid().Cell(1, 1), QStringLiteral("07:05:09\u00A0/ 03.03.2024"));
    // A file that cannot be read: the text of the last read is read again.
    List().NewClick();
    dialogs.fileNames = {Temp(QStringLiteral("gone.txt"))};
    List().ReadViewClick();
    EXPECT_EQ(List().Grid().Cell(1, 1), QStringLiteral("07:05:09\u00A0/ 03.03.2024"));
    List().ui.EUFormat->setChecked(false);
    const QByteArray saved = SaveView(QStringLiteral("nbsp.txt"));
    EXPECT_TRUE(saved.contains("\r\n" + row)) << saved.toStdString();

    // After a save, the saved text is the one read again.
    List().NewClick();
    dialogs.fileNames = {Temp(QStringLiteral("gone.txt"))};
    List().ReadViewClick();
    EXPECT_EQ(List().Grid().Cell(1, 1), QStringLiteral("07:05:09\u00A0/ 03.03.2024"));
}

} // namespace
