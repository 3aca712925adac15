/*
 * Applies a loaded language to the live windows. LoadLanguageTexts reads the language file up to
 * LanguageFileReadLimit and builds the assignments with LanguageTextsFromFile. It passes
 * CurrentText as the callback for texts the file does not set. ApplyLanguageTexts then sets each
 * assignment on the object Holder finds, stores the program texts and own texts, and has four
 * windows show them. Targets are found by window class, through WindowClasses, which is matched
 * position by position with TWindowSet::Windows(), and then by object name. Last, the language
 * items get their check marks and Qt's translations are switched.
 */
#include "app/language_texts.h"

#include "app/language_cipher.h"
#include "app/qt_translations.h"
#include "app/start_window.h"
#include "app/whole_captions.h"
#include "app/window_set.h"
#include "calib/calib_window.h"
#include "common/file_read.h"
#include "common/own_texts.h"
#include "display/primary_data_window.h"
#include "display/results_window.h"
#include "measure/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

namespace qx {
namespace {

QWidget *Window(const TWindowSet &windows, const QString &className)
{
    const QList<QWidget *> all = windows.Windows();
    // The i-th class name pairs with the i-th window. A class past the end of the shorter list
    // gives nullptr.
    for (std::size_t i = 0; i < WindowClasses.size() && i < std::size_t(all.size()); ++i)
        if (className == QLatin1String(WindowClasses[i]))
            return all[qsizetype(i)];
    return nullptr;
}

// The object that holds the text: the control, a radio group's button or a grid.
QObject *Holder(const TWindowSet &windows, const TTextTarget &target)
{
    QWidget *window = Window(windows, target.Window);
    // A title belongs to the window itself, so no child is searched for it.
    if (!window || target.Property == TTextProperty::Title)
        return window;
    if (target.Property == TTextProperty::Item)
        return window->findChild<QAbstractButton *>(target.Control + QLatin1Char('_') +
                                                    QString::number(target.Row));
    return window->findChild<QObject *>(target.Control);
}

std::optional<QString> Caption(QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(object))
        return group->title();
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->title();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->text();
    return std::nullopt;
}

void SetCaption(QObject *object, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(object))
        group->setTitle(text);
    else if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setText(text);
}

std::optional<QString> Hint(QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget->toolTip();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->toolTip();
    return std::nullopt;
}

void SetHint(QObject *object, const QString &text)
{
    // A menu's hint also goes on its menuAction. Since a QMenu is a QWidget, the widget branch
    // below sets its own tooltip too.
    if (auto *menu = qobject_cast<QMenu *>(object))
        menu->menuAction()->setToolTip(text);
    if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setToolTip(text);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setToolTip(text);
}

void Apply(TWindowSet &windows, const TTextAssignment &assignment)
{
    const TTextTarget &target = assignment.Target;
    QObject *object = Holder(windows, target);
    if (!object)
        return;
    switch (target.Property) {
    case TTextProperty::Title:
        // The cast holds because for a Title target Holder returns the window itself, which is a
        // QWidget.
        static_cast<QWidget *>(object)->setWindowTitle(assignment.Text);
        break;
    case TTextProperty::Caption:
    case TTextProperty::Item:
        SetCaption(object, assignment.Text);
        break;
    case TTextProperty::Hint:
        SetHint(object, assignment.Text);
        break;
    case TTextProperty::Cell:
        if (auto *grid = qobject_cast<QTableWidget *>(object)) {
            // A cell outside the grid is skipped rather than making the grid larger.
            if (target.Row >= grid->rowCount() || target.Column >= grid->columnCount())
                break;
            // A cell with no item gets a new one, which setItem hands to the grid, so a heading
            // can be set in an empty cell.
            if (QTableWidgetItem *item = grid->item(target.Row, target.Column))
                item->setText(assignment.Text);
            else
                grid->setItem(target.Row, target.Column, new QTableWidgetItem(assignment.Text));
        }
        break;
    }
}

// The main and setup windows' language items: the current language carries the check mark.
void MarkLanguageItems(TWindowSet &windows)
{
    const int language = windows.State().Language;
    // Any language other than 1 or 2 checks L1, the English item, just as the loader reads such a
    // value as English.
    const int checked = language == 1 || language == 2 ? language : 0;
    for (const char *window : {"TForm2", "TForm3"}) {
        QWidget *w = Window(windows, QLatin1String(window));
        if (!w)
            continue;
        for (int i = 0; i < 3; ++i)
            if (auto *item = w->findChild<QAction *>(QStringLiteral("L%1").arg(i + 1))) {
                item->setCheckable(true);
                item->setChecked(i == checked);
            }
    }
}

} // namespace

std::optional<QString> CurrentText(const TWindowSet &windows, const TTextTarget &target)
{
    QObject *object = Holder(windows, target);
    if (!object)
        return std::nullopt;
    switch (target.Property) {
    case TTextProperty::Title:
        return static_cast<QWidget *>(object)->windowTitle();
    case TTextProperty::Caption:
    case TTextProperty::Item:
        return Caption(object);
    case TTextProperty::Hint:
        return Hint(object);
    case TTextProperty::Cell:
        if (auto *grid = qobject_cast<QTableWidget *>(object)) {
            if (target.Row >= grid->rowCount() || target.Column >= grid->columnCount())
                return std::nullopt;
            const QTableWidgetItem *item = grid->item(target.Row, target.Column);
            // An empty cell reads as an empty string, while a cell outside the grid reads as
            // nothing.
            return item ? item->text() : QString();
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void ApplyLanguageTexts(TWindowSet &windows, const TLanguageTexts &texts)
{
    for (const TTextAssignment &assignment : texts.Assignments)
        Apply(windows, assignment);
    TProgramState &state = windows.State();
    for (const auto &[slot, text] : texts.ProgramTexts)
        if (slot >= 0 && slot < ProgramTextCount)
            state.ProgramTexts[std::size_t(slot)] = text;
    QHash<QString, QString> own;
    for (const auto &[english, text] : texts.OwnTexts)
        own.insert(english, text);
    SetOwnTexts(std::move(own));
    // The own texts must be set in place before these windows redraw them.
    windows.PrimForm()->ShowOwnTexts();
    windows.CalibForm()->ShowOwnTexts();
    windows.Form2()->ShowOwnTexts();
    windows.DSPForm()->ShowOwnTexts();
    // Last, when every caption is in place.
    for (QWidget *window : windows.Windows())
        KeepCaptionsWhole(*window);
}

void LoadLanguageTexts(TWindowSet &windows)
{
    TProgramState &state = windows.State();
    const TInputFile file =
        ReadInputFile(state.ReadableFile(QStringLiteral("QX4718R.QXx")), LanguageFileReadLimit);
    // With an unreadable file the language falls back to 0 and the start window's flag follows it,
    // while the captions stay unchanged.
    if (!file.Ok) {
        state.Language = 0;
        windows.Form1()->MarkLanguageFlag(0);
    } else {
        ApplyLanguageTexts(windows,
                           LanguageTextsFromFile(file.Bytes, state.Language, state.ViewSlope,
                                                 [&windows](const TTextTarget &target) {
                                                     return CurrentText(windows, target);
                                                 }));
    }
    // This runs in both branches, so the check marks always match state.Language after a load.
    MarkLanguageItems(windows);
    UseQtTranslations(state.Language, state.ProgramFolder);
}

} // namespace qx
