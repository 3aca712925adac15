/*
 * Turns a page scene into output: a picture, a 4-bit bitmap file made from that picture, or
 * painting straight onto a device such as a printer or a PDF writer. PaintPageOnDevice takes the
 * scale from the device's width, builds the scene (changing the record as BuildPageScene does) and
 * paints it shifted by the page's offset. PagePdf runs it against an A4 writer that writes into
 * memory.
 */
#include "display/page_render.h"

#include "display/bitmap_file.h"
#include "display/graph_painter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace qx {

QImage RenderPageImage(const TGraphScene &page)
{
    return RenderGraphScene(page);
}

QByteArray PageBitmapFile(const QImage &page)
{
    QList<QRgb> palette;
    for (const std::uint32_t rgb : Palette16)
        palette.append(qRgb(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)));
    // The page's own colours are all in the palette; anything else takes the nearest.
    const QImage indexed = page.convertToFormat(QImage::Format_Indexed8, palette,
                                                Qt::ThresholdDither | Qt::AvoidDither);
    // Scan lines are padded to four bytes, so each row is copied only up to the width, giving one
    // index per pixel with no padding.
    std::vector<std::uint8_t> indices;
    indices.reserve(std::size_t(indexed.width()) * std::size_t(indexed.height()));
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        indices.insert(indices.end(), line, line + indexed.width());
    }
    return FourBitBitmapFile(indexed.width(), indexed.height(), indices);
}

bool PaintPageOnDevice(QPaintDevice &device, TMeasurement &record, const TPageTexts &texts,
                       TPageGeometry *used)
{
    // The width is in the device's own pixels, so a 600-dpi printer gets a larger scale than a
    // 300-dpi one.
    const TPageGeometry geometry = PageGeometry(PageScale(pmPrint, device.width()));
    if (used)
        *used = geometry;
    // The scene is built before painting starts, so the record is changed even when the device
    // then refuses to be painted on.
    const TGraphScene scene = BuildPageScene(record, geometry, texts);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.translate(geometry.Offset.X, geometry.Offset.Y);
    PaintGraphScene(painter, scene);
    return painter.end();
}

QByteArray PagePdf(TMeasurement &record, const TPageTexts &texts, int dpi)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("QX4718R"));
        painted = PaintPageOnDevice(writer, record, texts);
    }
    // A page that could not be painted gives empty bytes rather than a partial file.
    return painted ? bytes : QByteArray();
}

} // namespace qx
