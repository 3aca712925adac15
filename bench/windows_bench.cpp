// Creating the sixteen windows of the program, as start-up does.
#include "bench_support.h"

namespace {

void BM_CreateSixteenWindows(benchmark::State &state)
{
    qxbench::TBenchWindows setup;
    for (auto _ : state) {
        qx::TWindowSet windows(setup.State, setup.Dialogs);
        benchmark::DoNotOptimize(&windows);
    }
}
BENCHMARK(BM_CreateSixteenWindows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
