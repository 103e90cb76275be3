/*
 * Picks one of several bitmaps by the room there is on the stage. Names and picture classes both
 * end in showVariants, which replaces the list and calls scaleImage to show the best variant at
 * the screen's resolution.
 */
#include "extendedZorness/pictures/UIImageX.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/core/Pictures.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

namespace {

/// A space that has been scaled to the stage may fall short of a whole number of pixels by rounding.
constexpr double ROUNDING = 1e-6;

}  // namespace

void UIImageX::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Set ahead of the base, so that a bitmap shown during its construction already follows the
    // flag.
    _pixelSnapping = xml.isTrue("pixelSnapping");
    UIImage::construct(screen, xml, attributes);
}

void UIImageX::text(const Value& source)
{
    if (source.isObject()) {
        // With no variants left scaleImage returns early, so an old variant cannot replace the
        // picture that the base takes from the object.
        _images.clear();
        UIImage::text(source);
    } else {
        takeNames(source.text());
    }
}

void UIImageX::takeNames(std::string_view text)
{
    const auto entries = pictureEntries(text);
    int firstName = 0;
    // A leading digit marks a size, so the first picture's name must not begin with one.
    // "90,40,big" gives 90 by 40 and names from index 2; "90" alone gives 90 by 90.
    if (!entries[0].empty() && isDigit(entries[0].front())) {
        _width = leadingNumber(entries[0]);
        _height = leadingNumber(elementOr(entries, 1, entries[0]));
        graphics().clear();
        // The fill is fully transparent; it gives the sprite its size without showing.
        graphics().fillRect(Colour::BLACK, {0, 0, _width, _height}, 0);
        firstName = 2;
    }

    std::vector<Ref<Bitmap>> variants;
    for (int i = firstName; i < countOf(entries); ++i) {
        if (!entries[i].empty())
            variants.push_back(pictureNamed(entries[i])->create());
    }
    showVariants(std::move(variants));
}

void UIImageX::imageClass(PictureClass* picture)
{
    showVariants(picture ? std::vector{picture->create()} : std::vector<Ref<Bitmap>>());
}

void UIImageX::showVariants(std::vector<Ref<Bitmap>> variants)
{
    removeImage();
    images(std::move(variants));
    scaleImage();
}

void UIImageX::scaleImage()
{
    const auto best = bestVariant();
    if (!best || best.get() == _image.get())
        return;
    // At a scale of 2 the bitmap is halved, so that each of its pixels meets one screen pixel.
    best->scaleTo(1 / UI::scale());
    best->pixelSnapping(_pixelSnapping ? Bitmap::PixelSnapping::ALWAYS : Bitmap::PixelSnapping::NEVER);
    image(best);
}

Ref<Bitmap> UIImageX::bestVariant() const
{
    const Rect space = stageRect().inflated(ROUNDING, ROUNDING);
    // The first variant is the fallback when none fits. For 200x100, 90x40 and 45x20, a space of
    // 100x50 takes 90x40, and a space of 30x10 falls back to 200x100.
    Ref<Bitmap> best = elementOr(_images, 0);
    double largest = 0;
    for (const auto& variant : _images) {
        const Rect pixels = variant->getBounds(variant);
        const double area = pixels.width * pixels.height;
        if (pixels.width <= space.width && pixels.height <= space.height && area > largest) {
            best = variant;
            largest = area;
        }
    }
    return best;
}

}  // namespace extendedZorness
