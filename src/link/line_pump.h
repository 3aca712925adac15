#pragma once
// What the line lets run while it waits for the instrument. The desktop program hands over
// its window events (without user input), so that windows repaint and the desktop gets its
// answers during an exchange; the command line and the tests leave the waits plain.
namespace qx {

class TLinePump {
public:
    virtual ~TLinePump() = default;
    virtual void Pump() = 0;
};

// A wait on the line hands over at least this often (milliseconds).
inline constexpr int LinePumpEveryMs = 40;

} // namespace qx
