#include "app/language_lists.h"
#include "app/language_plain_text.h"
#include "app/language_source.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString SourceRoot = QStringLiteral(QX_TEST_DATA "/../..");

QString ReadUtf8(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every text the code fetches with qx::OwnText("...") has its triple in the language source, as
// the loader reads the program's own texts.
TEST(OwnTextsSource, EveryTextTheCodeNamesIsInTheLanguageSource)
{
    const QString source = ReadUtf8(SourceRoot + QStringLiteral("/lang/QX4718R.txt"));
    ASSERT_FALSE(source.isEmpty());
    const qx::TLanguageTexts texts = qx::LanguageTextsFromPlain(
        qx::TLanguagePlainText(qx::LanguagePlainFromSource(source, true)), 0, false, {});
    QSet<QString> english;
    for (const auto &[line, text] : texts.OwnTexts)
        english.insert(line);

    static const QRegularExpression call(
        QStringLiteral("OwnText\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*\\)"));
    for (const QString &folder : {QStringLiteral("/src"), QStringLiteral("/tools")}) {
        QDirIterator files(SourceRoot + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            auto matches = call.globalMatch(ReadUtf8(path));
            while (matches.hasNext()) {
                QString text = matches.next().captured(1);
                text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
                    .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
                EXPECT_TRUE(english.contains(text))
                    << "\"" << text.toStdString() << "\" (" << path.toStdString()
                    << ") has no triple among the program's own texts";
            }
        }
    }
}

} // namespace
