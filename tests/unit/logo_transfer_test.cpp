/*
 * Drives the logo write and erase over a scripted instrument and checks the exact bytes sent. A
 * write sends the attention byte "T" and needs its answer. It then sends the image as 32 blocks of
 * 32 bytes, each "L" plus a block header and one text line per byte, waits for "al" after each
 * block, and once answered ends with "Q". The recording screen keeps pictures and progress in the
 * order they are shown, so the tests also pin down what the user sees on success, silence, a late
 * or missing acknowledgement, a stop, a busy port and a port that does not open.
 */
#include "link/exchange_frame.h"
#include "setup/logo_image.h"
#include "setup/logo_transfer.h"
#include "support/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"

#include <gtest/gtest.h>

namespace {

using qxtest::Answer;

// What the transfer showed, in order.
class RecordingScreen : public qx::TLogoScreen {
public:
    void ShowWaitPicture(int stage) override { pictures.append(QByteArray::number(stage)); }
    void HideWaitWindow() override { waitHidden = true; }
    void ShowProgress(bool visible) override { progressShown = visible; }
    void SetProgress(int bar, int sent, int total) override
    {
        lastBar = bar;
        // A total of zero shows the bare label, which is what a write that got no attention answer
        // leaves.
        lastCount = total == 0 ? QString("Count") : QString("Count %1 of %2").arg(sent).arg(total);
        ++updates;
    }
    QByteArray pictures;
    bool waitHidden = false;
    bool progressShown = false;
    int lastBar = -1;
    QString lastCount;
    int updates = 0;
};

// An image whose bytes tell their position, so a block out of place shows.
QByteArray CountingImage()
{
    // Byte i holds i * 7 modulo 256, so byte 37 is 3, and no two bytes within any 256 in a row are
    // equal.
    QByteArray image(qx::LogoImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    return image;
}

// Builds the bytes a block should go out as, so a test can script its reply and compare what was
// written.
QByteArray Block(const QByteArray &image, int address, int count)
{
    QByteArray block = "L" + qx::LogoBlockHeader(address, count);
    for (int i = address; i < address + count; ++i)
        block += qx::LogoByteText(quint8(image[i]));
    return block;
}

class LogoTransferTest : public ::testing::Test {
protected:
    void SetUp() override { qxtest::ChooseCom(port_, 1); }

    qx::TScriptedLink link_;
    qx::TComPort port_{link_};
    RecordingScreen screen_;
};

TEST(LogoTexts, BlockHeaderAndByte)
{
    // The address is written as four digits and the count as three, each followed by its line
    // ending.
    EXPECT_EQ(qx::LogoBlockHeader(992, 32), QByteArray("0992\n032\r\n"));
    EXPECT_EQ(qx::LogoBlockHeader(1023, 1), QByteArray("1023\n001\r\n"));
    EXPECT_EQ(qx::LogoByteText(0), QByteArray("000\r\n"));
    EXPECT_EQ(qx::LogoByteText(255), QByteArray("255\r\n"));
}

TEST_F(LogoTransferTest, WriteSendsThirtyTwoAcknowledgedBlocks)
{
    const QByteArray image = CountingImage();
    link_.ReplyAlways("T", {Answer});
    QByteArray expected = "T";
    for (int address = 0; address < 1024; address += 32) {
        // The acknowledgement comes whole, or as "a" and "l" apart.
        link_.Reply(Block(image, address, 32), address % 64 == 0
                                                   ? qx::TScriptedLink::TChunks{"al"}
                                                   : qx::TScriptedLink::TChunks{"a", "l"});
        expected += Block(image, address, 32);
    }
    expected += "Q";
    EXPECT_EQ(qx::WriteLogo(port_, screen_, image), qx::TLogoOutcome::Done);
    EXPECT_EQ(link_.Written(), expected);
    EXPECT_TRUE(link_.Written().contains("L0992\n032\r\n"));
    EXPECT_EQ(screen_.lastBar, 1024);
    EXPECT_EQ(screen_.lastCount, "Count 1024 of 1024");
    EXPECT_FALSE(screen_.progressShown);
    EXPECT_TRUE(screen_.waitHidden);
    // First picture, then per block the third at byte 16 and the second after it (but for the
    // last two blocks).
    QByteArray pictures = "0";
    for (int block = 0; block < 32; ++block)
        pictures += block < 29 ? "21" : "2";
    EXPECT_EQ(screen_.pictures, pictures);
}

TEST_F(LogoTransferTest, AnInstrumentThatStopsAcknowledgingEndsTheWriteWithinTheBound)
{
    const QByteArray image = CountingImage();
    // The second block: silence, "a" without "l", or other bytes; silence to its repeats.
    const struct {
        qx::TScriptedLink::TChunks second;
    } cases[] = {{{}}, {{"a"}}, {{"x", "y", "z"}}};
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::TComPort port{link};
        qxtest::ChooseCom(port, 1);
        link.ReplyAlways("T", {Answer});
        link.Reply(Block(image, 0, 32), {"al"});
        link.Reply(Block(image, 32, 32), c.second);
        RecordingScreen screen;
        // A bound of 10000 ms per acknowledgement; the first block gets "al", the second only the
        // case's chunks, so its two repeats meet silence.
        const qx::TLogoOutcome outcome = qx::WriteLogo(port, screen, image, {10000});
        EXPECT_EQ(outcome, qx::TLogoOutcome::NoAcknowledge);
        // The block went out three times.
        const QByteArray second = Block(image, 32, 32);
        // Three sendings of the second block and then "Q"; the block at address 64 never goes out.
        EXPECT_TRUE(link.Written().endsWith(second + second + second + "Q"));
        EXPECT_FALSE(link.Written().contains("L0064"));
        // Three bounds, each with at most one read that began before it ran out.
        EXPECT_GE(link.ElapsedMs(), 3 * 10000);
        EXPECT_LE(link.ElapsedMs(), 3 * (10000 + 2 * 700 + 700 * 5));
        EXPECT_FALSE(screen.progressShown);
        EXPECT_TRUE(screen.waitHidden);
        // Progress counts the second block's bytes although they were never acknowledged.
        EXPECT_EQ(screen.lastCount, "Count 64 of 1024");
        // The port is released after giving up.
        EXPECT_FALSE(port.Busy());
    }
}

// An acknowledgement later than its bound: the block goes out again and the write goes on; the
// late acknowledgement and the repeat's both count for that block, so the next block waits for
// its own.
TEST_F(LogoTransferTest, ALateAcknowledgementSendsTheBlockAgainAndTheWriteGoesOn)
{
    const QByteArray image = CountingImage();
    link_.ReplyAlways("T", {Answer});
    for (int address = 0; address < 1024; address += 32)
        link_.ReplyAlways(Block(image, address, 32), {"al"});
    // Eight empty chunks before "al" hold the acknowledgement back long enough for the block at 64
    // to be sent a second time.
    qx::TScriptedLink::TChunks late(8, QByteArray());
    late.append("al");
    link_.Reply(Block(image, 64, 32), late);
    link_.Reply(Block(image, 96, 32), {});
    EXPECT_EQ(qx::WriteLogo(port_, screen_, image, {5000}), qx::TLogoOutcome::Done);
    EXPECT_EQ(link_.Written().count(Block(image, 64, 32)), 2);
    EXPECT_EQ(link_.Written().count(Block(image, 96, 32)), 2);
    // The block at 128 goes out only once, so the write keeps its pace after the repeats.
    EXPECT_EQ(link_.Written().count(Block(image, 128, 32)), 1);
    EXPECT_TRUE(link_.Written().endsWith(Block(image, 992, 32) + "Q"));
    EXPECT_EQ(screen_.lastCount, "Count 1024 of 1024");
}

TEST_F(LogoTransferTest, AStopEndsTheWriteAfterTheBlockUnderWay)
{
    const QByteArray image = CountingImage();
    link_.ReplyAlways("T", {Answer});
    link_.Reply(Block(image, 0, 32), {"al"});
    link_.Reply(Block(image, 32, 32), {"al"});
    // Asked for while the second block goes out.
    const auto stop = [this] { return link_.Written().contains("L0032"); };
    // The stop turns true once the block at 32 has been written; that block is still acknowledged
    // and counted, and then "Q" ends the write.
    EXPECT_EQ(qx::WriteLogo(port_, screen_, image, {}, stop), qx::TLogoOutcome::Stopped);
    EXPECT_EQ(link_.Written(), "T" + Block(image, 0, 32) + Block(image, 32, 32) + "Q");
    EXPECT_EQ(screen_.lastCount, "Count 64 of 1024");
    EXPECT_FALSE(screen_.progressShown);
    EXPECT_TRUE(screen_.waitHidden);
}

TEST_F(LogoTransferTest, NoAttentionAnswerSendsNothingMore)
{
    // No answer to "T" is scripted, so the write stops after the attention byte without sending
    // "Q".
    EXPECT_EQ(qx::WriteLogo(port_, screen_, CountingImage()), qx::TLogoOutcome::NoAnswer);
    EXPECT_EQ(link_.Written(), "T");
    EXPECT_TRUE(screen_.waitHidden);
    EXPECT_EQ(screen_.lastCount, "Count");

    RecordingScreen erase;
    // Erase meets the same silence and reports it the same way.
    EXPECT_EQ(qx::EraseLogo(port_, erase), qx::TLogoOutcome::NoAnswer);
    EXPECT_FALSE(erase.progressShown);
    EXPECT_TRUE(erase.waitHidden);
}

TEST_F(LogoTransferTest, EraseSendsOneBlockForTheLastByte)
{
    link_.ReplyAlways("T", {Answer});
    // Erase writes 255 to the last byte only, at address 1023 with count 1, as one acknowledged
    // block.
    link_.Reply("L1023\n001\r\n255\r\n", {"al"});
    EXPECT_EQ(qx::EraseLogo(port_, screen_), qx::TLogoOutcome::Done);
    EXPECT_EQ(link_.Written(), QByteArray("TL1023\n001\r\n255\r\nQ"));
    EXPECT_EQ(screen_.lastBar, 1023);
    EXPECT_EQ(screen_.lastCount, "Count 1 of 1");
    // Erase shows wait pictures 0, 1 and 2 once each.
    EXPECT_EQ(screen_.pictures, "012");
    EXPECT_FALSE(screen_.progressShown);
}

TEST_F(LogoTransferTest, ABusyPortOrOneThatStaysClosedIsLeftAlone)
{
    {
        // While another exchange holds the port, both operations return at once and write nothing.
        qx::TExchangeFrame other(port_);
        EXPECT_EQ(qx::WriteLogo(port_, screen_, CountingImage()), qx::TLogoOutcome::PortBusy);
        EXPECT_EQ(qx::EraseLogo(port_, screen_), qx::TLogoOutcome::PortBusy);
    }
    EXPECT_EQ(link_.Written(), "");
    // A port that cannot open is reported before any picture is shown.
    link_.SetOpenable([](const QString &) { return false; });
    EXPECT_EQ(qx::WriteLogo(port_, screen_, CountingImage()), qx::TLogoOutcome::PortClosed);
    EXPECT_EQ(link_.Written(), "");
    EXPECT_TRUE(screen_.pictures.isEmpty());
}

} // namespace
