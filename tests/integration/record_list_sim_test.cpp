// The record list window and qx4718r-cli list over the real serial line against the simulated
// instrument.
#include "windows_on_instrument.h"

#include <gtest/gtest.h>

#include "app/wait_window.h"
#include "display/table_text.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"
#include "setup/view_window.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

// Waits until the list run's job has ended.
bool ReadEnds(const TViewForm &list)
{
    // The run goes on the exchange worker with its real pacing; the bound is for a hang only.
    return QTest::qWaitFor([&list] { return !list.Reading(); }, 600000);
}

TEST(RecordListWithTheInstrument, ThreeRecordsThenTheEndMark)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "3"}));
    qxtest::WindowsOnInstrument program(instrument);
    qx::TWindowSet &windows = *program.windows;
    TForm2 &main = *windows.Form2();
    TViewForm &list = *windows.ViewForm();

    main.ui.BitBtn2->click();
    EXPECT_TRUE(list.isVisible());
    list.ui.UploadHead->click();
    EXPECT_TRUE(list.Reading());
    ASSERT_TRUE(ReadEnds(list));

    EXPECT_EQ(qxtest::Commands(program.link.writes),
              QList<QByteArray>({"T", "H00", "H01", "H02", "H03", "Q"}));
    const qx::TTextGrid &grid = list.Grid();
    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(list.ui.TBS->rowCount(), 5);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid.Cell(0, row), QString::number(row));
        EXPECT_EQ(list.ui.TBS->item(row, 0)->text(), QString::number(row));
        EXPECT_FALSE(grid.Cell(1, row).isEmpty());
    }
    EXPECT_EQ(list.ui.TBS->item(4, 0)->text(), "##");
    for (int entry = 0; entry < 128; ++entry) {
        EXPECT_EQ(list.IsListed(entry), entry >= 3) << entry;
        EXPECT_EQ(qx::IsMarked(list.ui.View99, entry), entry >= 3) << entry;
    }
    // The run's own row selection marks nothing for transfer.
    for (int entry = 0; entry < 128; ++entry)
        EXPECT_FALSE(main.IsMarked(entry)) << entry;
    EXPECT_TRUE(list.ui.UploadHead->isVisibleTo(&list));
    EXPECT_FALSE(windows.HourForm()->isVisible());
}

TEST(RecordListWithTheInstrument, SilentInstrumentEndsTheRun)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--fault", "silent"}));
    qxtest::WindowsOnInstrument program(instrument);
    TForm2 &main = *program.windows->Form2();
    TViewForm &list = *program.windows->ViewForm();
    main.ViewClick();
    list.UploadHeadClick();
    ASSERT_TRUE(ReadEnds(list));
    EXPECT_TRUE(list.ui.UploadHead->isVisibleTo(&list));
    EXPECT_FALSE(program.windows->HourForm()->isVisible());
    EXPECT_EQ(qxtest::Commands(program.link.writes), QList<QByteArray>({"T"}));
}

class NoListScreen : public qx::TListRunScreen {
public:
    bool IsListed(int) const override { return true; }
    void SetListed(int, bool) override {}
    void ShowWaitPicture(int) override {}
    void HideWaitWindow() override {}
    void SetReading(bool) override {}
    void SetTimerRunning(bool) override {}
    void StopMenuSequencer() override {}
    void GridChanged(int) override {}
    bool ViewSlope() const override { return false; }
    bool EuFormat() const override { return false; }
};

TEST(RecordListWithTheInstrument, Entry105IsAskedForAsColonFive)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "107"}));
    qxtest::RecordingLink link;
    qx::TComPort port(link);
    qxtest::ChooseCom1(port, instrument.Folder());
    port.com_open();
    qx::TTextGrid grid(qx::ListColumns, 2);
    NoListScreen screen;
    qx::TListRun run(port, grid, screen);
    run.ListIndex = 105;
    run.ListTransfer();
    EXPECT_EQ(qxtest::Commands(link.writes), QList<QByteArray>({"T", "H:5", "H:6", "H:7", "Q"}));
    EXPECT_EQ(grid.Cell(0, 1), "1");
    EXPECT_EQ(grid.Cell(0, 3), "##");
}

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

