#pragma once
// The options the commands share, each defined once, and the reading of those that evaluate one
// archive file.
#include "cli_command.h"

#include <QString>

#include <optional>

namespace qxcli {

// An option the commands share: its name, what it does and the name of its value (empty for a
// switch). Called, it gives the option: PortOption().
struct TSharedOption {
    const char *Name;
    const char *Description;
    const char *ValueName = "";

    TCliOption operator()() const;
};

// Options of the commands that evaluate one archive file.
extern const TSharedOption WidthOption;   // --width W
extern const TSharedOption CursorsOption; // --cursors A,B
extern const TSharedOption SlopeOption;   // --slope
extern const TSharedOption SepOption;     // --sep semicolon|tab
extern const TSharedOption EuOption;      // --eu
// Options of the commands that talk to the instrument.
extern const TSharedOption PortOption;    // --port N
extern const TSharedOption RecordsOption; // --records LIST
extern const TSharedOption FolderOption;  // --folder DIR
extern const TSharedOption DesOption;     // --des OUT.des
extern const TSharedOption V8Option;      // --v8
extern const TSharedOption QuietOption;   // --quiet: no progress display on standard error
// Options of the language texts.
extern const TSharedOption LanguageOption;     // --language 0|1|2
extern const TSharedOption LanguageFileOption; // --file PATH
// Options of the page.
extern const TSharedOption BmpOption; // --bmp OUT.bmp
extern const TSharedOption PdfOption; // --pdf OUT.pdf
extern const TSharedOption DpiOption; // --dpi N
// Options of the brake analysis.
extern const TSharedOption CategoryOption;   // --category C
extern const TSharedOption BrakeOption;      // --brake service|secondary|parking
extern const TSharedOption RegisteredOption; // --registered YYYY-MM-DD
extern const TSharedOption LimitsOption;     // --limits FILE
extern const TSharedOption CsvOption;        // --csv
// Options of the calibration commands.
extern const TSharedOption OutOption;        // --out FILE
extern const TSharedOption AccessWordOption; // --access-word W

struct TCursorArg {
    float Fraction = 0.0f; // of the image width
};

struct TRecordOptions {
    QString File;
    int Width = 870;
    int Height = 400;
    bool Slope = false;
    bool Eu = false;
    QString Separator = QStringLiteral("semicolon");
    std::optional<TCursorArg> CursorA;
    std::optional<TCursorArg> CursorB;
};

// The file and whichever of --width, --cursors, --slope, --sep and --eu the command takes. On a bad
// value returns false with a message.
bool ParseRecordOptions(const TCliCall &call, TRecordOptions &out, QString &error);

} // namespace qxcli
