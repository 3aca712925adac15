#pragma once
// The instrument's record memory: up to 128 records, each kept as the three texts it sends.
#include <QByteArray>
#include <vector>

namespace qxsim {

struct TStoredRecord {
    QByteArray Header; // reply to 'H'
    QByteArray Decel;  // reply to 'Z'
    QByteArray Ext;    // reply to 'C'; empty when the record has no external channel
};

class TRecordStore {
public:
    static constexpr int Capacity = 128;

    // Records beyond the capacity are dropped.
    explicit TRecordStore(std::vector<TStoredRecord> records = {});

    int Count() const { return int(m_records.size()); }

    // The two number bytes of a request: 0x30 + n / 10 and 0x30 + n % 10 for record n + 1, so
    // record 1 is "00", record 5 "04" and record 128 "<7". Returns -1 for bytes that name no
    // record number.
    static int RecordIndex(char tens, char units);

    // Reply to 'H', 'Z' or 'C' for the record at index (0-based). An index with no stored
    // record gives the reply of an empty slot.
    QByteArray Reply(char letter, int index) const;

private:
    std::vector<TStoredRecord> m_records;
};

} // namespace qxsim
