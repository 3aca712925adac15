#pragma once
// The results window: the value labels the graph writes after each draw, and its three buttons.
#include "app/designed_window.h"

#include "ui_tdspform.h"

#include <QString>

#include <utility>
#include <vector>

namespace qx {
class TWindowSet;
}

class TDSPForm : public qx::TDesignedWindow<Ui::TDSPForm> {
    Q_OBJECT
public:
    explicit TDSPForm(qx::TWindowSet &windows);

    // Writes the labels a draw hands over (see ResultsTextsForDraw).
    void SetResultTexts(const std::vector<std::pair<const char *, QString>> &texts);
    QString ValueText(const char *labelName) const;
    void ShowSlopeRow(bool visible);

    void MediumClick();
    void ClosedClick() { hide(); }
    void ClosednoClick();
    // The slope row shows while the slope is viewed.
    void FormActivate();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    qx::TWindowSet &m_windows;
};
