/*
 * Prints, one per line and separated by tabs, what loading a language file would set. Each window
 * text assignment is listed by its target's name, each numbered program text is decoded from
 * Windows-1250, and each of the program's own texts follows its English key. The file comes from
 * the language file option, or else is the readable file in the program folder. Texts the file
 * leaves unset are filled from the window layouts through DesignText. Carriage returns are escaped
 * so that every entry stays on a single line.
 */
#include "cli_options.h"
#include "commands.h"
#include "design_texts.h"

#include "app/language_cipher.h"
#include "app/language_lists.h"
#include "app/program_state.h"
#include "common/cp1250.h"
#include "common/file_read.h"

#include <QCoreApplication>

namespace qxcli {
namespace {

// One assignment a line: a carriage return (the about window's contact lines) shows as "\r".
QString OneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

} // namespace

int RunTexts(const TCliCall &call)
{
    int language = 0;
    if (call.IsSet(LanguageOption())) {
        bool ok = false;
        // Without the option the language stays 0, and a value that is not a whole number is a
        // usage error.
        language = call.Value(LanguageOption()).toInt(&ok);
        if (!ok || language < 0 || language > 5)
            return call.UsageError(QStringLiteral("--language takes 0, 1 or 2"));
    }
    const QString path =
        call.IsSet(LanguageFileOption())
            ? call.Value(LanguageFileOption())
            : qx::ReadableFile(qx::DetermineProgramFolder(QCoreApplication::applicationDirPath()),
                               QStringLiteral("QX4718R.QXx"));
    // The read is capped at the language file limit. On failure the path and the reason are
    // reported, and the failure's exit code ends the command.
    const qx::TInputFile file = qx::ReadInputFile(path, qx::LanguageFileReadLimit);
    if (!file.Ok)
        return call.Failure(QStringLiteral("cannot read %1: %2").arg(path, file.Fault));
    const qx::TLanguageTexts texts =
        qx::LanguageTextsFromFile(file.Bytes, language, call.IsSet(SlopeOption()), DesignText);
    call.Out.setEncoding(QStringConverter::Utf8);
    for (const qx::TTextAssignment &assignment : texts.Assignments)
        call.Out << assignment.Target.Name() << '\t' << OneLine(assignment.Text) << '\n';
    // Program texts are decoded from Windows-1250 here, just before they are printed.
    for (const auto &[slot, text] : texts.ProgramTexts)
        call.Out << "ProgramTexts." << slot << '\t' << OneLine(qx::FromCp1250(text)) << '\n';
    // The program's own texts: the English key, then the language's form.
    for (const auto &[english, text] : texts.OwnTexts)
        call.Out << "OwnText\t" << OneLine(english) << '\t' << OneLine(text) << '\n';
    return 0;
}

} // namespace qxcli
