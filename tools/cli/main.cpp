// qx4718r-cli: the program's core for scripts and test stations, with the program's own code paths.
#include "cli_commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The page command paints with fonts, which takes a GUI application; it needs no screen.
bool CommandPaints(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            return std::strcmp(argv[i], "page") == 0;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool paints = CommandPaints(argc, argv);
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(paints ? new QGuiApplication(argc, argv)
                                                       : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("qx4718r-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(QX_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::vector<qxcli::TCommand> &commands = qxcli::CliCommands();

    // Everything from the command's name on belongs to the command.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({help, version});
    if (!parser.parse(QCoreApplication::arguments())) {
        err << "qx4718r-cli: " << qxcli::ParseErrorText(parser) << '\n';
        return 2;
    }
    if (parser.isSet(version)) {
        out << "qx4718r-cli " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (parser.isSet(help) || args.isEmpty()) {
        (args.isEmpty() && !parser.isSet(help) ? err : out) << qxcli::OverviewText(commands);
        return parser.isSet(help) ? 0 : 2;
    }
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const qxcli::TCommand &c) { return c.Name == args[0]; });
    if (command == commands.end()) {
        err << "qx4718r-cli: unknown command " << args[0] << '\n' << qxcli::OverviewText(commands);
        return 2;
    }
    return qxcli::RunCommand(*command, args.mid(1), out, err);
}
