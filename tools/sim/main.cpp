// qx4718r-sim: plays the instrument on a pseudo-terminal until SIGTERM or SIGINT.
#include "sim/instrument.h"
#include "sim/pty_transport.h"
#include "sim/record_archive.h"
#include "sim/record_generator.h"
#include "sim/sim_options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int)
{
    g_stop.store(true);
}

void Fail(const QString &message)
{
    std::fprintf(stderr, "qx4718r-sim: %s\n", qPrintable(message));
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        Fail(QString("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("qx4718r-sim");
    qxsim::SimOptions o;
    QString error;
    if (!qxsim::ParseSimOptions(app.arguments(), &o, &error)) {
        Fail(error);
        return 2;
    }

    std::vector<qxsim::StoredRecord> records;
    if (!o.recordFolder.isEmpty()) {
        if (!QDir(o.recordFolder).exists()) {
            Fail(QString("no folder %1").arg(o.recordFolder));
            return 2;
        }
        QStringList warnings;
        records = qxsim::LoadArchiveFolder(o.recordFolder, &warnings);
        for (const QString &w : warnings)
            Fail(w);
    } else {
        records = qxsim::GenerateRecords(o.generate, o.seed);
    }
    qxsim::CalibMemory memory;
    if (!o.calibFile.isEmpty()) {
        QFile f(o.calibFile);
        if (!f.open(QIODevice::ReadOnly)) {
            Fail(QString("%1: %2").arg(o.calibFile, f.errorString()));
            return 2;
        }
        memory = qxsim::CalibMemory::FromImage(f.read(qxsim::kMemorySize));
    }
    qxsim::Instrument instrument(qxsim::RecordStore(std::move(records)), memory,
                                 qxsim::DeviceClock(), o.identity);
    if (!o.dumpFolder.isEmpty()) {
        QDir().mkpath(o.dumpFolder);
        const QDir dir(o.dumpFolder);
        instrument.setOnExchangeEnd([&instrument, dir] {
            WriteFile(dir.filePath("logo.bin"), instrument.logo());
            WriteFile(dir.filePath("memory.eep"), instrument.memory().bytes());
        });
    }

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);

    qxsim::PtyTransport line;
    if (!line.open(o.link, &error)) {
        Fail(error);
        return 1;
    }
    std::printf("%s\nready\n", qPrintable(line.slavePath()));
    std::fflush(stdout);

    qxsim::Pacer pacer(o.pace ? qxsim::kLineBytesPerSecond : 0, o.delayMs);
    line.serve(instrument, o.faults, pacer, g_stop);
    line.close();
    return 0;
}
