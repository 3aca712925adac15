/*
 * Drives the main window's archive commands end to end and checks the record set, the windows and
 * the files on disk. Each test first scripts the fixture's dialogs (file names to pick, yes/no
 * answers), then reads back what they recorded (titles, questions, messages). Reading fills the
 * next slot of the record set and the windows from it. Saving writes the current record with the
 * setup window's lines and the notice, auto-archive writes into the default folder, and New
 * empties the set.
 */
#include "common/cp1250.h"
#include "display/results_window.h"
#include "measure/archive_file.h"
#include "measure/main_window.h"
#include "program_fixture.h"
#include "setup/setup_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using qxtest::ProgramFixture;
using qxtest::RecordFixture;

namespace {

// A missing or unreadable file gives an empty array, so a failed write shows up as a size or
// content mismatch.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArchiveCommands : public ProgramFixture {
protected:
    // The reference is valid only while the fixture's window set lives.
    TForm2 &main() { return *windows->Form2(); }
};

TEST_F(ArchiveCommands, ReadFileAddsARecordAndFillsTheWindows)
{
    const QString path = RecordFixture("pedal_force.dec");
    dialogs.fileNames = {path};
    // go_readfile takes the path from the scripted dialog titled "Read data" and makes slot 0
    // current.
    main().go_readfile();
    ASSERT_EQ(dialogs.dialogTitles, QStringList{"Read data"});
    const qx::TMeasurementSet &set = windows->Records();
    EXPECT_EQ(set.CurrentRecord, 0);
    EXPECT_TRUE(set.Slot(0).Present);
    EXPECT_EQ(main().ui.File->text(), path);
    EXPECT_EQ(main().ui.TabControl1->tabText(0), "11:38:05 / 15.12.2026");
    EXPECT_EQ(windows->Form3()->ui.Edit2->text(), QStringLiteral("Technik: Jiří Řezníček"));
    EXPECT_EQ(main().ui.Notice->toPlainText(),
              QStringLiteral("Brzdy v pořádku.\nPoznámka: zkouška na suchu."));
    EXPECT_EQ(windows->DSPForm()->ValueText("Label19"), "4.04");
    EXPECT_FALSE(main().ui.ReadRec->isHidden());
    // A second file goes into the next slot; the first stays.
    main().ReadArchiveFile(RecordFixture("deceleration_only.dec"));
    EXPECT_EQ(set.CurrentRecord, 1);
    EXPECT_TRUE(set.Slot(0).Present);
    EXPECT_EQ(windows->DSPForm()->ValueText("Label23"), "");
}

TEST_F(ArchiveCommands, ReadingAMissingFileCreatesNothing)
{
    // A failed read still marks slot 0 present, with "*****" as its notice, and leaves the setup
    // window's lines alone.
    const QString path = InFolder("missing.dec");
    windows->Form3()->ui.Edit1->setText("kept");
    main().ReadArchiveFile(path);
    EXPECT_FALSE(QFile::exists(path));
    const qx::TMeasurement &m = windows->Records().Slot(0);
    EXPECT_TRUE(m.Present);
    EXPECT_EQ(qx::FieldText(m.NoticeText), "*****");
    EXPECT_EQ(main().ui.Notice->toPlainText(), "*****");
    EXPECT_EQ(windows->Form3()->ui.Edit1->text(), "kept");
    EXPECT_EQ(windows->DSPForm()->ValueText("Label29"), "");
}

TEST_F(ArchiveCommands, ALegacyFileLeavesTheSetupLines)
{
    windows->Form3()->ui.Edit3->setText("line three");
    // The legacy file brings no setup lines, so Edit3 keeps its typed text, yet the record counts
    // as usable.
    main().ReadArchiveFile(RecordFixture("legacy_5250.dec"));
    EXPECT_EQ(windows->Form3()->ui.Edit3->text(), "line three");
    EXPECT_EQ(qx::FieldText(windows->Records().Slot(0).NoticeText), "*****");
    EXPECT_TRUE(windows->Records().IsUsable(0));
}

