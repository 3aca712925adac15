/*
 * Tests ReadNoticeFile, which turns a notice file's bytes into text whether they hold RTF or plain
 * text, and WriteNoticeRtf, which writes text as RTF in code page 1250. Table cases compare
 * results through Shown, so a failure message shows line ends and non-ASCII characters as numbers.
 * Further tests read a saved rich edit document, read back 5000 random written texts, read every
 * prefix of a written document, and check how deep group nesting is handled.
 */
#include "measure/notice_rtf.h"

#include <gtest/gtest.h>

#include <QFile>

#include <random>
#include <string>
#include <vector>

namespace {

// The case texts are UTF-8 literals; this decodes them for comparison.
QString U8(const char *text)
{
    return QString::fromUtf8(text);
}

// Shows a text with its line ends and characters outside ASCII visible in a failure message.
std::string Shown(const QString &text)
{
    std::string out;
    // Each UTF-16 unit is shown on its own, so '\n' becomes "<10>" and a surrogate pair shows as
    // two numbers.
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            out += char(ch.unicode());
        else
            out += "<" + std::to_string(ch.unicode()) + ">";
    }
    return out;
}

TEST(NoticeRtf, ReadsBodyTextOfRichText)
{
    struct Case {
        const char *rtf;
        const char *text;
    } cases[] = {
        // As a rich edit control saves it.
        {R"({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl{\f0\fnil\fcharset238 MS Sans Serif;}})"
         "\r\n"
         R"({\colortbl ;\red0\green0\blue255;}{\*\generator Riched20 10.0.19041;}\viewkind4\uc1 )"
         "\r\n"
         R"(\pard\f0\fs16 Brzdy \'e8. 1\par)"
         "\r\n"
         R"(\cf1 Pozn\'e1mka\cf0\par)"
         "\r\n}\r\n",
         "Brzdy č. 1\nPoznámka"},
        {R"({\rtf1 a\line b\tab c\par d})", "a\nb\tc\nd"},
        {"{\\rtf1 a\\\r\nb}", "a\nb"},   // backslash before a line end
        {"{\\rtf1 a\r\nb\tc}", "ab\tc"}, // line ends in the file are no text
        {R"({\rtf1 \\ \{ \} \~ \- \_ \| \:})", "\\ { } \u00a0 \u00ad \u2011  "},
        {R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote\endash\emdash\bullet})",
         "\u2018a\u2019 \u201cb\u201d\u2013\u2014\u2022"},
        // The paragraph mark that ends the document adds no line; earlier ones do.
        {R"({\rtf1 a\par})", "a"},
        {R"({\rtf1 a\par\par})", "a\n"},
        {R"({\rtf1 \par})", ""},
        {R"({\rtf1 \par\par a})", "\n\na"},
        {R"({\rtf1 a\par{\*\x b}\pard\plain})", "a"},
        {R"({\rtf1 a\pard b\pardx c})", "abc"},
        // Code page of \'hh and raw 8-bit bytes.
        {R"({\rtf1\ansi\ansicpg1250 \'e8\'9c\'8a\'80})", "čśŠ€"},
        {R"({\rtf1\ansi\ansicpg1252 \'e8\'9c\'8a\'80})", "èœŠ€"},
        {R"({\rtf1\ansi\ansicpg1251 \'e8\'9c})", "čś"},
        {R"({\rtf1\ansi \'e8\'E8})", "čč"},
        {"{\\rtf1\\ansi\\ansicpg1250 \xe8\xf8}", "čř"},
        {R"({\rtf1 \'e})", ""},
        {R"({\rtf1 \'zz})", "zz"},
        // \uN with its stand-in characters.
        {R"({\rtf1 \u269?\u-3913?x})", "č\uf0b7x"},
        {R"({\rtf1 \u269\'e8x})", "čx"},
        {R"({\rtf1 \u269 ?x})", "čx"},
        {R"({\rtf1 \uc2\u269??x\uc0\u268 y})", "čxČy"},
        {R"({\rtf1 {\uc2 a}\u269??})", "ač?"},
        {R"({\rtf1 \uc3\u269{}x})", "čx"},
        {R"({\rtf1 \u269\tab x\u-10179?\u-8704?})", "čx\U0001f600"},
        {R"({\rtf1 \u128512?})", "\U0001f600"},
        // Groups that hold no body text.
        {R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}a})", "a"},
        {R"({\rtf1 a{\*\unknown b{c}}d{\*\generator Msftedit 5.41.21.2510;}e})", "ade"},
        {R"({\rtf1 a{\pict\wmetafile8 0100ff}{\header H}{\footer F}b})", "ab"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        {R"({\rtf1 {\pntext\f1\'b7\tab}a})", "a"},
        {R"({\rtf1 a{\pict\bin4 }}{\}b})", "ab"},
        {R"({\rtf1 \foo12 a\fi-360 b\zz-})", "ab-"},
        {R"({\rtf1 {\b bold} {\i x}})", "bold x"},
        // Unbalanced braces and truncation.
        {R"({\rtf1 a} b})", "a"},
        {R"({\rtf1 a{b)", "ab"},
        {R"({\rtf1 a\pa)", "a"},
        {R"({\rtf1 a\)", "a"},
        {R"({\rtf1 a\u-)", "a"},
        {R"({\rtf)", ""},
    };
    for (const auto &c : cases) {
        // The byte array is taken up to the literal's terminating NUL.
        const QByteArray rtf(c.rtf, qsizetype(std::char_traits<char>::length(c.rtf)));
        EXPECT_EQ(Shown(qx::ReadNoticeFile(rtf)), Shown(U8(c.text))) << c.rtf;
    }
}

