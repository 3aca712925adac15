// The one reader and the one writer of files: regular files only, reads bounded, a write whole or
// not at all, and never into a folder that is not there.
#include "common/file_read.h"
#include "common/file_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace qx;

namespace {

// Fixture that gives each test its own temporary folder, so every file, folder and pipe the tests
// make lies inside it and goes with the test.
struct InputOutputFiles : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const QString &name) const { return dir.filePath(name); }
    // Writes the bytes into a file in the folder. A failed ASSERT here ends only this helper, so
    // the test reports the failure and goes on.
    void Make(const QString &name, const QByteArray &bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Bytes(const QString &name) const
    {
        QFile f(Path(name));
        // Reads a file back whole. A file that cannot be opened reads as "<missing>", so comparing
        // it with the expected content fails openly instead of matching an empty result.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Makes a named pipe. It gives false on Windows or when mkfifo fails, and the cases that need
    // a pipe are then skipped.
    bool MakeFifo(const QString &name) const
    {
#ifdef Q_OS_WIN
        Q_UNUSED(name);
        return false;
#else
        return mkfifo(QFile::encodeName(Path(name)).constData(), 0600) == 0;
#endif
    }
    // The permission case is skipped when the effective user is root, because root is not stopped
    // by the permission bits.
    static bool Root()
    {
#ifdef Q_OS_WIN
        return false;
#else
        return geteuid() == 0; // root reads and writes whatever the permissions say
#endif
    }
};

TEST_F(InputOutputFiles, AReadTakesTheFirstBytesOfARegularFileAndItsWholeSize)
{
    // 9000 'x' plus "tail" is 9004 bytes. With a limit of 7800, Bytes holds only the first 7800
    // 'x', while Size still reports all 9004.
    Make("long.dec", QByteArray(9000, 'x') + "tail");
    const TInputFile file = ReadInputFile(Path("long.dec"), 7800);
    EXPECT_TRUE(file.Ok);
    EXPECT_EQ(file.Bytes, QByteArray(7800, 'x'));
    EXPECT_EQ(file.Size, 9004);

    // A file shorter than the limit (2 bytes, limit 4) comes back whole.
    Make("short.ini", "12");
    const TInputFile small = ReadInputFile(Path("short.ini"), 4);
    EXPECT_TRUE(small.Ok);
    EXPECT_EQ(small.Bytes, "12");

    // An empty file is still a readable regular file, so the read is Ok.
    Make("empty", "");
    EXPECT_TRUE(ReadInputFile(Path("empty"), 10).Ok);
}

TEST_F(InputOutputFiles, WhatIsNoReadableRegularFileIsRefusedWithItsReason)
{
    ASSERT_TRUE(QDir().mkpath(Path("folder.dec")));
    Make("locked.dec", "secret");
    // Only the owner's write bit is left, so a reader other than root is refused with permission
    // denied.
    QFile::setPermissions(Path("locked.dec"), QFileDevice::WriteOwner);
    const bool fifo = MakeFifo("pipe.dec");
    struct Case {
        QString path;
        QString fault;
        bool run;
    } cases[] = {
        {Path("missing.dec"), "no such file", true},
        {Path("missing/sub/x.dec"), "no such file", true},
        {Path("folder.dec"), "it is a folder", true},
        {Path("pipe.dec"), "it is not a regular file",
         fifo}, // answered at once, no writer waited for
        {"/dev/zero", "it is not a regular file", QFileInfo::exists("/dev/zero")},
        {Path("locked.dec"), "permission denied", !Root()},
    };
    // Every refused read must give three results: not Ok, the exact reason, and no bytes at all.
    for (const Case &c : cases) {
        if (!c.run)
            continue;
        const TInputFile file = ReadInputFile(c.path, 100);
        EXPECT_FALSE(file.Ok) << qPrintable(c.path);
        EXPECT_EQ(file.Fault, c.fault) << qPrintable(c.path);
        EXPECT_TRUE(file.Bytes.isEmpty()) << qPrintable(c.path);
    }
}

TEST_F(InputOutputFiles, AWriteReplacesARegularFileWhole)
{
    // The old content is longer than "new". A leftover tail would show if the file were written
    // over in place instead of replaced whole.
    Make("table.txt", "an older and longer content");
    QString fault;
    EXPECT_TRUE(WriteWholeFile(Path("table.txt"), "new", &fault)) << qPrintable(fault);
    EXPECT_EQ(Bytes("table.txt"), "new");
    EXPECT_TRUE(WriteWholeFile(Path("fresh.txt"), "made"));
    EXPECT_EQ(Bytes("fresh.txt"), "made");
    // Hidden files are counted too. Only table.txt and fresh.txt may remain, so neither write
    // leaves a temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              2); // nothing left over
}

// A device or a pipe in the target's place was once replaced by a regular file.
TEST_F(InputOutputFiles, AWriteNeverReplacesWhatIsNoRegularFileNorMakesAFolder)
{
    ASSERT_TRUE(QDir().mkpath(Path("folder.bmp")));
    const bool fifo = MakeFifo("pipe.bmp");
    struct Case {
        QString path;
        QString fault;
        bool run;
    } cases[] = {
        {Path("folder.bmp"), "it is a folder", true},
        {Path("pipe.bmp"), "it is not a regular file", fifo},
        {Path("missing/sub/page.bmp"),
         "the folder " + QDir::toNativeSeparators(Path("missing/sub")) + " does not exist", true},
    };
    for (const Case &c : cases) {
        if (!c.run)
            continue;
        QString fault;
        // A write to each target must fail and report the exact fault text.
        EXPECT_FALSE(WriteWholeFile(c.path, "BM", &fault)) << qPrintable(c.path);
        EXPECT_EQ(fault, c.fault) << qPrintable(c.path);
    }
    // After the refused writes, the folder still stands and no part of "missing/sub" was made. The
    // reader still sees the pipe as not a regular file, so it was not replaced.
    EXPECT_TRUE(QFileInfo(Path("folder.bmp")).isDir());
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
    if (fifo) {
        EXPECT_EQ(ReadInputFile(Path("pipe.bmp"), 10).Fault, "it is not a regular file");
    }
}

} // namespace
