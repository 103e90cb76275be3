#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Sprite.h"

namespace extendedZorness {

/// A five-pointed star in a square of `size`, filled from the left by its amount in the front colour and beyond that
/// in the back colour, with a hard edge between. Until an amount is set it shows a neutral grey. Its whole slot, two
/// pixels wider than the star, takes presses.
class Star : public Sprite {
public:
    static constexpr Rgb FRONT_COLOUR = 0xEEEEEE;
    static constexpr Rgb BACK_COLOUR = 0x222222;
    static constexpr double GAP = 2;
    static constexpr double SIZE = 18;

    /// Adds itself to the container at (x, y).
    void construct(Sprite* container, double xx, double yy, double size = SIZE, Rgb front = FRONT_COLOUR,
                   Rgb back = BACK_COLOUR);

    /// The filled fraction; -1 until set.
    double amount() const { return _amount; }
    void amount(double value);

private:
    static constexpr Rgb UNSET_COLOUR = 0x444444;

    void draw();

    double _radius = SIZE / 2;
    Rgb _front = FRONT_COLOUR;
    Rgb _back = BACK_COLOUR;
    double _amount = -1;
};

/// The corners of a five-pointed star in a square of side 2 `radius`, from the top point clockwise, inner and outer
/// points in turn and the top point again at the end.
std::vector<Point> starOutline(double radius);

}  // namespace extendedZorness
