/*
 * Converts plain language-file bytes to their stored two-character form and back. Both directions
 * start a TOffsets at the header's start values and advance it once per byte. The nth pair is
 * therefore read with the offsets it was written with, and skipped control characters do not
 * advance it.
 */
#include "app/language_cipher.h"

namespace qx {
namespace {

struct TOffsets {
    int A = LanguageCipher::AStart;
    int B = LanguageCipher::BStart;

    void Advance()
    {
        // A runs 71, 72, ... 108, then 35; B runs 90, 89, ... 37, then 104, and never rests on 36.
        if (++A > LanguageCipher::AMax)
            A = LanguageCipher::AMin;
        if (--B <= LanguageCipher::BMin)
            B = LanguageCipher::BMax;
    }
};

} // namespace

QByteArray UnscrambleLanguageText(QByteArrayView stored)
{
    const qsizetype zero = stored.indexOf('\0');
    // Anything after the first zero byte is ignored.
    if (zero >= 0)
        stored = stored.first(zero);
    // Each plain byte takes at least two stored characters, so half the stored size is enough
    // room.
    QByteArray plain(stored.size() / 2, Qt::Uninitialized);
    char *const out = plain.data();
    qsizetype count = 0;
    TOffsets offsets;
    const char *const in = stored.data();
    const qsizetype n = stored.size();
    qsizetype i = 0;
    for (;;) {
        // Skipping happens only before the first character of a pair.
        while (i < n && static_cast<unsigned char>(in[i]) < 32)
            ++i;
        if (n - i < 2)
            break;
        const int c1 = static_cast<unsigned char>(in[i]);
        const int c2 = static_cast<unsigned char>(in[i + 1]);
        i += 2;
        out[count++] =
            static_cast<char>(static_cast<unsigned char>((c1 - offsets.A) * 16 + (c2 - offsets.B)));
        offsets.Advance();
    }
    plain.truncate(count);
    return plain;
}

QByteArray ScrambleLanguageText(QByteArrayView plain)
{
    QByteArray stored;
    stored.reserve(StoredLanguageSize(plain.size()));
    TOffsets offsets;
    for (const char ch : plain) {
        const auto byte = static_cast<unsigned char>(ch);
        // The high nibble goes onto A and the low one onto B: byte 65 becomes 75 and 91 with the
        // start offsets.
        stored.append(static_cast<char>(offsets.A + (byte >> 4)));
        stored.append(static_cast<char>(offsets.B + (byte & 0x0F)));
        offsets.Advance();
    }
    return stored;
}

} // namespace qx
