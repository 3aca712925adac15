#pragma once
// Which of the instrument's 128 records are marked for reading. The main window's record list,
// the record selection dialog and the record list window's row selection are views of it; the
// record run reads and updates it from the thread of the exchanges, so every access is locked
// and each change is announced once, after the lock is released.
#include <QObject>

#include <bitset>
#include <mutex>

namespace qx {

// Records the instrument keeps; list entry n is its record n + 1.
inline constexpr int DeviceRecords = 128;

using TMarkBits = std::bitset<DeviceRecords>;

class TRecordMarks : public QObject {
    Q_OBJECT
public:
    bool IsMarked(int entry) const;
    TMarkBits Bits() const;
    bool Any() const { return Bits().any(); }
    int Count() const { return int(Bits().count()); }

    // Entries outside 0..127 are left alone.
    void SetMarked(int entry, bool marked);
    void Invert(int entry);
    void MarkAll();
    void InvertAll();
    void Clear();
    void SetBits(const TMarkBits &bits);

signals:
    // Some mark changed; sent on the thread that changed it.
    void Changed();

private:
    // Applies `change` under the lock and announces a change when the marks differ after it.
    template <typename TChange>
    void Change(TChange change);

    mutable std::mutex m_mutex;
    TMarkBits m_bits;
};

} // namespace qx
