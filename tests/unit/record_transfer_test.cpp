// One record read out of the instrument over a scripted link, in virtual time.
#include "link/exchange_frame.h"
#include "measure/record_transfer.h"
#include "support/scripted_link.h"

#include "instrument_replies.h"
#include "port_fixture.h"
#include "record_fill.h"
#include "record_texts.h"
#include "test_record_screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TChunks = qx::TScriptedLink::TChunks;
using qx::TRecordOutcome;

using qxtest::Answer;
const QByteArray kPedalHeader = qxtest::HeaderText(qxtest::HeaderValues(5, 1, 12.5));
const QByteArray kDecelHeader = qxtest::HeaderText(qxtest::HeaderValues(5, 1));
const QByteArray kDecel = qxtest::SampleText(qxtest::Ramp(250, 0, 0.02));
const QByteArray kForce = qxtest::SampleText(qxtest::Ramp(250, 0, 2));

QByteArray Field(const char *data, std::uint32_t length)
{
    return QByteArray(data, qsizetype(length));
}

class RecordTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qxtest::ChooseCom(port_, 1);
        port_.com_open();
    }
    // An instrument that holds `header`, `decel` and `ext` as record `entry` + 1.
    void Serve(const QByteArray &number, const TChunks &header, const TChunks &decel,
               const TChunks &ext = {})
    {
        link_.Reply("T", {Answer});
        link_.Reply("H" + number, header);
        link_.Reply("Z" + number, decel);
        link_.Reply("C" + number, ext);
    }
    TRecordOutcome Read(int entry) { return qx::ReadRecord(port_, *set_, entry, screen_); }

    qx::TScriptedLink link_;
    qx::TComPort port_{link_};
    std::unique_ptr<qx::TMeasurementSet> set_ = std::make_unique<qx::TMeasurementSet>();
    qxtest::TestRecordScreen screen_;
};

