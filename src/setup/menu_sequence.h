#pragma once
// The device setup window's sequencer for "Read menu" and "Write menu", ticked every 400 ms.
// A read starts at step 5, reads at the next tick and gives the controls back at the fifth. A
// write starts at step 32: the next tick writes the menu, and on its way down the counter passes
// the read's steps, so about 11 s later the block is read back from the instrument; the controls
// come back 30 ticks (12 s) after the write.
#include <QtGlobal>

namespace qx {

class TMenuSequenceActions {
public:
    virtual ~TMenuSequenceActions() = default;
    virtual bool PortOpen() const = 0;
    // Another exchange holds the port.
    virtual bool PortBusy() const = 0;
    virtual void ShowPortWindow() = 0;
    virtual void BeginWrite() = 0; // hourglass, large "Write" hidden, wait window's first picture
    // The menu write, then the wait window's second picture. False when the block did not
    // arrive (a send failed or the instrument did not answer after it).
    virtual bool WriteMenu() = 0;
    // After a write that failed and ended the sequence: "Can't connect".
    virtual void ReportWriteFailed() = 0;
    virtual void BeginRead() = 0; // hourglass, large "Read" hidden, wait window's third picture
    virtual void ReadMenu() = 0;
    virtual void RestoreControls() = 0; // normal cursor, both large buttons shown
    virtual void HideWaitWindow() = 0;
    virtual void SetTimerRunning(bool running) = 0;
};

class TMenuSequence {
public:
    explicit TMenuSequence(TMenuSequenceActions &actions) : m_actions(actions) {}

    static constexpr int Interval = 400;
    static constexpr quint8 WriteStart = 32;
    static constexpr quint8 WriteExchange = 31;
    static constexpr quint8 ReadStart = 5;
    static constexpr quint8 ReadExchange = 4;
    static constexpr quint8 LastStep = 1;

    quint8 Step = 0;

    void StartRead();
    void StartWrite();
    // A port found closed shows the serial port window and ends the sequence like a normal
    // finish; so does a write that failed, which then reports it (nothing is read back from an
    // instrument that is gone). An exchange step waits for the next tick while another exchange
    // holds the port.
    void Tick();
    // Ends a running sequence at once (a record or list transfer takes the port, or the program
    // ends); the cursor and buttons come back, the wait window is left to that transfer.
    void Stop();

private:
    void Start(quint8 step);
    void End();

    TMenuSequenceActions &m_actions;
};

} // namespace qx
