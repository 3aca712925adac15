#include "measure/notice_text.h"

#include <gtest/gtest.h>

using namespace qx;

namespace {

// A text document's raw form of a plain text: paragraphs end in the paragraph separator.
QString AsRawText(QString plain)
{
    return plain.replace(QLatin1Char('\n'), QChar(QChar::ParagraphSeparator));
}

TEST(NoticeText, EveryCharacterSurvivesRecordFieldRecord)
{
    const QByteArray cases[] = {
        "v\xA0Praze a\xA0k\xA0tomu", // no-break spaces after one-letter words
        "\xA0",                      // alone
        "Linka\xA0"
        "2\r\nStanice 12\r\n\xA0\r\n",          // over several lines
        "\x8A\x8D\x8E\x9A\x9D\x9E\xE8\xF8\xFD", // Czech letters
        "",
    };
    for (const QByteArray &notice : cases) {
        const QString field = NoticeToField(notice);
        EXPECT_FALSE(field.contains(QLatin1Char('\r'))) << notice.toHex().constData();
        EXPECT_EQ(NoticeFromField(PlainTextOfRaw(AsRawText(field))), notice)
            << notice.toHex().constData();
    }
}

TEST(NoticeText, ANoBreakSpaceIsKeptWhereTheDocumentsPlainTextMakesABlank)
{
    const QString raw = QStringLiteral("v") + QChar(QChar::Nbsp) + QStringLiteral("Praze") +
                        QChar(QChar::ParagraphSeparator) + QStringLiteral("a") +
                        QChar(QChar::LineSeparator) + QStringLiteral("b");
    EXPECT_EQ(PlainTextOfRaw(raw), QStringLiteral("v\u00A0Praze\na\nb"));
    EXPECT_EQ(NoticeFromField(PlainTextOfRaw(raw)), QByteArray("v\xA0Praze\r\na\r\nb"));
}

} // namespace
