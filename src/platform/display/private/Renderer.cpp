/*
 * Paints a display tree by handing a canvas from step to step, each narrowing or changing it:
 * placement, opacity and tint, mask, filters and blend mode, scroll rectangle, and at last the
 * object's own content. Children then start over at the first step. Each child gets a copy of the
 * canvas, so its changes do not reach its siblings. Tilted, filtered or specially blended objects
 * are painted on a layer of their own, which is then drawn as one picture.
 */
#include "platform/display/private/Renderer.h"

#include "platform/display/private/DamageTracker.h"
#include "platform/display/private/Drawing.h"
#include "platform/display/private/Extras.h"
#include "platform/display/private/Filters.h"
#include "platform/display/private/Frames.h"
#include "platform/display/private/Stencil.h"

namespace platform {

namespace {

/// The longest side of the flat picture that a tilted object is projected from.
constexpr double LARGEST_TILTED_SIDE = 2048;

// Applies the inner transform first, so its offset is scaled by the outer factor. Factor 0.5 and
// offset 100 inside factor 2 and offset 10 give factor 1 and offset 210; the other way round the
// offset would be 105.
ColourTransform combined(const ColourTransform& inner, const ColourTransform& outer)
{
    return {inner.redFactor * outer.redFactor,
            inner.greenFactor * outer.greenFactor,
            inner.blueFactor * outer.blueFactor,
            inner.redOffset * outer.redFactor + outer.redOffset,
            inner.greenOffset * outer.greenFactor + outer.greenOffset,
            inner.blueOffset * outer.blueFactor + outer.blueOffset};
}

/// An area of the device, painted on a transparent image of its own.
template <class Painting>
QImage layerOf(const QRect& area, const Matrix& matrix, const Painting& painting)
{
    QImage image = Raster::blankImage(area.size());
    if (!image.isNull()) {
        // The raster has to be gone before the image is returned, as its destructor writes the
        // fills put off. An image that could not be made skips the painting and is returned null.
        Raster raster(image, area.topLeft());
        Canvas canvas(raster, matrix, area);
        painting(canvas);
    }
    return image;
}

}  // namespace

void Renderer::paintChild(const DisplayObject& object, const Canvas& outer)
{
    Canvas canvas = outer;
    // The reach is mapped by the outer matrix alone, as it is held in the parent's frame. Testing
    // it first spares the whole subtree of an object out of sight.
    canvas._reach = pixelsAround(object._reach.mapped(outer._matrix).inflated(BLEED));
    if (!canvas._reach.intersects(canvas._clip))
        return;
    if (object._extras && object._extras->tilt) {
        // The canvas still has the parent's matrix here, since the projection takes the place of
        // the usual placement.
        paintTilted(object, canvas);
        return;
    }
    canvas._matrix = followedBy(Frames::placement(object), outer._matrix);
    paintInPlace(object, canvas);
}

void Renderer::paintInPlace(const DisplayObject& object, Canvas canvas)
{
    canvas._alpha *= std::clamp(object._alpha, 0.0, 1.0);
    if (!object._extras) {
        paintContent(object, canvas);
        return;
    }
    const ColourTransform& own = object._extras->colourTransform;
    const ColourTransform tint = canvas._tint ? combined(own, *canvas._tint) : own;
    // The canvas points to a local variable, which works because all painting with it ends before
    // this method returns. A tint that changes nothing becomes null.
    canvas._tint = tint == ColourTransform() ? nullptr : &tint;
    // Cutting the clip to the object's reach also keeps the layers made further on as small as the
    // object.
    canvas._clip &= canvas._reach;
    if (object._extras->mask)
        paintMasked(object, canvas);
    else
        paintWithEffects(object, canvas);
}

void Renderer::paintTilted(const DisplayObject& object, Canvas outer)
{
    const Box reach = DamageTracker::reachOf(object);
    const double shownScale = largestScale(followedBy(object.matrix(), outer._matrix));
    // A reach 4000 wide shown at scale 1 is painted at 2048 / 4000 = 0.512, which bounds the flat
    // picture however large the object is.
    const double scale = std::min(shownScale, LARGEST_TILTED_SIDE / std::max(reach.width(), reach.height()));
    const Matrix toFlat{scale, 0, 0, scale};
    const QRect flatArea = pixelsAround(reach.mapped(toFlat).inflated(BLEED));
    // Written as a negation, the test also turns away a scale that is not a number.
    if (!(scale > 0) || flatArea.isEmpty())
        return;
    const QImage flat = layerOf(flatArea, toFlat, [&](Canvas& layer) { paintInPlace(object, layer); });

    // Read from left to right: from a pixel of the flat picture to its place in the flat area,
    // back to the object's units, through the projection into the parent's frame, and on to the
    // device.
    const QTransform toDevice = QTransform::fromTranslate(flatArea.x(), flatArea.y()) *
                                QTransform::fromScale(1 / scale, 1 / scale) * Frames::projection(object) *
                                toTransform(outer._matrix);
    const QRect area = outer._reach & outer._clip;
    outer.drawImage(resample(flat, toDevice, area, true), area.topLeft(), object._extras->blendMode);
}

void Renderer::paintMasked(const DisplayObject& object, Canvas& canvas)
{
    const DisplayObject& mask = *object._extras->mask;
    const Matrix toDevice = followedBy(object._extras->maskPlacement, canvas._matrix);
    // A rectangle only narrows the canvas, which spares collecting paths and building a stencil.
    if (const auto rectangle = maskRectangle(mask)) {
        canvas.within(*rectangle, toDevice, [&](Canvas& inside) { paintWithEffects(object, inside); });
        return;
    }
    std::vector<QPainterPath> paths;
    collectMask(mask, toDevice, canvas._clip, paths);
    // A mask without any shape shows nothing of the object, so nothing is painted.
    if (paths.empty() || canvas._clip.isEmpty())
        return;
    // Nothing refers to the stencil after this, so its effect lies in its construction and
    // destruction, and it must stay in scope around the painting.
    const Stencil stencil(*canvas._raster, canvas._clip, paths);
    paintWithEffects(object, canvas);
}

void Renderer::paintWithEffects(const DisplayObject& object, Canvas& canvas)
{
    const auto& extras = *object._extras;
    if (extras.filters.empty() && extras.blendMode == BlendMode::NORMAL) {
        paintScrolled(object, canvas);
        return;
    }
    const double scale = smallestScale(canvas._matrix);
    const int spread = pixelSpreadOf(extras.filters, scale);
    // The layer is larger than the clip by the filters' spread, so that content just outside can
    // still reach in: a spread of 5 makes 100 by 100 into 110 by 110.
    const QRect area = canvas._clip.adjusted(-spread, -spread, spread, spread);
    QImage image = layerOf(area, canvas._matrix, [&](Canvas& layer) { paintScrolled(object, layer); });
    applyFilters(image, extras.filters, scale);
    canvas.drawImage(image, area.topLeft(), extras.blendMode);
}

void Renderer::paintScrolled(const DisplayObject& object, Canvas& canvas)
{
    // The cut happens inside the filter layer, so filters work on the cut edges and not on the
    // hidden content.
    if (const auto& shown = object._extras->scrollRect)
        canvas.within(Box::of(shown), canvas._matrix, [&](Canvas& inside) { paintContent(object, inside); });
    else
        paintContent(object, canvas);
}

void Renderer::paintContent(const DisplayObject& object, Canvas& canvas)
{
    // Own content comes first, so that the children lie above it. Among children, the stacking
    // rests on the order in which the search visits them.
    object.paintOwn(canvas);
    const Sprite* container = object.asContainer();
    if (!container || !container->_childIndex)
        return;
    container->_childIndex->reach.search(canvas.visibleBox(),
                                         [&](int index) { paintChild(*container->_children[index], canvas); });
}

std::optional<Box> Renderer::maskRectangle(const DisplayObject& mask)
{
    // A scroll rectangle decides before children are looked at, so a container that has one still
    // counts as a rectangle.
    if (const auto shown = mask.scrollRect())
        return Box::of(shown);
    if (const Sprite* container = mask.asContainer(); container && container->numChildren() > 0)
        return {};
    return mask.drawing() ? mask.drawing()->soleRectangle() : Box::of(mask.ownBounds());
}

void Renderer::collectMask(const DisplayObject& mask, const Matrix& toDevice, const QRect& clip,
                           std::vector<QPainterPath>& paths)
{
    // A matrix without an inverse, such as one with scale 0, flattens the mask to nothing, so it
    // adds no path.
    const auto fromDevice = toDevice.inverted();
    if (!fromDevice)
        return;
    if (const auto rectangle = maskRectangle(mask)) {
        if (rectangle->exists())
            paths.push_back(devicePath(*rectangle, toDevice));
        return;
    }
    // The clip is brought into the mask's own frame, where paths and children outside it can be
    // passed over.
    const Box visible = toBox(clip).mapped(*fromDevice);
    if (mask.drawing()) {
        for (const QPainterPath& path : mask.drawing()->fillPaths(visible))
            paths.push_back(toTransform(toDevice).map(path));
    }
    if (const Sprite* container = mask.asContainer()) {
        container->childBounds().search(visible, [&](int index) {
            const DisplayObject& child = *container->_children[index];
            collectMask(child, followedBy(Frames::placement(child), toDevice), clip, paths);
        });
    }
}

}  // namespace platform
