// Records read from the simulated instrument at the real line rate (1920 bytes/s) through the
// main window's "Read", with its 50 ms timer and the device menu read before each record, next
// to the floor that the exchanges themselves set:
//
//   line time      every byte the instrument sends, at 1920 bytes/s
//   silences       700 ms for each read that waits for the line to fall silent (the end of
//                  every reply collected until silence, the header's last empty read)
//   timer phases   31 ticks a record, 25 before the first and 13 after the last to the finish;
//                  the tick after a transfer is due at once, every other waits 50 ms:
//                  (30 N + 8) x 50 ms for N records
//   pauses         the device menu read's transfer pause, 600 ms a record
//
// Run: build/bin/bench_transfer [--benchmark_filter=...]; one run of 5 records takes about 45 s.
#include "bench_support.h"

#include "../tests/integration/windows_on_instrument.h"

#include "measure/record_select_window.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace {

constexpr double TickSeconds = 0.05;
constexpr double PauseSeconds = 0.6;

struct TransferFigures {
    double seconds = 0;
    double floor = 0;
    int silences = 0;
    qint64 bytes = 0;
    int records = 0;
};

TransferFigures ReadRecords(int count)
{
    TransferFigures figures;
    qxtest::SimulatedInstrument instrument;
    if (!instrument.Start({"--pace", "--generate", "128"}))
        return figures;
    qxtest::WindowsOnInstrument program(instrument);
    qx::TWindowSet &windows = *program.windows;

    TForm2 &main = *windows.Form2();
    for (int entry = 0; entry < count; ++entry)
        qx::SetMarked(main.ui.Banky99, entry, true);
    QEventLoop loop;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!main.RecordRunActive())
            loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    main.ReadRecClick();
    watch.start();
    loop.exec();
    figures.seconds = clock.nsecsElapsed() / 1e9;

    figures.records = windows.Records().LastRecord + 1;
    figures.silences = program.link.silentReads;
    figures.bytes = program.link.bytesRead;
    figures.floor = figures.bytes / qxbench::LineBytesPerSecond +
                    figures.silences * qxbench::SilenceSeconds + (30 * count + 8) * TickSeconds +
                    count * PauseSeconds;
    return figures;
}

void BM_ReadRecordsPaced(benchmark::State &state)
{
    const int count = int(state.range(0));
    TransferFigures figures;
    for (auto _ : state) {
        figures = ReadRecords(count);
        state.SetIterationTime(figures.seconds);
    }
    if (figures.records != count) {
        state.SkipWithError("the records did not all come in");
        return;
    }
    state.counters["s_per_record"] = figures.seconds / count;
    state.counters["floor_s_per_record"] = figures.floor / count;
    state.counters["over_floor_pct"] = 100.0 * (figures.seconds / figures.floor - 1.0);
    state.counters["bytes_per_record"] = double(figures.bytes) / count;
    state.counters["silences_per_record"] = double(figures.silences) / count;
}

BENCHMARK(BM_ReadRecordsPaced)->Arg(5)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The longest time the main window's event loop goes without running while three records come
// in at the line rate, from "Read" to the end of the run.
void BM_EventLoopGapDuringTransfer(benchmark::State &state)
{
    double longestMs = 0;
    int records = 0;
    for (auto _ : state) {
        qxtest::SimulatedInstrument instrument;
        if (!instrument.Start({"--pace", "--generate", "3"})) {
            state.SkipWithError("the simulator did not start");
            return;
        }
        qxtest::WindowsOnInstrument program(instrument);
        qx::TWindowSet &windows = *program.windows;
        TForm2 &main = *windows.Form2();
        for (int entry = 0; entry < 3; ++entry)
            qx::SetMarked(main.ui.Banky99, entry, true);

        longestMs = qxbench::LongestEventLoopGapMs([&main] { main.ReadRecClick(); },
                                                   [&main] { return !main.RecordRunActive(); });
        records = windows.Records().LastRecord + 1;
        state.SetIterationTime(longestMs / 1000.0);
    }
    if (records != 3) {
        state.SkipWithError("the records did not all come in");
        return;
    }
    state.counters["longest_gap_ms"] = longestMs;
}

BENCHMARK(BM_EventLoopGapDuringTransfer)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
