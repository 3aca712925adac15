#pragma once
// qx4718r-cli as a child process with the program folder given, its output and exit code.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace qxtest {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

// The command running on its own, for tests that do something to the instrument meanwhile.
class CliProcess {
public:
    CliProcess(const QStringList &args, const QString &programFolder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QX4718_PROGRAM_FOLDER"), programFolder);
        cli_.setProcessEnvironment(env);
        cli_.start(QStringLiteral(QX_CLI), args);
    }
    ~CliProcess()
    {
        if (cli_.state() != QProcess::NotRunning) {
            cli_.kill();
            cli_.waitForFinished(5000);
        }
    }
    // Gives the command `ms` to run; true when it is still running then.
    bool RunsFor(int ms) { return !cli_.waitForFinished(ms) && cli_.state() == QProcess::Running; }
    // Waits at most `boundMs` for the command to end.
    CliRun Finish(int boundMs = 120000)
    {
        CliRun run;
        if (!cli_.waitForFinished(boundMs))
            return run;
        run.exitCode = cli_.exitStatus() == QProcess::NormalExit ? cli_.exitCode() : -1;
        run.outBytes = cli_.readAllStandardOutput();
        run.out = QString::fromUtf8(run.outBytes);
        run.err = QString::fromUtf8(cli_.readAllStandardError());
        return run;
    }

private:
    QProcess cli_;
};

// Waits at most 120 s for the command to end.
inline CliRun RunCli(const QStringList &args, const QString &programFolder)
{
    return CliProcess(args, programFolder).Finish();
}

} // namespace qxtest
