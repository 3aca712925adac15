#include "measure/notice_rtf.h"

#include "common/cp1250.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qx {
namespace {

// Groups nested deeper are read for their structure only; the text inside them is dropped.
constexpr std::size_t kMaxDepth = 256;
// Parameters are clamped here, far beyond any meaningful value, so their digits never overflow.
constexpr std::int64_t kParamLimit = 1'000'000'000'000;

// Destinations whose groups hold no body text.
// clang-format off
constexpr std::string_view kSkippedDestinations[] = {
    "fonttbl",  "colortbl",  "stylesheet", "info",    "pict",      "nonshppict", "object",
    "objdata",  "shp",       "header",     "headerl", "headerr",   "headerf",    "footer",
    "footerl",  "footerr",   "footerf",    "footnote", "annotation", "listtable",
    "listoverridetable", "revtbl", "rsidtbl", "filetbl", "generator", "xmlnstbl", "themedata",
    "colorschememapping", "latentstyles", "datastore", "pntext", "pntxta", "pntxtb", "listtext",
    "fldinst",  "author",    "operator",   "title",   "subject",   "comment",    "keywords",
    "doccomm",  "company",   "category",   "manager", "hlinkbase", "private",    "template",
    "userprops", "xe",       "tc",         "txe",     "ftnsep",    "ftnsepc",    "ftncn",
    "aftnsep",  "aftnsepc",  "aftncn",     "creatim", "revtim",    "printim",    "buptim",
};
// clang-format on

struct NamedChar {
    std::string_view word;
    char16_t ch;
};

constexpr NamedChar kNamedChars[] = {
    {"tab", u'\t'},     {"line", u'\n'},       {"bullet", 0x2022},    {"lquote", 0x2018},
    {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"endash", 0x2013},
    {"emdash", 0x2014}, {"enspace", 0x2002},   {"emspace", 0x2003},   {"qmspace", 0x2005},
    {"zwj", 0x200D},    {"zwnj", 0x200C},      {"ltrmark", 0x200E},   {"rtlmark", 0x200F},
};

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five undefined bytes keep their own
// values, as in the 1250 table.
constexpr char16_t kCp1252C1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t DecodeByte(unsigned char b, bool cp1252)
{
    static const QString cp1250 = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        return FromCp1250(all);
    }();
    if (cp1252 && b >= 0x80)
        return b < 0xA0 ? kCp1252C1[b - 0x80] : char16_t(b);
    return cp1250[b].unicode();
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString UnifyLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// One pass over the document, one token at a time; every token yields at most one character
// (two for a code point beyond the 16-bit range, written with at least seven bytes).
class RtfReader {
public:
    explicit RtfReader(QByteArrayView in) : in_(in) {}

    QString Read()
    {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                Control();
                break;
            case '\r':
            case '\n':
                break; // line ends of the file itself are no text
            case '\t':
                Emit(u'\t');
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20)
                    Emit(DecodeByte(static_cast<unsigned char>(c), cp1252_));
                break;
            }
        }
        return out_; // a paragraph mark still pending is the one that ends the document
    }

