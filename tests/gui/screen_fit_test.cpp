// Every window's frame stays inside the screen's available area when it is shown: at its first
// showing and after it was left reaching below or beside the screen. The test runs on the
// offscreen platform's screen and once more on a 1600 x 1000 one, where every window fits whole.
#include "program_fixture.h"
#include "window_system_wait.h"

#include <QGuiApplication>
#include <QScreen>

using qxtest::ProgramFixture;

namespace {

class ScreenFit : public ProgramFixture {
protected:
    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Inside the area, or, where the window's minimum does not let it fit, as far in as that
    // allows: the top left corner inside the area and no larger than the minimum.
    static void ExpectInside(QWidget &window, const char *when)
    {
        ASSERT_TRUE(qxtest::WaitUntil([&] { return window.isVisible(); }));
        const QRect area = Area();
        const QRect frame = window.frameGeometry();
        const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
        const std::string name = window.objectName().toStdString() + ' ' + when;
        EXPECT_TRUE(area.contains(frame.topLeft())) << name;
        if (frame.right() > area.right()) {
            EXPECT_LE(window.width(), least.width()) << name;
        }
        if (frame.bottom() > area.bottom()) {
            EXPECT_LE(window.height(), least.height()) << name;
        }
        // On a screen the size of a usual desktop, every window fits whole.
        if (area.width() >= 1600 && area.height() >= 900) {
            EXPECT_TRUE(area.contains(frame)) << name;
        }
    }
};

TEST_F(ScreenFit, EveryWindowsFrameStaysInsideTheAvailableArea)
{
    const QRect area = Area();
    for (QWidget *window : windows->Windows()) {
        window->show();
        ExpectInside(*window, "at its first showing");
        window->hide();
        // Left reaching below and beside the screen, it comes back inside.
        window->move(area.right() - 80, area.bottom() - 60);
        window->show();
        ExpectInside(*window, "after it was left below the screen");
        window->hide();
    }
}

} // namespace
