// The device setup window's setup files and Logo group.
#include "hold_on_write.h"
#include "scripted_window_set.h"
#include "setup_exchange_controls.h"

#include "app/wait_window.h"
#include "link/port_window.h"
#include "setup/logo_image.h"
#include "setup/logo_transfer.h"
#include "setup/setup_file.h"
#include "setup/setup_window.h"

#include "../unit/instrument_replies.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

using qxtest::Answer;

// Each test starts with the logo options set, the port choice marked as loaded and entry 1 of the
// port window selected.
class SetupFilesLogoTest : public qxtest::ScriptedWindowSet {
protected:
    void SetUp() override
    {
        ScriptedWindowSet::SetUp();
        form().UseLogoOptions({qx::AcknowledgeBoundMs});
        port.set_com_choice_loaded(true);
        windows->COMForm()->SetSelectedIndex(1);
    }
    TForm3 &form() { return *windows->Form3(); }
    QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as "<missing>", so a comparison fails on that text
        // instead of matching an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // Truncate makes the new bytes replace the whole old content, which the cut picture below
        // relies on when it is written back shorter.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A white picture with one black pixel.
    static QImage OnePixel(int x, int y)
    {
        // The size matches the 200 x 40 logo picture that the default-logo test checks.
        QImage picture(200, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(x, y, qRgb(0, 0, 0));
        return picture;
    }
};

TEST_F(SetupFilesLogoTest, SetupFileWrittenAfterNewReadsBack)
{
    const QString path = InFolder("station.des");
    form().ui.New_po->trigger();
    dialogs.fileNames = {path};
    form().ui.BitBtn3->click();
    // The file holds four empty text lines, each ended by a newline, and then seven numbers each
    // led by a space; they include the 20, 75 and 5 that New gives the start limit, contrast and
    // sample time.
    EXPECT_EQ(ReadFile(path), QByteArray("\n\n\n\n 20 0 75 0 1 5 1"));
    EXPECT_EQ(dialogs.dialogTitles, QStringList{"Save setup"});

    // A text, the sample time and a filter box are changed before the read, so the read must
    // replace all of them to bring back New's menu.
    form().ui.Edit2->setText("changed");
    form().ui.Timestore->setValue(30);
    form().ui.Filter_4->setChecked(true);
    dialogs.fileNames = {path};
    form().ui.Read_setup_po->trigger();
    EXPECT_EQ(form().Menu(), qx::NewDeviceMenu());
    EXPECT_EQ(form().ui.TimestoreValue->text(), "= 5 s");
    // The read's open dialog carries its own title, different from that of the save dialog.
    EXPECT_EQ(dialogs.dialogTitles.last(), "Read setup");
}

TEST_F(SetupFilesLogoTest, OverwriteQuestionAndWhatReadingLeavesAlone)
{
    const QString path = InFolder("kept.des");
    WriteFile(path, "old");
    form().ui.New_po->trigger();
    dialogs.fileNames = {path};
    // The No answer to the overwrite question leaves the old file's bytes as they were and records
    // exactly one question.
    dialogs.answers = {false};
    form().ui.BitBtn3->click();
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(dialogs.questions, QStringList{"Warning|File exist, owerwrite?"});

    // A name that does not exist creates nothing and changes nothing.
    const qx::TDeviceMenu before = form().Menu();
    dialogs.fileNames = {InFolder("none.des")};
    form().ui.BitBtn2->click();
    EXPECT_FALSE(QFile::exists(InFolder("none.des")));
    EXPECT_EQ(form().Menu(), before);

    // Two lines and three numbers: the rest stays as it was.
    const QString shortFile = InFolder("short.des");
    WriteFile(shortFile, "one\r\ntwo\r\n");
    // Edit3 is set first, so that its emptying shows the third line was read.
    form().ui.Edit3->setText("three");
    dialogs.fileNames = {shortFile};
    form().ui.BitBtn2->click();
    EXPECT_EQ(form().ui.Edit1->text(), "one");
    EXPECT_EQ(form().ui.Edit2->text(), "two");
    EXPECT_EQ(form().ui.Edit3->text(), ""); // line 3 exists and is empty
    // The numbers stay because the file holds no line of numbers.
    EXPECT_EQ(form().Menu().Values(), before.Values());
}

TEST_F(SetupFilesLogoTest, GenerationBoxesExcludeEachOther)
{
    // QXV8 and QXV9 work as a pair: after each click exactly one of them is checked, and a second
    // click on QXV8 turns QXV9 back on.
    EXPECT_TRUE(form().ui.QXV9->isChecked());
    EXPECT_FALSE(form().ui.QXV8->isChecked());
    form().ui.QXV8->click();
    EXPECT_TRUE(form().ui.QXV8->isChecked());
    EXPECT_FALSE(form().ui.QXV9->isChecked());
    form().ui.QXV8->click();
    EXPECT_TRUE(form().ui.QXV9->isChecked());
}

TEST_F(SetupFilesLogoTest, DefaultLogoAndTheLogoFileOfTheProgramFolder)
{
    EXPECT_EQ(form().LogoPicture().size(), QSize(200, 40));
    EXPECT_FALSE(form().ui.Image1->pixmap().isNull());
    // The built-in logo is no blank picture.
    EXPECT_NE(form().LogoMemoryImage().first(1000), QByteArray(1000, '\0'));

    // While no file has been chosen, a write first takes dec-logo.bmp of the program folder.
    ASSERT_TRUE(OnePixel(0, 0).save(InFolder("dec-logo.bmp"), "BMP"));
    form().ui.WRLogo->click(); // no instrument: nothing goes out beyond 'T'
    ASSERT_TRUE(WaitForJob());
    // Pixel 0,0 shows as the top bit of byte 0. In the same way pixel 25,0 below lies in byte 25 /
    // 8 = 3 at position 25 % 8 = 1 from the top, which gives 0x40, while byte 0 becomes 0.
    EXPECT_EQ(quint8(form().LogoMemoryImage()[0]), 0x80);

    // A chosen file stays for the rest of the run.
    const QString chosen = InFolder("chosen.bmp");
    ASSERT_TRUE(OnePixel(25, 0).save(chosen, "BMP"));
    dialogs.fileNames = {chosen};
    form().ui.RDNLogo->click();
    EXPECT_EQ(dialogs.dialogTitles.last(), "Read logo file");
    form().ui.WRLogo->click();
    ASSERT_TRUE(WaitForJob());
    EXPECT_EQ(form().LogoMemoryImage()[0], 0);
    EXPECT_EQ(quint8(form().LogoMemoryImage()[3]), 0x40);
    // A switch to the other generation rebuilds the memory image from the same chosen picture, and
    // byte 0 then reads 0x02, so the byte layout depends on the generation.
    form().ui.QXV8->click();
    EXPECT_EQ(quint8(form().LogoMemoryImage()[0]), 0x02);

    // Nothing is written on the way.
    EXPECT_FALSE(QFile::exists(InFolder("Logo.bmp")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("Logo.bmp")));

    // A file that is no picture, or only part of one, is reported and leaves the logo.
    const QString broken = InFolder("broken.bmp");
    WriteFile(broken, "BM nothing");
    const QString cut = InFolder("cut.bmp");
    ASSERT_TRUE(OnePixel(0, 0).convertToFormat(QImage::Format_Mono).save(cut, "BMP"));
    WriteFile(cut, ReadFile(cut).chopped(28)); // its top row, stored last, is missing
    for (const QString &path : {broken, cut}) {
        // The messages are cleared on each pass, so each bad file must raise exactly one warning;
        // byte 0 still reading 0x02 shows that the image from the chosen picture was kept.
        dialogs.messages.clear();
        dialogs.fileNames = {path};
        form().ui.RDNLogo->click();
        EXPECT_EQ(dialogs.messages,
                  QStringList{"Warning|The file is not a picture the program can read."});
        EXPECT_EQ(quint8(form().LogoMemoryImage()[0]), 0x02);
    }
}

TEST_F(SetupFilesLogoTest, ALogoFileOfTheProgramFolderThatIsNoPictureStopsTheWrite)
{
    // The instrument would answer the attention, so an empty log of writes shows that the write
    // stopped before it sent anything, not that no answer came.
    link.ReplyAlways("T", {Answer});
    const QByteArray builtIn = form().LogoMemoryImage();
    WriteFile(InFolder("dec-logo.bmp"), "BM nothing");
    form().ui.WRLogo->click();
    EXPECT_EQ(dialogs.messages,
              QStringList{"Warning|The file is not a picture the program can read."});
    EXPECT_TRUE(link.Written().isEmpty()) << link.Written().toStdString();
    EXPECT_EQ(form().LogoMemoryImage(), builtIn);
    EXPECT_FALSE(windows->HourForm()->isVisible());
}

TEST_F(SetupFilesLogoTest, WriteShowsProgressAndTheStoppedInstrumentIsReported)
{
    link.ReplyAlways("T", {Answer});
    const QByteArray image = form().LogoMemoryImage();
    // The first block is 'L', the header for start 0 and length 32, and then each of the 32 bytes
    // as text. Only this block gets the "al" reply, so the second block, at start 32, goes out and
    // stays unanswered.
    QByteArray first = "L" + qx::LogoBlockHeader(0, 32);
    for (int i = 0; i < 32; ++i)
        first += qx::LogoByteText(quint8(image[i]));
    link.Reply(first, {"al"});
    form().ui.WRLogo_po->trigger();
    ASSERT_TRUE(WaitForJob());
    // The block at 32 was sent in full and closed with 'Q'; the block at 64 never started.
    EXPECT_TRUE(link.Written().contains("L0032\n032\r\n"));
    EXPECT_TRUE(link.Written().endsWith(qx::LogoByteText(quint8(image[63])) + "Q"));
    EXPECT_FALSE(link.Written().contains("L0064"));
    EXPECT_FALSE(form().ui.ProgressBar1->isVisible());
    EXPECT_FALSE(form().ui.Countlabel->isVisible());
    EXPECT_FALSE(windows->HourForm()->isVisible());
    // The count reads 64 although only the first 32 bytes were acknowledged, so it counts bytes
    // sent.
    EXPECT_EQ(form().ui.Countlabel->text(), "Count 64 of 1024");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("COM1")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith(
        "|Can't connect\nLogo memory partly written: 64 of 1024 bytes"));
    // The port is free again after the failure, which the one-byte write below needs.
    EXPECT_FALSE(port.Busy());

