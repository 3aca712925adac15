// Replies of the instrument as they come off the line: every parser of a reply gets the same
// bytes and must give a defined result.
#include "link/link_replies.h"
#include "setup/device_clock.h"
#include "setup/device_menu.h"
#include "setup/device_text.h"

#include <cstddef>
#include <cstdint>

namespace {

bool HasControlByte(const QByteArray &text)
{
    for (const char c : text)
        if (quint8(c) < 0x20)
            return true;
    return false;
}

// The answer to 'E' as the menu read cuts it: four 47-byte lines, then the value block.
void MenuBlock(QByteArrayView reply)
{
    const QByteArray bytes = reply.toByteArray();
    for (int line = 0; line < qx::kHeaderLines; ++line) {
        const QByteArray text = qx::HeaderLineText(bytes.mid(line * qx::kHeaderLineRead, qx::kHeaderLineRead));
        if (text.size() > qx::kDeviceTextLength || HasControlByte(text))
            __builtin_trap();
    }
    const QByteArray block = bytes.mid(qx::kHeaderLines * qx::kHeaderLineRead, qx::kValueBlockRead);
    qx::TDeviceMenu menu = qx::NewDeviceMenu();
    if (!qx::ReadMenuValues(block, menu)) {
        if (menu != qx::NewDeviceMenu())
            __builtin_trap();
        return;
    }
    if (menu.Timestore < 1 || menu.Timestore > 50 || menu.Condition < 0 || menu.Condition > 5
        || menu.Startlimit < 0 || menu.Startlimit > 100 || menu.Contrast < 0 || menu.Contrast > 100
        || (menu.Light != 0 && menu.Light != 1) || (menu.Beep != 0 && menu.Beep != 1) || menu.Filter < 0
        || menu.Filter > 10)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView reply(reinterpret_cast<const char *>(data), qsizetype(size));

    if (qx::AttentionAnswerMatches(reply) && reply.size() < 4)
        __builtin_trap();

    const QByteArray identity = qx::IdentityText(reply);
    if (identity.contains('\0') || identity.size() > reply.size())
        __builtin_trap();

    MenuBlock(reply);
    const QByteArray decoded = qx::DecodeDeviceText(reply);
    if (decoded.size() > reply.size() || HasControlByte(decoded))
        __builtin_trap();
    const QByteArray encoded = qx::EncodeDeviceText(reply);
    if (encoded.size() != qx::kDeviceTextLength || HasControlByte(encoded))
        __builtin_trap();

    QByteArray clock("unchanged");
    const bool accepted = qx::ClockAnswerText(reply, clock);
    if (accepted ? (clock.size() > qx::kClockAnswerUsed || clock.contains('\0')) : clock != "unchanged")
        __builtin_trap();

    return 0;
}
