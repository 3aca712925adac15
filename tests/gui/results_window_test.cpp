// The results window: what it shows after draws, its buttons and its slope row.
#include "program_fixture.h"

#include "app/settings_file.h"

#include <gtest/gtest.h>

using qxtest::WindowSetFixture;

namespace {

struct ResultsWindow : WindowSetFixture {
    qx::TSettings StoredSettings()
    {
        QByteArray bytes;
        qx::ReadSettingsFile(state.ProgramFolder, bytes);
        return qx::ParseSettingsBytes(bytes);
    }
};

TEST_F(ResultsWindow, StaysOnTop)
{
    EXPECT_TRUE(Results().windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ResultsWindow, MediumValueEvaluatesTheCursorsAgain)
{
    Load("deceleration_only.dec");
    qx::TMeasurement &m = Records().Current();
    m.CursorStart = 300.0f / 870.0f;
    m.CursorEnd = 780.0f / 870.0f;
    EXPECT_EQ(Label("Label19"), QStringLiteral("6.10"));
    Results().ui.Medium->click();
    EXPECT_EQ(Label("Label5"), QStringLiteral("3.32"));
    EXPECT_EQ(Label("Label7"), QStringLiteral("9.72"));
    EXPECT_EQ(Label("Label19"), QStringLiteral("7.80"));
}

TEST_F(ResultsWindow, CloseButtonsAndTheTitleBar)
{
    state.ViewResults = true;
    Main().ShowViewChecks();
    Load("pedal_force.dec");
    ASSERT_TRUE(Results().isVisible());

    // "Close" hides until the next record is drawn.
    Results().ui.Closed->click();
    EXPECT_FALSE(Results().isVisible());
    EXPECT_TRUE(Ui().Viewresults_po->isChecked());
    Main().DrawGraph();
    EXPECT_TRUE(Results().isVisible());

    // The title bar's close unchecks the menu item, but the next record opens the window again.
    Results().close();
    EXPECT_FALSE(Results().isVisible());
    EXPECT_FALSE(Ui().Viewresults_po->isChecked());
    EXPECT_TRUE(state.ViewResults);
    Main().DrawGraph();
    EXPECT_TRUE(Results().isVisible());

    // "Close and not open" stops that, and is remembered in the settings file.
    Results().ui.Closedno->click();
    EXPECT_FALSE(Results().isVisible());
    EXPECT_FALSE(state.ViewResults);
    EXPECT_FALSE(StoredSettings().ViewResults);
    Main().DrawGraph();
    EXPECT_FALSE(Results().isVisible());
}

TEST_F(ResultsWindow, ViewResultsFromMenuAndPopUp)
{
    // Without a record the window stays hidden, but the choice is kept.
    Ui().Viewresults1->trigger();
    EXPECT_TRUE(Ui().Viewresults_po->isChecked());
    EXPECT_TRUE(state.ViewResults);
    EXPECT_TRUE(StoredSettings().ViewResults);
    EXPECT_FALSE(Results().isVisible());
    Ui().Viewresults_po->trigger(); // unchecks
    EXPECT_FALSE(state.ViewResults);

    Load("pedal_force.dec");
    EXPECT_FALSE(Results().isVisible());
    Ui().Viewresults1->trigger();
    EXPECT_TRUE(Results().isVisible());
    Ui().Viewresults_po->trigger();
    EXPECT_FALSE(Results().isVisible());
    EXPECT_FALSE(StoredSettings().ViewResults);
}

TEST_F(ResultsWindow, TheSlopeRowFollowsViewSlope)
{
    state.ViewSlope = true;
    Load("pedal_force.dec"); // slope 2.5 degrees
    Results().FormActivate();
    EXPECT_TRUE(Results().ui.Label34->isVisibleTo(&Results()));
    EXPECT_TRUE(Results().ui.Label33->isVisibleTo(&Results()));
    EXPECT_EQ(Label("Label34"), QString::fromUtf8(" 2°30'"));

    state.ViewSlope = false;
    Results().FormActivate();
    EXPECT_FALSE(Results().ui.Label34->isVisibleTo(&Results()));
    EXPECT_FALSE(Results().ui.Label33->isVisibleTo(&Results()));
    // Emptied while the slope is not viewed, so that no export carries an earlier record's slope.
    Load("deceleration_only.dec");
    EXPECT_EQ(Label("Label34"), QString());
}

TEST_F(ResultsWindow, ExternalRowsFollowTheRecordsChannel)
{
    const char *external[] = {"Label23", "Label25", "Label27", "Label11", "Label12"};
    Load("pedal_force.dec");
    for (const char *name : external)
        EXPECT_FALSE(Label(name).isEmpty()) << name;
    EXPECT_EQ(Label("Label14"), QStringLiteral("4.25")); // hydraulic pressure present
    EXPECT_EQ(Label("Label32"), QStringLiteral("1.35")); // weight present
    Load("deceleration_only.dec");
    for (const char *name : external)
        EXPECT_TRUE(Label(name).isEmpty()) << name;
    EXPECT_TRUE(Label("Label14").isEmpty());
    EXPECT_TRUE(Label("Label32").isEmpty());
}

} // namespace
