/*
 * Works out the outlines, gradients and picture placement of a curl from its size alone, keeping
 * nothing between calls. `regimeAt` weighs three model shapes, `blendedFlap` mixes them into one
 * flap, and `pageCurl` builds the other figures on that flap's points, so that their shared edges
 * meet. Shapes are measured from the curling corner and brought into the page's frame by
 * `fromCorner`, which lets one set of formulas serve all four corners.
 */
#include "extendedZorness/navigators/PageCurl.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace extendedZorness {

namespace {

using enum CurlingPage::Threshold;

constexpr double FADE_LENGTH = 100;
constexpr double FAN_SPREAD = 80;
constexpr double DROP_OFFSET = 16;

/// How far a folded flap's tip and its outer edge are pulled in.
constexpr double TIP_INSET = 16;
constexpr double EDGE_INSET = 32;

/// The mix of the flat, the folded and the finished shape at one size.
struct Regime {
    // The three weights add up to 1 in every regime. The blend relies on it: from a right-hand
    // corner each x is the page's width less a distance, and the width must come out exactly once.
    double flat = 0;
    double folded = 0;
    double finished = 0;
    // How many times farther the fold reaches down the side than along the corner's own edge.
    double steepness = 1;
    double stretch = 1;
};

/// The flap runs from `root` on the corner's edge round `tip` to `heel`. Once the fold has reached the opposite edge it
/// goes on to `foot` there.
struct Flap {
    Point root;
    Curve tip;
    Curve heel;
    Curve foot;
};

double progress(double size, double from, double to)
{
    // Capped at 1 but not at 0, so a caller whose size may lie below `from` has to clamp the
    // result itself.
    return std::min(1.0, (size - from) / (to - from));
}

double stretchAt(const CurlingPage& page, double size)
{
    const auto between = [&](CurlingPage::Threshold from, CurlingPage::Threshold to) {
        return progress(size, page.method(from), page.method(to));
    };
    // The pieces join up: 1 grows to 1.1 at `METHOD_1A`, then falls to 1.06 at `METHOD_2`, 1.05 at
    // `METHOD_2A` and 1 at the turn length.
    if (size <= page.method(METHOD_1A))
        return 1 + 0.1 * between(METHOD_1, METHOD_1A);
    if (size <= page.method(METHOD_2))
        return 1.1 - 0.04 * between(METHOD_1A, METHOD_2);
    if (size <= page.method(METHOD_2A))
        return 1.06 - 0.01 * between(METHOD_2, METHOD_2A);
    return 1.05 - 0.05 * progress(size, page.method(METHOD_2A), page.turnLength());
}

Regime regimeAt(const CurlingPage& page, double size)
{
    if (size < page.method(METHOD_0))
        return {.flat = 1};
    const double foldedAt = page.method(METHOD_1);
    if (size <= foldedAt) {
        // On a page of full width, size 180 is half flat and half folded.
        const double folded = progress(size, page.method(METHOD_0), foldedAt);
        return {.flat = 1 - folded, .folded = folded, .steepness = 2};
    }
    // On a page of 1024 by 768, whose turn length is 512, size 456 is half finished. The steepness
    // below starts from the 2 of the regime before, so the shape does not jump, and is 6 at size
    // 356.
    const double finished = std::max(0.0, progress(size, page.method(METHOD_2), page.turnLength()));
    return {.folded = 1 - finished,
            .finished = finished,
            .steepness = 2 + 8 * (size - foldedAt) / (page.turnLength() - foldedAt),
            .stretch = stretchAt(page, size)};
}

Flap flatFlap(const CurlingPage& page, double size)
{
    return {page.fromCorner(size, 0),
            {page.fromCorner(0.85 * size, size / 3), page.fromCorner(0.95 * size, 0.95 * size)},
            {page.fromCorner(0.25 * size, 0.8 * size), page.fromCorner(0, size)},
            {}};
}

Flap foldedFlap(const CurlingPage& page, double size, double steepness)
{
    const double angle = std::atan2(size, size / steepness);
    const Point across{1 + std::sin(angle), std::cos(angle)};
    // The tip lies `size` away from the root, just as the corner did before it was folded over. At
    // size 100 and steepness 2 it is at about (189, 45).
    const Point tip = across * size;

    // Where the fold meets the opposite edge, when it is long enough to.
    const double foot = size - page.height / steepness;
    // At size 300, steepness 4 and height 768 the fold would run down to 1200, so it leaves the
    // page through the opposite edge, 300 - 192 = 108 along it. The piece of that edge is turned
    // the same way as the one at the corner.
    const bool reachesAcross = size * steepness > page.height;
    const Point heel = reachesAcross ? Point{0, page.height} + across * foot : Point{0, size * steepness};
    const Point middle = (tip + heel) * 0.5;

    return {page.fromCorner(size, 0),
            {page.fromCorner(size, tip.y), page.fromCorner(tip.x - TIP_INSET, tip.y + TIP_INSET)},
            {page.fromCorner(middle.x - EDGE_INSET, middle.y - EDGE_INSET), page.fromCorner(heel.x, heel.y)},
            reachesAcross ? Curve{page.fromCorner(foot, heel.y), page.fromCorner(foot, page.height)} : Curve{}};
}

Flap finishedFlap(const CurlingPage& page, double size)
{
    const double length = page.turnLength();
    // In a landscape page the finished flap covers the other half. In a portrait one `length` is
    // the whole width, so the ends of its curves all lie on the far side. Only the foot's control
    // point still depends on the size, and it meets the foot's end when the turn is over.
    const double toGo = std::max(0.0, length - size);
    return {page.fromCorner(length, 0),
            {page.fromCorner(1.5 * length, 0), page.fromCorner(page.width, 0)},
            {page.fromCorner(page.width, page.height / 2), page.fromCorner(page.width, page.height)},
            {page.fromCorner(length - toGo, page.height + toGo), page.fromCorner(length, page.height)}};
}

Flap blendedFlap(const CurlingPage& page, double size, const Regime& regime)
{
    Flap sum;
    const auto add = [&sum](const Flap& flap, double weight) {
        sum.root = sum.root + flap.root * weight;
        for (const auto part : {&Flap::tip, &Flap::heel, &Flap::foot}) {
            Curve& curve = sum.*part;
            curve = {curve.control + (flap.*part).control * weight, curve.end + (flap.*part).end * weight};
        }
    };
    add(flatFlap(page, size), regime.flat);
    add(foldedFlap(page, size, regime.steepness), regime.folded);
    add(finishedFlap(page, size), regime.finished);
    return sum;
}

/// An angle as it is seen from the page's corner: one mirroring reverses it, and two restore it.
double mirrored(const CurlingPage& page, double angle)
{
    return page.fromRight() != page.fromBottom() ? -angle : angle;
}

double shadingLeft(const CurlingPage& page, double size)
{
    // The gradient's box is `size` wide, so its left edge is the far one when the curl comes from
    // the right. For both top corners the box spans 0.125 to 1.125 sizes from the corner, for both
    // bottom ones 0.875 to 1.875.
    if (page.fromRight())
        return page.width - (page.fromBottom() ? 1.875 : 1.125) * size;
    return (page.fromBottom() ? 0.875 : 0.125) * size;
}

std::vector<GradientStop> shadingStops(const CurlingPage& page, double size)
{
    const auto sheen = [](std::array<Rgb, 3> colours, double flanks, double crest) -> std::vector<GradientStop> {
        return {{Colour::BLACK, 0, 0},
                {colours[0], flanks, 112},
                {colours[1], crest, 128},
                {colours[2], flanks, 136},
                {Colour::BLACK, 0, 255}};
    };
    if (size <= page.method(METHOD_2))
        return sheen({0xCCCCCC, Colour::WHITE, 0xEEEEEE}, size > page.method(METHOD_1) ? 0.5 : 1, 1);
    // On a page of full width, size 530 is halfway through the fade: the crest has alpha 0.5 and
    // the flanks 0.4.
    const double fade = std::clamp(1 - (size - page.method(METHOD_3)) / FADE_LENGTH, 0.0, 1.0);
    return sheen({Colour::WHITE, 0x999999, Colour::WHITE}, 0.8 * fade, fade);
}

Gradient shading(const CurlingPage& page, double size, const Regime& regime)
{
    const double height = size * (regime.flat + regime.steepness * regime.folded);
    return {shadingStops(page, size),
            {size, height, mirrored(page, std::atan2(0.75, 1)), shadingLeft(page, size), page.fromCorner(0, 0).y}};
}

Gradient fanShading(const CurlingPage& page, double size, Point root, Point foldEnd)
{
    const Point fold = foldEnd - root;
    const double turn = size > page.method(METHOD_0A) ? PI / 6 : 0;
    const bool faded = size > page.method(METHOD_3);
    return {{{Colour::BLACK, faded ? 0.2 : 1, 0}, {Colour::BLACK, 0, faded ? 204.0 : 144.0}},
            {fold.x, fold.y, mirrored(page, PI / 2 - std::atan2(fold.y, fold.x)) - turn, root.x, root.y}};
}

/// The flap's outline with its tip pushed outward and down.
CurlPath dropShadow(const CurlingPage& page, double size, const Regime& regime, CurlPath outline)
{
    const double side = page.corner == PageCorner::TOP_RIGHT ? 1 : -1;
    // The offset grows up to `METHOD_0` and goes back to 0 as the flap lies down. Size 80 on a
    // page of full width gives half of `DROP_OFFSET`, 8.
    const double offset = (1 - regime.finished) * side * progress(size, 0, page.method(METHOD_0)) * DROP_OFFSET;
    // `outline` is passed by value, so these shifts leave the flap itself as it was.
    Curve& tip = outline.curves[0];
    Curve& heel = outline.curves[1];
    tip.control.x -= offset;
    tip.end.x -= (1 + regime.folded) * offset;
    tip.end.y += (1 + regime.folded) / 2 * std::abs(offset);
    heel.control.x -= offset;
    return outline;
}

}  // namespace

