#include "display/graph_painter.h"

#include "common/cp1250.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QPoint>

namespace qx {
namespace {

QPen PenFor(TGraphPen pen)
{
    const auto make = [](QColor colour, int width) {
        // Wide lines end round, as the lines of a Windows canvas do.
        return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    switch (pen) {
    case TGraphPen::Frame:
        return make(QColor(255, 0, 0), 3);
    case TGraphPen::Grid:
        return make(QColor(192, 192, 192), 1);
    case TGraphPen::Decel:
        return make(QColor(0, 0, 255), 2);
    case TGraphPen::DecelMark:
        return make(QColor(0, 0, 255), 1);
    case TGraphPen::External:
        return make(QColor(0, 128, 0), 1);
    case TGraphPen::UserCursor:
        return make(QColor(255, 0, 255), 1);
    case TGraphPen::StoredCursor:
        return make(QColor(0, 0, 255), 1);
    }
    return {};
}

} // namespace

void PaintGraphItems(QPainter &painter, const std::vector<TGraphItem> &items, int fontPointSize)
{
    QFont font = painter.font();
    font.setPointSize(fontPointSize);
    painter.setFont(font);
    const int ascent = QFontMetrics(font, painter.device()).ascent();
    // Texts stand on a white ground of their own, over whatever lies below them.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);

    std::vector<QPoint> points;
    for (const TGraphItem &item : items) {
        if (item.IsText) {
            if (item.Text.isEmpty())
                continue;
            painter.setPen(Qt::black);
            painter.drawText(QPoint(item.Points[0].X, item.Points[0].Y + ascent),
                             FromCp1250(item.Text));
            continue;
        }
        points.clear();
        for (const TGraphPoint &p : item.Points)
            points.emplace_back(p.X, p.Y);
        painter.setPen(PenFor(item.Pen));
        painter.drawPolyline(points.data(), int(points.size()));
    }
}

void PaintGraphScene(QPainter &painter, const TGraphScene &scene)
{
    painter.fillRect(0, 0, scene.Width, scene.Height, Qt::white);
    PaintGraphItems(painter, scene.Items, scene.FontPointSize);
}

QImage RenderGraphScene(const TGraphScene &scene, int dotsPerInch)
{
    QImage image(std::max(1, scene.Width), std::max(1, scene.Height), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    PaintGraphScene(painter, scene);
    return image;
}

} // namespace qx