TEST_F(ArchiveCommands, SaveFileWritesTheRecordWithTheWindowsLinesAndNotice)
{
    main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    // The saved copy must match the source byte for byte, which checks the CP1250 round trip of
    // the Czech text.
    const QByteArray original = ReadBytes(RecordFixture("pedal_force.dec"));
    const QString target = InFolder("copy.dec");
    dialogs.fileNames = {target};
    main().go_savefile();
    EXPECT_EQ(ReadBytes(target), original); // letters and numbers survive file -> windows -> file
    EXPECT_EQ(main().ui.File->text(), target);
    // The record's name becomes the target path in CP1250, and a new target raises no overwrite
    // question.
    EXPECT_EQ(qx::FieldText(windows->Records().Slot(0).RecordName), qx::ToCp1250(target));
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(ArchiveCommands, SavingOverAFileAsksAndNoStillTakesTheLines)
{
    main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    const QString target = InFolder("existing.dec");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    windows->Form3()->ui.Edit1->setText(QStringLiteral("Nová stanice"));
    dialogs.fileNames = {target};
    dialogs.answers = {false};
    // No keeps the old file, but the setup window's line has already been copied into the record's
    // first text line. Yes then replaces the three-byte file with a full 7800-byte record.
    main().go_savefile();
    EXPECT_EQ(dialogs.questions, QStringList{"Warning|File exist, owerwrite?"});
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(qx::FromCp1250(qx::FieldText(windows->Records().Slot(0).TextLines[0])),
              QStringLiteral("Nová stanice"));
    dialogs.fileNames = {target};
    dialogs.answers = {true};
    main().go_savefile();
    EXPECT_EQ(ReadBytes(target).size(), 7800);
}

TEST_F(ArchiveCommands, ASaveThatCannotBeWrittenIsReported)
{
    main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    QFile blocker(InFolder("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir().mkpath(InFolder("folder.dec")));
    // Every target must give exactly one "Path ... Error" message with native separators and leave
    // the File label on the file last read.
    const QString targets[] = {
        InFolder("blocker/x.dec"),     // a file stands where the folder should be
        InFolder("missing/sub/x.dec"), // a save makes no folder
        InFolder("folder.dec"),        // a folder stands where the file should be
    };
    for (const QString &target : targets) {
        dialogs.messages.clear();
        dialogs.fileNames = {target};
        dialogs.answers = {true};
        main().go_savefile();
        ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(target);
        EXPECT_EQ(dialogs.messages[0],
                  "Warning|Path " + QDir::toNativeSeparators(target) + " Error");
        EXPECT_EQ(main().ui.File->text(), RecordFixture("pedal_force.dec"));
    }
    // A failed save creates no folder and removes none.
    EXPECT_FALSE(QFileInfo::exists(InFolder("missing")));
    EXPECT_TRUE(QFileInfo(InFolder("folder.dec")).isDir());
}

TEST_F(ArchiveCommands, SaveFileOfAnEmptySlotWritesTheFullSize)
{
    const QString target = InFolder("empty.dec");
    dialogs.fileNames = {target};
    // Slot 0 was never filled, yet the save still writes the full 7800 bytes.
    main().go_savefile();
    EXPECT_EQ(ReadBytes(target).size(), 7800);
}

TEST_F(ArchiveCommands, AutoArchiveWritesADatedFileIntoTheDefaultFolder)
{
    main().ReadArchiveFile(RecordFixture("deceleration_only.dec"));
    // Nothing here creates this two-level folder beforehand, so the auto-archive must make it.
    state.DefaultFolder = InFolder("archive/new");
    main().ui.Notice->setPlainText("***");
    ASSERT_TRUE(main().AutoArchive());
    const QStringList files = QDir(state.DefaultFolder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // "Dec_", then six digit groups of two, two, four, two, two and two digits, then ".dec".
    EXPECT_TRUE(QRegularExpression("^Dec_\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.dec$")
                    .match(files[0])
                    .hasMatch())
        << files[0].toStdString();
    // The label and the record name take the bare file name, not the folder path.
    EXPECT_EQ(main().ui.File->text(), files[0]);
    EXPECT_EQ(qx::FieldText(windows->Records().Current().RecordName), files[0].toLatin1());
    const QByteArray saved = ReadBytes(state.DefaultFolder + '/' + files[0]);
    EXPECT_EQ(saved.size(), 7800);
    // The notice typed into the main window lands at offset 6800, followed by a zero byte.
    EXPECT_EQ(saved.mid(6800, 4), QByteArray("***\0", 4));
}

TEST_F(ArchiveCommands, AnAutoArchiveThatFailsWarnsAndKeepsTheLabel)
{
    main().ReadArchiveFile(RecordFixture("deceleration_only.dec"));
    QFile blocker(InFolder("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file as the default folder makes the write fail: false, one warning, and the File
    // label unchanged.
    state.DefaultFolder = InFolder("blocker");
    EXPECT_FALSE(main().AutoArchive());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Warning|Path "));
    EXPECT_EQ(main().ui.File->text(), RecordFixture("deceleration_only.dec"));
}

TEST_F(ArchiveCommands, NewClearsTheSet)
{
    main().ReadArchiveFile(RecordFixture("pedal_force.dec"));
    windows->DSPForm()->show();
    // New also hides the results window and resets the first tab's text to "1".
    main().ui.New_po->trigger();
    EXPECT_FALSE(windows->Records().Slot(0).Present);
    EXPECT_EQ(main().ui.TabControl1->tabText(0), "1");
    EXPECT_EQ(main().ui.File->text(), "");
    EXPECT_FALSE(windows->DSPForm()->isVisible());
}

} // namespace
