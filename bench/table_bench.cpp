// The values table of a pedal force record: the fill after each redraw, and its text for a save.
#include "bench_support.h"

#include "display/results_texts.h"
#include "display/table_text.h"
#include "display/values_table.h"
#include "display/values_table_window.h"
#include "measure/archive_file.h"
#include "measure/results.h"

#include <memory>

namespace {

struct TPedalRecord {
    std::unique_ptr<qx::TMeasurementSet> Set = std::make_unique<qx::TMeasurementSet>();
    qx::TResultPairs Pairs;
    TPedalRecord()
    {
        const QString path = qxbench::PedalRecord();
        qx::FillFromArchive(*Set, qx::ReadArchiveContent(path), path);
        const qx::TDrawEvaluation draw = qx::EvaluateForDraw(Set->Current(), 870, 400);
        Pairs = qx::EnglishResultPairs(qx::ResultsTextsForDraw(Set->Current(), draw, true));
    }
    // Fills `grid` with the record, in engineering units, and gives its text with ';'.
    QString TableText(qx::TTextGrid &grid) const
    {
        qx::FillValuesTable(grid, Set->Current(), Pairs, true);
        return qx::BuildTableText(grid, QLatin1Char(';'));
    }
};

void BM_FillValuesTableAndBuildTableText(benchmark::State &state)
{
    TPedalRecord record;
    qx::TTextGrid grid = qx::NewValuesTableGrid();
    for (auto _ : state)
        benchmark::DoNotOptimize(record.TableText(grid));
}
BENCHMARK(BM_FillValuesTableAndBuildTableText)->Unit(benchmark::kMicrosecond);

void BM_TableFileBytes(benchmark::State &state)
{
    qx::TTextGrid grid = qx::NewValuesTableGrid();
    const QString text = TPedalRecord().TableText(grid);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::TableFileBytes(text));
}
BENCHMARK(BM_TableFileBytes)->Unit(benchmark::kMicrosecond);

void BM_ParseTableText(benchmark::State &state)
{
    qx::TTextGrid grid = qx::NewValuesTableGrid();
    const QString text = TPedalRecord().TableText(grid);
    for (auto _ : state) {
        qx::ParseTableText(grid, text, qx::ValuesTableReadRows);
        benchmark::DoNotOptimize(grid.RowCount());
    }
}
BENCHMARK(BM_ParseTableText)->Unit(benchmark::kMicrosecond);

// The window's part of a redraw: the fill from the results window's labels into the grid control.
void BM_TableWindowFill(benchmark::State &state)
{
    qxbench::TBenchWindows windows;
    windows.OpenWithPedalRecord();
    for (auto _ : state)
        windows.Windows->TableForm()->FillValuesTable();
}
BENCHMARK(BM_TableWindowFill)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
