/*
 * Binds the setup window's controls to the settings block and to its handlers. The constructor
 * shows the logo, then calls ConnectHandlers. ConnectHandlers routes buttons and menu actions to
 * the read, write, setup-file and logo handlers, and it adds those controls to the window set's
 * exchange starters. Menu and SetMenu translate between a TDeviceMenu and the sliders, the four
 * header edits (CP1250 bytes) and the radio groups. A radio group's buttons are found by their
 * object names. HighlightSetting tints a panel in MenuColour, and later clicks give it back the
 * window colour, either through eventFilter or through the radio buttons' clicked signals.
 */
#include "setup/setup_window.h"

#include "app/about_window.h"
#include "app/call_up.h"
#include "app/size_rule_filter.h"
#include "app/wait_window.h"
#include "app/window_set.h"
#include "calib/calib_window.h"
#include "common/cp1250.h"
#include "link/com_port.h"
#include "measure/main_window.h"

#include <QEvent>
#include <QRadioButton>

namespace {

// The buttons of a radio group, named <Group>_0, <Group>_1, ... in item order.
QList<QRadioButton *> GroupButtons(const QGroupBox *group)
{
    QList<QRadioButton *> buttons;
    // The search stops at the first missing index. A gap in the numbering therefore hides every
    // later button, and a group without <Group>_0 gives an empty list.
    for (int i = 0;; ++i) {
        auto *button = group->findChild<QRadioButton *>(group->objectName() + QLatin1Char('_') +
                                                        QString::number(i));
        if (!button)
            return buttons;
        buttons.append(button);
    }
}

int GroupIndex(const QGroupBox *group)
{
    const QList<QRadioButton *> buttons = GroupButtons(group);
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    // No checked button, or no buttons at all, gives qx::NoSelection.
    return qx::NoSelection;
}

// An index beyond the items selects the last; below 0 selects none.
void SetGroupIndex(QGroupBox *group, int index)
{
    const QList<QRadioButton *> buttons = GroupButtons(group);
    if (buttons.isEmpty())
        return;
    // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is lifted
    // around each setChecked(false) and then restored.
    if (index < 0) {
        for (QRadioButton *button : buttons) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        return;
    }
    // Example: with three buttons, index 5 is clamped to 2. Checking that button unchecks the
    // others through auto-exclusivity.
    buttons[std::min<int>(index, int(buttons.size()) - 1)]->setChecked(true);
}

} // namespace

TForm3::TForm3(qx::TWindowSet &windows) : m_windows(windows)
{
    // Without autofill, the Window colour that SetPanelHighlighted puts into this panel's palette
    // would not be painted.
    ui.GroupBox4->setAutoFillBackground(true);
    new qx::TSizeRuleFilter(this);
    ShowLogo(QImage(QStringLiteral(":/pictures/logo.png")));
    ConnectHandlers();
}

