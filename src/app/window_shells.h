#pragma once
// Windows that so far show their form only; each moves to its own files when it gains behaviour.
#include "app/designed_window.h"

#include "ui_taboutbox.h"
#include "ui_tcalibform.h"
#include "ui_tcalviewform.h"
#include "ui_tfolderform.h"
#include "ui_tpreviewform.h"

class TAboutBox : public qx::TDesignedWindow<Ui::TAboutBox> {
    using TDesignedWindow::TDesignedWindow;
};
class TCalibForm : public qx::TDesignedWindow<Ui::TCalibForm> {
    using TDesignedWindow::TDesignedWindow;
};
class TPreviewForm : public qx::TDesignedWindow<Ui::TPreviewForm> {
    using TDesignedWindow::TDesignedWindow;
};
class TCalViewForm : public qx::TDesignedWindow<Ui::TCalViewForm> {
    using TDesignedWindow::TDesignedWindow;
};
class TFolderForm : public qx::TDesignedWindow<Ui::TFolderForm> {
    using TDesignedWindow::TDesignedWindow;
};
