/*
 * Drives a horizontal list through layout, dragging, pressing and selection, and checks scroll
 * positions, pixels and the events sent. Each test opens a list through the fixture, acts on it
 * through the driver, then reads the list and the event log. Taking from the log also separates
 * one phase from the next, so a later check sees just what came after. Animations advance only
 * with driver frames, which makes positions in mid-movement exact.
 */
#include "extendedZorness/lists/UIListHorizontal.h"
#include "support/ListFixture.h"

namespace extendedZorness {
namespace {

class ListHorizontal : public support::ListFixture<UIListHorizontal> {
protected:
    void open(const std::string& attributes, int cells, const std::string& renderer = "")
    {
        openTag("listHorizontal", "background='#FFFFFF,#EEEEEE,#DDDDDD' " + attributes, renderer, numbered(cells));
    }

    Rect bar() const { return list->getChildAt(1)->getBounds(list); }
};

TEST_F(ListHorizontal, CellsStandSideBySideAlsoAfterAResize)
{
    for (const char* renderer : {"", ROW}) {
        open("rowWidth='100'", 10, renderer);
        // Two cells of 100 plus a margin of 8 give 208. The seam spans columns 199 and 200, and
        // the furthest scroll is 10 * 100 - 360 = 640.
        EXPECT_EQ(driver.find("label_2")->getBounds(list).topLeft(), (Point{208, 8}));
        EXPECT_EQ(driver.pixel(199, 300), 0xDDDDDDU);
        EXPECT_EQ(driver.pixel(200, 300), 0xEEEEEEU);
        list->scrollPositionX(5000);
        EXPECT_EQ(list->scrollPositionX(), 640);
    }

    open("showPressed='true'", 3);
    list->index(1);
    driver.resize(200, 640);
    // Without a rowWidth the cells follow the list's width, so cell 1 now starts at 200 and its
    // highlight one pixel later.
    EXPECT_EQ(highlight(), (Rect{201, 0, 200, 640}));
    EXPECT_EQ(driver.find("label_2")->x(), 408);
    list->scrollPositionX(5000);
    EXPECT_EQ(list->scrollPositionX(), 400);
}

TEST_F(ListHorizontal, OnlySidewaysTravelDragsAndFlicks)
{
    open("rowWidth='500'", 10);
    driver.dragWithoutRelease({300, 100}, {100, 300}, 1);
    EXPECT_EQ(list->scrollPositionX(), 200);
    driver.up(100, 300);
    driver.frames(1);
    EXPECT_DOUBLE_EQ(list->scrollPositionX(), 200 + 198);
    EXPECT_EQ(list->sliderY(), 0);

    open("rowWidth='500'", 10);
    driver.drag({100, 100}, {160, 100}, 3);
    // Past the start the list resists: the first step of 20 counts in full, the next two for 6
    // each.
    EXPECT_DOUBLE_EQ(list->sliderX(), 20 + 6 + 6);
    driver.frames(20);
    EXPECT_EQ(list->sliderX(), 0);
    EXPECT_EQ(log->take(), "clickStart listClickCancel");
}

TEST_F(ListHorizontal, TheBarKeepsAMinimumLengthAndStaysInside)
{
    open("rowWidth='450'", 4);
    list->scrollPositionX(500);
    list->showScrollBar();
    // The length is 360 * 360 / 1800 = 72 and the offset 500 * 360 / 1800 = 100.
    EXPECT_EQ(bar(), (Rect{100, 633, 72, 5}));

    list->data(numbered(100));
    list->scrollPositionX(1e6);
    list->showScrollBar();
    // In proportion the bar would be under 3 long for 45000 of content, so the minimum of about 16
    // applies, ending 2 short of the edge.
    EXPECT_NEAR(bar().right(), 358, 1e-6);
    EXPECT_NEAR(bar().width, 16, 2);
}

TEST_F(ListHorizontal, APressHighlightsAtOnceAndATapKeepsItsSelection)
{
    open("rowWidth='100' showPressed='true'", 3);
    driver.dragWithoutRelease({150, 100}, {150, 100}, 2);
    EXPECT_EQ(highlight(), (Rect{101, 0, 100, 640}));
    driver.up(150, 100);
    driver.frames(20);
    EXPECT_EQ(log->take(), "clickStart clicked listClickedEnd");
    EXPECT_EQ(highlight(), (Rect{101, 0, 100, 640}));

    // Three cells end at 300, so this press meets none and leaves the selection alone.
    press({330, 100});
    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(list->index(), 1);

    open("rowWidth='100' autoLayout='true'", 5, ROW);
    press({driver.centreOf(driver.find("label_3")).x, 20});
    EXPECT_EQ(list->index(), 3);
}

TEST_F(ListHorizontal, IndexEasesToANearCellAndJumpsToAFarOneEitherWay)
{
    open("", 30);
    // The order matters, as each index starts from the one before: 0 to 2 and 20 to 19 are near, 2
    // to 20 and 19 to 0 are far.
    for (const auto& [index, eases] : {std::pair{2, true}, {20, false}, {19, true}, {0, false}}) {
        list->index(index);
        EXPECT_EQ(list->scrollPositionX() != 360 * index, eases) << index;
        driver.frames(20);
        EXPECT_EQ(list->scrollPositionX(), 360 * index);
        EXPECT_EQ(highlight(), (Rect{360.0 * index + 1, 0, 360, 640}));
        EXPECT_EQ(Clock::runningTimers(), 0);
    }
    EXPECT_EQ(log->take(), "");

    list->scrollPositionX(-9000);
    press({100, 100}, 3);
    driver.frames(30);
    EXPECT_EQ(list->scrollPositionX(), 0);
}

}  // namespace
}  // namespace extendedZorness
