/*
 * Holds the stored records and answers requests for them by letter and index. Indexes without a
 * record get the empty-slot texts.
 */
#include "sim/record_store.h"

#include "sim/record_text.h"

namespace qxsim {

TRecordStore::TRecordStore(std::vector<TStoredRecord> records) : m_records(std::move(records))
{
    if (m_records.size() > size_t(Capacity))
        m_records.resize(size_t(Capacity));
}

int TRecordStore::RecordIndex(char tens, char units)
{
    // The tens byte has no upper bound, so "<7" gives 12 * 10 + 7 = 127, which is record 128.
    if (tens < '0' || units < '0' || units > '9')
        return -1;
    return (tens - '0') * 10 + (units - '0');
}

QByteArray TRecordStore::Reply(char letter, int index) const
{
    // Numbers stay at three digits or fewer; an out-of-range index is labelled 0.
    const int number = index >= 0 && index < 999 ? index + 1 : 0;
    if (index < 0 || index >= Count())
        return letter == 'H' ? EmptyHeaderReply(number) : EmptySampleReply(letter, number);
    const TStoredRecord &r = m_records[size_t(index)];
    if (letter == 'H')
        return r.Header;
    if (letter == 'Z')
        return r.Decel;
    // A record without an external channel reads that channel as zero.
    return r.Ext.isEmpty() ? EmptySampleReply('C', number) : r.Ext;
}

} // namespace qxsim