void StartList(QProcess &cli, const QStringList &args, const QString &programFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QX4718_PROGRAM_FOLDER"), programFolder);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(QX_CLI), QStringList{"list", "--port", "1"} + args);
}

CliRun RunList(const QStringList &args, const QString &programFolder)
{
    QProcess cli;
    StartList(cli, args, programFolder);
    CliRun run;
    if (!cli.waitForFinished(120000))
        return run;
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = cli.readAllStandardOutput();
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

TEST(RecordListWithTheInstrument, CliPrintsTheListAsSaveViewWritesIt)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "2"}));
    const CliRun semicolon = RunList({}, instrument.Folder());
    EXPECT_EQ(semicolon.exitCode, 0) << semicolon.err.toStdString();
    const QList<QByteArray> lines = semicolon.out.split('\n');
    ASSERT_EQ(lines.size(), 5) << semicolon.out.toStdString(); // four lines and the end
    EXPECT_EQ(lines[0], ";Time of meas.;Max.decel.;Pos.max.dec.;Med.dec.;Max.ext.;Pos.max.ext.;"
                        "Med.ext.;Hydro;Weight;--;Start cursor;End cursor;\r");
    EXPECT_TRUE(lines[1].startsWith("1;")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("2;")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "##;;;;;;;;;;;;;\r");
    EXPECT_FALSE(lines[1].contains(','));

    const CliRun eu = RunList({"--eu", "--sep", "tab", "--slope"}, instrument.Folder());
    EXPECT_EQ(eu.exitCode, 0) << eu.err.toStdString();
    EXPECT_TRUE(eu.out.startsWith("\tTime of meas.\t")) << eu.out.toStdString();
    EXPECT_TRUE(eu.out.contains("\tSlope\t"));
    // The numbers with commas, the time and date with their points.
    const QList<QByteArray> euLines = eu.out.split('\n');
    ASSERT_GE(euLines.size(), 2);
    EXPECT_EQ(euLines[1].split('\t')[2].count(','), 1) << euLines[1].toStdString();
    EXPECT_EQ(euLines[1].split('\t')[1].count('.'), 2) << euLines[1].toStdString();
}

TEST(RecordListWithTheInstrument, ReadViewIsDisabledDuringAReadAndTheListIsTheInstruments)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "7"}));
    qxtest::WindowsOnInstrument program(instrument);
    TViewForm &list = *program.windows->ViewForm();
    // A saved list that "Read View" would put in place of the one being read.
    const QString saved = instrument.Folder() + QStringLiteral("/saved.txt");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(";Time;\r\n1;x;6.25;\r\n2;y;7.5;\r\n");
    file.close();
    program.dialogs.fileNames = {saved};

    // Once the first entry shows, "Read View" is tried; the job has not ended then, for its end
    // reaches the window after every row it sent.
    bool tried = false;
    bool disabledDuringRead = false;
    QObject::connect(list.ui.TBS->model(), &QAbstractItemModel::rowsInserted, &list, [&] {
        if (tried || list.Grid().RowCount() < 3)
            return;
        tried = true;
        disabledDuringRead = list.Reading() && !list.ui.ReadView->isEnabled();
        list.ui.ReadView->click();
    });
    list.ui.UploadHead->click();
    EXPECT_FALSE(list.ui.ReadView->isEnabled());
    ASSERT_TRUE(ReadEnds(list));
    EXPECT_TRUE(tried);
    EXPECT_TRUE(disabledDuringRead);
    EXPECT_TRUE(list.ui.ReadView->isEnabled());

    // The list is the one the command line reads from the instrument, seven records and the end
    // mark, with "EU Format" checked.
    ASSERT_EQ(list.Grid().RowCount(), 9);
    EXPECT_EQ(list.Grid().Cell(0, 8), "##");
    program.port.com_close();
    const CliRun cli = RunList({"--eu"}, instrument.Folder());
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_EQ(qx::TableFileBytes(qx::BuildTableText(list.Grid(), QLatin1Char(';'))), cli.out);
}

