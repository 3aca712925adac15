/*
 * The results window stays on top of other windows and shows the value labels, the slope row and
 * the brake analysis group. Its texts are set by label name from the pairs made in results_texts.
 * Medium redraws the graph and the user cursors through the main window. Closedno turns result
 * viewing off and saves that in the settings, while the title bar's close only unchecks the menu
 * item. Each activation applies the View slope setting to the slope row.
 */
#include "display/results_window.h"

#include "app/size_rule_filter.h"
#include "app/window_set.h"
#include "display/analysis_group.h"
#include "measure/main_window.h"

#include <QCloseEvent>

TDSPForm::TDSPForm(qx::TWindowSet &windows) : m_windows(windows)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(ui.Medium, &QPushButton::clicked, this, &TDSPForm::MediumClick);
    connect(ui.Closed, &QPushButton::clicked, this, &TDSPForm::ClosedClick);
    connect(ui.Closedno, &QPushButton::clicked, this, &TDSPForm::ClosednoClick);
    // Not the tall window rule: only leaving the maximised state shrinks this window.
    new qx::TSizeRuleFilter(this, qx::TSizeRuleFilter::TRules::RestoreOnly);
    // Below the results rows, above the buttons.
    m_analysis = new qx::TAnalysisGroup(ui.scrollAreaWidgetContents);
    // Index 1 places the group between the results rows and the buttons.
    ui.verticalLayout_2->insertWidget(1, m_analysis);
    m_analysis->setVisible(m_windows.State().ViewAnalysis);
}

void TDSPForm::ShowAnalysis(const qx::TBrakeAnalysis &analysis)
{
    m_analysis->ShowAnalysis(
        analysis, qx::ReadLimitsFile(qx::LimitsFilePath(m_windows.State().ProgramFolder)));
}

void TDSPForm::ShowAnalysisGroup(bool visible)
{
    m_analysis->setVisible(visible);
}

qx::TVehicleChoice TDSPForm::AnalysisVehicle() const
{
    return m_analysis->Vehicle();
}

void TDSPForm::ShowOwnTexts()
{
    m_analysis->ShowTexts();
}

void TDSPForm::SetResultTexts(const std::vector<std::pair<const char *, QString>> &texts)
{
    // Names that have no matching label are skipped without notice.
    for (const auto &[name, text] : texts)
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            label->setText(text);
}

QString TDSPForm::ValueText(const char *labelName) const
{
    const auto *label = findChild<QLabel *>(QLatin1String(labelName));
    return label ? label->text() : QString();
}

void TDSPForm::ShowSlopeRow(bool visible)
{
    ui.Label33->setVisible(visible);
    ui.Label34->setVisible(visible);
}

void TDSPForm::MediumClick()
{
    m_windows.Form2()->DrawGraph();
    m_windows.Form2()->DrawUserCursors();
}

// Viewing is switched off in the state before WriteSettings, so the saved settings carry it.
void TDSPForm::ClosednoClick()
{
    hide();
    m_windows.Form2()->SetViewResultsChecked(false);
    m_windows.State().ViewResults = false;
    m_windows.WriteSettings();
}

void TDSPForm::closeEvent(QCloseEvent *event)
{
    // The title bar's close unchecks the menu item only; the next record opens the window again.
    m_windows.Form2()->SetViewResultsChecked(false);
    QWidget::closeEvent(event);
}

void TDSPForm::FormActivate()
{
    ShowSlopeRow(m_windows.State().ViewSlope);
}

void TDSPForm::changeEvent(QEvent *event)
{
    // The slope row is updated only when the window becomes active, not when it loses focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}
