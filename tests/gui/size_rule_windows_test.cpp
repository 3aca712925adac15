// The size rules as each resizable window follows them: the height of a tall window cut to its
// width, and the shrink on leaving the maximised state.
#include "program_fixture.h"

#include "calib/calib_window.h"
#include "display/values_table_window.h"
#include "setup/setup_window.h"

#include <QApplication>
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
        QApplication::processEvents();
        EXPECT_EQ(c.window->size(), QSize(width, c.cutsTallHeight ? width : 3 * width)) << c.name;
        c.window->hide();
    }
}

TEST_F(SizeRuleWindows, LeavingMaximisedShrinksAWindowThatWouldFillTheScreen)
{
    for (const Case &c : Cases()) {
        c.window->show();
        const QSize screen = c.window->screen()->geometry().size();
        const QSize normal(screen.width() - 1, screen.height() - 1);
        c.window->resize(normal);
        QApplication::processEvents();
        ASSERT_EQ(c.window->size(), normal) << c.name;
        c.window->showMaximized();
        QApplication::processEvents();
        c.window->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(c.window->size(), QSize(normal.width() * 99 / 100, normal.height() * 95 / 100))
            << c.name;
        c.window->hide();
    }
}

} // namespace