TEST(RecordListWithTheInstrument, CliFailsWithOneLineWhenTheInstrumentIsSilent)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--fault", "silent"}));
    const CliRun run = RunList({}, instrument.Folder());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("no answer")) << run.err.toStdString();
}

TEST(RecordListWithTheInstrument, CliGivesUpOnAnEntryTheInstrumentNeverAnswers)
{
    // The attention answer comes whole; every other reply is cut to nothing.
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--fault", "cut=0"}));
    const CliRun run = RunList({}, instrument.Folder());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("does not answer entry 1")) << run.err.toStdString();
}

// Replies cut after 100 bytes stop in the middle of an entry's values; cut to four bytes they
// hold its label only.
const char *const CutFaults[] = {"cut=100", "cut=4"};

TEST(RecordListWithTheInstrument, EntriesThatComeCutShortAreNoRowsAndTheWindowSaysHowMany)
{
    for (const char *fault : CutFaults) {
        qxtest::SimulatedInstrument instrument;
        ASSERT_TRUE(instrument.Start({"--generate", "5", "--fault", fault}));
        qxtest::WindowsOnInstrument program(instrument);
        TViewForm &list = *program.windows->ViewForm();
        list.ui.UploadHead->click();
        ASSERT_TRUE(ReadEnds(list)) << fault;

        // Three entries in a row: the read gives up, with 'Q' after the last one.
        EXPECT_EQ(qxtest::Commands(program.link.writes),
                  QList<QByteArray>({"T", "H00", "H01", "H02", "Q"}))
            << fault;
        EXPECT_EQ(list.Grid().RowCount(), 2) << fault;
        EXPECT_EQ(list.Grid().Cell(0, 1), "") << fault;
        EXPECT_EQ(list.Grid().Cell(2, 1), "") << fault;
        for (int entry = 0; entry < 3; ++entry)
            EXPECT_TRUE(qx::IsMarked(list.ui.View99, entry)) << fault << " " << entry;
        ASSERT_EQ(program.dialogs.messages.size(), 1) << fault;
        EXPECT_TRUE(program.dialogs.messages[0].endsWith(
            "|Record list entries not read: 3 (their replies came incomplete)"))
            << program.dialogs.messages[0].toStdString();
        EXPECT_TRUE(list.ui.UploadHead->isVisibleTo(&list));
        EXPECT_TRUE(list.ui.UploadHead->isEnabled());
    }
}

TEST(RecordListWithTheInstrument, CliFailsOnEntriesThatComeCutShort)
{
    for (const char *fault : CutFaults) {
        qxtest::SimulatedInstrument instrument;
        ASSERT_TRUE(instrument.Start({"--generate", "5", "--fault", fault}));
        const CliRun run = RunList({}, instrument.Folder());
        EXPECT_EQ(run.exitCode, 1) << fault;
        EXPECT_TRUE(run.out.isEmpty()) << fault << run.out.toStdString();
        EXPECT_EQ(run.err, QStringLiteral("qx4718r-cli list: entry 1: failed: incomplete reply\n"
                                          "qx4718r-cli list: entry 2: failed: incomplete reply\n"
                                          "qx4718r-cli list: entry 3: failed: incomplete reply\n"))
            << fault;
    }
}

