#pragma once
// What the port state needs of the serial port window: the port list holds the choice
// (entry 0 "OFF", entries 1..99 "COM n", entry 100 empty), and every open shows its outcome on
// the "On line" button and the two circles. The window implements this; without a window
// (command line, tests) HeldPortChoice keeps the choice and the last state of the indicators.
#include <optional>

namespace qx {

inline constexpr int kPortListEntries = 101;

class PortListView {
public:
    virtual ~PortListView() = default;

    // The selected entry, -1 when none.
    virtual int selectedIndex() const = 0;
    // An index that is no entry of the list (beyond 100) leaves no entry selected.
    virtual void setSelectedIndex(int index) = 0;
    // "On line" is enabled exactly when the port is open.
    virtual void refreshOnLine(bool portOpen) = 0;
    // Red circle while the port is closed, green while it is open.
    virtual void refreshCircles(bool portOpen) = 0;
    // An exchange that found the port closed asks the user to choose one.
    virtual void showPortWindow() = 0;
};

class HeldPortChoice : public PortListView {
public:
    int selectedIndex() const override { return index_; }
    void setSelectedIndex(int index) override
    {
        index_ = index >= 0 && index < kPortListEntries ? index : -1;
    }
    void refreshOnLine(bool portOpen) override { onLine_ = portOpen; }
    void refreshCircles(bool portOpen) override { circles_ = portOpen; }
    void showPortWindow() override { ++portWindowRequests_; }

    // Unset until the first refresh.
    std::optional<bool> onLineEnabled() const { return onLine_; }
    std::optional<bool> greenCircle() const { return circles_; }
    int portWindowRequests() const { return portWindowRequests_; }

private:
    int index_ = -1;
    std::optional<bool> onLine_;
    std::optional<bool> circles_;
    int portWindowRequests_ = 0;
};

} // namespace qx
