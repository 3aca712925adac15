// Filling the chart window for a pedal force record, as each activation of the window does.
#include "bench_support.h"

#include "display/chart_content.h"
#include "display/chart_window.h"

namespace {

struct TChartSetup : qxbench::TBenchWindows {
    TChartSetup()
    {
        State.ProgramTexts[22] = "Deceleration";
        State.ProgramTexts[23] = "Pedal force";
        OpenWithPedalRecord();
        Windows->TeeChartForm()->resize(815, 631);
        Windows->TeeChartForm()->show();
    }
};

void BM_ChartContent(benchmark::State &state)
{
    TChartSetup setup;
    const qx::TMeasurementSet &set = setup.Windows->Records();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            qx::ChartContentFor(set.Slot(set.CurrentRecord), setup.Windows->Form2()->LastResults,
                                QStringLiteral("11:38:05 / 15.12.2026"),
                                {"Deceleration", "Pedal force", "Air pressure"}));
}
BENCHMARK(BM_ChartContent)->Unit(benchmark::kMicrosecond);

// The fill on activation, and the fill followed by painting the window.
void BM_ChartFormActivate(benchmark::State &state)
{
    TChartSetup setup;
    TTeeChartForm *chart = setup.Windows->TeeChartForm();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        chart->FormActivate();
        if (paint)
            benchmark::DoNotOptimize(chart->grab());
    }
}
BENCHMARK(BM_ChartFormActivate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
