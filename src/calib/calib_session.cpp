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

void TCalibSession::ShowAndCheck()
{
    ShowCalibImage();
    CheckCalibImage();
    // The repaired checksum bytes into the table.
    if (Correction)
        ShowCalibImage();
}

void TCalibSession::TakeMemoryReply(QByteArrayView reply)
{
    Image.Fill(reply);
    m_imageValid = reply.size() >= CalibMemorySize;
    ShowAndCheck();
}

void TCalibSession::TakeMemoryFile(QByteArrayView bytes)
{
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
    if (Correction) {
        ShowCalibImage();
        CheckCalibImage();
    }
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
    if (Table.Edited())
        Actualisation();
    return Image.Memory();
}

} // namespace qx
