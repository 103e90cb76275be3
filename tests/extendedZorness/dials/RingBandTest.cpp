#include "extendedZorness/dials/RingBand.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace extendedZorness {
namespace {

constexpr double RADIANS_PER_DEGREE = PI / 180;

/// A ring 20 wide along a centre line of radius 50 about (100, 100).
const RingBand BAND{{{100, 100}, 50}, 20};

using Draw = std::function<void(Graphics&)>;

/// Whether the figures that were drawn cover a point at a distance and an angle about the band's centre.
bool covers(const Draw& draw, double distance, double angle)
{
    const auto sprite = make<Sprite>();
    sprite->graphics().beginFill(Colour::BLACK);
    draw(sprite->graphics());
    sprite->graphics().endFill();
    return sprite->hitTestPoint(Circle{BAND.line.centre, distance}.at(angle), true);
}

TEST(RingBand, BandsCoverTheRingBetweenTheirAnglesWithTheirEnds)
{
    const double quarter = PI / 2;
    // 8 px along the centre line lies inside a rounded end, which is a half circle of radius 10; 12 px does not.
    const double eight = 8.0 / 50;
    const double twelve = 12.0 / 50;
    const struct {
        const char* name;
        Draw draw;
        double distance, angle;
        bool covered;
    } cases[] = {
        {"square, inside", [](Graphics& g) { drawArc(g, BAND, 0, PI / 2); }, 50, quarter / 2, true},
        {"square, near the inner edge", [](Graphics& g) { drawArc(g, BAND, 0, PI / 2); }, 40.5, quarter / 2, true},
        {"square, inside the inner edge", [](Graphics& g) { drawArc(g, BAND, 0, PI / 2); }, 39.5, quarter / 2, false},
        {"square, near the outer edge", [](Graphics& g) { drawArc(g, BAND, 0, PI / 2); }, 59.5, 1.2, true},
        {"square, beyond the outer edge", [](Graphics& g) { drawArc(g, BAND, 0, PI / 2); }, 60.5, 1.2, false},
        {"square, before the start", [](Graphics& g) { drawArc(g, BAND, 0, PI / 2); }, 50, -eight, false},
        {"square, after the end", [](Graphics& g) { drawArc(g, BAND, 0, PI / 2); }, 50, quarter + eight, false},
        {"rounded, before the start", [](Graphics& g) { drawRoundedArc(g, BAND, 0, PI / 2); }, 50, -eight, true},
        {"rounded, after the end", [](Graphics& g) { drawRoundedArc(g, BAND, 0, PI / 2); }, 50, quarter + eight, true},
        {"rounded, beyond the start", [](Graphics& g) { drawRoundedArc(g, BAND, 0, PI / 2); }, 50, -twelve, false},
        {"rounded, beyond the end", [](Graphics& g) { drawRoundedArc(g, BAND, 0, PI / 2); }, 50, quarter + twelve,
         false},
        // An uneven span: seven whole curves and a short one, on both edges.
        {"long, inside its last piece", [](Graphics& g) { drawArc(g, BAND, -1, -1 + 330 * RADIANS_PER_DEGREE); }, 40.5,
         -1 + 328 * RADIANS_PER_DEGREE, true},
        {"long, after its end", [](Graphics& g) { drawArc(g, BAND, -1, -1 + 330 * RADIANS_PER_DEGREE); }, 50,
         -1 + 332 * RADIANS_PER_DEGREE, false},
        {"full turn", [](Graphics& g) { drawArc(g, BAND, 0, 2 * PI); }, 50, -0.05, true},
        // Without a span a rounded band is a disc of the band's width and a square one has no area.
        {"disc, inside", [](Graphics& g) { drawRoundedArc(g, BAND, 1, 1); }, 50 + 9, 1, true},
        {"disc, along the ring", [](Graphics& g) { drawRoundedArc(g, BAND, 1, 1); }, 50, 1 + 9.0 / 50, true},
        {"disc, outside", [](Graphics& g) { drawRoundedArc(g, BAND, 1, 1); }, 50 + 11, 1, false},
        {"no span, square", [](Graphics& g) { drawArc(g, BAND, 1, 1); }, 50, 1, false},
        // A bar knob is atan(20 / 200) wide, 5 px at the centre line, and covers the ring's thickness.
        {"bar, middle", [](Graphics& g) { drawSquareButton(g, BAND, 2); }, 50, 2, true},
        {"bar, inner end", [](Graphics& g) { drawSquareButton(g, BAND, 2); }, 41, 2 + 2.0 / 41, true},
        {"bar, outer end", [](Graphics& g) { drawSquareButton(g, BAND, 2); }, 59, 2 - 2.0 / 59, true},
        {"bar, beside it", [](Graphics& g) { drawSquareButton(g, BAND, 2); }, 50, 2 + 3.0 / 50, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(covers(c.draw, c.distance, c.angle), c.covered) << c.name;
}

TEST(RingBand, ArcsAreChainsOfCurvesOfAtMostAnEighthOfATurn)
{
    const Circle circle{{0, 0}, 10};
    const struct {
        double from, to;
        std::vector<double> ends;  // in degrees
    } cases[] = {
        {0, 90, {45, 90}},   {0, 100, {45, 90, 100}}, {100, 0, {90, 45, 0}},
        {-30, 20, {15, 20}}, {0, 30, {30}},           {10, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        const auto curves = arcCurves(circle, c.from * RADIANS_PER_DEGREE, c.to * RADIANS_PER_DEGREE);
        ASSERT_EQ(curves.size(), c.ends.size());
        double start = c.from;
        for (std::size_t piece = 0; piece < curves.size(); ++piece) {
            const double end = c.ends[piece];
            const Point expectedEnd = circle.at(end * RADIANS_PER_DEGREE);
            EXPECT_NEAR(curves[piece].end.x, expectedEnd.x, 1e-9);
            EXPECT_NEAR(curves[piece].end.y, expectedEnd.y, 1e-9);
            const double half = (end - start) / 2 * RADIANS_PER_DEGREE;
            const Point control = Circle{{}, 10 / std::cos(half)}.at(start * RADIANS_PER_DEGREE + half);
            EXPECT_NEAR(curves[piece].control.x, control.x, 1e-9);
            EXPECT_NEAR(curves[piece].control.y, control.y, 1e-9);
            start = end;
        }
    }
}

}  // namespace
}  // namespace extendedZorness
