// The graph of a pedal force record (two curves, the instrument's marks): the main window's whole
// DrawGraph, and the scene with its painting alone, at the design size and at full HD.
#include "app/program_state.h"
#include "app/user_dialogs.h"
#include "app/window_set.h"
#include "display/graph_geometry.h"
#include "display/graph_painter.h"
#include "measure/archive_file.h"
#include "measure/main_window.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TSilentDialogs : public qx::TUserDialogs {
public:
    bool AskYesNo(const QString &, const QString &, qx::TBoxIcon) override { return true; }
    void ShowMessage(const QString &, const QString &, qx::TBoxIcon) override {}
    QString OpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    void Beep() override {}
};

const QString Record = QStringLiteral(QX_TEST_DATA "/records/pedal_force.dec");

void BM_DrawGraph(benchmark::State &bench)
{
    QTemporaryDir folder;
    qx::TProgramState state;
    state.ProgramFolder = folder.path() + QLatin1Char('/');
    state.ViewResults = true;
    TSilentDialogs dialogs;
    qx::TWindowSet windows(state, dialogs);
    TForm2 &main = *windows.Form2();
    main.ReadArchiveFile(Record);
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
BENCHMARK(BM_BuildAndPaintScene)->Args({870, 400})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
