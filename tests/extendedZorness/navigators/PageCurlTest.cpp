/*
 * Checks the geometry of a turning page, computed by pageCurl from a page, the size of the curl
 * and the direction, without drawing anything. The size runs through regimes: a flat curl near the
 * corner, a blend into a fold, a fold that stretches the flap, and a stage of lying down that ends
 * at the turn length. Each test takes one part of the result, such as outlines, gradients or
 * shadows, at sizes inside those regimes or on their borders. Most expected values are worked out
 * for the top left corner and mirrored into the others.
 */
#include "extendedZorness/navigators/PageCurl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace extendedZorness {
namespace {

using enum PageCorner;

// For values that should agree up to rounding. Points are compared at 1e-6.
constexpr double NEAR = 1e-9;

/// A page of a phone held upright, on which the thresholds shrink to 0.3125 of their size and a turn is 320 long.
constexpr CurlingPage PORTRAIT{320, 480, TOP_LEFT};
constexpr CurlingPage LANDSCAPE{1024, 768, TOP_RIGHT};

void expectPoint(Point actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

// Takes the page by value, so the shared constants keep their own corner.
CurlingPage at(CurlingPage page, PageCorner corner)
{
    page.corner = corner;
    return page;
}

TEST(PageCurl, ThresholdsShrinkWithANarrowPageAndALandscapePageTurnsAboutItsMiddle)
{
    using enum CurlingPage::Threshold;
    // The full thresholds times 0.3125, in the order of the loop below: 160 gives 50, 200 gives
    // 62.5 and 400 gives 125.
    const double portrait[] = {50, 56.25, 62.5, 71.875, 125, 137.5, 150};
    int entry = 0;
    for (const auto threshold : {METHOD_0, METHOD_0A, METHOD_1, METHOD_1A, METHOD_2, METHOD_2A, METHOD_3}) {
        EXPECT_NEAR(PORTRAIT.method(threshold), portrait[entry++], NEAR);
        EXPECT_EQ(LANDSCAPE.method(threshold), threshold);
        // A page wider than 1024 does not enlarge the thresholds.
        EXPECT_EQ((CurlingPage{2048, 1536}.method(threshold)), threshold);
    }
    // In portrait the whole width has to turn, in landscape half of it, from the outer edge to the
    // middle.
    EXPECT_EQ(PORTRAIT.turnLength(), 320);
    EXPECT_EQ(LANDSCAPE.turnLength(), 512);
}

TEST(PageCurl, AtSizeZeroEveryShapeCollapsesOntoTheCorner)
{
    for (const PageCorner corner : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT}) {
        const CurlingPage page = at(PORTRAIT, corner);
        const Point origin = page.fromCorner(0, 0);
        // Size 0 is a valid input and must give finite points, all on the corner, although the
        // outlines have no extent.
        const PageCurl curl = pageCurl(page, 0, true);
        expectPoint(curl.flap.start, origin.x, origin.y);
        for (const Curve& curve : curl.flap.curves) {
            expectPoint(curve.control, origin.x, origin.y);
            expectPoint(curve.end, origin.x, origin.y);
        }
        for (const Point point : curl.uncovered.points)
            expectPoint(point, origin.x, origin.y);
        EXPECT_EQ(curl.completion, 0);
        EXPECT_EQ(curl.flipScaleY, 1);
    }
}

/// The early curl is the flat outline, mirrored into each corner.
TEST(PageCurl, TheFlatCurlIsMirroredIntoEachCorner)
{
    struct Case {
        PageCorner corner;
        Point a, b, c, d, e;
    };
    // a is where the fold leaves the horizontal edge, c the tip, e the heel on the vertical edge,
    // b and d the control points between them. A right corner turns x into 320 - x and a bottom
    // corner y into 480 - y, so b.x = 34 becomes 286.
    const Case cases[] = {
        {TOP_LEFT, {40, 0}, {34, 40.0 / 3}, {38, 38}, {10, 32}, {0, 40}},
        {TOP_RIGHT, {280, 0}, {286, 40.0 / 3}, {282, 38}, {310, 32}, {320, 40}},
        {BOTTOM_LEFT, {40, 480}, {34, 480 - 40.0 / 3}, {38, 442}, {10, 448}, {0, 440}},
        {BOTTOM_RIGHT, {280, 480}, {286, 480 - 40.0 / 3}, {282, 442}, {310, 448}, {320, 440}},
    };
    for (const auto& [corner, a, b, c, d, e] : cases) {
        SCOPED_TRACE(static_cast<int>(corner));
        const PageCurl curl = pageCurl(at(PORTRAIT, corner), 40, true);
        ASSERT_EQ(curl.flap.curves.size(), 2U);
        expectPoint(curl.flap.start, a.x, a.y);
        expectPoint(curl.flap.curves[0].control, b.x, b.y);
        expectPoint(curl.flap.curves[0].end, c.x, c.y);
        expectPoint(curl.flap.curves[1].control, d.x, d.y);
        expectPoint(curl.flap.curves[1].end, e.x, e.y);

        // The flip page stands at the tip with its downward axis towards the heel.
        expectPoint(curl.flipPosition, c.x, c.y);
        // Screen angles grow clockwise and the page's downward axis is at 90 degrees, hence the
        // subtraction. At the top left the heel lies (-38, 2) from the tip, about 177 degrees,
        // which gives a rotation of about 87.
        EXPECT_NEAR(curl.flipRotation, std::atan2(e.y - c.y, e.x - c.x) * 180 / PI - 90, NEAR);

        // What is uncovered runs from the corner to the fold and back.
        ASSERT_EQ(curl.uncovered.points.size(), 2U);
        const Point origin = at(PORTRAIT, corner).fromCorner(0, 0);
        expectPoint(curl.uncovered.start, origin.x, origin.y);
        expectPoint(curl.uncovered.points[0], a.x, a.y);
        expectPoint(curl.uncovered.points[1], e.x, e.y);

        // What remains of the current page is bounded by the fold and the three far corners.
        ASSERT_EQ(curl.remaining.points.size(), 3U);
        // The far corners are taken in order round the page, first the one on the same vertical
        // side: (0, 480), (320, 480), (320, 0) for the top left.
        expectPoint(curl.remaining.points[0], origin.x, 480 - origin.y);
        expectPoint(curl.remaining.points[1], 320 - origin.x, 480 - origin.y);
        expectPoint(curl.remaining.points[2], 320 - origin.x, origin.y);
    }
}

TEST(PageCurl, ShadingGradientFollowsTheRegimeAndTheCorner)
{
    struct Case {
        PageCorner corner;
        double size, boxWidth, boxHeight, radians, x, y;
        double flankAlpha, crestAlpha;
        Rgb crest;
    };
    // The gradient's tilt, about 0.64 radians. It changes sign when one axis is mirrored and
    // returns when both are.
    const double turn = std::atan2(0.75, 1);
    const Case cases[] = {
        // Flat, mirrored offsets.
        {TOP_LEFT, 40, 40, 40, turn, 5, 0, 1, 1, 0xFFFFFF},
        {TOP_RIGHT, 40, 40, 40, -turn, 320 - 45, 0, 1, 1, 0xFFFFFF},
        {BOTTOM_LEFT, 40, 40, 40, -turn, 35, 480, 1, 1, 0xFFFFFF},
        {BOTTOM_RIGHT, 40, 40, 40, turn, 320 - 75, 480, 1, 1, 0xFFFFFF},
        // Half way from flat to folded: the box grows with the fold's steepness of 2.
        {TOP_LEFT, 56.25, 56.25, 56.25 * (0.5 + 2 * 0.5), turn, 56.25 / 8, 0, 1, 1, 0xFFFFFF},
        // Folded: the flanks fade to a half, and the steepness grows towards 10 at the turn length.
        {TOP_LEFT, 100, 100, 100 * (2 + 8 * 37.5 / 257.5), turn, 12.5, 0, 0.5, 1, 0xFFFFFF},
        // Lying down, past the fade: the late colours at a fraction of their strength.
        {TOP_LEFT, 200, 200, 200 * (1 - 75.0 / 195) * (2 + 8 * 137.5 / 257.5), turn, 25, 0, 0.8 * 0.5, 0.5, 0x999999},
    };
    // Some worked values: x is an eighth of the size at the top left, 40 / 8 = 5, and 320 - 5 - 40
    // = 275 at the top right. At 56.25, half way between 50 and 62.5, the height is 56.25 * 1.5 =
    // 84.375. At 100 the steepness is 2 + 8 * 37.5 / 257.5, about 3.17, so the box is about 317
    // high. At 200 it is about 6.27, cut by the share already lying down, 75 / 195, to a height of
    // about 772.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const Gradient shading = pageCurl(at(PORTRAIT, c.corner), c.size, true).shading;
        EXPECT_NEAR(shading.box.width, c.boxWidth, 1e-6);
        EXPECT_NEAR(shading.box.height, c.boxHeight, 1e-6);
        EXPECT_NEAR(shading.box.radians, c.radians, NEAR);
        EXPECT_NEAR(shading.box.x, c.x, 1e-6);
        EXPECT_NEAR(shading.box.y, c.y, NEAR);
        ASSERT_EQ(shading.stops.size(), 5U);
        // The crest at 128 has a flank on each side, and both ends are transparent, so the shading
        // fades out before the box does.
        const double ratios[] = {0, 112, 128, 136, 255};
        const double alphas[] = {0, c.flankAlpha, c.crestAlpha, c.flankAlpha, 0};
        for (int stop = 0; stop < 5; ++stop) {
            EXPECT_EQ(shading.stops[stop].ratio, ratios[stop]);
            EXPECT_NEAR(shading.stops[stop].alpha, alphas[stop], 1e-9);
        }
        EXPECT_EQ(shading.stops[2].colour, c.crest);
    }
}

