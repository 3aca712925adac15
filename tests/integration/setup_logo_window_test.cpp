// "Write logo" of the device setup window over the real serial line against the simulated
// instrument.
#include "windows_on_instrument.h"

#include "app/wait_window.h"
#include "common/own_texts.h"
#include "setup/logo_image.h"
#include "setup/logo_picture.h"
#include "setup/setup_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QThread>

#include <algorithm>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(SetupLogoWithTheInstrument, WriteLogoLandsByteForByteAndTheDisplayEnds)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--dump", instrument.Folder()}));
    qx::SetOwnTexts({}); // English, whatever an earlier test in the process loaded
    qxtest::WindowsOnInstrument program(instrument);
    TForm3 &setup = *program.windows->Form3();

    // Black at (0, 0) and (0, 25): byte 0 is 0x80 and byte 3 is 0x40 in the V9 packing.
    QImage picture(200, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(25, 0, qRgb(0, 0, 0));
    const QString path = instrument.Folder() + "/chosen logo.bmp";
    ASSERT_TRUE(picture.save(path, "BMP"));
    program.dialogs.fileNames = {path};
    setup.ui.RDNLogo->click();

    // What the window shows while the instrument acknowledges the blocks.
    int highestBar = -1;
    bool waitShown = false;
    program.link.afterRead = [&] {
        if (setup.ui.ProgressBar1->isVisibleTo(&setup))
            highestBar = std::max(highestBar, setup.ui.ProgressBar1->value());
        waitShown = waitShown || program.windows->HourForm()->isVisible();
    };
    setup.ui.WRLogo->click();
    program.link.afterRead = nullptr;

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

    // The simulator writes its logo memory after the closing 'Q', which may come a moment
    // after the click has returned: look for it for at most 5 s.
    const QByteArray expected =
        qx::LogoImage(qx::LogoGridFromPicture(picture), qx::TLogoGeneration::V9);
    QByteArray memory;
    for (int i = 0; i < 100 && memory != expected; ++i) {
        if (i > 0)
            QThread::msleep(50);
        memory = ReadAll(instrument.Folder() + "/logo.bin");
    }
    ASSERT_EQ(memory.size(), 1024);
    EXPECT_EQ(memory, expected);
    EXPECT_EQ(quint8(memory[0]), 0x80);
    EXPECT_EQ(quint8(memory[3]), 0x40);
    EXPECT_EQ(memory.sliced(1000, 23), QByteArray(23, char(0xFF)));
    EXPECT_EQ(quint8(memory[1023]), 0x28);
}

} // namespace
