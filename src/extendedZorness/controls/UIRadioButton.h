#pragma once

#include "extendedZorness/controls/UICheckBox.h"

namespace widgets {
class MyEvent;
}

namespace extendedZorness {

/// The tag `radioButton`: a round check box of which one in its group is selected. The group is every radio button
/// with the same `group` name, in any layout and at any time; without a name it is the buttons built in the same
/// container. A release selects the button whatever its state was, clears the others and sends `Event::CHANGE` on
/// this button only.
class UIRadioButton : public UICheckBox {
public:
    /// Sent on the group's channel when a button becomes selected, with that button as its parameter.
    static constexpr std::string_view TOGGLE = "toggle";

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// True selects this button and clears the rest of its group; false clears this button only.
    using UICheckBox::state;
    void state(bool value) override;

    /// Clears this button only, and tells nobody.
    void clearState();

    void destructor() override;

protected:
    void makeTick() override {}
    void buttonChrome() override;
    void redraw() override;
    void releaseAction() override { state(true); }

private:
    void toggled(const MyEvent& event);

    Weak<EventDispatcher> _channel;
    Ref<Shape> _dot;
};

}  // namespace extendedZorness
