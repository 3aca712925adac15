#include "cli_commands.h"

#include "cli_options.h"
#include "commands.h"

namespace qxcli {

// The command table. A name of two words ("menu read") is a command with a subcommand; both are
// given on the command line. To add a command NAME:
//  1. write `int RunName(const TCliCall &call)` in command_NAME.cpp (CMake picks up every
//     command_*.cpp) and declare it in commands.h;
//  2. add one entry below: name, positional arguments, one-sentence summary, option set, run
//     function. An option used by more than one command is defined once in cli_options.cpp;
//     wrap it in Required() when the command cannot do without it.
// Arguments are words that must be given ("FILE.dec"), may be given ("[FILE]"), or a last
// "[ARG...]" that takes any number. The parser then gives the command its --help, rejects
// unknown options and missing arguments with exit code 2, and the overview of
// "qx4718r-cli --help" lists it. In the run function read the options with
// call.Value()/IsSet(), report a bad value with `return call.UsageError(...)` (exit 2) and a
// failure with `return call.Failure(...)` (exit 1).
const std::vector<TCommand> &CliCommands()
{
    static const std::vector<TCommand> commands = {
        {"results",
         "FILE.dec",
         "the results window's value labels, one \"LabelN<TAB>text\" a line",
         {WidthOption(), CursorsOption(), SlopeOption()},
         RunResults},
        {"table",
         "FILE.dec",
         "the values table exactly as \"Save table\" writes it (Windows-1250, CR LF)",
         {SepOption(), EuOption(), SlopeOption(), WidthOption(), CursorsOption()},
         RunTable},
        {"primary",
         "FILE.dec",
         "the primary data rows, one \"row<TAB>description<TAB>value\" a line",
         {WidthOption(), CursorsOption()},
         RunPrimary},
        {"link-test",
         "",
         "attention and identity exchange on COM N; prints the instrument's identity text",
         {Required(PortOption())},
         RunLinkTest},
        {"ports",
         "",
         "tries COM 1 to COM 99 as \"Find COM\" does: one \"COM N<TAB>device<TAB>status\" line "
         "per port that exists or was named (found, whether the instrument answers there, not a "
         "serial port, or why it did not open), then \"Find COM<TAB>COM N\" for the port it "
         "would choose (exit 0) or \"Find COM<TAB>none\" (exit 1)",
         {},
         RunPorts},
        {"read",
         "",
         "reads records as the main window's \"Read\" does and archives each into DIR; one line "
         "per record",
         {Required(PortOption()), RecordsOption(), Required(FolderOption()), QuietOption()},
         RunRead},
        {"menu read",
         "",
         "reads the instrument's settings block and prints it as a setup file (*.des) holds it",
         {Required(PortOption()), DesOption()},
         RunMenuRead},
        {"menu write",
         "FILE.des",
         "writes a setup file's settings block to the instrument and sets its clock, as \"Write "
         "menu\" does",
         {Required(PortOption())},
         RunMenuWrite},
        {"logo write",
         "FILE.bmp",
         "writes the picture's top-left 200 x 40 pixels into the instrument's logo memory",
         {Required(PortOption()), V8Option(), QuietOption()},
         RunLogoWrite},
        {"logo erase", "", "erases the instrument's logo", {Required(PortOption())}, RunLogoErase},
        {"list",
         "",
         "reads the instrument's record list as the record list window's \"Read\" does and prints "
         "it exactly as \"Save View\" writes it (Windows-1250, CR LF); an entry whose reply comes "
         "incomplete is no row and is named on standard error, and the command then exits 1; a "
         "read that fails part-way prints the rows read so far before its failure line",
         {Required(PortOption()), SepOption(), EuOption(), SlopeOption(), QuietOption()},
         RunList},
        {"texts",
         "",
         "the texts a language load sets, one \"Window.Control.property<TAB>text\" a line in the "
         "loader's order, then \"ProgramTexts.N<TAB>text\", then the program's own texts as "
         "\"OwnText<TAB>English<TAB>text\"; the file is the program folder's "
         "QX4718R.QXx unless given, the language English unless given; --slope shows the record "
         "list's slope heading",
         {LanguageOption(), LanguageFileOption(), SlopeOption()},
         RunTexts},
        {"page",
         "FILE.dec",
         "the record's printed page: the bitmap file \"Save to bmp\" writes (--bmp), or the page "
         "\"Print all\" prints on an A4 printer of N dots per inch as a PDF (--pdf)",
         {BmpOption(), PdfOption(), DpiOption(), WidthOption(), CursorsOption(), SlopeOption()},
         RunPage},
        {"calib",
         "ACTION [ARG...]",
         "the calibration memory: \"read --port N --out F.eep\", \"check F.eep\" (each group's "
         "banks OK/XX; exit 1 on XX), \"table F.eep\" (the 271 rows as the window shows them, a "
         "TAB between cells; a TAB, CR, LF "
         "or backslash in a cell is written \\t, \\r, \\n, \\\\), "
         "\"report --port N [--out F.clb]\", \"write --port N F.eep\" (a whole image that passes "
         "the check, with the access word) or \"access-words WORD...\" (the accepted words, stored "
         "as digests)",
         {PortOption(), OutOption(), AccessWordOption(), QuietOption()},
         RunCalib},
        {"analyse",
         "FILE.dec [FILE.dec...]",
         "the brake analysis of each record: initial speed, mean fully developed deceleration, "
         "efficiency (g = 9.81 m/s2), stopping distance and time, and with a category the verdict "
         "against the limits file; one \"name<TAB>value\" a line for one file, CSV for several "
         "or with --csv; exit 1 when a file cannot be read or analysed",
         {CategoryOption(), BrakeOption(), RegisteredOption(), LimitsOption(), CsvOption()},
         RunAnalyse},
    };
    return commands;
}

} // namespace qxcli
