// The main window's side views: values table, chart and primary data windows.
#include "measure/main_window.h"

#include "app/call_up.h"
#include "app/window_set.h"
#include "common/own_texts.h"
#include "display/chart_window.h"
#include "display/primary_data_window.h"
#include "display/values_table_window.h"

// The analysis action is made in code, named like the form's own actions and placed before the
// primary data item. Its text comes from ShowOwnTexts, which can be called again to set it anew.
void TForm2::ConnectViewHandlers()
{
    // "View analysis" follows "View results" in the View menu.
    m_viewAnalysis = new QAction(this);
    m_viewAnalysis->setObjectName(QStringLiteral("Viewanalysis_po"));
    m_viewAnalysis->setCheckable(true);
    ui.View_he->insertAction(ui.Viewdata_po, m_viewAnalysis);
    connect(m_viewAnalysis, &QAction::triggered, this, &TForm2::Viewanalysis_poClick);
    ShowOwnTexts();
    connect(ui.Opentable_po, &QAction::triggered, this, &TForm2::Opentable_poClick);
    connect(ui.Viewprimary_po, &QAction::triggered, this, &TForm2::Viewprimary_poClick);
    connect(ui.N3DChart_po, &QAction::triggered, this, &TForm2::BitBtn16Click);
    connect(ui.BitBtn16, &QPushButton::clicked, this, &TForm2::BitBtn16Click);
}

void TForm2::ShowOwnTexts()
{
    m_viewAnalysis->setText(qx::OwnText("View analysis"));
}

void TForm2::FillValuesTable()
{
    m_windows.TableForm()->FillValuesTable();
}

void TForm2::FillPrimaryData()
{
    m_windows.PrimForm()->FillPrimaryData();
}

void TForm2::HandOverDraw(const qx::TDrawEvaluation &draw)
{
    // LastResults is set before the primary data window is refilled.
    LastResults = draw.Results;
    FillPrimaryData();
}

void TForm2::SetValuesTableChecked(bool on)
{
    ui.Opentable_po->setChecked(on);
}

void TForm2::Opentable_poClick()
{
    TTableForm *table = m_windows.TableForm();
    // Closing before showing reopens the table window even when it is already open, with its
    // copied mark cleared.
    table->SetCopiedMark(false);
    table->close();
    table->show();
}

void TForm2::Viewprimary_poClick()
{
    TPrimForm *primary = m_windows.PrimForm();
    // As with the table, closing first makes every call reopen the window.
    primary->close();
    qx::CallUp(*primary);
}

void TForm2::BitBtn16Click()
{
    // Without a present record no chart is called up.
    if (!m_windows.Records().Current().Present)
        return;
    TTeeChartForm *chart = m_windows.TeeChartForm();
    qx::CallUp(*chart);
}
