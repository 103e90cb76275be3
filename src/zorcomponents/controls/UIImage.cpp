/*
 * Shows one picture scaled to its cell or to a placeholder box. Whatever the source, a new picture
 * ends up in image() for display objects, which swaps the child and then rescales it. Plain text
 * is sorted by its first character into a size or a name. A change of the cell's size only
 * rescales the picture that is there.
 */
#include "zorcomponents/controls/UIImage.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/core/Density.h"
#include "zorcomponents/core/Pictures.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace zorcomponents {

namespace {

constexpr double BORDER = 2;
constexpr double ROUNDED_CORNER = 6;

}  // namespace

void UIImage::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _border = xml.attribute("border");
    _stretch = xml.isTrue("stretch");
    _scale = !xml.isFalse("scale");
    _colour = colourAttribute(xml, "background", _colour);
    _alpha = inset() > 0 || xml.has("background") ? 1 : 0;
    _attributesWidth = attributes.widthH();
    _attributesHeight = attributes.heightV();
    ZorSprite::construct(screen, attributes);
    moveTo(attributes.x, attributes.y);
    mouseEnabled(false);
    mouseChildren(false);

    // Content comes last, because drawing and scaling use the fields set above and image() drops a
    // picture while there is no parent. The first item in data is preferred to data itself.
    if (const Xml variants = xml.child("data"))
        data(variants.child("item") ? variants.child("item") : variants);
    else
        text(xml.text());
    clickable(false);
}

double UIImage::inset() const
{
    return _border.empty() || _border == "false" ? 0 : BORDER;
}

void UIImage::fill(const Value& value)
{
    text(value.isText() ? fieldText(value) : value);
}

// Objects are tested before words, so the words count only when the source is neither pixels nor a
// display object. A leading digit or blank means a size; a name that starts with a digit has to go
// through value() instead.
void UIImage::text(const Value& source)
{
    const std::string words = source.text();
    if (const auto pixels = source.object<BitmapData>())
        image(pixels);
    else if (const auto object = source.object<DisplayObject>())
        image(object);
    else if (words.empty())
        imageClass(source.object<PictureClass>());
    else if (isDigit(words[0]) || isWhiteSpace(words[0]))
        sizeText(words);
    else
        value(words);
}

// A missing second number makes the box square, so "40" gives 40 by 40. A third part names a
// picture to show over the box; without one, the current picture is left alone.
void UIImage::sizeText(std::string_view text)
{
    const auto parts = pictureEntries(text);
    _width = leadingNumber(parts[0]);
    _height = parts.size() > 1 ? leadingNumber(parts[1]) : _width;

    graphics().clear();
    // The box grows by the inset on both sides, which leaves the stated size free inside the
    // border: 40 becomes 44 with a border of 2.
    graphics().fillRoundRect(_colour, {0, 0, _width + 2 * inset(), _height + 2 * inset()},
                             _border == "rounded" ? ROUNDED_CORNER : 0, _alpha);
    if (parts.size() > 2)
        value(parts[2]);
}

void UIImage::value(std::string_view name)
{
    imageClassName(name);
}

void UIImage::imageClassName(std::string_view name)
{
    imageClass(pictureNamed(name));
}

void UIImage::imageClass(PictureClass* picture)
{
    removeImage();
    if (picture)
        image(picture->create());
}

void UIImage::removeImage()
{
    // The exchange clears the member while the old picture stays referenced until removeChild
    // returns.
    if (_image)
        removeChild(std::exchange(_image, nullptr));
}

void UIImage::image(BitmapData* pixels)
{
    image(make<Bitmap>(pixels));
}

void UIImage::image(DisplayObject* picture)
{
    if (!parent())
        return;
    // Keeps the new picture alive while the old one is removed, which matters when both are the
    // same object.
    const Ref<DisplayObject> shown(picture);
    removeImage();
    _image = shown;
    _image->moveTo(inset(), inset());
    addChild(_image);
    scaleImage();
}

void UIImage::pixelSnappedImageBitmap(Bitmap* bitmap)
{
    // Scaling has to be off before image() runs, or scaleImage would fit the bitmap to the cell.
    // At a UI scale of 2 the bitmap is then drawn at 0.5.
    _scale = false;
    image(bitmap);
    bitmap->scaleTo(1 / UI::scale());
    bitmap->pixelSnapping(Bitmap::PixelSnapping::ALWAYS);
}

void UIImage::pixelSnappedImageClass(PictureClass* picture)
{
    pixelSnappedImageBitmap(picture->create());
}

void UIImage::pixelSnappedImageName(std::string_view name)
{
    pixelSnappedImageClass(pictureNamed(name));
}

void UIImage::data(const Xml& variants)
{
    if (const std::string name = densityPicture(variants); !name.empty())
        pixelSnappedImageName(name);
    else if (variants.has("image"))
        text(variants.attribute("image"));
}

void UIImage::scaleImage()
{
    if (!_image || !_scale)
        return;
    if (const auto bitmap = _image.as<Bitmap>())
        bitmap->smoothing(true);
    // The size is measured at scale 1, so that repeated calls do not build on the previous result.
    _image->scaleTo(1);
    const Point natural{_image->width(), _image->height()};
    if (natural.x <= 0 || natural.y <= 0)
        return;

    const bool placeholder = _width > 0;
    const double roomWidth = placeholder ? std::min(_width, _attributesWidth) : _attributesWidth;
    if (!_stretch) {
        // One factor serves both axes and never enlarges. A picture of 100 by 50 in a placeholder
        // of 60 by 40, in a wide enough cell, gets the smallest of 0.6, 0.8 and 1, which is 0.6.
        // Without a placeholder only the width limits it.
        _image->scaleTo(std::min({roomWidth / natural.x, placeholder ? _height / natural.y : 1, 1.0}));
        return;
    }
    // A placeholder's height is bounded by the available width, which keeps a square picture square in a narrow cell.
    _image->scaleX(roomWidth / natural.x);
    _image->scaleY((placeholder ? std::min(_height, _attributesWidth) : _attributesHeight) / natural.y);
}

void UIImage::attributesWidth(double width)
{
    _attributesWidth = width;
    scaleImage();
}

void UIImage::attributesHeight(double height)
{
    _attributesHeight = height;
    scaleImage();
}

void UIImage::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    attributesWidth(attributes.widthH());
    attributesHeight(attributes.heightV());
}

Rect UIImage::stageRect(double aspectRatio) const
{
    const Point corner = _width > 0 ? Point{_width, _height} : Point{_attributesWidth, _attributesHeight};
    const Rect rect = Rect::between(localToGlobal({}), localToGlobal(corner));
    if (aspectRatio <= 0)
        return rect;
    // Too wide for the ratio, so the sides move in: 200 by 50 at a ratio of 2 loses 50 on each
    // side and becomes 100 by 50.
    if (aspectRatio * rect.height < rect.width)
        return rect.inflated((aspectRatio * rect.height - rect.width) / 2, 0);
    // Otherwise top and bottom move in: 100 by 100 at a ratio of 2 becomes 100 by 50.
    return rect.inflated(0, (rect.width / aspectRatio - rect.height) / 2);
}

}  // namespace zorcomponents
