/*
 * Runs one command-line subcommand. RunCommand registers the command's options plus -h/--help on a
 * QCommandLineParser and checks the parse, the help request, the required options and the
 * positional argument counts. It then calls the command's Run through a TCliCall that exposes the
 * parsed values. Errors go to the error stream, prefixed with the program and command name, with
 * exit code 2 for usage errors and 1 for failures. CommandHelpText and OverviewText lay out the
 * help pages, wrapping words at HelpWidth columns.
 */
#include "cli_command.h"

#include "common/standard_output.h"

#include <algorithm>

namespace qxcli {
namespace {

constexpr int HelpWidth = 100;

QCommandLineOption HelpOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("shows this help"));
}

QString Dashed(const QString &name)
{
    // One-letter names take a single dash and longer ones two, so h becomes -h and help becomes
    // --help.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// "--width W"
QString OptionSyntax(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << Dashed(name);
    const QString syntax = names.join(QStringLiteral(", "));
    return option.valueName().isEmpty() ? syntax : syntax + QLatin1Char(' ') + option.valueName();
}

// Words filled into lines of HelpWidth; the text starts at firstColumn, each further line at indent.
QString Wrapped(const QString &text, int indent, int firstColumn)
{
    QString out;
    int column = firstColumn;
    bool lineStart = true;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word moves to a new line only when another word already stands on the line. With
        // column 95, a 5-letter word would end at 101 and wraps, while a first word longer than
        // the width is still placed.
        if (!lineStart && column + 1 + word.size() > HelpWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += int(word.size());
        lineStart = false;
    }
    return out;
}

QString UsageLine(const TCommand &command)
{
    QString line = command.Name;
    if (!command.Arguments.isEmpty())
        line += QLatin1Char(' ') + command.Arguments;
    for (const TCliOption &o : command.Options) {
        // The option's last name is used, which for names listed short then long is the long form.
        const QString syntax =
            Dashed(o.Option.names().constLast()) +
            (o.Option.valueName().isEmpty() ? QString() : QLatin1Char(' ') + o.Option.valueName());
        // Required options stand bare and optional ones go inside brackets, e.g. --width W or
        // [--width W].
        line += o.Required ? QLatin1Char(' ') + syntax : QStringLiteral(" [%1]").arg(syntax);
    }
    return line;
}

} // namespace

bool TCliCall::IsSet(const TCliOption &option) const
{
    const QString name = option.Option.names().constFirst();
    // Returns false for an option the command does not list, before the parser is asked about it.
    const bool known =
        std::any_of(m_command.Options.begin(), m_command.Options.end(),
                    [&](const TCliOption &o) { return o.Option.names().contains(name); });
    return known && m_parser.isSet(name);
}

QString TCliCall::Value(const TCliOption &option) const
{
    return IsSet(option) ? m_parser.value(option.Option.names().constFirst()) : QString();
}

QStringList TCliCall::Values(const TCliOption &option) const
{
    return IsSet(option) ? m_parser.values(option.Option.names().constFirst()) : QStringList();
}

int TCliCall::UsageError(const QString &message) const
{
    Err << "qx4718r-cli " << m_command.Name << ": " << message << '\n';
    return 2;
}

int TCliCall::Failure(const QString &message) const
{
    Err << "qx4718r-cli " << m_command.Name << ": " << message << '\n';
    return 1;
}

QString ParseErrorText(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option %1").arg(Dashed(unknown[0]));
    QString text = parser.errorText();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // Drops a trailing period and lowers the first letter, so Xyz. becomes xyz and reads on after
    // the command name.
    return text.left(1).toLower() + text.mid(1);
}

int RunCommand(const TCommand &command, const QStringList &args, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption help = HelpOption();
    parser.addOption(help);
    for (const TCliOption &o : command.Options)
        parser.addOption(o.Option);
    const TCliCall call(command, parser, out, err);
    // The command name goes first because QCommandLineParser takes the first element as the
    // program name.
    if (!parser.parse(QStringList{command.Name} + args))
        return call.UsageError(ParseErrorText(parser));
    // Help is handled before the required-option check, so --help works even when required options
    // are missing.
    if (parser.isSet(help)) {
        out << CommandHelpText(command);
        return 0;
    }
    for (const TCliOption &o : command.Options)
        if (o.Required && !parser.isSet(o.Option))
            return call.UsageError(QStringLiteral("missing %1").arg(OptionSyntax(o.Option)));
    // "FILE.dec" must be given; "[ARG]" may be; "[ARG...]" takes any number of the rest.
    const QStringList wanted = command.Arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList given = parser.positionalArguments();
    // For FILE.dec [ARG...], wanted has 2 entries, required is 1 and openEnded is true. No
    // positional argument gives missing FILE.dec, and any number of arguments after the first is
    // accepted.
    const auto required = std::count_if(wanted.begin(), wanted.end(), [](const QString &w) {
        return !w.startsWith(QLatin1Char('['));
    });
    const bool openEnded = !wanted.isEmpty() && wanted.last().endsWith(QLatin1String("...]"));
    // Too many arguments are checked before too few, and the first surplus argument is named.
    if (!openEnded && given.size() > wanted.size())
        return call.UsageError(QStringLiteral("unexpected argument %1").arg(given[wanted.size()]));
    if (given.size() < required)
        return call.UsageError(QStringLiteral("missing %1").arg(wanted[given.size()]));
    const int code = command.Run(call);
    // Output that did not arrive is a failure, whatever the command itself made of its work.
    if (!qx::StandardOutputWritten(out))
        return code != 0 ? code : call.Failure(QStringLiteral("cannot write the output"));
    return code;
}

QString CommandHelpText(const TCommand &command)
{
    std::vector<QCommandLineOption> options;
    for (const TCliOption &o : command.Options)
        options.push_back(o.Option);
    options.push_back(HelpOption());
    // Option syntax starts 2 columns in and descriptions start at column = longest syntax + 4.
    // With --width W (9 characters) and -h, --help (10), column is 14, so --width W gets 3 padding
    // blanks.
    int column = 0;
    for (const QCommandLineOption &o : options)
        column = std::max(column, int(OptionSyntax(o).size()));
    column += 4;
    QString text = QStringLiteral("usage: qx4718r-cli %1\n  %2\n\noptions:\n")
                       .arg(UsageLine(command), Wrapped(command.Summary, 2, 2));
    for (const QCommandLineOption &o : options) {
        const QString syntax = OptionSyntax(o);
        text += QStringLiteral("  ") + syntax +
                QString(column - 2 - syntax.size(), QLatin1Char(' ')) +
                Wrapped(o.description(), column, column) + QLatin1Char('\n');
    }
    return text;
}

QString OverviewText(const std::vector<TCommand> &commands)
{
    QString text = QStringLiteral("usage: qx4718r-cli COMMAND ...\n");
    for (const TCommand &command : commands)
        text += QStringLiteral("  %1\n      %2\n")
                    .arg(Wrapped(UsageLine(command), 6, 2), Wrapped(command.Summary, 6, 6));
    text += QStringLiteral("qx4718r-cli COMMAND --help describes a command and its options;\n"
                           "qx4718r-cli --version prints the version.\n");
    return text;
}

} // namespace qxcli
