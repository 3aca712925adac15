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
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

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

// The longest time the window thread's event loop goes without a turn: a 10 ms timer notes the
// largest gap between its ticks from Start on.
class TEventLoopGaps {
public:
    TEventLoopGaps()
    {
        m_beat.setInterval(10);
        m_beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_beat, &QTimer::timeout, [this] {
            m_longestNs = std::max(m_longestNs, m_sinceBeat.nsecsElapsed());
            m_sinceBeat.restart();
        });
    }
    void Start()
    {
        m_sinceBeat.start();
        m_beat.start();
    }
    // The longest gap so far, the one still open included.
    double LongestMs() const { return std::max(m_longestNs, m_sinceBeat.nsecsElapsed()) / 1e6; }

private:
    QTimer m_beat;
    QElapsedTimer m_sinceBeat;
    qint64 m_longestNs = 0;
};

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
