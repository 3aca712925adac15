/*
 * Turns the plain text of a language file into the texts the windows take; each TTextTarget names
 * a window, a control and a property, with a row and column for list items and grid cells. The
 * file is read as numbered sections of numbered entries. TListBuilder keeps the current section
 * and entry, and the window functions, called in a fixed order, read one entry per Caption, Hint,
 * Item, Cell or Slot. They also copy texts already set to further targets, looking first at this
 * load and then at what the windows show now through the TCurrentText callback. A table of the
 * program's own English texts with their chosen-language versions translates texts the sections do
 * not hold, and the window titles are put first in the result.
 */
#include "app/language_lists.h"

#include "app/language_cipher.h"
#include "app/own_captions.h"
#include "common/cp1250.h"

#include <QHash>

namespace qx {

// WindowTitles gives each of these sixteen classes a title in this order, taking the suffix at the
// same position in WindowTitleSuffixes.
const std::array<const char *, 16> WindowClasses = {
    "TForm1",      "TForm2",        "TForm3",       "TAboutBox",  "TViewForm", "TCalibForm",
    "TCOMForm",    "TDSPForm",      "TPreviewForm", "TTableForm", "TReadForm", "TCalViewForm",
    "TFolderForm", "TTeeChartForm", "THourForm",    "TPrimForm",
};

QString TTextTarget::Name() const
{
    // Examples: "TForm2.BitBtn1.hint", "TForm3.Condition.item2" and "TViewForm.TBS.cell0,11"; with
    // no control, "TForm1.title".
    QString name = Window + QLatin1Char('.');
    if (!Control.isEmpty())
        name += Control + QLatin1Char('.');
    switch (Property) {
    case TTextProperty::Caption:
        return name + QLatin1String("caption");
    case TTextProperty::Hint:
        return name + QLatin1String("hint");
    case TTextProperty::Title:
        return name + QLatin1String("title");
    case TTextProperty::Item:
        return name + QStringLiteral("item%1").arg(Row);
    case TTextProperty::Cell:
        return name + QStringLiteral("cell%1,%2").arg(Row).arg(Column);
    }
    // Reached only with a value outside the listed properties; the name then ends with its dot.
    return name;
}

size_t qHash(const TTextTarget &target, size_t seed)
{
    // Hashes all five fields, so targets that differ only in row or column still spread over the
    // table.
    return qHashMulti(seed, target.Window, target.Control, int(target.Property), target.Row,
                      target.Column);
}

QByteArray BreakContactLines(QByteArray text)
{
    // Starting at 1 leaves the first byte alone, as no byte comes before it. The byte before each
    // "Tel", "Ema" or "E-M" is overwritten, not kept, so the length stays: "Web x Tel 1 Email y"
    // becomes "Web x\rTel 1\rEmail y".
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QByteArrayView rest = QByteArrayView(text).sliced(i);
        if (rest.startsWith("Tel") || rest.startsWith("Ema") || rest.startsWith("E-M"))
            text[i - 1] = '\r';
    }
    return text;
}

namespace {

// The window and control names below are literals, which live as long as the program: a QString
// over one costs no allocation, and a load names several hundred targets.
QString Name(QStringView literal)
{
    return QString::fromRawData(literal.data(), literal.size());
}

TTextTarget Caption(QStringView window, QStringView control)
{
    return {Name(window), Name(control), TTextProperty::Caption};
}
TTextTarget Hint(QStringView window, QStringView control)
{
    return {Name(window), Name(control), TTextProperty::Hint};
}
TTextTarget Cell(QStringView window, QStringView control, int row, int column)
{
    return {Name(window), Name(control), TTextProperty::Cell, row, column};
}

QString WithPrefix(const char *prefix, const QString &text)
{
    // An empty prefix returns the text itself; the " " prefix some labels use gives one leading
    // space.
    return *prefix ? QLatin1String(prefix) + text : text;
}

// Walks the sections in the order of the lists; every call that takes an entry moves on by one.
class TListBuilder {
public:
    // The builder holds only references: the text, the callback, the own table and the output must
    // outlive it, as they do in LanguageTextsFromPlain.
    TListBuilder(const TLanguagePlainText &text, int language, const TCurrentText &current,
                 const QHash<QString, QString> &own, TLanguageTexts &out)
        : m_text(text), m_language(language), m_current(current), m_own(own), m_out(out)
    {
        // A full load sets about four hundred texts: room for them at once costs less than growing.
        m_set.reserve(ExpectedTargets);
        m_out.Assignments.reserve(ExpectedTargets);
    }

