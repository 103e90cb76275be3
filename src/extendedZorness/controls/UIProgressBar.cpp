/*
 * Reuses the slider's drawing to show a fixed share of a track. Each change of value or layout
 * clears the graphics and draws the full track, then the filled part over it.
 */
#include "extendedZorness/controls/UIProgressBar.h"

namespace extendedZorness {

void UIProgressBar::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Set before the base class is constructed, since createKnob() takes the thickness from it.
    _alt = xml.isTrue("alt");
    UISlider::construct(screen, attributes.x, attributes.y, attributes.backgroundColours(), _alt, attributes.style7());
    _attributes = attributes;
    if (attributes.fillH())
        _width = attributes.widthH();
    value(xml.number("value", DEFAULT_VALUE));
}

void UIProgressBar::createKnob()
{
    _radius = _alt ? COMPACT_RADIUS : BAR_RADIUS;
    _sliderHeight = _style7 ? SLIDER_HEIGHT7 : _radius;
    _knob = addNew<Sprite>();
    _knob->visible(false);
}

void UIProgressBar::value(double value)
{
    _value = value;
    drawComponent();
}

void UIProgressBar::layout(const Attributes& attributes)
{
    UISlider::layout(attributes);
    if (attributes.fillH())
        _width = attributes.widthH();
    drawComponent();
}

void UIProgressBar::drawComponent()
{
    graphics().clear();
    // An invisible area that keeps the bar's extent the same while the value stays within the
    // track.
    graphics().fillRect(Colour::BLACK, {-EXTRA, 0, _width + 2 * EXTRA, 2 * _radius}, 0);
    drawBar(_sliderColour, _width);
    // A value of 0.5 on a width of 120 fills 60.
    drawBar(_highlightColour, _value * _width);
}

}  // namespace extendedZorness
