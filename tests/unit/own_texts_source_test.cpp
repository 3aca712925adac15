#include "app/language_lists.h"
#include "app/language_plain_text.h"
#include "app/language_source.h"
#include "app/own_captions.h"
#include "measure/measurement_set.h"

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

// The program's own texts of the language source in one language: English line -> its form.
QHash<QString, QString> SourceOwnTexts(int language)
{
    const QString source = ReadUtf8(SourceRoot + QStringLiteral("/lang/QX4718R.txt"));
    const qx::TLanguageTexts texts = qx::LanguageTextsFromPlain(
        qx::TLanguagePlainText(qx::LanguagePlainFromSource(source, true)), language, false, {});
    QHash<QString, QString> table;
    for (const auto &[english, text] : texts.OwnTexts)
        table.insert(english, text);
    return table;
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

// The texts the loader and the windows take by their English design text (tool-bar captions,
// window title suffixes, the record's channel) have a Czech and a Slovak form; in Czech every
// one reads differently from English.
TEST(OwnTextsSource, EveryTextOutsideTheWindowSectionsHasItsCzechAndSlovakForm)
{
    QStringList keys;
    for (const qx::TOwnCaption &caption : qx::OwnCaptions())
        keys << caption.English;
    for (const char *suffix : qx::WindowTitleSuffixes)
        if (*suffix)
            keys << QString::fromUtf8(suffix);
    keys << QStringLiteral("Decelerometer");
    for (const int code : std::initializer_list<int>{qx::ctDeceleration, qx::ctPedalForce,
                                                     qx::ctAirPressure, qx::ctHydroPressure,
                                                     qx::ctDynamometer, qx::ctLineDifference, 0})
        keys << QString::fromLatin1(qx::ChannelName(code));
    const QHash<QString, QString> czech = SourceOwnTexts(1);
    const QHash<QString, QString> slovak = SourceOwnTexts(2);
    for (const QString &key : keys) {
        EXPECT_TRUE(czech.contains(key) && slovak.contains(key)) << key.toStdString();
        EXPECT_NE(czech.value(key, key), key) << key.toStdString();
    }
}

} // namespace
