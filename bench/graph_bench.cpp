// The graph of a pedal force record (two curves, the instrument's marks): the main window's whole
// DrawGraph, and the scene with its painting alone, at the design size and at full HD.
#include "bench_support.h"

#include "display/graph_geometry.h"
#include "display/graph_painter.h"
#include "measure/archive_file.h"

#include <memory>

namespace {

const QString Record = qxbench::PedalRecord();

void BM_DrawGraph(benchmark::State &bench)
{
    qxbench::TBenchWindows windows;
    windows.State.ViewResults = true;
    TForm2 &main = windows.OpenWithPedalRecord();
    main.ui.Image2->setFixedSize(int(bench.range(0)), int(bench.range(1)));
    main.layout()->activate();
    main.centralWidget()->layout()->activate();
    main.DrawGraph();
    for (auto _ : bench)
        main.DrawGraph();
}
BENCHMARK(BM_DrawGraph)->Args({870, 400})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_BuildAndPaintScene(benchmark::State &bench)
{
    const int w = int(bench.range(0));
    const int h = int(bench.range(1));
    auto set = std::make_unique<qx::TMeasurementSet>();
    qx::FillFromArchive(*set, qx::ReadArchiveContent(Record), Record);
    qx::TMeasurement &record = set->Current();
    QImage picture(w, h, QImage::Format_RGB32);
    for (auto _ : bench) {
        const qx::TDrawEvaluation draw = qx::EvaluateForDraw(record, w, h);
        QPainter painter(&picture);
        qx::PaintGraphScene(painter, qx::BuildGraphScene(record, draw, w, h, "Graph"));
    }
}
BENCHMARK(BM_BuildAndPaintScene)
    ->Args({870, 400})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
