#include "app/language_lists.h"

#include "app/language_cipher.h"
#include "app/own_captions.h"
#include "common/cp1250.h"

#include <QHash>

namespace qx {

const std::array<const char *, 16> WindowClasses = {
    "TForm1",      "TForm2",        "TForm3",       "TAboutBox",  "TViewForm", "TCalibForm",
    "TCOMForm",    "TDSPForm",      "TPreviewForm", "TTableForm", "TReadForm", "TCalViewForm",
    "TFolderForm", "TTeeChartForm", "THourForm",    "TPrimForm",
};

QString TTextTarget::Name() const
{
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
    return name;
}

size_t qHash(const TTextTarget &target, size_t seed)
{
    return qHashMulti(seed, target.Window, target.Control, int(target.Property), target.Row,
                      target.Column);
}

QByteArray BreakContactLines(QByteArray text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QByteArrayView rest = QByteArrayView(text).sliced(i);
        if (rest.startsWith("Tel") || rest.startsWith("Ema") || rest.startsWith("E-M"))
            text[i - 1] = '\r';
    }
    return text;
}

namespace {

TTextTarget Caption(const char *window, const char *control)
{
    return {QLatin1String(window), QLatin1String(control), TTextProperty::Caption};
}
TTextTarget Hint(const char *window, const char *control)
{
    return {QLatin1String(window), QLatin1String(control), TTextProperty::Hint};
}
TTextTarget Cell(const char *window, const char *control, int row, int column)
{
    return {QLatin1String(window), QLatin1String(control), TTextProperty::Cell, row, column};
}

// Walks the sections in the order of the lists; every call that takes an entry moves on by one.
class TListBuilder {
public:
    TListBuilder(const TLanguagePlainText &text, int language, const TCurrentText &current,
                 const QHash<QString, QString> &own, TLanguageTexts &out)
        : m_text(text), m_language(language), m_current(current), m_own(own), m_out(out)
    {}

    void Section(int number, const char *window)
    {
        m_section = number;
        m_entry = 0;
        m_window = window;
    }
    std::optional<QByteArray> Next() { return m_text.Entry(m_section, ++m_entry, m_language); }
    void Skip(int entries) { m_entry += entries; }

    void Caption(const char *control, const char *prefix = "")
    {
        Take(qx::Caption(m_window, control), prefix);
    }
    void Hint(const char *control) { Take(qx::Hint(m_window, control)); }
    void CaptionAndHint(const char *control)
    {
        Caption(control);
        Hint(control);
    }
    void Item(const char *control, int index)
    {
        Take({QLatin1String(m_window), QLatin1String(control), TTextProperty::Item, index});
    }
    void Cell(const char *control, int row, int column)
    {
        Take(qx::Cell(m_window, control, row, column));
    }
    void Slot(int slot)
    {
        if (const std::optional<QByteArray> text = Next())
            m_out.ProgramTexts.push_back({slot, *text});
    }
    void Take(const TTextTarget &target, const char *prefix = "")
    {
        if (const std::optional<QByteArray> text = Next())
            Set(target, QLatin1String(prefix) + FromCp1250(*text));
    }

