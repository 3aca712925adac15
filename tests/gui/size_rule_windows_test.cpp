// The size rules as each resizable window follows them: the height of a tall window cut to its
// width, and the shrink on leaving the maximised state.
#include "program_fixture.h"
#include "window_system_wait.h"

#include "calib/calib_window.h"
#include "display/values_table_window.h"
#include "setup/setup_window.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

struct SizeRuleWindows : qxtest::ProgramFixture {
    struct Case {
        const char *name;
        QWidget *window;
        bool cutsTallHeight;
    };
    std::vector<Case> Cases()
    {
        return {{"main", windows->Form2(), true},
                {"results", windows->DSPForm(), false},
                {"values table", windows->TableForm(), true},
                {"setup", windows->Form3(), true},
                {"calibration", windows->CalibForm(), true}};
    }
};

TEST_F(SizeRuleWindows, TallHeightIsCutWhereTheRuleHolds)
{
    for (const Case &c : Cases()) {
        c.window->show();
        const int width = c.window->minimumSizeHint().width() + 10;
        c.window->resize(width, 3 * width);
        const QSize expected(width, c.cutsTallHeight ? width : 3 * width);
        EXPECT_TRUE(qxtest::WaitForWindowSize(c.window, expected)) << c.name;
        EXPECT_EQ(c.window->size(), expected) << c.name;
        c.window->hide();
    }
}

// The window system's part of a maximise and a restore, the state change and the resize event
// that follows it, is played here with the event sent at once: the offscreen platform delivers its
// own late, and after hiding and showing the window around a maximise it drops the restore. No
// events are processed in between, so none of its late ones interleave.
TEST_F(SizeRuleWindows, LeavingMaximisedShrinksAWindowThatWouldFillTheScreen)
{
    const auto stateChangedBySystem = [](QWidget *window, Qt::WindowStates state) {
        window->setWindowState(state);
        QResizeEvent event(window->size(), window->size());
        QCoreApplication::sendEvent(window, &event);
    };
    for (const Case &c : Cases()) {
        c.window->show();
        const QSize screen = c.window->screen()->geometry().size();
        const QSize normal(screen.width() - 1, screen.height() - 1);
        c.window->resize(normal);
        ASSERT_EQ(c.window->size(), normal) << c.name;
        stateChangedBySystem(c.window, Qt::WindowMaximized);
        ASSERT_TRUE(c.window->isMaximized()) << c.name;
        stateChangedBySystem(c.window, Qt::WindowNoState);
        EXPECT_EQ(c.window->size(), QSize(normal.width() * 99 / 100, normal.height() * 95 / 100))
            << c.name;
        // Only leaving the maximised state shrinks the window.
        c.window->resize(normal);
        EXPECT_EQ(c.window->size(), normal) << c.name;
        c.window->hide();
    }
}

} // namespace
