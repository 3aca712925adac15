// "Write EEpr." of the whole calibration memory through the calibration window, against the
// simulated instrument sending at the real line rate (1920 bytes/s), next to the floor its
// frames set: every byte's 11-byte command on the line, then one short read time-out (70 ms)
// of silence after the acknowledgement:
//
//   floor = 1024 x (11 / 1920 s + 0.07 s), about 77.5 s
//
// The simulator paces only what it sends: the commands reach it at once, so a write can come
// in under this floor by up to their line time (about 5.9 s).
//
// and the longest time the window thread's event loop goes without running meanwhile.
//
// Run: build/bin/bench_calib_write [--benchmark_filter=...]; each write takes somewhat over a
// minute.
#include "bench_support.h"

#include "../tests/integration/windows_on_instrument.h"

#include "calib/access_lock.h"
#include "calib/calib_window.h"
#include "link/exchange_worker.h"

#include <QElapsedTimer>

#include <optional>

namespace {

constexpr int CommandBytes = 11;

struct WriteFigures {
    double seconds = 0;
    double longestGapMs = 0;
    bool written = false;
};

// `click`'s transfer through the window: its time until the worker released the port, and the
// longest gap of the window thread's event loop meanwhile.
WriteFigures RunTransfer(qx::TWindowSet &windows, void (TCalibForm::*click)())
{
    TCalibForm &calib = *windows.CalibForm();
    WriteFigures figures;
    QElapsedTimer clock;
    const QMetaObject::Connection finished =
        QObject::connect(&windows.Worker(), &qx::TExchangeWorker::Finished,
                         [&] { figures.seconds = clock.nsecsElapsed() / 1e9; });
    figures.longestGapMs = qxbench::LongestEventLoopGapMs(
        [&] {
            clock.start();
            (calib.*click)();
        },
        [&calib] { return !calib.ExchangeRunning(); });
    QObject::disconnect(finished);
    return figures;
}

// The memory read from the paced simulator, then written back whole through the window.
std::optional<WriteFigures> WriteThroughWindow(benchmark::State &state)
{
    qxtest::SimulatedInstrument instrument;
    if (!instrument.Start({"--pace"})) {
        state.SkipWithError("the simulator did not start");
        return std::nullopt;
    }
    qx::WriteAccessWords(instrument.Folder() + QLatin1Char('/'), {"bench"});
    qxtest::WindowsOnInstrument program(instrument);
    TCalibForm &calib = *program.windows->CalibForm();
    calib.ui.PassEdit->setText(QStringLiteral("bench"));
    calib.PassEditKeyPress(13);
    RunTransfer(*program.windows, &TCalibForm::ReadallClick);
    if (!calib.Session().ImageValid()) {
        state.SkipWithError("the memory did not come in");
        return std::nullopt;
    }
    WriteFigures figures = RunTransfer(*program.windows, &TCalibForm::WriteallClick);
    if (!program.dialogs.messages.isEmpty()) {
        state.SkipWithError("the write stopped");
        return std::nullopt;
    }
    return figures;
}

void BM_CalibWritePaced(benchmark::State &state)
{
    double seconds = 0;
    for (auto _ : state) {
        const std::optional<WriteFigures> figures = WriteThroughWindow(state);
        if (!figures)
            return;
        seconds = figures->seconds;
        state.SetIterationTime(seconds);
    }
    const double floor =
        1024 * (CommandBytes / qxbench::LineBytesPerSecond + qxbench::ShortSilenceSeconds);
    state.counters["seconds"] = seconds;
    state.counters["floor_s"] = floor;
    state.counters["over_floor_pct"] = 100.0 * (seconds / floor - 1.0);
}

BENCHMARK(BM_CalibWritePaced)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The longest time the window thread's event loop goes without running during a whole write.
void BM_EventLoopGapDuringCalibWrite(benchmark::State &state)
{
    double longestMs = 0;
    for (auto _ : state) {
        const std::optional<WriteFigures> figures = WriteThroughWindow(state);
        if (!figures)
            return;
        longestMs = figures->longestGapMs;
        state.SetIterationTime(longestMs / 1000.0);
    }
    state.counters["longest_gap_ms"] = longestMs;
}

BENCHMARK(BM_EventLoopGapDuringCalibWrite)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
