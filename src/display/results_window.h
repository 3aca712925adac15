#pragma once
// The results window: the value labels the graph writes after each draw, and its three buttons.
#include "app/designed_window.h"
#include "measure/brake_analysis.h"
#include "measure/brake_limits.h"

#include "ui_tdspform.h"

#include <QString>

#include <utility>
#include <vector>

namespace qx {
class TAnalysisGroup;
class TWindowSet;
} // namespace qx

class TDSPForm : public qx::TDesignedWindow<Ui::TDSPForm> {
    Q_OBJECT
public:
    explicit TDSPForm(qx::TWindowSet &windows);

    // Writes the labels a draw hands over (see ResultsTextsForDraw).
    void SetResultTexts(const std::vector<std::pair<const char *, QString>> &texts);
    QString ValueText(const char *labelName) const;
    void ShowSlopeRow(bool visible);

    // The group "Brake analysis" below the results: the analysis of the record drawn last against
    // the program folder's limits file, shown while the analysis is viewed.
    void ShowAnalysis(const qx::TBrakeAnalysis &analysis);
    void ShowAnalysisGroup(bool visible);
    // The vehicle the user chose for the verdict; it stays for the next record.
    qx::TVehicleChoice AnalysisVehicle() const;
    qx::TAnalysisGroup *AnalysisGroup() const { return m_analysis; }
    // Texts beyond the design in the language loaded last.
    void ShowOwnTexts();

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
    qx::TAnalysisGroup *m_analysis = nullptr;
};
