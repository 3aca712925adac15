/*
 * Shows a picture and a link label, and OK only hides the window so it can be shown again. An
 * event filter on the label turns a left mouse press into opening the link, and each show the
 * program asks for centres the frame on its screen's available area.
 */
#include "app/about_window.h"

#include "app/web_link.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QScreen>

TAboutBox::TAboutBox(QWidget *parent) : TDesignedWindow(parent)
{
    setWindowFlags(Qt::Dialog);
    ui.ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/pictures/about.png")));
    ui.WWWLabel->installEventFilter(this);
    connect(ui.OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick()
{
    hide();
}

void TAboutBox::WWWLabelClick()
{
    const QUrl url = qx::WebLinkUrl(ui.WWWLabel->text());
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shows that come from the window system, such as restoring after minimising, keep the place
    // the user left it.
    if (event->spontaneous())
        return;
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.WWWLabel && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        WWWLabelClick();
        // Consuming the press keeps the label from handling it further.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
