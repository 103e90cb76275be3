/*
 * Builds a row of pictures and labels from XML or a list of names, and lets a tap select one. Data
 * elements are reduced to label texts and picture names, and text() turns both into icons placed
 * from left to right. Icons, labels and enabled flags run in parallel by index. unHighlight() then
 * draws the cells and tints from that state, so it has to follow a rebuild. A press lights an
 * icon, a release on the same one selects it, and a timer brings the normal tints back.
 */
#include "extendedZorness/controls/UIIcons.h"

#include "base/Number.h"
#include "base/Text.h"
#include "extendedZorness/engine/UIe.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/core/Density.h"
#include "zorcomponents/core/Pictures.h"
#include "zorcomponents/core/Records.h"

#include <algorithm>

namespace extendedZorness {

namespace {

enum ColourEntry { CELL, ACTIVE_CELL };

/// Milliseconds for which a pressed icon stays lit after the release.
constexpr double SETTLING_TIME = 50;

constexpr double PLACEHOLDER_SIZE = 20;
constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

/// How far a label reaches up into its icon.
constexpr double LABEL_OVERLAP = 3;

std::optional<Rgb> optionalColour(const Xml& xml, std::string_view attribute)
{
    return xml.has(attribute) ? std::optional(Colour::parse(xml.attribute(attribute))) : std::nullopt;
}

TextFormat formatOf(const Xml& font, const TextFormat& format)
{
    return font ? UIe::toTextFormat(font, format) : format;
}

Ref<Bitmap> newPicture(const std::string& name)
{
    // A missing name gives a white square, so a label without a picture still has an icon to stand
    // under. At a scale of 2 it measures 40, which a factor of 1 / scale brings back to 20.
    if (!name.empty())
        return pictureNamed(name)->create();
    const double side = PLACEHOLDER_SIZE * UI::scale();
    return make<Bitmap>(make<BitmapData>(side, side, OPAQUE_WHITE));
}

}  // namespace

void UIIcons::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    readLook(xml);
    addEventListener(PointerEvent::DOWN, this, &UIIcons::mouseDown);
    _timer = make<Timer>(SETTLING_TIME, 1);
    _timer->addEventListener(Timer::TICK, this, &UIIcons::unHighlight);

    extractData(xml);
    // The tag's own text counts only when the data gave no icons. Labels taken from the data are
    // kept and pair up with the names in that text.
    if (!_icons.empty() || trimmed(xml.text()).empty())
        return;
    text(xml.text());
    unHighlight();
}

void UIIcons::readLook(const Xml& xml)
{
    _highlightColour = colourAttribute(xml, "highlightColour", _highlightColour);
    _disableColour = colourAttribute(xml, "disableColour", _disableColour);
    _iconColour = optionalColour(xml, "iconColour");
    _activeColour = optionalColour(xml, "activeColour");
    _leftMargin = numberAttribute(xml, "leftMargin", 0);
    _scaleHeight = numberAttribute(xml, "scaleHeight", 0);
    _pixelSnapping = xml.isTrue("pixelSnapping") || xml.elements("data").size() > 1;

    _labelFormat = formatOf(xml.child("font"), LABEL_FORMAT);
    _labelHighlight = formatOf(xml.child("activeFont"), LABEL_HIGHLIGHT);
    _labelDisable = formatOf(xml.child("disableFont"), LABEL_DISABLE);
}

void UIIcons::extractData(const Xml& xml)
{
    if (const Xml data = dataForDensity(xml))
        xmlData(data);
}

void UIIcons::xmlData(const Xml& data)
{
    clear();
    // Has to be set before text() runs, which reads the labels from here.
    _data = labelsOf(data);
    std::vector<std::string> names;
    for (const Xml& item : data.elements()) {
        if (std::string name = imageAttributeText(item); !name.empty())
            names.push_back(std::move(name));
    }
    if (names.empty())
        return;
    text(join(names, ","));
    unHighlight();
}