    void Set(const TTextTarget &target, const QString &text)
    {
        m_set.insert(target, text);
        m_out.Assignments.push_back({target, text});
    }
    std::optional<QString> Text(const TTextTarget &target) const
    {
        const auto found = m_set.constFind(target);
        if (found != m_set.constEnd())
            return *found;
        return m_current ? m_current(target) : std::nullopt;
    }
    void Copy(const TTextTarget &target, const TTextTarget &source, const char *prefix = "")
    {
        if (const std::optional<QString> text = Text(source))
            Set(target, QLatin1String(prefix) + *text);
    }
    // A text the file's window sections never set, in the chosen language.
    void CopyOwn(const TTextTarget &target, const TTextTarget &source)
    {
        if (const std::optional<QString> text = Text(source))
            Set(target, m_own.value(*text, *text));
    }
    void SetOwn(const TTextTarget &target, const char *english)
    {
        const QString key = QString::fromUtf8(english);
        Set(target, m_own.value(key, key));
    }
    // Menu headings are filled with spaces to a common width; longer ones stay.
    void Fill(const TTextTarget &heading)
    {
        const std::optional<QString> text = Text(heading);
        if (text && text->size() < HeadingWidth)
            Set(heading, text->leftJustified(HeadingWidth, QLatin1Char(' ')));
    }

private:
    const TLanguagePlainText &m_text;
    int m_language;
    const TCurrentText &m_current;
    const QHash<QString, QString> &m_own;
    TLanguageTexts &m_out;
    // Keyed by the target itself: a name built for every text would cost more than the text.
    QHash<TTextTarget, QString> m_set;
    int m_section = 0;
    int m_entry = 0;
    const char *m_window = "";
};

void StartWindow(TListBuilder &b)
{
    b.Section(1, "TForm1");
    for (const char *label : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"})
        b.Caption(label);
    for (int slot : {22, 23, 24})
        b.Slot(slot);
}

void MainWindow(TListBuilder &b)
{
    const char *const w = "TForm2";
    b.Section(2, w);
    b.Slot(20);
    b.Caption("Label1", " ");
    for (const char *c :
         {"Label2", "Files_he", "New_po", "Readfile_po", "Savefile_po", "DefaultDirectory_po",
          "Exit_po", "View_he", "Opentable_po", "Viewslope_po", "Viewresults_po", "Viewdata_po",
          "Viewprimary_po", "Deletebm_po"})
        b.Caption(c);
    for (const char *c : {"N3DChart_po", "Cursors_he", "CursorS_po", "CursorE_po"})
        b.CaptionAndHint(c);
    for (const char *c :
         {"Notice_he", "NewNotice", "Readnotice", "Savenotice", "Print_he", "Preview_po",
          "Printall_po", "Printer_po", "Savebmp_po", "Decelerometer_he", "Setup", "View", "COM_he",
          "SetCOMPort", "COMTest", "About_he", "Aboutfirma_po", "ReadRec"})
        b.Caption(c);
    b.Copy(Caption(w, "Read_he"), Caption(w, "ReadRec"));
    b.Hint("ReadRec");
    for (const char *c : {"Mlabel1", "Mlabel2", "Mlabel9", "Mlabel10", "All", "Invert"})
        b.Caption(c);
    b.CaptionAndHint("Stopp");
    for (const char *c :
         {"Mlabel3", "Mlabel4", "Mlabel5", "Mlabel6", "Mlabel11", "Language_he", "L1", "L2", "L3"})
        b.Caption(c);

    const std::pair<const char *, const char *> buttonHints[] = {
        {"BitBtn1", "Setup"},         {"BitBtn2", "View"},        {"BitBtn3", "COMTest"},
        {"BitBtn4", "Printall_po"},   {"BitBtn5", "New_po"},      {"BitBtn6", "Readfile_po"},
        {"BitBtn7", "Aboutfirma_po"}, {"BitBtn8", "Savefile_po"}, {"BitBtn9", "SetCOMPort"},
        {"BitBtn10", "Printer_po"},   {"BitBtn11", "NewNotice"},  {"BitBtn12", "Readnotice"},
        {"BitBtn13", "Savenotice"},
    };
    for (const auto &[button, item] : buttonHints)
        b.Copy(Hint(w, button), Caption(w, item));
    b.Copy(Caption(w, "Exit_he"), Caption(w, "Exit_po"));
    b.CopyOwn(Caption(w, "Decelerometer_he"), Caption(w, "Mlabel13"));
    for (const char *heading : {"Exit_he", "Files_he", "Notice_he", "Print_he", "COM_he",
                                "Decelerometer_he", "Language_he", "About_he"})
        b.Fill(Caption(w, heading));
    b.Copy(Caption(w, "Neco1"), Caption(w, "Deletebm_po"));
    b.Copy(Hint(w, "BitBtn14"), Hint(w, "CursorS_po"));
    b.Copy(Caption(w, "Measstart1"), Caption(w, "CursorS_po"));
    b.Copy(Hint(w, "Measstart1"), Hint(w, "CursorS_po"));
    b.Copy(Hint(w, "BitBtn15"), Hint(w, "CursorE_po"));
    b.Copy(Caption(w, "Measend1"), Caption(w, "CursorE_po"));
    b.Copy(Hint(w, "Measend1"), Hint(w, "CursorE_po"));
    b.Copy(Caption(w, "Viewresults1"), Caption(w, "Viewresults_po"));
    b.Copy(Hint(w, "BitBtn16"), Hint(w, "N3DChart_po"));
}

void SetupWindow(TListBuilder &b)
{
    const char *const w = "TForm3";
    b.Section(3, w);
    b.Caption("Label1", " ");
    for (const char *c : {"SetComPort", "File_he", "New_po", "Read_setup_po", "Write_setup_po",
                          "Read_logo_po", "Exit_po", "About_he", "About_po"})
        b.Caption(c);
    b.Hint("Calib");
    b.Caption("Label2");
    b.Hint("Timestore");
    b.Caption("Label3");
    b.Hint("Startlimit");
    b.Caption("Label4");
    b.Hint("Contrast");
    for (const char *c : {"Condition", "Light", "Beep"})
        b.CaptionAndHint(c);
    for (const char *c : {"Label5", "Label6", "Label7", "Label8", "GroupBox3", "GroupBox4"})
        b.Caption(c);
    for (const char *c : {"Filter", "Write", "Read", "WRLogo", "WRNLogo"})
        b.CaptionAndHint(c);
    b.Caption("GroupBox3");
    b.CaptionAndHint("Acas");
    b.Hint("GroupBox3");
    b.Hint("BitBtn9");
    for (int item = 0; item < 6; ++item)
        b.Item("Condition", item);
    b.Caption("Mlabel1");
    b.Caption("Mlabel2");
    b.Hint("RDNLogo");

    b.Copy(Hint(w, "BitBtn7"), Caption(w, "About_po"));
    b.Copy(Hint(w, "BitBtn4"), Hint(w, "Read"));
    b.Copy(Hint(w, "BitBtn10"), Hint(w, "Write"));
    b.Copy(Hint(w, "BitBtn2"), Caption(w, "Read_setup_po"));
    b.Copy(Hint(w, "BitBtn3"), Caption(w, "Write_setup_po"));
    const std::pair<const char *, const char *> captions[] = {
        {"NewText", "New_po"},   {"RDNLogo", "Read_logo_po"}, {"Read_logo_po1", "Read_logo_po"},
        {"WRLogo_po", "WRLogo"}, {"WRNLogo_po", "WRNLogo"},   {"Writemenu1", "Write"},
        {"Readmenu1", "Read"},
    };
    for (const auto &[target, source] : captions)
        b.Copy(Caption(w, target), Caption(w, source));
    for (const char *heading : {"File_he", "Menu_he", "Logo_he", "COM1_he", "About_he"})
        b.Fill(Caption(w, heading));
    for (const char *item : {"Language_he", "L1", "L2", "L3"})
        b.Copy(Caption(w, item), Caption("TForm2", item));
    const std::pair<const char *, const char *> items[] = {
        {"Sst1", "Label2"}, {"Sdt1", "Condition"}, {"Stt1", "Label3"}, {"Ctt1", "Label4"},
        {"Bgt1", "Light"},  {"Beep1", "Beep"},     {"Txt1", "Label5"}, {"Txt2", "Label6"},
        {"Txt3", "Label7"}, {"Txt4", "Label8"},    {"Fdt1", "Filter"},
    };
    for (const auto &[target, source] : items)
        b.Copy(Caption(w, target), Caption(w, source));
}

void CalibrationWindow(TListBuilder &b)
{
    const char *const w = "TCalibForm";
    b.Section(4, w);
    for (const char *c : {"Return", "Read", "Print", "Save", "Load", "Readall", "Writeall"})
        b.CaptionAndHint(c);
    b.Caption("Correction");
    b.Caption("PassLabel");
    b.CaptionAndHint("Actual");
    b.CaptionAndHint("New");
    b.Caption("GBox1");
    b.Caption("GBox2");
    b.Copy(Hint(w, "Return_pi"), Hint(w, "Return"));
    b.Copy(Hint(w, "Print_pi"), Hint(w, "Print"));
}

void PortWindow(TListBuilder &b)
{
    b.Section(5, "TCOMForm");
    for (const char *c : {"Label1", "COM1L", "OnLineBtn", "Mlabel1", "Mlabel2", "FindBtn"})
        b.Caption(c);
}

void ResultsWindow(TListBuilder &b, bool viewSlope)
{
    b.Section(6, "TDSPForm");
    for (const char *c :
         {"Label1",  "Label2",  "Label3",  "Label4",  "Label9",  "Label10",  "Label28",
          "Label15", "Label30", "Label16", "Label20", "Label17", "Label21",  "Label24",
          "Label26", "Label13", "Label31", "Label33", "Closed",  "Closedno", "Medium"})
        b.Caption(c);

    // The record list's grid headings are the results window's texts, read once more.
    b.Section(6, "TViewForm");
    b.Cell("TBS", 0, 11);
    b.Skip(1);
    b.Cell("TBS", 0, 12);
    b.Skip(3);
    b.Cell("TBS", 0, 1);
    b.Skip(2);
    for (int column = 2; column <= 10; ++column) {
        if (column == 10 && !viewSlope)
            b.Set(Cell("TViewForm", "TBS", 0, 10), QStringLiteral("--")), b.Skip(1);
        else
            b.Cell("TBS", 0, column);
    }
}

void PrintoutTexts(TListBuilder &b)
{
    b.Section(7, "");
    for (int slot = 0; slot <= 17; ++slot)
        b.Slot(slot);
}

void AboutWindow(TListBuilder &b)
{
    b.Section(8, "TAboutBox");
    b.Caption("ProductName");
    if (const std::optional<QByteArray> text = b.Next())
        b.Set(Caption("TAboutBox", "Comments"), FromCp1250(BreakContactLines(*text)));
    b.Caption("Copyright");
    b.Caption("WWWLabel");
}

void RecordListWindow(TListBuilder &b)
{
    const char *const w = "TViewForm";
    b.Section(9, w);
    for (const char *c : {"UploadHead", "New", "Stopr"})
        b.CaptionAndHint(c);
    b.Copy(Caption(w, "Label2"), Caption("TForm2", "View"), " ");
    b.CaptionAndHint("SaveView");
    b.CaptionAndHint("ReadView");
}

void ValuesTableWindow(TListBuilder &b)
{
    b.Section(10, "TTableForm");
    for (const char *c : {"NewT", "ExcelT", "SaveT", "CopyT", "ReadT"})
        b.CaptionAndHint(c);
}

void RecordSelectWindow(TListBuilder &b)
{
    const char *const w = "TReadForm";
    b.Section(11, w);
    b.Caption("GroupBox1");
    for (const char *c : {"ReadRec", "Invert", "All"})
        b.Copy(Caption(w, c), Caption("TForm2", c));
}

void FolderWindow(TListBuilder &b)
{
    b.Section(12, "TFolderForm");
    b.Caption("SaveBtn");
    b.CaptionAndHint("NewFolder");
    b.Hint("Gpath");
}

void PrimaryDataWindow(TListBuilder &b)
{
    b.Section(13, "TPrimForm");
    b.Caption("Label1");
    b.Caption("Closed");
    b.Cell("TBS", 0, 1);
    b.Cell("TBS", 0, 2);
    for (int row = 1; row <= 24; ++row)
        b.Cell("TBS", row, 1);
}

void LastCopies(TListBuilder &b)
{
    b.Copy(Caption("TTeeChartForm", "Closed"), Caption("TDSPForm", "Closed"));
    b.Copy(Hint("TForm2", "Calib"), Hint("TForm3", "Calib"));
    b.Copy(Caption("TReadForm", "Stopp"), Caption("TForm2", "Stopp"));
    b.Copy(Hint("TReadForm", "Stopp"), Hint("TForm2", "Stopp"));
    b.Copy(Hint("TViewForm", "Stopr"), Hint("TForm2", "Stopp"));
    b.Copy(Hint("TReadForm", "ReadRec"), Hint("TForm2", "ReadRec"));
}

void OwnTexts(const TLanguagePlainText &text, int language, TLanguageTexts &out)
{
    for (int entry = 1;; ++entry) {
        const std::optional<QByteArray> english = text.Entry(OwnTextsSection, entry, 0);
        const std::optional<QByteArray> chosen = text.Entry(OwnTextsSection, entry, language);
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
        current ? current(Caption("TForm1", "Label1")) : std::nullopt;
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
    if (language != 1 && language != 2)
        language = 0;
    TLanguageTexts out;
    OwnTexts(text, language, out);
    const QHash<QString, QString> own = OwnTextTable(out);
    TListBuilder b(text, language, current, own, out);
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
    if (plain.isEmpty()) {
        TLanguageTexts out;
        WindowTitles(current, {}, out);
        return out;
    }
    TLanguageTexts texts =
        LanguageTextsFromPlain(TLanguagePlainText(plain), language, viewSlope, current);
    // The titles come first, as the windows get them before any text of the sections.
    TLanguageTexts out;
    WindowTitles(current, OwnTextTable(texts), out);
    out.Assignments.insert(out.Assignments.end(), texts.Assignments.begin(),
                           texts.Assignments.end());
    out.ProgramTexts = std::move(texts.ProgramTexts);
    out.OwnTexts = std::move(texts.OwnTexts);
    return out;
}

} // namespace qx