    void Section(int number, QStringView window)
    {
        // Entry numbers start again with each section, and a section may be read twice, as
        // ResultsWindow does with section 6.
        m_section = number;
        m_entry = 0;
        m_window = Name(window);
    }
    // The entry number goes up before the lookup. Entries therefore count from 1, and an entry the
    // file lacks still uses its number, so later targets stay on their own entries.
    std::optional<QByteArrayView> Next() { return m_text.Entry(m_section, ++m_entry, m_language); }
    // Steps over entries that belong to targets set another way.
    void Skip(int entries) { m_entry += entries; }

    void Caption(QStringView control, const char *prefix = "")
    {
        Take({m_window, Name(control), TTextProperty::Caption}, prefix);
    }
    void Hint(QStringView control) { Take({m_window, Name(control), TTextProperty::Hint}); }
    void CaptionAndHint(QStringView control)
    {
        Caption(control);
        Hint(control);
    }
    void Item(QStringView control, int index)
    {
        Take({m_window, Name(control), TTextProperty::Item, index});
    }
    void Cell(QStringView control, int row, int column)
    {
        Take({m_window, Name(control), TTextProperty::Cell, row, column});
    }
    void Slot(int slot)
    {
        // Program texts keep the raw bytes, with no code page conversion and no place in m_set, so
        // Copy cannot reach them.
        if (const std::optional<QByteArrayView> text = Next())
            m_out.ProgramTexts.push_back({slot, text->toByteArray()});
    }
    void Take(const TTextTarget &target, const char *prefix = "")
    {
        // A missing entry sets nothing, and the control keeps its current text.
        if (const std::optional<QByteArrayView> text = Next())
            Set(target, WithPrefix(prefix, FromCp1250(*text)));
    }

    void Set(const TTextTarget &target, const QString &text)
    {
        // m_set keeps the latest text for Copy, while Assignments keeps every setting in order, so
        // a target set twice, such as Decelerometer_he, appears twice.
        m_set.insert(target, text);
        m_out.Assignments.push_back({target, text});
    }
    std::optional<QString> Text(const TTextTarget &target) const
    {
        const auto found = m_set.constFind(target);
        if (found != m_set.constEnd())
            return *found;
        // Without a callback, only texts set in this load can be copied.
        return m_current ? m_current(target) : std::nullopt;
    }
    void Copy(const TTextTarget &target, const TTextTarget &source, const char *prefix = "")
    {
        if (const std::optional<QString> text = Text(source))
            Set(target, WithPrefix(prefix, *text));
    }
    // A text the file's window sections never set, in the chosen language.
    void CopyOwn(const TTextTarget &target, const TTextTarget &source)
    {
        // The source text is looked up in the own table; a text with no translation is copied
        // unchanged.
        if (const std::optional<QString> text = Text(source))
            Set(target, m_own.value(*text, *text));
    }
    void SetOwn(const TTextTarget &target, const QString &english)
    {
        Set(target, m_own.value(english, english));
    }
    // Menu headings are filled with spaces to a common width; longer ones stay.
    void Fill(const TTextTarget &heading)
    {
        const std::optional<QString> text = Text(heading);
        // Only texts shorter than HeadingWidth are padded; a heading with no text is skipped.
        if (text && text->size() < HeadingWidth)
            Set(heading, text->leftJustified(HeadingWidth, QLatin1Char(' ')));
    }

private:
    // Set above the roughly four hundred texts of a full load.
    static constexpr qsizetype ExpectedTargets = 512;

