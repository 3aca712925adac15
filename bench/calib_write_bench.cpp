// "Write EEpr." of the whole calibration memory through the calibration window, against the
// simulated instrument sending at the real line rate (1920 bytes/s), next to the floor its
// frames set: every byte's 11-byte command on the line, then one short read time-out (70 ms)
// of silence after the acknowledgement:
//
//   floor = 1024 x (11 / 1920 s + 0.07 s), about 77.5 s
//
// Run: build/bin/bench_calib_write; one run takes somewhat over a minute.
#include "bench_support.h"

#include "../tests/integration/windows_on_instrument.h"

#include "calib/access_lock.h"
#include "calib/calib_window.h"

#include <QElapsedTimer>

namespace {

constexpr int CommandBytes = 11;

void BM_CalibWritePaced(benchmark::State &state)
{
    qxtest::SimulatedInstrument instrument;
    if (!instrument.Start({"--pace"})) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    qx::WriteAccessWords(instrument.Folder() + QLatin1Char('/'), {"bench"});
    qxtest::WindowsOnInstrument program(instrument);
    TCalibForm &calib = *program.windows->CalibForm();
    calib.ui.PassEdit->setText(QStringLiteral("bench"));
    calib.PassEditKeyPress(13);
    calib.ReadallClick();
    if (!calib.Session().ImageValid()) {
        state.SkipWithError("the memory did not come in");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        calib.WriteallClick();
        seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
    }
    if (!program.dialogs.messages.isEmpty()) {
        state.SkipWithError("the write stopped");
        return;
    }
    const double floor =
        1024 * (CommandBytes / qxbench::LineBytesPerSecond + qxbench::ShortSilenceSeconds);
    state.counters["seconds"] = seconds;
    state.counters["floor_s"] = floor;
    state.counters["over_floor_pct"] = 100.0 * (seconds / floor - 1.0);
}

BENCHMARK(BM_CalibWritePaced)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
