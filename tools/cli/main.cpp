// qx4718r-cli: the program's core for scripts and test stations, with the program's own code paths.
#include "commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

namespace {

const char *const Usage =
    "usage: qx4718r-cli COMMAND ...\n"
    "  results FILE.dec [--width W] [--cursors A,B] [--slope]\n"
    "      the results window's value labels, one \"LabelN<TAB>text\" a line\n"
    "  table FILE.dec [--sep semicolon|tab] [--eu] [--slope] [--width W] [--cursors A,B]\n"
    "      the values table exactly as \"Save table\" writes it (Windows-1250, CR LF)\n"
    "  primary FILE.dec [--width W] [--cursors A,B]\n"
    "      the primary data rows, one \"row<TAB>description<TAB>value\" a line\n"
    "  W is the graph image width in pixels (default 870). A and B place the start and end cursor\n"
    "  as clicks on the graph would: fractions of the image width (0.25) or pixel positions "
    "(300px).\n"
    "  link-test --port N\n"
    "      attention and identity exchange on COM N; prints the instrument's identity text\n"
    "  read --port N [--records LIST] --folder DIR\n"
    "      reads records (LIST such as 1,5,128 or 3-7; record 1 when none is given) as the main\n"
    "      window's \"Read\" does and archives each into DIR; one line per record\n"
    "  texts [--language 0|1|2] [--file PATH] [--slope]\n"
    "      the texts a language load sets, one \"Window.Control.property<TAB>text\" a line in the\n"
    "      loader's order, then \"ProgramTexts.N<TAB>text\"; the file is the program folder's\n"
    "      QX4718R.QXx unless given; --slope shows the record list's slope heading\n"
    "  COM N is found as the program finds it: QX4718_COM<N>, INICom.map in the program folder\n"
    "  (the executable's folder or QX4718_PROGRAM_FOLDER), or the default device table.\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const std::map<QString, std::function<int(const QStringList &, QTextStream &, QTextStream &)>>
        commands = {
            {QStringLiteral("results"), qxcli::RunResults},
            {QStringLiteral("table"), qxcli::RunTable},
            {QStringLiteral("primary"), qxcli::RunPrimary},
            {QStringLiteral("link-test"), qxcli::RunLinkTest},
            {QStringLiteral("read"), qxcli::RunRead},
            {QStringLiteral("texts"), qxcli::RunTexts},
        };
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << Usage;
        return args.isEmpty() ? 2 : 0;
    }
    const auto command = commands.find(args[0]);
    if (command == commands.end()) {
        err << "qx4718r-cli: unknown command " << args[0] << "\n" << Usage;
        return 2;
    }
    return command->second(args.mid(1), out, err);
}
