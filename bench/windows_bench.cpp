// Creating the sixteen windows of the program, as start-up does.
#include "app/program_state.h"
#include "app/qt_user_dialogs.h"
#include "app/window_set.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

void BM_CreateSixteenWindows(benchmark::State &state)
{
    QTemporaryDir dir;
    qx::TProgramState program;
    program.ProgramFolder = dir.path() + '/';
    qx::TQtUserDialogs dialogs;
    for (auto _ : state) {
        qx::TWindowSet windows(program, dialogs);
        benchmark::DoNotOptimize(&windows);
    }
}
BENCHMARK(BM_CreateSixteenWindows)->Unit(benchmark::kMillisecond);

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
