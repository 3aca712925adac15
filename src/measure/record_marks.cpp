/*
 * Holds the marks as one bitset behind a mutex; each mutator passes a lambda to Change, which
 * emits Changed only when the bits differ afterwards, so marking an already marked entry announces
 * nothing.
 */
#include "measure/record_marks.h"

namespace qx {

namespace {

// Out-of-range entries never reach bitset test, set or flip, which would throw std::out_of_range.
bool InRange(int entry)
{
    return entry >= 0 && entry < DeviceRecords;
}

} // namespace

template <typename TChange>
void TRecordMarks::Change(TChange change)
{
    bool changed = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const TMarkBits before = m_bits;
        change(m_bits);
        changed = m_bits != before;
    }
    // Sent with the lock released, because a slot that reads the marks on this thread would
    // otherwise deadlock on the non-recursive mutex.
    if (changed)
        emit Changed();
}

bool TRecordMarks::IsMarked(int entry) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return InRange(entry) && m_bits.test(std::size_t(entry));
}

TMarkBits TRecordMarks::Bits() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bits;
}

void TRecordMarks::SetMarked(int entry, bool marked)
{
    if (InRange(entry))
        Change([&](TMarkBits &bits) { bits.set(std::size_t(entry), marked); });
}

void TRecordMarks::Invert(int entry)
{
    if (InRange(entry))
        Change([&](TMarkBits &bits) { bits.flip(std::size_t(entry)); });
}

void TRecordMarks::MarkAll()
{
    Change([](TMarkBits &bits) { bits.set(); });
}

void TRecordMarks::InvertAll()
{
    Change([](TMarkBits &bits) { bits.flip(); });
}

void TRecordMarks::Clear()
{
    Change([](TMarkBits &bits) { bits.reset(); });
}

void TRecordMarks::SetBits(const TMarkBits &newBits)
{
    Change([&](TMarkBits &bits) { bits = newBits; });
}

} // namespace qx
