#include "setup/setup_window.h"

#include "common/cp1250.h"

TForm3::TForm3(qx::TWindowSet &windows) : m_windows(windows)
{
}

std::array<QByteArray, 4> TForm3::HeaderLines() const
{
    return {qx::ToCp1250(ui.Edit1->text()), qx::ToCp1250(ui.Edit2->text()), qx::ToCp1250(ui.Edit3->text()),
            qx::ToCp1250(ui.Edit4->text())};
}

void TForm3::SetHeaderLines(const std::array<QByteArray, 4> &lines)
{
    QLineEdit *const edits[] = {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4};
    for (std::size_t i = 0; i < 4; ++i)
        edits[i]->setText(qx::FromCp1250(lines[i]));
}
