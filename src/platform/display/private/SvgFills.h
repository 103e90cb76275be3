#pragma once

#include "platform/Namespace.h"

class QImage;
class QSvgRenderer;

namespace platform {

/// Paints an SVG drawing over the whole of an image of premultiplied pixels with the spans of this layer, as Qt's
/// renderer paints it to a level or two, but without Qt's raster engine, which hands every sizeable blend to a pool of
/// threads that it starts for them. The drawing is recorded first: fills and the outlines of lines, in solid colours
/// and linear and radial gradients. False, with the image untouched, for one that uses anything else (text, images,
/// clips, hairlines, dashes, patterns, other ways of compositing), which is left to the renderer.
bool paintSvgFills(QSvgRenderer& svg, QImage& image);

}  // namespace platform
