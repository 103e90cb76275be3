/*
 * Lays out panels with a vertical bar, a horizontal bar or both, and checks the view, the bars and
 * the painted pixels. Each test puts the panel in a frame of known size, or lets it fill the
 * stage, then reads the slider's scroll rectangle and the bars' state. A relayout replaces the
 * bars, so tests that resize hold on to the old ones to compare them and to see that they no
 * longer react.
 */
#include "drive/Driver.h"
#include "extendedZorness/engine/UIPanel.h"
#include "extendedZorness/panels/UIScrollBarHorizontal.h"
#include "extendedZorness/panels/UIScrollBarPanel.h"
#include "support/Toolkit.h"
#include "widgets/scrollbars/ScrollBar.h"
#include "zorcomponents/engine/UI.h"

#include <string>

namespace extendedZorness {

namespace {

using namespace support;
using drive::Driver;

// Gives content whose amount decides whether a panel overflows: two rows fit the frames used here,
// while 60 do not fit the stage.
std::string labels(int count)
{
    std::string rows;
    for (int row = 0; row < count; ++row)
        rows += "<label>Row " + std::to_string(row) + "</label>";
    return rows;
}

/// A component of that size in a frame of red.
std::string sized(int width, int height, const std::string& component)
{
    // The heights and widths fix the cell, and borders and gaps are off so that the component
    // starts at 0, 0. Red showing through means that the component painted nothing there.
    return "<rows border='false' gapV='0' heights='" + std::to_string(height) + "' background='#FF0000'>" +
           "<columns border='false' gapH='0' widths='" + std::to_string(width) + "'>" + component + "</columns></rows>";
}

class Panels : public testing::Test {
protected:
    // The type defaults to the vertical panel; tests that need the members of another kind name
    // it. The layout has to contain the id "it".
    template <class T = UIScrollBarVertical>
    Ref<T> open(const std::string& layout)
    {
        drive::openLayout(*driver.stage(), layout);
        return driver.find<T>("it");
    }

