#pragma once
// The device setup window's controls that start an exchange or change what a logo job sends.
#include "setup/setup_window.h"

#include <QStringList>

namespace qxtest {

// The names of those of them that are enabled.
inline QStringList EnabledExchangeControls(TForm3 &form)
{
    const auto &ui = form.ui;
    QStringList enabled;
    for (QWidget *control :
         std::initializer_list<QWidget *>{ui.WRLogo, ui.WRNLogo, ui.RDNLogo, ui.Image1, ui.Read,
                                          ui.Write, ui.BitBtn4, ui.BitBtn10})
        if (control->isEnabled())
            enabled << control->objectName();
    for (QAction *action : {ui.WRLogo_po, ui.WRNLogo_po, ui.Read_logo_po, ui.Read_logo_po1,
                            ui.Readmenu1, ui.Writemenu1})
        if (action->isEnabled())
            enabled << action->objectName();
    return enabled;
}

} // namespace qxtest
