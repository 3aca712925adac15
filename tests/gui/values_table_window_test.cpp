// The values table window: "Save table" writes what qx4718r-cli table prints, reading a table,
// the copied look, the spreadsheet export and the size rule.
#include "program_fixture.h"
#include "window_system_wait.h"

#include "display/values_table_window.h"
#include "measure/main_window.h"
#include "measure/results.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using qxtest::DisplayWindows;

namespace {

// A file that cannot be opened reads as "<missing>", which no expected content matches.
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The ASSERT leaves only this helper on failure; the test goes on.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs the command-line program with "table" before the given arguments and waits up to 30
// seconds; a timeout, a failed start or a nonzero exit gives a marker holding the error output, so
// the comparison fails and shows why.
QByteArray CliTable(const QStringList &args)
{
    QProcess cli;
    cli.start(QStringLiteral(QX_CLI), QStringList{QStringLiteral("table")} + args);
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0)
        return "<cli failed: " + cli.readAllStandardError() + ">";
    return cli.readAllStandardOutput();
}

struct ValuesTableWindow : DisplayWindows {
    TTableForm *Table() const { return windows->TableForm(); }
    TForm2 *Main() const { return windows->Form2(); }
    QString Cell(int column, int row) const
    {
        const QTableWidgetItem *item = Table()->ui.TBS->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
};

TEST_F(ValuesTableWindow, SaveTableWritesWhatTheCommandLinePrints)
{
    // Each case pairs window settings with the command-line options that should give the same
    // table: eu with --eu, tab with "--sep tab", slope with --slope, and the two cursors with
    // --cursors A,B.
    struct Case {
        const char *file;
        bool eu, tab, slope;
        float cursorA, cursorB; // 0: no clicks
        QStringList options;
    } cases[] = {
        {"pedal_force.dec", true, false, false, 0, 0, {"--eu"}},
        {"deceleration_only.dec",
         false,
         true,
         false,
         0.25f,
         0.5f,
         {"--sep", "tab", "--cursors", "0.25,0.5"}},
        {"air_pressure.dec",
         true,
         true,
         true,
         0.75f,
         0.125f,
         {"--sep", "tab", "--eu", "--slope", "--cursors", "0.75,0.125"}},
        {"pedal_force.dec", false, false, true, 0, 0, {"--slope"}},
    };
    // ViewSlope is set before OpenWindows, so the windows it opens start with the case's setting.
    for (const auto &c : cases) {
        state.ViewSlope = c.slope;
        OpenWindows();
        Main()->ReadArchiveFile(Record(c.file));
        // A cursorA of 0 places no cursors; otherwise the first cursor goes to A and the second to
        // B, each followed by a redraw before the next step.
        if (c.cursorA != 0) {
            qx::PlaceUserCursor(windows->Records().Current(), false, c.cursorA);
            Main()->Redraw();
            qx::PlaceUserCursor(windows->Records().Current(), true, c.cursorB);
            Main()->Redraw();
        }
        Table()->ui.EUFormat->setChecked(c.eu);
        (c.tab ? Table()->ui.RadioButton2 : Table()->ui.RadioButton1)->setChecked(true);
        const QString saved = Temp(QStringLiteral("saved.txt"));
        // The old file is removed first so that no overwrite question is asked, and the save
        // dialog returns the queued name.
        QFile::remove(saved);
        dialogs.fileNames = {saved};
        Table()->ui.SaveT->click();
        // The command line gets the width of the main window's Image2, so both sides work from the
        // same width.
        const QString width = QString::number(Main()->ui.Image2->width());
        const QByteArray printed =
            CliTable(QStringList{Record(c.file), QStringLiteral("--width"), width} + c.options);
        EXPECT_EQ(Read(saved), printed) << c.file << " " << c.options.join(' ').toStdString();
        // Every printed table has 267 lines, one for each table row from 0 to 266.
        EXPECT_EQ(printed.count("\r\n"), 267);
    }
    // The save dialog is recorded as its title and filter joined by '|'.
    EXPECT_EQ(dialogs.shown.last(),
              QStringLiteral("Save File|Txt files (*.txt);;Excel files (*.csv);;All files (*.*)"));
}

// The file holds "old" before each save; shown is cleared so that the last box is the overwrite
// warning, and the file keeps "old" only after a no.
TEST_F(ValuesTableWindow, AnExistingFileIsReplacedOnlyAfterYes)
{
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    const QString path = Temp(QStringLiteral("table.txt"));
    for (bool yes : {false, true}) {
        Write(path, "old");
        dialogs.fileNames = {path};
        dialogs.answers = {yes};
        dialogs.shown.clear();
        Table()->SaveTClick();
        EXPECT_EQ(dialogs.shown.last(), QStringLiteral("Warning|File exist, owerwrite?"));
        EXPECT_EQ(Read(path) == "old", !yes);
    }
}

// With EU format on, the time column keeps its point and the other values take a comma, as in the
// first data line checked below.
TEST_F(ValuesTableWindow, ATableReadBackComesWithTheChosenDecimalMarks)
{
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    const QString path = Temp(QStringLiteral("eu.txt"));
    dialogs.fileNames = {path};
    Table()->SaveTClick(); // EU format is on at start
    ASSERT_TRUE(Read(path).contains("1;0.00;0,00;100,00;\r\n"));

    // New empties the values but keeps the row numbers in column 0.
    Table()->NewTClick();
    EXPECT_EQ(Cell(2, 1), QString());
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1"));
    Table()->ui.EUFormat->setChecked(false);
    dialogs.fileNames = {path};
    Table()->ReadTClick();
    EXPECT_EQ(Cell(2, 2), QStringLiteral("0.04"));
    EXPECT_EQ(Cell(2, 251), QStringLiteral("11:38:05 / 15.12.2026"));
    // Switching EU format on converts the shown values in place: 0.04 becomes 0,04, while the time
    // column and the text row 251 stay as they were.
    Table()->ui.EUFormat->click();
    EXPECT_EQ(Cell(2, 2), QStringLiteral("0,04"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("0.02"));
    EXPECT_EQ(Cell(2, 251), QStringLiteral("11:38:05 / 15.12.2026"));
}

// A three-line file gives three rows; the next redraw rebuilds all 267, with "Slope" in the last
// row.
TEST_F(ValuesTableWindow, AfterAShortTableTheNextRedrawShowsAllRowsAgain)
{
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    const QString path = Temp(QStringLiteral("short.txt"));
    Write(path, "#;a;\r\n1;b;\r\n2;c;\r\n");
    dialogs.fileNames = {path};
    Table()->ReadTClick();
    EXPECT_EQ(Table()->ui.TBS->rowCount(), 3);
    Main()->Redraw();
    EXPECT_EQ(Table()->ui.TBS->rowCount(), 267);
    EXPECT_EQ(Cell(1, 266), QStringLiteral("Slope"));

    // A file that is gone: the table's own text is read again.
    dialogs.fileNames = {Temp(QStringLiteral("gone.txt"))};
    // The text is built while the table still holds the record, before New empties it; reading a
    // file that does not exist then restores the values with decimal commas.
    Table()->BuildTableText(QLatin1Char(';'));
    Table()->NewTClick();
    Table()->ReadTClick();
    EXPECT_EQ(Cell(2, 1), QStringLiteral("0,00"));
    EXPECT_EQ(Table()->ui.TBS->rowCount(), 267);
}

// The deceleration-only record leaves the Ext heading empty; removing it shows pedal force again
// with "Ext [N]", and NewClick then empties the cells.
TEST_F(ValuesTableWindow, NewEmptiesTheTableAndRemovingARecordRefillsIt)
{
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    Main()->ReadArchiveFile(Record("deceleration_only.dec"));
    EXPECT_EQ(Cell(3, 0), QString());
    windows->Records().RemoveRecord(); // the last one: the record before it is shown
    EXPECT_EQ(Cell(3, 0), QStringLiteral("Ext [N]"));
    Main()->NewClick();
    EXPECT_EQ(Cell(1, 1), QString());
    EXPECT_EQ(Cell(2, 266), QString());
}

TEST_F(ValuesTableWindow, NoCellCarriesTheNumbersOfARecordShownBefore)
{
    // The checked rows cover the first and last data rows, row 258 and the slope row 266, in
    // columns 1 to 3.
    const auto expectDataEmpty = [this](const char *what) {
        for (int row : {1, 2, 250, 251, 258, 266})
            for (int column = 1; column <= 3; ++column)
                EXPECT_EQ(Cell(column, row), QString()) << what << " " << column << "," << row;
    };
    state.ViewSlope = true;
    Main()->ui.Viewslope_po->setChecked(true);
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    ASSERT_EQ(Cell(2, 266), QString::fromUtf8(" 2°30'"));
    // "View slope" off: the slope cell is empty, and so is what the table's exports write.
    Main()->ui.Viewslope_po->trigger();
    // The handler redraws with the new setting before the cells are checked.
    Main()->Timer3Timer();
    ASSERT_FALSE(state.ViewSlope);
    EXPECT_EQ(Cell(2, 265), QStringLiteral("402,00")); // the row above is still filled
    EXPECT_EQ(Cell(2, 266), QString());
    const QString text = Table()->BuildTableText(QLatin1Char(';'));
    // The last line ends with three empty cells, so the slope text is written nowhere.
    EXPECT_TRUE(text.endsWith(QStringLiteral(";;;\r\n"))) << text.right(40).toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8("°")));

