#include "app/program_folders.h"
#include "calib/access_lock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace qx;

namespace {

// A tree of folders and files under a temporary root; paths are relative to it.
struct ProgramFolders : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        m_override = qgetenv("QX4718_PROGRAM_FOLDER");
        qunsetenv("QX4718_PROGRAM_FOLDER");
    }
    void TearDown() override
    {
        if (m_override.isEmpty())
            qunsetenv("QX4718_PROGRAM_FOLDER");
        else
            qputenv("QX4718_PROGRAM_FOLDER", m_override);
    }
    QString Path(const QString &relative) const { return root.path() + '/' + base + relative; }
    void Make(const QString &relative) const
    {
        const QFileInfo info(Path(relative));
        ASSERT_TRUE(QDir().mkpath(info.absolutePath()));
        if (!relative.endsWith('/')) {
            QFile file(info.absoluteFilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir root;
    QString base; // each case of a table builds its tree in its own folder

private:
    QByteArray m_override;
};

struct LayoutCase {
    const char *name;
    QStringList made;    // files (folders when ending with '/') under the root
    const char *exeDir;  // the executable's folder
    const char *shipped; // the shipped folder, "" when the program is not installed
    const char *program; // the program folder
};

TEST_F(ProgramFolders, TheLayoutAroundTheExecutableDecidesWhetherItIsInstalled)
{
    const LayoutCase cases[] = {
        {"a build folder keeps everything beside the executable",
         {"build/bin/QX4718R.QXx"},
         "build/bin",
         "",
         "build/bin/"},
        {"an installation reads from share and writes into the user's folder",
         {"usr/bin/", "usr/share/qx4718r/QX4718R.QXx"},
         "usr/bin",
         "usr/share/qx4718r/",
         "home/.local/share/qx4718r/"},
        {"a share folder without the language file is not the program's",
         {"usr/bin/", "usr/share/qx4718r/dec-logo.bmp"},
         "usr/bin",
         "",
         "usr/bin/"},
        {"a program folder not named bin is never an installation",
         {"opt/qx/QX4718R.QXx", "opt/share/qx4718r/QX4718R.QXx"},
         "opt/qx",
         "",
         "opt/qx/"},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        base = QString::number(&c - cases) + '/';
        for (const QString &made : c.made)
            Make(made);
        const QString exeDir = Path(c.exeDir);
        const QString shipped = *c.shipped ? Path(c.shipped) : QString();
        EXPECT_EQ(ShippedFolderOf(exeDir), shipped);
        const QString userData = Path("home/.local/share/qx4718r");
        EXPECT_EQ(ProgramFolderOf(exeDir, userData), Path(c.program));
        // The user's folder exists as soon as an installed program needs it, and only then.
        EXPECT_EQ(QFileInfo(userData).isDir(), !shipped.isEmpty());
    }
}

TEST_F(ProgramFolders, TheProgramFolderVariableWinsInABuildAndInAnInstallation)
{
    Make("usr/bin/");
    Make("usr/share/qx4718r/QX4718R.QXx");
    Make("build/bin/");
    qputenv("QX4718_PROGRAM_FOLDER", Path("chosen").toLocal8Bit());
    EXPECT_EQ(ProgramFolderOf(Path("usr/bin"), Path("home/qx4718r")), Path("chosen/"));
    EXPECT_EQ(ProgramFolderOf(Path("build/bin"), Path("home/qx4718r")), Path("chosen/"));
    // The shipped files are still read from the installation.
    EXPECT_EQ(ShippedFolderOf(Path("usr/bin")), Path("usr/share/qx4718r/"));
}

TEST_F(ProgramFolders, AFileIsReadFromTheUsersFolderElseFromTheShippedOne)
{
    Make("user/");
    Make("shipped/QX4718R.QXx");
    Make("shipped/QX4718RAccess.ini");
    Make("user/QX4718RAccess.ini");
    const QString user = Path("user/");
    const QString shipped = Path("shipped/");
    struct {
        const char *name;
        QString shippedFolder;
        QString expected;
    } const cases[] = {
        {"QX4718R.QXx", shipped, shipped + "QX4718R.QXx"},          // only shipped
        {"QX4718RAccess.ini", shipped, user + "QX4718RAccess.ini"}, // the user's wins
        {"dec-logo.bmp", shipped, user + "dec-logo.bmp"},           // neither: the user's path
        {"QX4718R.QXx", QString(), user + "QX4718R.QXx"},           // not installed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadableFileIn(user, c.shippedFolder, c.name), c.expected);
    }
}

} // namespace

#ifdef QX_SHIPPED_ACCESS_FILE
// The package ships the accepted access words as a file made from the built-in list.
TEST(ShippedFiles, TheShippedAccessFileHoldsTheBuiltInDigests)
{
    const QFileInfo file(QStringLiteral(QX_SHIPPED_ACCESS_FILE));
    ASSERT_TRUE(file.isFile());
    EXPECT_EQ(ReadAccessDigests(file.absolutePath() + '/'), DefaultAccessDigests());
}
#endif
