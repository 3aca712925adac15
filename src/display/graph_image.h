#pragma once
// The main window's graph control (Image2): shows its picture at the top-left corner on white,
// unscaled, as it was last drawn; whatever the picture does not cover stays white.
#include <QImage>
#include <QLabel>

class TGraphImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The picture to paint on; call PictureChanged once painted.
    QImage &Picture() { return m_picture; }
    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    void PictureChanged();

signals:
    // After every change of the picture.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
