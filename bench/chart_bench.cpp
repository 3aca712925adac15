// Filling the chart window for a pedal force record, as each activation of the window does.
#include "app/program_state.h"
#include "app/user_dialogs.h"
#include "app/window_set.h"
#include "display/chart_content.h"
#include "display/chart_window.h"
#include "measure/main_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

class TSilentDialogs : public qx::TUserDialogs {
public:
    bool AskYesNo(const QString &, const QString &, qx::TBoxIcon) override { return false; }
    void ShowMessage(const QString &, const QString &, qx::TBoxIcon) override {}
    QString OpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    void Beep() override {}
};

struct TChartSetup {
    QTemporaryDir Folder;
    qx::TProgramState State;
    TSilentDialogs Dialogs;
    std::unique_ptr<qx::TWindowSet> Windows;
    TChartSetup()
    {
        State.ProgramFolder = Folder.path() + QLatin1Char('/');
        State.ProgramTexts[22] = "Deceleration";
        State.ProgramTexts[23] = "Pedal force";
        Windows = std::make_unique<qx::TWindowSet>(State, Dialogs);
        Windows->Form2()->ReadArchiveFile(QStringLiteral(QX_TEST_DATA "/records/pedal_force.dec"));
        Windows->TeeChartForm()->resize(815, 631);
        Windows->TeeChartForm()->show();
    }
};

void BM_ChartContent(benchmark::State &state)
{
    TChartSetup setup;
    const qx::TMeasurementSet &set = setup.Windows->Records();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::ChartContentFor(set.Slot(set.CurrentRecord), setup.Windows->Form2()->LastResults,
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
