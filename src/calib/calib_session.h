#pragma once
// What the calibration window works on, without the window: the memory image and whether it
// may be written, the table that shows it, the 32 check boxes, the "Correct error" switch and
// the report text. The window mirrors the table and boxes and forwards every action here.
#include "calib/calib_check.h"
#include "calib/calib_image.h"
#include "calib/calib_report.h"
#include "calib/calib_table.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <vector>

namespace qx {

class TCalibSession {
public:
    TCalibImage Image;
    TCalibTable Table;
    TCalibBoxes Boxes;
    bool Correction = false;
    QByteArray ReportText = QByteArray(CalibReportNoData);

    // The image holds a whole memory: read in full from the instrument or loaded from a file of
    // at least 1024 bytes. Only then may it be written.
    bool ImageValid() const { return m_imageValid; }

    // The image into the table; the boxes unticked.
    void ShowCalibImage();
    void CheckCalibImage();
    // The reply of a memory read, stored from address 0: show and check. A reply shorter than
    // the memory makes the image invalid.
    void TakeMemoryReply(QByteArrayView reply);
    // A memory file's bytes (at most 1024 are used) from address 0: show and check. A file of
    // 1024 bytes or more makes the image valid; a shorter one patches it and keeps its state.
    void TakeMemoryFile(QByteArrayView bytes);
    // "Actualisation": the table into the image, shown and checked; with "Correct error" shown
    // and checked once more.
    void Actualisation();
    // "Clearing values": the value and check cells emptied, the boxes unticked; the image stays.
    void ClearValues();
    // The table into the image, then the 1024 bytes of a memory file.
    QByteArray MemoryFileBytes();

    // "Write EEpr.": the bytes to send, or empty when the image may not be written. When the
    // table differs from what was last shown, "Actualisation" runs first, so what is sent is what
    // the table shows.
    QByteArray BytesToWrite();

    // The banks (indices into CalibBankLines) that show "XX": at the check of the image as it was
    // read or loaded, or at the last "Actualisation". The "Actualisation" a write runs for edits
    // may add banks but clears none: its repair by "Correct error" makes a checksum fit whatever
    // the bank holds.
    std::vector<int> FailingBanks() const;

private:
    void ShowAndCheck();
    // The banks the check just made red join the failing ones; `replace` forgets the earlier.
    void NoteFailingBanks(bool replace);
    bool m_imageValid = false;
    std::array<bool, CalibBankCount> m_failing{};
};

} // namespace qx
