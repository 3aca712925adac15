// The default folder window: the stored choice, the lists, "New folder" and "Save ".
#include "app/default_folder.h"
#include "app/folder_window.h"
#include "measure/main_window.h"
#include "program_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTest>

using qxtest::ProgramFixture;

namespace {

class FolderWindow : public ProgramFixture {
protected:
    TFolderForm &Folder() { return *windows->FolderForm(); }
    Ui::TFolderForm &Controls() { return Folder().ui; }
    QString Archive() const { return InFolder("archive"); }

    // Opening the file for writing creates it empty; the QFile destructor closes it.
    void MakeFile(const QString &path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    }
    QByteArray StoredChoice() const
    {
        QFile f(InFolder("QX4718R2.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // A click on a folder in the tree.
    void ChooseInTree(const QString &folder)
    {
        // The tree's model is cast to QFileSystemModel; a path the model does not know gives an
        // invalid index, which the assertion catches.
        auto *model = static_cast<QFileSystemModel *>(Controls().DirectoryListBox1->model());
        const QModelIndex index = model->index(folder);
        ASSERT_TRUE(index.isValid()) << qPrintable(folder);
        Controls().DirectoryListBox1->setCurrentIndex(index);
        // Setting the current index does not run the click handler, so the handler is called here
        // as a click would call it.
        Folder().DirectoryListBox1Click();
    }
    QStringList Files() const
    {
        QStringList names;
        for (int i = 0; i < windows->FolderForm()->ui.FileListBox1->count(); ++i)
            names << windows->FolderForm()->ui.FileListBox1->item(i)->text();
        return names;
    }
    void SetUpArchive()
    {
        // A folder with the archive extension, an upper-case archive name and a text file: the
        // list must take both archive names and skip the folder and the text file.
        ASSERT_TRUE(QDir().mkpath(Archive() + "/sub.dec"));
        MakeFile(Archive() + "/b.dec");
        MakeFile(Archive() + "/A.DEC");
        MakeFile(Archive() + "/notes.txt");
    }
};

TEST_F(FolderWindow, WithoutAStoredChoiceTheProgramFolderIsTheDefault)
{
    EXPECT_EQ(state.DefaultFolder, state.ProgramFolder);
    // Folder() returns the path without the trailing slash that ProgramFolder has.
    EXPECT_EQ(Folder().Folder(), folder.path());
    EXPECT_EQ(Controls().Gpath->text(), QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(Controls().Dlabel->text(), state.ProgramFolder);
    // The drive choice offers the mounted volumes and shows the one of the folder.
    EXPECT_EQ(Controls().DriveComboBox1->currentData().toString(), qx::VolumeRootOf(folder.path()));
}

TEST_F(FolderWindow, TheStoredChoiceIsReadAtStartAndItsArchiveFilesListed)
{
    SetUpArchive();
    QFile f(InFolder("QX4718R2.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Archive().toUtf8());
    f.close();
    // The windows are opened again after the choice is written, so it is read as at start.
    OpenWindows();
    EXPECT_EQ(state.DefaultFolder, Archive());
    EXPECT_EQ(Folder().Folder(), Archive());
    EXPECT_EQ(Files(), (QStringList{"A.DEC", "b.dec"})); // archive files only, no folders
}

TEST_F(FolderWindow, DefaultDirectoryRefreshesTheListsAndShowsTheWindow)
{
    EXPECT_TRUE(Files().isEmpty());
    MakeFile(InFolder("new.dec"));
    // The menu item reads the folder again, so new.dec, made after the windows opened, appears in
    // the list.
    Main().ui.DefaultDirectory_po->trigger();
    EXPECT_TRUE(Folder().isVisible());
    EXPECT_EQ(Files(), QStringList{"new.dec"});
}

TEST_F(FolderWindow, SaveStoresTheTreesFolderWhichTheNextArchiveUses)
{
    SetUpArchive();
    Folder().ShowFolderChoice();
    ChooseInTree(Archive());
    EXPECT_EQ(Controls().Gpath->text(), QDir::toNativeSeparators(Archive()));
    EXPECT_EQ(Files(), (QStringList{"A.DEC", "b.dec"}));
    EXPECT_EQ(state.DefaultFolder, state.ProgramFolder); // only "Save " makes it the default

    Controls().SaveBtn->click();
    EXPECT_FALSE(Folder().isVisible());
    // The choice is stored with native separators, as UTF-8.
    EXPECT_EQ(StoredChoice(), QDir::toNativeSeparators(Archive()).toUtf8());
    EXPECT_EQ(state.DefaultFolder, QDir::toNativeSeparators(Archive()));

    Load("pedal_force.dec");
    // AutoArchive writes into the new default folder, where exactly one Dec_*.dec file appears.
    ASSERT_TRUE(Main().AutoArchive());
    EXPECT_EQ(QDir(Archive()).entryList({"Dec_*.dec"}).size(), 1);
}

TEST_F(FolderWindow, NewFolderCreatesTheFolderBelowThePathAndChoosesIt)
{
    // The answer holds a slash and non-ASCII letters; both folder levels must be made under the
    // path and the name kept.
    dialogs.textAnswers = {QStringLiteral("Měření/Brzdy")};
    Controls().NewFolder->click();
    const QString made = InFolder(QStringLiteral("Měření/Brzdy"));
    EXPECT_EQ(dialogs.textPrompts, QStringList{"New folder||??"});
    EXPECT_TRUE(QFileInfo(made).isDir());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(Controls().Gpath->text(), QDir::toNativeSeparators(made));
    EXPECT_EQ(Folder().Folder(), made);
    Controls().SaveBtn->click();
    EXPECT_EQ(state.DefaultFolder, QDir::toNativeSeparators(made)); // not its parent
}

TEST_F(FolderWindow, ADoubleClickOnThePathAsksForANewFolderToo)
{
    Folder().show();
    // The window is shown first, so the path field receives the double click.
    ASSERT_TRUE(Folder().isVisible());
    dialogs.textAnswers = {QStringLiteral("dbl")};
    QTest::mouseDClick(Controls().Gpath, Qt::LeftButton);
    EXPECT_EQ(dialogs.textPrompts.size(), 1);
    EXPECT_TRUE(QFileInfo(InFolder("dbl")).isDir());
}

TEST_F(FolderWindow, CancellingTheNameBoxDoesNothing)
{
    const QString before = Controls().Gpath->text();
    // No name is queued for the name box, which the test treats as cancelling it.
    Controls().NewFolder->click();
    EXPECT_EQ(dialogs.textPrompts.size(), 1);
    EXPECT_EQ(Controls().Gpath->text(), before);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(InFolder("??")));
}

TEST_F(FolderWindow, ANameOfSpacesShowsTheParent)
{
    dialogs.textAnswers = {QStringLiteral("   ")};
    Controls().NewFolder->click();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // A name of spaces makes no folder and brings no message; the path shows the parent folder.
    EXPECT_EQ(Controls().Gpath->text(), QDir::toNativeSeparators(folder.path()));
}

TEST_F(FolderWindow, APathThatCannotBeUsedIsReportedAndNothingChanges)
{
    const QString chosen = Folder().Folder();
    const struct {
        // typedPath goes into the path field, name answers the name box, and errorPath is the path
        // the report must name.
        QString typedPath, name, errorPath;
    } cases[] = {
        {"relative", "x", "relative/x"},                          // not absolute
        {InFolder("file.dec"), "x", InFolder("file.dec") + "/x"}, // a file in the way
    };
    // The file is made before the loop, so the second case finds a file where a folder has to go.
    MakeFile(InFolder("file.dec"));
    for (const auto &c : cases) {
        // Messages are cleared for each case, so each case sees only its own report.
        dialogs.messages.clear();
        Controls().Gpath->setText(c.typedPath);
        dialogs.textAnswers = {c.name};
        Controls().NewFolder->click();
        EXPECT_EQ(dialogs.messages, QStringList{c.errorPath + "|Path " + c.errorPath + " Error"});
        EXPECT_EQ(dialogs.icons.last(), qx::TBoxIcon::Warning);
        EXPECT_EQ(Folder().Folder(), chosen);
        EXPECT_EQ(Controls().Gpath->text(), QDir::toNativeSeparators(chosen));
    }
    // The relative path is not created against the working folder either.
    EXPECT_FALSE(QFileInfo::exists("relative"));
}

TEST_F(FolderWindow, AFolderNameTheFileCannotHoldIsNotSaved)
{
    const QString odd = InFolder(QStringLiteral("数据"));
    ASSERT_TRUE(QDir().mkpath(odd));
    Folder().ShowFolderChoice();
    // Save brings one message, writes no choice file, keeps the old default and leaves the window
    // open.
    ChooseInTree(odd);
    Controls().SaveBtn->click();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(StoredChoice(), "<none>");
    EXPECT_EQ(state.DefaultFolder, state.ProgramFolder);
    EXPECT_TRUE(Folder().isVisible());
}

} // namespace
