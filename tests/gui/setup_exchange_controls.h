#pragma once
// The device setup window's controls that start an exchange or change what a job sends or fills.
#include "setup/setup_window.h"

#include <QStringList>

namespace qxtest {

// The names of those of them that are enabled (all when `all`).
inline QStringList ExchangeControlNames(TForm3 &form, bool all)
{
    const auto &ui = form.ui;
    QStringList names;
    for (QWidget *control : std::initializer_list<QWidget *>{
             ui.WRLogo, ui.WRNLogo, ui.RDNLogo, ui.Image1, ui.Read, ui.Write, ui.BitBtn4,
             ui.BitBtn10, ui.BitBtn2, ui.GroupBox4, ui.MeasPanel, ui.StartPanel, ui.SwitchPanel,
             ui.Edit1, ui.Timestore, ui.Condition_0})
        if (all || control->isEnabled())
            names << control->objectName();
    for (QAction *action : {ui.WRLogo_po, ui.WRNLogo_po, ui.Read_logo_po, ui.Read_logo_po1,
                            ui.Readmenu1, ui.Writemenu1, ui.New_po, ui.Read_setup_po})
        if (all || action->isEnabled())
            names << action->objectName();
    return names;
}

inline QStringList ExchangeControls(TForm3 &form)
{
    return ExchangeControlNames(form, true);
}

inline QStringList EnabledExchangeControls(TForm3 &form)
{
    return ExchangeControlNames(form, false);
}

} // namespace qxtest
