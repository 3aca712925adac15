// The main window's graph, record tabs and view options.
#include "measure/main_window.h"

#include "app/window_set.h"
#include "common/cp1250.h"
#include "common/picture_file.h"
#include "display/analysis_group.h"
#include "display/graph_geometry.h"
#include "display/graph_painter.h"
#include "display/primary_data_window.h"
#include "display/results_texts.h"
#include "display/results_window.h"
#include "setup/setup_window.h"

#include <QPainter>

namespace {

// Index into the program's texts of the word written under the frame for an unusable record.
constexpr int GraphLabelPrefix = 20; // slot of ProgramTexts
// The language value for which the Czech no-data picture is chosen.
constexpr int Czech = 1;

} // namespace

void TForm2::ShowNoDataPicture()
{
    const QString name = m_windows.State().Language == Czech
                             ? QStringLiteral("NejsouData.bmp")
                             : QStringLiteral("NoDataAvailable.bmp");
    // A picture in the program folder wins over the built-in one.
    QImage picture = qx::LoadPictureFile(m_windows.State().ReadableFile(name));
    if (picture.isNull())
        picture.load(QStringLiteral(":/pictures/no_data.png"));
    ui.Image2->SetPicture(picture);
}

// Redraws the current record. It evaluates the record at the graph control's size, hands the
// result texts to the results window and paints the scene. It then lays the analysis marks and
// stored cursors over it, and finally updates the tab caption and the primary data.
void TForm2::DrawGraph()
{
    qx::TMeasurementSet &set = m_windows.Records();
    qx::TMeasurement &record = set.Current();
    if (!record.Present) {
        ShowNoDataPicture();
        m_windows.DSPForm()->hide();
        m_windows.PrimForm()->ShowNoRecord();
        return;
    }
    const int w = ui.Image2->width();
    const int h = ui.Image2->height();
    // m_lastDraw is kept for the cursor overlays painted later, which read its layout and offsets.
    m_lastDraw = qx::EvaluateForDraw(record, w, h);
    // The same hand-over of results as the command line's: filled, or emptied when unusable.
    m_windows.DSPForm()->SetResultTexts(
        qx::ResultsTextsForDraw(record, m_lastDraw, m_windows.State().ViewSlope));
    const bool viewAnalysis = m_windows.State().ViewAnalysis;
    const qx::TBrakeAnalysis analysis =
        viewAnalysis ? qx::AnalyseBraking(record) : qx::TBrakeAnalysis();
    if (viewAnalysis)
        m_windows.DSPForm()->ShowAnalysis(analysis);
    // The picture is made anew only when the control's size changed or a no-data picture shows.
    QImage &picture = ui.Image2->Picture();
    const QSize size(std::max(1, w), std::max(1, h));
    if (picture.size() != size || picture.format() != QImage::Format_RGB32)
        picture = QImage(size, QImage::Format_RGB32);
    // Texts take the screen's resolution, as on the window itself.
    const int dotsPerMeter = qRound(ui.Image2->logicalDpiY() / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    {
        // The painter lives in its own block, so it has ended before the overlays open another
        // painter on the same image.
        QPainter painter(&picture);
        qx::PaintGraphScene(painter,
                            qx::BuildGraphScene(record, m_lastDraw, w, h,
                                                m_windows.State().ProgramTexts[GraphLabelPrefix]));
    }
    // For an unusable draw the scene holds only its label. The tab caption, the results window and
    // the hand-over are left as they were.
    if (!m_lastDraw.Usable) {
        ui.Image2->PictureChanged();
        m_windows.PrimForm()->ShowNoRecord();
        return;
    }
    if (analysis.Made()) {
        QPainter painter(&picture);
        qx::PaintGraphItems(
            painter, qx::AnalysisMarkItems(m_lastDraw, analysis.MfddFrom, analysis.MfddTo, w, h),
            qx::GraphFontPointSize(m_lastDraw.Layout));
    }
    // Stored cursors come after the analysis marks and are painted over them.
    if (record.StoredCursors)
        DrawStoredCursors();
    ui.Image2->PictureChanged();

    SetTabCaption(set.CurrentRecord, qx::TimeText(record));
    if (m_windows.State().ViewResults)
        m_windows.DSPForm()->show();
    // Only a usable draw gets this far, so LastResults is replaced only by the results of a usable
    // record.
    HandOverDraw(m_lastDraw);
}

// Paints over the last drawn picture using m_lastDraw, so it must follow DrawGraph; the control's
// repaint is left to the caller.
void TForm2::DrawStoredCursors()
{
    if (!m_windows.Records().Current().Present)
        return;
    QImage &picture = ui.Image2->Picture();
    QPainter painter(&picture);
    qx::PaintGraphItems(painter,
                        qx::StoredCursorItems(m_lastDraw, picture.width(), picture.height()),
                        qx::GraphFontPointSize(m_lastDraw.Layout));
}

// Unlike DrawStoredCursors, this signals the picture change itself.
void TForm2::DrawUserCursors()
{
    const qx::TMeasurement &record = m_windows.Records().Current();
    if (!record.Present)
        return;
    QImage &picture = ui.Image2->Picture();
    {
        QPainter painter(&picture);
        qx::PaintGraphItems(painter, qx::UserCursorItems(record, picture.width(), picture.height()),
                            qx::GraphFontPointSize(m_lastDraw.Layout));
    }
    ui.Image2->PictureChanged();
}

// Switching tabs hides the results window and hands the redraw to Timer3, so a quick series of
// switches is drawn once. The record name is refreshed only for a present record.
void TForm2::TabControl1Change()
{
    m_windows.DSPForm()->hide();
    qx::TMeasurementSet &set = m_windows.Records();
    set.CurrentRecord = ui.TabControl1->currentIndex();
    const qx::TMeasurement &record = set.Current();
    ShowRecordTexts();
    if (record.Present)
        ui.File->setText(qx::FromCp1250(qx::FieldText(record.RecordName)));
    Timer3.start();
}

void TForm2::ShowRecordTexts()
{
    const qx::TMeasurement &record = m_windows.Records().Current();
    if (record.Present) {
        SetNoticeField(qx::FieldText(record.NoticeText));
        std::array<QByteArray, 4> lines;
        for (std::size_t i = 0; i < 4; ++i)
            lines[i] = qx::FieldText(record.TextLines[i]);
        m_windows.Form3()->SetHeaderLines(lines);
    } else {
        ui.Notice->selectAll();
        ui.Notice->clear();
        m_windows.Form3()->SetHeaderLines({});
    }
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
    m_viewAnalysis->setChecked(m_windows.State().ViewAnalysis);
    m_windows.DSPForm()->ShowAnalysisGroup(m_windows.State().ViewAnalysis);
}

void TForm2::SetViewResultsChecked(bool on)
{
    ui.Viewresults_po->setChecked(on);
}

void TForm2::Viewresults_poClick()
{
    // The results window follows the check mark but stays hidden without a record; the setting is
    // written either way.
    qx::TProgramState &state = m_windows.State();
    state.ViewResults = ui.Viewresults_po->isChecked();
    m_windows.DSPForm()->setVisible(state.ViewResults);
    m_windows.WriteSettings();
    if (!m_windows.Records().Current().Present)
        m_windows.DSPForm()->hide();
}

void TForm2::Viewresults1Click()
{
    // From the graph's pop-up, this turns the setting on and shows the window only when a record
    // is present.
    qx::TProgramState &state = m_windows.State();
    ui.Viewresults_po->setChecked(true);
    state.ViewResults = true;
    m_windows.DSPForm()->setVisible(m_windows.Records().Current().Present);
    m_windows.WriteSettings();
}

void TForm2::Viewslope_poClick()
{
    m_windows.State().ViewSlope = ui.Viewslope_po->isChecked();
    m_windows.WriteSettings();
    // Going through TabControl1Change restarts Timer3, so the result texts are built again with
    // the new slope setting.
    TabControl1Change();
}

void TForm2::Viewanalysis_poClick()
{
    m_windows.State().ViewAnalysis = m_viewAnalysis->isChecked();
    m_windows.DSPForm()->ShowAnalysisGroup(m_windows.State().ViewAnalysis);
    m_windows.WriteSettings();
    // Unlike the slope setting, the analysis view is redrawn at once.
    Redraw();
}
