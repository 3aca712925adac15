/*
 * Converts between the program's 8-bit code page text and the instrument's letter-and-mark form,
 * using one table of pairs. Encoding looks up each byte by its code page value and writes its
 * letter and mark. Decoding looks at neighbouring bytes and replaces a matching letter and mark
 * with the code page byte. The read-only entry lets 'U' and 'u' before '@' decode to the same
 * byte, while encoding writes only the small letter.
 */
#include "setup/device_text.h"

#include <array>

namespace qx {

namespace {

// One table entry: the base letter and mark as they travel, and the code page byte they stand for.
struct Pair {
    char letter;
    char mark;
    quint8 codePage;
};

constexpr std::array<Pair, 35> kPairs{{
    {'e', '^', 0xEC}, {'s', '^', 0x9A}, {'c', '^', 0xE8}, {'r', '^', 0xF8},
    {'z', '^', 0x9E}, {'d', '^', 0xEF}, {'t', '^', 0x9D}, {'n', '^', 0xF2},
    {'l', '^', 0xBE}, {'E', '^', 0xCC}, {'S', '^', 0x8A}, {'C', '^', 0xC8},
    {'R', '^', 0xD8}, {'Z', '^', 0x8E}, {'D', '^', 0xCF}, {'T', '^', 0x8D},
    {'N', '^', 0xD2}, {'L', '^', 0xBC}, {'e', '`', 0xE9}, {'a', '`', 0xE1},
    {'o', '`', 0xF3}, {'i', '`', 0xED}, {'y', '`', 0xFD}, {'u', '`', 0xFA},
    {'E', '`', 0xC9}, {'A', '`', 0xC1}, {'O', '`', 0xD3}, {'I', '`', 0xCD},
    {'Y', '`', 0xDD}, {'U', '`', 0xDA}, {'u', '@', 0xF9}, {'@', '@', 0x40},
    {'u', '|', 0xFC}, {'U', '|', 0xDC}, {'U', '@', 0xF9}, // read only: the letter is written with a small 'u'
}};

const Pair *PairOfCodePage(quint8 byte)
{
    for (const Pair &pair : kPairs)
        if (pair.codePage == byte && !(pair.letter == 'U' && pair.mark == '@'))
            return &pair;
    return nullptr;
}

const Pair *PairOfLetters(char letter, char mark)
{
    for (const Pair &pair : kPairs)
        if (pair.letter == letter && pair.mark == mark)
            return &pair;
    return nullptr;
}

char Blanked(char c)
{
    const quint8 byte = quint8(c);
    // Used only when decoding: these bytes become blanks before pairing, so they never match a
    // letter or a mark.
    return byte < 0x20 || byte >= 0x80 ? ' ' : c;
}

} // namespace

QByteArray EncodeDeviceLetters(QByteArrayView text, int room)
{
    QByteArray encoded;
    encoded.reserve(room);
    for (const char c : text) {
        if (encoded.size() >= room)
            break;
        if (const Pair *pair = PairOfCodePage(quint8(c))) {
            encoded += pair->letter;
            // With one place left, the letter is written and its mark dropped, so the result never
            // grows past `room`.
            if (encoded.size() < room)
                encoded += pair->mark;
        } else {
            // Bytes without a pair pass through unchanged, even those of 0x80 and above; only
            // control bytes become blanks.
            encoded += quint8(c) < 0x20 ? ' ' : c;
        }
    }
    return encoded;
}

QByteArray EncodeDeviceText(QByteArrayView text)
{
    QByteArray encoded = EncodeDeviceLetters(text, DeviceTextLength);
    // EncodeDeviceLetters never returns more than 44 bytes, so the padding count is never
    // negative.
    encoded.append(DeviceTextLength - encoded.size(), ' ');
    return encoded;
}

QByteArray DecodeDeviceText(QByteArrayView text)
{
    const qsizetype end = text.indexOf('\0');
    const QByteArrayView run = end < 0 ? text : text.first(end);
    QByteArray decoded;
    decoded.reserve(run.size());
    for (qsizetype i = 0; i < run.size(); ++i) {
        const char letter = Blanked(run[i]);
        // A letter in the last place has no mark after it and is kept as it is.
        if (i + 1 < run.size()) {
            if (const Pair *pair = PairOfLetters(letter, Blanked(run[i + 1]))) {
                decoded += char(pair->codePage);
                // Skips the mark the pair used up: "@@" gives one '@', and "@@@" gives '@'
                // followed by a lone '@'.
                ++i;
                continue;
            }
        }
        decoded += letter;
    }
    return decoded;
}

} // namespace qx
