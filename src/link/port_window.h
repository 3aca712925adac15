#pragma once
// The serial port window: the port list that holds the port choice, its red and green circles,
// "OK", "On line" and "Find COM". The port state reaches it as its list view.
#include "app/designed_window.h"
#include "link/port_choice_actions.h"
#include "link/port_list_view.h"

#include "ui_tcomform.h"

namespace qx {
class TWindowSet;
struct TLinkTestResult;
} // namespace qx

class TCOMForm : public qx::TDesignedWindow<Ui::TCOMForm>, public qx::TPortListView {
    Q_OBJECT
public:
    explicit TCOMForm(qx::TWindowSet &windows);

    static QColor SeenColour() { return {0, 255, 0}; }     // lime: the entry's port opened
    static QColor UnseenColour() { return {128, 0, 128}; } // purple: it did not
    static constexpr int ItemHeight = 15;

    // One flag per list entry: the last open of that entry succeeded.
    const qx::TPortSeenFlags &PortSeen() const { return m_seen; }

    void FormActivate();
    void COMClick();
    void OKBtnClick();
    void FindBtnClick();
    void OnLineBtnClick();
    // Each entry's tool tip: the device its COM number opens now.
    void RefreshToolTips();

    // The message after a link test of either window (PortClosed and PortBusy show none), in a
    // box of `asker`; `addedLine`, when given, follows its text on a line of its own.
    static void ShowLinkTestMessage(QWidget *asker, qx::TWindowSet &windows,
                                    const qx::TLinkTestResult &result,
                                    const QString &addedLine = {});

    // TPortListView
    int SelectedIndex() const override;
    void SetSelectedIndex(int index) override;
    void RefreshOnLine(bool portOpen) override;
    void RefreshCircles(bool portOpen) override;
    // ReasonLabel under the list: why the chosen port did not open, empty when it did.
    void RefreshOpenFailure(const qx::TPortOpenFailure &failure) override;
    void ShowPortWindow() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RefreshColours();

    qx::TWindowSet &m_windows;
    qx::TPortSeenFlags m_seen{};
};