private:
    struct Group {
        bool skip = false; // inside a destination without body text
        int uc = 1;        // characters that stand in for each \uN
    };

    void OpenGroup()
    {
        fallback_ = 0;
        if (excess_ > 0 || saved_.size() >= kMaxDepth)
            ++excess_;
        else
            saved_.push_back(group_);
    }

    void CloseGroup()
    {
        fallback_ = 0;
        if (excess_ > 0) {
            --excess_;
            return;
        }
        if (saved_.empty())
            return;
        group_ = saved_.back();
        saved_.pop_back();
        if (saved_.empty())
            pos_ = in_.size(); // the outer group is the whole document
    }

    // Whether a token yields output; a token that stands in for a \uN character is used up here.
    bool Take()
    {
        if (fallback_ > 0) {
            --fallback_;
            return false;
        }
        if (excess_ > 0 || group_.skip)
            return false;
        if (pendingPar_) {
            out_ += u'\n';
            pendingPar_ = false;
        }
        return true;
    }

    void Emit(char16_t ch)
    {
        if (Take())
            out_ += QChar(ch);
    }

    void Paragraph()
    {
        if (Take())
            pendingPar_ = true;
    }

    void Control()
    {
        if (pos_ >= in_.size())
            return; // cut off by the end of the input
        const char c = in_[pos_];
        if (IsLetter(c)) {
            ControlWord();
            return;
        }
        ++pos_;
        switch (c) {
        case '\'':
            Hex();
            break;
        case '\\':
        case '{':
        case '}':
            Emit(char16_t(c));
            break;
        case '~':
            Emit(0x00A0);
            break;
        case '-':
            Emit(0x00AD);
            break;
        case '_':
            Emit(0x2011);
            break;
        case '\r':
        case '\n':
            Paragraph();
            break;
        case '*':
            if (fallback_ > 0)
                --fallback_;
            else if (excess_ == 0)
                group_.skip = true;
            break;
        default:
            if (fallback_ > 0)
                --fallback_;
            break;
        }
    }

    void Hex()
    {
        int value = 0;
        int digits = 0;
        for (; digits < 2 && pos_ < in_.size(); ++digits, ++pos_) {
            const int h = HexValue(in_[pos_]);
            if (h < 0)
                break;
            value = value * 16 + h;
        }
        if (digits == 2)
            Emit(DecodeByte(static_cast<unsigned char>(value), cp1252_));
    }

    void ControlWord()
    {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_]))
            ++pos_;
        const std::string_view word(in_.data() + start, std::size_t(pos_ - start));
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            if (pos_ + 1 >= in_.size()) {
                pos_ = in_.size(); // cut off
                return;
            }
            if (IsDigit(in_[pos_ + 1])) {
                negative = true;
                ++pos_;
            }
        }
        bool hasParam = false;
        std::int64_t param = 0;
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParam = true;
            param = std::min(param * 10 + (in_[pos_] - '0'), kParamLimit);
            ++pos_;
        }
        if (pos_ >= in_.size())
            return; // cut off: the word might have gone on
        if (in_[pos_] == ' ')
            ++pos_;
        Word(word, hasParam, negative ? -param : param);
    }

    void Word(std::string_view word, bool hasParam, std::int64_t param)
    {
        if (word == "bin") {
            // Binary data: its bytes are no tokens.
            if (hasParam && param > 0)
                pos_ += std::min<qsizetype>(param, in_.size() - pos_);
            if (fallback_ > 0)
                --fallback_;
            return;
        }
        if (excess_ > 0)
            return;
        for (const auto &named : kNamedChars) {
            if (named.word == word) {
                Emit(named.ch);
                return;
            }
        }
        if (word == "par") {
            Paragraph();
            return;
        }
        if (fallback_ > 0) {
            --fallback_;
            return;
        }
        if (word == "u") {
            if (hasParam)
                EmitCodePoint(param);
            fallback_ = group_.uc;
        } else if (word == "uc") {
            group_.uc = hasParam ? int(std::clamp<std::int64_t>(param, 0, 255)) : 1;
        } else if (word == "ansicpg") {
            if (!group_.skip)
                cp1252_ = hasParam && param == 1252;
        } else if (std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations),
                             word) != std::end(kSkippedDestinations)) {
            group_.skip = true;
        }
    }

    // N is a signed 16-bit number; a few writers give the code point itself.
    void EmitCodePoint(std::int64_t n)
    {
        if (n < 0)
            n += 0x10000;
        if (n < 0 || n > 0x10FFFF)
            return;
        if (n <= 0xFFFF) {
            Emit(char16_t(n));
            return;
        }
        if (Take()) {
            const char32_t cp = char32_t(n);
            out_ += QChar(QChar::highSurrogate(cp));
            out_ += QChar(QChar::lowSurrogate(cp));
        }
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    QString out_;
    Group group_;
    std::vector<Group> saved_;
    int excess_ = 0;          // groups opened beyond kMaxDepth and not closed yet
    int fallback_ = 0;        // tokens still to skip after \uN
    bool pendingPar_ = false; // written only once more text follows
    bool cp1252_ = false;
};

QString ReadPlainText(QByteArrayView bytes)
{
    // With a byte order mark the file is UTF-8 whatever it holds; without, only when it is clean.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom)
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError() && !bom)
        text = FromCp1250(bytes);
    return text;
}

} // namespace

QByteArray WriteNoticeRtf(const QString &text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray out(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 MS Sans Serif;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs16 ");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        switch (ch) {
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            Q_FALLTHROUGH();
        case u'\n':
            out += "\\par\r\n";
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += char(ch);
            continue;
        default:
            break;
        }
        const int b = Cp1250Byte(ch);
        if (b >= 0x20 && b < 0x7F) {
            out += char(b);
        } else if (b >= 0) {
            out += "\\'";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += "\\u";
            out += QByteArray::number(ch < 0x8000 ? int(ch) : int(ch) - 0x10000);
            out += '?';
        }
    }
    out += "\\par\r\n}\r\n";
    return out;
}

QString ReadNoticeFile(const QByteArray &bytes)
{
    if (bytes.startsWith("{\\rtf"))
        return UnifyLineEnds(RtfReader(bytes).Read());
    return UnifyLineEnds(ReadPlainText(bytes));
}

} // namespace qx
