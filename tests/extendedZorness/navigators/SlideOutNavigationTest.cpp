/*
 * Exercises a navigation whose detail view slides aside to uncover a list, by menu button, by code
 * and by dragging. The Drawer helper owns the driver, translates points from the component's frame
 * to the stage and records the detail's x frame by frame. Most tests cause a change, step the
 * frames through slide() and compare the positions with the events heard. The state is true while
 * the drawer is closed, and it changes as soon as a slide is asked for, not when the slide ends.
 */
#include "drive/Driver.h"
#include "extendedZorness/navigators/UISlideOutNavigation.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UIButton.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace extendedZorness {

namespace {

using drive::Driver;
using support::HeardEvents;
using testing::ElementsAre;
using testing::IsEmpty;

// The options land in the opening tag. The text is a format string, so any literal brace added to
// it must be doubled.
std::string drawerLayout(std::string_view options = "")
{
    return fmt::format(R"(<slideOutNavigation id="drawer" title="Fixtures" {}>
                              <data><Today/><Tomorrow/></data>
                              <vertical background="#EEEEEE">
                                  <button id="remind">Remind me</button>
                                  <label id="note">A note</label>
                              </vertical>
                          </slideOutNavigation>)",
                       options);
}

// Sets up one navigation per instance and lets the tests give positions in the component's own
// frame, whatever its place on the stage.
struct Drawer {
    explicit Drawer(std::string_view layout = drawerLayout(), const Device& device = {.screenWidth = 320})
        : driver(layout, device)
    {
    }

    /// A point in the component's frame, on the stage.
    Point at(double x, double y) const { return drawer->localToGlobal({x, y}); }

    void press(double x, double y)
    {
        const Point point = at(x, y);
        driver.down(point.x, point.y);
    }
    void move(double x, double y)
    {
        const Point point = at(x, y);
        driver.move(point.x, point.y);
    }
    void release(double x, double y)
    {
        const Point point = at(x, y);
        driver.up(point.x, point.y);
    }

    void tapMenu() { driver.tap(drawer->navigationBar()->leftButton()); }

    /// The detail's x after each of that many frames.
    std::vector<double> slide(int frames)
    {
        // One frame is stepped before each reading, so the first value is the position after the
        // first tick, not the starting one.
        std::vector<double> positions;
        for (int i = 0; i < frames; ++i) {
            driver.frames(1);
            positions.push_back(drawer->detail()->x());
        }
        return positions;
    }

    // The order matters: the component is looked up through the driver, and the events are
    // listened to on the component.
    Driver driver;
    Ref<UISlideOutNavigation> drawer = driver.find<UISlideOutNavigation>("drawer");
    HeardEvents heard{drawer, {"slideOutClicked", "slideComplete"}};
};

}  // namespace

TEST(SlideOutNavigation, TheDrawerTakesAllButFiftyOfTheWidthUpTo512)
{
    // 320 - 50 gives 270, 1024 - 50 is capped at 512, and 40 - 50 is raised to 0.
    const std::tuple<int, double> cases[] = {{320, 270}, {1024, 512}, {40, 0}};
    for (const auto& [width, listWidth] : cases) {
        Drawer drawer(drawerLayout(), {.screenWidth = width});
        ASSERT_EQ(drawer.drawer->attributes().width, width);
        EXPECT_EQ(drawer.drawer->listWidth(), listWidth) << width;
        // The list is 4 narrower than the drawer but never below zero, and it starts at y 46,
        // under the navigation bar.
        EXPECT_EQ(drawer.drawer->list()->attributes().width, std::max(0.0, listWidth - 4)) << width;
        EXPECT_EQ((Point{drawer.drawer->list()->x(), drawer.drawer->list()->y()}), (Point{0, 46}));

        drawer.drawer->open(false);
        EXPECT_EQ(drawer.drawer->detail()->x(), listWidth) << width;
        EXPECT_EQ(drawer.drawer->theWidth(), width);
        EXPECT_FALSE(drawer.drawer->state());
        drawer.tapMenu();
        // The drawer was opened without a slide, so the tap closes it in quarters of its width:
        // 202.5, 135, 67.5 and 0 for 270.
        EXPECT_THAT(drawer.slide(4), ElementsAre(listWidth * 3 / 4, listWidth / 2, listWidth / 4, 0)) << width;
    }
}

