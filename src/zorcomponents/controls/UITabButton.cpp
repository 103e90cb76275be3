/*
 * Turns a button into a tab with an icon and keeps the selection exclusive through the bar: a
 * release over a tab sends `CLEAR` there, the listening tabs deselect, and the released one then
 * selects itself. Changes of text, icon and state end in `drawButton`, which tints the icon and
 * centres it and the label again.
 */
#include "zorcomponents/controls/UITabButton.h"

#include "zorcomponents/core/Pictures.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace zorcomponents {

namespace {

constexpr Rgb SELECTED_ICON_COLOUR = 0xCCCCFF;

/// The label of a tab that is not tiny.
TextFormat SMALL_FORMAT()
{
    return {.face = "Tahoma", .size = 12, .colour = Colour::WHITE};
}

}  // namespace

void UITabButton::construct(Sprite* screen, double xx, double yy, std::string_view text, Rgb colour, bool tiny,
                            bool style7)
{
    _screen = screen;
    _tiny = tiny;
    // `drawButton` uses the icon, so it has to exist before the base class is constructed.
    _icon = addNew<Sprite>();
    // Presses on the icon then fall on the tab itself.
    _icon->mouseEnabled(false);
    _icon->mouseChildren(false);
    _curve = 0;
    UIButton::construct(screen, xx, yy, text, colour, {}, tiny, style7);
    screen->addEventListener(CLEAR, this, &UITabButton::deselect);
}

void UITabButton::init()
{
    if (!_tiny)
        _format = SMALL_FORMAT();
    _border = THIN_BORDER;
}

void UITabButton::state(bool value)
{
    _state = value;
    drawButton();
}

void UITabButton::deselect()
{
    state(false);
}

void UITabButton::text(std::string_view value)
{
    _label->text(value);
    drawButton();
}

void UITabButton::fixwidth(double value)
{
    UIButton::fixwidth(value);
    centreIcon();
}

void UITabButton::image(std::string_view name)
{
    imageClass(pictureNamed(name));
}

void UITabButton::imageClass(PictureClass* value)
{
    // The old picture goes first; a null class therefore leaves the tab without an icon.
    _icon->removeChildren();
    _iconBitmap = value ? value->create() : nullptr;
    if (_iconBitmap) {
        _icon->addChild(_iconBitmap);
        _icon->y(ICON_Y);
        centreIcon();
    }
    drawButton();
}

void UITabButton::pixelSnapImage(double offset)
{
    // An icon must be set before this call. At a scale of 2 the bitmap shrinks to a half, and its
    // height is read only afterwards.
    _iconBitmap->scaleTo(1 / UI::scale());
    _iconBitmap->pixelSnapping(Bitmap::PixelSnapping::ALWAYS);
    _icon->y((TAB_HEIGHT - _icon->height()) / 2 + 2 + offset);
    centreIcon();
}

void UITabButton::centreIcon()
{
    _icon->x((face().width - _icon->width()) / 2);
}

void UITabButton::mouseUp(const Event& event)
{
    if (fellOn(event, this)) {
        // This tab listens to `CLEAR` too, so its own state is set after the event; the other
        // order would deselect it at once.
        if (_screen)
            _screen->dispatchEvent(CLEAR);
        _state = true;
    }
    // Needed also when the release fell elsewhere, since the press had shown the tab as selected.
    drawButton();
}

double UITabButton::sizeY() const
{
    return _tiny ? UIButton::sizeY() : TAB_HEIGHT;
}

void UITabButton::drawButton(bool)
{
    const bool selected = _state || _press.armed();
    UIButton::drawButton(selected);
    // Style7 wipes what the base class has just drawn and leaves a flat cell.
    if (_style7) {
        graphics().clear();
        graphics().fillRect(_colour, face());
    }
    _icon->colourTransform(selected ? ColourTransform::solid(SELECTED_ICON_COLOUR) : ColourTransform());
    // A label wider than the tab starts at 0, so that its beginning stays in view.
    _label->x(std::max(0.0, (face().width - _label->width()) / 2));
    centreIcon();
    if (!_tiny)
        _label->y(face().height - _label->height());
}

void UITabButton::destructor()
{
    // The reference to the bar is weak, so the bar may already be gone.
    if (_screen)
        _screen->removeEventListener(CLEAR, this, &UITabButton::deselect);
    UIButton::destructor();
}

}  // namespace zorcomponents
