#include "commands.h"
#include "design_texts.h"

#include "app/language_cipher.h"
#include "app/language_lists.h"
#include "app/program_state.h"
#include "common/cp1250.h"

#include <QCoreApplication>
#include <QFile>

namespace qxcli {
namespace {

// One assignment a line: a carriage return (the about window's contact lines) shows as "\r".
QString OneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

} // namespace

int RunTexts(const QStringList &args, QTextStream &out, QTextStream &err)
{
    int language = 0;
    bool slope = false;
    QString path =
        qx::DetermineProgramFolder(QCoreApplication::applicationDirPath()) + "QX4718R.QXx";
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        bool ok = true;
        if (arg == QLatin1String("--language") && i + 1 < args.size()) {
            language = args[++i].toInt(&ok);
            ok = ok && language >= 0 && language <= 5;
        } else if (arg == QLatin1String("--file") && i + 1 < args.size()) {
            path = args[++i];
        } else if (arg == QLatin1String("--slope")) {
            slope = true;
        } else {
            ok = false;
        }
        if (!ok) {
            err << "qx4718r-cli texts: bad argument " << arg
                << "\nusage: qx4718r-cli texts [--language 0|1|2] [--file PATH] [--slope]\n";
            return 2;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "qx4718r-cli texts: cannot read " << path << "\n";
        return 1;
    }
    const qx::TLanguageTexts texts =
        qx::LanguageTextsFromFile(file.read(qx::LanguageFileReadLimit), language, slope, DesignText);
    out.setEncoding(QStringConverter::Utf8);
    for (const qx::TTextAssignment &assignment : texts.Assignments)
        out << assignment.Target.Name() << '\t' << OneLine(assignment.Text) << '\n';
    for (const auto &[slot, text] : texts.ProgramTexts)
        out << "ProgramTexts." << slot << '\t' << OneLine(qx::FromCp1250(text)) << '\n';
    return 0;
}

} // namespace qxcli
