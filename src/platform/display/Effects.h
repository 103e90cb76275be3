#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <variant>

namespace platform {

/// How an object, with all that it holds, is combined with everything beneath it.
enum class BlendMode { NORMAL, MULTIPLY, ADD, SUBTRACT };

/// Each channel becomes channel x factor + offset (0 to 255); opacity is kept.
struct ColourTransform {
    double redFactor = 1;
    double greenFactor = 1;
    double blueFactor = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Turns whatever is drawn into a silhouette of one colour.
    static ColourTransform solid(Rgb colour);

    bool operator==(const ColourTransform&) const = default;
};

/// Angles of filters are in degrees, clockwise from the x axis.
struct DropShadow {
    double distance = 4;
    double angle = 45;
    Rgb colour = Colour::BLACK;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
};

struct InnerBevel {
    double distance = 4;
    double angle = 45;
    Rgb highlightColour = Colour::WHITE;
    double highlightAlpha = 1;
    Rgb shadowColour = Colour::BLACK;
    double shadowAlpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
};

using Filter = std::variant<DropShadow, InnerBevel>;

/// Shows an object in perspective: its line y = `pivotY` is put at its position, it is turned about that line (a
/// positive angle leans the lower edge away from the viewer) and pushed back by `depth`, toward a point of its parent's
/// frame.
struct Tilt {
    double degrees = 0;
    double pivotY = 0;
    double depth = 0;
    Point vanishingPoint;
};

}  // namespace platform
