#pragma once
// The print preview: the page of the last preview or picture export, unscaled, in a scroll area
// so that every part of it can be reached.
#include "app/designed_window.h"

#include "ui_tpreviewform.h"

#include <QImage>

class TPreviewForm : public qx::TDesignedWindow<Ui::TPreviewForm> {
    Q_OBJECT
public:
    explicit TPreviewForm(QWidget *parent = nullptr);

    // Takes the page as its picture, puts the caption and shows itself.
    void ShowPage(const QImage &page, const QString &caption);
    // Draws a page over its picture at the top-left corner, without showing itself; the picture
    // keeps its size once it has one.
    void DrawPage(const QImage &page);
    const QImage &Page() const { return m_page; }

private:
    void ShowPicture();

    QImage m_page;
};
