/*
 * Checks the single shapes of the charts without a chart around them. A shape is put on a bare
 * layer and drawn with its slot, scale, zero line and cell given directly, and the tests then
 * compare its position and probe points in its own frame. Negative y is up, so positive values are
 * drawn at negative y. Drawing the same shape again has to replace the earlier drawing.
 */
#include "ChartData.h"
#include "widgets/charts/Bar.h"
#include "widgets/charts/Cross.h"
#include "widgets/charts/HBar.h"
#include "widgets/charts/Line.h"
#include "widgets/charts/Segment.h"

namespace widgets {

namespace {

Ref<Cell> cellOf(std::string_view text)
{
    auto cell = make<Cell>();
    cell->setcell(text);
    return cell;
}

class Shapes : public testing::Test {
protected:
    Driver driver;
    // Built from the driver's stage, so it must be declared after the driver: members are
    // initialised in that order.
    Ref<Sprite> layer = driver.stage()->addNew<Sprite>();
};

TEST_F(Shapes, A3DBarHasAFrontASideAndATopFace)
{
    auto bar = make<Bar>(layer);
    // Slot 1 of width 60 puts the bar at x 60. The value 10 at scale 2 reaches 20 upward, hence
    // -20 below.
    bar->drawbar(60, 2, cellOf("10"), 100, 1, 0xFF0000, true, false, true);
    EXPECT_EQ(positionOf(bar), (Point{60, 100}));
    EXPECT_EQ(bar->h, -20);
    EXPECT_EQ(bar->bw, 0.6);
    EXPECT_EQ(bar->thick, 8) << "a third of 36, capped";
    EXPECT_TRUE(drawsAt(bar, {35, -10})) << "front";
    EXPECT_TRUE(drawsAt(bar, {41, -10})) << "side, from x 37";
    EXPECT_TRUE(drawsAt(bar, {20, -24})) << "top";
    // The side face slants up to the right with the depth, so its lower right corner is empty.
    EXPECT_FALSE(drawsAt(bar, {44, -1}));

    // The same bar without its top: the earlier face must be gone, so drawing has to clear first.
    bar->drawbar(60, 2, cellOf("10"), 100, 1, 0xFF0000, true, false, false);
    EXPECT_FALSE(drawsAt(bar, {20, -24})) << "no top face unless asked";
}

TEST_F(Shapes, ANegativeBarHangsFromTheZeroLineWithItsTopOnIt)
{
    auto bar = make<Bar>(layer);
    bar->drawbar(60, 1, cellOf("-30"), 100, 0, 0x00FF00, true, false, true);
    EXPECT_EQ(bar->h, 30);
    EXPECT_TRUE(drawsAt(bar, {10, 20}));
    // A hanging bar's upper edge is the zero line, so its top face lies above that and not at the
    // far end.
    EXPECT_TRUE(drawsAt(bar, {20, -4})) << "top face above the zero line";

    bar->drawbar(60, 1, cellOf("0"), 100, 0, 0x00FF00, false, false, true);
    EXPECT_EQ(bar->h, 0);
    EXPECT_NEAR(bar->getBounds(bar).height, 0, 1) << "an outline on the zero line";
}

TEST_F(Shapes, BarsRoundTheirLengthHalvesUpward)
{
    auto bar = make<Bar>(layer);
    auto hbar = make<HBar>(layer);
    // The signed length on screen is what gets rounded, with halves going to the larger number. So
    // 2.5 gives 2 upward, as -2.5 becomes -2, but 3 to the right.
    for (const auto& [value, up, right] : {std::tuple{"2.5", -2.0, 3.0}, {"-2.5", 3.0, -2.0}}) {
        bar->drawbar(10, 1, cellOf(value), 0, 0, 0, false, false, false);
        hbar->drawbar(1, 10, cellOf(value), 0, 0, 0, false);
        EXPECT_EQ(bar->h, up) << value;
        EXPECT_EQ(hbar->h, right) << value;
    }
}

TEST_F(Shapes, AHorizontalBarIsBevelledAndShadowedOnlyIn3D)
{
    auto bar = make<HBar>(layer);
    // The scale comes before the slot size here, the other way round from the upright bar. Slot 2
    // of 40 puts it at y 80, and 25 at scale 2 makes it 50 long.
    bar->drawbar(2, 40, cellOf("25"), 30, 2, 0x0000FF, true);
    EXPECT_EQ(positionOf(bar), (Point{30, 80}));
    EXPECT_TRUE(drawsAt(bar, {49, 35}));
    EXPECT_FALSE(drawsAt(bar, {49, 37}));
    ASSERT_EQ(bar->filters().size(), 2U);
    EXPECT_EQ(std::get<InnerBevel>(bar->filters()[0]).distance, 9);

    // Filters stay on an object until they are replaced, so a flat redraw has to take them off.
    bar->drawbar(2, 40, cellOf("25"), 30, 2, 0x0000FF, false);
    EXPECT_TRUE(bar->filters().empty());
}

TEST_F(Shapes, ACrossStandsAtSevenTenthsOfItsSlot)
{
    auto cross = make<Cross>(layer);
    cross->drawcross(30, 1, cellOf("10"), 50, 2, 0xFF00FF);
    EXPECT_EQ(positionOf(cross), (Point{60, 50}));
    // The centre is at 0.7 * 30 = 21 across and 10 up. The arms run diagonally: 4 across and 4 up
    // hits one, while 4 straight down hits nothing.
    EXPECT_TRUE(drawsAt(cross, {21, -10}));
    EXPECT_TRUE(drawsAt(cross, {25, -14}));
    EXPECT_FALSE(drawsAt(cross, {21, -6}));
    EXPECT_NEAR(cross->getBounds(cross).width, 10, 1.5);
}

struct PieCase {
    int w;
    int h;
    bool threed;
    int cx, cy, rx, ry;
};

TEST_F(Shapes, APieIsAnEllipseIn3DAndACircleFlat)
{
    auto segment = make<Segment>(layer);
    // Flat, the radius is half the smaller side. In 3D the ellipse keeps a ratio of 9 to 4,
    // limited by the height in the second case (90 by 40) and by the width in the third (50 by 22,
    // from 22.2).
    for (const auto& [w, h, threed, cx, cy, rx, ry] : std::vector<PieCase>{
             {200, 100, false, 100, 50, 50, 50},
             {300, 120, true, 150, 40, 90, 40},
             {100, 120, true, 50, 40, 50, 22},
         }) {
        segment->plotseg(w, h, 0xFF0000, 0, cellOf("1"), 1, threed);
        EXPECT_EQ((std::array{segment->offsetx, segment->offsety, segment->radiusx, segment->radiusy}),
                  (std::array{cx, cy, rx, ry}))
            << w << "x" << h;
    }
}

TEST_F(Shapes, AWholeCircleIn3DHasItsWallAlongTheFront)
{
    auto segment = make<Segment>(layer);
    // The returned angle is where the next segment would start: a value of 4 at PI / 2 per unit
    // comes full circle.
    EXPECT_DOUBLE_EQ(segment->plotseg(300, 120, 0xFF0000, 0, cellOf("4"), PI / 2, true), 2 * PI);
    EXPECT_TRUE(drawsAt(segment, {150, 40 + 40 + 20})) << "below the front rim";
    EXPECT_FALSE(drawsAt(segment, {150, 40 - 40 - 5}));
    EXPECT_FALSE(drawsAt(segment, {62, 40 + 30})) << "no wall beyond the sides";
}

TEST_F(Shapes, ALineShowsThePointNearItOrTheValueBetween)
{
    auto line = make<Line>(layer, nullptr);
    // The points lie 100 apart at y 90 and y 80, as the zero line is at 100 and the scale is 1.
    line->moveto(0xFF0000, 100, 100, 1, cellOf("10"));
    line->lineto(1, cellOf("20"));
    // Close to a point its own value is shown with a star; in between, the value is interpolated
    // to one decimal, so 33 gives 13.3.
    for (const auto& [x, hint] : {std::pair{3.0, "* 10"}, {50.0, "15"}, {97.0, "* 20"}, {33.0, "13.3"}})
        EXPECT_EQ(line->interpolate(x), hint) << x;
    // Halfway from 20 to the assumed 0 at x 200 is 10, shown without a star.
    EXPECT_EQ(line->interpolate(150), "10") << "past the last point counts as 0";
    EXPECT_TRUE(drawsAt(line, {50, 85}));
    EXPECT_FALSE(drawsAt(line, {50, 95})) << "only the stroke";
}

TEST_F(Shapes, TheArrowPointerHasItsTipAtItsOrigin)
{
    auto arrow = make<AltCursor>();
    const Rect box = arrow->getBounds(arrow);
    // The tip marks the spot pointed at, so the drawing must begin at the origin in both
    // directions.
    EXPECT_NEAR(box.x, 0, 1);
    EXPECT_NEAR(box.y, 0, 1);
    EXPECT_NEAR(box.height, 16, 1);
    EXPECT_FALSE(arrow->mouseEnabled());
}

}  // namespace

}  // namespace widgets
