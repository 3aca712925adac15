/*
 * Turns graph scene items into QPainter calls. Each pen kind maps to a fixed colour and width, and
 * lines are drawn as polylines without antialiasing. Texts are written in black on an opaque white
 * ground in the scene's font. PaintGraphScene clears the area and paints every item;
 * RenderGraphScene does the same into a new RGB image whose resolution decides how point sizes
 * come out. Items can also be painted alone over an existing picture, as the cursor and mark
 * overlays are.
 */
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
    case TGraphPen::Black:
        return make(QColor(0, 0, 0), 1);
    case TGraphPen::AnalysisMark:
        return make(QColor(255, 128, 0), 1);
    }
    // Reached only for a value outside the listed kinds; the default pen is then used.
    return {};
}

} // namespace

void PaintGraphItems(QPainter &painter, const std::vector<TGraphItem> &items, int fontPointSize,
                     const TGraphTextFont &textFont)
{
    QFont font = painter.font();
    if (!textFont.Family.isEmpty())
        font.setFamily(textFont.Family);
    if (!textFont.Smooth)
        font.setStyleStrategy(QFont::NoAntialias);
    // The font is changed only when the size differs from the last one set; currentSize starts at
    // 0, so the first call always applies. The ascent is measured again on the device for each new
    // size.
    int currentSize = 0;
    int ascent = 0;
    const auto useSize = [&](int points) {
        if (points == currentSize)
            return;
        currentSize = points;
        if (textFont.Dpi > 0)
            font.setPixelSize(std::max(1, (points * textFont.Dpi + 36) / 72));
        else
            font.setPointSize(points);
        painter.setFont(font);
        ascent = QFontMetrics(font, painter.device()).ascent();
    };
    useSize(fontPointSize);
    // Texts stand on a white ground of their own, over whatever lies below them.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, textFont.Smooth);

    std::vector<QPoint> points;
    for (const TGraphItem &item : items) {
        if (item.IsText) {
            if (item.Text.isEmpty())
                continue;
            useSize(item.FontPointSize > 0 ? item.FontPointSize : fontPointSize);
            painter.setPen(Qt::black);
            // Item points give the text's top-left corner while drawText takes the baseline, so
            // the ascent is added; a text item needs at least one point.
            painter.drawText(QPoint(item.Points[0].X, item.Points[0].Y + ascent),
                             FromCp1250(item.Text));
            continue;
        }
        // The point buffer is reused across items, so new memory is needed only when it grows.
        points.clear();
        for (const TGraphPoint &p : item.Points)
            points.emplace_back(p.X, p.Y);
        QPen pen = PenFor(item.Pen);
        if (item.PenWidth > 0)
            pen.setWidth(item.PenWidth);
        painter.setPen(pen);
        painter.drawPolyline(points.data(), int(points.size()));
    }
}

void PaintGraphScene(QPainter &painter, const TGraphScene &scene)
{
    painter.fillRect(0, 0, scene.Width, scene.Height, Qt::white);
    PaintGraphItems(painter, scene.Items, scene.FontPointSize,
                    {scene.FontFamily, scene.FontDpi, scene.SmoothText});
}

QImage RenderGraphScene(const TGraphScene &scene, int dotsPerInch)
{
    QImage image(std::max(1, scene.Width), std::max(1, scene.Height), QImage::Format_RGB32);
    // 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre; texts sized in points
    // follow this resolution when the scene sets no FontDpi.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    PaintGraphScene(painter, scene);
    return image;
}

} // namespace qx
