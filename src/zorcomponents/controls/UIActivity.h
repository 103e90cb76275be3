#pragma once

#include "platform/display/Sprite.h"
#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/IComponentUI.h"

namespace zorcomponents {

/// The activity indicator: a ring of spokes round its origin that turns by one spoke a frame.
class UIActivity : public Sprite, public virtual IDestructible {
public:
    static inline int SPOKES = 12;

    void construct(Sprite* screen, double xx, double yy, bool visible = false, Rgb colour = Colour::WHITE);

    /// Starts or stops the spin; either way the indicator is shown.
    void rotate(bool value);

    /// Shown and spinning, or hidden and still.
    void isVisible(bool value);

    void destructor() override;

protected:
    static constexpr double INNER = 16;
    static constexpr double OUTER = 40;
    static constexpr double THICKNESS = 4;
    static constexpr int INCREMENT = 8;

    Ref<AnimationTimer> _timer;

private:
    void drawSpokes(Rgb colour);
    void turn();
};

}  // namespace zorcomponents
