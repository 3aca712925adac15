// A calibration memory file as "Load file" takes it: shown, checked (with "Correct error" ticked
// for inputs of odd size, so a whole image of 1025 bytes is repaired), the table taken back
// unchanged, every value cell re-read. Nothing may change a byte the technician did not edit, and
// every result stays defined. Each input takes one of the two ways, and the session starts as a
// copy of a fresh one whose table labels are made once, so that an input costs little.
#include "calib/calib_session.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const qx::TCalibSession fresh;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool correct = size % 2 == 1;
    qx::TCalibSession session = fresh;
    session.Correction = correct;
    session.TakeMemoryFile(bytes);
    if (session.ImageValid() != (bytes.size() >= qx::CalibMemorySize))
        __builtin_trap();
    const QByteArray shown = session.Image.Memory();
    // Untouched cells leave every byte as it was.
    if (session.Table.Edited() || session.MemoryFileBytes() != shown)
        __builtin_trap();
    session.Actualisation();
    if (!correct && session.Image.Memory() != shown)
        __builtin_trap();
    // After a repair every bank's checksum is right.
    for (int box = 0; correct && box < qx::CalibCheckBoxCount; ++box)
        if (box % 4 != 3 && !session.Boxes.Ticked[std::size_t(box)])
            __builtin_trap();
    // Each value cell read back as if typed: a stable text gives the same text again.
    qx::TCalibImage image = session.Image;
    const auto &rows = qx::CalibRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString text = qx::CalibValueText(rows[r], image);
        qx::TakeCalibValue(rows[r], text, image);
        if (rows[r].Kind == qx::TCalibKind::Byte && qx::CalibValueText(rows[r], image) != text)
            __builtin_trap();
    }
    return 0;
}