    link.ClearWritten();
    // WRNLogo sends a single byte at address 1023, header "1023\n001\r\n" and the value 255, and
    // "al" acknowledges it, so no new message is added.
    link.Reply("L1023\n001\r\n255\r\n", {"al"});
    form().ui.WRNLogo->click();
    ASSERT_TRUE(WaitForJob());
    EXPECT_EQ(link.Written(), QByteArray("TL1023\n001\r\n255\r\nQ"));
    EXPECT_EQ(form().ui.Countlabel->text(), "Count 1 of 1");
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// A program end asked for during the write comes once the block under way has been acknowledged
// and 'Q' has ended the exchange. Meanwhile the window's exchange controls are disabled.
TEST_F(SetupFilesLogoTest, ExitDuringALogoWriteEndsItAfterTheBlockUnderWay)
{
    // The default Yes answer confirms the exit question that go_exit asks.
    dialogs.defaultAnswer = true;
    link.ReplyAlways("T", {Answer});
    const QByteArray image = form().LogoMemoryImage();
    // Every 32-byte block of the 1024-byte image gets a reply, so without the exit the write would
    // run to its end.
    for (int start = 0; start < 1024; start += 32) {
        QByteArray block = "L" + qx::LogoBlockHeader(start, 32);
        for (int i = start; i < start + 32; ++i)
            block += qx::LogoByteText(quint8(image[i]));
        link.Reply(block, {"al"});
    }
    // The hold stops the link as the header of the third block, at start 64, is written, after two
    // blocks were acknowledged.
    qxtest::HoldOnWrite hold(
        link, [](const QByteArray &written) { return written == qx::LogoBlockHeader(64, 32); });
    form().ui.WRLogo_po->trigger();
    ASSERT_TRUE(hold.Reached());
    EXPECT_EQ(qxtest::EnabledExchangeControls(form()), QStringList());
    Main().go_exit(); // the user confirms the exit in the middle of the write
    EXPECT_EQ(endedWith, -1) << "ended in the middle of the write";
    EXPECT_TRUE(Main().ExitPending());
    hold.GoOn();
    ASSERT_TRUE(qxtest::WaitUntil([this] { return endedWith == 0; }));
    QByteArray third = "L" + qx::LogoBlockHeader(64, 32);
    for (int i = 64; i < 96; ++i)
        third += qx::LogoByteText(quint8(image[i]));
    EXPECT_TRUE(link.Written().endsWith(third + "Q"));
    // The three 'L's are the blocks at 0, 32 and 64; no block started after the exit was asked
    // for.
    EXPECT_EQ(link.Written().count("L"), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // Once the write has ended, every exchange control is enabled again.
    EXPECT_EQ(qxtest::EnabledExchangeControls(form()), qxtest::ExchangeControls(form()));
}

} // namespace
