// The delivered language file in the windows: Qt's own buttons, the controls beyond the window
// sections, the titles and the about texts in Czech and Slovak, and back in English.
#include "app/about_window.h"
#include "app/language_texts.h"
#include "app/own_captions.h"
#include "app/qt_user_dialogs.h"
#include "delivered_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

class DeliveredLanguage : public qxtest::DeliveredWindows {
protected:
    QString Text(const qx::TTextTarget &target)
    {
        return qx::CurrentText(*windows, target).value_or(QStringLiteral("<none>"));
    }
};

// The box the program shows next: its buttons' texts (without the mnemonic mark) and its text;
// "No" answers it.
struct TSeenBox {
    QString Text;
    QString Yes;
    QString No;
};

// The 20 ms poll starts before ask, because ask blocks in the box's own event loop. The timer
// fires inside that loop, finds the visible QMessageBox among the top-level widgets, records its
// texts and clicks No, which lets ask return.
TSeenBox AnswerNextBoxWithNo(const std::function<void()> &ask)
{
    TSeenBox seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            seen.Text = box->text();
            seen.Yes = box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
            seen.No = box->button(QMessageBox::No)->text().remove(QLatin1Char('&'));
            // The poll is stopped before the click, so it does not find the closing box again.
            poll.stop();
            box->button(QMessageBox::No)->click();
            return;
        }
    });
    poll.start();
    ask();
    return seen;
}

TEST_F(DeliveredLanguage, TheExitQuestionAsksWithQtsButtonsInTheChosenLanguage)
{
    qx::TQtUserDialogs real;
    const auto ask = [this, &real] {
        // AskYesNo returns false for No, which confirms the click reached the box.
        EXPECT_FALSE(real.AskYesNo(nullptr, windows->MessageText("Mlabel1"),
                                   windows->MessageText("Mlabel11"), qx::TBoxIcon::Question));
    };
    const struct {
        int Language;
        const char *Yes;
        const char *No;
        const char *Question;
    } cases[] = {
        {1, "Ano", "Ne", "Chcete ukončit program QX4718R?"},
        {2, "Áno", "Nie", "Chcete ukončiť program QX4718R?"},
        {0, "Yes", "No", "Do You  want close Qx4718r?"},
    };
    // English comes last, so the last case checks that leaving another language brings back Qt's
    // English buttons.
    for (const auto &c : cases) {
        windows->ChooseLanguage(c.Language);
        const TSeenBox seen = AnswerNextBoxWithNo(ask);
        EXPECT_EQ(seen.Yes, QString::fromUtf8(c.Yes)) << c.Language;
        EXPECT_EQ(seen.No, QString::fromUtf8(c.No)) << c.Language;
        EXPECT_EQ(seen.Text, QString::fromUtf8(c.Question)) << c.Language;
    }
}

TEST_F(DeliveredLanguage, ControlsBeyondTheWindowSectionsAndTheTitlesFollowTheLanguage)
{
    const QList<QWidget *> all = windows->Windows();
    const QString program = all[0]->windowTitle();
    // In Czech every caption must differ from its English text; in Slovak captions are not
    // compared; in English they must match.
    for (const int language : {1, 2, 0}) {
        windows->ChooseLanguage(language);
        for (const qx::TOwnCaption &caption : qx::OwnCaptions()) {
            const QString &english = caption.English;
            if (language == 1) {
                EXPECT_NE(Text(caption.Target), english) << caption.Target.Name().toStdString();
            } else if (language == 0) {
                EXPECT_EQ(Text(caption.Target), english) << caption.Target.Name().toStdString();
            }
        }
        for (std::size_t i = 0; i < qx::WindowTitleSuffixes.size(); ++i) {
            const QString english = program + QString::fromUtf8(qx::WindowTitleSuffixes[i]);
            // A title with an empty suffix is the program title in every language; the other
            // titles differ from English except in English.
            if (language == 0 || !*qx::WindowTitleSuffixes[i]) {
                EXPECT_EQ(all[qsizetype(i)]->windowTitle(), english) << i;
            } else {
                EXPECT_NE(all[qsizetype(i)]->windowTitle(), english) << i;
            }
        }
        const QString heading =
            Text({QStringLiteral("TForm2"), QStringLiteral("Decelerometer_he")}).trimmed();
        // The heading reads "Decelerometer" in English and Slovak but not in Czech.
        EXPECT_EQ(heading == QLatin1String("Decelerometer"), language != 1) << language;
    }
    windows->ChooseLanguage(1);
    // all[5] is checked in Czech against " Kalibrace".
    EXPECT_EQ(all[5]->windowTitle(), program + QStringLiteral(" Kalibrace"));
    EXPECT_EQ(qx::OwnText("Calib.data >>"), QStringLiteral("Kalibrační data >>"));
}

// The about window says what the program is and where its documentation lies; it names no
// made-up maker, address or web site.
TEST_F(DeliveredLanguage, TheAboutWindowNamesTheProgramAndItsDocumentation)
{
    TAboutBox &about = *windows->AboutBox();
    for (const int language : {0, 1, 2}) {
        windows->ChooseLanguage(language);
        QString all;
        // The texts of all labels in the about window are joined into one string, so the checks
        // apply to the whole window.
        for (const QLabel *label : about.findChildren<QLabel *>())
            all += label->text() + QLatin1Char('\n');
        EXPECT_FALSE(all.contains(QLatin1String("example"))) << all.toStdString();
        EXPECT_FALSE(all.contains(QLatin1String("Street 1"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("QX4718"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("README"))) << all.toStdString();
        // The documentation path is the same in every language.
        EXPECT_EQ(about.ui.WWWLabel->text(), QStringLiteral("/usr/share/doc/qx4718r/"));
    }
}

} // namespace
