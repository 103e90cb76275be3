/*
 * Draws a row of words and spreads them evenly over a given width, repainting the word that was
 * pressed before another takes its place. Construction keeps the element and its attributes,
 * because `initialise` reads its colours and words from them. New words of any kind go through
 * `vectorData`, which removes the old labels, draws the new ones and applies the kept index again.
 * Each change of index first restores the old word's colour.
 */
#include "extendedZorness/controls/UISegmentedControl.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/core/Records.h"

namespace extendedZorness {

namespace {

// Positions in the background colours. The number at CORNER is used as the corner curve, not as a
// colour: 0x00000C gives 12.
enum BackgroundEntry { BAR, PRESSED, CORNER };

}  // namespace

void UISegmentedControl::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _xml = xml;
    _attributes = attributes;
    const bool flat = attributes.style7();
    _textColour = colourAttribute(xml, "pressedColour", flat ? TEXT_COLOUR7 : TEXT_COLOUR);
    font(xml.child("font"));

    const Rgb colour = elementOr(attributes.backgroundColours(), BAR, flat ? BUTTON_COLOUR7 : BUTTON_COLOUR);
    UICutCopyPaste::construct(screen, 0, 0, 0, colour, flat != xml.isTrue("alt"), {}, flat);

    colourButtons();
    if (attributes.fillH())
        fixwidth(attributes.widthH());
    index(0);
}

void UISegmentedControl::initialise(const Words&)
{
    const Colours& background = _attributes.backgroundColours();
    _lineColour = colourAttribute(_xml, "lineColour", _style7 ? TEXT_COLOUR7 : defaultLineColour());
    _pressedColour = elementOr(background, PRESSED, PRESSED_COLOUR);
    if (!_style7)
        _curve = hasIndex(background, CORNER) ? background[CORNER] : CONTROL_CURVE;
    if (_attributes.fillV())
        _height = _attributes.heightV();
    // Without exactly one `data` element no segments are drawn here.
    if (_xml.elements("data").size() == 1)
        drawButtons(labelsOf(_xml.child("data")));
}

void UISegmentedControl::colourButtons()
{
    // With a font set, the labels keep their own colour and height.
    if (_font)
        return;
    for (const auto& label : _labels) {
        label->textColour(_textColour);
        label->y((_height - label->height()) / 2);
    }
}

void UISegmentedControl::fixwidth(double value)
{
    double spare = value;
    for (const auto& label : _labels)
        spare -= label->width();
    // Each label gets one gap on either side. Width 300 with labels of 40, 60 and 50 leaves 150,
    // so the gap is 25 and the labels start at 25, 115 and 225. The check avoids dividing by zero.
    if (!_labels.empty())
        _gap = spare / (2 * countOf(_labels));

    double x = _gap;
    for (const auto& label : _labels) {
        label->x(x);
        x += label->width() + 2 * _gap;
    }
    buttonChrome(value);
    showPressed();
}

void UISegmentedControl::layout(const Attributes& attributes)
{
    UICutCopyPaste::layout(attributes);
    if (attributes.fillH())
        fixwidth(attributes.widthH());
    if (attributes.fillV())
        _height = attributes.heightV();
}

void UISegmentedControl::vectorData(const Words& words)
{
    clear();
    drawButtons(words);
    colourButtons();
    index(_index);
}

void UISegmentedControl::data(const Value& items)
{
    Words words;
    for (const Value& item : items)
        words.push_back(item.isRecord() ? item["label"].text() : item.text());
    vectorData(words);
}

void UISegmentedControl::xmlData(const Xml& element)
{
    vectorData(labelsOf(element));
}

void UISegmentedControl::index(int value)
{
    // Must come before the base call, while `_index` still names the old segment.
    restorePressedWord();
    UICutCopyPaste::index(value);
}

void UISegmentedControl::tapped()
{
    restorePressedWord();
    UICutCopyPaste::tapped();
}

void UISegmentedControl::restorePressedWord()
{
    if (!_font && hasIndex(_labels, _index))
        _labels[_index]->textColour(_textColour);
}

void UISegmentedControl::clear()
{
    // The exchange empties `_labels` before the first child is removed, while the loop keeps the
    // old labels.
    for (const auto& label : std::exchange(_labels, {}))
        removeChild(label);
}

void UISegmentedControl::clearPressed()
{
    _pressedLayer->graphics().clear();
}

void UISegmentedControl::destructor()
{
    UICutCopyPaste::destructor();
    removeEventListener(PointerEvent::DOWN, this, &UISegmentedControl::mouseDown);
}

}  // namespace extendedZorness
