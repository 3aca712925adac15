#pragma once
// The results window's group "Brake analysis": the analysis of the record drawn last, the
// vehicle the user judges it for (category, brake, date of first registration; kept for the next
// record and stored in no file) and the verdict, or why the analysis cannot be made. The date
// starts as not given, which applies only the limits bounded by no date.
#include "measure/brake_analysis.h"
#include "measure/brake_limits.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QDateEdit;
class QLabel;

namespace qx {

class TAnalysisGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int FigureCount = 6;

    explicit TAnalysisGroup(QWidget *parent = nullptr);

    // Shows an analysis with the limits in force; the categories to choose from are the table's.
    void ShowAnalysis(const TBrakeAnalysis &analysis, const TLimitsTable &limits);
    // Captions and choices in the language loaded last.
    void ShowTexts();

    TVehicleChoice Vehicle() const;
    void SetVehicle(const TVehicleChoice &vehicle);

    QString FigureValue(int index) const;
    QString VerdictText() const;
    QString ReasonText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowFigures();
    void ShowVerdict();
    void FillCategories();

    TBrakeAnalysis m_analysis;
    TLimitsTable m_limits;
    std::array<QLabel *, FigureCount> m_captions{};
    std::array<QLabel *, FigureCount> m_values{};
    std::array<QLabel *, FigureCount> m_units{};
    QLabel *m_categoryCaption = nullptr;
    QLabel *m_brakeCaption = nullptr;
    QLabel *m_registeredCaption = nullptr;
    QComboBox *m_category = nullptr;
    QComboBox *m_brake = nullptr;
    QDateEdit *m_registered = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_reason = nullptr;
    QLabel *m_limitsFaults = nullptr;
};

} // namespace qx
