// The program's real message boxes while the stay-on-top wait window is up: each comes up in
// front of it, the exit question during a record run included.
#include "hold_after_record.h"
#include "scripted_window_set.h"

#include "app/qt_user_dialogs.h"
#include "app/wait_window.h"
#include "link/port_window.h"
#include "measure/main_window.h"

#include "../unit/counting_pump.h"
#include "../unit/instrument_replies.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

// What a box looked like when it came up.
struct TShownBox {
    QWidget *Parent = nullptr;
    bool StaysOnTop = false;
    bool Modal = false;
    QString Text;
};

// Runs `show`, which opens a real modal box, answers the box with `answer` as soon as it is up and
// tells how it looked. A box still open after ten seconds is rejected, so the test never hangs.
std::optional<TShownBox> AnswerBox(QMessageBox::StandardButton answer,
                                   const std::function<void()> &show)
{
    std::optional<TShownBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen)
            return;
        seen = TShownBox{box->parentWidget(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                         box->isModal(), box->text()};
        box->button(answer)->click();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
    poll.start();
    watchdog.start(10000);
    show();
    return seen;
}

class BoxesInFront : public qxtest::ScriptedWindowSet {
protected:
    void SetUp() override
    {
        ScriptedWindowSet::SetUp();
        windows->Form3()->UsePump(pump);
        port.set_com_choice_loaded(true);
        windows->COMForm()->SetSelectedIndex(1);
    }
    // The window set with the desktop's real boxes instead of scripted answers.
    void OpenWindows() override
    {
        windows.reset();
        windows = std::make_unique<qx::TWindowSet>(state, realBoxes);
        windows->SetEndProgram([this](int code) { endedWith = code; });
        windows->UsePort(port);
    }
    TForm2 &main() { return *windows->Form2(); }
    THourForm &wait() { return *windows->HourForm(); }
    // Starts a run of two records over an answering instrument and holds it after the first,
    // with the wait window up.
    void StartRun()
    {
        link.ReplyAlways("T", {qxtest::Answer});
        link.ReplyAlways(
            "E", {qxtest::DeviceMenuReply({"Stanice 12", "", "", ""}, {5, 2, 20, 75, 1, 1, 0})});
        qxtest::ServeEveryRecord(link);
        main().SetMarked(0, true);
        main().SetMarked(1, true);
        main().show();
        hold = std::make_unique<qxtest::HoldAfterRecord>(windows->Marks(), 0);
        main().ui.ReadRec->click();
        ASSERT_TRUE(hold->Reached());
        ASSERT_TRUE(qxtest::WaitUntil([this] { return wait().isVisible(); }));
    }

    qx::TQtUserDialogs realBoxes;
    std::unique_ptr<qxtest::HoldAfterRecord> hold;
    qxtest::CountingPump pump;
};

TEST_F(BoxesInFront, TheExitQuestionDuringARunComesUpInFrontOfTheWaitWindow)
{
    StartRun();
    ASSERT_TRUE(wait().isVisible());
    ASSERT_TRUE(wait().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const auto box = AnswerBox(QMessageBox::No, [this] { main().close(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Parent, &wait());
    EXPECT_TRUE(box->StaysOnTop);
    EXPECT_TRUE(box->Modal);
    EXPECT_EQ(box->Text, windows->MessageText("Mlabel11"));
    EXPECT_EQ(endedWith, -1); // "No": the program and its run go on

    hold->GoOn();
    ASSERT_TRUE(WaitForRecordRun());
    EXPECT_FALSE(wait().isVisible());
    EXPECT_TRUE(windows->Records().Slot(1).Present);
}

TEST_F(BoxesInFront, EveryBoxBelongsToTheWaitWindowOnlyWhileItIsUp)
{
    const auto message = [this] {
        realBoxes.ShowMessage(QStringLiteral("Warning"), QStringLiteral("text"),
                              qx::TBoxIcon::Warning);
    };
    wait().show();
    auto box = AnswerBox(QMessageBox::Ok, message);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Parent, &wait());
    EXPECT_TRUE(box->StaysOnTop);

    wait().hide();
    box = AnswerBox(QMessageBox::Ok, message);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Parent, nullptr);
    EXPECT_FALSE(box->StaysOnTop);

    // The minimised results window (the exit question minimises it) owns no box.
    windows->DSPForm()->show();
    windows->DSPForm()->showMinimized();
    box = AnswerBox(QMessageBox::Ok, message);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Parent, nullptr);
    windows->DSPForm()->hide();

    // The answer reaches the caller whoever owns the box.
    wait().show();
    bool yes = false;
    box = AnswerBox(QMessageBox::Yes, [&] {
        yes = realBoxes.AskYesNo(QStringLiteral("Warning"), QStringLiteral("?"),
                                 qx::TBoxIcon::Question);
    });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Parent, &wait());
    EXPECT_TRUE(yes);
    wait().hide();
}

} // namespace
