#pragma once
// Windows that so far show their form only; each moves to its own files when it gains behaviour.
#include "app/designed_window.h"

#include "ui_tviewform.h"

class TViewForm : public qx::TDesignedWindow<Ui::TViewForm> {
    using TDesignedWindow::TDesignedWindow;
};