TEST(SlideOutNavigation, TheMenuButtonSlidesTheDetailOverFourTicksEachWay)
{
    Drawer drawer;
    EXPECT_TRUE(drawer.drawer->state());
    drawer.tapMenu();
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideOutClicked"));
    EXPECT_FALSE(drawer.drawer->state());
    // A quarter of 270 is 67.5 a tick. The click is heard at once, the completion only after the
    // fourth tick, and the two frames that follow move nothing.
    EXPECT_THAT(drawer.slide(4), ElementsAre(67.5, 135, 202.5, 270));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideComplete"));
    EXPECT_THAT(drawer.slide(2), ElementsAre(270, 270));

    drawer.tapMenu();
    EXPECT_TRUE(drawer.drawer->state());
    EXPECT_THAT(drawer.slide(4), ElementsAre(202.5, 135, 67.5, 0));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideOutClicked", "slideComplete"));
}

TEST(SlideOutNavigation, AMenuTapDuringASlideStartsTheOtherWayFromItsBeginning)
{
    Drawer drawer;
    drawer.tapMenu();
    drawer.slide(2);
    drawer.tapMenu();
    // Two ticks had brought the detail to 135, yet the closing slide runs from the full 270, so
    // its first position is 202.5. The interrupted slide never reports its completion, which
    // leaves two clicks and one completion.
    EXPECT_THAT(drawer.slide(4), ElementsAre(202.5, 135, 67.5, 0));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideOutClicked", "slideOutClicked", "slideComplete"));
}

TEST(SlideOutNavigation, WhileOpenTheDetailTakesNoPressesAndWhileClosedItDoes)
{
    Drawer drawer;
    HeardEvents remind(drawer.drawer->findViewById("remind"), {"buttonClicked"});
    const Point button = Driver::centreOf(drawer.drawer->findViewById("remind"));
    drawer.driver.tap(button.x, button.y);
    EXPECT_THAT(remind.take(), ElementsAre("buttonClicked"));

    drawer.drawer->open(false);
    // The button has moved along with the detail, so its centre must be worked out again for the
    // tap to aim at it.
    const Point moved = Driver::centreOf(drawer.drawer->findViewById("remind"));
    drawer.driver.tap(moved.x, moved.y);
    EXPECT_THAT(remind.take(), IsEmpty());
}

TEST(SlideOutNavigation, AGapLeavesAStripOfTheListUncovered)
{
    Drawer drawer(drawerLayout(R"(gap="20")"));
    EXPECT_EQ(drawer.drawer->detail()->x(), 20);
    // The detail loses the gap of 20 and a further 10 on both sides, which leaves 280.
    EXPECT_EQ(drawer.drawer->detail()->attributes().width, 320 - 20 - 2 * 10);

    drawer.tapMenu();
    // The slide covers only the way from the gap to the drawer's edge: 270 - 20 is 250, or 62.5 a
    // tick.
    EXPECT_THAT(drawer.slide(4), ElementsAre(82.5, 145, 207.5, 270));
    drawer.drawer->close(false);
    EXPECT_EQ(drawer.drawer->detail()->x(), 20);
    EXPECT_TRUE(drawer.drawer->state());
}

TEST(SlideOutNavigation, OpeningAndClosingByCode)
{
    Drawer drawer;
    drawer.drawer->open();
    EXPECT_THAT(drawer.slide(4), ElementsAre(67.5, 135, 202.5, 270));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideComplete"));

    // Open while open does nothing; close while closed runs one tick.
    drawer.drawer->open();
    drawer.slide(4);
    EXPECT_THAT(drawer.heard.take(), IsEmpty());
    // Without animation the detail jumps and no completion is sent. The animated close that
    // follows finds the drawer already closed, so it ends after one tick with the detail still at
    // 0.
    drawer.drawer->close(false);
    EXPECT_THAT(drawer.heard.take(), IsEmpty());
    drawer.drawer->close();
    EXPECT_THAT(drawer.slide(2), ElementsAre(0, 0));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideComplete"));

    // The drawer is closed here, so the first toggle opens it at once and the second closes it
    // over four ticks.
    drawer.drawer->toggle(false);
    EXPECT_FALSE(drawer.drawer->state());
    drawer.drawer->toggle();
    EXPECT_TRUE(drawer.drawer->state());
    EXPECT_THAT(drawer.slide(4), ElementsAre(202.5, 135, 67.5, 0));
}