std::string UIIcons::imageAttributeText(const Xml& item)
{
    std::string name = densityPicture(item);
    if (name.empty())
        return item.attribute("image");
    // The names are gathered before an icon is built, so one such picture turns snapping on for
    // the whole row.
    _pixelSnapping = true;
    return name;
}

void UIIcons::text(std::string_view names)
{
    clear();
    const auto pictures = pictureEntries(names);
    const auto texts = _data.value_or(std::vector<std::string>());
    double x = _leftMargin;
    // Runs to the end of the longer list: two pictures and three labels give a third, blank icon.
    for (int i = 0; hasIndex(pictures, i) || hasIndex(texts, i); ++i) {
        const auto icon = addIcon(elementOr(pictures, i), x);
        if (hasIndex(texts, i))
            addLabel(texts[i], *icon);
        x += icon->width() + _attributes.paddingH();
    }
}

Ref<Bitmap> UIIcons::addIcon(const std::string& name, double x)
{
    auto icon = newPicture(name);
    icon->smoothing(!_pixelSnapping);
    icon->pixelSnapping(_pixelSnapping ? Bitmap::PixelSnapping::ALWAYS : Bitmap::PixelSnapping::NEVER);
    icon->x(x);
    // With neither setting the icon keeps its own size and stays at the top.
    if (_scaleHeight > 0 || _pixelSnapping) {
        // A scaleHeight of 30 halves a picture 60 high. Otherwise 1 / scale cancels the screen's
        // scale, so that one picture pixel covers one screen pixel.
        icon->scaleTo(_scaleHeight > 0 ? _scaleHeight / icon->height() : 1 / UI::scale());
        // Uses the height after scaling, so it cannot come earlier.
        icon->y((_attributes.heightV() - icon->height()) / 2 - (_data ? CENTRE_OFFSET : 0));
    }
    addChild(icon);
    _icons.push_back(icon);
    _enabled.push_back(true);
    return icon;
}

void UIIcons::addLabel(const std::string& text, const Bitmap& icon)
{
    auto label = make<UILabel>(this, 0, icon.y() + icon.height() - LABEL_OVERLAP, text, _labelFormat);
    label->x(icon.x() + (icon.width() - label->width()) / 2);
    _labels.push_back(label);
}

void UIIcons::icons(std::vector<Ref<Bitmap>> value)
{
    clear();
    _icons = std::move(value);
    _enabled.assign(_icons.size(), true);
}

// Leaves _data and _index alone: text() clears first and then still needs the labels, and the
// selection keeps its number through a rebuild.
void UIIcons::clear()
{
    for (const auto& icon : std::exchange(_icons, {}))
        removeChild(icon);
    for (const auto& label : std::exchange(_labels, {}))
        removeChild(label);
    _enabled.clear();
    graphics().clear();
}

void UIIcons::index(int value)
{
    if (_icons.empty())
        return;
    // The old selection is replaced even when the number names no icon; only an empty row ignores
    // the call.
    _index = hasIndex(_icons, value) ? value : -1;
    unHighlight();
    labelHighlight();
    _timer->restart();
}

void UIIcons::enable(int index, bool state)
{
    if (!hasIndex(_enabled, index))
        return;
    _enabled[index] = state;
    unHighlight();
    labelHighlight();
}

// Half the padding on either side makes neighbouring cells meet. Icons 20 wide with a padding of
// 10 stand at 0 and 30, and their cells run from -5 to 25 and from 25 to 55.
Rect UIIcons::cellOf(const Bitmap& icon) const
{
    return Rect{icon.x(), 0, icon.width(), _attributes.heightV()}.inflated(_attributes.paddingH() / 2, 0);
}

