/*
 * Tests the default-folder helpers. QX4718R2.ini in the program folder is read and written as
 * Windows-1250 text. WorkFolderPath normalises typed paths by Windows or POSIX rules,
 * JoinFolderName adds a new name, CheckAndCreateFolder creates missing folders, and volume roots
 * are looked up. File tests use a fresh QTemporaryDir each. Path tests use tables of typed input,
 * expected success, and the path that results or that the error names.
 */
#include "app/default_folder.h"

#include "common/cp1250.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace qx;

namespace {

struct FolderFile : ::testing::Test {
    QTemporaryDir dir;
    QString Program() const { return dir.path() + '/'; }
    QByteArray Stored() const
    {
        // The file name is appended to Program(), so Program() ends with a separator.
        QFile f(Program() + "QX4718R2.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

TEST_F(FolderFile, HoldsThePathAsWindows1250WithoutLineEnd)
{
    // A missing file reads as an empty string.
    EXPECT_EQ(ReadDefaultFolderFile(Program()), QString());
    const QString folder = QStringLiteral("c:\\měření\\Žilina");
    ASSERT_TRUE(WriteDefaultFolderFile(Program(), folder));
    // The stored bytes are the code-page form of the path, with no line end after it.
    EXPECT_EQ(Stored(), QByteArray("c:\\m\xec\xf8\x65n\xed\\\x8eilina"));
    EXPECT_EQ(ReadDefaultFolderFile(Program()), folder);
    ASSERT_TRUE(WriteDefaultFolderFile(Program(), "/data"));
    EXPECT_EQ(Stored(), "/data"); // replaced, not appended
}

TEST_F(FolderFile, ALongPathIsReadWhole)
{
    // A path of more than 250 characters must come back whole.
    const QString folder = '/' + QString(250, 'a') + "/records";
    ASSERT_TRUE(WriteDefaultFolderFile(Program(), folder));
    EXPECT_EQ(ReadDefaultFolderFile(Program()), folder);
}

// What an editor or `echo` leaves at the end would otherwise end the name of a new folder.
TEST_F(FolderFile, TrailingLineEndsAndBlanksAreNoPartOfThePath)
{
    QFile f(Program() + "QX4718R2.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The trailing space, CR LF, tab and LF are stripped, while the inner space of "brake tests"
    // stays.
    f.write("/data/brake tests \r\n\t\n");
    f.close();
    EXPECT_EQ(ReadDefaultFolderFile(Program()), "/data/brake tests");
}

TEST_F(FolderFile, APathTheCodePageCannotHoldIsNotStored)
{
    ASSERT_TRUE(WriteDefaultFolderFile(Program(), "/data"));
    const QString folder = QStringLiteral("/home/u/数据");
    // One character without a code-page byte makes FolderFileCanHold false. The write is then
    // refused and the earlier content stays.
    EXPECT_FALSE(FolderFileCanHold(folder));
    EXPECT_FALSE(WriteDefaultFolderFile(Program(), folder));
    EXPECT_EQ(Stored(), "/data");
    EXPECT_TRUE(FolderFileCanHold(QStringLiteral("/home/u/Měření")));
}

TEST(FolderPath, TypedPathsAreWorkedByTheRulesOfTheSystem)
{
    const auto W = TPathStyle::Windows;
    const auto P = TPathStyle::Posix;
    // Windows paths need a drive letter and colon. Slashes become backslashes and only A-Z are
    // lowered. A last name of blanks falls back to its parent, and one trailing backslash is
    // dropped except at a root. POSIX paths must start with "/" and keep their case, and a
    // backslash is an ordinary character. A failure reports the path exactly as typed.
    struct Case {
        TPathStyle style;
        QString typed;
        bool ok;
        QString path; // the worked path, or the one the error names
    } cases[] = {
        {W, "C:/Data/New", true, "c:\\data\\new"},
        {W, "D:\\Záznamy\\ŽLUTÝ", true, "d:\\záznamy\\ŽlutÝ"}, // only A-Z are lowered
        {W, "c:\\data\\   ", true, "c:\\data"},                // a name of spaces: the parent
        {W, "c:\\data\t\r\n", true, "c:\\data"},
        {W, "c:\\data\\\\", true, "c:\\data\\"}, // one trailing backslash goes
        {W, "c:\\", true, "c:\\"},               // a root keeps it
        {W, "C:", true, "c:"},
        {W, "Data\\New", false, "Data\\New"}, // no drive: the path as typed
        {W, "1:\\x", false, "1:\\x"},
        {W, "c", false, "c"},
        {W, "", false, ""},
        {P, "/home/User/Data", true, "/home/User/Data"},
        {P, "/home/User/Data/", true, "/home/User/Data"},
        {P, "/data/a\\b  \n", true, "/data/a\\b"},
        {P, "/data/   ", true, "/data"},
        {P, "/", true, "/"},
        {P, "home/x", false, "home/x"},
        {P, "c:\\data", false, "c:\\data"},
        {P, "", false, ""},
    };
    for (const Case &c : cases) {
        const TFolderCheck check = WorkFolderPath(c.typed, c.style);
        const char *name = qPrintable(c.typed);
        EXPECT_EQ(check.Ok, c.ok) << name;
        EXPECT_EQ(c.ok ? check.Path : check.ErrorPath, c.path) << name;
    }
}

TEST(FolderPath, ANewNameGoesBelowTheFolderWithOneSeparator)
{
    // Exactly one separator of the style is added, so the root "/" gives "/new" and not "//new".
    EXPECT_EQ(JoinFolderName("c:\\data", "new", TPathStyle::Windows), "c:\\data\\new");
    EXPECT_EQ(JoinFolderName("/data", "new", TPathStyle::Posix), "/data/new");
    EXPECT_EQ(JoinFolderName("/", "new", TPathStyle::Posix), "/new");
}

TEST(FolderPath, MissingFoldersAreCreatedWithTheirParents)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    // This plain file is placed in the way for the failing cases below.
    ASSERT_TRUE(QFile(base + "/file.dec").open(QIODevice::WriteOnly));

    // Trailing blanks are removed before creating, and the missing A and b are created along with
    // C.
    TFolderCheck check = CheckAndCreateFolder(base + "/A/b/C  ", TPathStyle::Posix);
    EXPECT_TRUE(check.Ok);
    EXPECT_EQ(check.Path, base + "/A/b/C");
    EXPECT_TRUE(QFileInfo(base + "/A/b/C").isDir());
    EXPECT_TRUE(CheckAndCreateFolder(base + "/A/", TPathStyle::Posix).Ok); // there already

    // A file in the way: the error names the worked path.
    check = CheckAndCreateFolder(base + "/file.dec/sub/ ", TPathStyle::Posix);
    EXPECT_FALSE(check.Ok);
    EXPECT_EQ(check.ErrorPath, base + "/file.dec/sub");
    // An existing file at the path itself is not accepted as a folder.
    check = CheckAndCreateFolder(base + "/file.dec", TPathStyle::Posix);
    EXPECT_FALSE(check.Ok);

    // A relative path is refused before anything is created below the working directory.
    check = CheckAndCreateFolder("relative/x", TPathStyle::Posix);
    EXPECT_FALSE(check.Ok);
    EXPECT_FALSE(QFileInfo::exists("relative"));
}

TEST(FolderPath, TheVolumesIncludeTheOneOfTheTemporaryFolder)
{
    QTemporaryDir dir;
    const QStringList roots = VolumeRoots();
    // Both the volume of the temporary folder and the system root must appear among the roots.
    EXPECT_TRUE(roots.contains(VolumeRootOf(dir.path()))) << qPrintable(roots.join(' '));
    EXPECT_TRUE(roots.contains(QDir::rootPath())) << qPrintable(roots.join(' '));
}

// In a container or a chroot the system may know no volume for a path: its root stands in.
TEST(FolderPath, APathOfAnUnknownVolumeHasTheRootOfThePath)
{
    QTemporaryDir dir;
    // An empty volume name falls back to QDir::rootPath(), and a non-empty one is returned as
    // given.
    EXPECT_EQ(VolumeRootOr(QString(), dir.path() + "/a/b"), QDir::rootPath());
    EXPECT_EQ(VolumeRootOr(QString(), QDir::rootPath()), QDir::rootPath());
    EXPECT_EQ(VolumeRootOr("/mnt/data", dir.path()), "/mnt/data");
}

} // namespace
