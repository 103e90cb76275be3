#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/core/IPressable.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/SharedEvents.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace korbalt {

/// The tag `filter`: a dark button of a fixed size with a target for its icon. Subclasses draw other icons.
class FilterButton : public UIContainerBaseClass, public IPressable {
public:
    /// Sent when a press ends over the button.
    static constexpr std::string_view CLICKED = SharedEvents::CLICKED;

    void construct(Sprite* screen, const Xml& xml = {}, const Attributes& attributes = {});

    void drawComponent() override;
    void touchCancel() override;

protected:
    static constexpr Rgb BACKGROUND = 0x001133;
    static constexpr Rgb COLOUR = 0x001133;
    static constexpr Rgb PRESSED_COLOUR = 0xCCCCFF;
    static constexpr Rgb DISC_COLOUR = 0xFFFF99;

    static constexpr double SENSOR_WIDTH = 40;
    static constexpr double SENSOR_HEIGHT = 46;
    static constexpr Point CENTRE{SENSOR_WIDTH / 2, SENSOR_HEIGHT / 2};

    /// The circle inside the disc, which has twice this radius; the dot; and half a stroke of the cross.
    static constexpr double RADIUS = 7;
    static constexpr double INNER = 3;
    static constexpr double LINE = 10;

    /// The icon's strokes snap to whole pixels, so that they stay sharp at every density.
    static constexpr bool PIXEL_HINTING = true;

    void mouseDown();
    void mouseUp(const Event& release);
    virtual void drawButton(Rgb colour);

    /// Replaces the drawing by the bare background.
    void drawBlank();

    /// A filled circle about the centre, outlined in the current line style.
    void drawDisc(Rgb colour, double radius);
    void stroke(double thickness, Rgb colour);

    bool _alt = false;

private:
    PressTracker _press;
};

}  // namespace korbalt
