// Reading archive files into the record set, and evaluating a record's results.
#include "measure/archive_file.h"
#include "measure/results.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <memory>

namespace {

const QString PedalFile = QStringLiteral(QX_TEST_DATA "/records/pedal_force.dec");

// The whole "Read file" path of the core: file bytes, blocks, slot fill, the three parsers.
void BM_ReadArchiveFile(benchmark::State &state)
{
    auto set = std::make_unique<qx::TMeasurementSet>();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            qx::FillFromArchive(*set, qx::ReadArchiveContent(PedalFile), PedalFile));
}
BENCHMARK(BM_ReadArchiveFile)->Unit(benchmark::kMicrosecond);

// Parsing alone, the file already in memory.
void BM_ParseArchiveBytes(benchmark::State &state)
{
    QFile f(PedalFile);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    auto set = std::make_unique<qx::TMeasurementSet>();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            qx::FillFromArchive(*set, qx::ParseArchiveBytes(bytes), PedalFile));
}
BENCHMARK(BM_ParseArchiveBytes)->Unit(benchmark::kMicrosecond);

// The evaluation every draw runs: usability, spikes, cursor indices, means.
void BM_EvaluateResults(benchmark::State &state)
{
    auto set = std::make_unique<qx::TMeasurementSet>();
    const int slot = qx::FillFromArchive(*set, qx::ReadArchiveContent(PedalFile), PedalFile);
    qx::TMeasurement &m = set->Slot(slot);
    m.CursorStart = 0.1f;
    m.CursorEnd = 0.9f;
    m.StoredCursors = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::EvaluateForDraw(m, 870, 400));
}
BENCHMARK(BM_EvaluateResults)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
