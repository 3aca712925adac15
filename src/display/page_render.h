#pragma once
// Paints the printed page: into a picture for the preview and the bitmap file, or straight onto a
// printer or a PDF page, where the page lies at its offset from the printable area's corner.
#include "display/page_layout.h"

#include <QByteArray>
#include <QImage>
#include <QPaintDevice>

namespace qx {

// The page as a picture of its own size, in the sixteen colours of the bitmap file.
QImage RenderPageImage(const TGraphScene &page);

// The bytes of the 4-bit bitmap file of a page picture.
QByteArray PageBitmapFile(const QImage &page);

// Builds the page at the scale the device's printable width gives and paints it there; false when
// the device cannot be painted on. The geometry used is put into `used` when given.
bool PaintPageOnDevice(QPaintDevice &device, TMeasurement &record, const TPageTexts &texts,
                       TPageGeometry *used = nullptr);

// A PDF of one A4 page without margins at `dpi` dots per inch, as a printer of that resolution
// prints the page; empty when it could not be made.
QByteArray PagePdf(TMeasurement &record, const TPageTexts &texts, int dpi);

} // namespace qx
