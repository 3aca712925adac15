#pragma once
// What the benchmarks share: the record they measure with, the program's windows over a
// temporary program folder, and a main that runs them under a Qt application.
#include "../tests/gui/scripted_dialogs.h"

#include "app/program_state.h"
#include "app/window_set.h"
#include "measure/main_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace qxbench {

// What a floor of an exchange with the paced simulator is made of: 19200 Bd with a start and a
// stop bit carry 1920 bytes a second, and a read ends after a silence of one byte time-out
// (normal set 0.7 s, short set 0.07 s).
inline constexpr double LineBytesPerSecond = 1920.0;
inline constexpr double SilenceSeconds = 0.7;
inline constexpr double ShortSilenceSeconds = 0.07;

inline QString PedalRecord()
{
    return QStringLiteral(QX_TEST_DATA "/records/pedal_force.dec");
}

// The windows over a temporary program folder; no dialog is ever shown.
struct TBenchWindows {
    QTemporaryDir Folder;
    qx::TProgramState State;
    qxtest::ScriptedDialogs Dialogs;
    std::unique_ptr<qx::TWindowSet> Windows;

    TBenchWindows() { State.ProgramFolder = Folder.path() + QLatin1Char('/'); }
    // Creates the windows over State and reads the pedal force record as "Read file" does.
    TForm2 &OpenWithPedalRecord()
    {
        Windows = std::make_unique<qx::TWindowSet>(State, Dialogs);
        Windows->Form2()->ReadArchiveFile(PedalRecord());
        return *Windows->Form2();
    }
};

// Runs the window thread's event loop from `start` until `done` holds, and returns the longest
// time in ms the loop went without running: a 10 ms timer notes the largest gap between its
// ticks. `start` runs from inside the loop, so that a call that blocks counts as a gap.
inline double LongestEventLoopGapMs(const std::function<void()> &start,
                                    const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer beat;
    beat.setInterval(10);
    beat.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceBeat;
    qint64 longestNs = 0;
    bool started = false;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longestNs = std::max(longestNs, sinceBeat.nsecsElapsed());
        sinceBeat.restart();
        if (started && done())
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        start();
        started = true;
    });
    sinceBeat.start();
    beat.start();
    loop.exec();
    return longestNs / 1e6;
}

// The benchmarks under a Qt application, offscreen unless a platform is chosen.
inline int RunUnderQt(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qxbench
