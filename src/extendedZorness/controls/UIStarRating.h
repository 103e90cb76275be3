#pragma once

#include "extendedZorness/controls/Star.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

#include <vector>

namespace extendedZorness {

/// The tag `starRating`: five stars that show a value from 0 to 5 in half stars. A finger sets the value as it moves,
/// each tenth of the width being half a star, and the release sends `Event::CHANGE`, which does not bubble, whether
/// the value changed or not. A cancelled press puts the value back. Its colours are: filled part, empty part.
class UIStarRating : public ZorSprite {
public:
    static constexpr int STARS = 5;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Writing clamps to 0 ... 5 and sends nothing.
    double value() const { return _value; }
    void value(double value);

    const std::vector<Ref<Star>>& stars() const { return _stars; }

    void touchCancel() override;
    void destructor() override;

protected:
    static constexpr double SIZE = 40;
    static constexpr double COMPACT_SIZE = 18;

    /// The nearest half star at that x of the control.
    double valueAt(double x) const;

private:
    void mouseDown();
    void mouseMove();
    void mouseUp();

    double _size = SIZE;
    double _value = 0;
    double _pressValue = 0;
    std::vector<Ref<Star>> _stars;
    PressTracker _press;
};

}  // namespace extendedZorness