    // An empty tab.
    Main()->ui.TabControl1->setCurrentIndex(4);
    Main()->Timer3Timer();
    expectDataEmpty("empty tab");
    // An unusable record.
    Main()->ReadArchiveFile(Record("unusable.dec"));
    expectDataEmpty("unusable record");
}

TEST_F(ValuesTableWindow, CopyAllPutsTheTableOnTheClipboardWithItsCopiedLook)
{
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    Table()->ui.RadioButton2->setChecked(true);
    Table()->resize(562, 531);
    Table()->show();
    // Samples a pixel 2 pixels inside cell (3, 2) from a grab of the viewport, which shows the
    // copied colour when it is set.
    const auto dataCellColour = [this] {
        QTableWidget *tbs = Table()->ui.TBS;
        const QRect cell = tbs->visualRect(tbs->model()->index(3, 2));
        return tbs->viewport()->grab().toImage().pixelColor(cell.left() + 2, cell.top() + 2);
    };
    EXPECT_NE(dataCellColour(), QColor(0, 128, 128));
    // With the tab separator chosen, the copy puts tab-separated text of 267 lines on the
    // clipboard, sets CopiedMark and paints the data cells teal; opening the table from the main
    // window clears both.
    Table()->ui.CopyT->click();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("#\tTime [sec]\tDec [m/s^2]\tExt [N]\t\r\n1\t0.00\t0,00\t100,00\t\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 267);
    EXPECT_TRUE(Table()->CopiedMark);
    EXPECT_EQ(dataCellColour(), QColor(0, 128, 128));
    Main()->Opentable_poClick();
    EXPECT_FALSE(Table()->CopiedMark);
    EXPECT_TRUE(Table()->isVisible());
    EXPECT_NE(dataCellColour(), QColor(0, 128, 128));
}

#ifndef Q_OS_WIN
// TMPDIR is pointed at a temporary folder so the private folder is made under it, and it is
// restored at the end; an empty table writes and opens nothing.
TEST_F(ValuesTableWindow, ExcelWritesSemicolonsIntoThePrivateFolderAndOpensTheFile)
{
    QTemporaryDir temp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    Table()->ExcelTClick(); // an empty table: nothing happens
    EXPECT_TRUE(dialogs.opened.isEmpty());

    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    Table()->ui.RadioButton2->setChecked(true);
    Table()->ExcelTClick();
    ASSERT_EQ(dialogs.opened.size(), 1);
    const QString path = dialogs.opened[0];
    EXPECT_TRUE(dialogs.shown.isEmpty()); // a program took the file: no box
    // The private folder is named after the user id, and the file in it matches Dec_ followed by
    // digits and underscores, with a .csv extension.
    const QString folder = QDir(temp.path()).filePath(QStringLiteral("qx4718r-%1").arg(getuid()));
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    EXPECT_TRUE(QFileInfo(path).fileName().contains(
        QRegularExpression(QStringLiteral("^Dec_[0-9_]+\\.csv$"))));
    EXPECT_TRUE(
        Read(path).startsWith("#;Time [sec];Dec [m/s^2];Ext [N];\r\n1;0.00;0,00;100,00;\r\n"));
    EXPECT_EQ(Table()->ui.ExeName->text(), path);

    // A folder that is not the user's own: the warning box, nothing opened.
    QDir(folder).removeRecursively();
    // A plain file in place of the folder makes the export show one warning that names the path
    // and opens nothing, so opened still holds one entry.
    Write(folder, "not a folder");
    dialogs.shown.clear();
    Table()->ExcelTClick();
    EXPECT_EQ(dialogs.opened.size(), 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(
        dialogs.shown[0].startsWith(QStringLiteral("Warning|Path ") + folder + QLatin1Char('/')));
    EXPECT_TRUE(dialogs.shown[0].endsWith(QStringLiteral(".csv Error")));

    qputenv("TMPDIR", oldTmp);
}

// With desktopOpens false the file is still written and passed to open, and an information box
// then names its path.
TEST_F(ValuesTableWindow, ExcelWithoutAProgramForTheFileSaysWhereItWrote)
{
    QTemporaryDir temp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    Main()->ReadArchiveFile(Record("pedal_force.dec"));
    dialogs.desktopOpens = false;
    Table()->ExcelTClick();
    ASSERT_EQ(dialogs.opened.size(), 1);
    const QString path = dialogs.opened[0];
    EXPECT_TRUE(Read(path).startsWith("#;Time [sec];"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Warning|No program opened the table. It is written in the file:\n") +
                  path);
    EXPECT_EQ(dialogs.icons[0], qx::TBoxIcon::Information);
    qputenv("TMPDIR", oldTmp);
}
#endif

// A height of 1300 is cut to the width, 600. Columns share the table width less 5 in 22nds, 2 for
// column 0 and 6 for each of the other three: at a width of 555, w is 550, column 0 is 50 and each
// other column is 150.
TEST_F(ValuesTableWindow, SizeRuleAndColumnWidths)
{
    TTableForm *table = Table();
    table->show();
    table->resize(600, 1300);
    EXPECT_TRUE(qxtest::WaitForWindowSize(table, QSize(600, 600)));
    EXPECT_EQ(table->size(), QSize(600, 600));
    const int w = table->ui.TBS->width() - 5;
    EXPECT_EQ(table->ui.TBS->columnWidth(0), w * 2 / 22);
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(table->ui.TBS->columnWidth(c), w * 6 / 22);
}

} // namespace
