#pragma once
// The about window: picture, product, release and hardware versions, the maker with contact and
// link to the documentation. "OK" hides it; the link opens web addresses and local folders only.
#include "app/designed_window.h"

#include "ui_taboutbox.h"

class TAboutBox : public qx::TDesignedWindow<Ui::TAboutBox> {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void OKButtonClick();
    // Asks the desktop to open the link's text when it is a web address or a local folder.
    void WWWLabelClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