// Entry replies cut after 135 bytes: a pedal force record's (130 bytes) comes whole, an air
// pressure (150) or deceleration-only one (156) stops in the middle of its values. Entries 1 and
// 3 are rows, 2 is not, and 4 to 6 in a row end the read.
TEST(RecordListWithTheInstrument, TheCliPrintsTheRowsTheWindowKeepsWhenTheReadGivesUp)
{
    const char *const files[] = {"pedal_force",  "deceleration_only", "pedal_force",
                                 "air_pressure", "deceleration_only", "deceleration_only"};
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(QFile::copy(QStringLiteral(QX_TEST_DATA "/records/%1.dec").arg(files[i]),
                                records.filePath(QStringLiteral("%1.dec").arg(i + 1))));
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--records", records.path(), "--fault", "cut=135"}));

    qxtest::WindowsOnInstrument program(instrument);
    TViewForm &list = *program.windows->ViewForm();
    list.ui.UploadHead->click();
    ASSERT_TRUE(ReadEnds(list));
    EXPECT_EQ(qxtest::Commands(program.link.writes),
              QList<QByteArray>({"T", "H00", "H01", "H02", "H03", "H04", "Q", "T", "H05", "Q"}));
    // The rows that came and the empty one after them; no end mark, for the list did not end.
    const qx::TTextGrid &grid = list.Grid();
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cell(0, 1), "1");
    EXPECT_EQ(grid.Cell(5, 1), "598,00"); // the pedal force
    EXPECT_EQ(grid.Cell(0, 2), "2");
    EXPECT_EQ(grid.Cell(0, 3), "");
    ASSERT_EQ(program.dialogs.messages.size(), 1);
    EXPECT_TRUE(program.dialogs.messages[0].endsWith(
        "|Record list entries not read: 4 (their replies came incomplete)"))
        << program.dialogs.messages[0].toStdString();

    // The command line prints the same rows, then fails.
    program.port.com_close();
    const CliRun cli = RunList({"--eu", "--quiet"}, instrument.Folder());
    EXPECT_EQ(cli.exitCode, 1);
    EXPECT_EQ(cli.out, qx::TableFileBytes(qx::BuildTableText(grid, QLatin1Char(';'))))
        << cli.out.toStdString();
    EXPECT_EQ(cli.err, QStringLiteral("qx4718r-cli list: entry 2: failed: incomplete reply\n"
                                      "qx4718r-cli list: entry 4: failed: incomplete reply\n"
                                      "qx4718r-cli list: entry 5: failed: incomplete reply\n"
                                      "qx4718r-cli list: entry 6: failed: incomplete reply\n"));
}

// An instrument that goes away part-way through the list: every row the progress announced is
// printed, then the failure line.
TEST(RecordListWithTheInstrument, TheCliPrintsTheRowsReadBeforeTheInstrumentWentAway)
{
    qxtest::SimulatedInstrument instrument;
    ASSERT_TRUE(instrument.Start({"--generate", "20"}));
    QProcess cli;
    StartList(cli, {}, instrument.Folder());
    QByteArray err;
    // The first batch asks for entries 1 to 5 at once; the bound is for a hang only.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            err += cli.readAllStandardError();
            return err.contains("entry 2 of 128\n") || cli.state() == QProcess::NotRunning;
        },
        120000));
    instrument.Kill();
    ASSERT_TRUE(cli.waitForFinished(120000));
    err += cli.readAllStandardError();
    const QByteArray out = cli.readAllStandardOutput();
    EXPECT_EQ(cli.exitCode(), 1);

    const QList<QByteArray> errLines = err.trimmed().split('\n');
    qsizetype announced = 0;
    for (const QByteArray &line : errLines)
        announced += QRegularExpression(QStringLiteral("^entry \\d+ of 128$"))
                         .match(QString::fromUtf8(line))
                         .hasMatch();
    EXPECT_GE(announced, 2) << err.toStdString();
    EXPECT_TRUE(errLines.last().startsWith("qx4718r-cli list: ")) << err.toStdString();
    // The heading, the rows, the empty row after them and the end.
    const QList<QByteArray> lines = out.split('\n');
    ASSERT_EQ(lines.size(), announced + 3) << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(";Time of meas.;")) << lines[0].toStdString();
    for (qsizetype row = 1; row <= announced; ++row)
        EXPECT_TRUE(lines[row].startsWith(QByteArray::number(row) + ';'))
            << lines[row].toStdString();
    EXPECT_EQ(lines[announced + 1], ";;;;;;;;;;;;;\r");
}

} // namespace
