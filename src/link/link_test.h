#pragma once
// The link test: attention with three reads, 'V', the instrument's identity text, 'Q'.
// The main window's "COM Test" and the serial port window's "On line" run it.
#include "link/com_port.h"
#include "link/exchange_frame.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace qx {

enum class TLinkTestOutcome { Connected, NotConnected, PortClosed, PortBusy };

struct TLinkTestResult {
    TLinkTestOutcome Outcome = TLinkTestOutcome::NotConnected;
    QByteArray Identity; // 8-bit text, when connected
};

// The exchange on an owned frame; gives Connected or NotConnected. 'T' is sent once; up to
// three reads wait for its answer. A matching answer is followed by 'V'; when 'V' brings
// nothing, the waiting goes on as the second of three reads, without sending again. After the
// identity text comes 'Q'.
TLinkTestResult RunLinkTest(TExchangeFrame &frame);

// "COM Test": opens the port when closed; when it stays closed the serial port window is shown
// (PortClosed), else the link test runs once. PortBusy: another exchange has the port and
// nothing was done.
TLinkTestResult ComTest(TComPort &port);

// "On line": saves the choice, reopens the port from the file just written and runs the link
// test; runs it a second time when the port did not open or the first test failed (the test's
// first byte tries to open the port again). `hideOnLine` is called before a first test on an
// open port. The window shows the button again afterwards: before the message on success,
// after it on failure.
TLinkTestResult OnLineTest(TComPort &port, const std::function<void()> &hideOnLine);

struct TLinkTestMessage {
    QString Caption;
    QString Text;
    bool Success = false; // information icon, else warning icon
};

// The message after a Connected or NotConnected link test: `connectOk` ":\n" and the identity
// text, or `cantConnect`. The caption is the device name from its fifth character on ("COM5"),
// followed by the device path in brackets where that is not the same ("COM5 (/dev/ttyUSB4)").
// PortClosed and PortBusy show no message.
TLinkTestMessage MakeLinkTestMessage(const TLinkTestResult &result, const QString &deviceName,
                                     const QString &devicePath, const QString &connectOk,
                                     const QString &cantConnect);

} // namespace qx