TEST(RecordNumber, TwoBytesFromTheDigitZeroOn)
{
    const struct {
        int entry;
        const char *bytes;
    } cases[] = {
        {0, "00"},  {4, "04"},   {9, "09"},   {10, "10"},
        {99, "99"}, {100, ":0"}, {105, ":5"}, {127, "<7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qx::RecordNumberBytes(c.entry), QByteArray(c.bytes)) << c.entry;
    EXPECT_EQ(qx::DeviceRecordName(127), QStringLiteral("QX4718 ==128=="));
}

TEST_F(RecordTransferTest, ReadsARecordWithItsExternalChannel)
{
    Serve("04", {kPedalHeader}, {kDecel}, {kForce});
    QByteArray writtenAtDraw;
    screen_.onRedraw = [&] { writtenAtDraw = link_.Written(); };
    EXPECT_EQ(Read(4), TRecordOutcome::Read);
    EXPECT_EQ(link_.Written(), "TH04Z04C04Q");
    EXPECT_EQ(set_->CurrentRecord, 0);
    const qx::TMeasurement &m = set_->Slot(0);
    EXPECT_TRUE(m.Present);
    EXPECT_EQ(Field(m.HeaderText.data(), m.HeaderLength), kPedalHeader);
    EXPECT_EQ(Field(m.DecelText.data(), m.DecelLength), kDecel);
    EXPECT_EQ(Field(m.ExtText.data(), m.ExtLength), kForce);
    EXPECT_EQ(qx::ChannelCode(m), qx::ctPedalForce);
    EXPECT_FLOAT_EQ(m.DecelSamples[100], 2.0f);
    EXPECT_FLOAT_EQ(m.ExtSamples[100], 200.0f);
    EXPECT_EQ(qx::FieldText(m.RecordName), "QX4718 ==5==");
    EXPECT_EQ(screen_.fileLabel, QStringLiteral("QX4718 ==5=="));
    EXPECT_EQ(qx::FieldText(m.TextLines[3]), "Line 4");
    EXPECT_EQ(qx::FieldText(m.NoticeText), "***");
    EXPECT_EQ(screen_.notice, "***");
    // The exchange has ended with 'Q' before the slot is filled, drawn with its name and
    // present, and archived (whose failure may hold a message box open).
    EXPECT_EQ(writtenAtDraw, "TH04Z04C04Q");
    EXPECT_EQ(screen_.calls, QStringList({"notice", "show", "label", "redraw", "archive"}));
}

TEST_F(RecordTransferTest, ADecelerationOnlyRecordIsReadWithoutC)
{
    Serve("00", {kDecelHeader}, {kDecel}, {kForce});
    EXPECT_EQ(Read(0), TRecordOutcome::Read);
    EXPECT_EQ(link_.Written(), "TH00Z00Q");
    const qx::TMeasurement &m = set_->Slot(0);
    EXPECT_EQ(m.ExtLength, 0u);
    EXPECT_EQ(m.ExtSamples[100], 0.0f);
}

TEST_F(RecordTransferTest, TheHeaderIsCollectedInBlocksUntilSilence)
{
    // Three blocks with a pause between; the header read asks again after each one.
    const QByteArray header = kPedalHeader + QByteArray(300 - kPedalHeader.size(), '\n');
    Serve("00", {header.left(120), header.mid(120, 80), header.mid(200)}, {kDecel}, {kForce});
    EXPECT_EQ(Read(0), TRecordOutcome::Read);
    EXPECT_EQ(Field(set_->Slot(0).HeaderText.data(), set_->Slot(0).HeaderLength), header);
}

TEST_F(RecordTransferTest, ALongHeaderNeverOverflowsItsField)
{
    // A reply longer than 1000 bytes, read in reads of 100: the last read asks only for the
    // room left, and what follows stays on the line (here it is the sample reply).
    const QByteArray header = kPedalHeader + QByteArray(1000 - kPedalHeader.size(), 'x') + kDecel;
    Serve("00", {header}, {}, {kForce});
    EXPECT_EQ(Read(0), TRecordOutcome::Read);
    const qx::TMeasurement &m = set_->Slot(0);
    EXPECT_EQ(m.HeaderLength, 1000u);
    EXPECT_EQ(Field(m.HeaderText.data(), 1000), header.left(1000));
    EXPECT_EQ(m.HeaderText[1000], '\0');
}

TEST_F(RecordTransferTest, AnAttentionAnswerAfterALeadingZeroIsAccepted)
{
    link_.Reply("T", {QByteArray("\0T\r\n\0", 5)});
    link_.Reply("H00", {kDecelHeader});
    link_.Reply("Z00", {kDecel});
    EXPECT_EQ(Read(0), TRecordOutcome::Read);
    EXPECT_EQ(link_.Written(), "TH00Z00Q");
}

TEST_F(RecordTransferTest, NoAttentionAnswerCostsThreeReadsAndNoSlot)
{
    const struct {
        const char *name;
        TChunks answer;
    } cases[] = {
        {"silent", {}},
        {"wrong end byte", {"T\r\n?"}},
        {"cut short", {"T\r\n"}},
        {"late", {"", "", "", Answer}},
    };
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        port.com_open();
        link.Reply("T", c.answer);
        auto set = std::make_unique<qx::TMeasurementSet>();
        qxtest::TestRecordScreen screen;
        EXPECT_EQ(qx::ReadRecord(port, *set, 0, screen), TRecordOutcome::NoAnswer) << c.name;
        EXPECT_EQ(link.Written(), "T") << c.name;
        EXPECT_EQ(link.ElapsedMs(), 3 * 700) << c.name;
        EXPECT_EQ(set->LastRecord, qx::MaxRecords - 1) << c.name;
        EXPECT_TRUE(screen.calls.isEmpty()) << c.name;
    }
}

TEST_F(RecordTransferTest, AReplyThatBringsNothingDiscardsTheRecord)
{
    const struct {
        const char *name;
        TChunks header, decel, ext;
        QByteArray written;
    } cases[] = {
        {"no header", {}, {kDecel}, {kForce}, "TH00Q"},
        {"no deceleration", {kPedalHeader}, {}, {kForce}, "TH00Z00Q"},
        {"no external samples", {kPedalHeader}, {kDecel}, {}, "TH00Z00C00Q"},
    };
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        port.com_open();
        link.Reply("T", {Answer});
        link.Reply("H00", c.header);
        link.Reply("Z00", c.decel);
        link.Reply("C00", c.ext);
        auto set = std::make_unique<qx::TMeasurementSet>();
        qxtest::Fill(*set, kPedalHeader, kDecel, kForce); // slot 0 holds a record already
        qxtest::TestRecordScreen screen;

        EXPECT_EQ(qx::ReadRecord(port, *set, 0, screen), TRecordOutcome::Failed) << c.name;
        EXPECT_EQ(link.Written(), c.written) << c.name;
        EXPECT_EQ(set->LastRecord, 0) << c.name;
        EXPECT_EQ(set->CurrentRecord, 0) << c.name;
        EXPECT_FALSE(set->Slot(1).Present) << c.name;
        EXPECT_TRUE(set->Slot(0).Present) << c.name;
        // The record that is current again is shown; the failed one got no name and no file.
        EXPECT_EQ(screen.calls, QStringList({"show", "redraw"})) << c.name;
    }
}

