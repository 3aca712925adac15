// Pictures of the windows in English, Czech and Slovak with the delivered language file, for a look
// by eye and for the documentation (scripts/screenshots.sh copies them into docs/screenshots; the
// package's description shows the English ones).
#include "app/about_window.h"
#include "app/qt_user_dialogs.h"
#include "app/start_window.h"
#include "calib/calib_window.h"
#include "delivered_windows.h"
#include "display/primary_data_window.h"
#include "measure/main_window.h"
#include "setup/setup_window.h"
#include "setup/view_window.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// Screenshots adds only a picture folder and two helpers to the DeliveredWindows set-up, and the
// single test below uses both.
class Screenshots : public qxtest::DeliveredWindows {
protected:
    void SetUp() override
    {
        DeliveredWindows::SetUp();
        // The folder is made before any picture is saved into it; mkpath also succeeds when the
        // folder already exists, so a later run writes over the earlier pictures.
        QDir().mkpath(Folder());
    }
    static QString Folder() { return QStringLiteral(QX_ARTIFACTS "/screenshots"); }
    void Save(QWidget &widget, const QString &name)
    {
        widget.show();
        // The wait of up to ten seconds lets the window system show the widget before it is
        // grabbed.
        QTRY_VERIFY_WITH_TIMEOUT(widget.isVisible(), 10000);
        const QString path = Folder() + QLatin1Char('/') + name + QStringLiteral(".png");
        // 256 colours keep the pictures small; a window has far fewer.
        const QImage picture = widget.grab().toImage().convertToFormat(
            QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        // A failed save is reported with its path but does not stop the test, so the other
        // pictures are still written.
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
    // A list as "Read View" reads it back: two records and the end mark.
    void FillRecordList()
    {
        // The file holds a header line, two records with semicolon-separated fields and decimal
        // commas, and the end mark ##, each line ended by CR LF.
        const QString path = InFolder("list.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(";Time of meas.;Max.decel.;Pos.max.dec.;Med.dec.;Max.ext.;Pos.max.ext.;"
                   "Med.ext.;Hydro;Weight;--;Start cursor;End cursor\r\n"
                   "1;08:12:59 / 17.12.2026;6,52;1,84;5,87;412;1,80;356;0;0;--;0,40;2,10\r\n"
                   "2;08:15:03 / 17.12.2026;7,01;1,62;6,20;0;0;0;0;0;--;0,38;1,96\r\n"
                   "##\r\n");
        file.close();
        // The scripted dialogs answer the read's open dialog with this path, so ReadViewClick
        // loads the file without a real dialog.
        dialogs.fileNames = {path};
        windows->ViewForm()->ReadViewClick();
    }
};

TEST_F(Screenshots, WindowsBoxesAndDialogsInEachLanguage)
{
    // The record, the record list and the calibration file are loaded once before the loop, so the
    // pictures in each language show the same data.
    Main().ReadArchiveFile(Record("air_pressure.dec"));
    FillRecordList();
    TCalibForm &calib = *windows->CalibForm();
    dialogs.fileNames = {QStringLiteral(QX_TEST_DATA "/calib/factory.eep")};
    calib.LoadClick();
    // Index 0, 1 and 2 picks the menu action L1, L2 or L3 and the code en, cs or sk in the same
    // order; for example, index 1 triggers L2 and names the files "cs-...".
    for (const int language : {0, 1, 2}) {
        Main().findChild<QAction *>(QStringLiteral("L%1").arg(language + 1))->trigger();
        const QString code =
            QStringList{QStringLiteral("en"), QStringLiteral("cs"), QStringLiteral("sk")}[language];
        TForm1 &start = *windows->Form1();
        start.show();
        // Timer1Timer is called directly three times, so the start window moves on three ticks
        // without waiting on real time.
        for (int tick = 0; tick < 3; ++tick)
            start.Timer1Timer();
        Save(start, code + QStringLiteral("-start"));
        start.hide();
        // Timer1 is stopped after the start window is hidden, so its timer does not go on running
        // while the other windows are pictured.
        start.Timer1.stop();
        Save(Main(), code + QStringLiteral("-main"));
        Save(*windows->Form3(), code + QStringLiteral("-setup"));
        Save(calib, code + QStringLiteral("-calibration"));
        Save(*windows->ViewForm(), code + QStringLiteral("-record-list"));
        Save(*windows->PrimForm(), code + QStringLiteral("-primary-data"));
        Save(*windows->AboutBox(), code + QStringLiteral("-about"));
        // The exit question is built with qx::MakeMessageBox from the window set's message texts
        // and is only shown for its picture, never run.
        const std::unique_ptr<QMessageBox> question = qx::MakeMessageBox(
            nullptr, windows->MessageText("Mlabel1"), windows->MessageText("Mlabel11"),
            qx::TBoxIcon::Question, QMessageBox::Yes | QMessageBox::No);
        Save(*question, code + QStringLiteral("-exit-question"));
        const std::unique_ptr<QFileDialog> dialog =
            qx::MakeFileDialog(QFileDialog::AcceptSave, windows->MessageText("Mlabel6"),
                               QStringLiteral("*.dec"), QStringLiteral("dec"));
        // The test records folder gives the dialog files to list.
        dialog->setDirectory(QStringLiteral(QX_TEST_DATA "/records"));
        dialog->show();
        // The folder's files come from a background reader.
        const QAbstractItemView *files = dialog->findChild<QAbstractItemView *>("listView");
        ASSERT_TRUE(files);
        // The wait ends once the list view's model has a row under its root, so the picture shows
        // files rather than an empty list.
        QTRY_VERIFY_WITH_TIMEOUT(files->model()->rowCount(files->rootIndex()) > 0, 10000);
        Save(*dialog, code + QStringLiteral("-save-dialog"));
    }
}

} // namespace
