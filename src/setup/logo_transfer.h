#pragma once
// Writing the logo memory and erasing the logo, over the exchange frame.
//
// Write: 'T' (3 reads), then 32 blocks "L" aaaa LF "032" CR LF and 32 x (vvv CR LF), each
//        acknowledged with "a" "l", then 'Q'.
// Erase: 'T' (3 reads), one block "L" "1023" LF "001" CR LF "255" CR LF, acknowledged, 'Q'.
//
// The acknowledgement of a block is awaited for at most AcknowledgeBoundMs; a block without one
// is sent again, LogoBlockSends times in all, and a block never acknowledged ends the exchange
// with 'Q' (the logo memory is then partly written).
#include "link/com_port.h"

#include <QByteArray>

#include <functional>

namespace qx {

inline constexpr int LogoBlockSize = 32;
inline constexpr int AcknowledgeBoundMs = 5000;
inline constexpr int LogoBlockSends = 3;

enum class TLogoOutcome {
    Done,
    PortBusy,      // another exchange holds the port; nothing was done
    PortClosed,    // the port did not open; the serial port window was shown
    NoAnswer,      // no attention answer; nothing was sent
    NoAcknowledge, // a block sent three times went unacknowledged within the bound
    Stopped,       // a stop was asked for: the write ended after an acknowledged block, with 'Q'
};

// What the transfer shows on the way: the wait window's pictures, the progress bar and the
// count label.
class TLogoScreen {
public:
    virtual ~TLogoScreen() = default;
    // Shows the wait window with picture 0, 1 or 2.
    virtual void ShowWaitPicture(int stage) = 0;
    virtual void HideWaitWindow() = 0;
    virtual void ShowProgress(bool visible) = 0;
    // The bar at `bar`; the count label "Count <sent> of <total>", or "Count" alone when total
    // is 0.
    virtual void SetProgress(int bar, int sent, int total) = 0;
};

// The block header after the command letter: four digits of the address, LF, three digits of
// the count, CR LF.
QByteArray LogoBlockHeader(int address, int count);
// One byte's value as three digits, CR LF.
QByteArray LogoByteText(quint8 value);

struct TLogoTransferOptions {
    // Measured on the line's clock.
    int AcknowledgeBoundMs = qx::AcknowledgeBoundMs;
};

// Writes the 1024-byte `image` into the logo memory. `stopRequested` (the program's exit) is
// looked at before each block: a block under way is finished, acknowledgement included, then 'Q'
// ends the exchange.
TLogoOutcome WriteLogo(TComPort &port, TLogoScreen &screen, const QByteArray &image,
                       const TLogoTransferOptions &options = {},
                       const std::function<bool()> &stopRequested = {});
// Sets the logo memory's last byte to 255, which erases the logo.
TLogoOutcome EraseLogo(TComPort &port, TLogoScreen &screen,
                       const TLogoTransferOptions &options = {});

} // namespace qx
