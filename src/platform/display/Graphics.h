#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Drawing;

struct GradientStop {
    Rgb colour = Colour::BLACK;
    double alpha = 1;

    /// From 0 to 255. Two stops at one ratio make an edge.
    double ratio = 0;
};

/// The box at (x, y) that a gradient spans: from left to right, or turned by a quarter, from top to bottom.
struct GradientBox {
    static constexpr double DOWNWARD = PI / 2;

    double width = 0;
    double height = 0;
    double radians = 0;
    double x = 0;
    double y = 0;
};

struct Gradient {
    enum class Kind { LINEAR, RADIAL };
    enum class Spread { PAD, REPEAT };

    std::vector<GradientStop> stops;
    GradientBox box;
    Spread spread = Spread::PAD;
    Kind kind = Kind::LINEAR;

    /// Two opaque colours, from `y` down to `y` + `height`.
    static Gradient vertical(Rgb top, Rgb bottom, double height, double y = 0);
};

/// A retained vector drawing. One fill lasts until the next or until `endFill`, is even-odd over all its figures and
/// closes open ones; a line style lasts until it is changed. Sizes that are not finite are harmless.
class Graphics {
public:
    enum class Joints { ROUND, MITRE };

    /// One device pixel, whatever the scale.
    static constexpr double HAIRLINE = 0;

    explicit Graphics(DisplayObject& owner);
    ~Graphics();

    /// Removes the drawing, the fill and the line style.
    void clear();

    void beginFill(Rgb colour, double alpha = 1);
    void beginGradientFill(const Gradient& gradient);
    void beginBitmapFill(BitmapData* tile, const Matrix& matrix = {});
    void endFill();

    /// With pixel hinting the stroke's ends and corners snap to the device pixels, so that a line of a whole number
    /// of pixels covers whole pixels and stays sharp.
    void lineStyle(double thickness, Rgb colour = Colour::BLACK, double alpha = 1, Joints joints = Joints::ROUND,
                   bool pixelHinting = false);

    /// Paints the current line style with a gradient in place of its colour.
    void lineGradientStyle(const Gradient& gradient);
    void noLine();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);

    void drawRect(double x, double y, double width, double height);

    /// The corner is the diameter of the rounding ellipse, clamped to the sides.
    void drawRoundRect(double x, double y, double width, double height, double corner,
                       std::optional<double> cornerHeight = {});
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    /// One figure in a fill of its own.
    void fillRect(Rgb colour, const Rect& rect, double alpha = 1);
    void fillRoundRect(Rgb colour, const Rect& rect, double corner, double alpha = 1);

private:
    friend class Shape;
    friend class Sprite;

    Drawing& drawing();
    Drawing& changedDrawing();

    DisplayObject& _owner;
    std::unique_ptr<Drawing> _drawing;
};

}  // namespace platform
