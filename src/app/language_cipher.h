#pragma once
// The stored form of the language file: every plain byte becomes a pair of printable characters,
// shifted by two offsets that run alongside the text. The loader and the tool that writes language
// files share these constants; changing one makes every delivered file unreadable.
#include <QByteArray>
#include <QByteArrayView>

namespace qx {

namespace LanguageCipher {
// Offset a rises from its start value and wraps from above AMax to AMin; offset b falls and wraps
// from BMin or below to BMax. With nibbles 0..15 added, every stored character stays in 35..126.
constexpr int AStart = 71;
constexpr int AMin = 35;
constexpr int AMax = 108;
constexpr int BStart = 90;
constexpr int BMin = 36;
constexpr int BMax = 104;
} // namespace LanguageCipher

// Only the start of the file is read; it holds at most half as many plain characters.
constexpr qsizetype LanguageFileReadLimit = 50000;

// Stored form to plain bytes. Characters below 32 between pairs are skipped; the data end at their
// first zero byte, and a pair cut off by the end is dropped.
QByteArray UnscrambleLanguageText(QByteArrayView stored);
// Plain bytes to the stored form, without line breaks.
QByteArray ScrambleLanguageText(QByteArrayView plain);
// The size of that stored form: two characters for every plain byte.
constexpr qsizetype StoredLanguageSize(qsizetype plainSize)
{
    return plainSize * 2;
}

} // namespace qx
