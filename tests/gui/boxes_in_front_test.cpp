// The program's real boxes: each belongs to the window that asked for it and comes up in front of
// a stay-on-top window (the wait window during a record run, the results window), the exit
// question during a run included.
#include "hold_after_record.h"
#include "scripted_window_set.h"

#include "app/folder_window.h"
#include "app/qt_user_dialogs.h"
#include "app/wait_window.h"
#include "link/port_window.h"
#include "measure/main_window.h"

#include "../unit/instrument_replies.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What a box looked like when it came up.
struct TShownBox {
    QWidget *Parent = nullptr;
    bool StaysOnTop = false;
    bool Modal = false;
    bool Visible = false;
    QString Text;
};

// Runs `show`, which opens real modal boxes (or starts what opens them), and answers each box as
// soon as it is up: a message box with `answer`, an input box with `textAnswer`. Returns how the
// first `count` looked, once they have come; a box still open after ten seconds is rejected, so
// the test never hangs.
std::vector<TShownBox> AnswerBoxes(QMessageBox::StandardButton answer,
                                   const std::function<void()> &show, std::size_t count = 1,
                                   const QString &textAnswer = {})
{
    std::vector<TShownBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        auto *message = qobject_cast<QMessageBox *>(box);
        seen.push_back({box->parentWidget(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                        box->isModal(), box->isVisible(),
                        message ? message->text() : box->windowTitle()});
        if (message) {
            message->button(answer)->click();
        } else if (auto *input = qobject_cast<QInputDialog *>(box)) {
            input->setTextValue(textAnswer);
            input->accept();
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->reject();
    });
    poll.start();
    watchdog.start(10000);
    show();
    qxtest::WaitUntil([&] { return seen.size() >= count; });
    return seen;
}

// One box, or none when it did not come.
std::optional<TShownBox> AnswerBox(QMessageBox::StandardButton answer,
                                   const std::function<void()> &show)
{
    const std::vector<TShownBox> seen = AnswerBoxes(answer, show);
    if (seen.empty())
        return std::nullopt;
    return seen.front();
}

class BoxesInFront : public qxtest::ScriptedWindowSet {
protected:
    void SetUp() override
    {
        ScriptedWindowSet::SetUp();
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
};

TEST_F(BoxesInFront, TheExitQuestionDuringARunComesUpInFrontOfTheWaitWindow)
{
    StartRun();
    ASSERT_TRUE(wait().isVisible());
    ASSERT_TRUE(wait().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const auto box = AnswerBox(QMessageBox::No, [this] { main().close(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Parent, &main()); // the window that asks
    EXPECT_TRUE(box->StaysOnTop);
    EXPECT_TRUE(box->Modal);
    EXPECT_EQ(box->Text, windows->MessageText("Mlabel11"));
    EXPECT_EQ(endedWith, -1); // "No": the program and its run go on

    hold->GoOn();
    ASSERT_TRUE(WaitForRecordRun());
    EXPECT_FALSE(wait().isVisible());
    EXPECT_TRUE(windows->Records().Slot(1).Present);
}

TEST_F(BoxesInFront, ABoxOfNoWindowBelongsToTheWaitWindowOnlyWhileItIsUp)
{
    const auto message = [this] {
        realBoxes.ShowMessage(nullptr, QStringLiteral("Warning"), QStringLiteral("text"),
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
        yes = realBoxes.AskYesNo(nullptr, QStringLiteral("Warning"), QStringLiteral("?"),
                                 qx::TBoxIcon::Question);
    });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Parent, &wait());
    EXPECT_TRUE(yes);
    wait().hide();
}

// Each box belongs to the window that asked for it and stays in front of the stay-on-top
// results window: "New folder" and "Path ... Error" of the folder window, "Can't connect" after
// "On line" of the port window.
TEST_F(BoxesInFront, ABoxBelongsToTheAskingWindowInFrontOfTheResultsWindow)
{
    Results().show();
    ASSERT_TRUE(qxtest::WaitUntil([this] { return Results().isVisible(); }));

    TFolderForm &folders = *windows->FolderForm();
    folders.show();
    const QString plainFile = InFolder(QStringLiteral("plain"));
    QFile(plainFile).open(QIODevice::WriteOnly);
    folders.ui.Gpath->setText(QDir::toNativeSeparators(plainFile)); // no folder can go below it
    const auto folderBoxes = AnswerBoxes(
        QMessageBox::Ok, [&] { folders.ui.NewFolder->click(); }, 2, QStringLiteral("x"));
    ASSERT_EQ(folderBoxes.size(), 2u);
    EXPECT_EQ(folderBoxes[0].Text, folders.ui.NewFolder->text()); // the input box's title
    EXPECT_TRUE(folderBoxes[1].Text.startsWith(QStringLiteral("Path ")));
    for (const TShownBox &box : folderBoxes) {
        EXPECT_EQ(box.Parent, &folders) << box.Text.toStdString();
        EXPECT_TRUE(box.StaysOnTop) << box.Text.toStdString();
        EXPECT_TRUE(box.Modal && box.Visible) << box.Text.toStdString();
    }
    folders.hide();

    TCOMForm &com = *windows->COMForm();
    com.show();
    port.com_open(); // COM 1 opens; the instrument stays silent
    const auto connectBox = AnswerBox(QMessageBox::Ok, [&] { com.ui.OnLineBtn->click(); });
    ASSERT_TRUE(connectBox.has_value());
    EXPECT_EQ(connectBox->Text, windows->MessageText("Mlabel9"));
    EXPECT_EQ(connectBox->Parent, &com);
    EXPECT_TRUE(connectBox->StaysOnTop);
    EXPECT_TRUE(connectBox->Modal && connectBox->Visible);
    ASSERT_TRUE(WaitForJob());
    Results().hide();
}

} // namespace
