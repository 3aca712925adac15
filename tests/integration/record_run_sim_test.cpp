// The record run over the real serial line against the simulated instrument: the record
// exchange as the instrument sees it, its faults, and an instrument that goes away mid-run.
#include "simulated_instrument.h"

#include <gtest/gtest.h>

#include "../unit/test_record_screen.h"

#include "common/file_write.h"
#include "link/commands.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <tuple>

namespace {

using qx::TRecordOutcome;
using Done = std::vector<std::pair<int, TRecordOutcome>>;

class RecordRunWithTheInstrument : public ::testing::Test {
protected:
    // Marks the entries and runs the record run until it ends (or 10000 ticks).
    int Run(std::initializer_list<int> entries)
    {
        qxtest::ChooseCom1(port, instrument.Folder());
        for (int entry : entries)
            screen.marks.set(std::size_t(entry));
        run.Start();
        return qxtest::TickUntilEnded(run, 10000);
    }

    qxtest::SimulatedInstrument instrument;
    qxtest::RecordingLink link;
    qx::TComPort port{link};
    std::unique_ptr<qx::TMeasurementSet> set = std::make_unique<qx::TMeasurementSet>();
    qxtest::TestRecordScreen screen;
    qx::TRecordRun run{port, *set, screen};
};

TEST_F(RecordRunWithTheInstrument, ASilentInstrumentCostsThreeAttentionReadsPerRecord)
{
    ASSERT_TRUE(instrument.Start({"--fault", "silent"}));
    EXPECT_GT(Run({0, 6}), 0);
    EXPECT_EQ(link.writes, QList<QByteArray>({"T", "T"}));
    EXPECT_EQ(link.silentReads, 2 * 3);
    EXPECT_EQ(screen.marks.count(), 2u);
    EXPECT_EQ(set->LastRecord, qx::MaxRecords - 1);
    EXPECT_EQ(screen.done, (Done{{0, TRecordOutcome::NoAnswer}, {6, TRecordOutcome::NoAnswer}}));
    EXPECT_TRUE(screen.LeftAsAfterARun());
}

TEST_F(RecordRunWithTheInstrument, ARecordWhoseRepliesStopIsDiscardedAndTheRunGoesOn)
{
    // Record 1 has a header but no samples; record 2 is whole.
    QFile whole(QStringLiteral(QX_TEST_DATA "/records/pedal_force.dec"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray file = whole.readAll();
    const QString records = instrument.Folder() + QStringLiteral("/records");
    ASSERT_TRUE(QDir().mkpath(records));
    ASSERT_TRUE(qx::WriteWholeFile(records + "/1.dec", file.left(1000) + QByteArray(6800, '\0')));
    ASSERT_TRUE(qx::WriteWholeFile(records + "/2.dec", file));
    ASSERT_TRUE(instrument.Start({"--records", records}));

    EXPECT_GT(Run({0, 1}), 0);
    EXPECT_EQ(qxtest::Commands(link.writes),
              QList<QByteArray>({"T", "H00", "Z00", "Q", "T", "H01", "Z01", "C01", "Q"}));
    EXPECT_EQ(screen.done, (Done{{0, TRecordOutcome::Failed}, {1, TRecordOutcome::Read}}));
    EXPECT_EQ(set->LastRecord, 0);
    const qx::TMeasurement &m = set->Slot(0);
    EXPECT_EQ(qx::FieldText(m.RecordName), "QX4718 ==2==");
    EXPECT_EQ(QByteArray(m.DecelText.data(), m.DecelLength),
              file.mid(1000, 2500).left(int(m.DecelLength)));
    EXPECT_EQ(qx::ChannelCode(m), qx::ctPedalForce);
}

TEST_F(RecordRunWithTheInstrument, RepliesCutToNothingDiscardEveryRecord)
{
    ASSERT_TRUE(instrument.Start({"--fault", "cut=0"}));
    EXPECT_GT(Run({2, 3}), 0);
    EXPECT_EQ(qxtest::Commands(link.writes), QList<QByteArray>({"T", "H02", "Q", "T", "H03", "Q"}));
    EXPECT_EQ(screen.done, (Done{{2, TRecordOutcome::Failed}, {3, TRecordOutcome::Failed}}));
    EXPECT_EQ(set->LastRecord, qx::MaxRecords - 1);
    EXPECT_TRUE(screen.LeftAsAfterARun());
    EXPECT_EQ(screen.unreadReports, std::vector<int>{2});
}

TEST_F(RecordRunWithTheInstrument, RepliesCutShortAreNeverTakenForARecord)
{
    // Generated records 1 (deceleration only) and 2 (pedal force): a cut after 100 bytes, and
    // one in the middle of each deceleration reply.
    const struct {
        QString fault;
        std::vector<std::tuple<int, char, int>> shortfalls;
    } cases[] = {
        {"cut=100", {{0, 'Z', 12}, {1, 'Z', 12}}},
        {"cut=1290", {{0, 'Z', -1}, {1, 'Z', -1}}},
    };
    for (const auto &c : cases) {
        qxtest::SimulatedInstrument sim;
        qxtest::RecordingLink line;
        qx::TComPort port{line};
        auto records = std::make_unique<qx::TMeasurementSet>();
        qxtest::TestRecordScreen marks;
        qx::TRecordRun cutRun{port, *records, marks};
        ASSERT_TRUE(sim.Start({"--generate", "2", "--fault", c.fault}));
        qxtest::ChooseCom1(port, sim.Folder());
        marks.marks.set(0);
        marks.marks.set(1);
        cutRun.Start();
        EXPECT_GT(qxtest::TickUntilEnded(cutRun, 10000), 0) << c.fault.toStdString();
        EXPECT_EQ(marks.done, (Done{{0, TRecordOutcome::Failed}, {1, TRecordOutcome::Failed}}));
        ASSERT_EQ(marks.shortfalls.size(), 2u) << c.fault.toStdString();
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(std::get<0>(marks.shortfalls[i]), std::get<0>(c.shortfalls[i]));
            EXPECT_EQ(std::get<1>(marks.shortfalls[i]), std::get<1>(c.shortfalls[i]));
            EXPECT_LT(std::get<2>(marks.shortfalls[i]), 250);
        }
        EXPECT_EQ(records->LastRecord, qx::MaxRecords - 1);
        EXPECT_FALSE(marks.calls.contains("archive"));
        EXPECT_EQ(marks.marks.count(), 2u);
        EXPECT_EQ(marks.unreadReports, std::vector<int>{2});
    }
}

TEST_F(RecordRunWithTheInstrument, ASilentInstrumentEndsARunOfManyMarkedRecordsAfterTwo)
{
    ASSERT_TRUE(instrument.Start({"--fault", "silent"}));
    qxtest::ChooseCom1(port, instrument.Folder());
    screen.marks.set();
    run.Start();
    EXPECT_GT(qxtest::TickUntilEnded(run, 10000), 0);
    // Two attention exchanges of three silent reads each, and then the run is over.
    EXPECT_EQ(link.writes, QList<QByteArray>({"T", "T"}));
    EXPECT_EQ(link.silentReads, 2 * 3);
    EXPECT_EQ(screen.noAnswerReports, 1);
    EXPECT_TRUE(screen.marks.all());
    EXPECT_EQ(screen.unreadReports, std::vector<int>{qx::DeviceRecords});
    EXPECT_TRUE(screen.LeftAsAfterARun());
}

TEST_F(RecordRunWithTheInstrument, AnInstrumentThatGoesAwayMidRunEndsTheRun)
{
    ASSERT_TRUE(instrument.Start({"--pace"}));
    // Killed while the deceleration samples of record 2 (a pedal force record) come in.
    qint64 samplesFrom = -1;
    link.afterRead = [&] {
        if (samplesFrom < 0 && qxtest::Commands(link.writes).contains("Z01"))
            samplesFrom = link.bytesRead;
        if (samplesFrom >= 0 && link.bytesRead - samplesFrom > 300)
            instrument.Kill();
    };
    EXPECT_GT(Run({0, 1, 2, 3}), 0);
    ASSERT_GE(samplesFrom, 0);
    // Record 1 is in; record 2 is discarded, and what follows finds no instrument.
    EXPECT_EQ(set->LastRecord, 0);
    EXPECT_FALSE(set->Slot(1).Present);
    ASSERT_GE(screen.done.size(), 2u);
    EXPECT_EQ(screen.done[0], std::make_pair(0, TRecordOutcome::Read));
    EXPECT_EQ(screen.done[1], std::make_pair(1, TRecordOutcome::Failed));
    // The instrument gone: two marked records without an answer end the run.
    EXPECT_EQ(screen.done.size(), 4u);
    for (std::size_t i = 2; i < screen.done.size(); ++i)
        EXPECT_EQ(screen.done[i].second, TRecordOutcome::NoAnswer);
    EXPECT_EQ(screen.noAnswerReports, 1);
    // Only the record read lost its mark.
    EXPECT_EQ(screen.marks.count(), 3u);
    EXPECT_FALSE(screen.marks.test(0));
    EXPECT_EQ(screen.unreadReports, std::vector<int>{3});
    EXPECT_TRUE(screen.LeftAsAfterARun());
}

} // namespace
