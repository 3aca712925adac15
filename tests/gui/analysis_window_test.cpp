// The brake analysis in the windows: the results window's group follows every draw, the vehicle
// chosen for the verdict stays for the next record, and "View analysis" adds the marks to the
// graph and the rows to the page, or leaves both as they were.
#include "program_fixture.h"

#include "app/language_texts.h"
#include "app/settings_file.h"
#include "display/analysis_group.h"
#include "display/analysis_texts.h"
#include "display/graph_image.h"
#include "display/page_render.h"
#include "display/preview_window.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using qxtest::WindowSetFixture;

namespace {

// The colour OrangeInColumn counts; a pixel counts only when it equals all three channels.
const QColor Orange(255, 128, 0);

// At 870 x 400 the plot runs from (52, 20), 749 wide and 340 high.
constexpr int PlotLeft = 52;
// With the time axis spanning 20, a time t lies at x = 52 + int(t / 20 * 749); t = 10 gives 52 +
// 374 = 426.
constexpr int PlotWidth = 749;

struct AnalysisWindow : WindowSetFixture {
    void SetUp() override
    {
        WindowSetFixture::SetUp();
        // The shipped limits file is copied into the test's program folder, so verdicts have
        // limits and tests can append to it or remove it.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QX_LIMITS_FILE), qx::LimitsFilePath(state.ProgramFolder)));
    }
    qx::TAnalysisGroup &Group() { return *Results().AnalysisGroup(); }
    // "View analysis" clicked into the wanted state.
    void ViewAnalysis(bool on)
    {
        // Triggering a checkable action flips it, so it is triggered only when it differs from the
        // wanted state; the ASSERT confirms the program state followed.
        if (Main().ViewAnalysisAction()->isChecked() != on)
            Main().ViewAnalysisAction()->trigger();
        ASSERT_EQ(state.ViewAnalysis, on);
    }
    int OrangeInColumn(int x)
    {
        // Counts the exact Orange pixels in column x over the graph picture's full height.
        const QImage &picture = Ui().Image2->Picture();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            n += picture.pixelColor(x, y) == Orange;
        return n;
    }
    QImage PreviewPage()
    {
        // The preview is opened through its action, and the page it shows is returned.
        Ui().Preview_po->trigger();
        return windows->PreviewForm()->Page();
    }
    // The preview page the core builds for the current record with these analysis rows.
    QImage ExpectedPage(const std::vector<QByteArray> &rows)
    {
        // The expected page comes from the same parts the window uses: Form3's header lines, the
        // first PageCaptionCount program texts and the given rows, at preview scale. An equal
        // image means the window added exactly these rows.
        auto copy = std::make_unique<qx::TMeasurement>(Records().Current());
        qx::TPageTexts texts;
        texts.HeaderLines = windows->Form3()->HeaderLines();
        for (int i = 0; i < qx::PageCaptionCount; ++i)
            texts.Captions[std::size_t(i)] = state.ProgramTexts[std::size_t(i)];
        texts.AnalysisRows = rows;
        return qx::RenderPageImage(
            qx::BuildPageScene(*copy, qx::PageGeometry(qx::PageScale(qx::pmPreview)), texts));
    }
};

TEST_F(AnalysisWindow, TheGroupFollowsEveryDrawAndTabChange)
{
    ViewAnalysis(true);
    Load("air_pressure.dec");
    ASSERT_TRUE(Group().isVisibleTo(&Results()));
    const QStringList air = {"236.02", "6.50", "66.26", "333.04", "10.16", "1100.00"};
    // air holds six values, so this loop needs FigureCount to be 6 or less.
    for (int i = 0; i < qx::TAnalysisGroup::FigureCount; ++i)
        EXPECT_EQ(Group().FigureValue(i), air[i]) << i;
    EXPECT_TRUE(Group().ReasonText().isEmpty());

    Load("pedal_force.dec");
    EXPECT_EQ(Group().ReasonText(), "Analysis cannot be made: the vehicle does not stand still "
                                    "within the recording");
    EXPECT_TRUE(Group().FigureValue(0).isEmpty());

    // Back on the first tab: the deferred redraw shows its analysis again.
    Ui().TabControl1->setCurrentIndex(0);
    // Changing to the first tab defers the redraw; calling the timer's handler runs it now,
    // without waiting.
    Main().TabControl1Change();
    Main().Timer3Timer();
    EXPECT_EQ(Group().FigureValue(1), "6.50");

    Load("unusable.dec");
    EXPECT_EQ(Group().ReasonText(), "Analysis cannot be made: unusable record");
}

TEST_F(AnalysisWindow, TheVehicleChoiceGivesTheVerdictAndStaysForTheNextRecord)
{
    ViewAnalysis(true);
    Load("air_pressure.dec");
    EXPECT_TRUE(Group().VerdictText().isEmpty()) << "no category, no verdict";
    Group().SetVehicle({QStringLiteral("M1"), qx::TBrakeKind::Service, QDate(2010, 9, 1)});
    EXPECT_TRUE(Group().VerdictText().startsWith("pass, minimum 58.00 % (MOT inspection manual"))
        << Group().VerdictText().toStdString();

    Load("decel_stop.dec");
    // The vehicle chosen for the first record is read back after a second record is loaded.
    const qx::TVehicleChoice kept = Results().AnalysisVehicle();
    EXPECT_EQ(kept.Category, "M1");
    EXPECT_EQ(kept.Registered, QDate(2010, 9, 1));
    EXPECT_TRUE(Group().VerdictText().startsWith("pass, minimum 58.00 %"));

    // A station's stricter line appended to the file wins on the next draw.
    QFile limits(qx::LimitsFilePath(state.ProgramFolder));
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    // The shipped line count is taken so that the expected count of unreadable lines does not
    // depend on the shipped file.
    const int shippedLines = int(limits.readAll().count('\n'));
    limits.close();
    ASSERT_TRUE(limits.open(QIODevice::Append));
    // A stricter 75.0 line for M1 service brakes registered from 2010-09-01, and a line whose
    // value "x" is not a number.
    limits.write("M1;service;2010-09-01;;75.0;station rule 12\nM1;service;;;x;faulty\n");
    limits.close();
    // The new line takes effect on the next redraw, with no reload of the record.
    Main().Redraw();
    EXPECT_EQ(Group().VerdictText(), "fail, minimum 75.00 % (station rule 12)");
    EXPECT_EQ(
        Group().findChild<QLabel *>("AnalysisLimitsFaults")->text(),
        QStringLiteral("Lines of the limits file that cannot be read: %1").arg(shippedLines + 2));

    QFile::remove(qx::LimitsFilePath(state.ProgramFolder));
    Main().Redraw();
    EXPECT_EQ(Group().VerdictText(), "No limits file: no verdict");
}

// The date of first registration starts as not given: only the limits bounded by no date apply,
// and a vehicle whose limits all need the date is told so.
TEST_F(AnalysisWindow, TheRegistrationDateStartsNotGiven)
{
    ViewAnalysis(true);
    Load("air_pressure.dec");
    // The date field is found by its object name.
    const auto *date = Group().findChild<QDateEdit *>("AnalysisRegistered");
    ASSERT_NE(date, nullptr);
    EXPECT_FALSE(Group().Vehicle().Registered.isValid());
    EXPECT_EQ(date->text(), "(not given)");

    // N1 has a limit bounded by no date, O4 has none, and M1's limits all need the date; the last
    // row checks that M1 without a date fails the same way after a date was given.
    const struct {
        const char *category;
        QDate registered;
        const char *verdict; // its beginning
    } cases[] = {
        {"M1", QDate(), "No limit for this vehicle without its date of first registration"},
        {"N1", QDate(), "pass, minimum 50.00 % (MOT"},
        {"M1", QDate(2010, 9, 1), "pass, minimum 58.00 % (MOT"},
        {"O4", QDate(), "No limit for this vehicle in the limits file"},
        {"M1", QDate(), "No limit for this vehicle without its date of first registration"},
    };
    for (const auto &c : cases) {
        Group().SetVehicle({QLatin1String(c.category), qx::TBrakeKind::Service, c.registered});
        EXPECT_EQ(Group().Vehicle().Registered, c.registered) << c.category;
        EXPECT_TRUE(Group().VerdictText().startsWith(QLatin1String(c.verdict)))
            << c.category << ": " << Group().VerdictText().toStdString();
    }
    // After the last case, with no date, the field again reads "(not given)".
    EXPECT_EQ(date->text(), "(not given)");
}

// A limits file that is there but cannot be read is named with the reason, not taken for missing.
TEST_F(AnalysisWindow, ALimitsFileThatCannotBeReadIsNamedWithTheReason)
{
    ViewAnalysis(true);
    Load("air_pressure.dec");
    Group().SetVehicle({QStringLiteral("M1"), qx::TBrakeKind::Service, QDate(2010, 9, 1)});
    const QString path = qx::LimitsFilePath(state.ProgramFolder);
    const struct {
        bool folder;
        const char *reason;
    } cases[] = {
        {true, "it is a folder"},
        {false, "it is larger than 1048576 bytes"},
    };
    for (const auto &c : cases) {
        // Both removals clear what the previous case left, whether a file or a folder.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile huge(path);
            ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
            // LimitsFileReadLimit '#' plus a newline and a valid line put the file over the limit,
            // with the valid line past it.
            huge.write(QByteArray(qx::LimitsFileReadLimit, '#') + "\nM1;service;;;10;station\n");
        }
        Main().Redraw();
        // The path is shown with the platform's separators.
        EXPECT_EQ(Group().VerdictText(),
                  QStringLiteral("The limits file %1 cannot be read (%2): "
                                 "no verdict")
                      .arg(QDir::toNativeSeparators(path), QLatin1String(c.reason)));
    }
}

