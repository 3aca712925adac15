#pragma once
// The default folder window: the folder tree of one drive, the archive files of the chosen folder,
// the folder path with "New folder", and "Save " that makes the choice the default folder.
#include "app/designed_window.h"

#include "ui_tfolderform.h"

#include <QFileSystemModel>

namespace qx {
class TWindowSet;
}

class TFolderForm : public qx::TDesignedWindow<Ui::TFolderForm> {
    Q_OBJECT
public:
    // Reads the stored choice (the program folder without one) into the tree and DefaultFolder.
    explicit TFolderForm(qx::TWindowSet &windows);

    // The main window's "Default Directory": both lists refreshed, the window shown.
    void ShowFolderChoice();

    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void DirectoryListBox1Click();
    void DirectoryListBox1DblClick();
    void GpathDblClick(); // also the NewFolder button
    void SaveBtnClick();

    // The folder chosen in the tree, whose files the file list shows.
    QString Folder() const { return m_folder; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillDrives();
    void ChooseFolder(const QString &folder);
    void RefreshFileList();
    void ShowFolderInGpath();
    void ShowPathError(const QString &path);

    qx::TWindowSet &m_windows;
    QFileSystemModel m_folders;
    QString m_folder;
};
