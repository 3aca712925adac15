#pragma once
// Paints a graph scene with QPainter onto any paint device (the window's picture, a test image).
#include "display/graph_geometry.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace qx {

// The text font of a scene: family (empty: the painter's), resolution of its points (0: the
// device's) and smoothing.
struct TGraphTextFont {
    QString Family;
    int Dpi = 0;
    bool Smooth = true;
};

// Paints items over what the painter's device already shows.
void PaintGraphItems(QPainter &painter, const std::vector<TGraphItem> &items, int fontPointSize,
                     const TGraphTextFont &textFont = {});

// Fills the scene's area white and paints its items.
void PaintGraphScene(QPainter &painter, const TGraphScene &scene);

// A new picture of the scene's size at the given resolution, painted.
QImage RenderGraphScene(const TGraphScene &scene, int dotsPerInch = 96);

} // namespace qx
