/*
 * Fills an area with a flat colour or a stretched skin. A change of text or skin ends in
 * drawComponent, and cover removes the old drawing before it makes the new one.
 */
#include "extendedZorness/pictures/UIImage9.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/core/Pictures.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

namespace {

constexpr int HEXADECIMAL = 16;

}  // namespace

void UIImage9::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIContainerBaseClass::construct(screen, xml, attributes);
    text(xml.text());
}

void UIImage9::text(std::string_view value)
{
    const std::string_view source = trimmed(value);
    if (source.starts_with('#')) {
        // The mask keeps the low 24 bits, so "#80FF8000" and "#FF8000" both give 0xFF8000.
        _colour = toUint32(leadingInteger(source.substr(1), HEXADECIMAL)) & Colour::WHITE;
        skinClass(nullptr);
    } else if (!source.empty()) {
        skinClass(pictureNamed(source));
    }
}

void UIImage9::skinClass(PictureClass* picture)
{
    _skin = picture ? picture->create() : nullptr;
    drawComponent();
}

void UIImage9::drawComponent()
{
    cover(cell());
}

void UIImage9::cover(const Rect& area)
{
    graphics().clear();
    // The member is emptied here because the colour branch returns without setting it again.
    if (_skinBitmap)
        removeChild(std::exchange(_skinBitmap, nullptr));
    if (!_skin) {
        graphics().fillRect(_colour, area);
        return;
    }
    // At a scale of 2, a cell of 100 by 50 gets 200 by 100 pixels, which are then sized back to
    // 100 by 50.
    _skinBitmap = addNew<Bitmap>(
        BitmapData::stretched(*_skin, roundHalfUp(area.width * UI::scale()), roundHalfUp(area.height * UI::scale())));
    _skinBitmap->smoothing(true);
    _skinBitmap->moveTo(area.x, area.y);
    _skinBitmap->width(area.width);
    _skinBitmap->height(area.height);
}

}  // namespace extendedZorness
