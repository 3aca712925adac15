/*
 * Loads three numbered resource pictures into the wait window's labels. ShowPicture hides all but
 * one of them, and ShowStage does the same and then shows the window.
 */
#include "app/wait_window.h"

THourForm::THourForm(QWidget *parent) : TDesignedWindow(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    resize(260, 286);
    QLabel *const images[] = {ui.Image1, ui.Image2, ui.Image3};
    for (int i = 0; i < 3; ++i) {
        // i runs from 0 to 2, so the labels get wait_1 to wait_3 in order.
        images[i]->setPixmap(QPixmap(QStringLiteral(":/pictures/wait_%1.png").arg(i + 1)));
        images[i]->setFixedSize(241, 241);
    }
    ShowPicture(0);
}

void THourForm::ShowPicture(int stage)
{
    if (stage < 0 || stage > 2)
        return;
    ui.Image1->setVisible(stage == 0);
    ui.Image2->setVisible(stage == 1);
    ui.Image3->setVisible(stage == 2);
}

void THourForm::ShowStage(int stage)
{
    ShowPicture(stage);
    show();
}
