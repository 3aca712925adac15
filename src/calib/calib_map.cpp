/*
 * Describes every row of the calibration table. A compact entry list gives each value's start
 * address, kind, bank and description, and ExpandEntries unrolls each run of Undef bytes into one
 * row per byte. CalibRows builds that expansion once and hands out the same vector, whose element
 * i is table row i+1. KindSize gives the number of bytes each kind occupies. RowLabel formats a
 * row into a fixed-width label, and slices of that label fill the table's first columns.
 */
#include "calib/calib_map.h"

namespace qx {
namespace {

using K = TCalibKind;

// One entry per row, except that a run of "Undef" bytes is one entry with its length.
struct TEntry {
    // First memory byte of the value, or of the run.
    int Address;
    K Kind;
    // 1 to 3 for a banked copy, 0 for an unbanked value, which RowLabel shows as two blanks.
    int Bank;
    const char *Description;
    // How many one-byte rows this entry stands for, each at the next address with the same kind,
    // bank and description; left at 1 by every entry that does not name it.
    int Run = 1;
};

// clang-format off
const TEntry Entries[] = {
    {0, K::Byte, 0, "Undef"},
    {1, K::Byte, 1, "Language"},          {2, K::Byte, 1, "Sample set. time"},
    {3, K::Byte, 1, "Start definition"},  {4, K::Byte, 1, "Thresh.set value"},
    {5, K::Byte, 1, "Contrast se"},       {6, K::Byte, 1, "Backgr.light"},
    {7, K::Byte, 1, "Beep/baud"},         {8, K::Byte, 1, "Filter degree"},
    {9, K::Real, 1, "Cells adc"},         {13, K::Real, 1, "Cells voltage"},
    {17, K::Byte, 1, "Chksum dec."},      {18, K::Byte, 1, "Chksum force"},
    {19, K::Byte, 1, "Chksum pressure."},
    {20, K::Text45, 1, "Text line 1"},    {65, K::Text45, 1, "Text line 2"},
    {110, K::Text45, 1, "Text line 3"},   {155, K::Text45, 1, "Text line 4"},
    {200, K::Text5, 1, "Sens num 1"},     {205, K::Text5, 1, "Sens num 2"},
    {210, K::Real, 1, "Decel.adc  0"},    {214, K::Real, 1, "Decel.adc -1"},
    {218, K::Real, 1, "Decel.adc  1"},
    {222, K::Real, 1, "Force lo.adc"},    {226, K::Real, 1, "Force hi.adc"},
    {230, K::Real, 1, "Force lo.def"},    {234, K::Real, 1, "Force hi.def"},
    {238, K::Real, 1, "Pressure lo.adc"}, {242, K::Real, 1, "Pressure hi.adc"},
    {246, K::Real, 1, "Pressure lo.def"}, {250, K::Real, 1, "Pressure hi.def"},
    {254, K::Byte, 1, "Chksum bat."},     {255, K::Byte, 0, "Balance"},
    {256, K::Real, 2, "Decel.adc  0"},    {260, K::Real, 2, "Decel.adc -1"},
    {264, K::Real, 2, "Decel.adc  1"},
    {268, K::Byte, 2, "Chksum pressure."}, {269, K::Byte, 2, "Chksum dec."},
    {270, K::Byte, 2, "Chksum force"},    {271, K::Byte, 0, "Undef"},
    {272, K::Real, 2, "Pressure lo.adc"}, {276, K::Real, 2, "Pressure hi.adc"},
    {280, K::Real, 2, "Pressure lo.def"}, {284, K::Real, 2, "Pressure hi.def"},
    {288, K::Real, 2, "Force lo.adc"},    {292, K::Real, 2, "Force hi.adc"},
    {296, K::Real, 2, "Force lo.def"},    {300, K::Real, 2, "Force hi.def"},
    {304, K::Real, 3, "Decel.adc  0"},    {308, K::Real, 3, "Decel.adc -1"},
    {312, K::Real, 3, "Decel.adc  1"},
    {316, K::Byte, 3, "Chksum dec."},     {317, K::Byte, 3, "Chksum pressure."},
    {318, K::Byte, 3, "Chksum force"},    {319, K::Byte, 0, "Undef"},
    {320, K::Real, 3, "Pressure lo.adc"}, {324, K::Real, 3, "Pressure hi.adc"},
    {328, K::Real, 3, "Pressure lo.def"}, {332, K::Real, 3, "Pressure hi.def"},
    {336, K::Real, 3, "Force lo.adc"},    {340, K::Real, 3, "Force hi.adc"},
    {344, K::Real, 3, "Force lo.def"},    {348, K::Real, 3, "Force hi.def"},
    {352, K::Real, 2, "Cells adc"},       {356, K::Real, 2, "Cells voltage"},
    {360, K::Byte, 2, "Chksum bat."},     {361, K::Byte, 0, "Undef", 7},
    {368, K::Real, 3, "Cells adc"},       {372, K::Real, 3, "Cells voltage"},
    {376, K::Byte, 3, "Chksum bat."},     {377, K::Byte, 0, "Undef", 7},
    {384, K::Real, 2, "H.pressure lo.adc"}, {388, K::Real, 2, "H.pressure hi.adc"},
    {392, K::Real, 2, "H.pressure lo.def"}, {396, K::Real, 2, "H.pressure hi.def"},
    {400, K::Real, 3, "H.pressure lo.adc"}, {404, K::Real, 3, "H.pressure hi.adc"},
    {408, K::Real, 3, "H.pressure lo.def"}, {412, K::Real, 3, "H.pressure hi.def"},
    {416, K::Real, 2, "V.force lo.adc"},  {420, K::Real, 2, "V.force hi.adc"},
    {424, K::Real, 2, "V.force lo.def"},  {428, K::Real, 2, "V.force hi.def"},
    {432, K::Real, 3, "V.force lo.adc"},  {436, K::Real, 3, "V.force hi.adc"},
    {440, K::Real, 3, "V.force lo.def"},  {444, K::Real, 3, "V.force hi.def"},
    {448, K::Real, 1, "Pos.adc"},         {452, K::Real, 1, "Pos.def"},
    {456, K::Real, 2, "Pos.adc"},         {460, K::Real, 2, "Pos.def"},
    {464, K::Real, 3, "Pos.adc"},         {468, K::Real, 3, "Pos.def"},
    {472, K::Byte, 1, "Chksum P"},        {473, K::Byte, 2, "Chksum P"},
    {474, K::Byte, 3, "Chksum P"},        {475, K::Byte, 0, "Undef", 37},
    {512, K::Byte, 1, "H.pressure add"},
    {513, K::Real, 1, "H.pressure l.adc"}, {517, K::Real, 1, "H.pressure h.adc"},
    {521, K::Real, 1, "H.pressure l.def"}, {525, K::Real, 1, "H.pressure h.def"},
    {529, K::Byte, 1, "Chksum h.pr."},    {530, K::Byte, 2, "Chksum h.pr."},
    {531, K::Byte, 3, "Chksum h.pr."},    {532, K::Byte, 0, "Undef", 12},
    {544, K::Text5, 1, "Sens num 3"},     {545, K::Byte, 0, "Undef", 16},
    {561, K::Byte, 2, "Language"},        {562, K::Byte, 2, "Time of meas"},
    {563, K::Byte, 2, "Condit.start"},    {564, K::Byte, 2, "Level  start"},
    {565, K::Byte, 2, "Contrast"},        {566, K::Byte, 2, "Backlight"},
    {567, K::Byte, 2, "Beep/baud"},       {568, K::Byte, 2, "Filter"},
    {569, K::Byte, 0, "Undef", 7},
    {576, K::Text45, 2, "Text line 1"},   {621, K::Text45, 2, "Text line 2"},
    {666, K::Text45, 2, "Text line 3"},   {711, K::Text45, 2, "Text line 4"},
    {756, K::Byte, 0, "Undef", 12},
    {768, K::Byte, 1, "Chksum menu"},     {769, K::Byte, 2, "Chksum menu"},
    {770, K::Byte, 3, "Chksum menu"},     {771, K::Byte, 1, "Chksum txt"},
    {772, K::Byte, 2, "Chksum txt"},      {773, K::Byte, 3, "Chksum txt"},
    {784, K::Byte, 0, "V.force add"},
    {785, K::Real, 1, "V.force lo.adc"},  {789, K::Real, 1, "V.force hi.adc"},
    {793, K::Real, 1, "V.force lo.def"},  {797, K::Real, 1, "V.force hi.def"},
    {801, K::Byte, 1, "Chksum v.fo."},    {802, K::Byte, 2, "Chksum v.fo."},
    {803, K::Byte, 3, "Chksum v.fo."},
    {804, K::Text5, 1, "Sens num 4"},     {805, K::Byte, 0, "Undef", 12},
    {817, K::Byte, 3, "Language"},        {818, K::Byte, 3, "Time of meas"},
    {819, K::Byte, 3, "Condit.start"},    {820, K::Byte, 3, "Level  start"},
    {821, K::Byte, 3, "Contrast"},        {822, K::Byte, 3, "Backlight"},
    {823, K::Byte, 3, "Beep"},            {824, K::Byte, 3, "Filter"},
    {825, K::Byte, 0, "Undef", 7},
    {832, K::Text45, 3, "Text line 1"},   {877, K::Text45, 3, "Text line 2"},
    {922, K::Text45, 3, "Text line 3"},   {967, K::Text45, 3, "Text line 4"},
    {1012, K::Byte, 0, "Undef", 5},
    {1017, K::Byte, 0, "Nadel x24 x32"},  {1018, K::Byte, 0, "Init"},
    {1019, K::Byte, 0, "Init"},           {1020, K::Byte, 0, "Slope add"},
    {1021, K::Byte, 0, "Undef"},          {1022, K::Byte, 0, "Force add"},
    {1023, K::Byte, 0, "Pressure.add"},
};
// clang-format on

std::vector<TCalibRow> ExpandEntries()
{
    // Example: the entry at 361 with run 7 becomes seven rows at addresses 361 to 367, all with
    // bank 0 and the same description.
    std::vector<TCalibRow> rows;
    for (const TEntry &e : Entries)
        for (int i = 0; i < e.Run; ++i)
            rows.push_back({e.Address + i, e.Kind, e.Bank, e.Description});
    return rows;
}

} // namespace

const std::vector<TCalibRow> &CalibRows()
{
    // The function-local static is built on the first call (initialised once even with threads,
    // under C++11 rules), and every later call returns that same vector.
    static const std::vector<TCalibRow> rows = ExpandEntries();
    return rows;
}

// TCalibTable uses this to know how many bytes a text row scans or fills; Real matches the four
// bytes read by TCalibImage::RealAt.
int KindSize(TCalibKind kind)
{
    switch (kind) {
    case TCalibKind::Byte:
        return 1;
    case TCalibKind::Real:
        return 4;
    case TCalibKind::Text45:
        return 45;
    case TCalibKind::Text5:
        return 5;
    }
    // Reached only for a value outside the enumeration, which is then treated as one byte.
    return 1;
}

QString RowLabel(const TCalibRow &row)
{
    // Bank 0 becomes two blanks so the label keeps its width; bank 2 becomes "#2".
    const QString bank = row.Bank ? QStringLiteral("#%1").arg(row.Bank) : QStringLiteral("  ");
    // Example: address 9, bank 1, "Cells adc" gives "   9 #1 " followed by the description padded
    // to 17 and a final blank, 4 + 1 + 2 + 1 + 17 + 1 = 26 characters. With truncate set, a longer
    // description is cut to 17; "H.pressure lo.adc" is exactly 17 and stays whole.
    return QString::number(row.Address).rightJustified(4, QLatin1Char(' ')) + QLatin1Char(' ') +
           bank + QLatin1Char(' ') +
           QString::fromLatin1(row.Description).leftJustified(17, QLatin1Char(' '), true) +
           QLatin1Char(' ');
}

} // namespace qx