TEST_F(RecordTransferTest, ASampleBlockShortOfItsSamplesFailsTheTransfer)
{
    const QByteArray decel249 = qxtest::SampleText(qxtest::Ramp(249, 0, 0.02));
    // Cut inside the last value ("4.98\r\n" stops after "4.9"), and right after it.
    const QByteArray cutInLast = kDecel.left(kDecel.size() - 3);
    const QByteArray noLastSeparator = kDecel.left(kDecel.size() - 2);
    const struct {
        const char *name;
        TChunks decel, ext;
        QByteArray written;
        char block;
        int samples;
    } cases[] = {
        {"100 bytes of deceleration", {kDecel.left(100)}, {kForce}, "TH00Z00Q", 'Z', 14},
        {"249 deceleration samples", {decel249}, {kForce}, "TH00Z00Q", 'Z', 249},
        {"cut inside the last sample", {cutInLast}, {kForce}, "TH00Z00Q", 'Z', 249},
        {"no separator after the last", {noLastSeparator}, {kForce}, "TH00Z00Q", 'Z', 249},
        {"external block cut", {kDecel}, {kForce.left(kForce.size() / 2)}, "TH00Z00C00Q", 'C', -1},
        {"no deceleration", {}, {kForce}, "TH00Z00Q", 'Z', 0},
    };
    for (const auto &c : cases) {
        qx::TScriptedLink link;
        qx::TComPort port(link);
        qxtest::ChooseCom(port, 1);
        port.com_open();
        link.Reply("T", {Answer});
        link.Reply("H00", {kPedalHeader});
        link.Reply("Z00", c.decel);
        link.Reply("C00", c.ext);
        auto set = std::make_unique<qx::TMeasurementSet>();
        qxtest::TestRecordScreen screen;
        qx::TSampleShortfall shortfall;
        EXPECT_EQ(qx::ReadRecord(port, *set, 0, screen, &shortfall), TRecordOutcome::Failed)
            << c.name;
        EXPECT_EQ(link.Written(), c.written) << c.name;
        EXPECT_EQ(shortfall.Block, c.block) << c.name;
        if (c.samples >= 0)
            EXPECT_EQ(shortfall.Samples, c.samples) << c.name;
        else
            EXPECT_TRUE(shortfall.Samples > 0 && shortfall.Samples < 250) << c.name;
        EXPECT_EQ(set->LastRecord, qx::MaxRecords - 1) << c.name;
        EXPECT_FALSE(screen.calls.contains("archive")) << c.name;
    }
}

TEST_F(RecordTransferTest, AFailedTransferAfterTheRingWrappedLeavesNoMixtureBehind)
{
    for (int i = 0; i < qx::MaxRecords; ++i)
        qxtest::Fill(*set_, kPedalHeader, kDecel, kForce);
    ASSERT_EQ(set_->LastRecord, qx::MaxRecords - 1);
    // The next record would go into slot 0, which holds the first one; its samples never
    // come. The slot is never taken, so the first record stays whole.
    Serve("00", {kDecelHeader}, {});
    EXPECT_EQ(Read(0), TRecordOutcome::Failed);

    const qx::TMeasurement &m = set_->Slot(0);
    EXPECT_TRUE(m.Present);
    EXPECT_EQ(Field(m.HeaderText.data(), m.HeaderLength), kPedalHeader);
    EXPECT_EQ(Field(m.ExtText.data(), m.ExtLength), kForce);
    EXPECT_EQ(set_->LastRecord, qx::MaxRecords - 1);
    EXPECT_EQ(set_->CurrentRecord, qx::MaxRecords - 1);
}

TEST_F(RecordTransferTest, AnEndingProgramStopsTheExchangeAtItsNextStep)
{
    // The program is to end once the attention exchange is over: 'H' is not sent any more, the
    // slot is given back, and 'Q' still ends the exchange.
    Serve("00", {kPedalHeader}, {kDecel}, {kForce});
    struct ExitAfterTheAttention : qxtest::TestRecordScreen {
        // The first question comes before the attention exchange, the next before 'H'.
        bool ExitRequested() const override { return ++asked > 1; }
        mutable int asked = 0;
    } screen;
    EXPECT_EQ(qx::ReadRecord(port_, *set_, 0, screen), TRecordOutcome::Cancelled);
    EXPECT_EQ(link_.Written(), "TQ");
    EXPECT_FALSE(screen.calls.contains("redraw"));
    EXPECT_EQ(set_->LastRecord, qx::MaxRecords - 1);
    EXPECT_FALSE(set_->Slot(0).Present);

    // Already ending before it starts: nothing is sent at all.
    link_.ClearWritten();
    EXPECT_EQ(qx::ReadRecord(port_, *set_, 0, screen), TRecordOutcome::Cancelled);
    EXPECT_EQ(link_.Written(), "");
}

TEST_F(RecordTransferTest, LeavesABusyPortAlone)
{
    Serve("00", {kPedalHeader}, {kDecel}, {kForce});
    qx::TExchangeFrame other(port_);
    EXPECT_EQ(Read(0), TRecordOutcome::PortBusy);
    EXPECT_EQ(link_.Written(), "");
    EXPECT_TRUE(port_.Busy());
}

} // namespace
