#pragma once
// What the port state needs of the serial port window: the port list holds the choice
// (entry 0 "OFF", entries 1..99 "COM n", entry 100 empty), and every open shows its outcome on
// the "On line" button and the two circles. The window implements this; without a window
// (command line, tests) THeldPortChoice keeps the choice and the last state of the indicators.
#include "link/port_open_failure.h"

#include <optional>

namespace qx {

inline constexpr int PortListEntries = 101;

class TPortListView {
public:
    virtual ~TPortListView() = default;

    // The selected entry, -1 when none.
    virtual int SelectedIndex() const = 0;
    // An index that is no entry of the list (beyond 100) leaves no entry selected.
    virtual void SetSelectedIndex(int index) = 0;
    // "On line" is enabled exactly when the port is open.
    virtual void RefreshOnLine(bool portOpen) = 0;
    // Red circle while the port is closed, green while it is open.
    virtual void RefreshCircles(bool portOpen) = 0;
    // With the circles: why the chosen port did not open (Kind None when it did).
    virtual void RefreshOpenFailure(const TPortOpenFailure &failure) = 0;
    // An exchange that found the port closed asks the user to choose one.
    virtual void ShowPortWindow() = 0;
};

class THeldPortChoice : public TPortListView {
public:
    int SelectedIndex() const override { return m_index; }
    void SetSelectedIndex(int index) override
    {
        m_index = index >= 0 && index < PortListEntries ? index : -1;
    }
    void RefreshOnLine(bool portOpen) override { m_onLine = portOpen; }
    void RefreshCircles(bool portOpen) override { m_circles = portOpen; }
    void RefreshOpenFailure(const TPortOpenFailure &failure) override { m_failure = failure; }
    void ShowPortWindow() override { ++m_portWindowRequests; }

    // Unset until the first refresh.
    std::optional<bool> OnLineEnabled() const { return m_onLine; }
    std::optional<bool> GreenCircle() const { return m_circles; }
    std::optional<TPortOpenFailure> ShownFailure() const { return m_failure; }
    int PortWindowRequests() const { return m_portWindowRequests; }

private:
    int m_index = -1;
    std::optional<bool> m_onLine;
    std::optional<bool> m_circles;
    std::optional<TPortOpenFailure> m_failure;
    int m_portWindowRequests = 0;
};

} // namespace qx
