/*
 * Verifies the calibration image bank by bank. A fixed table of 24 bank lines gives, for each of
 * eight groups, three byte ranges with the address and table row of their stored checksum, and a
 * second table names one agreement box per group. CheckCalibImage walks the groups in table order:
 * it compares each computed checksum with its stored byte, writes OK or XX into that row, ticks
 * the bank's box and, when asked, overwrites the stored byte. Afterwards it ticks each group's
 * agreement box and colours all 32 boxes from their ticks. Box index i maps to group i/4 and place
 * i%4, where places 0 to 2 are banks and place 3 is the agreement box.
 */
#include "calib/calib_check.h"

#include "calib/calib_table.h"

namespace qx {

const std::array<TCalibBankLine, CalibBankCount> &CalibBankLines()
{
    // Entries stay in group order, three banks per group, because CheckCalibImage and CalibBoxName
    // find a bank at group * 3 + bank; reordering lines moves the boxes and rows checked with
    // them.
    static const std::array<TCalibBankLine, CalibBankCount> lines = {{
        {1, 8, 768, 214, "CHB91", "menu"},
        {561, 568, 769, 215, "CHB92", "menu"},
        {817, 824, 770, 216, "CHB93", "menu"},
        {20, 199, 771, 217, "CHB81", "text"},
        {576, 755, 772, 218, "CHB82", "text"},
        {832, 1011, 773, 219, "CHB83", "text"},
        {210, 221, 17, 12, "CHB11", "deceleration"},
        {256, 267, 269, 38, "CHB12", "deceleration"},
        {304, 315, 316, 52, "CHB13", "deceleration"},
        {222, 237, 18, 13, "CHB21", "force"},
        {288, 303, 270, 39, "CHB22", "force"},
        {336, 351, 318, 54, "CHB23", "force"},
        {238, 253, 19, 14, "CHB31", "pressure"},
        {272, 287, 268, 37, "CHB32", "pressure"},
        {320, 335, 317, 53, "CHB33", "pressure"},
        {9, 16, 254, 32, "CHB71", "battery"},
        {352, 359, 360, 66, "CHB72", "battery"},
        {368, 375, 376, 76, "CHB73", "battery"},
        {513, 528, 529, 151, "CHB41", "hydraulic pressure"},
        {384, 399, 530, 152, "CHB42", "hydraulic pressure"},
        {400, 415, 531, 153, "CHB43", "hydraulic pressure"},
        {785, 800, 801, 225, "CHB51", "vertical force"},
        {416, 431, 802, 226, "CHB52", "vertical force"},
        {432, 447, 803, 227, "CHB53", "vertical force"},
    }};
    return lines;
}

const std::array<const char *, CalibGroupCount> &CalibAgreementBoxes()
{
    static const std::array<const char *, CalibGroupCount> boxes = {
        "CHB94", "CHB84", "CHB14", "CHB24", "CHB34", "CHB74", "CHB44", "CHB54"};
    return boxes;
}

const char *CalibBoxName(int box)
{
    const int group = box / 4;
    const int place = box % 4;
    return place == 3 ? CalibAgreementBoxes()[std::size_t(group)]
                      : CalibBankLines()[std::size_t(group * 3 + place)].Box;
}

quint8 BankChecksum(const TCalibImage &image, int first, int last)
{
    // The unsigned sum has ample room for a range of at most 1024 bytes, and only its low byte
    // counts. Example: two bytes 1 and 2 sum to 3, giving checksum 252; an empty range (first >
    // last) gives 255.
    unsigned sum = 0;
    for (int a = first; a <= last; ++a)
        sum += image.At(a);
    return quint8(255 - sum % 256);
}

bool TCalibBoxes::AllTicked() const
{
    for (bool ticked : Ticked)
        if (!ticked)
            return false;
    return true;
}

void CheckCalibImage(TCalibImage &image, bool correct, TCalibTable &table, TCalibBoxes &boxes)
{
    const auto &lines = CalibBankLines();
    for (int group = 0; group < CalibGroupCount; ++group) {
        // Both arrays are kept for the whole group so that the agreement test sees every bank's
        // stored byte as it was before correction.
        quint8 computed[3];
        quint8 stored[3];
        for (int bank = 0; bank < 3; ++bank) {
            const TCalibBankLine &line = lines[std::size_t(group * 3 + bank)];
            computed[bank] = BankChecksum(image, line.First, line.Last);
            stored[bank] = image.At(line.ChecksumByte);
            const bool ok = computed[bank] == stored[bank];
            table.SetCheck(line.Row, QString::fromLatin1(ok ? "OK" : "XX"));
            boxes.Ticked[std::size_t(group * 4 + bank)] = ok;
            // The stored byte was read above, before this write, so the bank's tick judges the
            // uncorrected image.
            if (correct)
                image.Set(line.ChecksumByte, computed[bank]);
        }
        // Agreement needs the three computed sums equal and the three stored bytes equal; the bank
        // ticks play no part, so a group can agree while all three of its banks fail.
        boxes.Ticked[std::size_t(group * 4 + 3)] = computed[0] == computed[1] &&
                                                   computed[1] == computed[2] &&
                                                   stored[0] == stored[1] && stored[1] == stored[2];
    }
    // Colours are set only here; a later Untick clears the ticks but leaves these colours as they
    // are.
    for (int box = 0; box < CalibCheckBoxCount; ++box)
        boxes.Colour[std::size_t(box)] =
            boxes.Ticked[std::size_t(box)] ? TBoxColour::Green : TBoxColour::Red;
}

} // namespace qx
