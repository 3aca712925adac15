// "Write logo" of the device setup window against the simulated instrument sending at the real
// line rate (1920 bytes/s), next to the floor its exchange sets:
//
//   line time   every byte the instrument sends (the attention answer, "al" after each of the
//               32 blocks), at 1920 bytes/s
//   silences    700 ms for each read that waits for the line to fall silent: the attention read
//               and the read of each block's acknowledgement
//
// The simulator takes the program's bytes at once; on a real line the 5474 bytes the program
// sends add their own line time (about 2.85 s), which the figure "sent_line_s" shows.
//
// "longest_gap_ms" is the longest time the window thread's event loop went without a turn during
// the write (which runs on the exchange worker).
//
// Run: build/bin/bench_logo; one run takes about 24 s.
#include "bench_support.h"

#include "../tests/integration/windows_on_instrument.h"

#include "app/wait_window.h"
#include "link/exchange_worker.h"
#include "setup/setup_window.h"

#include <QElapsedTimer>

namespace {

// Clicks "Write logo" and runs the event loop until the job has ended. Returns the seconds from
// the click to the job's end; `longestGapMs` is the longest time the loop went without running.
double WriteLogoInEventLoop(qx::TWindowSet &windows, double &longestGapMs)
{
    QElapsedTimer sinceClick;
    double seconds = 0;
    const QMetaObject::Connection finished =
        QObject::connect(&windows.Worker(), &qx::TExchangeWorker::Finished,
                         [&] { seconds = sinceClick.nsecsElapsed() / 1e9; });
    longestGapMs = qxbench::LongestEventLoopGapMs(
        [&] {
            sinceClick.start();
            windows.Form3()->WRLogoClick();
        },
        [&] { return !windows.Worker().Running(); });
    QObject::disconnect(finished);
    return seconds;
}

void BM_WriteLogoPaced(benchmark::State &state)
{
    qxtest::SimulatedInstrument instrument;
    if (!instrument.Start({"--pace"})) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    qxtest::WindowsOnInstrument program(instrument);
    double seconds = 0;
    double gapMs = 0;
    for (auto _ : state) {
        seconds = WriteLogoInEventLoop(*program.windows, gapMs);
        state.SetIterationTime(seconds);
    }
    qint64 sent = 0;
    for (const QByteArray &w : program.link.writes)
        sent += w.size();
    const TForm3 &setup = *program.windows->Form3();
    if (!program.dialogs.messages.isEmpty() ||
        setup.ui.ProgressBar1->value() != setup.ui.ProgressBar1->maximum()) {
        state.SkipWithError("the write stopped");
        return;
    }
    const double floor = program.link.bytesRead / qxbench::LineBytesPerSecond +
                         program.link.silentReads * qxbench::SilenceSeconds;
    state.counters["s"] = seconds;
    state.counters["floor_s"] = floor;
    state.counters["over_floor_pct"] = 100.0 * (seconds / floor - 1.0);
    state.counters["bytes_read"] = double(program.link.bytesRead);
    state.counters["silences"] = double(program.link.silentReads);
    state.counters["sent_line_s"] = sent / qxbench::LineBytesPerSecond;
    state.counters["longest_gap_ms"] = gapMs;
}

BENCHMARK(BM_WriteLogoPaced)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