TEST_F(AnalysisWindow, ViewAnalysisOffLeavesTheGraphAsItWas)
{
    Load("air_pressure.dec");
    const QImage without = Ui().Image2->Picture().copy();
    EXPECT_FALSE(Group().isVisibleTo(&Results()));

    ViewAnalysis(true);
    // The analysis is computed directly, so the test knows where the MFDD range starts and ends.
    const qx::TBrakeAnalysis a = qx::AnalyseBraking(Records().Current());
    ASSERT_TRUE(a.Made());
    for (double t : {a.MfddFrom, a.MfddTo}) {
        const int x = PlotLeft + int(t / 20 * PlotWidth);
        // At each end of the MFDD range a near-full-height orange line must stand: more than 300
        // pixels, with the plot 340 high.
        EXPECT_GT(OrangeInColumn(x), 300) << t;
    }
    EXPECT_NE(Ui().Image2->Picture(), without);
    EXPECT_TRUE(Group().isVisibleTo(&Results()));

    ViewAnalysis(false);
    // Turning the analysis off restores the graph pixel for pixel.
    EXPECT_EQ(Ui().Image2->Picture(), without);
    EXPECT_FALSE(Group().isVisibleTo(&Results()));
}

TEST_F(AnalysisWindow, ThePageGetsTheRowsOnlyWhileTheAnalysisIsViewed)
{
    Load("air_pressure.dec");
    const QImage partPage = PreviewPage();
    // Without the analysis the page equals one built with no rows.
    EXPECT_EQ(partPage, ExpectedPage({}));

    ViewAnalysis(true);
    Group().SetVehicle({QStringLiteral("N1"), qx::TBrakeKind::Service, QDate(2001, 2, 3)});
    // The three rows expected for this record and the N1 choice.
    const std::vector<QByteArray> rows = {
        "Initial speed 236.02 km/h, MFDD 6.50 m/s2, Efficiency (g = 9.81 m/s2) 66.26 %",
        "Stopping distance 333.04 m, Stopping time 10.16 s, Air pressure in the MFDD range 1100.00 "
        "kPa",
        "pass, minimum 50.00 % (MOT inspection manual (UK), brake efficiency: N1, service brake 50 "
        "%)"};
    const QImage page = PreviewPage();
    EXPECT_EQ(page, ExpectedPage(rows));
    EXPECT_NE(page, partPage);

    ViewAnalysis(false);
    // Turning the analysis off gives back exactly the first page.
    EXPECT_EQ(PreviewPage(), partPage);
}

