/*
 * Holds the calibration window's state and runs its actions: loading an image from a reply or a
 * file, showing it in the table, checking it, folding table edits back into the image, and
 * deciding what may be written. Each load and each Actualisation ends with NoteFailingBanks(true),
 * which rebuilds the failing-bank record from the box colours of the latest check. BytesToWrite
 * instead merges the record from its own Actualisation with the one kept before it.
 */
#include "calib/calib_session.h"

#include <algorithm>

namespace qx {

void TCalibSession::ShowCalibImage()
{
    Table.ShowCalibImage(Image);
    Boxes.Untick();
}

void TCalibSession::CheckCalibImage()
{
    qx::CheckCalibImage(Image, Correction, Table, Boxes);
}

void TCalibSession::NoteFailingBanks(bool replace)
{
    for (int bank = 0; bank < CalibBankCount; ++bank) {
        // Bank b is in group b/3 at place b%3, so its box is b/3*4 + b%3; example: bank 10 maps to
        // box 13.
        const bool red = Boxes.Colour[std::size_t(bank / 3 * 4 + bank % 3)] == TBoxColour::Red;
        bool &failing = m_failing[std::size_t(bank)];
        // With replace the flag becomes just this check's red; without it, a bank once failing
        // stays failing.
        failing = red || (failing && !replace);
    }
}

std::vector<int> TCalibSession::FailingBanks() const
{
    std::vector<int> banks;
    for (int bank = 0; bank < CalibBankCount; ++bank)
        if (m_failing[std::size_t(bank)])
            banks.push_back(bank);
    return banks;
}

void TCalibSession::ShowAndCheck()
{
    ShowCalibImage();
    CheckCalibImage();
    NoteFailingBanks(true);
    // The repaired checksum bytes into the table.
    if (Correction)
        ShowCalibImage();
}

void TCalibSession::TakeMemoryReply(QByteArrayView reply)
{
    Image.Fill(reply);
    // A reply of 1024 bytes or more makes the image valid and a shorter one makes it invalid,
    // although Fill has still copied whatever arrived.
    m_imageValid = reply.size() >= CalibMemorySize;
    ShowAndCheck();
}

void TCalibSession::TakeMemoryFile(QByteArrayView bytes)
{
    // Bytes past 1024 are cut before Fill, so a long file never writes the receive room beyond the
    // memory.
    const QByteArrayView memory = bytes.first(std::min<qsizetype>(bytes.size(), CalibMemorySize));
    Image.Fill(memory);
    if (memory.size() >= CalibMemorySize)
        m_imageValid = true;
    ShowAndCheck();
}

void TCalibSession::Actualisation()
{
    Table.TakeCalibTable(Image);
    ShowCalibImage();
    CheckCalibImage();
    // The second check judges the repaired checksum bytes, so afterwards the boxes describe the
    // image as it will be written.
    if (Correction) {
        ShowCalibImage();
        CheckCalibImage();
    }
    // What the technician now sees.
    NoteFailingBanks(true);
}

void TCalibSession::ClearValues()
{
    Table.ClearValues();
    Boxes.Untick();
}

QByteArray TCalibSession::MemoryFileBytes()
{
    Table.TakeCalibTable(Image);
    return Image.Memory();
}

QByteArray TCalibSession::BytesToWrite()
{
    if (!m_imageValid)
        return {};
    if (Table.Edited()) {
        // Copied because Actualisation rebuilds the record; it is OR-ed back in below.
        const std::array<bool, CalibBankCount> before = m_failing;
        Actualisation();
        for (int bank = 0; bank < CalibBankCount; ++bank)
            m_failing[std::size_t(bank)] =
                m_failing[std::size_t(bank)] || before[std::size_t(bank)];
    }
    return Image.Memory();
}

} // namespace qx
