// The record list of 10 records read from the simulated instrument at the real line rate
// (1920 bytes/s) through the record list window's "Read" (its run ticks every 50 ms on the
// exchange worker), next to the floor that the exchanges and the ticks set:
//
//   line time      every byte the instrument sends, at 1920 bytes/s
//   silences       700 ms for each read that waits for the line to fall silent (the end of each
//                  entry collected until silence, its last empty read, the drain after it, the
//                  attention answers)
//   timer phases   the first batch at the 26th tick, each further batch 21 ticks later; the tick
//                  after a batch is due at once, so (26 + 20 (B - 1)) x 50 ms for B batches
//                  (entries 1-5, 6-10, and the empty entry 11 that ends the list: B = 3)
//
// Run: build/bin/bench_list; one run takes about 25 s.
#include "bench_support.h"

#include "../tests/integration/windows_on_instrument.h"

#include "measure/main_window.h"
#include "setup/view_window.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr double TickSeconds = 0.05;
constexpr int Entries = 10;

struct ListFigures {
    double seconds = 0;
    double floor = 0;
    int silences = 0;
    qint64 bytes = 0;
    int rows = 0;
};

ListFigures ReadList()
{
    ListFigures figures;
    qxtest::SimulatedInstrument instrument;
    if (!instrument.Start({"--pace", "--generate", QString::number(Entries)}))
        return figures;
    qxtest::WindowsOnInstrument program(instrument);
    TViewForm &list = *program.windows->ViewForm();

    QEventLoop loop;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!list.Reading())
            loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    list.UploadHeadClick();
    watch.start();
    loop.exec();
    figures.seconds = clock.nsecsElapsed() / 1e9;

    const qx::TTextGrid &grid = list.Grid();
    for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.Cell(0, row) == QString::number(row))
            ++figures.rows;
    figures.silences = program.link.silentReads;
    figures.bytes = program.link.bytesRead;
    const int batches = Entries / 5 + 1;
    figures.floor = figures.bytes / qxbench::LineBytesPerSecond +
                    figures.silences * qxbench::SilenceSeconds +
                    (26 + 20 * (batches - 1)) * TickSeconds;
    return figures;
}

void BM_ReadListPaced(benchmark::State &state)
{
    ListFigures figures;
    for (auto _ : state) {
        figures = ReadList();
        state.SetIterationTime(figures.seconds);
    }
    if (figures.rows != Entries) {
        state.SkipWithError("the list did not come whole");
        return;
    }
    state.counters["s"] = figures.seconds;
    state.counters["floor_s"] = figures.floor;
    state.counters["over_floor_pct"] = 100.0 * (figures.seconds / figures.floor - 1.0);
    state.counters["bytes"] = double(figures.bytes);
    state.counters["silences"] = double(figures.silences);
}

BENCHMARK(BM_ReadListPaced)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