    Driver driver;
};

TEST_F(Panels, AVerticalPanelWhoseContentFitsShowsAnInactiveBar)
{
    auto panel = open(sized(200, 300, "<scrollBarVertical id='it'><label>Short</label></scrollBarVertical>"));
    EXPECT_FALSE(panel->scrollBar()->isActive());
    EXPECT_EQ(panel->slider()->scrollRect(), (Rect{0, 0, 220, 300}));
    // The bar starts 16 short of the right edge, at 200 - 16 = 184, over a view that is wider than
    // the panel itself.
    EXPECT_EQ(positionOf(panel->scrollBar()), (Point{184, 0}));
    EXPECT_EQ(driver.pixel(100, 150), Colour::WHITE);
}

TEST_F(Panels, EndButtonsComeWithAnyValueButFalse)
{
    for (const std::string tag : {"scrollBarVertical", "scrollBarHorizontal", "scrollBarPanel"}) {
        for (const auto& [attribute, expected] :
             {std::pair{"buttons='true'", true}, {"buttons='yes'", true}, {"buttons='false'", false}, {"", false}}) {
            // All three tags are fetched as the default type, which is enough to reach the first
            // bar.
            auto panel =
                open(sized(200, 200, "<" + tag + " id='it' " + attribute + ">" + labels(30) + "</" + tag + ">"));
            EXPECT_EQ(panel->scrollBar()->buttons(), expected) << tag << attribute;
            // Only the panel with two bars passes this cast, and its second bar must follow the
            // same attribute.
            if (auto both = panel.template as<UIScrollBarPanel>()) {
                EXPECT_EQ(both->scrollBarHorizontal()->buttons(), expected) << attribute;
            }
        }
    }
}

TEST_F(Panels, AResizeShowsTheContentFromItsTopWithANewBarAndTheOldOneDead)
{
    auto panel = open("<scrollBarVertical id='it'>" + labels(60) + "</scrollBarVertical>");
    // Holding this reference lets the old bar be questioned after the panel has replaced it.
    const auto first = panel->scrollBar();
    ASSERT_TRUE(first->isActive());
    driver.wheel(100, 100, -40);
    EXPECT_GT(panel->slider()->scrollRect()->y, 0);

    driver.resize(400, 600);
    EXPECT_EQ(panel->slider()->scrollRect()->y, 0);
    EXPECT_NE(panel->scrollBar(), first);
    EXPECT_EQ(first->parent(), nullptr);

    // Being detached is not enough: a bar that still listened to the wheel would move too, so its
    // position is taken before the next turn and compared after it.
    const int stopped = first->sb_posn();
    driver.wheel(100, 100, -40);
    EXPECT_EQ(first->sb_posn(), stopped);
    EXPECT_GT(panel->scrollBar()->sb_posn(), 0);
}

TEST_F(Panels, AFixedContentAreaIsCentredInTheRoomTheBarsLeave)
{
    // In the 600 by 500 frame the bars leave 584 by 484, and centring 400 by 300 in that gives
    // (584 - 400) / 2 = 92 and (484 - 300) / 2 = 92. In the 200 by 200 frame the area is larger
    // than the room, so it starts at 0, 0 and both bars are active.
    for (const auto& [size, place, active] : {std::tuple{200, Point{0, 0}, true}, {600, Point{92, 92}, false}}) {
        const int height = size - 100;
        auto panel = open<UIScrollBarPanel>(
            sized(size, size == 200 ? 200 : height,
                  "<scrollBarPanel id='it' width='400' height='300'>" + labels(2) + "</scrollBarPanel>"));
        EXPECT_TRUE(panel->panelMode());
        EXPECT_EQ(positionOf(panel->slider()), place) << size;
        EXPECT_EQ(panel->slider()->totalwidth(), 400);
        EXPECT_EQ(panel->slider()->totalheight(), 300);
        EXPECT_EQ(panel->scrollBar()->isActive(), active) << size;
        EXPECT_EQ(panel->scrollBarHorizontal()->isActive(), active) << size;
    }
}

TEST_F(Panels, TwoBackgroundColoursPaintOnlyTheFrameAndOnePaintsItAll)
{
    const std::string panel = "<scrollBarPanel id='it' width='400' height='300' background='#FFFFFF,#EEEEEE'/>";
    open(sized(600, 500, panel));
    EXPECT_EQ(driver.pixel(300, 250), 0xEEEEEE);
    // With the area centred as in the test before, x 92 is its left edge, where the border is
    // drawn.
    EXPECT_EQ(driver.pixel(92, 250), 0xAEAEAE);
    // Outside the area two colours leave the surrounding red visible, while the single colour
    // below covers this point as well.
    EXPECT_EQ(driver.pixel(40, 40), 0xFF0000);

    open(sized(600, 500, "<scrollBarPanel id='it' width='400' height='300' background='#DDEEFF'/>"));
    EXPECT_EQ(driver.pixel(300, 250), 0xDDEEFF);
    EXPECT_EQ(driver.pixel(40, 40), 0xDDEEFF);
}

TEST_F(Panels, OnlyOneFixedSideIsNoPanelMode)
{
    auto panel = open<UIScrollBarPanel>(
        sized(600, 500,
              "<scrollBarPanel id='it' width='400' background='#FFFFFF,#EEEEEE'>" + labels(3) + "</scrollBarPanel>"));
    // Fixing the area takes both width and height. With the width alone the content starts at 0, 0
    // and its height comes from the rows.
    EXPECT_FALSE(panel->panelMode());
    EXPECT_EQ(positionOf(panel->slider()), (Point{0, 0}));
    EXPECT_NE(panel->slider()->totalheight(), 300);
    EXPECT_EQ(driver.pixel(40, 40), Colour::WHITE);
}

TEST_F(Panels, ARelaidPanelKeepsItsContentButGetsNewBarsAndView)
{
    auto panel = open<UIScrollBarPanel>("<scrollBarPanel id='it' width='900' height='1200'>" + labels(3) +
                                        "<button id='button'>Far</button></scrollBarPanel>");
    const auto button = driver.find("button");
    // Taken before the wheel turn, so that the comparison after the resize shows the content
    // itself was neither moved nor laid out anew.
    const Point before = positionOf(button);
    const auto vertical = panel->scrollBar();
    const auto horizontal = panel->scrollBarHorizontal();
    driver.wheel(100, 100, -40);
    ASSERT_GT(panel->slider()->scrollRect()->y, 0);

    driver.resize(300, 500);
    EXPECT_EQ(positionOf(button), before);
    EXPECT_NE(panel->scrollBar(), vertical);
    EXPECT_NE(panel->scrollBarHorizontal(), horizontal);
    // The earlier scroll is not carried over: the new view starts at the top left again.
    EXPECT_EQ(panel->slider()->scrollRect()->topLeft(), (Point{0, 0}));
}

TEST_F(Panels, AHorizontalPanelHasOneSidewaysBarAndARowOfItsChildren)
{
    auto panel =
        open<UIScrollBarHorizontal>(sized(300, 200,
                                          "<scrollBarHorizontal id='it' gapH='4'><button id='a'>First</button>"
                                          "<button id='b'>Second</button><button>Third</button><button>Fourth</button>"
                                          "<button>Fifth</button></scrollBarHorizontal>"));
    EXPECT_TRUE(panel->scrollBar()->horizontal());
    // The panel's element now bears the name of the row layout that arranges its children.
    EXPECT_EQ(panel->xml().name(), "horizontal");
    EXPECT_EQ(positionOf(driver.find("a")), (Point{10, 10}));
    EXPECT_EQ(driver.find("b")->y(), 10);
    // The row has a margin of 10, and each button follows the one before after the gapH of 4.
    EXPECT_EQ(driver.find("b")->x(), 10 + driver.find("a")->width() + 4);
    // The bar below takes 16 of the 200, so the view is 184 high and the bar starts there.
    EXPECT_EQ(panel->slider()->scrollRect(), (Rect{0, 0, 300, 184}));
    EXPECT_NEAR(stageBox(panel->scrollBar()).y, 184, 1);
    EXPECT_TRUE(panel->scrollBar()->isActive());
    EXPECT_EQ(panel->findViewById("b"), driver.find("b"));

    auto empty = open<UIScrollBarHorizontal>(sized(300, 200, "<scrollBarHorizontal id='it'/>"));
    EXPECT_EQ(empty->slider()->numChildren(), 0);
    EXPECT_FALSE(empty->scrollBar()->isActive());
}

TEST_F(Panels, ADestroyedPanelSilencesItsBars)
{
    auto panel = open<UIScrollBarPanel>("<scrollBarPanel id='it' width='900' height='1200'/>");
    // Both bars are held here because the panel gives up its own references when it is destroyed.
    const auto vertical = panel->scrollBar();
    const auto horizontal = panel->scrollBarHorizontal();
    UI::clear(panel->parent().get());
    EXPECT_FALSE(panel->scrollBar() || panel->scrollBarHorizontal());

    // The view is noted after the destruction; the wheel turn that follows must change neither it
    // nor the old bar's position.
    const double view = panel->slider()->scrollRect()->y;
    driver.wheel(100, 100, -40);
    EXPECT_EQ(vertical->sb_posn(), 0);
    EXPECT_EQ(panel->slider()->scrollRect()->y, view);
    EXPECT_EQ(horizontal->parent(), nullptr);
}

}  // namespace

}  // namespace extendedZorness
