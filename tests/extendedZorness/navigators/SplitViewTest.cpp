/*
 * Drives a UISplitView on a test stage and checks how its list and its pages share the room: side
 * by side in landscape, and with the list in a call-out opened by the menu button otherwise. The
 * tests open a layout through Driver, send it taps, resizes or waits, then read places, pixels,
 * visibility and the list's index. An open call-out carries state beyond the tap that opened it,
 * namely the open flag, a pointer listener on the stage and a possible delayed close, so several
 * tests look at the stage as well as the component.
 */
#include "drive/Driver.h"
#include "extendedZorness/controls/UIDropWindow.h"
#include "extendedZorness/navigators/RowTaps.h"
#include "extendedZorness/navigators/UISplitView.h"
#include "platform/system/Application.h"
#include "support/Toolkit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace extendedZorness {

namespace {

using drive::Driver;
using support::HeardEvents;
using support::Texts;
using testing::ElementsAre;
using testing::IsEmpty;

// The rows Standings, Matchups and Forum get the list indices 0, 1 and 2, which the row tests rely
// on. The options land inside the opening tag, so they must be written as attributes.
std::string splitView(std::string_view options = "")
{
    return fmt::format(R"(<splitView id="split" {}>
                              <data><Standings/><Matchups/><item label="Forum" id="forum"/></data>
                              <vertical><label id="first">First page</label></vertical>
                              <vertical><label id="second">Second page</label></vertical>
                          </splitView>)",
                       options);
}

/// Where a part's origin lies in the split view's frame.
Point placeIn(const UISplitView& split, const DisplayObject* part)
{
    // Both origins go through global coordinates, so the difference holds however deeply the part
    // is nested and wherever the split view lies on the stage.
    return part->localToGlobal({}) - split.localToGlobal({});
}

// The driver must stay declared before the split view: members are initialised in declaration
// order, and the lookup needs the layout already open.
struct Portrait {
    Driver driver{splitView(), {.screenWidth = 320, .screenHeight = 480}};
    Ref<UISplitView> split = driver.find<UISplitView>("split");

    void tapMenu() { driver.tap(split->menuButton()); }
};

}  // namespace

TEST(SplitView, TheListStandsBesideThePagesInLandscapeAndInACallOutOtherwise)
{
    struct Case {
        int width, height;
        bool landscape;
        Rect list, pages;
    };
    // The rectangles follow from the stage size. At 1024 x 768 the list takes 260, a 2-px gap
    // follows and the pages get 1024 - 262 = 762, both starting at 46 and 768 - 46 = 722 high. At
    // 320 x 480 the pages take the full width and the list is 480 * 2 / 3 = 320 high. The 500 x
    // 500 case fixes the boundary: equal sides are not landscape.
    const Case cases[] = {
        {1024, 768, true, {0, 46, 260, 722}, {262, 46, 762, 722}},
        {320, 480, false, {20, 60, 260, 320}, {0, 46, 320, 434}},
        {500, 500, false, {20, 60, 260, 500 * 2.0 / 3}, {0, 46, 500, 454}},
    };
    for (const auto& [width, height, landscape, list, pages] : cases) {
        Driver driver(splitView(), {.screenWidth = width, .screenHeight = height});
        const auto split = driver.find<UISplitView>("split");
        // The expected rectangles assume a component as wide as the stage, so a mismatch ends the
        // test here instead of causing misleading failures below.
        ASSERT_EQ(split->attributes().width, width);
        EXPECT_EQ(split->landscape(), landscape) << width;
        EXPECT_EQ(split->menuButton()->visible(), !landscape) << width;
        EXPECT_EQ(split->list()->visible(), landscape) << width;

        const Attributes& listArea = split->list()->attributes();
        EXPECT_EQ((Rect{split->list()->x(), split->list()->y(), listArea.width, listArea.height}), list) << width;
        const Attributes& pagesArea = split->right()->attributes();
        EXPECT_EQ((Rect{split->right()->x(), split->right()->y(), pagesArea.width, pagesArea.height}), pages) << width;
    }
}

