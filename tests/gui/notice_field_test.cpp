/*
 * Drives the main window's notice box through the program fixture and checks what lands in the
 * records and in files. Text typed into the box goes to the record of the selected tab, stored as
 * Windows-1250 bytes with CRLF line ends and cut to 999 characters there, while the box keeps
 * everything. Notice files are written as RTF and read back into the box. Each file dialog takes
 * its name from dialogs.fileNames and each overwrite question its answer from dialogs.answers, so
 * these are set before every click that opens one.
 */
#include "common/cp1250.h"
#include "measure/archive_file.h"
#include "measure/main_window.h"
#include "measure/notice_rtf.h"
#include "program_fixture.h"

#include <QFile>

using qxtest::ProgramFixture;
using qxtest::RecordFixture;

namespace {

class NoticeField : public ProgramFixture {
protected:
    TForm2 &main() { return *windows->Form2(); }
};

TEST_F(NoticeField, TypingChangesTheNoticeOfTheSelectedTabsRecord)
{
    // Three reads of the same file give three records, so tabs 0 to 2 each hold one.
    for (int i = 0; i < 3; ++i)
        main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    // The current record is forced to 0 first, so the later check proves that selecting tab 2
    // moved it.
    windows->Records().CurrentRecord = 0;
    main().SelectTab(2);
    main().ui.Notice->setPlainText(QStringLiteral("Řádek 1\nŘádek 2"));
    EXPECT_EQ(windows->Records().CurrentRecord, 2);
    // The box's "\n" becomes "\r\n" in the record.
    EXPECT_EQ(qx::FieldText(windows->Records().Slot(2).NoticeText),
              qx::ToCp1250(QStringLiteral("Řádek 1\r\nŘádek 2")));
    // Record 1 holds the same file's notice, so the difference shows the edit reached record 2
    // only.
    EXPECT_NE(qx::FieldText(windows->Records().Slot(1).NoticeText),
              qx::FieldText(windows->Records().Slot(2).NoticeText));
}

TEST_F(NoticeField, ANoBreakSpaceSurvivesReadWindowAndSave)
{
    // Czech text keeps a no-break space after one-letter words (0xA0 in Windows-1250).
    const QByteArray notice("Zkou\x9Aka v\xA0Praze\r\nbrzdy a\xA0kola");
    main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    main().SetNoticeField(notice); // as reading a file with this notice does
    EXPECT_EQ(qx::FieldText(windows->Records().Slot(0).NoticeText), notice);
    // The box shows the same bytes back, unchanged.
    EXPECT_EQ(main().NoticeFieldText(), notice);
    const QString target = InFolder("nbsp.dec");
    dialogs.fileNames = {target};
    // The archive goes to the name queued in dialogs.fileNames, and its notice read back must
    // match byte for byte, the 0xA0 included.
    main().go_savefile();
    EXPECT_EQ(qx::NoticeFromArchive(qx::ReadArchiveContent(target)), notice);
    // The notice file keeps it as well.
    const QString noticeFile = InFolder("nbsp.txt");
    dialogs.fileNames = {noticeFile};
    main().SavenoticeClick();
    // Emptying the notice first means the last check passes only if reading the file restored it.
    main().NewNoticeClick();
    dialogs.fileNames = {noticeFile};
    main().ReadnoticeClick();
    EXPECT_EQ(qx::FieldText(windows->Records().Slot(0).NoticeText), notice);
}

TEST_F(NoticeField, ALongNoticeIsCutInTheRecordOnly)
{
    main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    main().ui.Notice->setPlainText(QString(1500, QLatin1Char('n')));
    // Of 1500 characters typed, 999 are kept in the record while the box still holds all 1500.
    EXPECT_EQ(qx::FieldText(windows->Records().Slot(0).NoticeText).size(), 999);
    EXPECT_EQ(main().ui.Notice->toPlainText().size(), 1500);
}

TEST_F(NoticeField, NewNoticeEmptiesIt)
{
    main().ReadArchiveFile(RecordFixture("deceleration_only.dec"));
    main().NewNoticeClick();
    EXPECT_EQ(qx::FieldText(windows->Records().Slot(0).NoticeText), "");
}

TEST_F(NoticeField, SaveAndReadANoticeFile)
{
    main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    // Braces and a backslash are RTF control characters, so the round trip shows they are escaped
    // and restored, together with letters outside ASCII.
    const QString text = QStringLiteral("Ľubomír {Ďurček}\\\nžluťoučký kůň");
    main().ui.Notice->setPlainText(text);
    const QString path = InFolder("notice.txt");
    dialogs.fileNames = {path};
    main().SavenoticeClick();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("{\\rtf1"));
    main().NewNoticeClick();
    dialogs.fileNames = {path};
    main().ReadnoticeClick();
    EXPECT_EQ(main().ui.Notice->toPlainText(), text);
    // Saving over it asks; No leaves the file.
    main().ui.Notice->setPlainText("other");
    dialogs.fileNames = {path};
    // The overwrite question is answered No.
    dialogs.answers = {false};
    main().SavenoticeClick();
    EXPECT_EQ(dialogs.questions, QStringList{"Warning|File exist, owerwrite?"});
    dialogs.fileNames = {path};
    // Reading the file again yields the first text, so the No left the file as it was.
    main().ReadnoticeClick();
    EXPECT_EQ(main().ui.Notice->toPlainText(), text);
}

TEST_F(NoticeField, AnUnreadableNoticeFileIsIgnored)
{
    main().ui.Notice->setPlainText("stays");
    dialogs.fileNames = {InFolder("none.txt")};
    // The file does not exist, and reading it leaves the box's text in place.
    main().ReadnoticeClick();
    EXPECT_EQ(main().ui.Notice->toPlainText(), "stays");
}

} // namespace
