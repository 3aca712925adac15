/*
 * The start window shows the language flags and a start picture while its timer steps the start
 * phases kept in Sequence. Its methods carry out the start actions those phases call: hiding side
 * windows, status, timer, loading and showing the main window. A flag click stores and writes the
 * language and restarts the phases faster. Closing this window ends the program.
 */
#include "app/start_window.h"

#include "app/about_window.h"
#include "app/language_texts.h"
#include "app/settings_file.h"
#include "app/window_set.h"
#include "calib/calib_window.h"
#include "common/picture_file.h"
#include "display/results_window.h"
#include "link/port_window.h"
#include "measure/main_window.h"
#include "measure/record_select_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

TForm1::TForm1(qx::TWindowSet &windows) : m_windows(windows)
{
    Timer1.setInterval(qx::TStartSequence::NormalInterval);
    // Nothing ticks until FormShow starts the timer.
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    const char *const flags[] = {":/pictures/flag_en.png", ":/pictures/flag_cs.png",
                                 ":/pictures/flag_sk.png"};
    QLabel *const flagLabels[] = {ui.Language1, ui.Language2, ui.Language3};
    for (int i = 0; i < 3; ++i) {
        m_flags[std::size_t(i)] = QPixmap(QLatin1String(flags[i]));
        flagLabels[i]->setScaledContents(false);
        flagLabels[i]->setCursor(Qt::PointingHandCursor);
        // Clicks on the flag labels reach eventFilter, which picks the language.
        flagLabels[i]->installEventFilter(this);
    }
    setStyleSheet(QStringLiteral("#Form1 { background: #c0c0c0; }"));
    MarkLanguageFlag(0);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised. Only
    // a show by the program restarts the phases.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    ui.Label9->setText(QStringLiteral("Timer GO "));
    Sequence.Restart();
    Timer1.start();
    static const char *const shortNames[] = {"Form2 ", "Form3 ",  "About ",  "View ",  "Calib ",
                                             "COM",    "DSP ",    "Preview", "Table ", "Read",
                                             "Cal ",   "Folder ", "Tee ",    "Hour ",  "PrimData "};
    const QList<QWidget *> windows = m_windows.Windows();
    // Index 0 is skipped, and window i is named by shortNames[i - 1]. Polishing applies each
    // window's style before it is first shown. The label is overwritten on each pass.
    for (int i = 1; i < windows.size(); ++i) {
        windows[i]->ensurePolished();
        ui.Label9->setText(QLatin1String(shortNames[i - 1]));
    }
    if (Timer1.isActive())
        ui.Label9->setText(QStringLiteral("Timer started "));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui.Language1)
            LanguageClick(0);
        else if (watched == ui.Language2)
            LanguageClick(1);
        else if (watched == ui.Language3)
            LanguageClick(2);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::LanguageClick(int language)
{
    Sequence.Restart();
    m_windows.State().Language = language;
    MarkLanguageFlag(language);
    m_windows.WriteSettings();
    // At 40 ms the 30 ticks to the main window take about 1.2 s, instead of 3 s at 100 ms.
    Timer1.setInterval(qx::TStartSequence::FastInterval);
}

void TForm1::MarkLanguageFlag(int language)
{
    // The width decides the size shown; each flag keeps its proportions.
    const int chosen = language == 1 || language == 2 ? language : 0;
    // Any language other than 1 or 2, the kept 3..5 included, marks the English flag. The chosen
    // flag is drawn 44 wide and the others 33.
    QLabel *const flags[] = {ui.Language1, ui.Language2, ui.Language3};
    for (int i = 0; i < 3; ++i) {
        const QSize size = i == chosen ? QSize(44, 133) : QSize(33, 100);
        flags[i]->setFixedSize(size);
        flags[i]->setPixmap(
            m_flags[std::size_t(i)].scaledToWidth(size.width(), Qt::SmoothTransformation));
    }
}

void TForm1::HideSideWindows()
{
    m_windows.AboutBox()->hide();
    m_windows.COMForm()->hide();
    m_windows.DSPForm()->hide();
    m_windows.CalibForm()->hide();
    m_windows.ReadForm()->hide();
}

void TForm1::SetStatus(const QString &text)
{
    ui.Label9->setText(text);
}

void TForm1::SetTimerRunning(bool running)
{
    if (running)
        Timer1.start();
    else
        Timer1.stop();
}

void TForm1::LoadSettingsTextsAndPicture()
{
    qx::TProgramState &state = m_windows.State();
    QByteArray bytes;
    const bool found = qx::ReadSettingsFile(state.ProgramFolder, bytes);
    // The settings are parsed even without a file: empty bytes give language 0, slope and results
    // off, and analysis on.
    const qx::TSettings settings = qx::ParseSettingsBytes(bytes);
    // Only a file that was found changes the language, so a flag clicked earlier is kept when
    // there is no file.
    if (found) {
        state.Language = settings.Language;
        MarkLanguageFlag(state.Language);
        SetStatus(QStringLiteral(" OK qx4718.ini "));
    } else {
        SetStatus(QStringLiteral(" Undef qx4718R1.ini "));
    }
    state.ViewSlope = settings.ViewSlope;
    state.ViewResults = settings.ViewResults;
    state.ViewAnalysis = settings.ViewAnalysis;
    m_windows.Form2()->ShowViewChecks();
    ui.Label8->setVisible(state.ViewSlope);
    m_windows.DSPForm()->ShowSlopeRow(state.ViewSlope);
    // The texts are loaded after the settings, so they come in the language just read.
    qx::LoadLanguageTexts(m_windows);
    ShowStartPicture();
}

void TForm1::ShowStartPicture()
{
    ui.Image1->setGeometry(0, 0, width(), height());
    ui.Image1->hide();
    // Language 1 has its own picture and all others share the first. Each is looked for in the
    // program folder, then in the shipped one.
    const QString file = m_windows.State().ReadableFile(m_windows.State().Language == 1
                                                            ? QStringLiteral("dec_pict_2.bmp")
                                                            : QStringLiteral("dec_pict_1.bmp"));
    QPixmap picture = QPixmap::fromImage(qx::LoadPictureFile(file));
    // A missing or unreadable picture falls back to the built-in one, with the title text drawn in
    // a 56-pixel band at its top.
    if (picture.isNull()) {
        picture.load(QStringLiteral(":/pictures/start.png"));
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setPointSize(28);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(QRect(0, 0, picture.width(), 56), Qt::AlignCenter, ui.Label1->text());
    }
    ui.Image1->setScaledContents(true);
    ui.Image1->setPixmap(picture);
    QApplication::processEvents();
    ui.Image1->raise();
    ui.Image1->show();
    // The flags stay above the picture, so that a language can be chosen during the start.
    for (QLabel *flag : {ui.Language1, ui.Language2, ui.Language3})
        flag->raise();
}

QString TForm1::TitleText() const
{
    return ui.Label1->text();
}

void TForm1::ShowMainWindow()
{
    hide();
    m_windows.Form2()->show();
    const QString &startFile = m_windows.State().StartFile;
    // The start file is opened only when it still exists, and then by the main window later, not
    // here.
    if (!startFile.isEmpty() && QFileInfo::exists(startFile))
        m_windows.Form2()->OpenStartFileSoon();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the application's main form ends the program.
    event->accept();
    m_windows.EndProgram(0);
}