TEST(SlideOutNavigation, WithTheButtonDisabledATapOnlyChangesTheState)
{
    Drawer drawer;
    drawer.drawer->enabled(false);
    drawer.tapMenu();
    EXPECT_FALSE(drawer.drawer->state());
    // Six frames, more than a whole slide takes, show that the detail stays put although the click
    // was reported and the state has changed.
    EXPECT_THAT(drawer.slide(6), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideOutClicked"));
}

TEST(SlideOutNavigation, DraggingTheDetailOpensPastHalfAndClosesShortOfIt)
{
    // Half of the drawer's 270 is 135: a drag of 200 passes it and opens, a drag of 100 falls
    // short and closes. The last column is where the detail lies one frame after the release.
    const std::tuple<double, bool, std::vector<double>> cases[] = {
        {200, false, {270}},
        {100, true, {0}},
    };
    for (const auto& [to, closed, slide] : cases) {
        Drawer drawer(drawerLayout(R"(dragOpen="true")"));
        HeardEvents remind(drawer.drawer->findViewById("remind"), {"buttonClicked"});
        const Point button = Driver::centreOf(drawer.drawer->findViewById("remind"));
        const Point start = drawer.drawer->globalToLocal(button);

        drawer.press(start.x, start.y);
        // The drag goes in two moves to show that the detail follows the finger one to one, not
        // just to its last position.
        drawer.move(start.x + to / 2, start.y);
        EXPECT_EQ(drawer.drawer->detail()->x(), to / 2);
        drawer.move(start.x + to, start.y);
        EXPECT_EQ(drawer.drawer->detail()->x(), to);
        drawer.release(start.x + to, start.y);

        EXPECT_EQ(drawer.drawer->state(), closed) << to;
        EXPECT_EQ(drawer.slide(1), slide) << to;
        EXPECT_THAT(drawer.heard.take(), ElementsAre("slideComplete")) << to;
        // The button travels under the finger, so a drag that falls back to closed still counts as
        // a click on it, while one that opens the drawer does not.
        EXPECT_EQ(remind.take().size(), closed ? 1u : 0u) << to;
    }
}

TEST(SlideOutNavigation, WithDragToOpenATapOnTheDetailStillReachesItsControl)
{
    Drawer drawer(drawerLayout(R"(dragOpen="true")"));
    HeardEvents remind(drawer.drawer->findViewById("remind"), {"buttonClicked"});
    drawer.driver.tap(drawer.drawer->findViewById("remind"));
    EXPECT_THAT(remind.take(), ElementsAre("buttonClicked"));
    // Nothing is heard straight after the tap. The release still runs a settling slide of one
    // tick, which completes on the next frame without moving the detail.
    EXPECT_THAT(drawer.heard.take(), IsEmpty());
    EXPECT_THAT(drawer.slide(1), ElementsAre(0));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideComplete"));
}

TEST(SlideOutNavigation, DragToCloseIsArmedOnlyByASlideThatEndsOpen)
{
    Drawer drawer;
    drawer.drawer->open(false);
    // The drawer was opened without a slide, so the drag to the left has no effect and the detail
    // stays at 270.
    drawer.press(300, 300);
    drawer.move(200, 300);
    EXPECT_EQ(drawer.drawer->detail()->x(), 270);
    drawer.release(200, 300);

    // The first tap begins to close the drawer and the second opens it again. That slide runs to
    // its end, which arms dragging, and the events up to here are then thrown away.
    drawer.tapMenu();
    drawer.tapMenu();
    drawer.slide(4);
    drawer.heard.take();

    // A tap on the uncovered detail keeps the drawer open.
    drawer.press(300, 300);
    drawer.release(300, 300);
    EXPECT_THAT(drawer.slide(1), ElementsAre(270));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideComplete"));
    EXPECT_FALSE(drawer.drawer->state());

    drawer.press(300, 300);
    drawer.move(250, 300);
    EXPECT_EQ(drawer.drawer->detail()->x(), 220);
    drawer.move(100, 300);
    // The finger has gone 200 to the left, so the detail is at 270 - 200 = 70, under the half of
    // 135, and the release closes the drawer.
    EXPECT_EQ(drawer.drawer->detail()->x(), 70);
    drawer.release(100, 300);
    EXPECT_TRUE(drawer.drawer->state());
    EXPECT_THAT(drawer.slide(1), ElementsAre(0));
}

TEST(SlideOutNavigation, PressesOutsideTheDragZonesStartNoDrag)
{
    Drawer drawer(drawerLayout(R"(dragOpen="true" gap="30")"));
    // The first point lies on the navigation bar, above 46, and the second on the strip of 20 to
    // 30 that the gap leaves beside the detail.
    for (const Point press : {Point{100, 20}, Point{20, 300}}) {
        drawer.press(press.x, press.y);
        drawer.move(press.x + 200, press.y);
        drawer.release(press.x + 200, press.y);
        EXPECT_EQ(drawer.drawer->detail()->x(), 30) << press.x;
    }

    // Opened by a full slide, since only that arms dragging to close; otherwise the presses below
    // would prove nothing. They land on the uncovered list and on the bar, not on the detail.
    drawer.tapMenu();
    drawer.slide(4);
    for (const Point press : {Point{100, 300}, Point{100, 20}}) {
        drawer.press(press.x, press.y);
        drawer.move(press.x - 100, press.y);
        drawer.release(press.x - 100, press.y);
        EXPECT_EQ(drawer.drawer->detail()->x(), 270) << press.y;
    }
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideOutClicked", "slideComplete"));
}

TEST(SlideOutNavigation, TheFirstListIsTheDrawerAndALaterOneTheDetail)
{
    Drawer drawer(R"(<slideOutNavigation id="drawer">
                         <list id="menu"><data><Early/></data></list>
                         <vertical><label id="first"/></vertical>
                         <list id="inner"><data><Inner/></data></list>
                     </slideOutNavigation>)");
    EXPECT_EQ(drawer.drawer->list()->name(), "menu");
    EXPECT_EQ(drawer.drawer->findViewById("menu"), drawer.drawer->list());
    EXPECT_TRUE(drawer.drawer->detail()->findViewById("inner"));
    // The later list takes the place of the vertical as the detail's content, so the label in it
    // is gone. The list is found inside a detail whose own element is a vertical.
    EXPECT_FALSE(drawer.drawer->findViewById("first"));
    EXPECT_EQ(drawer.drawer->detail()->xml().name(), "vertical");
}

TEST(SlideOutNavigation, ALaterDataReplacesTheListAndMissingPartsAreLeftEmpty)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(<slideOutNavigation id="drawer">
                <list id="menu"><data><Early/></data></list>
                <data><Late/></data>
            </slideOutNavigation>)",
         {"Late"}},
        {R"(<slideOutNavigation id="drawer"/>)", {}},
    };
    for (const auto& [layout, rows] : cases) {
        Drawer drawer(layout);
        EXPECT_EQ(drawer.driver.texts(drawer.drawer->list()), rows);
        drawer.tapMenu();
        // Even with neither list nor detail declared, the drawer opens to its full 270.
        EXPECT_EQ(drawer.slide(4).back(), 270);
        // Building the component must leave its markup as it was declared, even where parts were
        // replaced or missing.
        EXPECT_EQ(drawer.drawer->xml().markup(), Xml::literal(layout).markup());
    }
}

