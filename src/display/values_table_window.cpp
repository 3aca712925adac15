/*
 * Runs the values table window. The window owns the grid and shows it in TBS after every change.
 * Save and Read go through a TTableFile bound to ED, the "Tab HT" button and a mark conversion
 * that follows "EU Format". Filling reads the result captions and values from the results window's
 * labels. Copy and Excel export convert the marks before they rebuild the text, and the copied
 * flag switches the cell colours.
 */
#include "display/values_table_window.h"

#include "app/size_rule_filter.h"
#include "app/window_set.h"
#include "common/file_write.h"
#include "common/own_texts.h"
#include "display/excel_export.h"
#include "display/grid_table_widget.h"
#include "display/results_window.h"
#include "display/table_file_dialogs.h"
#include "display/table_text.h"
#include "display/values_table.h"
#include "measure/main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStyledItemDelegate>

namespace {

// The grid's own cell look: grey headings, and after "Copy all" teal data cells with yellow text,
// wrapped inside the cell.
class TTableCellLook : public QStyledItemDelegate {
public:
    // Holds a reference to the window's CopiedMark, so the look follows the flag without being
    // told of changes.
    TTableCellLook(const bool &copied, QObject *parent)
        : QStyledItemDelegate(parent), m_copied(copied)
    {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Row 0 and column 0 are headings; they keep the button colour even after a copy.
        if (index.row() == 0 || index.column() == 0) {
            option->backgroundBrush = option->palette.button();
        } else if (m_copied) {
            option->backgroundBrush = QColor(0, 128, 128);
            option->palette.setColor(QPalette::Text, QColor(255, 255, 0));
            option->palette.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
            option->features |= QStyleOptionViewItem::WrapText;
        }
    }

private:
    const bool &m_copied;
};

} // namespace

// m_grid is declared before m_file, so m_file gets a reference to a grid that is already built.
// The lambda converts the marks using the current "EU Format" state.
TTableForm::TTableForm(qx::TWindowSet &windows)
    : m_windows(windows), m_grid(qx::NewValuesTableGrid()),
      m_file(windows, m_grid, *ui.ED, *ui.RadioButton2, qx::ValuesTableReadRows,
             [this] { ConvertDecimalMarks(ui.EUFormat->isChecked()); })
{
    ui.TBS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.TBS->setWordWrap(true);
    ui.TBS->setItemDelegate(new TTableCellLook(CopiedMark, ui.TBS));
    connect(ui.SaveT, &QPushButton::clicked, this, &TTableForm::SaveTClick);
    connect(ui.CopyT, &QPushButton::clicked, this, &TTableForm::CopyTClick);
    connect(ui.ExcelT, &QPushButton::clicked, this, &TTableForm::ExcelTClick);
    connect(ui.ReadT, &QPushButton::clicked, this, &TTableForm::ReadTClick);
    connect(ui.NewT, &QPushButton::clicked, this, &TTableForm::NewTClick);
    connect(ui.EUFormat, &QCheckBox::clicked, this, &TTableForm::EUFormatClick);
    ShowGrid();
    // Activates the layout first so that TBS has its laid-out width when SetColumnWidths reads it.
    if (layout())
        layout()->activate();
    SetColumnWidths();
    new qx::TSizeRuleFilter(this);
}

void TTableForm::FillValuesTable()
{
    TDSPForm *results = m_windows.DSPForm();
    // The results window is shown or hidden according to ViewResults before its labels are read.
    results->setVisible(m_windows.State().ViewResults);
    qx::TResultPairs pairs;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {results->ValueText(qx::ValuesTableResultRows[i].CaptionLabel),
                    results->ValueText(qx::ValuesTableResultRows[i].ValueLabel)};
    qx::FillValuesTable(m_grid, m_windows.Records().Current(), pairs, ui.EUFormat->isChecked());
    ShowGrid();
}

void TTableForm::ConvertDecimalMarks(bool eu)
{
    qx::ConvertDecimalMarks(m_grid, eu);
    ShowGrid();
}

QString TTableForm::BuildTableText(QChar separator)
{
    return m_file.BuildText(separator);
}

void TTableForm::ParseTableText()
{
    qx::ParseTableText(m_grid, m_file.Text(), qx::ValuesTableReadRows);
    ShowGrid();
}

void TTableForm::SaveTClick()
{
    m_file.Save();
}

void TTableForm::CopyTClick()
{
    ConvertDecimalMarks(ui.EUFormat->isChecked());
    const QString text = BuildTableText(m_file.ChosenSeparator());
    SetCopiedMark(true);
    QGuiApplication::clipboard()->setText(text);
}

void TTableForm::ExcelTClick()
{
    // An empty first time cell means no usable record is shown, so nothing is exported.
    if (m_grid.Cell(1, 1).isEmpty())
        return;
    const QString name = qx::ExcelExportName(QDateTime::currentDateTime());
    ConvertDecimalMarks(ui.EUFormat->isChecked());
    // The spreadsheet export always uses ';', whatever "Tab HT" says.
    const QString text = BuildTableText(QLatin1Char(';'));
    QString folder;
    const bool folderReady = qx::PrepareExportFolder(QDir::tempPath(), folder);
    const QString path = QDir(folder).filePath(name);
    // A folder that could not be prepared and a failed write both show the path error for the
    // intended file path.
    if (!folderReady || !qx::WriteExportFile(path, qx::TableFileBytes(text))) {
        m_windows.Form2()->ShowPathError(this, path);
        return;
    }
    ui.ExeName->setText(QDir::toNativeSeparators(path));
    // Without a spreadsheet program the user would see nothing at all; the box says where the
    // table went.
    if (!m_windows.Dialogs().OpenWithDesktop(path))
        m_windows.Dialogs().ShowMessage(
            this, m_windows.MessageText("Mlabel1"),
            qx::OwnText("No program opened the table. It is written in the file:") +
                QLatin1Char('\n') + QDir::toNativeSeparators(path),
            qx::TBoxIcon::Information);
}

void TTableForm::ReadTClick()
{
    m_file.Read();
}

void TTableForm::NewTClick()
{
    ShowNoRecord();
}

void TTableForm::ShowNoRecord()
{
    m_grid.ClearFrom(1, 1);
    ShowGrid();
}

void TTableForm::SetCopiedMark(bool copied)
{
    CopiedMark = copied;
    ui.TBS->viewport()->update();
}

void TTableForm::ShowGrid()
{
    qx::ShowTextGrid(*ui.TBS, m_grid);
}

void TTableForm::SetColumnWidths()
{
    const int gridWidth = ui.TBS->width();
    // A grid narrower than 35 pixels gets a base of 30; otherwise the base is the width minus 5.
    // For a 445-pixel grid, w is 440: column 0 gets 40 and each other column gets 120.
    const int w = gridWidth < 35 ? 30 : gridWidth - 5;
    ui.TBS->setColumnWidth(0, w * 2 / 22);
    for (int c = 1; c < ui.TBS->columnCount(); ++c)
        ui.TBS->setColumnWidth(c, w * 6 / 22);
}

void TTableForm::closeEvent(QCloseEvent *event)
{
    // Unchecks the values table entry in Form2, so it matches the closed window.
    m_windows.Form2()->SetValuesTableChecked(false);
    QWidget::closeEvent(event);
}

void TTableForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetColumnWidths();
}
