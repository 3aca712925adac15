// "Write logo" of the device setup window over the real serial line against the simulated
// instrument.
#include "windows_on_instrument.h"

#include "../gui/setup_exchange_controls.h"

#include "app/wait_window.h"
#include "common/own_texts.h"
#include "link/exchange_worker.h"
#include "measure/main_window.h"
#include "setup/logo_image.h"
#include "setup/logo_picture.h"
#include "setup/setup_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProgressBar>
#include <QtTest/QTest>

#include <algorithm>

namespace {

// A logo write over the real line takes about 23 s (each block's acknowledgement is read until
// the line falls silent); this bound leaves room for a loaded machine.
constexpr int WriteBoundMs = 120000;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The simulator's logo memory once it equals `expected`, or as it stands after 5 s: the
// simulator writes it after the closing 'Q', which may come a moment after the job has ended.
QByteArray LogoMemory(const qxtest::SimulatedInstrument &instrument, const QByteArray &expected)
{
    QByteArray memory;
    (void)QTest::qWaitFor(
        [&] {
            memory = ReadAll(instrument.Folder() + "/logo.bin");
            return memory == expected;
        },
        5000);
    return memory;
}

// A black pixel at (0, 0) and one at (25, 0) on white: byte 0 is 0x80 and byte 3 is 0x40 in the
// V9 packing.
QImage TwoPixels()
{
    QImage picture(200, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(25, 0, qRgb(0, 0, 0));
    return picture;
}

TEST(SetupLogoWithTheInstrument, WriteLogoLandsByteForByteAndTheDisplayEnds)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--dump", instrument.Folder()}));
    qx::SetOwnTexts({}); // English, whatever an earlier test in the process loaded
    qxtest::WindowsOnInstrument program(instrument);
    TForm3 &setup = *program.windows->Form3();

    const QImage picture = TwoPixels();
    const QString path = instrument.Folder() + "/chosen logo.bmp";
    ASSERT_TRUE(picture.save(path, "BMP"));
    program.dialogs.fileNames = {path};
    setup.ui.RDNLogo->click();

    // What the window shows while the instrument acknowledges the blocks.
    int highestBar = -1;
    bool waitShown = false;
    QObject::connect(setup.ui.ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
        if (setup.ui.ProgressBar1->isVisibleTo(&setup))
            highestBar = std::max(highestBar, value);
        waitShown = waitShown || program.windows->HourForm()->isVisible();
    });
    setup.ui.WRLogo->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !program.windows->Worker().Running(); }, WriteBoundMs));

    EXPECT_TRUE(program.dialogs.messages.isEmpty())
        << program.dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(highestBar, setup.ui.ProgressBar1->maximum());
    EXPECT_EQ(setup.ui.Countlabel->text(), "Count 1024 of 1024");
    EXPECT_FALSE(setup.ui.ProgressBar1->isVisibleTo(&setup));
    EXPECT_FALSE(setup.ui.Countlabel->isVisibleTo(&setup));
    EXPECT_TRUE(waitShown);
    EXPECT_FALSE(program.windows->HourForm()->isVisible());

    const QList<QByteArray> commands = qxtest::Commands(program.link.writes);
    ASSERT_EQ(commands.size(), 34); // 'T', 32 blocks, 'Q'
    EXPECT_EQ(commands.first(), "T");
    EXPECT_TRUE(commands[32].startsWith("L0992\n032\r\n"));
    EXPECT_EQ(commands.last(), "Q");

    const QByteArray expected =
        qx::LogoImage(qx::LogoGridFromPicture(picture), qx::TLogoGeneration::V9);
    const QByteArray memory = LogoMemory(instrument, expected);
    ASSERT_EQ(memory.size(), 1024);
    EXPECT_EQ(memory, expected);
    EXPECT_EQ(quint8(memory[0]), 0x80);
    EXPECT_EQ(quint8(memory[3]), 0x40);
    EXPECT_EQ(memory.sliced(1000, 23), QByteArray(23, char(0xFF)));
    EXPECT_EQ(quint8(memory[1023]), 0x28);
}

// The exit question is an ordinary dialog: the write goes on while it is open, with the setup
// window's exchange controls disabled, and "No" changes nothing for it.
TEST(SetupLogoWithTheInstrument, TheWriteGoesOnWhileTheExitQuestionIsOpenAndNoLeavesItWhole)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--dump", instrument.Folder()}));
    qx::SetOwnTexts({});
    qxtest::WindowsOnInstrument program(instrument);
    qx::TWindowSet &windows = *program.windows;
    TForm3 &setup = *windows.Form3();
    const QImage picture = TwoPixels();
    const QString path = instrument.Folder() + "/chosen logo.bmp";
    ASSERT_TRUE(picture.save(path, "BMP"));
    program.dialogs.fileNames = {path};
    setup.ui.RDNLogo->click();

    int endedWith = -1;
    windows.SetEndProgram([&endedWith](int code) { endedWith = code; });
    int barBefore = -1;
    int barAfter = -1;
    QStringList enabledDuringTheQuestion;
    program.dialogs.defaultAnswer = false;
    program.dialogs.onQuestion = [&] {
        barBefore = setup.ui.ProgressBar1->value();
        QTest::qWait(5000); // the user reads the question for 5 s
        enabledDuringTheQuestion = qxtest::EnabledExchangeControls(setup);
        barAfter = setup.ui.ProgressBar1->value();
    };
    setup.ui.WRLogo->click();
    // The question comes once a few blocks are in.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return setup.ui.ProgressBar1->value() >= 96; }, WriteBoundMs));
    ASSERT_TRUE(windows.Worker().Running());
    windows.Form2()->go_exit();
    EXPECT_EQ(program.dialogs.questions.size(), 1);
    EXPECT_TRUE(enabledDuringTheQuestion.isEmpty())
        << enabledDuringTheQuestion.join(' ').toStdString();
    // Each block takes about 0.7 s: in 5 s the write has gone on by blocks.
    EXPECT_GT(barAfter, barBefore + 32) << barBefore << " " << barAfter;
    EXPECT_FALSE(windows.Form2()->ExitPending());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !windows.Worker().Running(); }, WriteBoundMs));
    EXPECT_TRUE(program.dialogs.messages.isEmpty())
        << program.dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(setup.ui.Countlabel->text(), "Count 1024 of 1024");
    EXPECT_EQ(endedWith, -1);
    EXPECT_EQ(qxtest::EnabledExchangeControls(setup), qxtest::ExchangeControls(setup));
    const QList<QByteArray> commands = qxtest::Commands(program.link.writes);
    ASSERT_EQ(commands.size(), 34); // 'T', 32 blocks, 'Q'
    EXPECT_EQ(commands.last(), "Q");
    const QByteArray expected =
        qx::LogoImage(qx::LogoGridFromPicture(picture), qx::TLogoGeneration::V9);
    EXPECT_EQ(LogoMemory(instrument, expected), expected);
}

} // namespace
