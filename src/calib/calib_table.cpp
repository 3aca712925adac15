/*
 * Moves calibration values between the memory image and the table grid. CalibValueText renders a
 * row's bytes as text, and TakeCalibValue parses edited text back into the image. TCalibTable
 * fills the heading row and fixed label columns once and records in m_shown the value text it last
 * put into each row. Comparing cells with that record tells which cells the user changed:
 * TakeCalibTable writes only the changed rows, and Edited reports whether any cell differs.
 * ClearValues empties the value and check cells and sets m_cleared, so that empty cells then count
 * as untouched.
 */
#include "calib/calib_table.h"

#include "common/cformat.h"
#include "common/cp1250.h"
#include "setup/device_text.h"

#include <cmath>

namespace qx {
namespace {

const char *const Headings[CalibTableColumns] = {"No",          "EE addr", "Bank No",
                                                 "Description", "Value",   "Check"};

// "%u": blanks, an optional sign, decimal digits; false when no digit follows.
bool ScanUnsigned(const QByteArray &text, quint32 &value)
{
    // Blanks are the space and the characters tab through carriage return.
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const int first = i;
    quint32 v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        v = v * 10u + quint32(text[i] - '0');
    if (i == first)
        return false;
    // A minus sign negates modulo 2^32; the byte case keeps only the low byte, so "-1" stores 255.
    value = negative ? 0u - v : v;
    return true;
}

} // namespace

QString CalibValueText(const TCalibRow &row, const TCalibImage &image)
{
    switch (row.Kind) {
    case TCalibKind::Byte:
        return QString::number(image.At(row.Address));
    case TCalibKind::Real:
        return QString::fromLatin1(FormatFixed(image.RealAt(row.Address), 1, 3));
    case TCalibKind::Text45:
    case TCalibKind::Text5: {
        const int size = KindSize(row.Kind);
        int length = 0;
        // The text ends at the first zero byte or at the field size, so a full field with no zero
        // shows all of its bytes.
        while (length < size && image.At(row.Address + length) != 0)
            ++length;
        const QByteArrayView text(reinterpret_cast<const char *>(image.Bytes.data()) + row.Address,
                                  length);
        // The header lines are kept in the instrument's 7-bit form, shown as the setup window
        // shows them.
        return FromCp1250(row.Kind == TCalibKind::Text45 ? DecodeDeviceText(text)
                                                         : text.toByteArray());
    }
    }
    return {};
}

void TakeCalibValue(const TCalibRow &row, const QString &text, TCalibImage &image)
{
    switch (row.Kind) {
    case TCalibKind::Byte: {
        quint32 value = 0;
        // Text with no digits leaves the byte unchanged.
        if (ScanUnsigned(text.toLatin1(), value))
            image.Set(row.Address, quint8(value & 0xFF));
        return;
    }
    case TCalibKind::Real: {
        const QByteArray bytes = text.toLatin1();
        float value = 0.0f;
        // Unparsable text leaves the stored value unchanged. Example: an unedited "1.235" shown
        // for 1.2349 parses within 0.005 of the stored value, so the original bits are kept.
        if (!ScanFloat(bytes.constData(), bytes.constData() + bytes.size(), value))
            return;
        // Shown with three decimals and left alone, a value keeps its exact stored bits.
        if (std::fabs(double(value) - double(image.RealAt(row.Address))) < 0.005)
            return;
        image.SetReal(row.Address, value);
        return;
    }
    case TCalibKind::Text45:
    case TCalibKind::Text5: {
        const int size = KindSize(row.Kind);
        const QByteArray bytes = row.Kind == TCalibKind::Text45
                                     ? EncodeDeviceLetters(ToCp1250(text), size)
                                     : ToCp1250(text).left(size);
        // Every byte of the field is written, the text first and then zeros, so a shorter text
        // also clears the tail of the old one.
        for (int i = 0; i < size; ++i)
            image.Set(row.Address + i, i < bytes.size() ? quint8(bytes[i]) : 0);
        return;
    }
    }
}

TCalibTable::TCalibTable()
{
    for (int c = 0; c < CalibTableColumns; ++c)
        m_grid.SetCell(c, 0, QString::fromLatin1(Headings[c]));
    const auto &rows = CalibRows();
    // Row 0 holds the headings, so grid row r shows CalibRows element r-1.
    for (int r = 1; r < CalibTableRows; ++r) {
        const QString label = RowLabel(rows[std::size_t(r - 1)]);
        m_grid.SetCell(0, r, QString::number(r));
        // The slices follow RowLabel's layout: address at 0 to 3, bank at 5 and 6, description at
        // 8 to 24.
        m_grid.SetCell(1, r, label.mid(0, 4));
        m_grid.SetCell(2, r, label.mid(5, 2));
        m_grid.SetCell(3, r, label.mid(8, 17));
        m_grid.SetCell(ValueColumn, r, QStringLiteral("???"));
        m_shown[std::size_t(r)] = QStringLiteral("???");
    }
}

void TCalibTable::ShowCalibImage(const TCalibImage &image)
{
    m_grid.SetRowCount(CalibTableRows);
    const auto &rows = CalibRows();
    for (int r = 1; r < CalibTableRows; ++r) {
        const QString text = CalibValueText(rows[std::size_t(r - 1)], image);
        m_grid.SetCell(ValueColumn, r, text);
        m_shown[std::size_t(r)] = text;
    }
    // Showing an image ends the cleared state, so from then on empty cells count as edits.
    m_cleared = false;
}

bool TCalibTable::Untouched(int row) const
{
    const QString &text = m_grid.Cell(ValueColumn, row);
    // After ClearValues an empty cell still counts as untouched, so taking a cleared table changes
    // no image bytes.
    return text == m_shown[std::size_t(row)] || (m_cleared && text.isEmpty());
}

void TCalibTable::TakeCalibTable(TCalibImage &image) const
{
    const auto &rows = CalibRows();
    for (int r = 1; r < CalibTableRows; ++r)
        if (!Untouched(r))
            TakeCalibValue(rows[std::size_t(r - 1)], m_grid.Cell(ValueColumn, r), image);
}

bool TCalibTable::Edited() const
{
    for (int r = 1; r < CalibTableRows; ++r)
        if (m_grid.Cell(ValueColumn, r) != m_shown[std::size_t(r)])
            return true;
    return false;
}

void TCalibTable::ClearValues()
{
    for (int r = 1; r < CalibTableRows; ++r) {
        m_grid.SetCell(ValueColumn, r, QString());
        m_grid.SetCell(CheckColumn, r, QString());
    }
    m_cleared = true;
}

} // namespace qx
