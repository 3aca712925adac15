// Renders the graph of each kind of record at the design size and at full HD, as the main window
// shows it, into PNG files under the build folder's artifacts/ for people to look at; checks what a
// picture must show whatever its size.
#include "program_fixture.h"

#include "display/graph_image.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

using qxtest::WindowSetFixture;

namespace {

struct RenderCase {
    const char *fixture;
    bool curve;    // a usable record: blue deceleration curve
    bool external; // green pedal force or air pressure curve
};

int Count(const QImage &image, QColor colour, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Text is drawn smoothed: how dark its darkest pixel gets depends on the font the system has, so a
// text counts by its dark pixels, not by pure black ones. The coloured lines on white keep one
// channel at 128 or more, so they never count.
int CountDark(const QImage &image, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::max({qRed(p), qGreen(p), qBlue(p)}) < 128;
        }
    return n;
}

struct GraphRender : WindowSetFixture {
    void SetUp() override
    {
        WindowSetFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(QX_ARTIFACTS)));
    }
    static QString Artifact(const QString &name) { return QStringLiteral(QX_ARTIFACTS "/") + name; }
};

TEST_F(GraphRender, EachKindOfRecordAtTwoSizes)
{
    const RenderCase cases[] = {
        {"deceleration_only.dec", true, false},
        {"pedal_force.dec", true, true},
        {"air_pressure.dec", true, true},
        {"unusable.dec", false, false},
    };
    for (const QSize size : {QSize(870, 400), QSize(1920, 1080)}) {
        for (const auto &c : cases) {
            Load(c.fixture, size.width(), size.height());
            const QImage &picture = Ui().Image2->Picture();
            const QString name =
                QStringLiteral("graph_%1_%2x%3.png")
                    .arg(QString::fromLatin1(c.fixture).remove(QStringLiteral(".dec")))
                    .arg(size.width())
                    .arg(size.height());
            ASSERT_TRUE(picture.save(Artifact(name))) << name.toStdString();
            ASSERT_EQ(picture.size(), size);

            const qx::TGraphLayout g = qx::ComputeGraphLayout(size.width(), size.height());
            const QRect inside(g.MarginLeft + 2, g.MarginTop + 2, g.PlotWidth - 4,
                               g.PlotHeight - 4);
            // The frame, 3 pixels wide; the first grid line runs along its middle.
            EXPECT_EQ(picture.pixelColor(g.MarginLeft - 1, g.MarginTop + g.PlotHeight / 20),
                      QColor(255, 0, 0))
                << name.toStdString();
            EXPECT_EQ(Count(picture, QColor(0, 0, 255), inside) > 0, c.curve) << name.toStdString();
            EXPECT_EQ(Count(picture, QColor(0, 128, 0), inside) > 0, c.external)
                << name.toStdString();
            // Labels and texts are black on white, left of the plot.
            EXPECT_GT(CountDark(picture, QRect(0, 0, g.MarginLeft, size.height())), 0)
                << name.toStdString();
        }
    }
}

TEST_F(GraphRender, UserCursorsOnAPedalForceRecord)
{
    Load("pedal_force.dec");
    Main().Image2MouseDown(Qt::LeftButton, 200, 100);
    Ui().BitBtn15->click();
    Main().Image2MouseDown(Qt::LeftButton, 790, 100);
    ASSERT_TRUE(Ui().Image2->Picture().save(
        Artifact(QStringLiteral("graph_pedal_force_cursors_870x400.png"))));
}

TEST_F(GraphRender, TheMainWindowWithARecord)
{
    Load("air_pressure.dec");
    // Back to the window's own layout.
    Ui().Image2->setMinimumSize(200, 100);
    Ui().Image2->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Main().resize(1000, 700);
    QApplication::processEvents();
    Main().Timer3Timer();
    const QImage window = Main().grab().toImage();
    ASSERT_TRUE(window.save(Artifact(QStringLiteral("main_window_air_pressure.png"))));
    EXPECT_EQ(Ui().Image2->Picture().size(), Ui().Image2->size());
}

} // namespace
