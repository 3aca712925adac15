/*
 * Runs the default-folder window: a drive combo box, a folder tree over QFileSystemModel held to
 * one volume root, the ".dec" files of the chosen folder, and the path line. Every way of choosing
 * a folder (start, drive, tree, new folder) ends in ChooseFolder or DirectoryListBox1Change. These
 * set m_folder and refresh the file list and the path line from it. The constructor reads the
 * stored file once, and Save writes m_folder to it and into the program state's DefaultFolder.
 */
#include "app/folder_window.h"

#include "app/call_up.h"
#include "app/default_folder.h"
#include "app/window_set.h"
#include "common/own_texts.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

TFolderForm::TFolderForm(qx::TWindowSet &windows) : m_windows(windows)
{
    // Folders only, without "." and "..", plus drives so that Windows roots appear; read-only, so
    // the tree cannot rename or move anything.
    m_folders.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders.setReadOnly(true);
    ui.DirectoryListBox1->setModel(&m_folders);
    // Column 0 holds the name; the model's other columns stay hidden.
    for (int column = 1; column < m_folders.columnCount(); ++column)
        ui.DirectoryListBox1->hideColumn(column);
    FillDrives();

    // activated fires only for the user's choice, so the setCurrentIndex call in ChooseFolder does
    // not call back into it.
    connect(ui.DriveComboBox1, &QComboBox::activated, this, &TFolderForm::DriveComboBox1Change);
    connect(ui.DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFolderForm::DirectoryListBox1Change);
    connect(ui.DirectoryListBox1, &QAbstractItemView::clicked, this,
            &TFolderForm::DirectoryListBox1Click);
    connect(ui.DirectoryListBox1, &QAbstractItemView::doubleClicked, this,
            &TFolderForm::DirectoryListBox1DblClick);
    connect(ui.NewFolder, &QPushButton::clicked, this, &TFolderForm::GpathDblClick);
    connect(ui.SaveBtn, &QPushButton::clicked, this, &TFolderForm::SaveBtnClick);
    // The filter catches double clicks on the path line (see eventFilter).
    ui.Gpath->installEventFilter(this);

    qx::TProgramState &state = m_windows.State();
    QString folder = qx::ReadDefaultFolderFile(state.ProgramFolder);
    // An empty result means there is no file, the file cannot be read, or it holds only blanks;
    // the program folder takes its place.
    if (folder.isEmpty())
        folder = state.ProgramFolder;
    ChooseFolder(folder);
    ui.Dlabel->setText(folder);
    // Dlabel and DefaultFolder get the text as read, while the tree may show an existing parent of
    // it.
    state.DefaultFolder = folder;
}

void TFolderForm::ShowFolderChoice()
{
    // The drives are listed again, as volumes may have come or gone since the window was last
    // shown.
    FillDrives();
    // Choosing m_folder again moves the tree back to the last chosen folder, or to its nearest
    // existing parent if it was removed.
    ChooseFolder(m_folder);
    qx::CallUp(*this);
}

void TFolderForm::FillDrives()
{
    ui.DriveComboBox1->clear();
    for (const QString &root : qx::VolumeRoots())
        ui.DriveComboBox1->addItem(QDir::toNativeSeparators(root), root);
}

void TFolderForm::DriveComboBox1Change()
{
    ChooseFolder(ui.DriveComboBox1->currentData().toString());
}

void TFolderForm::DirectoryListBox1Change()
{
    const QModelIndex current = ui.DirectoryListBox1->currentIndex();
    if (!current.isValid())
        return;
    // The tree's current item decides m_folder, stored with the model's '/' separators.
    m_folder = m_folders.filePath(current);
    RefreshFileList();
    ShowFolderInGpath();
}

void TFolderForm::DirectoryListBox1Click()
{
    RefreshFileList();
    ShowFolderInGpath();
}

void TFolderForm::DirectoryListBox1DblClick()
{
    ShowFolderInGpath();
}