    const TLanguagePlainText &m_text;
    int m_language;
    const TCurrentText &m_current;
    const QHash<QString, QString> &m_own;
    TLanguageTexts &m_out;
    // Keyed by the target itself: a name built for every text would cost more than the text.
    QHash<TTextTarget, QString> m_set;
    int m_section = 0;
    int m_entry = 0;
    QString m_window;
};

void StartWindow(TListBuilder &b)
{
    // Section 1: entries 1 to 7 are the labels, and entries 8 to 10 fill program slots 22, 23 and
    // 24.
    b.Section(1, u"TForm1");
    for (const char16_t *label :
         {u"Label2", u"Label3", u"Label4", u"Label5", u"Label6", u"Label7", u"Label8"})
        b.Caption(label);
    for (int slot : {22, 23, 24})
        b.Slot(slot);
}

void MainWindow(TListBuilder &b)
{
    const QStringView w = u"TForm2";
    b.Section(2, w);
    // Entry 1 of section 2 is program slot 20; entry 2, Label1's text, gets a leading space.
    b.Slot(20);
    b.Caption(u"Label1", " ");
    for (const char16_t *c :
         {u"Label2", u"Files_he", u"New_po", u"Readfile_po", u"Savefile_po", u"DefaultDirectory_po",
          u"Exit_po", u"View_he", u"Opentable_po", u"Viewslope_po", u"Viewresults_po",
          u"Viewdata_po", u"Viewprimary_po", u"Deletebm_po"})
        b.Caption(c);
    for (const char16_t *c : {u"N3DChart_po", u"Cursors_he", u"CursorS_po", u"CursorE_po"})
        b.CaptionAndHint(c);
    for (const char16_t *c :
         {u"Notice_he", u"NewNotice", u"Readnotice", u"Savenotice", u"Print_he", u"Preview_po",
          u"Printall_po", u"Printer_po", u"Savebmp_po", u"Decelerometer_he", u"Setup", u"View",
          u"COM_he", u"SetCOMPort", u"COMTest", u"About_he", u"Aboutfirma_po", u"ReadRec"})
        b.Caption(c);
    // ReadRec's caption has just been read, so this copy sees the file's text; ReadRec's hint is
    // the next entry.
    b.Copy(Caption(w, u"Read_he"), Caption(w, u"ReadRec"));
    b.Hint(u"ReadRec");
    for (const char16_t *c : {u"Mlabel1", u"Mlabel2", u"Mlabel9", u"Mlabel10", u"All", u"Invert"})
        b.Caption(c);
    b.CaptionAndHint(u"Stopp");
    for (const char16_t *c : {u"Mlabel3", u"Mlabel4", u"Mlabel5", u"Mlabel6", u"Mlabel11",
                              u"Language_he", u"L1", u"L2", u"L3"})
        b.Caption(c);

    const std::pair<const char16_t *, const char16_t *> buttonHints[] = {
        {u"BitBtn1", u"Setup"},         {u"BitBtn2", u"View"},        {u"BitBtn3", u"COMTest"},
        {u"BitBtn4", u"Printall_po"},   {u"BitBtn5", u"New_po"},      {u"BitBtn6", u"Readfile_po"},
        {u"BitBtn7", u"Aboutfirma_po"}, {u"BitBtn8", u"Savefile_po"}, {u"BitBtn9", u"SetCOMPort"},
        {u"BitBtn10", u"Printer_po"},   {u"BitBtn11", u"NewNotice"},  {u"BitBtn12", u"Readnotice"},
        {u"BitBtn13", u"Savenotice"},
    };
    // Each toolbar button takes as its hint the caption of the menu item it stands for.
    for (const auto &[button, item] : buttonHints)
        b.Copy(Hint(w, button), Caption(w, item));
    b.Copy(Caption(w, u"Exit_he"), Caption(w, u"Exit_po"));
    // Mlabel13 is read in no section, so its text comes from the window as it is now, translated
    // through the own table; when that text exists, it is set over the heading read from the file
    // earlier.
    b.CopyOwn(Caption(w, u"Decelerometer_he"), Caption(w, u"Mlabel13"));
    // The headings are padded after the copies to Exit_he and Decelerometer_he, so those two are
    // padded as well.
    for (const char16_t *heading : {u"Exit_he", u"Files_he", u"Notice_he", u"Print_he", u"COM_he",
                                    u"Decelerometer_he", u"Language_he", u"About_he"})
        b.Fill(Caption(w, heading));
    // These targets mirror menu items and cursor buttons that were read under other names, and
    // they get no entries of their own.
    b.Copy(Caption(w, u"Neco1"), Caption(w, u"Deletebm_po"));
    b.Copy(Hint(w, u"BitBtn14"), Hint(w, u"CursorS_po"));
    b.Copy(Caption(w, u"Measstart1"), Caption(w, u"CursorS_po"));
    b.Copy(Hint(w, u"Measstart1"), Hint(w, u"CursorS_po"));
    b.Copy(Hint(w, u"BitBtn15"), Hint(w, u"CursorE_po"));
    b.Copy(Caption(w, u"Measend1"), Caption(w, u"CursorE_po"));
    b.Copy(Hint(w, u"Measend1"), Hint(w, u"CursorE_po"));
    b.Copy(Caption(w, u"Viewresults1"), Caption(w, u"Viewresults_po"));
    b.Copy(Hint(w, u"BitBtn16"), Hint(w, u"N3DChart_po"));
}

void SetupWindow(TListBuilder &b)
{
    const QStringView w = u"TForm3";
    b.Section(3, w);
    b.Caption(u"Label1", " ");
    for (const char16_t *c :
         {u"SetComPort", u"File_he", u"New_po", u"Read_setup_po", u"Write_setup_po",
          u"Read_logo_po", u"Exit_po", u"About_he", u"About_po"})
        b.Caption(c);
    b.Hint(u"Calib");
    b.Caption(u"Label2");
    b.Hint(u"Timestore");
    b.Caption(u"Label3");
    b.Hint(u"Startlimit");
    b.Caption(u"Label4");
    b.Hint(u"Contrast");
    for (const char16_t *c : {u"Condition", u"Light", u"Beep"})
        b.CaptionAndHint(c);
    for (const char16_t *c :
         {u"Label5", u"Label6", u"Label7", u"Label8", u"GroupBox3", u"GroupBox4"})
        b.Caption(c);
    for (const char16_t *c : {u"Filter", u"Write", u"Read", u"WRLogo", u"WRNLogo"})
        b.CaptionAndHint(c);
    // GroupBox3's caption is read a second time, from a later entry; Copy and m_set see this later
    // text.
    b.Caption(u"GroupBox3");
    b.CaptionAndHint(u"Acas");
    b.Hint(u"GroupBox3");
    b.Hint(u"BitBtn9");
    // Six entries, one for each item of the Condition list, items 0 to 5.
    for (int item = 0; item < 6; ++item)
        b.Item(u"Condition", item);
    b.Caption(u"Mlabel1");
    b.Caption(u"Mlabel2");
    b.Hint(u"RDNLogo");

    b.Copy(Hint(w, u"BitBtn7"), Caption(w, u"About_po"));
    b.Copy(Hint(w, u"BitBtn4"), Hint(w, u"Read"));
    b.Copy(Hint(w, u"BitBtn10"), Hint(w, u"Write"));
    b.Copy(Hint(w, u"BitBtn2"), Caption(w, u"Read_setup_po"));
    b.Copy(Hint(w, u"BitBtn3"), Caption(w, u"Write_setup_po"));
    const std::pair<const char16_t *, const char16_t *> captions[] = {
        {u"NewText", u"New_po"},
        {u"RDNLogo", u"Read_logo_po"},
        {u"Read_logo_po1", u"Read_logo_po"},
        {u"WRLogo_po", u"WRLogo"},
        {u"WRNLogo_po", u"WRNLogo"},
        {u"Writemenu1", u"Write"},
        {u"Readmenu1", u"Read"},
    };
    for (const auto &[target, source] : captions)
        b.Copy(Caption(w, target), Caption(w, source));
    for (const char16_t *heading : {u"File_he", u"Menu_he", u"Logo_he", u"COM1_he", u"About_he"})
        b.Fill(Caption(w, heading));
    // The language menu repeats the main window's texts, which were set earlier in this load.
    for (const char16_t *item : {u"Language_he", u"L1", u"L2", u"L3"})
        b.Copy(Caption(w, item), Caption(u"TForm2", item));
    const std::pair<const char16_t *, const char16_t *> items[] = {
        {u"Sst1", u"Label2"}, {u"Sdt1", u"Condition"}, {u"Stt1", u"Label3"}, {u"Ctt1", u"Label4"},
        {u"Bgt1", u"Light"},  {u"Beep1", u"Beep"},     {u"Txt1", u"Label5"}, {u"Txt2", u"Label6"},
        {u"Txt3", u"Label7"}, {u"Txt4", u"Label8"},    {u"Fdt1", u"Filter"},
    };
    // These targets take the captions of the matching controls on the same window.
    for (const auto &[target, source] : items)
        b.Copy(Caption(w, target), Caption(w, source));
}

void CalibrationWindow(TListBuilder &b)
{
    const QStringView w = u"TCalibForm";
    b.Section(4, w);
    for (const char16_t *c :
         {u"Return", u"Read", u"Print", u"Save", u"Load", u"Readall", u"Writeall"})
        b.CaptionAndHint(c);
    b.Caption(u"Correction");
    b.Caption(u"PassLabel");
    b.CaptionAndHint(u"Actual");
    b.CaptionAndHint(u"New");
    b.Caption(u"GBox1");
    b.Caption(u"GBox2");
    // These copies come after the Return and Print hints are read, so they see the file's texts.
    b.Copy(Hint(w, u"Return_pi"), Hint(w, u"Return"));
    b.Copy(Hint(w, u"Print_pi"), Hint(w, u"Print"));
}

void PortWindow(TListBuilder &b)
{
    b.Section(5, u"TCOMForm");
    for (const char16_t *c :
         {u"Label1", u"COM1L", u"OnLineBtn", u"Mlabel1", u"Mlabel2", u"FindBtn"})
        b.Caption(c);
}

void ResultsWindow(TListBuilder &b, bool viewSlope)
{
    b.Section(6, u"TDSPForm");
    for (const char16_t *c :
         {u"Label1",  u"Label2",  u"Label3",  u"Label4",  u"Label9",  u"Label10",  u"Label28",
          u"Label15", u"Label30", u"Label16", u"Label20", u"Label17", u"Label21",  u"Label24",
          u"Label26", u"Label13", u"Label31", u"Label33", u"Closed",  u"Closedno", u"Medium"})
        b.Caption(c);

    // The record list's grid headings are the results window's texts, read once more.
    b.Section(6, u"TViewForm");
    // Section 6 is read again from entry 1: column 11 takes entry 1 (Label1's text), column 12
    // entry 3, column 1 entry 7, and columns 2 to 10 entries 10 to 18.
    b.Cell(u"TBS", 0, 11);
    b.Skip(1);
    b.Cell(u"TBS", 0, 12);
    b.Skip(3);
    b.Cell(u"TBS", 0, 1);
    b.Skip(2);
    for (int column = 2; column <= 10; ++column) {
        // Without the slope view, column 10 shows "--" and its entry 18 is stepped over, so no
        // later target shifts.
        if (column == 10 && !viewSlope)
            b.Set(Cell(u"TViewForm", u"TBS", 0, 10), QStringLiteral("--")), b.Skip(1);
        else
            b.Cell(u"TBS", 0, column);
    }
}

void PrintoutTexts(TListBuilder &b)
{
    // Section 7 has no window; its 18 entries fill program slots 0 to 17.
    b.Section(7, u"");
    for (int slot = 0; slot <= 17; ++slot)
        b.Slot(slot);
}

void AboutWindow(TListBuilder &b)
{
    b.Section(8, u"TAboutBox");
    b.Caption(u"ProductName");
    // Entry 2 is split into lines on the raw bytes, before the code page conversion.
    if (const std::optional<QByteArrayView> text = b.Next())
        b.Set(Caption(u"TAboutBox", u"Comments"),
              FromCp1250(BreakContactLines(text->toByteArray())));
    b.Caption(u"Copyright");
    b.Caption(u"WWWLabel");
}

void RecordListWindow(TListBuilder &b)
{
    const QStringView w = u"TViewForm";
    b.Section(9, w);
    for (const char16_t *c : {u"UploadHead", u"New", u"Stopr"})
        b.CaptionAndHint(c);
    // No entry is read here: Label2 takes the main window's View caption with one leading space.
    b.Copy(Caption(w, u"Label2"), Caption(u"TForm2", u"View"), " ");
    b.CaptionAndHint(u"SaveView");
    b.CaptionAndHint(u"ReadView");
}

void ValuesTableWindow(TListBuilder &b)
{
    b.Section(10, u"TTableForm");
    for (const char16_t *c : {u"NewT", u"ExcelT", u"SaveT", u"CopyT", u"ReadT"})
        b.CaptionAndHint(c);
}

void RecordSelectWindow(TListBuilder &b)
{
    const QStringView w = u"TReadForm";
    b.Section(11, w);
    b.Caption(u"GroupBox1");
    // Only GroupBox1 comes from section 11; the three buttons repeat the main window's captions.
    for (const char16_t *c : {u"ReadRec", u"Invert", u"All"})
        b.Copy(Caption(w, c), Caption(u"TForm2", c));
}

void FolderWindow(TListBuilder &b)
{
    b.Section(12, u"TFolderForm");
    b.Caption(u"SaveBtn");
    b.CaptionAndHint(u"NewFolder");
    b.Hint(u"Gpath");
}

void PrimaryDataWindow(TListBuilder &b)
{
    b.Section(13, u"TPrimForm");
    b.Caption(u"Label1");
    b.Caption(u"Closed");
    b.Cell(u"TBS", 0, 1);
    b.Cell(u"TBS", 0, 2);
    // Entries 1 to 4 are the two captions and the two headings; entries 5 to 28 fill the first
    // column of rows 1 to 24.
    for (int row = 1; row <= 24; ++row)
        b.Cell(u"TBS", row, 1);
}

void LastCopies(TListBuilder &b)
{
    // These copies run after every section, so their sources from several windows are already set
    // in this load.
    b.Copy(Caption(u"TTeeChartForm", u"Closed"), Caption(u"TDSPForm", u"Closed"));
    b.Copy(Hint(u"TForm2", u"Calib"), Hint(u"TForm3", u"Calib"));
    b.Copy(Caption(u"TReadForm", u"Stopp"), Caption(u"TForm2", u"Stopp"));
    b.Copy(Hint(u"TReadForm", u"Stopp"), Hint(u"TForm2", u"Stopp"));
    b.Copy(Hint(u"TViewForm", u"Stopr"), Hint(u"TForm2", u"Stopp"));
    b.Copy(Hint(u"TReadForm", u"ReadRec"), Hint(u"TForm2", u"ReadRec"));
}

void OwnTexts(const TLanguagePlainText &text, int language, TLanguageTexts &out)
{
    // Reads pairs until column 0 or the chosen column lacks an entry; with language 0, both
    // lookups are the same.
    for (int entry = 1;; ++entry) {
        const std::optional<QByteArrayView> english = text.Entry(OwnTextsSection, entry, 0);
        const std::optional<QByteArrayView> chosen = text.Entry(OwnTextsSection, entry, language);
        if (!english || !chosen)
            break;
        out.OwnTexts.append({FromCp1250(*english), FromCp1250(*chosen)});
    }
}

// Window titles: the program title, with a suffix for the smaller windows (creation order).
void WindowTitles(const TCurrentText &current, const QHash<QString, QString> &own,
                  TLanguageTexts &out)
{
    const std::optional<QString> title =
        current ? current(Caption(u"TForm1", u"Label1")) : std::nullopt;
    if (!title)
        return;
    for (std::size_t i = 0; i < WindowClasses.size(); ++i) {
        const QString suffix = QString::fromUtf8(WindowTitleSuffixes[i]);
        out.Assignments.push_back(
            {{QLatin1String(WindowClasses[i]), QString(), TTextProperty::Title},
             *title + own.value(suffix, suffix)});
    }
}

void OwnCaptionTexts(TListBuilder &b)
{
    for (const TOwnCaption &caption : OwnCaptions())
        b.SetOwn(caption.Target, caption.English);
}

QHash<QString, QString> OwnTextTable(const TLanguageTexts &texts)
{
    QHash<QString, QString> table;
    for (const auto &[english, text] : texts.OwnTexts)
        if (!text.isEmpty())
            table.insert(english, text);
    return table;
}

} // namespace

