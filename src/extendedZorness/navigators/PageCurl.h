#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Graphics.h"
#include "widgets/shapes/Arcs.h"

#include <vector>

// The geometry of a page that curls away from one of its corners. The size of a curl is how far its fold has moved from
// that corner.

namespace extendedZorness {

enum class PageCorner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

struct CurlingPage {
    /// The curl sizes at which the look changes, on a page of `FULL_WIDTH` or more.
    enum Threshold {
        METHOD_0 = 160,   ///< The flat curl ends.
        METHOD_0A = 180,  ///< The fan shadow turns.
        METHOD_1 = 200,   ///< The page is fully folded.
        METHOD_1A = 230,  ///< The flap is stretched most.
        METHOD_2 = 400,   ///< The flap starts to lie down.
        METHOD_2A = 440,  ///< The last of the stretch starts to go.
        METHOD_3 = 480,   ///< The shading and the fan shadow fade.
    };

    static constexpr double FULL_WIDTH = 1024;

    double width = 0;
    double height = 0;
    PageCorner corner = PageCorner::TOP_RIGHT;

    /// By how much the thresholds shrink on a narrower page.
    double factor() const;
    double method(Threshold threshold) const;

    /// The size at which a turn is over. A landscape page is an open book, and turns about its middle.
    double turnLength() const;

    bool fromRight() const { return corner == PageCorner::TOP_RIGHT || corner == PageCorner::BOTTOM_RIGHT; }
    bool fromBottom() const { return corner == PageCorner::BOTTOM_LEFT || corner == PageCorner::BOTTOM_RIGHT; }

    /// The point that lies `x` along the edge from the corner and `y` into the page.
    Point fromCorner(double x, double y) const;
};

/// A closed figure: from the start along the curves, and then straight through the points.
struct CurlPath {
    Point start;
    std::vector<Curve> curves;
    std::vector<Point> points;
};

/// All that shows of a curl of one size, in the page's frame.
struct PageCurl {
    /// The folded-over part, what it has uncovered of the next page, and what still lies flat of the current one.
    CurlPath flap;
    CurlPath uncovered;
    CurlPath remaining;

    Gradient shading;
    CurlPath fanShadow;
    Gradient fanShading;
    CurlPath dropShadow;

    /// The placing of the picture that shows on the flap. The rotation is in degrees.
    Point flipPosition;
    double flipRotation = 0;
    double flipScaleY = 1;

    /// 0 until the flap starts to lie down, and 1 at the turn length.
    double completion = 0;
};

PageCurl pageCurl(const CurlingPage& page, double size, bool forward);

/// Draws the figure in the current fill, and ends that.
void fillPath(Graphics& graphics, const CurlPath& path);

}  // namespace extendedZorness
