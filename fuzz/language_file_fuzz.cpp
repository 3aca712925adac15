// Language files from outside: any bytes, read as the stored file, as a plain text or checked as a
// source, give a list of assignments (or of faults) without fault; every text comes from the file
// and is no longer than it. The second byte chooses one of the three readings, so that an input
// costs one reading.
#include "app/language_lists.h"
#include "app/language_plain_text.h"
#include "app/language_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What the controls show now: nothing, a text shorter than a menu heading or a longer one (the
// program title, a six-letter control's, is known). The texts are made once, so that asking costs
// no allocation.
const QString ShortCurrent = QStringLiteral("Short");
const QString LongCurrent = QStringLiteral("A text longer than a menu heading");

std::optional<QString> Current(const qx::TTextTarget &target)
{
    switch ((target.Control.size() + 1) % 3) {
    case 0:
        return std::nullopt;
    case 1:
        return ShortCurrent;
    default:
        return LongCurrent;
    }
}

void CheckTexts(const qx::TLanguageTexts &texts, qsizetype plainSize)
{
    for (const qx::TTextAssignment &a : texts.Assignments)
        if (a.Target.Window.isEmpty() ||
            a.Text.size() > plainSize + qx::HeadingWidth + LongCurrent.size() + 40)
            std::abort();
    for (const auto &[slot, text] : texts.ProgramTexts)
        if (slot < 0 || slot >= 25 || text.size() > plainSize)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int language = size ? data[0] % 6 : 0;
    switch (size > 1 ? data[1] % 3 : 0) {
    case 0:
        CheckTexts(qx::LanguageTextsFromFile(bytes, language, size % 2, Current), bytes.size());
        break;
    case 1:
        CheckTexts(
            qx::LanguageTextsFromPlain(qx::TLanguagePlainText(bytes), language, size % 2, Current),
            bytes.size());
        break;
    default:
        qx::CheckLanguageSource(QString::fromUtf8(bytes));
        break;
    }
    return 0;
}
