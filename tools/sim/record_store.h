#pragma once
// The instrument's record memory: up to 128 records, each kept as the three texts it sends.
#include <QByteArray>
#include <vector>

namespace qxsim {

struct StoredRecord {
    QByteArray header; // reply to 'H'
    QByteArray decel;  // reply to 'Z'
    QByteArray ext;    // reply to 'C'; empty when the record has no external channel
};

class RecordStore {
public:
    static constexpr int kCapacity = 128;

    // Records beyond the capacity are dropped.
    explicit RecordStore(std::vector<StoredRecord> records = {});

    int count() const { return int(records_.size()); }

    // The two number bytes of a request: 0x30 + n / 10 and 0x30 + n % 10 for record n + 1, so
    // record 1 is "00", record 5 "04" and record 128 "<7". Returns -1 for bytes that name no
    // record number.
    static int RecordIndex(char tens, char units);

    // Reply to 'H', 'Z' or 'C' for the record at index (0-based). An index with no stored
    // record gives the reply of an empty slot.
    QByteArray reply(char letter, int index) const;

private:
    std::vector<StoredRecord> records_;
};

} // namespace qxsim
