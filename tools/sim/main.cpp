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

// Only the signal handler stores to this flag, and Serve reads it to know when to stop.
std::atomic<bool> g_stop{false};

void OnSignal(int)
{
    g_stop.store(true);
}

void Fail(const QString &message)
{
    std::fprintf(stderr, "qx4718r-sim: %s\n", qPrintable(message));
}

// QSaveFile replaces the target only on commit, so a failed write leaves the previous file in
// place. The failure is reported and the simulator carries on.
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
    qxsim::TSimOptions o;
    QString error;
    if (!qxsim::ParseSimOptions(app.arguments(), &o, &error)) {
        Fail(error);
        return 2;
    }

    std::vector<qxsim::TStoredRecord> records;
    // A record folder is used in place of generated records. Its load warnings are printed but do
    // not stop the program.
    if (!o.RecordFolder.isEmpty()) {
        if (!QDir(o.RecordFolder).exists()) {
            Fail(QString("no folder %1").arg(o.RecordFolder));
            return 2;
        }
        QStringList warnings;
        records = qxsim::LoadArchiveFolder(o.RecordFolder, &warnings);
        for (const QString &w : warnings)
            Fail(w);
    } else {
        records = qxsim::GenerateRecords(o.Generate, o.Seed);
    }
    qxsim::TCalibMemory memory;
    if (!o.CalibFile.isEmpty()) {
        QFile f(o.CalibFile);
        if (!f.open(QIODevice::ReadOnly)) {
            Fail(QString("%1: %2").arg(o.CalibFile, f.errorString()));
            return 2;
        }
        // Only the first MemorySize bytes are read; beyond a shorter file, FromImage keeps the
        // factory content.
        memory = qxsim::TCalibMemory::FromImage(f.read(qxsim::MemorySize));
    }
    qxsim::TInstrument instrument(qxsim::TRecordStore(std::move(records)), memory,
                                  qxsim::TDeviceClock(), o.Identity);
    if (!o.DumpFolder.isEmpty()) {
        QDir().mkpath(o.DumpFolder);
        const QDir dir(o.DumpFolder);
        // After each 'Q' the logo and memory are written out, so the dump folder shows the state
        // at the end of the latest exchange. The lambda refers to instrument, which lives until
        // main returns.
        instrument.SetOnExchangeEnd([&instrument, dir] {
            WriteFile(dir.filePath("logo.bin"), instrument.Logo());
            WriteFile(dir.filePath("memory.eep"), instrument.Memory().Bytes());
        });
    }

    // SIGHUP stops the simulator just as SIGTERM and SIGINT do. The handlers are installed before
    // the line is opened.
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);

    qxsim::TPtyTransport line;
    if (!line.Open(o.Link, &error)) {
        Fail(error);
        return 1;
    }
    // The slave path and "ready" are printed and flushed at once, so a program reading standard
    // output learns where to connect.
    std::printf("%s\nready\n", qPrintable(line.SlavePath()));
    std::fflush(stdout);

    // With pacing off the rate passed is 0; DelayMs is passed either way.
    qxsim::TPacer pacer(o.Pace ? qxsim::LineBytesPerSecond : 0, o.DelayMs);
    // Serve runs until a signal sets g_stop.
    line.Serve(instrument, o.Faults, pacer, g_stop);
    line.Close();
    return 0;
}
