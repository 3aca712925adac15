// The main window's graph, record tabs and view options.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "app/window_shells.h"
#include "common/cp1250.h"
#include "display/results_texts.h"
#include "display/results_window.h"
#include "measure/results.h"
#include "setup/setup_window.h"

void TForm2::DrawGraph()
{
    qx::TMeasurementSet &set = m_windows.Records();
    qx::TMeasurement &record = set.Current();
    if (!record.Present) {
        m_windows.DSPForm()->hide();
        return;
    }
    const qx::TDrawEvaluation draw = qx::EvaluateForDraw(record, ui.Image2->width(), ui.Image2->height());
    m_windows.DSPForm()->SetResultTexts(qx::ResultsTextsForDraw(record, draw, m_windows.State().ViewSlope));
    if (!draw.Usable) {
        // An unusable record ends a running transfer: every mark of the record list goes.
        for (QListWidget *list : {ui.Banky99, m_windows.ReadForm()->ui.Banky99})
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setCheckState(Qt::Unchecked);
        return;
    }
    SetTabCaption(set.CurrentRecord, qx::TimeText(record));
    if (m_windows.State().ViewResults)
        m_windows.DSPForm()->show();
    HandOverDraw(draw);
}

void TForm2::DrawUserCursors()
{
}

void TForm2::TabControl1Change()
{
    m_windows.DSPForm()->hide();
    qx::TMeasurementSet &set = m_windows.Records();
    set.CurrentRecord = ui.TabControl1->currentIndex();
    const qx::TMeasurement &record = set.Current();
    if (record.Present) {
        SetNoticeField(qx::FieldText(record.NoticeText));
        std::array<QByteArray, 4> lines;
        for (std::size_t i = 0; i < 4; ++i)
            lines[i] = qx::FieldText(record.TextLines[i]);
        m_windows.Form3()->SetHeaderLines(lines);
        ui.File->setText(qx::FromCp1250(qx::FieldText(record.RecordName)));
    } else {
        ui.Notice->selectAll();
        ui.Notice->clear();
        m_windows.Form3()->SetHeaderLines({});
    }
    Timer3.start();
}

void TForm2::Timer3Timer()
{
    Timer3.stop();
    Redraw();
}

void TForm2::ShowViewChecks()
{
    ui.Viewslope_po->setChecked(m_windows.State().ViewSlope);
    ui.Viewresults_po->setChecked(m_windows.State().ViewResults);
}

void TForm2::Viewresults_poClick()
{
    qx::TProgramState &state = m_windows.State();
    state.ViewResults = ui.Viewresults_po->isChecked();
    m_windows.DSPForm()->setVisible(state.ViewResults);
    m_windows.WriteSettings();
    if (!m_windows.Records().Current().Present)
        m_windows.DSPForm()->hide();
}

void TForm2::Viewslope_poClick()
{
    m_windows.State().ViewSlope = ui.Viewslope_po->isChecked();
    m_windows.WriteSettings();
    TabControl1Change();
}
