/*
 * Checks that a language file's texts reach the windows. Each test writes or copies a language
 * file as QX4718R.QXx into the program folder, loads it for the language in state.Language, and
 * reads captions, hints, table cells and program text slots back through qx::CurrentText. The
 * tests also cover the language menus of the main and setup windows, the start window's flags, the
 * settings file a language change writes, the fallback when the file is gone, and the command
 * line's texts output against qx::LanguageTextsFromFile. The last test checks that the delivered
 * file translates every window that has texts of its own.
 */
#include "app/language_texts.h"
#include "app/start_window.h"
#include "measure/main_window.h"
#include "program_fixture.h"
#include "setup/setup_window.h"
#include "setup/view_window.h"
#include "support/language_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

using qxtest::ProgramFixture;

namespace {

class LanguageTexts : public ProgramFixture {
protected:
    // FixtureSource builds the text from the sections and StoredLanguageFile turns it into the
    // stored form. The result is written under the name the loader and the command line read in
    // the program folder.
    void WriteLanguageFile(const QList<QStringList> &sections)
    {
        QFile file(InFolder("QX4718R.QXx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(qxtest::StoredLanguageFile(qxtest::FixtureSource(sections)));
    }
    QString Text(const char *name)
    {
        const QStringList parts = QString::fromLatin1(name).split(QLatin1Char('.'));
        qx::TTextTarget target{parts[0], parts[1], qx::TTextProperty::Caption};
        if (parts.size() > 2 && parts[2] == QLatin1String("hint"))
            target.Property = qx::TTextProperty::Hint;
        return qx::CurrentText(*windows, target).value_or(QStringLiteral("<none>"));
    }
    QByteArray Settings()
    {
        QFile file(InFolder("QX4718R1.ini"));
        // An absent settings file reads as empty, which the fallback test depends on.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    TForm3 &SetupWindow() { return *windows->Form3(); }
    // Index into windows->Windows(); the tests use indices 9, 10 and 15.
    QWidget *Window(int index) { return windows->Windows()[index]; }
    TForm1 &Start() { return *windows->Form1(); }
};

TEST_F(LanguageTexts, EveryListedControlExistsInItsWindow)
{
    WriteLanguageFile(qxtest::FixtureSections());
    const qx::TLanguageTexts texts = qx::LanguageTextsFromFile(
        qxtest::StoredLanguageFile(qxtest::FixtureSource(qxtest::FixtureSections())), 0, true,
        [this](const qx::TTextTarget &target) { return qx::CurrentText(*windows, target); });
    // More than 300 assignments shows that the whole fixture was parsed, and each assigned target
    // must then resolve in the live windows.
    ASSERT_GT(texts.Assignments.size(), 300u);
    for (const qx::TTextAssignment &a : texts.Assignments)
        EXPECT_TRUE(qx::CurrentText(*windows, a.Target)) << a.Target.Name().toStdString();
}

TEST_F(LanguageTexts, ACzechLoadReachesEveryKindOfControl)
{
    QList<QStringList> sections = qxtest::FixtureSections();
    // This is the entry that, loaded as language 1, becomes the About box's Comments. The loader
    // is expected to start a new line before "Tel" and before "E-Mail".
    sections[7][1 * 3 + 1] = QStringLiteral("Ulice 1 Tel 123 E-Mail a@b.cz");
    WriteLanguageFile(sections);
    state.Language = 1;
    qx::LoadLanguageTexts(*windows);
    EXPECT_EQ(Main().windowTitle(), "QX4718R Windows");
    EXPECT_EQ(Window(10)->windowTitle(), "QX4718R Windows Read");
    EXPECT_EQ(Text("TForm2.ReadRec"), "C2.42");
    EXPECT_EQ(Text("TForm2.ReadRec.hint"), "C2.43");
    // The trailing blanks are part of the text and must survive the load.
    EXPECT_EQ(Text("TForm2.Files_he"), "C2.4           ");
    EXPECT_EQ(Text("TForm2.Neco1"), "C2.16");
    EXPECT_EQ(Text("TForm2.BitBtn16.hint"), "C2.18");
    EXPECT_EQ(Text("TForm3.Condition"), "C3.18");
    EXPECT_EQ(SetupWindow().findChild<QRadioButton *>("Condition_5")->text(), "C3.50");
    EXPECT_EQ(Text("TForm3.L2"), "C2.59");
    EXPECT_EQ(windows->ViewForm()->findChild<QTableWidget *>("TBS")->item(0, 1)->text(), "C6.7");
    EXPECT_EQ(Window(15)->findChild<QTableWidget *>("TBS")->item(3, 1)->text(), "C13.7");
    EXPECT_EQ(Text("TAboutBox.Comments"), "Ulice 1\nTel 123\nE-Mail a@b.cz");
    EXPECT_EQ(Text("TReadForm.Stopp.hint"), "C2.51");
    // Program text slots are filled during the same load as the controls.
    EXPECT_EQ(state.ProgramTexts[20], "C2.1");
    EXPECT_EQ(state.ProgramTexts[22], "C1.8");
    EXPECT_EQ(state.ProgramTexts[17], "C7.18");
    // Both windows' language menus are expected to follow state.Language: language 1 checks L2 and
    // unchecks L1.
    for (QMainWindow *window :
         {static_cast<QMainWindow *>(&Main()), static_cast<QMainWindow *>(&SetupWindow())}) {
        EXPECT_FALSE(window->findChild<QAction *>("L1")->isChecked());
        EXPECT_TRUE(window->findChild<QAction *>("L2")->isChecked());
    }
}

TEST_F(LanguageTexts, TheSetupWindowsLanguageMenuWorksAndKeepsTheStartCondition)
{
    WriteLanguageFile(qxtest::FixtureSections());
    // Condition_3 is checked before switching language, so the switch, which rewrites its caption
    // to S3.48, must keep the check.
    SetupWindow().findChild<QRadioButton *>("Condition_3")->setChecked(true);
    SetupWindow().findChild<QAction *>("L3")->trigger();
    EXPECT_EQ(state.Language, 2);
    // Choosing L3 gives language 2 and the settings file "20000"; choosing L1 later gives "00000".
    EXPECT_EQ(Settings(), "20000");
    EXPECT_EQ(SetupWindow().findChild<QRadioButton *>("Condition_3")->text(), "S3.48");
    EXPECT_TRUE(SetupWindow().findChild<QRadioButton *>("Condition_3")->isChecked());
    EXPECT_TRUE(Main().findChild<QAction *>("L3")->isChecked());
    Main().findChild<QAction *>("L1")->trigger();
    EXPECT_EQ(Settings(), "00000");
    EXPECT_EQ(Text("TForm3.Label2"), "E3.12");
    EXPECT_TRUE(SetupWindow().findChild<QRadioButton *>("Condition_3")->isChecked());
    EXPECT_TRUE(SetupWindow().findChild<QAction *>("L1")->isChecked());
    EXPECT_FALSE(SetupWindow().findChild<QAction *>("L3")->isChecked());
}

TEST_F(LanguageTexts, WithoutAFileTheLanguageFallsBackAndTheTextsStay)
{
    WriteLanguageFile(qxtest::FixtureSections());
    state.Language = 1;
    qx::LoadLanguageTexts(*windows);
    QFile::remove(InFolder("QX4718R.QXx"));
    // Flag 2 is marked and the file is then removed, so the following load must fall back to
    // language 0 and move the mark to flag 1: Language1 is 44 wide and Language3 back to 33.
    Start().MarkLanguageFlag(2);
    state.Language = 2;
    qx::LoadLanguageTexts(*windows);
    EXPECT_EQ(state.Language, 0);
    EXPECT_EQ(Start().ui.Language1->width(), 44);
    EXPECT_EQ(Start().ui.Language3->width(), 33);
    EXPECT_EQ(Text("TForm2.ReadRec"), "C2.42");
    EXPECT_TRUE(Main().findChild<QAction *>("L1")->isChecked());
    // The fallback leaves the settings file unwritten.
    EXPECT_TRUE(Settings().isEmpty()) << "the settings file is not written";
}

TEST_F(LanguageTexts, TheFlagsCanBeClickedOverTheStartPictureAndKeepTheirProportions)
{
    WriteLanguageFile(qxtest::FixtureSections());
    Start().show();
    // Three timer ticks advance the start sequence to where the start picture is shown.
    for (int i = 0; i < 3; ++i)
        Start().Timer1Timer();
    ASSERT_TRUE(Start().ui.Image1->isVisible());
    // childAt at each flag's centre must return the flag itself, so no other widget covers it and
    // a click reaches it.
    for (QLabel *flag : {Start().ui.Language1, Start().ui.Language2, Start().ui.Language3})
        EXPECT_EQ(Start().childAt(flag->geometry().center()), flag)
            << flag->objectName().toStdString();
    QTest::mouseClick(Start().ui.Language2, Qt::LeftButton);
    EXPECT_EQ(state.Language, 1);
    // The click is expected to restart the start sequence at phase 0 with a 40 ms interval. The
    // two ticks that follow load the texts and mark flag 2 at 44 x 133, leaving the others at 33 x
    // 100.
    EXPECT_EQ(Settings(), "10001");
    EXPECT_EQ(Start().Sequence.StartPhase, 0);
    EXPECT_EQ(Start().Timer1.interval(), 40);
    Start().Timer1Timer();
    Start().Timer1Timer();
    EXPECT_EQ(Text("TForm1.Label2"), "C1.1");
    EXPECT_EQ(Start().ui.Language2->size(), QSize(44, 133));
    EXPECT_EQ(Start().ui.Language1->size(), QSize(33, 100));

    // Each flag keeps its proportions, the width deciding, and lies clear of the start picture's
    // grid and curve: only the picture's background is under it.
    const QImage picture = QImage(QStringLiteral(":/pictures/start.png"))
                               .scaled(Start().size())
                               .convertToFormat(QImage::Format_RGB32);
    // The background colour is sampled at the right edge, half-way down the start picture scaled
    // to the window.
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() / 2);
    for (QLabel *flag : {Start().ui.Language1, Start().ui.Language2, Start().ui.Language3}) {
        const QImage source(QStringLiteral(":/pictures/flag_%1.png")
                                .arg(flag == Start().ui.Language1   ? "en"
                                     : flag == Start().ui.Language2 ? "cs"
                                                                    : "sk"));
        const QSize shown = flag->pixmap().size();
        EXPECT_EQ(shown.width(), flag->width());
        // The height follows the width through the source's aspect ratio, within 1 for integer
        // rounding; for example, a 300 x 200 source shown at width 44 gives 44 * 200 / 300 = 29.
        EXPECT_NEAR(shown.height(), flag->width() * source.height() / source.width(), 1);
        QRect drawn(QPoint(), shown);
        // The pixmap is drawn centred across and at the top of its label. The left offset is
        // (width - shown width) / 2, which is 0 here because both widths are equal.
        drawn.moveTopLeft(flag->geometry().topLeft() +
                          QPoint((flag->width() - shown.width()) / 2, 0));
        ASSERT_TRUE(picture.rect().contains(drawn)) << flag->objectName().toStdString();
        // Every pixel of the picture under the drawn flag must equal the sampled background.
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                ASSERT_EQ(picture.pixel(x, y), background)
                    << flag->objectName().toStdString() << " over the picture at " << x << ',' << y;
    }
}

TEST_F(LanguageTexts, TheCommandLinePrintsWhatTheWindowsGet)
{
    QList<QStringList> sections = qxtest::FixtureSections();
    sections[7][1 * 3] = QStringLiteral("Street 1 Tel 2");
    WriteLanguageFile(sections);
    for (int language : {0, 2}) {
        // Runs the command-line program's texts command for one language and one file, waiting at
        // most 30 s.
        QProcess cli;
        cli.start(QStringLiteral(QX_CLI),
                  {QStringLiteral("texts"), QStringLiteral("--language"), QString::number(language),
                   QStringLiteral("--file"), InFolder("QX4718R.QXx")});
        ASSERT_TRUE(cli.waitForFinished(30000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const qx::TLanguageTexts texts = qx::LanguageTextsFromFile(
            qxtest::StoredLanguageFile(qxtest::FixtureSource(sections)), language, false,
            [this](const qx::TTextTarget &target) { return qx::CurrentText(*windows, target); });
        // The expected output is built in three parts: each assignment as name, tab and text, with
        // carriage returns written as \r; then the program text slots; then the own texts. Both
        // outputs end in a newline, so both splits end with the same empty element.
        QString expected;
        for (const qx::TTextAssignment &a : texts.Assignments)
            expected += a.Target.Name() + QLatin1Char('\t') +
                        QString(a.Text).replace(QLatin1Char('\r'), QLatin1String("\\r")) +
                        QLatin1Char('\n');
        for (const auto &[slot, text] : texts.ProgramTexts)
            expected +=
                QStringLiteral("ProgramTexts.%1\t%2\n").arg(slot).arg(QString::fromLatin1(text));
        for (const auto &[english, text] : texts.OwnTexts)
            expected += QStringLiteral("OwnText\t%1\t%2\n").arg(english, text);
        const QStringList printed = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
        const QStringList wanted = expected.split('\n');
        ASSERT_EQ(printed.size(), wanted.size());
        for (int i = 0; i < wanted.size(); ++i)
            EXPECT_EQ(printed[i].toStdString(), wanted[i].toStdString());
    }
}

// The file the build lays into the program folder: Czech and Slovak reach every window that has
// texts of its own, and pictures of the main windows in both languages are left for a look by eye.
TEST_F(LanguageTexts, TheDeliveredFileSpeaksCzechAndSlovakInEveryWindow)
{
    // A record is loaded so that the windows whose pictures are saved below have content.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QX_LANGUAGE_FILE), InFolder("QX4718R.QXx")));
    Main().ReadArchiveFile(Record("pedal_force.dec"));
    QDir().mkpath(QStringLiteral(QX_ARTIFACTS "/language"));
    const qx::TCurrentText current = [this](const qx::TTextTarget &target) {
        return qx::CurrentText(*windows, target);
    };
    QFile file(InFolder("QX4718R.QXx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    const qx::TLanguageTexts english = qx::LanguageTextsFromFile(stored, 0, false, current);
    QHash<QString, QString> englishTexts;
    for (const qx::TTextAssignment &a : english.Assignments)
        englishTexts.insert(a.Target.Name(), a.Text);
    // These three window classes have no texts of their own and are left out of the check.
    const QSet<QString> withoutTexts = {"TPreviewForm", "TCalViewForm", "THourForm"};
    for (int language : {1, 2}) {
        const qx::TLanguageTexts texts =
            qx::LanguageTextsFromFile(stored, language, false, current);
        QSet<QString> translated;
        // A window counts as translated when at least one of its assignments differs from the
        // English text of the same target.
        for (const qx::TTextAssignment &a : texts.Assignments)
            if (a.Text != englishTexts.value(a.Target.Name()))
                translated.insert(a.Target.Window);
        for (const char *window : qx::WindowClasses) {
            if (!withoutTexts.contains(QLatin1String(window))) {
                EXPECT_TRUE(translated.contains(QLatin1String(window))) << window << language;
            }
        }
        EXPECT_EQ(texts.OwnTexts.size(), english.OwnTexts.size());

        // The menu action's number is the language plus 1: language 1 triggers L2 and language 2
        // triggers L3.
        Main().findChild<QAction *>(QStringLiteral("L%1").arg(language + 1))->trigger();
        const char *const suffix = language == 1 ? "cs" : "sk";
        const std::pair<QWidget *, const char *> shown[] = {
            {&Main(), "main"},
            {&SetupWindow(), "setup"},
            {windows->DSPForm(), "results"},
            {Window(9), "values_table"},
            {Window(10), "record_selection"},
        };
        // Each window is shown before grabbing it, and the picture is saved under the artifacts
        // folder's language subfolder as name_cs.png or name_sk.png.
        for (const auto &[window, name] : shown) {
            window->show();
            const QString path =
                QStringLiteral(QX_ARTIFACTS "/language/%1_%2.png").arg(name, suffix);
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        }
    }
}

} // namespace
