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

// Waits at most 120 s for the command to end.
inline CliRun RunCli(const QStringList &args, const QString &programFolder)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QX4718_PROGRAM_FOLDER"), programFolder);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(QX_CLI), args);
    CliRun run;
    if (!cli.waitForFinished(120000))
        return run;
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.outBytes = cli.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

} // namespace qxtest