void TForm3::ConnectHandlers()
{
    // The handler is a TForm3 member-function pointer, called on this window from a lambda, so one
    // helper serves every slot without arguments.
    const auto onClick = [this](QAbstractButton *button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    const auto onAction = [this](QAction *action, auto handler) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    // Several controls share a handler. For example, BitBtn4, Read and Readmenu1 all start
    // go_read.
    onClick(ui.BitBtn4, &TForm3::go_read);
    onClick(ui.Read, &TForm3::go_read);
    onAction(ui.Readmenu1, &TForm3::go_read);
    onClick(ui.BitBtn10, &TForm3::go_write);
    onClick(ui.Write, &TForm3::go_write);
    onAction(ui.Writemenu1, &TForm3::go_write);
    onAction(ui.New_po, &TForm3::New_poClick);
    onClick(ui.NewText, &TForm3::NewTextClick);
    onClick(ui.BitBtn2, &TForm3::ReadSetupClick);
    onAction(ui.Read_setup_po, &TForm3::ReadSetupClick);
    onClick(ui.BitBtn3, &TForm3::WriteSetupClick);
    onAction(ui.Write_setup_po, &TForm3::WriteSetupClick);
    onClick(ui.RDNLogo, &TForm3::RDNLogoClick);
    onAction(ui.Read_logo_po, &TForm3::RDNLogoClick);
    onAction(ui.Read_logo_po1, &TForm3::RDNLogoClick);
    onClick(ui.WRLogo, &TForm3::WRLogoClick);
    onAction(ui.WRLogo_po, &TForm3::WRLogoClick);
    onClick(ui.WRNLogo, &TForm3::WRNLogoClick);
    onAction(ui.WRNLogo_po, &TForm3::WRNLogoClick);
    onClick(ui.QXV8, &TForm3::QXV8Click);
    onClick(ui.QXV9, &TForm3::QXV9Click);
    // Presses on Image1 reach eventFilter, which opens the logo file dialog while Image1 is
    // enabled.
    ui.Image1->installEventFilter(this);
    // The logo picture too (a write sends it), and the block's fields and what sets them (a menu
    // read, also the one before each record, fills them).
    m_windows.ExchangeStarters().Add({ui.BitBtn4, ui.Read, ui.BitBtn10, ui.Write, ui.WRLogo,
                                      ui.WRNLogo, ui.RDNLogo, ui.Image1, ui.GroupBox4, ui.MeasPanel,
                                      ui.StartPanel, ui.SwitchPanel, ui.BitBtn2});
    m_windows.ExchangeStarters().Add({ui.Readmenu1, ui.Writemenu1, ui.WRLogo_po, ui.WRNLogo_po,
                                      ui.Read_logo_po, ui.Read_logo_po1, ui.New_po,
                                      ui.Read_setup_po});

    // Moving any of these sliders clears the MeasPanel highlight and refreshes the value labels.
    for (QSlider *bar : {ui.Timestore, ui.Startlimit, ui.Contrast})
        connect(bar, &QSlider::valueChanged, this, &TForm3::go_popis);
    // Each Menu-menu action is paired with the control it highlights and focuses.
    const std::pair<QAction *, QWidget *> settings[] = {
        {ui.Sst1, ui.Timestore}, {ui.Stt1, ui.Startlimit}, {ui.Ctt1, ui.Contrast},
        {ui.Sdt1, ui.Condition}, {ui.Fdt1, ui.Filter},     {ui.Bgt1, ui.Light},
        {ui.Beep1, ui.Beep},     {ui.Txt1, ui.Edit1},      {ui.Txt2, ui.Edit2},
        {ui.Txt3, ui.Edit3},     {ui.Txt4, ui.Edit4}};
    for (const auto &[action, control] : settings)
        connect(action, &QAction::triggered, this,
                [this, control = control] { HighlightSetting(control); });

    // A click on a radio group or an edit gives its panel back its face colour.
    for (QGroupBox *group : {ui.Condition, ui.Filter, ui.Light, ui.Beep}) {
        // The filter sees presses on the group box's own area. The loop below covers clicks on its
        // buttons.
        group->installEventFilter(this);
        for (QRadioButton *button : GroupButtons(group))
            connect(button, &QAbstractButton::clicked, this,
                    [this, group] { SetPanelHighlighted(PanelOf(group), false); });
    }
    for (QLineEdit *edit : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4})
        edit->installEventFilter(this);
    ui.Label2->installEventFilter(this);
    ui.Label4->installEventFilter(this);

    const auto showPortWindow = [this] { m_windows.Port().ListView().ShowPortWindow(); };
    connect(ui.BitBtn9, &QAbstractButton::clicked, this, showPortWindow);
    connect(ui.SetComPort, &QAction::triggered, this, showPortWindow);
    connect(ui.Calib, &QAbstractButton::clicked, this,
            [this] { qx::CallUp(*m_windows.CalibForm()); });
    const auto showAbout = [this] { m_windows.AboutBox()->show(); };
    connect(ui.BitBtn7, &QAbstractButton::clicked, this, showAbout);
    connect(ui.About_po, &QAction::triggered, this, showAbout);
    connect(ui.Exit_po, &QAction::triggered, this, [this] { m_windows.Form2()->go_exit(); });
    connect(ui.L1, &QAction::triggered, this, &TForm3::L1Click);
    connect(ui.L2, &QAction::triggered, this, &TForm3::L2Click);
    connect(ui.L3, &QAction::triggered, this, &TForm3::L3Click);
}

void TForm3::L1Click()
{
    m_windows.ChooseLanguage(0);
}

void TForm3::L2Click()
{
    m_windows.ChooseLanguage(1);
}

void TForm3::L3Click()
{
    m_windows.ChooseLanguage(2);
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse presses are acted on. The result is always the base filter's, so the press still
    // reaches its control.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui.Label2 || watched == ui.Label4)
            go_popis();
        else if (watched == ui.Image1 && ui.Image1->isEnabled())
            RDNLogoClick();
        else if (auto *widget = qobject_cast<QWidget *>(watched); widget && PanelOf(widget))
            SetPanelHighlighted(PanelOf(widget), false);
    }
    return QMainWindow::eventFilter(watched, event);
}