TEST_F(AnalysisWindow, TheChoiceIsStoredAsTheSettingsFilesFifthDigit)
{
    // Reads the whole settings file, or nothing when it cannot be opened.
    const auto stored = [this] {
        QFile f(InFolder("QX4718R1.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ViewAnalysis(true);
    // The file holds five digits; only the fifth changes with the choice.
    EXPECT_EQ(stored(), "00001");
    ViewAnalysis(false);
    EXPECT_EQ(stored(), "00000");
}

TEST_F(AnalysisWindow, TextsFollowTheLanguage)
{
    // The language file is copied in so that the languages after the first can be loaded.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QX_LANGUAGE_FILE), InFolder("QX4718R.QXx")));
    ViewAnalysis(true);
    Load("pedal_force.dec");
    state.Language = 1;
    // Reloading the texts changes the action, the group's title and the reason already shown for
    // the loaded record.
    qx::LoadLanguageTexts(*windows);
    EXPECT_EQ(Main().ViewAnalysisAction()->text(), QStringLiteral("Zobrazit analýzu"));
    EXPECT_EQ(Group().title(), QStringLiteral("Analýza brzdění"));
    EXPECT_EQ(Group().ReasonText(), QStringLiteral("Analýzu nelze provést: vozidlo během záznamu "
                                                   "nezastaví"));
    state.Language = 2;
    qx::LoadLanguageTexts(*windows);
    EXPECT_EQ(Main().ViewAnalysisAction()->text(), QStringLiteral("Zobraziť analýzu"));
}

} // namespace