TEST(SlideOutNavigation, ASearchLooksInTheDetailBeforeTheList)
{
    Drawer drawer(R"(<slideOutNavigation id="drawer">
                         <list id="menu"><data><Early/></data></list>
                         <vertical><label id="label_0">In the detail</label></vertical>
                     </slideOutNavigation>)");
    EXPECT_EQ(drawer.drawer->findViewById<TextField>("label_0")->text(), "In the detail");
    // The list's row answers to "label" with its row number, 0. The detail's label has the id
    // "label_0", and asking for that id as a whole must find the detail's.
    EXPECT_EQ(drawer.drawer->findViewById<TextField>("label", 0)->text(), "Early");
}

TEST(SlideOutNavigation, InASecondColumnTheDetailIsBuiltAtItsOwnOrigin)
{
    Driver driver(R"(<columns widths="100,*" border="false">
                         <label>Left</label>
                         <slideOutNavigation id="drawer" border="false">
                             <data><Today/></data>
                             <vertical><label id="note">Note</label></vertical>
                         </slideOutNavigation>
                     </columns>)",
                  {.screenWidth = 400});
    const auto drawer = driver.find<UISlideOutNavigation>("drawer");
    // A drawer at the stage's left edge would pass the checks below whatever its parts did, so the
    // test first makes sure that it stands well to the right.
    ASSERT_GT(drawer->localToGlobal({}).x, 50);
    const Point note = drawer->globalToLocal(drawer->findViewById("note")->localToGlobal({}));
    // If the column's offset were counted a second time inside the component, the note would lie
    // far beyond 20. Downwards the bar's 46 is allowed for.
    EXPECT_LT(note.x, 20);
    EXPECT_LT(note.y, 46 + 20);
}