TEST(NoticeRtf, ReadsRichEditDocument)
{
    // QX_TEST_DATA gives the test data folder; the ASSERT stops the test if the file is missing
    // rather than comparing empty text.
    QFile file(QStringLiteral(QX_TEST_DATA "/notice/richedit_cs.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(Shown(qx::ReadNoticeFile(file.readAll())),
              Shown(U8("Zkouška brzd – vozidlo č. 12\n"
                       "Pozor: příliš žluťoučký kůň {test}\n"
                       "Kožuška čísla\t3°C")));
}

// Bytes without an RTF start are read as text: valid UTF-8 is decoded with one leading BOM
// dropped, anything else is read as Windows-1250, and CR LF or a lone CR becomes '\n'.
TEST(NoticeRtf, ReadsPlainText)
{
    struct Case {
        QByteArray bytes;
        const char16_t *text;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"P\xc5\x99\xc3\xad\x6c\x69\xc5\xa1\r\nk\xc5\xaf\xc5\x88\r\n", u"Příliš\nkůň\n"},
        {"\xef\xbb\xbf\xc4\x8d"
         "a\ru\n\n",
         u"ča\nu\n\n"},
        {"\xef\xbb\xbf\xef\xbb\xbfx", u"\ufeffx"},
        {"P\xf8\xedli\x9a\r\nk\xf9\xf2", u"Příliš\nkůň"}, // Windows-1250
        {"a\xc4", u"aÄ"},                                 // cut UTF-8 sequence
        {"\xc0\xaf", u"ŔŻ"},                              // overlong UTF-8
        {"\xed\xa0\x80", u"í\u00a0€"},                    // UTF-8 of a surrogate
        {"\xef\xbb\xbf"
         "a\xff"
         "b",
         u"a\ufffdb"}, // marked as UTF-8
        {"{\\rt", u"{\\rt"},
        {" {\\rtf1 a}", u" {\\rtf1 a}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shown(qx::ReadNoticeFile(c.bytes)), Shown(QStringView(c.text).toString()))
            << c.bytes.toStdString();
}

TEST(NoticeRtf, WritesAsciiDocumentInCodePage1250)
{
    const QByteArray rtf = qx::WriteNoticeRtf(U8("Brzdy č.\r\n{a\\b}\r\t€α\U0001f600\n"));
    EXPECT_EQ(rtf, QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 "
                              "MS Sans Serif;}}\r\n"
                              "\\viewkind4\\uc1\\pard\\f0\\fs16 Brzdy \\'e8.\\par\r\n"
                              "\\{a\\\\b\\}\\par\r\n"
                              "\\tab \\'80\\u945?\\u-10179?\\u-8704?\\par\r\n"
                              "\\par\r\n}\r\n"));
}

// Reading back what the writer wrote gives the text itself.
TEST(NoticeRtf, RoundTripsEveryText)
{
    // The alphabet mixes ASCII, control characters, Czech and Slovak letters and BMP edge
    // characters.
    std::u16string alphabet = u"aZ09 ?-;.\\{}\n\n\t\x7f\x01"
                              u"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽľĺŕôäĽĹŔÔÄ€„“°§"
                              u"\u0081\u00a0\u00ad\u00ffñαЖ中\u8000\uffff\ufeff";
    // NUL is appended separately because a literal would end the string at it.
    alphabet += u'\0';
    const std::u16string pair = u"\U0001f600";
    std::mt19937 random(4718);
    std::uniform_int_distribution<int> length(0, 40);
    // The range is one past the alphabet, and that extra index stands for the surrogate pair; the
    // fixed seed makes every run the same.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size());
    for (int n = 0; n < 5000; ++n) {
        QString text;
        for (int i = length(random); i > 0; --i) {
            const std::size_t k = pick(random);
            if (k == alphabet.size())
                text += QString::fromStdU16String(pair);
            else
                text += QChar(alphabet[k]);
        }
        const QByteArray rtf = qx::WriteNoticeRtf(text);
        ASSERT_EQ(Shown(qx::ReadNoticeFile(rtf)), Shown(text)) << rtf.toStdString();
    }
}

// A document cut anywhere reads as the beginning of its text.
TEST(NoticeRtf, CutDocumentReadsAsBeginningOfText)
{
    const QString text = U8("Zkouška {1}\\\n\tč\\u269 ?x\u8000 5\n\nα\U0001f600 z\n");
    const QByteArray rtf = qx::WriteNoticeRtf(text);
    // Cutting starts at 5 bytes, the length of "{\rtf"; shorter prefixes are read as plain text.
    for (qsizetype k = 5; k <= rtf.size(); ++k) {
        const QString read = qx::ReadNoticeFile(rtf.left(k));
        EXPECT_TRUE(text.startsWith(read)) << k << ": " << Shown(read);
    }
}

TEST(NoticeRtf, DeepNestingIsBounded)
{
    // Text inside 300 nested groups is dropped while 200 nested groups keep theirs, so the depth
    // limit lies between those two.
    const QByteArray deep = "{\\rtf1 a" + QByteArray(300, '{') + "b" + QByteArray(300, '}') + "c}";
    EXPECT_EQ(qx::ReadNoticeFile(deep), QStringLiteral("ac"));
    const QByteArray shallow =
        "{\\rtf1 a" + QByteArray(200, '{') + "b" + QByteArray(200, '}') + "c}";
    EXPECT_EQ(qx::ReadNoticeFile(shallow), QStringLiteral("abc"));
    // A destination opened beyond the limit does not change the groups around it.
    const QByteArray star =
        "{\\rtf1 {" + QByteArray(300, '{') + "\\*\\uc0" + QByteArray(300, '}') + "\\u269?b}c}";
    EXPECT_EQ(qx::ReadNoticeFile(star), U8("čbc"));
    // With 100000 unclosed braces, only the text before them is returned.
    EXPECT_EQ(qx::ReadNoticeFile("{\\rtf1 x" + QByteArray(100000, '{')), QStringLiteral("x"));
}

} // namespace
