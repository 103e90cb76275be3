/*
 * Shows a score and flashes its background when the leading number changes. Each new text is
 * compared with the one before: a rise or a fall sets a colour and restarts the timer, whose ticks
 * lighten it until it reaches white and is switched off. An unchanged number advances the fade by
 * one step at once.
 */
#include "korbalt/UILabelScore.h"

#include "base/Number.h"
#include "korbalt/LabelRules.h"
#include "zorcomponents/controls/UILabelX.h"

#include <utility>

namespace korbalt {

namespace {

constexpr double FADE_INTERVAL = 500;

}  // namespace

void UILabelScore::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // The timer and the label must exist before `text` is called below, since that can start or
    // stop a flash.
    _fadeTimer = make<Timer>(FADE_INTERVAL);
    _fadeTimer->addEventListener(Timer::TICK, this, &UILabelScore::fadeColour);
    _label = make<UILabel>(this, 0, 0);
    text(contentOf(xml));
    applyHeight(*_label, xml);
    UIContainerBaseClass::construct(screen, xml, attributes);
}

void UILabelScore::drawComponent()
{
    applyWidth(*_label, _xml, _attributes);
}

void UILabelScore::text(std::string_view value)
{
    showText(*_label, value);
    // Keeps what the label itself reports, so both sides of the comparison have been through the
    // label.
    const std::string before = std::exchange(_text, _label->text());
    if (value.empty())
        endColour();
    else
        adjustColour(before, _text);
}

void UILabelScore::adjustColour(std::string_view before, std::string_view after)
{
    // Not a number, and so neither of the three, unless both texts begin with one.
    const double change = leadingNumber(after) - leadingNumber(before);
    if (change > 0)
        startColour(GREEN_PLUS);
    else if (change < 0)
        startColour(RED_MINUS);
    else if (change == 0)
        fadeColour();
}

void UILabelScore::startColour(Rgb colour)
{
    _label->backgroundColour(colour);
    _label->background(true);
    _fadeTimer->restart();
}

void UILabelScore::fadeColour()
{
    // Without a flash in progress, an unchanged score leaves the label alone.
    if (!_label->background())
        return;
    _label->backgroundColour(Colour::lighten(_label->backgroundColour(), COLOUR_INCREMENT));
    if (_label->backgroundColour() == Colour::WHITE)
        endColour();
}

void UILabelScore::endColour()
{
    _label->background(false);
    _fadeTimer->stop();
}

void UILabelScore::destructor()
{
    UIContainerBaseClass::destructor();
    _fadeTimer->stop();
    _fadeTimer->removeEventListeners(this);
}

}  // namespace korbalt
