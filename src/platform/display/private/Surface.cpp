#include "platform/display/private/Surface.h"

#include "platform/display/Stage.h"
#include "platform/display/private/DamageTracker.h"
#include "platform/display/private/Raster.h"
#include "platform/display/private/Renderer.h"

namespace platform {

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
        damage = {_image.rect()};
    if (damage.empty() || _image.isNull())
        return {};

    QRegion painted;
    Raster raster(_image, {});
    for (const QRect& area : damage) {
        raster.fill(area, toPixel(Colour::WHITE, 1));
        Renderer::paintChild(_stage, Canvas(raster, {}, area));
        painted += area;
    }
    return painted;
}

void Surface::invalidateAll()
{
    _allInvalid = true;
}

}  // namespace platform
