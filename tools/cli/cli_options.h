#pragma once
// The options the commands share, each defined once, and the reading of those that evaluate one
// archive file.
#include "cli_command.h"

#include <QString>

#include <optional>

namespace qxcli {

// Options of the commands that evaluate one archive file.
TCliOption WidthOption();   // --width W
TCliOption CursorsOption(); // --cursors A,B
TCliOption SlopeOption();   // --slope
TCliOption SepOption();     // --sep semicolon|tab
TCliOption EuOption();      // --eu
// Options of the commands that talk to the instrument.
TCliOption PortOption();    // --port N
TCliOption RecordsOption(); // --records LIST
TCliOption FolderOption();  // --folder DIR
TCliOption DesOption();     // --des OUT.des
TCliOption V8Option();      // --v8
TCliOption QuietOption();   // --quiet: no progress display on standard error
// Options of the language texts.
TCliOption LanguageOption();     // --language 0|1|2
TCliOption LanguageFileOption(); // --file PATH
// Options of the page.
TCliOption BmpOption(); // --bmp OUT.bmp
TCliOption PdfOption(); // --pdf OUT.pdf
TCliOption DpiOption(); // --dpi N
// Options of the brake analysis.
TCliOption CategoryOption();   // --category C
TCliOption BrakeOption();      // --brake service|secondary|parking
TCliOption RegisteredOption(); // --registered YYYY-MM-DD
TCliOption LimitsOption();     // --limits FILE
TCliOption CsvOption();        // --csv
// Options of the calibration commands.
TCliOption OutOption();        // --out FILE
TCliOption AccessWordOption(); // --access-word W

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
