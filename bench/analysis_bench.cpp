// The brake analysis: of one record, and "qx4718r-cli analyse --csv" over a folder of 1,000
// archives, process start included.
#include "measure/archive_file.h"
#include "measure/brake_analysis.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Records = QStringLiteral(QX_TEST_DATA "/records/");

// A stop to standstill: every step of the analysis runs.
void BM_AnalyseBraking(benchmark::State &state)
{
    auto set = std::make_unique<qx::TMeasurementSet>();
    const QString path = Records + QStringLiteral("decel_stop.dec");
    const int slot = qx::FillFromArchive(*set, qx::ReadArchiveContent(path), path);
    const qx::TMeasurement &m = set->Slot(slot);
    if (!qx::AnalyseBraking(m).Made())
        state.SkipWithError("the record gives no analysis");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::AnalyseBraking(m));
}
BENCHMARK(BM_AnalyseBraking)->Unit(benchmark::kMicrosecond);

// A station's folder: 1,000 archives, a quarter each of a stop, an air pressure test, a record
// that does not stop and an unusable one; the command is given every file and a vehicle.
void BM_AnalyseCsvFolder(benchmark::State &state)
{
    QTemporaryDir folder;
    const char *kinds[] = {"decel_stop.dec", "air_pressure.dec", "pedal_force.dec", "unusable.dec"};
    QStringList files;
    for (int i = 0; i < 1000; ++i) {
        const QString name = QStringLiteral("Dec_%1.dec").arg(i, 4, 10, QLatin1Char('0'));
        QFile::copy(Records + QLatin1String(kinds[i % 4]), folder.filePath(name));
        files << name;
    }
    const QStringList args =
        QStringList{QStringLiteral("analyse")} + files +
        QStringList{QStringLiteral("--csv"),     QStringLiteral("--category"),
                    QStringLiteral("M1"),        QStringLiteral("--brake"),
                    QStringLiteral("service"),   QStringLiteral("--registered"),
                    QStringLiteral("2012-05-01")};
    for (auto _ : state) {
        QProcess cli;
        cli.setWorkingDirectory(folder.path());
        cli.start(QStringLiteral(QX_CLI), args);
        if (!cli.waitForFinished(60000) || cli.exitCode() != 1) {
            state.SkipWithError("analyse did not run as expected");
            break;
        }
        const QByteArray csv = cli.readAllStandardOutput();
        if (csv.count('\n') != 1001) {
            state.SkipWithError("not one row per file");
            break;
        }
    }
}
BENCHMARK(BM_AnalyseCsvFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
