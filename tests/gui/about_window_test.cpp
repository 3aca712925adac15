// The about window: "OK" hides it; its link opens web addresses only.
#include "app/about_window.h"
#include "measure/main_window.h"
#include "program_fixture.h"
#include "setup/setup_window.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using qxtest::ProgramFixture;

namespace {

// Stands in for the desktop's handlers, so that nothing is really opened.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every address a handler was given, in order; each case clears it first.
    QList<QUrl> opened;
public slots:
    // setUrlHandler names this method by a string, so it must stay a slot called "Open" that takes
    // a QUrl.
    void Open(const QUrl &url) { opened << url; }
};

class AboutWindow : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Schemes the link must refuse get a handler too, so any address the window passed on
        // would be recorded here and not launched.
        for (const char *scheme : Schemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "Open");
    }
    void TearDown() override
    {
        // Handlers are removed before the base teardown, so no later test sends addresses to this
        // recorder once it is gone.
        for (const char *scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        ProgramFixture::TearDown();
    }
    TAboutBox &About() { return *windows->AboutBox(); }

    static constexpr const char *Schemes[] = {"http", "https", "file", "javascript", "mailto"};
    UrlRecorder recorder;
};

TEST_F(AboutWindow, OpensFromBothWindowsAndOKHidesIt)
{
    // The window opens from three places: the main window's menu item and button, and Form3's menu
    // item.
    Main().ui.Aboutfirma_po->trigger();
    EXPECT_TRUE(About().isVisible());
    About().ui.OKButton->click();
    EXPECT_FALSE(About().isVisible());
    Main().ui.BitBtn7->click();
    EXPECT_TRUE(About().isVisible());
    About().ui.OKButton->click();
    windows->Form3()->ui.About_po->trigger();
    EXPECT_TRUE(About().isVisible());
    EXPECT_FALSE(About().ui.ProgramIcon->pixmap().isNull());
}

TEST_F(AboutWindow, TheLinkOpensWebAddressesOnly)
{
    About().show();
    ASSERT_TRUE(About().isVisible());
    const struct {
        const char *text, *opened; // nullptr: nothing is opened
    } cases[] = {
        {"https://www.example.com", "https://www.example.com"},
        {"www.example.com", "https://www.example.com"},
        {"http://example.com/contact", "http://example.com/contact"},
        {"file:///bin/sh", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"calc.exe", nullptr},
        {"C:\\Windows\\System32\\cmd.exe", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:info@example.com", nullptr},
    };
    for (const auto &c : cases) {
        recorder.opened.clear();
        About().ui.WWWLabel->setText(QLatin1String(c.text));
        // The label acts on a mouse click, so each text is set and clicked in turn.
        QTest::mouseClick(About().ui.WWWLabel, Qt::LeftButton);
        if (c.opened)
            EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl(QLatin1String(c.opened))}) << c.text;
        else
            EXPECT_TRUE(recorder.opened.isEmpty()) << c.text;
    }
}

} // namespace

#include "about_window_test.moc"