TEST(SplitView, TheDividerIsDrawnInTheComponentsColourInLandscapeOnly)
{
    Driver driver(splitView(R"(colour="#FF0000")"), {.screenWidth = 1024, .screenHeight = 768});
    const auto split = driver.find<UISplitView>("split");
    const Point origin = split->localToGlobal({});
    // The divider fills the gap between the list's end at 260 and the pages' start at 262, so 261
    // hits it while 264 already lies on the pages.
    EXPECT_EQ(driver.pixel(origin.x + 261, origin.y + 400), 0xFF0000u);
    EXPECT_NE(driver.pixel(origin.x + 264, origin.y + 400), 0xFF0000u);

    driver.resize(480, 800);
    EXPECT_NE(driver.pixel(origin.x + 261, origin.y + 400), 0xFF0000u);
}

TEST(SplitView, InPortraitTheMenuOpensTheCallOutAndASecondTapClosesIt)
{
    Portrait portrait;
    portrait.tapMenu();
    EXPECT_TRUE(portrait.split->menuOpen());
    EXPECT_TRUE(portrait.split->list()->visible());
    // The list is laid over the pages, so opening it must leave the component's own width at 320.
    EXPECT_EQ(portrait.split->theWidth(), 320);
    EXPECT_EQ(placeIn(*portrait.split, portrait.split->list()), (Point{20, 60}));

    portrait.tapMenu();
    EXPECT_FALSE(portrait.split->menuOpen());
    EXPECT_FALSE(portrait.split->list()->visible());
    // The stage listener belongs to the open call-out; one left behind would go on reacting to
    // releases after the list is hidden.
    EXPECT_FALSE(Application::stage()->hasEventListener(PointerEvent::UP));
}

TEST(SplitView, ARowTapReachesTheOwnerAndClosesTheCallOutFiftyMillisecondsLater)
{
    Portrait portrait;
    HeardEvents heard(portrait.split, {"clicked", "listClickedEnd"});
    portrait.tapMenu();
    tapRow(portrait.driver, "Matchups");
    EXPECT_THAT(heard.take(), ElementsAre("clicked", "listClickedEnd"));
    EXPECT_EQ(portrait.split->list()->index(), 1);
    EXPECT_TRUE(portrait.split->menuOpen());

    // The events come with the tap itself, but the close waits for 50 ms: after 40 the call-out
    // must still be open, and the further 10 reach the limit.
    portrait.driver.wait(40);
    EXPECT_TRUE(portrait.split->menuOpen());
    portrait.driver.wait(10);
    EXPECT_FALSE(portrait.split->menuOpen());
    EXPECT_FALSE(portrait.split->list()->visible());
    EXPECT_FALSE(Application::stage()->hasEventListener(PointerEvent::UP));
}

TEST(SplitView, AReleaseOutsideTheListAndTheButtonClosesTheCallOutAtOnce)
{
    Portrait portrait;
    portrait.tapMenu();
    // The open list covers x 20 to 280 and y 60 to 380 of this frame, so 295 is 15 px to its right
    // and 450 is 70 px below it.
    const Point origin = portrait.split->localToGlobal({});

    // On the call-out's frame beside the list, then below it.
    for (const Point outside : {Point{295, 200}, Point{160, 450}}) {
        // The first pass finds the call-out open and must not tap the menu, since a second tap
        // would close it. The next pass has to open it again.
        if (!portrait.split->menuOpen())
            portrait.tapMenu();
        portrait.driver.tap(origin.x + outside.x, origin.y + outside.y);
        EXPECT_FALSE(portrait.split->menuOpen()) << outside.x;
        EXPECT_FALSE(portrait.split->list()->visible());
    }

    portrait.tapMenu();
    // This point lies inside the list's rectangle, so its release must not count as one outside.
    portrait.driver.tap(origin.x + 100, origin.y + 300);
    EXPECT_TRUE(portrait.split->menuOpen());
}

TEST(SplitView, InLandscapeTheMenuDoesNothingAndRowTapsNeverHideTheList)
{
    Driver driver(splitView(), {.screenWidth = 1024, .screenHeight = 768});
    const auto split = driver.find<UISplitView>("split");
    // The button is hidden in landscape, so the event is dispatched to it directly instead of
    // through a tap.
    split->menuButton()->dispatchEvent(UIButton::CLICKED);
    EXPECT_FALSE(split->menuOpen());

    tapRow(driver, "Forum");
    // This is twice the delay after which a row tap closes the call-out, so a close wrongly
    // scheduled in landscape would have run by now.
    driver.wait(100);
    EXPECT_TRUE(split->list()->visible());
    EXPECT_EQ(split->list()->index(), 2);
}

TEST(SplitView, TurningToLandscapeClosesTheCallOutAndScrollsTheListToTheTop)
{
    std::string rows;
    // Thirty rows make the list tall enough to scroll to 300, which the assertion below confirms
    // before the turn.
    for (int i = 0; i < 30; ++i)
        rows += fmt::format(R"(<row label="Row {}"/>)", i);
    Driver driver(fmt::format(R"(<splitView id="split"><data>{}</data><vertical/></splitView>)", rows),
                  {.screenWidth = 320, .screenHeight = 480});
    const auto split = driver.find<UISplitView>("split");
    split->menuButton()->dispatchEvent(UIButton::CLICKED);
    split->list()->scrollPositionY(300);
    ASSERT_EQ(split->list()->scrollPositionY(), 300);

    driver.resize(1024, 768);
    EXPECT_TRUE(split->landscape());
    EXPECT_FALSE(split->menuOpen());
    EXPECT_TRUE(split->list()->visible());
    EXPECT_EQ(split->list()->scrollPositionY(), 0);
    EXPECT_FALSE(split->menuButton()->visible());
}

TEST(SplitView, TheCallOutKeepsTheDeclaredBackgroundAfterARelayout)
{
    Driver driver(splitView(R"(background="#00FF00")"), {.screenWidth = 320, .screenHeight = 480});
    const auto split = driver.find<UISplitView>("split");
    const Point origin = split->localToGlobal({});
    // The first height equals the opening size, while 500 changes it and so brings a new layout.
    // The pixel read is on the call-out's frame, right of the list's edge at 280.
    for (const int height : {480, 500}) {
        driver.resize(320, height);
        split->menuButton()->dispatchEvent(UIButton::CLICKED);
        EXPECT_EQ(driver.pixel(origin.x + 295, origin.y + 200), 0x00FF00u) << height;
    }
}

TEST(SplitView, ASearchFindsTheListsRowsBeforeThePages)
{
    Driver driver(R"(<splitView id="split">
                         <data><Standings/></data>
                         <vertical><label id="label_0">On a page</label><label id="only">Only here</label></vertical>
                     </splitView>)");
    const auto split = driver.find<UISplitView>("split");
    // The page's label_0 competes with the row's text field for this lookup, so getting the row's
    // text shows that the list is searched first.
    EXPECT_EQ(split->findViewById<TextField>("label", 0)->text(), "Standings");
    EXPECT_EQ(split->findViewById<TextField>("only")->text(), "Only here");
    EXPECT_FALSE(split->findViewById("none"));
    EXPECT_EQ(split->pages().size(), 1u);
}

TEST(SplitView, TheLayoutElementIsLeftAsItWas)
{
    Portrait portrait;
    portrait.tapMenu();
    tapRow(portrait.driver, "Forum");
    // The stage turns to landscape here, 600 being wider than 400. Opening, tapping and laying out
    // anew must all leave the markup equal to a freshly parsed copy.
    portrait.driver.resize(600, 400);
    EXPECT_EQ(portrait.split->xml().markup(), Xml::literal(splitView()).markup());
}

TEST(SplitView, ClearingEmptiesTheListAndEveryPage)
{
    Driver driver(splitView());
    const auto split = driver.find<UISplitView>("split");
    split->clear();
    EXPECT_EQ(split->list()->length(), 0);
    EXPECT_FALSE(split->findViewById("first"));
    EXPECT_FALSE(split->findViewById("second"));
}

TEST(SplitView, DestroyingItWhileTheCallOutWaitsToCloseLeavesNothingBehind)
{
    Portrait portrait;
    portrait.tapMenu();
    tapRow(portrait.driver, "Standings");
    // The row tap has scheduled a close that is still pending. The open flag staying true through
    // the next 100 ms shows that this close never took effect on the destroyed component.
    portrait.split->destructor();
    EXPECT_FALSE(Application::stage()->hasEventListener(PointerEvent::UP));
    portrait.driver.wait(100);
    EXPECT_TRUE(portrait.split->menuOpen());
    EXPECT_THAT(portrait.driver.outside().uncaught, IsEmpty());
}

}  // namespace extendedZorness
