// Replies of the instrument as they come off the line: every parser of a reply gets the same
// bytes and must give a defined result.
#include "common/truncate.h"
#include "link/link_replies.h"
#include "measure/measurement_set.h"
#include "setup/device_clock.h"
#include "setup/device_menu.h"
#include "setup/device_text.h"

#include <algorithm>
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
    for (int line = 0; line < qx::HeaderLineCount; ++line) {
        const QByteArray text =
            qx::HeaderLineText(bytes.mid(line * qx::HeaderLineRead, qx::HeaderLineRead));
        if (text.size() > qx::DeviceTextLength || HasControlByte(text))
            __builtin_trap();
    }
    const QByteArray block =
        bytes.mid(qx::HeaderLineCount * qx::HeaderLineRead, qx::ValueBlockRead);
    qx::TDeviceMenu menu = qx::NewDeviceMenu();
    if (!qx::ReadMenuValues(block, menu)) {
        if (menu != qx::NewDeviceMenu())
            __builtin_trap();
        return;
    }
    if (menu.Timestore < 1 || menu.Timestore > 50 || menu.Condition < 0 || menu.Condition > 5 ||
        menu.Startlimit < 0 || menu.Startlimit > 100 || menu.Contrast < 0 || menu.Contrast > 100 ||
        (menu.Light != 0 && menu.Light != 1) || (menu.Beep != 0 && menu.Beep != 1) ||
        menu.Filter < 0 || menu.Filter > 10)
        __builtin_trap();
}

// The answer to 'H' as the record transfer stores it (at most 1000 bytes) and parses it, and the
// same bytes as an answer to 'Z' and 'C'.
void RecordReplies(QByteArrayView reply)
{
    static qx::TMeasurement record;
    record.ResetForFill();
    const auto store = [&reply](auto &field, std::uint32_t &length, qsizetype limit) {
        const qsizetype n = std::min(reply.size(), limit);
        std::copy_n(reply.data(), n, field.data());
        length = std::uint32_t(n);
    };
    store(record.HeaderText, record.HeaderLength, qx::HeaderTextSize);
    store(record.DecelText, record.DecelLength, qx::SampleTextSize);
    store(record.ExtText, record.ExtLength, qx::SampleTextSize);
    qx::ParseHeaderText(record);
    qx::ParseDecelText(record);
    qx::ParseExtText(record);

    const auto &hv = record.HeaderValues;
    const int code = qx::ChannelCode(record);
    if (code != qx::ctDeceleration && code != qx::ctPedalForce && code != qx::ctAirPressure &&
        code != qx::ctUndefined)
        __builtin_trap();
    // An unusable record is marked by its recording length; a usable one keeps a length in range.
    const int length = qx::TruncToInt(hv[qx::hvSampleTime]);
    if (qx::IsUsableRecord(record) ? (length < 1 || length > 1200 || code == qx::ctUndefined)
                                   : hv[qx::hvSampleTime] != 255.0f)
        __builtin_trap();
    for (const int cursor : {qx::hvCursor1, qx::hvCursor2})
        if (hv[cursor] < 0.0f && hv[cursor] != qx::NoCursorOrSlope)
            __builtin_trap();
    // Nothing is parsed beyond the 28 header values.
    for (int i = qx::ParsedHeaderValues; i < qx::ValueArraySize; ++i)
        if (hv[std::size_t(i)] != 0.0f)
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
    RecordReplies(reply);
    const QByteArray decoded = qx::DecodeDeviceText(reply);
    if (decoded.size() > reply.size() || HasControlByte(decoded))
        __builtin_trap();
    const QByteArray encoded = qx::EncodeDeviceText(reply);
    if (encoded.size() != qx::DeviceTextLength || HasControlByte(encoded))
        __builtin_trap();

    QByteArray clock("unchanged");
    const bool accepted = qx::ClockAnswerText(reply, clock);
    if (accepted ? (clock.size() > qx::ClockAnswerUsed || clock.contains('\0'))
                 : clock != "unchanged")
        __builtin_trap();

    return 0;
}