std::array<QByteArray, 4> TForm3::HeaderLines() const
{
    // Each edit's text is converted to CP1250 bytes, the 8-bit form the settings block carries.
    return {qx::ToCp1250(ui.Edit1->text()), qx::ToCp1250(ui.Edit2->text()),
            qx::ToCp1250(ui.Edit3->text()), qx::ToCp1250(ui.Edit4->text())};
}

void TForm3::SetHeaderLines(const std::array<QByteArray, 4> &lines)
{
    QLineEdit *const edits[] = {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4};
    for (std::size_t i = 0; i < 4; ++i)
        edits[i]->setText(qx::FromCp1250(lines[i]));
}

qx::TDeviceMenu TForm3::Menu() const
{
    // An unselected radio group yields qx::NoSelection here, which go_write detects through
    // UnselectedGroup before it starts a write.
    qx::TDeviceMenu menu;
    menu.TextLines = HeaderLines();
    menu.Timestore = ui.Timestore->value();
    menu.Condition = GroupIndex(ui.Condition);
    menu.Startlimit = ui.Startlimit->value();
    menu.Contrast = ui.Contrast->value();
    menu.Light = GroupIndex(ui.Light);
    menu.Beep = GroupIndex(ui.Beep);
    menu.Filter = GroupIndex(ui.Filter);
    return menu;
}

void TForm3::SetMenu(const qx::TDeviceMenu &menu)
{
    SetHeaderLines(menu.TextLines);
    ui.Timestore->setValue(menu.Timestore);
    // A negative group value clears the group, and a value past the last button selects the last
    // one.
    SetGroupIndex(ui.Condition, menu.Condition);
    ui.Startlimit->setValue(menu.Startlimit);
    ui.Contrast->setValue(menu.Contrast);
    SetGroupIndex(ui.Light, menu.Light);
    SetGroupIndex(ui.Beep, menu.Beep);
    SetGroupIndex(ui.Filter, menu.Filter);
}

void TForm3::RefreshValueLabels()
{
    // Example: Timestore at 30 shows "= 30 s", and Contrast at 75 shows "= 75 %".
    ui.TimestoreValue->setText(QStringLiteral("= %1 s").arg(ui.Timestore->value()));
    ui.StartlimitValue->setText(QStringLiteral("= %1 %").arg(ui.Startlimit->value()));
    ui.ContrastValue->setText(QStringLiteral("= %1 %").arg(ui.Contrast->value()));
}

void TForm3::go_popis()
{
    // Only MeasPanel's highlight is cleared, whichever slider or label caused the call.
    SetPanelHighlighted(ui.MeasPanel, false);
    RefreshValueLabels();
}

void TForm3::New_poClick()
{
    SetMenu(qx::NewDeviceMenu());
}

void TForm3::NewTextClick()
{
    // A value-initialised array holds four empty byte arrays, so all four edits are emptied.
    SetHeaderLines({});
}

QWidget *TForm3::PanelOf(QWidget *control) const
{
    // The first panel that contains the control wins. A control in none of them gives nullptr,
    // which SetPanelHighlighted ignores.
    for (QWidget *panel :
         {static_cast<QWidget *>(ui.MeasPanel), static_cast<QWidget *>(ui.StartPanel),
          static_cast<QWidget *>(ui.SwitchPanel), static_cast<QWidget *>(ui.GroupBox4)})
        if (panel->isAncestorOf(control))
            return panel;
    return nullptr;
}

void TForm3::SetPanelHighlighted(QWidget *panel, bool highlighted)
{
    if (!panel)
        return;
    QPalette palette = panel->palette();
    // Unhighlighting copies the window's current Window colour into the panel, rather than
    // resetting the panel's palette.
    palette.setColor(QPalette::Window,
                     highlighted ? MenuColour() : this->palette().color(QPalette::Window));
    panel->setPalette(palette);
}

void TForm3::HighlightSetting(QWidget *control)
{
    SetPanelHighlighted(PanelOf(control), true);
    // A control that is not a radio group just takes the focus.
    auto *group = qobject_cast<QGroupBox *>(control);
    if (!group) {
        control->setFocus();
        return;
    }
    const QList<QRadioButton *> buttons = GroupButtons(group);
    const int index = GroupIndex(group);
    // Focus goes to the checked button, or to the first button when none is checked. An empty
    // group gets no focus.
    if (!buttons.isEmpty())
        buttons[index >= 0 ? index : 0]->setFocus();
}