void TFolderForm::GpathDblClick()
{
    QString name = QStringLiteral("??");
    // Cancelling asks for nothing: the proposed "??" is a valid folder name on some systems.
    if (!m_windows.Dialogs().AskText(this, ui.NewFolder->text(), QString(), name))
        return;
    // The name is appended to whatever the path line shows, even text the user typed there:
    // "/data" and "run1" give "/data/run1".
    ui.Gpath->setText(qx::JoinFolderName(ui.Gpath->text(), name, qx::NativePathStyle));
    const qx::TFolderCheck check = qx::CheckAndCreateFolder(ui.Gpath->text());
    if (!check.Ok) {
        ShowPathError(check.ErrorPath);
        // After the message, the path line goes back to the chosen folder, so the rejected text
        // does not stay.
        ShowFolderInGpath();
        return;
    }
    // The new folder becomes the tree's choice too, so that "Save " stores the folder shown.
    ChooseFolder(QDir::fromNativeSeparators(check.Path));
}

void TFolderForm::SaveBtnClick()
{
    // Stored with native separators, the form the file and Dlabel show.
    const QString folder = QDir::toNativeSeparators(m_folder);
    // A name the file cannot hold would come back as another folder at the next start.
    if (!qx::FolderFileCanHold(folder)) {
        ShowPathError(folder);
        return;
    }
    // DefaultFolder and Dlabel change and the window closes even when the write fails.
    qx::WriteDefaultFolderFile(m_windows.State().ProgramFolder, folder); // failures are ignored
    m_windows.State().DefaultFolder = folder;
    ui.Dlabel->setText(folder);
    close();
}

void TFolderForm::ShowPathError(const QString &path)
{
    m_windows.Dialogs().ShowMessage(this, path, qx::OwnText("Path %1 Error").arg(path),
                                    qx::TBoxIcon::Warning);
}

bool TFolderForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.Gpath && event->type() == QEvent::MouseButtonDblClick) {
        GpathDblClick();
        // Returning true keeps the double click from reaching the line edit.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFolderForm::ChooseFolder(const QString &folder)
{
    // Example: "C:\data\..\x" becomes "C:/x".
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // A folder that is gone shows its nearest existing parent.
    while (!QFileInfo(path).isDir() && QFileInfo(path).path() != path)
        path = QFileInfo(path).path();
    // A root missing from the combo box, one VolumeRoots did not list, is added so it can be shown
    // as the current item.
    const QString root = qx::VolumeRootOf(path);
    if (ui.DriveComboBox1->findData(root) < 0)
        ui.DriveComboBox1->addItem(QDir::toNativeSeparators(root), root);
    ui.DriveComboBox1->setCurrentIndex(ui.DriveComboBox1->findData(root));
    // setRootPath makes the model load and watch that volume; setRootIndex holds the tree to it.
    m_folders.setRootPath(root);
    ui.DirectoryListBox1->setRootIndex(m_folders.index(root));
    const QModelIndex index = m_folders.index(path);
    m_folder = path;
    // The same item again would emit no currentChanged, and the model may give no valid index; in
    // both cases m_folder is already set, so the lists below still follow it.
    if (index.isValid() && index != ui.DirectoryListBox1->currentIndex()) {
        ui.DirectoryListBox1->setCurrentIndex(index); // DirectoryListBox1Change follows
        ui.DirectoryListBox1->scrollTo(index);
    }
    // Runs even after DirectoryListBox1Change did the same, so the lists match m_folder when no
    // signal came.
    RefreshFileList();
    ShowFolderInGpath();
}

void TFolderForm::RefreshFileList()
{
    ui.FileListBox1->clear();
    // Only files named *.dec directly in the folder, sorted by name; a missing folder gives an
    // empty list.
    ui.FileListBox1->addItems(
        QDir(m_folder).entryList({QStringLiteral("*.dec")}, QDir::Files, QDir::Name));
}

void TFolderForm::ShowFolderInGpath()
{
    ui.Gpath->setText(QDir::toNativeSeparators(m_folder));
}