TEST(SlideOutNavigation, ARelayoutKeepsAnOpenDrawersOffsetAndResizesItsParts)
{
    Drawer drawer;
    drawer.drawer->open(false);
    drawer.driver.resize(1024, 640);
    EXPECT_EQ(drawer.drawer->listWidth(), 512);
    EXPECT_EQ(drawer.drawer->list()->attributes().width, 508);
    // The list grows to the new width at once, but the open detail stays at the old 270. Only
    // closing and opening again takes it to 512, in steps of 128.
    EXPECT_EQ(drawer.drawer->detail()->x(), 270);
    EXPECT_EQ(drawer.drawer->navigationBar()->rightButton()->visible(), false);
    drawer.drawer->close();
    drawer.driver.frames(4);
    drawer.drawer->open();
    EXPECT_THAT(drawer.slide(4), ElementsAre(128, 256, 384, 512));
}

TEST(SlideOutNavigation, InTheFlatLookTheListTakesTheWholeDrawerAndNoShadowShows)
{
    for (const bool flat : {false, true}) {
        Drawer drawer(drawerLayout(flat ? R"(style7="true")" : ""));
        // The relayout shows that the look survives a change of size: 270 for the list in the flat
        // look, 4 less without it.
        drawer.driver.resize(320, 500);
        EXPECT_EQ(drawer.drawer->list()->attributes().width, flat ? 270 : 266);
        drawer.drawer->open(false);
        // One unit left of the open detail's edge at 270, where its shadow falls on the list. The
        // pixel is plain white only when there is no shadow.
        const Point shadow = drawer.at(269, 300);
        EXPECT_EQ(drawer.driver.pixel(shadow.x, shadow.y) == 0xFFFFFF, flat) << flat;
    }
}

TEST(SlideOutNavigation, DestroyingItInMidSlideLeavesNoTimerOrListener)
{
    Drawer drawer(drawerLayout(R"(dragOpen="true")"));
    drawer.tapMenu();
    drawer.slide(2);
    drawer.drawer->destructor();
    // The helper still holds a reference, so the detail can be read after destruction. Its x must
    // stay where the second tick left it, and no completion may follow the click.
    const double x = drawer.drawer->detail()->x();
    EXPECT_THAT(drawer.slide(4), ElementsAre(x, x, x, x));
    EXPECT_THAT(drawer.heard.take(), ElementsAre("slideOutClicked"));
    EXPECT_FALSE(drawer.drawer->hasEventListener(PointerEvent::DOWN));
    EXPECT_THAT(drawer.driver.outside().uncaught, IsEmpty());
}

}  // namespace extendedZorness
