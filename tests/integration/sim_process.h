#pragma once
// The simulated instrument as a child process: it makes `link` point at its pseudo-terminal and
// serves until it is stopped. Every wait is bounded.
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

class SimProcess {
public:
    SimProcess() = default;
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;
    ~SimProcess() { Stop(); }

    // Starts the simulator and waits (at most 10 s) until it reports "ready".
    bool Start(const QString &link, const QStringList &options = {})
    {
        m_process.setProgram(QStringLiteral(QX_SIM));
        m_process.setArguments(QStringList{QStringLiteral("--link"), link} + options);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_LINUX
        // A test that crashes takes the simulator with it: left behind, it would serve forever
        // and hold the test's standard error open, so that CTest waited for its time-out.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        QByteArray out;
        for (int i = 0; i < 100 && !out.contains("ready\n"); ++i) {
            if (m_process.state() != QProcess::Running)
                return false;
            m_process.waitForReadyRead(100);
            out += m_process.readAllStandardOutput();
        }
        return out.contains("ready\n");
    }

    // Gone without a word, as a pulled cable: the line goes dead and the link stays behind.
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
};
