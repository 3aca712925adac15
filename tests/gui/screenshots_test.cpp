// The screenshots of the package's description (docs/screenshots/en-*.png): the main windows with a
// record, drawn as the program draws them. They land in the build's artifacts; copy them into
// docs/screenshots after a change of these windows. The record, station_test.dec, is record 1 of
// the simulated instrument as `qx4718r-cli read` archives it.
#include "program_fixture.h"

#include "app/language_texts.h"
#include "display/values_table_window.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct Screenshots : qxtest::ProgramFixture {};

TEST_F(Screenshots, TheMainWindowsShowARecordInEnglish)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(QX_LANGUAGE_FILE), InFolder("QX4718R.QXx")));
    state.Language = 0;
    qx::LoadLanguageTexts(*windows);
    Main().resize(1100, 760);
    Main().show();
    Main().ReadArchiveFile(Record("station_test.dec"));
    // The path as a station would have it, not the test's folder.
    Ui().File->setText(
        QStringLiteral("/home/station/.local/share/qx4718r/Dec_05_11_2025_08_12_59.dec"));

    const QString folder = QStringLiteral(QX_ARTIFACTS "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char *name;
        QWidget *window;
    } shots[] = {
        {"en-main.png", &Main()},
        {"en-results.png", windows->DSPForm()},
        {"en-table.png", windows->TableForm()},
        {"en-setup.png", windows->Form3()},
    };
    for (const auto &shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.window->show();
        if (shot.window->layout())
            shot.window->layout()->activate();
        const QImage image = shot.window->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(shot.name)));
    }
}

} // namespace