void UIIcons::unHighlight()
{
    // Without a background the cells are transparent, and still take presses.
    const Colours& colours = _attributes.backgroundColours();
    graphics().clear();
    graphics().beginFill(elementOr(colours, CELL), colours.empty() ? 0 : 1);
    for (int i = 0; i < countOf(_icons); ++i) {
        const Rect cell = cellOf(*_icons[i]);
        graphics().drawRect(cell.x, cell.y, cell.width, cell.height);
        tint(i, _iconColour);
    }
    graphics().endFill();

    if (!_activeColour || !hasIndex(_icons, _index))
        return;
    // Follows the loop, which has just given this icon the ordinary tint.
    tint(_index, _activeColour);
    if (hasIndex(colours, ACTIVE_CELL))
        graphics().fillRect(colours[ACTIVE_CELL], cellOf(*_icons[_index]));
}

void UIIcons::tint(int index, std::optional<Rgb> colour)
{
    // Being disabled outranks a tint, so a selected icon that is disabled does not look active.
    _icons[index]->colourTransform(_enabled[index] ? newColourTransform(colour)
                                                   : ColourTransform::solid(_disableColour));
}

// Halves the picture's channels and adds half of the tint's. For 0x336699 the offsets are 26, 51
// and 77, which is what a black pixel becomes; without a tint the picture is unchanged.
ColourTransform UIIcons::newColourTransform(std::optional<Rgb> tint)
{
    if (!tint)
        return {};
    return {
        .redFactor = COLOUR_FACTOR,
        .greenFactor = COLOUR_FACTOR,
        .blueFactor = COLOUR_FACTOR,
        .redOffset = roundHalfUp(COLOUR_OFFSET * Colour::red(*tint)),
        .greenOffset = roundHalfUp(COLOUR_OFFSET * Colour::green(*tint)),
        .blueOffset = roundHalfUp(COLOUR_OFFSET * Colour::blue(*tint)),
    };
}

void UIIcons::highlight()
{
    if (hasIndex(_icons, _pressIndex))
        _icons[_pressIndex]->colourTransform(ColourTransform::solid(_highlightColour));
}

void UIIcons::clearHighlight()
{
    // Labels are added from the first icon on without gaps, so label i shares the flag of icon i.
    for (int i = 0; i < countOf(_labels); ++i)
        _labels[i]->setTextFormat(_enabled[i] ? _labelFormat : _labelDisable);
}

void UIIcons::labelHighlight()
{
    clearHighlight();
    if (hasIndex(_labels, _index) && _enabled[_index])
        _labels[_index]->setTextFormat(_labelHighlight);
}

// Takes the first cell that ends to the right of the pointer, which relies on the icons standing
// in rising x order. With cells ending at 25 and 55, a pointer at 30 gives 1. A disabled icon
// gives -1, as does a place past the last cell.
int UIIcons::enabledIconUnderPointer() const
{
    for (int i = 0; i < countOf(_icons); ++i) {
        if (cellOf(*_icons[i]).right() > mouseX())
            return _enabled[i] ? i : -1;
    }
    return -1;
}

void UIIcons::mouseDown()
{
    _pressIndex = enabledIconUnderPointer();
    highlight();
    _press.arm({this, &UIIcons::mouseUp});
}

void UIIcons::mouseUp()
{
    const int pressed = std::exchange(_pressIndex, -1);
    // Comes before the early return, so that the lit icon also settles after a release elsewhere.
    _timer->restart();
    if (pressed < 0 || pressed != enabledIconUnderPointer())
        return;
    // Set before the event, so that listeners read the new selection. The icon's own tint follows
    // when the timer runs out.
    _index = pressed;
    dispatchEvent(Event::CHANGE);
    labelHighlight();
}

void UIIcons::touchCancel()
{
    _press.cancel();
    _pressIndex = -1;
    // Done at once, because no release will come to start the timer.
    unHighlight();
}

void UIIcons::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UIIcons::mouseDown);
    _press.cancel();
    // A settling time still running must not call back into a destroyed row.
    _timer->removeEventListeners(this);
}

}  // namespace extendedZorness
