#pragma once
// A command of qx4718r-cli: its name, arguments, options and run function, and what the run
// function gets once the command line has been parsed against them.
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace qxcli {

// One option of a command's option set; a required one is written without brackets in the usage
// line and its absence is a usage error.
struct TCliOption {
    QCommandLineOption Option;
    bool Required = false;
};

inline TCliOption Required(TCliOption option)
{
    option.Required = true;
    return option;
}

class TCliCall;

struct TCommand {
    QString Name;
    QString Arguments; // the positional arguments, each word one that must be given ("FILE.dec")
    QString Summary;   // one sentence for the overview and the command's --help
    std::vector<TCliOption> Options;
    int (*Run)(const TCliCall &call); // the exit code
};

// A command line parsed against a command's option set.
class TCliCall {
public:
    TCliCall(const TCommand &command, const QCommandLineParser &parser, QTextStream &out,
             QTextStream &err)
        : Out(out), Err(err), m_command(command), m_parser(parser)
    {}

    // False for an option outside the command's set, so shared readers can ask for any option.
    bool IsSet(const TCliOption &option) const;
    QString Value(const TCliOption &option) const; // the last one given
    QStringList Values(const TCliOption &option) const;
    QStringList Arguments() const { return m_parser.positionalArguments(); }

    // "qx4718r-cli COMMAND: message" on standard error; each returns its exit code, 2 for a usage
    // error (an unknown option, a bad value) and 1 for a failure.
    int UsageError(const QString &message) const;
    int Failure(const QString &message) const;

    QTextStream &Out;
    QTextStream &Err;

private:
    const TCommand &m_command;
    const QCommandLineParser &m_parser;
};

// The message for a command line the parser rejected: "unknown option --colour",
// "missing value after '--width'".
QString ParseErrorText(const QCommandLineParser &parser);

// Parses args (the words after the command's name) against the command's options and runs it:
// --help prints the command's help; a usage error exits with 2.
int RunCommand(const TCommand &command, const QStringList &args, QTextStream &out,
               QTextStream &err);

// The overview that "qx4718r-cli --help" prints.
QString OverviewText(const std::vector<TCommand> &commands);
QString CommandHelpText(const TCommand &command);

} // namespace qxcli
