#include "measure/measurement_set.h"

#include <algorithm>
#include <cstring>

namespace qx {

void TMeasurement::ResetForFill()
{
    *this = TMeasurement();
}

QByteArray FieldText(const char *field, int size)
{
    const void *zero = std::memchr(field, 0, static_cast<std::size_t>(size));
    const int length = zero ? int(static_cast<const char *>(zero) - field) : size;
    return QByteArray(field, length);
}

void SetFieldText(char *field, int size, QByteArrayView text)
{
    const int length = std::min<int>(int(text.size()), size - 1);
    std::memset(field, 0, static_cast<std::size_t>(size));
    // An empty view may hold no data pointer at all, which memcpy must not be given.
    std::copy_n(text.data(), length, field);
    // A text cut short still ends at its first zero byte, like the field it came from.
}

TMeasurementSet::TMeasurementSet()
{
    // At creation every slot is empty, notices included; tabs show their numbers.
    for (auto &slot : m_slots)
        slot.ResetForFill();
}

int TMeasurementSet::NextSlot()
{
    LastRecord = LastRecord + 1 >= MaxRecords ? 0 : LastRecord + 1;
    CurrentRecord = LastRecord;
    if (m_view)
        m_view->SelectTab(CurrentRecord);
    return CurrentRecord;
}

void TMeasurementSet::ReleaseSlot()
{
    LastRecord = LastRecord - 1 < 0 ? MaxRecords - 1 : LastRecord - 1;
    CurrentRecord = LastRecord;
    if (m_view)
        m_view->SelectTab(CurrentRecord);
}

int TMeasurementSet::BeginFill()
{
    const int slot = NextSlot();
    m_slots[static_cast<std::size_t>(slot)].ResetForFill();
    return slot;
}

void TMeasurementSet::FinishFill(int slot)
{
    ParseHeaderText(slot);
    ParseDecelText(slot);
    ParseExtText(slot);
    Slot(slot).Present = true;
}

void TMeasurementSet::AbandonFill(int slot)
{
    Slot(slot).ResetForFill();
    if (m_view)
        m_view->SetTabCaption(slot, QString::number(slot + 1));
    ReleaseSlot();
}

void TMeasurementSet::EmptySlot(int slot)
{
    TMeasurement &m = Slot(slot);
    m.Present = false;
    m.RecordName.fill(0);
    m.HeaderValues.fill(0.0f);
}

void TMeasurementSet::ClearSet()
{
    CurrentRecord = 0;
    LastRecord = MaxRecords - 1;
    for (int i = 0; i < MaxRecords; ++i) {
        EmptySlot(i);
        TMeasurement &m = Slot(i);
        m.CursorStart = m.CursorEnd = 0.0f;
        m.StoredCursors = false;
    }
    if (!m_view)
        return;
    m_view->SelectTab(0);
    for (int i = 0; i < MaxRecords; ++i)
        m_view->SetTabCaption(i, QString::number(i + 1));
    m_view->ShowRecordTexts();
    m_view->ClearFileLabel();
    m_view->Redraw();
    m_view->FillValuesTable();
    m_view->HideResults();
}

void TMeasurementSet::RemoveRecord()
{
    if (LastRecord == 0) {
        bool onlyRecord = true;
        for (int i = 1; i < MaxRecords && onlyRecord; ++i)
            onlyRecord = !Slot(i).Present;
        // Only when slot 0 holds the one record is the whole set cleared; after the ring has
        // wrapped, slot 0 is removed alone below.
        if (onlyRecord) {
            ClearSet();
            return;
        }
    }
    if (CurrentRecord > LastRecord)
        return;
    for (int i = CurrentRecord; i < LastRecord; ++i) {
        Slot(i) = Slot(i + 1);
        if (m_view)
            m_view->SetTabCaption(i, m_view->TabCaption(i + 1));
    }
    EmptySlot(LastRecord);
    if (m_view)
        m_view->SetTabCaption(LastRecord, QString::number(LastRecord + 1));
    const bool removedLast = CurrentRecord == LastRecord;
    LastRecord = LastRecord - 1 < 0 ? MaxRecords - 1 : LastRecord - 1;
    if (removedLast)
        CurrentRecord = LastRecord;
    if (m_view) {
        m_view->SelectTab(CurrentRecord);
        // The removed record's notice and header lines must not stay on show, or the next
        // "Save file" would write them into the record now current.
        m_view->ShowRecordTexts();
        m_view->ClearFileLabel();
        m_view->Redraw();
    }
}

void TMeasurementSet::ParseHeaderText(int slot)
{
    qx::ParseHeaderText(Slot(slot));
}
void TMeasurementSet::ParseDecelText(int slot)
{
    qx::ParseDecelText(Slot(slot));
}
void TMeasurementSet::ParseExtText(int slot)
{
    qx::ParseExtText(Slot(slot));
}
bool TMeasurementSet::IsUsable(int slot) const
{
    return IsUsableRecord(Slot(slot));
}

} // namespace qx