double CurlingPage::factor() const
{
    return std::min(1.0, width / FULL_WIDTH);
}

double CurlingPage::method(Threshold threshold) const
{
    // On a page 512 wide the factor is 0.5, and `METHOD_1` comes to 100.
    return factor() * static_cast<double>(threshold);
}

double CurlingPage::turnLength() const
{
    // Half the width still lies beyond the largest threshold, 512 against 480 at full width and in
    // the same ratio below it, so the spans that end at the turn length stay positive.
    return width > height ? width / 2 : width;
}

Point CurlingPage::fromCorner(double x, double y) const
{
    return {fromRight() ? width - x : x, fromBottom() ? height - y : y};
}

PageCurl pageCurl(const CurlingPage& page, double size, bool forward)
{
    const Regime regime = regimeAt(page, size);
    const auto [root, tip, heel, foot] = blendedFlap(page, size, regime);
    // A fold that has passed the opposite edge has its heel outside the page, below it for a top
    // corner and above it for a bottom one. The fold then ends at the foot, and the uncovered part
    // gains a fourth point, the corner across, where a short fold uncovers a triangle.
    const bool isLong = heel.end.y > page.height || heel.end.y < 0 || size > page.method(METHOD_2);
    const Point foldEnd = isLong ? foot.end : heel.end;
    const Point cornerAcross = page.fromCorner(0, page.height);

    PageCurl curl;
    curl.flap = {root, {tip, heel}, {}};
    curl.uncovered = {page.fromCorner(0, 0), {}, {root, foldEnd}};
    if (isLong) {
        curl.flap.curves.push_back(foot);
        curl.uncovered.points.push_back(cornerAcross);
    }
    // Runs along the flap's outer side and then round the other three corners, which leaves out
    // the flap as well as the uncovered part.
    curl.remaining = {
        root, {tip, heel}, {cornerAcross, page.fromCorner(page.width, page.height), page.fromCorner(page.width, 0)}};

    const Point spread{forward ? FAN_SPREAD : -FAN_SPREAD, 0};
    curl.shading = shading(page, size, regime);
    curl.fanShadow = {root, {}, {root + spread, foldEnd + spread, foldEnd}};
    curl.fanShading = fanShading(page, size, root, foldEnd);
    curl.dropShadow = dropShadow(page, size, regime, curl.flap);

    const Point outerEdge = heel.end - tip.end;
    curl.flipPosition = tip.end;
    // The flap's outer edge points straight down, at 90 degrees, when the picture stands upright,
    // hence the subtraction.
    curl.flipRotation = toDegrees(std::atan2(outerEdge.y, outerEdge.x)) - 90;
    curl.flipScaleY = regime.stretch;
    curl.completion = regime.finished;
    return curl;
}

void fillPath(Graphics& graphics, const CurlPath& path)
{
    penTo(graphics, path.start);
    for (const Curve& curve : path.curves)
        curveTo(graphics, curve);
    for (const Point point : path.points)
        lineTo(graphics, point);
    graphics.endFill();
}

}  // namespace extendedZorness
