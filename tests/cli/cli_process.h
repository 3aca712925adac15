#pragma once
// The command-line tools as child processes with a temporary program folder, their output and
// exit code; standard output may be one that takes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace qxtest {

enum class TOutput {
    Captured,   // a pipe the test reads
    Full,       // /dev/full: every write fails for want of room
    ClosedPipe, // a pipe whose reading end is closed before the command starts
};

struct TRun {
    int exitCode = -1; // -1: killed or never ended
    QByteArray out;
    QString err;
};

inline bool Root()
{
#ifdef Q_OS_WIN
    return false;
#else
    return geteuid() == 0;
#endif
}

class CliProgramFolder : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Make("record.dec", Fixture("records/pedal_force.dec"));
        Make("memory.eep", Fixture("calib/factory.eep"));
        Make("short.QXx", Fixture("lang/short.QXx"));
        Make("short.txt", Fixture("lang/short.txt"));
        Make("locked.dec", Fixture("records/pedal_force.dec"));
        QFile::setPermissions(Path("locked.dec"), QFileDevice::WriteOwner);
        ASSERT_TRUE(QDir().mkpath(Path("folder.dec")));
#ifndef Q_OS_WIN
        fifo = mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600) == 0;
        // A device to write to: one of the test's own when it may make one, so that a fault in
        // the program could never replace the system's.
        device = Root() ? Path("full") : QStringLiteral("/dev/full");
        if (Root() && mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)))
            device.clear();
        if (!QFileInfo::exists(device))
            device.clear();
#endif
        ASSERT_EQ(Run({"calib", "access-words", "bench7"}).exitCode, 0);
    }

    QString Path(const QString &name) const
    {
        return dir.filePath(name);
    }
    static QByteArray Fixture(const QString &name)
    {
        QFile f(QStringLiteral(QX_TEST_DATA "/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Make(const QString &name, const QByteArray &bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Runs qx4718r-cli, or qx4718r-lang when the first word is "lang", with the temporary folder
    // as the program folder; waits at most 60 s.
    TRun Run(QStringList args, TOutput output = TOutput::Captured,
             const QStringList &unset = {}) const
    {
        QProcess process;
        QString program = QStringLiteral(QX_CLI);
        if (args.value(0) == QLatin1String("lang")) {
            program = QStringLiteral(QX_LANG);
            args.removeFirst();
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QX4718_PROGRAM_FOLDER"), dir.path());
        for (const QString &name : unset)
            env.remove(name);
        process.setProcessEnvironment(env);
        if (output == TOutput::Full)
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
#ifndef Q_OS_WIN
        if (output == TOutput::ClosedPipe)
            process.setChildProcessModifier([] {
                int ends[2];
                if (pipe(ends) == 0) {
                    close(ends[0]);
                    dup2(ends[1], STDOUT_FILENO);
                }
            });
#endif
        process.start(program, args);
        TRun run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QTemporaryDir dir;
    bool fifo = false;
    QString device;
};

} // namespace qxtest
