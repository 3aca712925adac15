#pragma once
// The device setup window: the instrument's settings block and its four header lines.
#include "app/designed_window.h"

#include "ui_tform3.h"

#include <QByteArray>

#include <array>

namespace qx { class TWindowSet; }

class TForm3 : public qx::TDesignedWindow<Ui::TForm3, QMainWindow> {
    Q_OBJECT
public:
    explicit TForm3(qx::TWindowSet &windows);

    // The four header line fields as 8-bit text, and setting them from 8-bit text.
    std::array<QByteArray, 4> HeaderLines() const;
    void SetHeaderLines(const std::array<QByteArray, 4> &lines);

private:
    qx::TWindowSet &m_windows;
};
