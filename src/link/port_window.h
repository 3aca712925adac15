#pragma once
// The serial port window: the port list that holds the port choice, its red and green circles,
// "OK", "On line" and "Find COM". The port state reaches it as its list view.
#include "app/designed_window.h"
#include "link/port_choice_actions.h"
#include "link/port_list_view.h"

#include "ui_tcomform.h"

namespace qx {
class TWindowSet;
struct LinkTestResult;
} // namespace qx

class TCOMForm : public qx::TDesignedWindow<Ui::TCOMForm>, public qx::PortListView {
    Q_OBJECT
public:
    explicit TCOMForm(qx::TWindowSet &windows);

    static QColor SeenColour() { return {0, 255, 0}; }     // lime: the entry's port opened
    static QColor UnseenColour() { return {128, 0, 128}; } // purple: it did not
    static constexpr int ItemHeight = 15;

    // One flag per list entry: the last open of that entry succeeded.
    const qx::PortSeenFlags &PortSeen() const { return m_seen; }

    void FormActivate();
    void COMClick();
    void OKBtnClick();
    void FindBtnClick();
    void OnLineBtnClick();
    // Each entry's tool tip: the device its COM number opens now.
    void RefreshToolTips();

    // The message after a link test of either window (PortClosed and PortBusy show none).
    static void ShowLinkTestMessage(qx::TWindowSet &windows, const qx::LinkTestResult &result);

    // PortListView
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void refreshOnLine(bool portOpen) override;
    void refreshCircles(bool portOpen) override;
    void showPortWindow() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RefreshColours();

    qx::TWindowSet &m_windows;
    qx::PortSeenFlags m_seen{};
};
