#include "app/whole_captions.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

const char DesignMinimum[] = "qxDesignMinimumWidth";

// The width of the button's frame around its caption, as the style lays it out.
int FrameWidth(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, 200, 30);
    return option.rect.width() -
           button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

} // namespace

void KeepCaptionsWhole(QWidget &window)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        QVariant design = button->property(DesignMinimum);
        if (!design.isValid()) {
            if (button->minimumWidth() <= 0)
                continue;
            design = button->minimumWidth();
            button->setProperty(DesignMinimum, design);
        }
        const qreal text = QFontMetricsF(button->font()).horizontalAdvance(button->text());
        // A laid-out caption may run a fraction of a pixel past its advance.
        const int need = int(std::ceil(text)) + FrameWidth(*button) + 2;
        button->setMinimumWidth(std::max(design.toInt(), need));
    }
}

} // namespace qx
