/*
 * Draws a bar of words and turns a tap into a chosen word and two events. Construction fixes the
 * look, lays the words out from left to right and then draws the bar to their total width. A press
 * only arms a tracker; the release picks the word from the pointer's x, sends CHANGE, paints the
 * pressed layer and starts a timer, which clears the paint and sends CLICKED. Dividers, hit test
 * and pressed shape take their places from the labels.
 */
#include "extendedZorness/controls/UICutCopyPaste.h"

#include "base/Number.h"
#include "extendedZorness/controls/CallOutShape.h"
#include "extendedZorness/engine/UIe.h"
#include "platform/input/InputEvents.h"

#include <algorithm>

namespace extendedZorness {

namespace {

/// Milliseconds for which a tapped word shows pressed.
constexpr double PRESSED_TIME = 50;

// What is added to each channel of the bar's colour, and of the pressed colour.
constexpr int LINE_SHADE = -32;
constexpr int BAR_GLOSS = 128;
constexpr int DIVIDER_LIGHT = 126;
constexpr int DIVIDER_SHADE = -64;
constexpr int PRESSED_SHADE = -32;
constexpr int PRESSED_LIGHT = 48;

}  // namespace

void UICutCopyPaste::construct(Sprite* screen, double xx, double yy, double arrowPosition, Rgb colour, bool alt,
                               const Words& words, bool style7)
{
    ZorSprite::construct(screen, _attributes);
    moveTo(xx, yy);
    _colour = colour;
    _style7 = style7;
    _curve = style7 ? CURVE7 : CURVE;
    _height = alt ? ALT_HEIGHT : HEIGHT;
    _arrowPosition = arrowPosition;
    _pressedLayer = addNew<Sprite>();
    _pressedLayer->mouseEnabled(false);

    // Draws at once, so the colour, curve, height and arrow must be set by now.
    initialise(words);
    handPointer(true);
    addEventListener(PointerEvent::DOWN, this, &UICutCopyPaste::mouseDown);
}

void UICutCopyPaste::initialise(const Words& words)
{
    _lineColour = defaultLineColour();
    drawButtons(words.empty() ? Words{"Cut", "Copy", "Paste"} : words);
    _timer = make<Timer>(PRESSED_TIME, 1);
    _timer->addEventListener(Timer::COMPLETE, this, &UICutCopyPaste::resetHighlight);
}

Rgb UICutCopyPaste::defaultLineColour() const
{
    return Colour::darken(_colour, LINE_SHADE);
}

void UICutCopyPaste::index(int value)
{
    // While there are no words, the index waits for them.
    _index = _labels.empty() || hasIndex(_labels, value) ? value : -1;
    // No timer is started here, so the paint stays until something else clears it.
    showPressed();
}

std::string UICutCopyPaste::value() const
{
    return hasIndex(_labels, _index) ? _labels[_index]->text() : "";
}

void UICutCopyPaste::mouseDown()
{
    _press.arm({this, &UICutCopyPaste::mouseUp});
}

void UICutCopyPaste::mouseUp(const Event& release)
{
    if (fellOn(release, this))
        tapped();
}

void UICutCopyPaste::tapped()
{
    // The index changes before CHANGE goes out, so a listener already reads the new word. Painting
    // follows, so an index that a listener writes is the one shown.
    updateIndex();
    dispatchEvent(Event::CHANGE);
    showPressed();
    if (_timer)
        _timer->restart();
}

// Walks back from the last word until a left edge lies before the pointer. With edges at 0, 50 and
// 110 and the pointer at 70, it passes 110 and stops at index 1. Without labels the result is 0,
// which names no word.
void UICutCopyPaste::updateIndex()
{
    _index = std::max(0, countOf(_labels) - 1);
    while (_index > 0 && leftOf(_index) >= mouseX())
        --_index;
}

void UICutCopyPaste::resetHighlight()
{
    // Only the paint goes; the index stays, so value() still answers when CLICKED arrives.
    _pressedLayer->graphics().clear();
    dispatchEvent(CLICKED);
}

void UICutCopyPaste::touchCancel()
{
    _press.cancel();
}

void UICutCopyPaste::destructor()
{
    _press.cancel();
}

double UICutCopyPaste::leftOf(int index) const
{
    return _labels[index]->x() - _gap;
}

void UICutCopyPaste::drawButtons(const Words& words)
{
    double x = 0;
    // A word 30 wide with a gap of 10 takes up 50, so the next text starts at 60.
    for (const std::string& word : words)
        x += addWord(word, x + _gap)->width() + 2 * _gap;
    buttonChrome(x);
}

Ref<UILabel> UICutCopyPaste::addWord(const std::string& word, double x)
{
    auto label = make<UILabel>(this, x, 0, "", FORMAT);
    if (_font)
        label->htmlText(UIe::inFont(_font, word));
    else
        label->text(word);
    // Centring has to wait for the text, which decides the label's height.
    label->y((_height - label->height()) / 2);
    _labels.push_back(label);
    return label;
}

void UICutCopyPaste::buttonChrome(double width)
{
    graphics().clear();
    if (_style7) {
        graphics().beginFill(_colour);
    } else {
        graphics().beginGradientFill({
            .stops = {{Colour::lighten(_colour, BAR_GLOSS), 1, 0}, {_colour, 1, 128}, {_colour, 1, 255}},
            .box = {width, _height, GradientBox::DOWNWARD},
        });
    }
    graphics().lineStyle(1, _lineColour, 1, Graphics::Joints::ROUND, true);
    traceFrame(width);
    graphics().endFill();
    graphics().noLine();

    for (int i = 1; i < countOf(_labels); ++i)
        drawDivider(leftOf(i));
}

void UICutCopyPaste::traceFrame(double width)
{
    graphics().moveTo(0, _curve);
    graphics().curveTo(0, 0, _curve, 0);
    // The sign is turned because traceCallOut puts a positive arrow on top, while here a negative
    // one means above.
    traceCallOut(graphics(), {0, 0, width, _height}, _curve, -_arrowPosition, ARROW);
}

void UICutCopyPaste::drawDivider(double x)
{
    if (_style7) {
        graphics().fillRect(_lineColour, {x + 1, 1, 1, _height - 1});
        return;
    }
    // A light column at x beside a dark one at x + 1 looks like a groove.
    for (const int shade : {DIVIDER_LIGHT, DIVIDER_SHADE}) {
        graphics().beginGradientFill(Gradient::vertical(Colour::lighten(_colour, shade), _colour, _height));
        graphics().drawRect(x++, 1, 1, _height - 1);
    }
    graphics().endFill();
}

void UICutCopyPaste::showPressed()
{
    _pressedLayer->graphics().clear();
    if (!hasIndex(_labels, _index))
        return;
    const double barWidth = width();
    beginPressedFill(barWidth);
    tracePressedWord(barWidth);
    _pressedLayer->graphics().endFill();
    if (!_font)
        _labels[_index]->textColour(PRESSED_TEXT_COLOUR);
}

void UICutCopyPaste::beginPressedFill(double width)
{
    if (_style7) {
        _pressedLayer->graphics().beginFill(_pressedColour);
        return;
    }
    const Rgb dark = Colour::darken(_pressedColour, PRESSED_SHADE);
    const Rgb light = Colour::lighten(_pressedColour, PRESSED_LIGHT);
    _pressedLayer->graphics().beginGradientFill({
        .stops = {{dark, 1, 0}, {_pressedColour, 1, 32}, {light, 1, 128}, {light, 1, 255}},
        .box = {width, _height, GradientBox::DOWNWARD},
    });
}

// The rounded parts follow the bar's own corners, so the shape depends on the word's place. A lone
// word is tested first, because it is both first and last.
void UICutCopyPaste::tracePressedWord(double width)
{
    Graphics& shape = _pressedLayer->graphics();
    // Skips the two columns that the divider takes up.
    const double left = leftOf(_index) + 2;
    if (_labels.size() == 1) {
        shape.drawRoundRect(1, 1, width - 2, _height - 1, _curve);
    } else if (_index == 0) {
        shape.moveTo(1, _curve);
        shape.curveTo(1, 1, _curve, 1);
        shape.lineTo(leftOf(1) + 1, 1);
        shape.lineTo(leftOf(1) + 1, _height);
        shape.lineTo(_curve, _height);
        shape.curveTo(1, _height, 1, _height - _curve);
    } else if (_index == countOf(_labels) - 1) {
        shape.moveTo(left, 1);
        shape.lineTo(width - _curve, 1);
        shape.curveTo(width - 1, 1, width - 1, _curve);
        shape.lineTo(width - 1, _height - _curve);
        shape.curveTo(width - 1, _height, width - _curve - 1, _height);
        shape.lineTo(left, _height);
    } else {
        // Ends one pixel past the next word's edge, as the first word's shape does: for a word
        // from 50 to 110 it runs from 52 to 111.
        shape.drawRect(left, 1, _labels[_index]->width() + 2 * _gap - 1, _height - 1);
    }
}

}  // namespace extendedZorness
