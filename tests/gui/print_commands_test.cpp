// The Print menu and tool buttons: preview, picture export, printing through the print dialog,
// printer set-up, the refresh after a page, and the command line's page against the window's.
#include "program_fixture.h"

#include "display/graph_image.h"
#include "display/page_render.h"
#include "display/preview_window.h"
#include "display/printer_dialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using qxtest::WindowSetFixture;

namespace {

// Answers the print dialog; a confirmed print goes into a PDF file.
struct ScriptedPrinterDialogs : qx::TPrinterDialogs {
    bool confirm = true;
    QString pdf;
    int choices = 0;
    int setups = 0;
    bool ChoosePrinter(QPrinter &printer) override
    {
        ++choices;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return confirm;
    }
    void SetUpPrinter(QPrinter &) override { ++setups; }
};

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct PrintCommands : WindowSetFixture {
    void SetUp() override
    {
        WindowSetFixture::SetUp();
        printers.pdf = Temp(QStringLiteral("printed.pdf"));
        Main().UsePrinterDialogs(printers);
    }
    TPreviewForm &Preview() { return *windows->PreviewForm(); }
    // The page of the current record as the core builds it with the given header lines, from a
    // copy of the record as it stands.
    QImage ExpectedPage(qx::TPageMode mode, const std::array<QByteArray, 4> &lines)
    {
        auto copy = std::make_unique<qx::TMeasurement>(Records().Current());
        qx::TPageTexts texts;
        texts.HeaderLines = lines;
        for (int i = 0; i < qx::PageCaptionCount; ++i)
            texts.Captions[std::size_t(i)] = state.ProgramTexts[std::size_t(i)];
        texts.ViewSlope = state.ViewSlope;
        return qx::RenderPageImage(
            qx::BuildPageScene(*copy, qx::PageGeometry(qx::PageScale(mode)), texts));
    }
    ScriptedPrinterDialogs printers;
};

TEST_F(PrintCommands, WithoutARecordNothingHappens)
{
    Main().Preview_poClick();
    Main().Savebmp_poClick();
    Main().go_print();
    EXPECT_FALSE(Preview().isVisible());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(printers.choices, 0);
}

TEST_F(PrintCommands, PreviewShowsThePageWithTheSetupWindowsHeaderLines)
{
    Load("pedal_force.dec");
    // The user edits the lines before printing: the page takes the fields as they are now.
    const std::array<QByteArray, 4> lines = {"Station 7", "Line two", "", "Line four"};
    windows->Form3()->SetHeaderLines(lines);
    const QImage screenBefore = Ui().Image2->Picture().copy();
    Ui().Notice->clear();
    qx::SetFieldText(Records().Current().NoticeText, "Kept notice\r\nsecond line");

    Ui().Preview_po->trigger();
    ASSERT_TRUE(Preview().isVisible());
    EXPECT_EQ(Preview().windowTitle(), QStringLiteral("Preview"));
    EXPECT_EQ(Preview().Page().size(), QSize(410, 600));
    EXPECT_EQ(Preview().Page(), ExpectedPage(qx::pmPreview, lines));
    EXPECT_NE(Preview().Page(), ExpectedPage(qx::pmPreview, {}));
    EXPECT_EQ(Preview().ui.Image1->size(), QSize(410, 600)); // unscaled, in its scroll area
    // The screen graph is drawn again with its own geometry, and the notice box shows the
    // record's notice.
    EXPECT_EQ(Ui().Image2->Picture(), screenBefore);
    EXPECT_EQ(Main().NoticeFieldText(), QByteArray("Kept notice\r\nsecond line"));

    // A look by eye: the preview window and its page.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QX_ARTIFACTS)));
    Preview().layout()->activate();
    EXPECT_TRUE(Preview().grab().toImage().save(QStringLiteral(QX_ARTIFACTS "/preview_pedal.png")));
    Load("air_pressure.dec");
    Main().Preview_poClick();
    Preview().layout()->activate();
    EXPECT_TRUE(Preview().grab().toImage().save(QStringLiteral(QX_ARTIFACTS "/preview_air.png")));
}

TEST_F(PrintCommands, AnOlderArchiveWithoutLinesPrintsTheSetupWindowsCurrentLines)
{
    const std::array<QByteArray, 4> lines = {"Typed before", "", "reading", "the file"};
    windows->Form3()->SetHeaderLines(lines);
    Load("legacy_5250.dec");
    ASSERT_EQ(windows->Form3()->HeaderLines(), lines);
    Main().Preview_poClick();
    EXPECT_EQ(Preview().Page(), ExpectedPage(qx::pmPreview, lines));
}

TEST_F(PrintCommands, SaveToBmpWritesTheFourBitPageAndDrawsItIntoThePreview)
{
    Load("air_pressure.dec");
    const QString path = Temp(QStringLiteral("page.bmp"));
    dialogs.fileNames = {path};
    Ui().Savebmp_po->trigger();
    EXPECT_EQ(dialogs.dialogTitles, QStringList{QStringLiteral("Save data")});
    const QImage expected = ExpectedPage(qx::pmBitmap, windows->Form3()->HeaderLines());
    EXPECT_EQ(FileBytes(path), qx::PageBitmapFile(expected));
    const QImage read(path);
    EXPECT_EQ(read.size(), QSize(533, 780));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_FALSE(Preview().isVisible());
    EXPECT_EQ(Preview().Page(), expected);
}

TEST_F(PrintCommands, ACancelledOrFailedSaveLeavesNoFile)
{
    Load("pedal_force.dec");
    Main().Savebmp_poClick(); // no file name: cancelled
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files).size(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A folder that cannot be made: the warning box of a failed save, and no half file.
    QFile blocker(Temp(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = Temp(QStringLiteral("blocker/page.bmp"));
    dialogs.fileNames = {path};
    Main().Savebmp_poClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Warning|Path ") + QDir::toNativeSeparators(path) +
                          QStringLiteral(" Error")});
    EXPECT_FALSE(QFile::exists(path));
}

// Even an archive file could stand under the chosen name: the same question as every other save.
TEST_F(PrintCommands, SaveToBmpOverAFileAsksFirst)
{
    Load("pedal_force.dec");
    const QString path = Temp(QStringLiteral("record.dec"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("archive");
    existing.close();
    dialogs.fileNames = {path};
    dialogs.answers = {false};
    Main().Savebmp_poClick();
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Warning|File exist, owerwrite?")});
    EXPECT_EQ(FileBytes(path), QByteArray("archive"));

    dialogs.fileNames = {path};
    dialogs.answers = {true};
    Main().Savebmp_poClick();
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(FileBytes(path).startsWith("BM"));
}

TEST_F(PrintCommands, PrintAllPrintsOnePageOnlyWhenConfirmed)
{
    Load("pedal_force.dec");
    printers.confirm = false;
    Ui().BitBtn4->click();
    EXPECT_EQ(printers.choices, 1);
    EXPECT_FALSE(QFile::exists(printers.pdf));

    printers.confirm = true;
    Ui().Printall_po->trigger();
    EXPECT_EQ(printers.choices, 2);
    const QByteArray pdf = FileBytes(printers.pdf);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1);

    Ui().BitBtn10->click();
    Ui().Printer_po->trigger();
    EXPECT_EQ(printers.setups, 2);
}

// An A4 page of 600 dpi without margins is about 4960 dots wide: the page's scale is 106 and it lies at
// (556, 318) from the printable area's corner.
TEST_F(PrintCommands, AnA4PrinterOf600DpiPlacesThePageAtItsOffset)
{
    Load("pedal_force.dec");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    qx::TPageGeometry used;
    ASSERT_TRUE(qx::PaintPageOnDevice(writer, Records().Current(), {}, &used));
    EXPECT_NEAR(writer.width(), 4960, 3); // Qt measures A4 in whole points: 4958
    EXPECT_EQ(used.Scale, 106);
    EXPECT_EQ(used.Offset, (qx::TGraphPoint{556, 318}));
    EXPECT_EQ(QSize(used.Width, used.Height), QSize(4346, 6360));
}

// The command line's page: the same bytes as "Save to bmp" of the window, a 4-bit picture with
// frame, grid and curves; and one A4 PDF page holding the captions and values.
TEST_F(PrintCommands, CommandLinePageMatchesTheWindow)
{
    Load("pedal_force.dec");
    const QString windowBmp = Temp(QStringLiteral("window.bmp"));
    dialogs.fileNames = {windowBmp};
    Main().Savebmp_poClick();

    const QString cliBmp = Temp(QStringLiteral("cli.bmp"));
    const QString cliPdf = Temp(QStringLiteral("cli.pdf"));
    for (const QStringList &args : {QStringList{QStringLiteral("--bmp"), cliBmp},
                                    QStringList{QStringLiteral("--pdf"), cliPdf,
                                                QStringLiteral("--dpi"), QStringLiteral("300")}}) {
        QProcess cli;
        cli.start(QStringLiteral(QX_CLI),
                  QStringList{QStringLiteral("page"), Record("pedal_force.dec")} + args);
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }
    const QByteArray bmp = FileBytes(cliBmp);
    EXPECT_EQ(bmp, FileBytes(windowBmp));
    ASSERT_GT(bmp.size(), 54);
    EXPECT_EQ(bmp[28], 4);                                                // bits per pixel
    EXPECT_EQ(bmp.mid(18, 8), QByteArray("\x15\x02\0\0\x0C\x03\0\0", 8)); // 533 x 780
    EXPECT_EQ(bmp.mid(54 + 12 * 4, 4), QByteArray("\xFF\0\0\0", 4));      // blue in the palette

    const QImage page(cliBmp);
    ASSERT_EQ(page.size(), QSize(533, 780));
    // S 13: outer border at 6, plot from (84, 165) 378 wide and 165 high, 5 seconds.
    EXPECT_EQ(page.pixelColor(200, 6), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(84, 250), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(84 + 378 / 5, 200), QColor(Qt::black)); // grid: second 1
    int blue = 0;
    int green = 0;
    for (int y = 165; y <= 330; ++y)
        for (int x = 85; x < 84 + 378; ++x) {
            blue += page.pixelColor(x, y) == QColor(0, 0, 255);
            green += page.pixelColor(x, y) == QColor(0, 128, 0);
        }
    EXPECT_GT(blue, 300);
    EXPECT_GT(green, 300);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the PDF";
    QProcess info;
    info.start(pdfinfo, {cliPdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString infoText = QString::fromLatin1(info.readAllStandardOutput());
    EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(infoText.contains(QStringLiteral("(A4)"))) << infoText.toStdString();
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), cliPdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"Maximal deceleration", "9.96", "Positon of maximal force",
                                 "598.00", "Hydraulic pressure", "4.25", "STK Brno - Líšeň",
                                 "11:38:05 / 15.12.2026", "Brzdy v pořádku."})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
