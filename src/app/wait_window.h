#pragma once
// The wait window: a stay-on-top window whose three pictures mark the stages of a transfer.
#include "app/designed_window.h"

#include "ui_thourform.h"

class THourForm : public qx::TDesignedWindow<Ui::THourForm> {
public:
    explicit THourForm(QWidget *parent = nullptr);
    // 0, 1 or 2 shows Image1, Image2 or Image3 alone; any other value changes nothing.
    void ShowPicture(int stage);
    // Shows the window with picture `stage`.
    void ShowStage(int stage);
};
