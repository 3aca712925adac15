/*
 * Tests the export helpers. ExcelExportName forms a file name from a date and time.
 * PrepareExportFolder makes a per-user folder "qx4718r-<uid>" with mode 0700 under a given folder
 * and refuses a link or file standing in its place. WriteExportFile replaces a symbolic link at
 * the target instead of writing into the file it points to. Everything except the name test is
 * built only outside Windows.
 */
#include "display/excel_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace qx;

namespace {

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(ExcelExport, NameFromDateAndTime)
{
#ifndef Q_OS_WIN
    // The name is the month abbreviation, day, month number, year, hour, minute and second, joined
    // by underscores and ending in ".csv".
    EXPECT_EQ(ExcelExportName(QDateTime(QDate(2026, 12, 15), QTime(11, 40, 0))),
              QStringLiteral("Dec_15_12_2026_11_40_00.csv"));
#endif
}

#ifndef Q_OS_WIN
mode_t Mode(const QString &path)
{
    struct stat st {};
    // lstat examines a link itself rather than its target. Only the permission bits are kept, and
    // 0 means the path could not be examined.
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(ExcelExport, TheUsersPrivateFolderUnderTheTemporaryFolder)
{
    QTemporaryDir temp;
    QString folder;
    ASSERT_TRUE(PrepareExportFolder(temp.path(), folder));
    EXPECT_EQ(folder, QDir(temp.path()).filePath(QStringLiteral("qx4718r-%1").arg(getuid())));
    EXPECT_EQ(Mode(folder), mode_t(0700));
    // The mode is loosened to 0755 to show that the next call sets it back to 0700.
    chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(PrepareExportFolder(temp.path(), folder));
    EXPECT_EQ(Mode(folder), mode_t(0700));
}

TEST(ExcelExport, AFolderThatIsALinkOrAFileIsRefused)
{
    for (bool link : {true, false}) {
        QTemporaryDir temp;
        const QString name = QDir(temp.path()).filePath(QStringLiteral("qx4718r-%1").arg(getuid()));
        if (link) {
            ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("elsewhere")));
            ASSERT_TRUE(QFile::link(QDir(temp.path()).filePath(QStringLiteral("elsewhere")), name));
        } else {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QString folder;
        EXPECT_FALSE(PrepareExportFolder(temp.path(), folder)) << (link ? "link" : "file");
        // Even on refusal, the out parameter holds the folder name that was examined.
        EXPECT_EQ(folder, name);
    }
}

TEST(ExcelExport, TheNewFileReplacesALinkInsteadOfWritingThroughIt)
{
    QTemporaryDir temp;
    const QString victim = QDir(temp.path()).filePath(QStringLiteral("victim"));
    const QString path = QDir(temp.path()).filePath(QStringLiteral("Dec_1.csv"));
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // The export path is made a link to victim, whose content must survive the write.
    ASSERT_TRUE(QFile::link(victim, path));
    ASSERT_TRUE(WriteExportFile(path, "a;b;\r\n"));
    EXPECT_EQ(Read(victim), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(Read(path), QByteArray("a;b;\r\n"));
    ASSERT_TRUE(WriteExportFile(path, "new")); // an old file is replaced without a question
    EXPECT_EQ(Read(path), QByteArray("new"));
}
#endif

} // namespace