TLanguageTexts LanguageTextsFromPlain(const TLanguagePlainText &text, int language, bool viewSlope,
                                      const TCurrentText &current)
{
    // Any other language number is read as 0, the column OwnTexts takes as English.
    if (language != 1 && language != 2)
        language = 0;
    TLanguageTexts out;
    // Own texts come first, because the builder needs their table while the sections are read.
    OwnTexts(text, language, out);
    const QHash<QString, QString> own = OwnTextTable(out);
    TListBuilder b(text, language, current, own, out);
    // The order is fixed: each function reads its own section, and copies rely on the sections
    // read before them.
    StartWindow(b);
    MainWindow(b);
    SetupWindow(b);
    CalibrationWindow(b);
    PortWindow(b);
    ResultsWindow(b, viewSlope);
    PrintoutTexts(b);
    AboutWindow(b);
    RecordListWindow(b);
    ValuesTableWindow(b);
    RecordSelectWindow(b);
    FolderWindow(b);
    PrimaryDataWindow(b);
    LastCopies(b);
    OwnCaptionTexts(b);
    return out;
}

TLanguageTexts LanguageTextsFromFile(QByteArrayView stored, int language, bool viewSlope,
                                     const TCurrentText &current)
{
    const QByteArray plain =
        UnscrambleLanguageText(stored.first(std::min(stored.size(), LanguageFileReadLimit)));
    // An empty plain text sets no window text; only titles are made, with English suffixes, since
    // the own table is empty.
    if (plain.isEmpty()) {
        TLanguageTexts out;
        WindowTitles(current, {}, out);
        return out;
    }
    TLanguageTexts texts =
        LanguageTextsFromPlain(TLanguagePlainText(plain), language, viewSlope, current);
    // The titles come first, as the windows get them before any text of the sections.
    TLanguageTexts titles;
    // The titles are built after the sections, so their suffixes use this load's own table.
    WindowTitles(current, OwnTextTable(texts), titles);
    texts.Assignments.insert(texts.Assignments.begin(),
                             std::make_move_iterator(titles.Assignments.begin()),
                             std::make_move_iterator(titles.Assignments.end()));
    return texts;
}

} // namespace qx
