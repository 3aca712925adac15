#include "sim/record_store.h"

#include "sim/record_text.h"

namespace qxsim {

RecordStore::RecordStore(std::vector<StoredRecord> records) : records_(std::move(records))
{
    if (records_.size() > size_t(kCapacity))
        records_.resize(size_t(kCapacity));
}

int RecordStore::RecordIndex(char tens, char units)
{
    if (tens < '0' || units < '0' || units > '9')
        return -1;
    return (tens - '0') * 10 + (units - '0');
}

QByteArray RecordStore::reply(char letter, int index) const
{
    const int number = index >= 0 && index < 999 ? index + 1 : 0;
    if (index < 0 || index >= count())
        return letter == 'H' ? EmptyHeaderReply(number) : EmptySampleReply(letter, number);
    const StoredRecord &r = records_[size_t(index)];
    if (letter == 'H')
        return r.header;
    if (letter == 'Z')
        return r.decel;
    // A record without an external channel reads that channel as zero.
    return r.ext.isEmpty() ? EmptySampleReply('C', number) : r.ext;
}

} // namespace qxsim
