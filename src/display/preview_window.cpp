/*
 * Print preview window that keeps one page picture and shows it unscaled in a label sized to the
 * picture; pages can replace the picture or be drawn over it.
 */
#include "display/preview_window.h"

#include "app/call_up.h"

#include <QPainter>
#include <QPixmap>

TPreviewForm::TPreviewForm(QWidget *parent) : TDesignedWindow(parent)
{
    // A caption with the system menu only: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
}

void TPreviewForm::ShowPage(const QImage &page, const QString &caption)
{
    setWindowTitle(caption);
    m_page = page;
    ShowPicture();
    qx::CallUp(*this);
}

// Only the first page sets the picture's size; a later, larger page is clipped to it.
void TPreviewForm::DrawPage(const QImage &page)
{
    if (m_page.isNull()) {
        m_page = page;
    } else {
        QPainter painter(&m_page);
        painter.drawImage(0, 0, page);
    }
    ShowPicture();
}

void TPreviewForm::ShowPicture()
{
    ui.Image1->setPixmap(QPixmap::fromImage(m_page));
    // The label takes the picture's size so that the scroll area can scroll to every part of it.
    ui.Image1->resize(m_page.size());
}
