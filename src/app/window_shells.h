#pragma once
// Windows that so far show their form only; each moves to its own files when it gains behaviour.
#include "app/designed_window.h"

#include "ui_tcalibform.h"
#include "ui_tcalviewform.h"

class TCalibForm : public qx::TDesignedWindow<Ui::TCalibForm> {
    using TDesignedWindow::TDesignedWindow;
};
class TCalViewForm : public qx::TDesignedWindow<Ui::TCalViewForm> {
    using TDesignedWindow::TDesignedWindow;
};
