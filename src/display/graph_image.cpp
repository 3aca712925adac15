/*
 * Keeps a picture and paints it unscaled at the top-left over the label's own painting, repainting
 * and signalling on each change.
 */
#include "display/graph_image.h"

#include <QPainter>

void TGraphImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    PictureChanged();
}

void TGraphImage::PictureChanged()
{
    update();
    emit pictureChanged();
}

void TGraphImage::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
