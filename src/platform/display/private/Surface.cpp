#include "platform/display/private/Surface.h"

#include "platform/display/Stage.h"
#include "platform/display/private/DamageTracker.h"
#include "platform/display/private/Raster.h"
#include "platform/display/private/Renderer.h"

#include <cstring>

namespace platform {

namespace {

/// Moves the pixels of an image to an area from an offset before it. Rows and runs are taken in the order that reads
/// each pixel before it is overwritten.
void movePixels(QImage& image, const QRegion& area, QPoint offset)
{
    std::vector<QRect> rects(area.begin(), area.end());
    if (offset.x() > 0)
        std::ranges::reverse(rects);
    const QRect bounds = area.boundingRect();
    for (int step = 0; step < bounds.height(); ++step) {
        const int y = offset.y() > 0 ? bounds.bottom() - step : bounds.top() + step;
        for (const QRect& rect : rects) {
            if (y < rect.top() || y > rect.bottom())
                continue;
            std::memmove(rowOf(image, y) + rect.left(), rowOf(image, y - offset.y()) + rect.left() - offset.x(),
                         rect.width() * sizeof(Pixel));
        }
    }
}

}  // namespace

Surface::Surface(Stage& stage) : _stage(stage) {}

QRegion Surface::update()
{
    const QSize size(snap(_stage.stageWidth()), snap(_stage.stageHeight()));
    if (size != _image.size()) {
        _image = QImage(size, QImage::Format_RGB32);
        _allInvalid = true;
    }
    auto damage = DamageTracker::collect(_stage, _image.rect());
    if (std::exchange(_allInvalid, false))
        damage = {{_image.rect()}, {}, {}};
    if ((damage.rects.empty() && damage.moved.isEmpty()) || _image.isNull())
        return {};

    movePixels(_image, damage.moved, damage.offset);
    QRegion changed = damage.moved;
    Raster raster(_image, {});
    for (const QRect& area : damage.rects) {
        raster.fill(area, toPixel(Colour::WHITE, 1));
        Renderer::paintChild(_stage, Canvas(raster, {}, area));
        changed += area;
    }
    return changed;
}

void Surface::invalidateAll()
{
    _allInvalid = true;
}

}  // namespace platform
