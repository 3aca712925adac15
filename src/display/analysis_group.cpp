/*
 * Builds the brake analysis group as a grid of named labels and three vehicle choices, and judges
 * again whenever a choice or the shown analysis changes. ShowAnalysis stores the analysis and the
 * limits, refills the category list, then redraws the figures and the verdict. ShowTexts redraws
 * every caption in the loaded language. Vehicle reads the three editors back, turning the NoDate
 * minimum into an invalid QDate, and SetVehicle writes them. The calendar event filter only
 * changes which month the popup opens on.
 */
#include "display/analysis_group.h"

#include "common/own_texts.h"
#include "display/analysis_texts.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace qx {
namespace {

// The order of the brake choices. Each item carries its enum value as int data, which Vehicle
// reads and SetVehicle searches for.
constexpr TBrakeKind Brakes[] = {TBrakeKind::Service, TBrakeKind::Secondary, TBrakeKind::Parking};

// The date editor's lowest date stands for "not given": it shows a text instead, and every date
// from 1900 on can be chosen.
const QDate NoDate(1899, 12, 31);

// Creates a named, textless label owned by parent; ShowTexts, ShowFigures and ShowVerdict fill in
// the text later.
QLabel *NamedLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TAnalysisGroup::TAnalysisGroup(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("AnalysisGroup"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    // Each figure row gets caption, value and unit labels numbered from 1 (AnalysisValue1 to
    // AnalysisValue6). row advances with i, so the reason line lands right below the last figure.
    for (int i = 0; i < FigureCount; ++i, ++row) {
        const QString n = QString::number(i + 1);
        m_captions[std::size_t(i)] = NamedLabel(this, QStringLiteral("AnalysisCaption") + n);
        m_values[std::size_t(i)] = NamedLabel(this, QStringLiteral("AnalysisValue") + n);
        m_units[std::size_t(i)] = NamedLabel(this, QStringLiteral("AnalysisUnit") + n);
        m_captions[std::size_t(i)]->setWordWrap(true);
        m_values[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_captions[std::size_t(i)], row, 0);
        grid->addWidget(m_values[std::size_t(i)], row, 1);
        grid->addWidget(m_units[std::size_t(i)], row, 2);
    }
    m_reason = NamedLabel(this, QStringLiteral("AnalysisReason"));
    m_reason->setWordWrap(true);
    grid->addWidget(m_reason, row++, 0, 1, 3);

    m_categoryCaption = NamedLabel(this, QStringLiteral("AnalysisCategoryCaption"));
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("AnalysisCategory"));
    // Item 0 carries empty data, so Vehicle then returns an empty category, which JudgeAnalysis
    // treats as no verdict wanted; ShowTexts sets its text.
    m_category->addItem(QString(), QString());
    grid->addWidget(m_categoryCaption, row, 0);
    grid->addWidget(m_category, row++, 1, 1, 2);
    m_brakeCaption = NamedLabel(this, QStringLiteral("AnalysisBrakeCaption"));
    m_brake = new QComboBox(this);
    m_brake->setObjectName(QStringLiteral("AnalysisBrake"));
    // Items start with empty texts; ShowTexts names them in the loaded language.
    for (TBrakeKind brake : Brakes)
        m_brake->addItem(QString(), int(brake));
    grid->addWidget(m_brakeCaption, row, 0);
    grid->addWidget(m_brake, row++, 1, 1, 2);
    m_registeredCaption = NamedLabel(this, QStringLiteral("AnalysisRegisteredCaption"));
    // No date until the user gives one: a limit bounded by a date is not applied on a guess.
    m_registered = new QDateEdit(this);
    m_registered->setObjectName(QStringLiteral("AnalysisRegistered"));
    m_registered->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // With NoDate as the minimum, the special value text is shown for it, so the editor reads as
    // not given until the user picks a date from 1900 on.
    m_registered->setMinimumDate(NoDate);
    m_registered->setDate(NoDate);
    m_registered->setCalendarPopup(true);
    // The group filters the popup's events so it can move the popup's page; see eventFilter.
    m_registered->calendarWidget()->installEventFilter(this);
    grid->addWidget(m_registeredCaption, row, 0);
    grid->addWidget(m_registered, row++, 1, 1, 2);

    m_verdict = NamedLabel(this, QStringLiteral("AnalysisVerdict"));
    m_verdict->setWordWrap(true);
    grid->addWidget(m_verdict, row++, 0, 1, 3);
    m_limitsFaults = NamedLabel(this, QStringLiteral("AnalysisLimitsFaults"));
    m_limitsFaults->setWordWrap(true);
    grid->addWidget(m_limitsFaults, row++, 0, 1, 3);

    // A change of any of the three choices judges the same analysis again. FillCategories blocks
    // its own combo so that refilling does not fire this.
    const auto choiceChanged = [this] { ShowVerdict(); };
    connect(m_category, &QComboBox::currentIndexChanged, this, choiceChanged);
    connect(m_brake, &QComboBox::currentIndexChanged, this, choiceChanged);
    connect(m_registered, &QDateEdit::dateChanged, this, choiceChanged);
    // Fills every text once, which also draws the figures and the verdict of the
    // default-constructed analysis and limits.
    ShowTexts();
}

void TAnalysisGroup::ShowAnalysis(const TBrakeAnalysis &analysis, const TLimitsTable &limits)
{
    // The limits must be stored before FillCategories reads their categories, and the list must be
    // refilled before ShowVerdict reads the chosen category.
    m_analysis = analysis;
    m_limits = limits;
    FillCategories();
    ShowFigures();
    ShowVerdict();
}

void TAnalysisGroup::ShowTexts()
{
    setTitle(OwnText("Brake analysis"));
    m_categoryCaption->setText(OwnText("Category"));
    m_brakeCaption->setText(OwnText("Brake"));
    m_registeredCaption->setText(OwnText("First registration"));
    m_category->setItemText(0, OwnText("(no verdict)"));
    m_registered->setSpecialValueText(OwnText("(not given)"));
    // Brake texts are rebuilt from each item's data, not from its position.
    for (int i = 0; i < m_brake->count(); ++i)
        m_brake->setItemText(i, BrakeKindText(TBrakeKind(m_brake->itemData(i).toInt())));
    ShowFigures();
    ShowVerdict();
}

TVehicleChoice TAnalysisGroup::Vehicle() const
{
    // A date equal to NoDate is reported as an invalid QDate, which means not given.
    const QDate registered = m_registered->date();
    return {m_category->currentData().toString(), TBrakeKind(m_brake->currentData().toInt()),
            registered == NoDate ? QDate() : registered};
}

void TAnalysisGroup::SetVehicle(const TVehicleChoice &vehicle)
{
    // A category the limits file does not list (yet) is kept as a choice of its own.
    int index = m_category->findData(vehicle.Category);
    // Example: a category "X" missing from the list is appended with "X" as both text and data,
    // then chosen.
    if (index < 0) {
        m_category->addItem(vehicle.Category, vehicle.Category);
        index = m_category->count() - 1;
    }
    m_category->setCurrentIndex(index);
    m_brake->setCurrentIndex(m_brake->findData(int(vehicle.Brake)));
    // An invalid date goes back to NoDate, so the editor shows its not-given text again.
    m_registered->setDate(vehicle.Registered.isValid() ? vehicle.Registered : NoDate);
}

bool TAnalysisGroup::eventFilter(QObject *watched, QEvent *event)
{
    // The calendar of a date not given opens on this month, not on the stand-in date.
    if (event->type() == QEvent::Show && watched == m_registered->calendarWidget() &&
        m_registered->date() == NoDate) {
        // Acts only on the popup's Show event while the date is not given; every event still goes
        // on to the base filter, so nothing is swallowed.
        const QDate today = QDate::currentDate();
        m_registered->calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QGroupBox::eventFilter(watched, event);
}

QString TAnalysisGroup::FigureValue(int index) const
{
    // index is not checked: it must lie in 0 to FigureCount - 1.
    return m_values[std::size_t(index)]->text();
}

QString TAnalysisGroup::VerdictText() const
{
    return m_verdict->text();
}

QString TAnalysisGroup::ReasonText() const
{
    return m_reason->text();
}

void TAnalysisGroup::ShowFigures()
{
    const std::vector<TAnalysisFigure> figures = AnalysisFigures(m_analysis);
    // AnalysisFigures returns six rows, which matches FigureCount; the second bound drops any
    // extra rows.
    for (std::size_t i = 0; i < figures.size() && i < m_values.size(); ++i) {
        m_captions[i]->setText(figures[i].Caption);
        m_values[i]->setText(figures[i].Value);
        m_units[i]->setText(figures[i].Unit);
    }
    const QString reason = AnalysisReasonText(m_analysis);
    m_reason->setText(reason);
    // The reason row is hidden when the analysis was made, because AnalysisReasonText is then
    // empty.
    m_reason->setVisible(!reason.isEmpty());
}

void TAnalysisGroup::ShowVerdict()
{
    // qx:: picks the free function, which the member VerdictText would otherwise hide.
    m_verdict->setText(qx::VerdictText(JudgeAnalysis(m_analysis, m_limits, Vehicle()), m_limits));
    // An empty text hides its row, so "no verdict wanted" and a fault-free limits table take no
    // space.
    m_verdict->setVisible(!m_verdict->text().isEmpty());
    m_limitsFaults->setText(LimitsFaultText(m_limits));
    m_limitsFaults->setVisible(!m_limitsFaults->text().isEmpty());
}

void TAnalysisGroup::FillCategories()
{
    // The choice stays when the list is made anew, also for a category the file no longer has.
    const QString chosen = m_category->currentData().toString();
    // Blocked so that removing and adding items never fires currentIndexChanged and judges on a
    // half-built list; ShowAnalysis calls ShowVerdict once afterwards.
    const QSignalBlocker quiet(m_category);
    // Item 0, the no-verdict entry, is kept, and every table category after it is rebuilt.
    while (m_category->count() > 1)
        m_category->removeItem(1);
    for (const QString &category : m_limits.Categories())
        m_category->addItem(category, category);
    // Example: a chosen "N1" that the table no longer lists is appended again and stays chosen; an
    // empty choice returns to item 0.
    int index = chosen.isEmpty() ? 0 : m_category->findData(chosen);
    if (index < 0) {
        m_category->addItem(chosen, chosen);
        index = m_category->count() - 1;
    }
    m_category->setCurrentIndex(index);
}

} // namespace qx
