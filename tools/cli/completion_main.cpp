// qx4718r-cli-completion: prints the bash completion of qx4718r-cli, made from its command table so
// that a new command or option is completed as soon as it is in the table. The package installs
// its output; the program itself never runs it.
#include "cli_commands.h"

#include <QMap>
#include <QSet>
#include <QTextStream>

namespace {

// Qt option names carry no dashes, so a one-letter name gets one dash and a longer name gets two:
// "o" becomes "-o" and "out" becomes "--out".
QString Dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// What a value is completed with: the choices of "semicolon|tab", folders for DIR, files for a
// file name (OUT.pdf, FILE, PATH), nothing for a number or a list.
QString ValueKind(const QString &valueName)
{
    // A value name such as "semicolon|tab" becomes "choice:semicolon tab". The script strips the
    // prefix and hands the rest to compgen as its word list.
    if (valueName.contains(QLatin1Char('|')))
        return QStringLiteral("choice:") + QString(valueName).replace(QLatin1Char('|'), ' ');
    if (valueName == QLatin1String("DIR"))
        return QStringLiteral("dir");
    // Any dot marks a file name with an extension, as in "OUT.pdf".
    if (valueName.contains(QLatin1Char('.')) || valueName == QLatin1String("FILE") ||
        valueName == QLatin1String("PATH"))
        return QStringLiteral("file");
    // Numbers and lists end completion for that word, so no file names are offered in their place.
    return QStringLiteral("none");
}

} // namespace

// Walks the command table once and collects four things: the first words of all commands, the
// second words under each first word that has them, the option list of each command, and the value
// kind of each option that takes a value. These are then written as bash associative arrays inside
// one completion function.
int main()
{
    QTextStream out(stdout);
    QStringList firstWords;
    QMap<QString, QStringList> secondWords;
    QMap<QString, QString> commandOptions;
    QMap<QString, QString> valueKinds;
    for (const qxcli::TCommand &command : qxcli::CliCommands()) {
        // A two-word name such as "menu read" adds "menu" to the first words only once and adds
        // "read" under "menu".
        const QStringList words = command.Name.split(QLatin1Char(' '));
        if (!firstWords.contains(words[0]))
            firstWords << words[0];
        if (words.size() > 1)
            secondWords[words[0]] << words[1];
        QStringList options;
        for (const qxcli::TCliOption &option : command.Options)
            for (const QString &name : option.Option.names()) {
                options << Dashed(name);
                // Only options that take a value get a kind. Kinds are keyed by the dashed name
                // alone, so when several commands share an option name, the command that comes
                // last in the table decides its kind.
                if (!option.Option.valueName().isEmpty())
                    valueKinds[Dashed(name)] = ValueKind(option.Option.valueName());
            }
        // --help is offered for every command.
        options << QStringLiteral("--help");
        commandOptions[command.Name] = options.join(QLatin1Char(' '));
    }

    out << "# bash completion for qx4718r-cli, made from its command table by "
           "qx4718r-cli-completion.\n"
           "_qx4718r_cli()\n"
           "{\n"
           "    local cur prev words cword\n"
           "    _init_completion || return\n"
           "    local -A options=(\n";
    // QMap iterates in key order, so the same table always yields the same script.
    for (auto it = commandOptions.cbegin(); it != commandOptions.cend(); ++it)
        out << "        [\"" << it.key() << "\"]=\"" << it.value() << "\"\n";
    out << "    )\n"
           "    local -A subcommands=(\n";
    for (auto it = secondWords.cbegin(); it != secondWords.cend(); ++it)
        out << "        [\"" << it.key() << "\"]=\"" << it.value().join(QLatin1Char(' ')) << "\"\n";
    out << "    )\n"
           "    local -A values=(\n";
    for (auto it = valueKinds.cbegin(); it != valueKinds.cend(); ++it)
        out << "        [\"" << it.key() << "\"]=\"" << it.value() << "\"\n";
    // The script works in four steps. Word 1 completes to a first word or a global option. When
    // the first word has subcommands, the lookup key becomes both words, and word 2 completes to
    // those subcommands. After an option that takes a value, that option's kind picks choices,
    // folders, files or nothing. Otherwise a word starting with a dash completes to the command's
    // options, and any other word completes to file names.
    out << "    )\n"
           "    if ((cword == 1)); then\n"
           "        COMPREPLY=($(compgen -W \""
        << firstWords.join(QLatin1Char(' '))
        << " --help --version\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    local command=${words[1]:-_} first=1\n"
           "    if [[ -n ${subcommands[$command]+x} ]]; then\n"
           "        command=\"$command ${words[2]}\"\n"
           "        first=2\n"
           "    fi\n"
           "    if ((cword == 2 && first == 2)); then\n"
           "        COMPREPLY=($(compgen -W \"${subcommands[${words[1]}]}\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    [[ -n ${options[$command]+x} ]] || return\n"
           "    local kind=${values[${prev:-_}]-}\n"
           "    case $kind in\n"
           "        choice:*)\n"
           "            COMPREPLY=($(compgen -W \"${kind#choice:}\" -- \"$cur\"))\n"
           "            return\n"
           "            ;;\n"
           "        dir)\n"
           "            _filedir -d\n"
           "            return\n"
           "            ;;\n"
           "        file)\n"
           "            _filedir\n"
           "            return\n"
           "            ;;\n"
           "        none) return ;;\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"${options[$command]}\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    _filedir\n"
           "} &&\n"
           "    complete -F _qx4718r_cli qx4718r-cli\n";
    return 0;
}
