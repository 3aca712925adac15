/*
 * The primary data window: a table with numbers, descriptions and values in columns 0 to 2 and a
 * header in row 0. The constructor fills the fixed columns and sizes them. FillPrimaryData and
 * ShowNoRecord fill or clear the value column, and m_filled tells ShowOwnTexts whether to refill
 * the values after a language change.
 */
#include "display/primary_data_window.h"

#include "app/window_set.h"
#include "display/grid_table_widget.h"
#include "display/primary_data.h"
#include "display/results_window.h"

#include <QLocale>

TPrimForm::TPrimForm(qx::TWindowSet &windows) : m_windows(windows)
{
    ui.TBS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ui.Closed, &QPushButton::clicked, this, &TPrimForm::ClosedClick);
    SetCell(0, 0, QStringLiteral("No."));
    SetCell(1, 0, QStringLiteral("Description"));
    SetCell(2, 0, QStringLiteral("Value"));
    for (int column = 0; column < 3; ++column)
        ui.TBS->item(0, column)->setBackground(palette().button());
    for (int row = 1; row <= qx::PrimaryDataRows; ++row) {
        SetCell(0, row, QString::number(row));
        SetCell(1, row, QString::fromLatin1(qx::PrimaryRowTexts[row - 1]));
    }
    // The layout is applied first so that the table's width is final before the columns are sized
    // from it.
    if (layout())
        layout()->activate();
    // The width, less 5 pixels and at least 30, is split 2 : 8 : 8 of 22 parts; 445 pixels give
    // 440, so the columns get 40, 160 and 160.
    const int w = std::max(ui.TBS->width() - 5, 30);
    ui.TBS->setColumnWidth(0, w * 2 / 22);
    m_descriptionWidth = w * 8 / 22;
    ui.TBS->setColumnWidth(2, w * 8 / 22);
    FitDescriptions();
}

void TPrimForm::FitDescriptions()
{
    QStringList texts;
    // Row 0, the header, is included so the column is also wide enough for "Description".
    for (int row = 0; row <= qx::PrimaryDataRows; ++row)
        texts << ui.TBS->item(row, 1)->text();
    qx::FitColumn(*ui.TBS, 1, m_descriptionWidth, texts);
}

void TPrimForm::FillPrimaryData()
{
    const auto values = qx::PrimaryDataValues(m_windows.Records().Current(),
                                              m_windows.DSPForm()->ValueText("Label29"),
                                              QLocale::system().decimalPoint());
    for (int row = 1; row <= qx::PrimaryDataRows; ++row)
        SetCell(2, row, values[std::size_t(row - 1)]);
    m_filled = true;
}

void TPrimForm::ShowNoRecord()
{
    for (int row = 1; row <= qx::PrimaryDataRows; ++row)
        SetCell(2, row, QString());
    m_filled = false;
}

void TPrimForm::ShowOwnTexts()
{
    FitDescriptions();
    if (m_filled)
        FillPrimaryData();
}

void TPrimForm::SetCell(int column, int row, const QString &text)
{
    // Cells are made on first use; the table's row and column counts come from the designed form.
    QTableWidgetItem *item = ui.TBS->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        ui.TBS->setItem(row, column, item);
    }
    item->setText(text);
}
