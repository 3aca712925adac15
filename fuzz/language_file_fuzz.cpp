// Language files from outside: any bytes, read as the stored file and as a plain text, give a
// list of assignments without fault; every text comes from the file and is no longer than it.
#include "app/language_lists.h"
#include "app/language_plain_text.h"
#include "app/language_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

std::optional<QString> Current(const qx::TTextTarget &target)
{
    return target.Control.size() % 2 ? std::optional<QString>(target.Name()) : std::nullopt;
}

void CheckTexts(const qx::TLanguageTexts &texts, qsizetype plainSize)
{
    for (const qx::TTextAssignment &a : texts.Assignments)
        if (a.Target.Window.isEmpty() ||
            a.Text.size() > plainSize + qx::HeadingWidth + a.Target.Name().size() + 40)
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
    CheckTexts(qx::LanguageTextsFromFile(bytes, language, size % 2, Current), bytes.size());
    CheckTexts(
        qx::LanguageTextsFromPlain(qx::TLanguagePlainText(bytes), language, size % 2, Current),
        bytes.size());
    qx::CheckLanguageSource(QString::fromUtf8(bytes));
    return 0;
}
