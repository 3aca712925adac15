// qx4718r-cli: the program's core for scripts and test stations, with the program's own code paths.
#include "cli_commands.h"

#include "common/standard_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// "read|write" for "menu": the subcommands of a command given without one, or "" when `word`
// names no command with subcommands.
QString Subcommands(const std::vector<qxcli::TCommand> &commands, const QString &word)
{
    QStringList names;
    for (const qxcli::TCommand &c : commands)
        if (c.Name.startsWith(word + QLatin1Char(' ')))
            names << c.Name.mid(word.size() + 1);
    return names.join(QLatin1Char('|'));
}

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
#ifdef Q_OS_UNIX
    // Painting asks for the runtime folder of the session; without one Qt would warn on every run.
    std::unique_ptr<QTemporaryDir> runtimeFolder;
    if (paints && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder = std::make_unique<QTemporaryDir>(); // private to the user, as it must be
        if (runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
#endif
    const std::unique_ptr<QCoreApplication> app(paints ? new QGuiApplication(argc, argv)
                                                       : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("qx4718r-cli"));
    qx::ReportBrokenPipes();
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
    // A command's name is one word or two ("menu read").
    const QString twoWords = args.size() > 1 ? args[0] + QLatin1Char(' ') + args[1] : QString();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const qxcli::TCommand &c) {
            return c.Name == args[0] || c.Name == twoWords;
        });
    if (command == commands.end()) {
        if (const QString subcommands = Subcommands(commands, args[0]); !subcommands.isEmpty()) {
            err << "usage: qx4718r-cli " << args[0] << ' ' << subcommands << " ...\n";
            return 2;
        }
        err << "qx4718r-cli: unknown command " << args[0] << '\n' << qxcli::OverviewText(commands);
        return 2;
    }
    return qxcli::RunCommand(*command, args.mid(int(command->Name.count(QLatin1Char(' '))) + 1),
                             out, err);
}
