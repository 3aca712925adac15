/*
 * Defines each option the commands share once, as a constant that builds a new option every time
 * it is called, and reads the options of the commands that evaluate one archive file into a
 * TRecordOptions. ParseRecordOptions takes the file from the first positional argument, then
 * checks --width, --sep, --slope, --eu and --cursors in that order. Each bad value stops it with a
 * message. --cursors must come after --width because a pixel position is divided by the width
 * already chosen.
 */
#include "cli_options.h"

namespace qxcli {
namespace {

// "0.25" is a fraction of the image width; "300px" a click position, taken as X / W in single
// precision exactly as a click on the graph stores it.
bool ParseCursor(const QString &text, int width, TCursorArg &out)
{
    // Returns false, leaving out unchanged, for anything other than a non-negative pixel count
    // with "px" or a fraction from 0 to 1.
    bool ok = false;
    if (text.endsWith(QLatin1String("px"))) {
        const int x = text.chopped(2).toInt(&ok);
        if (!ok || x < 0)
            return false;
        // With --width 600, "300px" gives 300 / 600 = 0.5; with the default width 870 it gives
        // about 0.3448, rounded to single precision.
        out.Fraction = float(x) / float(width);
        return true;
    }
    const double f = text.toDouble(&ok);
    // Written as a negated range test so that a value which is not a number also fails.
    if (!ok || !(f >= 0.0 && f <= 1.0))
        return false;
    out.Fraction = float(f);
    return true;
}

} // namespace

TCliOption TSharedOption::operator()() const
{
    // An empty ValueName makes the option a switch with no value. The option comes back not
    // required; a command's table entry wraps it in Required() when it needs it.
    return {QCommandLineOption(QString::fromLatin1(Name), QString::fromLatin1(Description),
                               QString::fromLatin1(ValueName)),
            false};
}

const TSharedOption WidthOption{"width",
                                "the graph image width in pixels, 1 to 16000 (default 870)", "W"};
const TSharedOption CursorsOption{
    "cursors",
    "places the start and end cursor as clicks on the graph would: fractions of the "
    "image width (0.25) or pixel positions (300px)",
    "A,B"};
const TSharedOption BmpOption{
    "bmp", "writes the 4-bit bitmap file \"Save to bmp\" writes (- for standard output)",
    "OUT.bmp"};
const TSharedOption PdfOption{
    "pdf",
    "writes the page \"Print all\" prints on an A4 printer, as a PDF (- for standard "
    "output)",
    "OUT.pdf"};
const TSharedOption DpiOption{
    "dpi", "the printer's dots per inch for --pdf, 72 to 2400 (default 600)", "N"};
const TSharedOption SlopeOption{"slope", "the results with the slope shown"};
const TSharedOption SepOption{"sep", "the cell separator (default semicolon)", "semicolon|tab"};
const TSharedOption EuOption{"eu", "decimal commas in the deceleration and external columns"};
const TSharedOption PortOption{
    "port",
    "COM N, 1 to 99, found as the program finds it: QX4718_COM<N>, INICom.map in the "
    "program folder (the executable's folder or QX4718_PROGRAM_FOLDER), or the "
    "default device table",
    "N"};
const TSharedOption RecordsOption{
    "records", "the records to read, such as 1,5,128 or 3-7 (default 1)", "LIST"};
const TSharedOption FolderOption{"folder", "the folder each record is archived into", "DIR"};
const TSharedOption DesOption{"des", "writes the setup file OUT.des instead of printing its text",
                              "OUT.des"};
const TSharedOption V8Option{"v8", "packs the picture for a V8 instrument (default V9)"};
const TSharedOption QuietOption{"quiet", "shows no progress on standard error"};
const TSharedOption LanguageOption{"language", "0 English, 1 Czech, 2 Slovak (3 to 5 read English)",
                                   "N"};
const TSharedOption LanguageFileOption{
    "file", "the language file (default: QX4718R.QXx of the program folder)", "PATH"};
const TSharedOption CategoryOption{
    "category",
    "the vehicle category as the limits file names it (M1, N1, ...); with --brake it "
    "gives the verdict",
    "C"};
const TSharedOption BrakeOption{"brake", "the brake the record tests", "service|secondary|parking"};
const TSharedOption RegisteredOption{
    "registered",
    "the vehicle's date of first registration; without it only the limits bounded by no date "
    "apply",
    "YYYY-MM-DD"};
const TSharedOption LimitsOption{
    "limits", "the limits file (default: QX4718RLimits.txt of the program folder)", "FILE"};
const TSharedOption CsvOption{"csv", "one CSV row per file, also for a single file"};
const TSharedOption OutOption{"out", "the file the result is written to", "FILE"};
const TSharedOption AccessWordOption{
    "access-word", "the calibration access word (default: the word the program folder remembers)",
    "W"};

bool ParseRecordOptions(const TCliCall &call, TRecordOptions &out, QString &error)
{
    // An empty string when no positional argument was given.
    out.File = call.Arguments().value(0);
    // The check is skipped when --width is absent or outside the command's set, so Width keeps its
    // default of 870.
    if (call.IsSet(WidthOption())) {
        bool ok = false;
        out.Width = call.Value(WidthOption()).toInt(&ok);
        if (!ok || out.Width < 1 || out.Width > 16000) {
            error = QStringLiteral("--width takes a whole number from 1 to 16000");
            return false;
        }
    }
    if (call.IsSet(SepOption())) {
        out.Separator = call.Value(SepOption());
        if (out.Separator != QLatin1String("semicolon") && out.Separator != QLatin1String("tab")) {
            error = QStringLiteral("--sep takes semicolon or tab");
            return false;
        }
    }
    // IsSet is false for an option outside the command's set, so a command without --slope or --eu
    // always gets false here.
    out.Slope = call.IsSet(SlopeOption());
    out.Eu = call.IsSet(EuOption());
    // An empty value means no cursors; CursorA and CursorB then stay unset.
    const QString cursors = call.Value(CursorsOption());
    if (!cursors.isEmpty()) {
        // "0.1,0.2,0.3" splits into three parts and is refused. Each part is trimmed, so "0.25,
        // 300px" is accepted.
        const QStringList parts = cursors.split(QLatin1Char(','));
        TCursorArg a, b;
        if (parts.size() != 2 || !ParseCursor(parts[0].trimmed(), out.Width, a) ||
            !ParseCursor(parts[1].trimmed(), out.Width, b)) {
            error = QStringLiteral(
                "--cursors takes A,B: fractions from 0 to 1 or pixel positions like 300px");
            return false;
        }
        // Both cursors are stored only after both parse, so a rejected value never leaves just one
        // of them set.
        out.CursorA = a;
        out.CursorB = b;
    }
    return true;
}

} // namespace qxcli