TEST(PageCurl, TheFlapStretchesContinuouslyAndTheTurnCompletesAtItsLength)
{
    struct Case {
        double size, stretch, completion;
    };
    // The stretch rises from 1 at 62.5 to its peak of 1.1 at 71.875, then falls through 1.06 at
    // 125 and 1.05 at 137.5 back to 1. Completion starts at 125 and runs over the remaining 320 -
    // 125 = 195, so 137.5 gives 12.5 / 195. At 400, past the turn length, both hold their end
    // values.
    const Case cases[] = {
        {50, 1, 0},        // M0 is the middle regime: still flat-shaded.
        {62.5, 1, 0},      // M2
        {71.875, 1.1, 0},  // M3: the peak
        {125, 1.06, 0},    // M4 is still folded
        {131.25, 1.055, (131.25 - 125) / 195},
        {137.5, 1.05, 12.5 / 195},
        {320, 1, 1},
        {400, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const PageCurl curl = pageCurl(PORTRAIT, c.size, true);
        EXPECT_NEAR(curl.flipScaleY, c.stretch, 1e-9);
        EXPECT_NEAR(curl.completion, c.completion, 1e-9);
    }
    // One pixel short gives 194 / 195, so the turn must not be reported as finished early.
    EXPECT_LT(pageCurl(PORTRAIT, 319, true).completion, 1);
}

TEST(PageCurl, AFinishedLandscapeTurnUncoversTheHalfOnTheCornersSide)
{
    const PageCurl curl = pageCurl(LANDSCAPE, 512, true);
    EXPECT_EQ(curl.completion, 1);
    // The fold stands on the middle line at 512 and the flap covers the left half, from (0, 0) to
    // (0, 768).
    expectPoint(curl.flap.start, 512, 0);
    ASSERT_EQ(curl.flap.curves.size(), 3U);
    expectPoint(curl.flap.curves[0].end, 0, 0);
    expectPoint(curl.flap.curves[1].end, 0, 768);
    expectPoint(curl.flap.curves[2].end, 512, 768);

    ASSERT_EQ(curl.uncovered.points.size(), 3U);
    // What is uncovered is the right half, a rectangle from the corner to the middle line. It
    // needs a third point because the fold now ends on the far edge, not on the page's side.
    expectPoint(curl.uncovered.start, 1024, 0);
    expectPoint(curl.uncovered.points[0], 512, 0);
    expectPoint(curl.uncovered.points[1], 512, 768);
    expectPoint(curl.uncovered.points[2], 1024, 768);

    // In portrait the flap has shrunk onto the far edge, so the whole page is uncovered.
    const PageCurl portrait = pageCurl(at(PORTRAIT, TOP_RIGHT), 320, true);
    // The fold started at the right and has travelled the full 320, so it stands at x = 0.
    expectPoint(portrait.flap.start, 0, 0);
    expectPoint(portrait.uncovered.points[1], 0, 480);
    expectPoint(portrait.uncovered.points[2], 320, 480);
}

TEST(PageCurl, AFoldThatReachesTheFarEdgeGoesOnAlongIt)
{
    // At 200 the fold is steeper than 6, so it meets the edge 480 away.
    const CurlingPage page = at(PORTRAIT, TOP_LEFT);
    const double size = 200;
    // The fold grows from a steepness of 2 at 62.5 by 8 more up to 320. At 200 it is about 6.27,
    // so it would run 200 * 6.27 = 1254 down, far beyond the page's 480.
    const double steepness = 2 + 8 * (size - 62.5) / 257.5;
    // The share of the turn that lies down, 75 / 195 or about 0.38. The points below are blends by
    // this share, from the folded place to the place at rest, which is the far corner (320, 480)
    // for the foot's end.
    const double c = (size - 125) / 195;
    const double theta = std::atan(steepness);
    // Where the fold crosses the bottom edge: 200 - 480 / 6.27, about 123.5.
    const double r = size - 480 / steepness;
    const PageCurl curl = pageCurl(page, size, true);
    ASSERT_EQ(curl.flap.curves.size(), 3U);
    // The third curve runs along the far edge and exists because the fold has been cut off there.
    // Its end is at about 0.62 * 123.5 + 0.38 * 320 = 199.
    const Curve foot = curl.flap.curves[2];
    expectPoint(foot.control, (1 - c) * r + c * (320 - (320 - size)),
                (1 - c) * (480 + r * std::cos(theta)) + c * (480 + (320 - size)));
    expectPoint(foot.end, (1 - c) * r + c * 320, 480);
    expectPoint(curl.flap.curves[1].end, (1 - c) * (r + r * std::sin(theta)) + c * 320,
                (1 - c) * (480 + r * std::cos(theta)) + c * 480);
}

TEST(PageCurl, BothShadowsFollowTheFoldAndFade)
{
    struct Case {
        PageCorner corner;
        bool forward;
        double size;
        double spread, turn, alpha, ratio, offset;
    };
    // The drop shadow's offset grows to 16 over the first M0 and points away from the corner only at the top right.
    const Case cases[] = {
        {TOP_RIGHT, true, 25, 80, 0, 1, 144, 8},
        {TOP_LEFT, false, 25, -80, 0, 1, 144, -8},
        {BOTTOM_RIGHT, true, 60, 80, PI / 6, 1, 144, -16},
        {TOP_RIGHT, true, 160, 80, PI / 6, 0.2, 204, 16 * (1 - 35.0 / 195)},
    };
    // The offset is 16 * 25 / 50 = 8 at size 25 and a full 16 at 60. At 160 it shrinks with the
    // lying down to 16 * (1 - 35 / 195), about 13.1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const CurlingPage page = at(PORTRAIT, c.corner);
        const PageCurl curl = pageCurl(page, c.size, c.forward);
        const Point root = curl.flap.start;
        const Point end = curl.flap.curves.back().end;
        ASSERT_EQ(curl.fanShadow.points.size(), 3U);
        // The fan shadow is a parallelogram on the fold's chord, moved sideways by the spread. A
        // negative spread puts it on the left.
        expectPoint(curl.fanShadow.start, root.x, root.y);
        expectPoint(curl.fanShadow.points[0], root.x + c.spread, root.y);
        expectPoint(curl.fanShadow.points[1], end.x + c.spread, end.y);
        expectPoint(curl.fanShadow.points[2], end.x, end.y);

        const bool mirrored = c.corner == TOP_RIGHT || c.corner == BOTTOM_LEFT;
        // The chord's angle from the vertical. A corner mirrored on one axis needs the opposite
        // sign: at the top right a chord running down to the right at 45 degrees gives -PI / 4,
        // from which the turn is taken.
        const double direction = PI / 2 - std::atan2(end.y - root.y, end.x - root.x);
        EXPECT_NEAR(curl.fanShading.box.radians, (mirrored ? -direction : direction) - c.turn, 1e-9);
        // The box holds the chord as a signed vector, so its width is negative where the heel lies
        // left of the root.
        expectPoint((Point{curl.fanShading.box.width, curl.fanShading.box.height}), end.x - root.x, end.y - root.y);
        ASSERT_EQ(curl.fanShading.stops.size(), 2U);
        EXPECT_EQ(curl.fanShading.stops[0].alpha, c.alpha);
        EXPECT_EQ(curl.fanShading.stops[1].alpha, 0);
        EXPECT_EQ(curl.fanShading.stops[1].ratio, c.ratio);

        const Curve tip = curl.flap.curves[0];
        const Curve shadowTip = curl.dropShadow.curves[0];
        // How far the flap is folded: 0 below 50, rising to 1 at 62.5, then falling from 125 on as
        // the page lies down. Size 60 gives 10 / 12.5 = 0.8.
        const double folded = c.size < 50      ? 0
                              : c.size <= 62.5 ? (c.size - 50) / 12.5
                                               : 1 - std::max(0.0, (c.size - 125) / 195);
        EXPECT_NEAR(shadowTip.control.x, tip.control.x - c.offset, 1e-6);
        // The tip's shadow is moved further than its control point, up to twice the offset when
        // fully folded: at size 60 by 1.8 * 16 = 28.8 sideways and 0.9 * 16 = 14.4 down. The
        // vertical shift uses the absolute offset, so the shadow falls downwards at each of these
        // corners.
        EXPECT_NEAR(shadowTip.end.x, tip.end.x - (1 + folded) * c.offset, 1e-6);
        EXPECT_NEAR(shadowTip.end.y, tip.end.y + (0.5 + folded / 2) * std::abs(c.offset), 1e-6);
        EXPECT_NEAR(curl.dropShadow.curves[1].control.x, curl.flap.curves[1].control.x - c.offset, 1e-6);
    }
}

}  // namespace
}  // namespace extendedZorness
