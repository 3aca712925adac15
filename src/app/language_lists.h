#pragma once
// Which control of which window takes which entry of the language file, with the copies between
// controls and the filled menu headings: the file and a language in, a list of assignments out.
#include "app/language_plain_text.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace qx {

enum class TTextProperty { Caption, Hint, Title, Item, Cell };

struct TTextTarget {
    QString Window;  // window class, "TForm2"
    QString Control; // object name; empty for the window title
    TTextProperty Property = TTextProperty::Caption;
    int Row = 0; // radio-group item or grid row
    int Column = 0;

    // "TForm2.ReadRec.caption", "TForm2.title", "TForm3.Condition.item0", "TViewForm.TBS.cell0,11"
    QString Name() const;

    bool operator==(const TTextTarget &other) const
    {
        return Window == other.Window && Control == other.Control && Property == other.Property &&
               Row == other.Row && Column == other.Column;
    }
};
size_t qHash(const TTextTarget &target, size_t seed = 0);

struct TTextAssignment {
    TTextTarget Target;
    QString Text;
};

struct TLanguageTexts {
    std::vector<TTextAssignment> Assignments; // in the order they are made
    std::vector<QPair<int, QByteArray>> ProgramTexts;
    // The program's own texts: English line and the chosen language's line, in file order.
    QList<QPair<QString, QString>> OwnTexts;
};

// The text a control shows now, for copies whose source the file did not set in this load (and
// for the program title, the start window's Label1 caption); nothing when it is not known.
using TCurrentText = std::function<std::optional<QString>(const TTextTarget &)>;

// Entries each of the thirteen sections must hold.
constexpr std::array<int, 13> SectionEntryCounts = {10, 60, 53, 22, 6, 21, 18, 4, 10, 10, 1, 4, 28};
// The section after the thirteen: the program's own texts, any number of triples.
constexpr int OwnTextsSection = 14;
constexpr int HeadingWidth = 15;

// The window classes in creation order.
extern const std::array<const char *, 16> WindowClasses;

// Everything a load of the stored file sets for a language (any value but 1 and 2 reads
// English): the window titles, then, unless the file is empty, the thirteen lists. An entry the
// file lacks sets nothing.
TLanguageTexts LanguageTextsFromFile(QByteArrayView stored, int language, bool viewSlope,
                                     const TCurrentText &current);
// The thirteen lists and the program's own texts on a plain text.
TLanguageTexts LanguageTextsFromPlain(const TLanguagePlainText &text, int language, bool viewSlope,
                                      const TCurrentText &current);

// Puts a line break before every "Tel", "Ema" and "E-M" that has a character before it.
QByteArray BreakContactLines(QByteArray text);

} // namespace qx
