#include "app/language_cipher.h"
#include "app/language_lists.h"
#include "app/language_plain_text.h"
#include "app/language_source.h"
#include "common/cp1250.h"
#include "support/language_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

using namespace qx;
using namespace qxtest;

namespace {

// The texts a load sets, by target name; the last assignment of a target wins, as in the windows.
std::map<QString, QString> Applied(const TLanguageTexts &texts)
{
    // Keyed by target name: a later assignment to the same target overwrites an earlier one.
    std::map<QString, QString> applied;
    for (const TTextAssignment &a : texts.Assignments)
        applied[a.Target.Name()] = a.Text;
    return applied;
}

// Design-time lookup handed to the loader. It gives a text for two targets and nothing for all
// others. The expected window titles start with the Label1 text.
std::optional<QString> Design(const TTextTarget &target)
{
    if (target.Name() == QLatin1String("TForm1.Label1.caption"))
        return QStringLiteral("QX4718R Windows");
    if (target.Name() == QLatin1String("TForm2.Mlabel13.caption"))
        return QStringLiteral("Decelerometer");
    return std::nullopt;
}

// Builds the file as it is stored from the fixture sections and loads it for one language. Slope
// selects the record list's heading variant.
TLanguageTexts Load(const QList<QStringList> &sections, int language, bool slope = false)
{
    return LanguageTextsFromFile(StoredLanguageFile(FixtureSource(sections)), language, slope,
                                 Design);
}

TEST(LanguageCipher, EveryByteSurvivesAsTwoPrintableCharacters)
{
    // Bytes 1 to 255, three times over, make 765 bytes. Zero is left out because a zero byte ends
    // the data.
    QByteArray plain;
    for (int i = 0; i < 3; ++i)
        for (int b = 1; b < 256; ++b)
            plain.append(char(b));
    const QByteArray stored = ScrambleLanguageText(plain);
    // Every byte becomes exactly two characters, each between 33 and 126.
    ASSERT_EQ(stored.size(), plain.size() * 2);
    for (const char c : stored)
        EXPECT_TRUE(static_cast<unsigned char>(c) > 32 && static_cast<unsigned char>(c) < 127);
    EXPECT_EQ(UnscrambleLanguageText(stored), plain);
}

TEST(LanguageCipher, StopsAtTheEndOfTheData)
{
    // "Brake" is stored as 10 characters, two per letter. In the cases, line breaks between pairs
    // are skipped. first(7) holds three whole pairs and half of a fourth, so it gives "Bra". A
    // zero after six characters also stops at "Bra". A single character makes no whole pair, so it
    // gives nothing.
    const QByteArray stored = ScrambleLanguageText("Brake");
    struct Case {
        const char *name;
        QByteArray stored;
        QByteArray plain;
    } cases[] = {
        {"line breaks between pairs", stored.first(4) + "\r\n\t" + stored.sliced(4) + "\r\n",
         "Brake"},
        {"cut in the middle of a pair", stored.first(7), "Bra"},
        {"ends at a zero byte", stored.first(6) + '\0' + stored.sliced(6), "Bra"},
        {"only line breaks", "\r\n\r\n", ""},
        {"one character", stored.first(1), ""},
        {"empty", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UnscrambleLanguageText(c.stored), c.plain) << c.name;
}

TEST(LanguagePlainText, CommentsLinesAndSections)
{
    const TLanguagePlainText text(
        "ignored\n/* a $ in a comment */\n$$ one $$ x $$\r\nA1\n\nA2\n   \n*/B1/* cut */\x01"
        "B2\nB3\n$$two$$$$\nC1\nC2\nC3\nD1\n/* never closed\nE1\n");
    ASSERT_EQ(text.SectionCount(), 2);
    EXPECT_EQ(text.SectionLineCount(1), 6);
    EXPECT_EQ(text.Entry(1, 1, 0), QByteArray("A1"));
    EXPECT_EQ(text.Entry(1, 1, 2), QByteArray("   ")) << "a line of spaces is a text";
    EXPECT_EQ(text.Entry(1, 2, 0), QByteArray("B1")) << "a stray end marker goes";
    EXPECT_EQ(text.Entry(1, 2, 1), QByteArray("B2"));
    // Section 1 has only six lines, i.e. two entries, so a third entry finds nothing instead of
    // reading C1 from section 2.
    EXPECT_EQ(text.Entry(1, 3, 0), std::nullopt) << "a section never reads into the next";
    EXPECT_EQ(text.Entry(2, 2, 0), QByteArray("D1"));
    EXPECT_EQ(text.Entry(2, 2, 1), std::nullopt) << "an open comment runs to the end";
    EXPECT_EQ(text.Entry(3, 1, 0), std::nullopt);
    // Language index 3 is past the three lines of an entry, so no text is found.
    EXPECT_EQ(text.Entry(1, 1, 3), std::nullopt);
}

TEST(LanguageLists, EveryListTakesItsEntriesInTheChosenLanguage)
{
    // The same fixture is loaded in each of the three languages and compared target by target.
    const auto english = Applied(Load(FixtureSections(), 0));
    const auto czech = Applied(Load(FixtureSections(), 1));
    const auto slovak = Applied(Load(FixtureSections(), 2));
    struct Case {
        const char *target;
        const char *text; // English; Czech and Slovak have C and S in front of the numbers
    } cases[] = {
        {"TForm1.Label2.caption", "E1.1"},
        {"TForm2.Label1.caption", " E2.2"},
        {"TForm2.ReadRec.hint", "E2.43"},
        {"TForm2.Read_he.caption", "E2.42"},
        {"TForm2.BitBtn9.hint", "E2.38"},
        {"TForm2.Measend1.hint", "E2.24"},
        {"TForm2.L3.caption", "E2.60"},
        {"TForm3.Label1.caption", " E3.1"},
        {"TForm3.GroupBox3.caption", "E3.40"},
        {"TForm3.Condition.item0", "E3.45"},
        {"TForm3.Condition.item5", "E3.50"},
        {"TForm3.RDNLogo.caption", "E3.7"},
        {"TForm3.Fdt1.caption", "E3.30"},
        {"TCalibForm.Print_pi.hint", "E4.6"},
        {"TCOMForm.FindBtn.caption", "E5.6"},
        {"TDSPForm.Medium.caption", "E6.21"},
        {"TViewForm.TBS.cell0,11", "E6.1"},
        {"TViewForm.TBS.cell0,12", "E6.3"},
        {"TViewForm.TBS.cell0,1", "E6.7"},
        {"TViewForm.TBS.cell0,2", "E6.10"},
        {"TViewForm.TBS.cell0,9", "E6.17"},
        {"TAboutBox.WWWLabel.caption", "E8.4"},
        {"TViewForm.Label2.caption", " E2.36"},
        {"TViewForm.Stopr.hint", "E2.51"},
        {"TViewForm.ReadView.hint", "E9.10"},
        {"TTableForm.ReadT.hint", "E10.10"},
        {"TReadForm.Invert.caption", "E2.49"},
        {"TReadForm.Stopp.hint", "E2.51"},
        {"TFolderForm.Gpath.hint", "E12.4"},
        {"TPrimForm.TBS.cell24,1", "E13.28"},
        {"TTeeChartForm.Closed.caption", "E6.19"},
        {"TForm2.Calib.hint", "E3.11"},
        {"TForm3.title", "QX4718R Windows"},
        {"TFolderForm.title", "QX4718R Windows Default directory"},
    };
    for (const Case &c : cases) {
        const QString target = QLatin1String(c.target);
        const QString text = QLatin1String(c.text);
        EXPECT_EQ(english.at(target), text) << c.target;
        // Window titles do not follow the E/C/S scheme, so only English is checked for them.
        if (target.endsWith(QLatin1String("title")))
            continue;
        EXPECT_EQ(czech.at(target), QString(text).replace(QLatin1Char('E'), QLatin1Char('C')))
            << c.target;
        EXPECT_EQ(slovak.at(target), QString(text).replace(QLatin1Char('E'), QLatin1Char('S')))
            << c.target;
    }
}

TEST(LanguageLists, HeadingsAreFilledToFifteenCharacters)
{
    QList<QStringList> sections = FixtureSections();
    // A fixture index is the entry number times three plus the language (0 is English). These
    // lines change the English text of three headings.
    sections[1][3 * 3] = QStringLiteral("File");                  // Files_he
    sections[1][39 * 3] = QStringLiteral("About the instrument"); // About_he, 20 characters
    sections[2][2 * 3] = QStringLiteral("Soub");                  // setup File_he
    // Headings shorter than 15 characters are filled with spaces: "File" gets 11 spaces. The
    // 20-character heading is kept as it is, and the View heading is never filled.
    const auto texts = Applied(Load(sections, 0));
    EXPECT_EQ(texts.at(QStringLiteral("TForm2.Files_he.caption")),
              QStringLiteral("File           "));
    EXPECT_EQ(texts.at(QStringLiteral("TForm2.About_he.caption")),
              QStringLiteral("About the instrument"));
    EXPECT_EQ(texts.at(QStringLiteral("TForm3.File_he.caption")),
              QStringLiteral("Soub           "));
    EXPECT_EQ(texts.at(QStringLiteral("TForm2.Exit_he.caption")),
              QStringLiteral("E2.9           "));
    EXPECT_EQ(texts.at(QStringLiteral("TForm2.Decelerometer_he.caption")),
              QStringLiteral("Decelerometer  "));
    EXPECT_EQ(texts.at(QStringLiteral("TForm3.Language_he.caption")),
              QStringLiteral("E2.57          "));
    EXPECT_EQ(texts.at(QStringLiteral("TForm2.View_he.caption")), QStringLiteral("E2.10"))
        << "the View heading is not filled";
}

TEST(LanguageLists, LanguageThreeAndAboveReadEnglish)
{
    // Any language other than 1 or 2, negative numbers included, reads the English line of each
    // entry.
    for (int language : {3, 4, 5, -1, 99}) {
        const auto texts = Applied(Load(FixtureSections(), language));
        EXPECT_EQ(texts.at(QStringLiteral("TForm2.ReadRec.caption")), QStringLiteral("E2.42"))
            << language;
    }
}

TEST(LanguageLists, ExtraEntriesSpacesAndCommentsWithDollars)
{
    QList<QStringList> sections = FixtureSections();
    // Section 5 gets a seventh entry although its list needs six; the extra is ignored. A text
    // made only of spaces is applied as it stands. The dollar signs inside a comment open no
    // section, so the later sections still reach their own targets.
    sections[4] += FixtureEntry(5, 7);       // an entry more than the list needs
    sections[5][0] = QStringLiteral("    "); // results Label1 in English: spaces
    sections[4].append(QStringLiteral("/* $ not a header $ */"));
    const TLanguageTexts texts = Load(sections, 0);
    const auto applied = Applied(texts);
    EXPECT_EQ(applied.at(QStringLiteral("TDSPForm.Label1.caption")), QStringLiteral("    "));
    EXPECT_EQ(applied.at(QStringLiteral("TDSPForm.Label2.caption")), QStringLiteral("E6.2"));
    EXPECT_EQ(applied.at(QStringLiteral("TCOMForm.FindBtn.caption")), QStringLiteral("E5.6"));
    EXPECT_EQ(applied.at(QStringLiteral("TPrimForm.Label1.caption")), QStringLiteral("E13.1"));
    EXPECT_EQ(texts.OwnTexts.size(), 1);
}

TEST(LanguageLists, RecordListSlopeHeading)
{
    for (int language : {0, 1}) {
        const QChar mark = language ? QLatin1Char('C') : QLatin1Char('E');
        const auto off = Applied(Load(FixtureSections(), language, false));
        const auto on = Applied(Load(FixtureSections(), language, true));
        // Without slope, cell 0,10 shows "--"; with slope, it takes entry 6.18. Cell 0,8 is the
        // same in both.
        EXPECT_EQ(off.at(QStringLiteral("TViewForm.TBS.cell0,10")), QStringLiteral("--"));
        EXPECT_EQ(on.at(QStringLiteral("TViewForm.TBS.cell0,10")), mark + QStringLiteral("6.18"));
        EXPECT_EQ(off.at(QStringLiteral("TViewForm.TBS.cell0,8")), mark + QStringLiteral("6.16"));
    }
}

TEST(LanguageLists, ProgramTextsContactLinesAndOwnTexts)
{
    QList<QStringList> sections = FixtureSections();
    // In the Czech contact line, a CR replaces the space before each "Tel", "E-Mail" and "Email".
    // The Slovak line starts with "Tel", has no space before it, and so gets no break.
    sections[7][1 * 3 + 1] = QStringLiteral("Ulice 1, Město Tel +420 1 E-Mail a@b.cz Email x");
    sections[7][1 * 3 + 2] = QStringLiteral("Tel only");
    const TLanguageTexts czech = Load(sections, 1);
    EXPECT_EQ(Applied(czech).at(QStringLiteral("TAboutBox.Comments.caption")),
              QStringLiteral("Ulice 1, Město\rTel +420 1\rE-Mail a@b.cz\rEmail x"));
    EXPECT_EQ(Applied(Load(sections, 2)).at(QStringLiteral("TAboutBox.Comments.caption")),
              QStringLiteral("Tel only"));
    // ProgramTexts pairs an index with a text. 22 indexes are filled. Among them, 0 and 17 come
    // from section 7, 20 from section 2 entry 1, and 24 from section 1 entry 10, while 21 is left
    // unset.
    std::map<int, QByteArray> filled(czech.ProgramTexts.begin(), czech.ProgramTexts.end());
    EXPECT_EQ(filled.size(), 22u);
    EXPECT_EQ(filled.at(0), "C7.1");
    EXPECT_EQ(filled.at(17), "C7.18");
    EXPECT_EQ(filled.at(20), "C2.1");
    EXPECT_EQ(filled.at(24), "C1.10");
    EXPECT_EQ(filled.count(21), 0u);
    ASSERT_EQ(czech.OwnTexts.size(), 1);
    // An own text pairs the English text with its translation in the loaded language.
    EXPECT_EQ(czech.OwnTexts[0].first, QStringLiteral("Cannot read"));
    EXPECT_EQ(czech.OwnTexts[0].second, QStringLiteral("Nelze číst"));
}

TEST(LanguageLists, MissingSectionsAndEntriesSetNothing)
{
    QList<QStringList> sections = FixtureSections();
    // Section 2 keeps 41 whole entries and one line, so entry 42 has no Czech line and the targets
    // from entry 42 on stay unset. Dropping sections 11 to 14 leaves their targets unset and
    // OwnTexts empty.
    sections[1] = sections[1].mid(0, 41 * 3 + 1); // main window up to entry 41 and one line
    sections = sections.mid(0, 10);               // sections 11 to 14 missing
    const TLanguageTexts texts = Load(sections, 1);
    const auto applied = Applied(texts);
    EXPECT_EQ(applied.at(QStringLiteral("TForm2.Aboutfirma_po.caption")), QStringLiteral("C2.41"));
    for (const char *absent :
         {"TForm2.ReadRec.caption", "TForm2.Read_he.caption", "TForm2.L1.caption",
          "TForm3.L1.caption", "TReadForm.ReadRec.caption", "TReadForm.GroupBox1.caption",
          "TPrimForm.Label1.caption", "TForm2.Mlabel11.caption"})
        EXPECT_EQ(applied.count(QLatin1String(absent)), 0u) << absent;
    EXPECT_EQ(applied.at(QStringLiteral("TTableForm.ReadT.hint")), QStringLiteral("C10.10"));
    EXPECT_TRUE(texts.OwnTexts.isEmpty());

    // An empty file still sets the 16 window titles, with the TeeChart title fourteenth, and fills
    // no program texts.
    const TLanguageTexts empty = LanguageTextsFromFile("", 1, false, Design);
    ASSERT_EQ(empty.Assignments.size(), 16u) << "an empty file sets the window titles only";
    EXPECT_EQ(empty.Assignments[13].Target.Name(), QStringLiteral("TTeeChartForm.title"));
    EXPECT_TRUE(empty.ProgramTexts.empty());
}

TEST(LanguageLists, OnlyTheReadPartOfTheFileCounts)
{
    QList<QStringList> sections = FixtureSections();
    QString padding;
    // 2000 lines of 36 characters, about 72000 bytes before scrambling. They push section 12 past
    // the read limit, while section 11 still lies in the part that is read.
    for (int i = 0; i < 2000; ++i)
        padding += QStringLiteral("/* a comment that fills the file */\n");
    sections[11].prepend(padding);
    const QByteArray stored = StoredLanguageFile(FixtureSource(sections));
    ASSERT_GT(stored.size(), LanguageFileReadLimit);
    const auto applied = Applied(LanguageTextsFromFile(stored, 0, false, Design));
    EXPECT_EQ(applied.at(QStringLiteral("TReadForm.GroupBox1.caption")), QStringLiteral("E11.1"));
    EXPECT_EQ(applied.count(QStringLiteral("TFolderForm.SaveBtn.caption")), 0u);
}

TEST(LanguageSource, CheckFindsEveryFault)
{
    // The unchanged fixture source gives no faults.
    EXPECT_EQ(CheckLanguageSource(FixtureSource(FixtureSections())), QStringList());
    QList<QStringList> sections = FixtureSections();
    // Each change plants one fault. Only the faults that start with "line " are compared, and each
    // names the source line where its fault sits.
    sections[0][2] = QStringLiteral("Price $5");
    sections[0][5] = QStringLiteral("Read /* the button */");
    sections[0][8] = QStringLiteral("Done */");
    sections[1][0] = QStringLiteral("Tab\there");
    sections[2][1] = QStringLiteral("Ωmega");
    const QStringList lineFaults =
        CheckLanguageSource(FixtureSource(sections)).filter(QRegularExpression("^line "));
    const QStringList expectedLines = {
        QStringLiteral("line 5: text holds '$' (read as a section header)"),
        QStringLiteral("line 8: text holds \"/*\" (a comment beside a text changes the text)"),
        QStringLiteral("line 11: \"*/\" outside a comment"),
        QStringLiteral("line 34: control character U+0009 ends a line"),
        QStringLiteral("line 216: 'Ω' (U+03a9) has no Windows-1250 form"),
    };
    EXPECT_EQ(lineFaults, expectedLines);

    sections = FixtureSections();
    // Section 4 loses one of its 66 lines, which leaves 21 entries and 2 lines. Section 5 gains a
    // seventh entry. Section 14 drops to 2 lines, which are not whole triples.
    sections[3].removeLast();
    sections[4] += FixtureEntry(5, 7);
    sections[13].removeLast();
    const QStringList expectedSections = {
        QStringLiteral("section 4: 21 entries and 2 lines, its list needs 22"),
        QStringLiteral("section 5: 7 entries, its list needs 6"),
        QStringLiteral("section 14: 2 lines, not whole triples"),
    };
    EXPECT_EQ(CheckLanguageSource(FixtureSource(sections)), expectedSections);

    // With only 12 sections and an unclosed comment at the end, sections 13 and 14 are reported
    // missing and the unclosed comment is reported once.
    const QStringList missing = CheckLanguageSource(FixtureSource(FixtureSections().mid(0, 12)) +
                                                    QStringLiteral("/* open"));
    EXPECT_TRUE(missing.contains(QStringLiteral("section 13: missing")));
    EXPECT_TRUE(missing.contains(QStringLiteral("section 14: missing")));
    EXPECT_TRUE(missing.filter(QStringLiteral("comment never closed")).size() == 1);
}

TEST(LanguageSource, CompactFormKeepsWhatTheLoaderReads)
{
    QList<QStringList> sections = FixtureSections();
    // A line of two spaces and an inserted comment check that compacting drops comments but keeps
    // every line the loader reads.
    sections[5][0] = QStringLiteral("  ");
    sections[5].insert(3, QStringLiteral("/* Label2 */"));
    const QString source = FixtureSource(sections) + QStringLiteral("\n\n/* end */\n");
    const QByteArray full = LanguagePlainFromSource(source, false);
    const QByteArray compact = LanguagePlainFromSource(source, true);
    EXPECT_LT(compact.size(), full.size());
    EXPECT_FALSE(compact.contains("/*"));
    EXPECT_EQ(TLanguagePlainText(compact).Lines(), TLanguagePlainText(full).Lines());
    // The Czech own text is still found once after decoding from Windows-1250, so compacting keeps
    // that encoding.
    EXPECT_EQ(FromCp1250(compact).count(QStringLiteral("Nelze číst")), 1);
}

} // namespace
