// qx4718r-cli read against every way the simulated instrument can misbehave: each archive file
// written holds exactly the record the instrument holds, and the exit code says whether every
// record asked for was read.
#include "simulated_instrument.h"

#include "common/file_write.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The records the instrument serves, as archive files: 1 pedal force, 2 deceleration only,
// 3 air pressure.
const char *const kRecordFiles[] = {"pedal_force.dec", "deceleration_only.dec", "air_pressure.dec"};

QByteArray ReadWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The deceleration reply of record 2 as the instrument sends it.
qsizetype DecelerationReplySize()
{
    QByteArray reply =
        ReadWhole(QStringLiteral(QX_TEST_DATA "/records/") + kRecordFiles[1]).mid(1000, 2500);
    while (reply.endsWith('\0'))
        reply.chop(1);
    return reply.size();
}

struct TFaultCase {
    QString fault;
    bool allRead;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TFaultCase &c, std::ostream *out)
{
    *out << (c.fault.isEmpty() ? "no fault" : c.fault.toStdString());
}

class CliReadFaultModes : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(CliReadFaultModes, ArchivesOnlyWholeRecordsAndSaysWhetherAllWereRead)
{
    const TFaultCase c = GetParam();
    qxtest::SimulatedInstrument instrument;
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(qx::WriteWholeFile(
            records.filePath(QStringLiteral("%1.dec").arg(i + 1)),
            ReadWhole(QStringLiteral(QX_TEST_DATA "/records/") + kRecordFiles[i])));
    QStringList options{"--records", records.path()};
    if (!c.fault.isEmpty())
        options << "--fault" << c.fault;
    ASSERT_TRUE(instrument.Start(options));

    const QString folder = instrument.Folder() + "/out";
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QX4718_PROGRAM_FOLDER", instrument.Folder());
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(QX_CLI),
              {"read", "--port", "1", "--records", "1-3", "--folder", folder});
    ASSERT_TRUE(cli.waitForFinished(100000));
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    SCOPED_TRACE(out.toStdString());

    // Every line names a file that holds the record whole, or says why the record was not read.
    static const QRegularExpression read(QStringLiteral("^record (\\d): (\\S+\\.dec)$"));
    static const QRegularExpression failed(
        QStringLiteral("^record (\\d): failed: (no answer|not read|the record did not come "
                       "whole|incomplete reply \\(\\d+ of 250 "
                       "(deceleration|external) samples\\))$"));
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 3);
    int readCount = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = read.match(line);
        if (!m.hasMatch()) {
            EXPECT_TRUE(failed.match(line).hasMatch()) << line.toStdString();
            continue;
        }
        ++readCount;
        const int record = m.captured(1).toInt();
        const QByteArray archived = ReadWhole(QDir(folder).filePath(m.captured(2)));
        const QByteArray held =
            ReadWhole(QStringLiteral(QX_TEST_DATA "/records/") + kRecordFiles[record - 1]);
        EXPECT_EQ(archived.size(), 7800);
        // Header, deceleration and external blocks as the instrument holds them.
        EXPECT_TRUE(archived.left(6000) == held.left(6000)) << line.toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), readCount);
    EXPECT_EQ(readCount == 3, c.allRead);
    EXPECT_EQ(cli.exitCode(), c.allRead ? 0 : 1);
}

std::vector<TFaultCase> FaultCases()
{
    const qsizetype decel = DecelerationReplySize();
    return {
        {"", true},
        {"leading-zero", true},
        {"no-v", true},
        {"no-ack", true},
        {"silent", false},
        {"bad-attention", false},
        {"cut=0", false},
        {"cut=100", false},
        // Inside the last deceleration sample of record 2, and just before its separator.
        {QStringLiteral("cut=%1").arg(decel - 3), false},
        {QStringLiteral("cut=%1").arg(decel - 2), false},
        // Every reply whole.
        {"cut=2500", true},
        {"leading-zero,cut=100", false},
    };
}

INSTANTIATE_TEST_SUITE_P(EveryFault, CliReadFaultModes, ::testing::ValuesIn(FaultCases()),
                         [](const ::testing::TestParamInfo<TFaultCase> &info) {
                             QString name = info.param.fault.isEmpty() ? "none" : info.param.fault;
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

} // namespace
