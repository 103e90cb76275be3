/*
 * Draws a round check box and keeps at most one button of a group selected through a shared event
 * channel. Selecting a button sends TOGGLE with itself as the parameter, and each listening button
 * compares that sender with itself to set its state. The channel is a named one or the screen, and
 * is held weakly, so it is locked before use.
 */
#include "extendedZorness/controls/UIRadioButton.h"

#include "base/ClassWide.h"
#include "platform/display/Shape.h"
#include "widgets/overlay/MyEvent.h"

#include <map>

namespace extendedZorness {

namespace {

constexpr int DOT_LIGHT = 16;

/// The channels of named groups. One is made the first time its name is met and lives as long as the program.
struct Groups {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Ref<EventDispatcher>, std::less<>> channels;
};

Groups& groups()
{
    return resettable<Groups>();
}

Ref<EventDispatcher> namedChannel(std::string_view name)
{
    auto& channels = groups().channels;
    auto found = channels.find(name);
    if (found == channels.end())
        found = channels.emplace(std::string(name), make<EventDispatcher>()).first;
    return found->second;
}

}  // namespace

void UIRadioButton::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    if (xml.has("group"))
        _channel = namedChannel(xml.attribute("group"));
    else
        _channel = static_cast<EventDispatcher*>(screen);

    // Listening only from here on, a button that is built selected clears the ones before it and no later one.
    UICheckBox::construct(screen, xml, attributes);
    if (auto channel = _channel.lock())
        channel->addEventListener(TOGGLE, this, &UIRadioButton::toggled);
}

void UIRadioButton::buttonChrome()
{
    const double radius = side() / 2;
    const Rgb shade = Colour::darken(_boxColour, FACE_SHADE);
    drawTouchArea();
    graphics().beginFill(_offColour);
    graphics().drawCircle(radius, radius, radius);
    graphics().beginGradientFill({
        {{Colour::lighten(_boxColour, FACE_LIGHT), 1, 0}, {shade, 1, 128}, {shade, 1, 255}},
        {radius, radius, GradientBox::DOWNWARD, 0, 0},
    });
    // One pixel smaller than the disc beneath, which leaves a ring of the off colour as the
    // outline.
    graphics().drawCircle(radius, radius, radius - 1);
    graphics().endFill();
    // A shape of its own lets redraw() change the dot without drawing the face again.
    _dot = addNew<Shape>();
}

void UIRadioButton::redraw()
{
    const double radius = side() / 2;
    const Rgb dot = _state ? _onColour : Colour::darken(_boxColour, SHADOW_SHADE);
    Graphics& shape = _dot->graphics();
    shape.clear();
    shape.beginGradientFill({
        {{dot, 1, 0}, {Colour::lighten(dot, DOT_LIGHT), 1, 255}},
        {radius, radius, 0, 0, 0},
        Gradient::Spread::PAD,
        Gradient::Kind::RADIAL,
    });
    shape.drawCircle(radius, radius, radius / 2);
    shape.endFill();
}

void UIRadioButton::state(bool value)
{
    // Switching off tells no one, so a group can end up with nothing selected.
    if (!value) {
        clearState();
        return;
    }
    // Set directly and not left to the event, because a button selected during construction is not
    // listening yet.
    _state = true;
    redraw();
    if (auto channel = _channel.lock())
        channel->dispatchEvent(MyEvent(TOGGLE, Ref<UIRadioButton>(this)));
}

void UIRadioButton::clearState()
{
    _state = false;
    redraw();
}

void UIRadioButton::toggled(const MyEvent& event)
{
    // Compares identity, so the sender stays selected when its own event comes back to it.
    _state = event.parameters()[0].object<UIRadioButton>().get() == this;
    redraw();
}

void UIRadioButton::destructor()
{
    UICheckBox::destructor();
    // A named channel outlives its buttons, so the listener has to be taken off; a screen that is
    // already gone needs nothing.
    if (auto channel = _channel.lock())
        channel->removeEventListener(TOGGLE, this, &UIRadioButton::toggled);
}

}  // namespace extendedZorness
