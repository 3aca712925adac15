// No text is cut: at the windows' design sizes every tool-bar caption, check box label, heading and
// the cells that carry fixed texts are wide enough for their texts, in all three languages,
// measured with the font metrics of the control that draws them.
#include "delivered_windows.h"
#include "display/primary_data_window.h"
#include "measure/main_window.h"
#include "setup/setup_window.h"
#include "setup/view_window.h"
#include "window_system_wait.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

#include <cmath>

namespace {

int TextWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// Room for the text of a push button or check box: the style's contents rectangle.
int TextRoom(QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool box = qobject_cast<QCheckBox *>(&button);
    return button.style()
        ->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                         &button)
        .width();
}

// Room for a cell's text: the column less the item margins on both sides and the grid line.
int CellRoom(const QTableWidget &table, int column)
{
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    return table.columnWidth(column) - 2 * margin - 1;
}

class WholeTexts : public qxtest::DeliveredWindows {
protected:
    // Shows the window at its design size; false when its layout needs more room than that.
    bool AtDesignSize(QWidget &window, QSize design)
    {
        window.show();
        window.resize(design);
        // The layouts take the new texts when their posted requests run; nested layouts post
        // theirs while the outer ones run.
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return qxtest::WaitUntil([&] { return window.isVisible() && window.size() == design; });
    }
    void ExpectButtonsWhole(QWidget &window, const char *language)
    {
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty())
                continue;
            EXPECT_LE(TextWidth(button->font(), button->text()), TextRoom(*button))
                << language << ' ' << window.objectName().toStdString() << '.'
                << button->objectName().toStdString() << " \"" << button->text().toStdString()
                << '"';
        }
    }
    void ExpectCellsWhole(const QTableWidget &table, int column, int firstRow, int lastRow,
                          const char *language)
    {
        for (int row = firstRow; row <= lastRow; ++row) {
            const QString text = table.item(row, column) ? table.item(row, column)->text() : "";
            EXPECT_LE(TextWidth(table.font(), text), CellRoom(table, column))
                << language << ' ' << table.window()->objectName().toStdString() << " cell " << row
                << ',' << column << " \"" << text.toStdString() << '"';
        }
    }
};

TEST_F(WholeTexts, NothingIsCutAtTheDesignSizesInAnyLanguage)
{
    TViewForm &list = *windows->ViewForm();
    TPrimForm &primary = *windows->PrimForm();
    TCalibForm &calib = *windows->CalibForm();
    const std::pair<QWidget *, QSize> designs[] = {
        {&Main(), {1000, 700}}, {windows->Form3(), {900, 640}}, {&calib, {950, 790}},
        {&list, {900, 500}},    {&primary, {430, 521}},
    };
    for (const int language : {0, 1, 2}) {
        windows->ChooseLanguage(language);
        const char *const name = language == 0 ? "en" : language == 1 ? "cs" : "sk";
        for (const auto &[window, size] : designs) {
            EXPECT_TRUE(AtDesignSize(*window, size))
                << name << ' ' << window->objectName().toStdString() << " needs "
                << window->minimumSizeHint().width() << 'x' << window->minimumSizeHint().height();
            ExpectButtonsWhole(*window, name);
        }

        // The record list: every heading, the time with its date, the end mark.
        QTableWidget &grid = *list.ui.TBS;
        ExpectCellsWhole(grid, 0, 0, 0, name);
        for (int c = 0; c < grid.columnCount(); ++c)
            ExpectCellsWhole(grid, c, 0, 0, name);
        for (const char *text : {"##", "128"})
            EXPECT_LE(TextWidth(grid.font(), QLatin1String(text)), CellRoom(grid, 0)) << name;
        EXPECT_LE(TextWidth(grid.font(), QStringLiteral("08:12:59 / 17.12.2026")),
                  CellRoom(grid, 1))
            << name;

        // The primary data: headings and descriptions.
        ExpectCellsWhole(*primary.ui.TBS, 0, 0, 0, name);
        ExpectCellsWhole(*primary.ui.TBS, 1, 0, primary.ui.TBS->rowCount() - 1, name);

        // The calibration table's headings.
        const QHeaderView &header = *calib.ui.TBS->horizontalHeader();
        const int headerMargin = header.style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int c = 0; c < calib.ui.TBS->columnCount(); ++c) {
            const QString text = calib.ui.TBS->horizontalHeaderItem(c)->text();
            EXPECT_LE(TextWidth(header.font(), text) + 2 * headerMargin, header.sectionSize(c))
                << name << " heading " << c << " \"" << text.toStdString() << '"';
        }
    }
}

} // namespace
