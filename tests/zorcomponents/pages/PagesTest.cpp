/*
 * Drives stacks of pages and tabbed pages frame by frame and checks where each page stands, which
 * pages are visible and which events are sent. A change of page announces its start and the
 * change, slides for four frames if a transition was named, and then reports completion. Requests
 * and resizes that arrive during a slide wait for its end, so many tests act in mid-slide and then
 * run the frames out. The tab tests add the button bar: which tab is selected, which labels and
 * icons it shows, and how it shares the height with the pages.
 */
#include "drive/Driver.h"
#include "platform/display/Picture.h"
#include "support/Printing.h"
#include "zorcomponents/controls/UITabButton.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/pages/UITabPages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zorcomponents {

namespace {

using drive::Driver;
using testing::ElementsAre;
using testing::IsEmpty;

// The positions expected below follow from this size: a quarter of the width is 100 and a quarter
// of the height is 150.
constexpr Device SCREEN{.screenWidth = 400, .screenHeight = 600};

/// A stack of four pages, each a frame of its own colour.
struct Stack {
    // The start event is listened for on the stage, so it has to travel up from the pages, while
    // the other two are heard on the pages themselves. The handlers keep a pointer to this object,
    // so it must stay where it was built.
    explicit Stack(std::string_view options = "")
        : driver(fmt::format(R"(<pages id="stack" {}>
                                    <frame id="a" background="#FF0000"/>
                                    <frame id="b" background="#00FF00"/>
                                    <frame id="c" background="#0000FF"/>
                                    <frame id="d" background="#FFFF00"/>
                                </pages>)",
                             options),
                 SCREEN)
    {
        driver.stage()->addEventListener(UIPages::STARTING, Handler([this] { heard.push_back("starting"); }));
        pages->addEventListener(Event::CHANGE, Handler([this] { heard.push_back("change"); }));
        pages->addEventListener(UIPages::COMPLETE, Handler([this] { heard.push_back("complete"); }));
    }

    // Runs the slide to its end, so that the next step meets a stack at rest and is not put off.
    void go(int page, std::string_view transition)
    {
        pages->goToPage(page, transition);
        driver.frames(UIPages::STEPS);
    }

    // The place on the screen, which includes any offset that a slide has given the page.
    Point placeOf(int page) const { return pages->pages()[page]->localToGlobal({}); }

    // Joins the numbers of the visible pages: "01" means that page 1 lies over a page 0 that still
    // shows.
    std::string shown() const
    {
        std::string numbers;
        for (int i = 0; i < 4; ++i)
            numbers += pages->pages()[i]->visible() ? std::to_string(i) : "";
        return numbers;
    }

    Driver driver;
    // Found through the driver, which must therefore be declared before it.
    Ref<UIPages> pages = driver.find<UIPages>("stack");
    std::vector<std::string> heard;
};

std::vector<bool> selectedTabs(Driver& driver)
{
    std::vector<bool> states;
    for (const auto& tab : driver.all<UITabButton>())
        states.push_back(tab->state());
    return states;
}

}  // namespace

TEST(Pages, EachTransitionMovesBothPagesAsItShould)
{
    // The places are those of the new page 1: at once after the call, after one frame and at the
    // end. The last two fields give the x at which the old page 0 ends and the pages still
    // visible.
    struct Case {
        std::string_view options, transition;
        Point start, afterOneFrame, end;
        double oldEnd;
        std::string_view shown;
    };
    // Without easing a slide takes four equal steps, so 400 becomes 300 after one frame. The
    // "Over" kinds move the lower page by just a fifth of the width, 80. The default drawer is 220
    // high: it ends at 600 - 220 = 380 and its first step is 220 / 4 = 55, giving 545. Pages that
    // rise leave page 0 visible and in place. Easing starts more slowly, at 350, unless both of
    // its ends are set to 0.
    const Case cases[] = {
        {"", "left", {400, 0}, {300, 0}, {0, 0}, -400, "1"},
        {"", "right", {-400, 0}, {-300, 0}, {0, 0}, 400, "1"},
        {"", "leftOver", {400, 0}, {300, 0}, {0, 0}, -80, "1"},
        {"", "rightOver", {-80, 0}, {-60, 0}, {0, 0}, 400, "1"},
        {"", "up", {0, 600}, {0, 450}, {0, 0}, 0, "01"},
        {"", "drawerUp", {0, 600}, {0, 545}, {0, 380}, 0, "01"},
        {R"(slideOver="true")", "left", {400, 0}, {300, 0}, {0, 0}, -80, "1"},
        {R"(easing="true")", "left", {400, 0}, {350, 0}, {0, 0}, -400, "1"},
        {R"(easing="true" easeIn="0" easeOut="0")", "left", {400, 0}, {300, 0}, {0, 0}, -400, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.options, c.transition));
        Stack stack(c.options);
        stack.pages->goToPage(1, c.transition);
        // The new page is put at its starting place within the call itself, before a frame has
        // run.
        EXPECT_EQ(stack.placeOf(1), c.start);
        stack.driver.frames(1);
        EXPECT_EQ(stack.placeOf(1), c.afterOneFrame);
        stack.driver.frames(2);
        // After three of the four frames the change has been announced, but completion must wait
        // for the last one.
        EXPECT_THAT(stack.heard, ElementsAre("starting", "change"));
        stack.driver.frames(1);
        EXPECT_THAT(stack.heard, ElementsAre("starting", "change", "complete"));
        EXPECT_EQ(stack.placeOf(1), c.end);
        EXPECT_NEAR(stack.placeOf(0).x, c.oldEnd, 1e-9);
        EXPECT_EQ(stack.shown(), c.shown);
    }
}

TEST(Pages, APlainChangeIsOverAtOnceAndPointlessOnesSendNothing)
{
    Stack stack;
    // Nothing comes before page 0, page 0 is already shown, and page 4 is one past the last. None
    // of these calls may send an event.
    stack.pages->previousPage();
    stack.pages->goToPage(0, "left");
    stack.pages->goToPage(4);
    EXPECT_FALSE(stack.pages->goToPageId("missing"));
    EXPECT_THAT(stack.heard, IsEmpty());

    EXPECT_TRUE(stack.pages->goToPageId("d"));
    // Page 3 is the last, so this adds nothing to the three events. Those came without a single
    // frame, since no transition was named.
    stack.pages->nextPage();
    EXPECT_THAT(stack.heard, ElementsAre("starting", "change", "complete"));
    EXPECT_EQ(stack.shown(), "3");
}

TEST(Pages, ASlidePutsOffTheLatestChangeAndRelayoutWhichTheScreenHearsOf)
{
    Stack stack;
    // Page 2 is put off while this slide runs, and the request for page 3 then replaces it.
    // Neither page 4, which does not exist, nor nextPage displaces that one.
    stack.pages->goToPage(1, "left");
    stack.pages->goToPage(2);
    stack.pages->goToPage(3, "left");
    stack.pages->goToPage(4);
    stack.pages->nextPage();
    EXPECT_EQ(stack.pages->pageNumber(), 1);
    EXPECT_EQ(stack.pages->pageToCome(), 3);
    stack.driver.resize(300, 600);
    stack.driver.resize(200, 600);
    // Both resizes wait as well: the layout keeps its 400 until the slide ends, and then the
    // latest width, 200, counts.
    EXPECT_EQ(stack.pages->attributes().width, 400);

    double widthAtCompletion = 0;
    double widthAnnounced = 0;
    // Both listeners read the width at the moment of the event, which proves that the new layout
    // is in place before completion and resize are announced.
    stack.pages->addEventListener(UIPages::COMPLETE,
                                  Handler([&] { widthAtCompletion = stack.pages->attributes().width; }));
    UI::uiLayer()->parent()->addEventListener(UI::RESIZED,
                                              Handler([&] { widthAnnounced = stack.pages->attributes().width; }));
    stack.driver.frames(4);
    EXPECT_EQ(widthAtCompletion, 200);
    EXPECT_EQ(widthAnnounced, 200);
    // The change that was put off starts in the same frame that completes the first slide. It
    // needs four more frames of its own.
    EXPECT_THAT(stack.heard, ElementsAre("starting", "change", "complete", "starting", "change"));
    stack.driver.frames(4);
    EXPECT_EQ(stack.placeOf(3), (Point{0, 0}));
    EXPECT_EQ(stack.shown(), "3");
}

/// What a listener of the slide's end asks for comes after what was asked during the slide.
TEST(Pages, AChangeAskedAsTheSlideEndsTakesThePlaceOfTheOnePutOff)
{
    Stack stack;
    stack.pages->goToPage(1, "left");
    stack.pages->goToPage(2, "left");
    // This replaces the request for page 2 that was made during the slide. The listener runs again
    // when page 3 completes, but asking for the page already shown sends nothing, so it does not
    // go round forever.
    stack.pages->addEventListener(UIPages::COMPLETE, Handler([&] { stack.pages->goToPage(3); }));
    stack.driver.frames(8);
    EXPECT_EQ(stack.pages->pageToCome(), 3);
    EXPECT_EQ(stack.shown(), "3");
}

TEST(Pages, ARisenPageHoldsTheStackUntilItIsDismissed)
{
    Stack stack;
    stack.go(1, "");
    stack.go(2, "up");
    // While page 2 is risen, steps forward and back are both ignored.
    stack.pages->nextPage();
    stack.pages->previousPage();
    EXPECT_EQ(stack.pages->pageNumber(), 2);

    // Dismissing a risen page means going to that same page with "down". It sinks by a quarter of
    // the height in each frame, 600 / 4 = 150.
    stack.pages->goToPage(2, "down");
    stack.driver.frames(1);
    EXPECT_EQ(stack.placeOf(2), (Point{0, 150}));
    stack.driver.frames(3);
    stack.pages->nextPage();
    EXPECT_EQ(stack.pages->pageNumber(), 1);
    EXPECT_EQ(stack.shown(), "1");
}

TEST(Pages, OnlyTheCurrentPageIsLeftShowing)
{
    // Each step is played to its end before the next. Whatever the path, the current page must be
    // the sole visible one and stand at the origin.
    struct Case {
        std::vector<std::pair<int, std::string_view>> steps;
        int current;
    };
    // An unknown transition, or "down" on a page that never rose, changes nothing. Pages risen
    // over one another are dismissed one by one, yet raising the same page twice needs one
    // dismissal. Going to another page directly clears a risen page or drawer too.
    const Case cases[] = {
        {{{0, "unknown"}}, 0},
        {{{0, "down"}}, 0},
        {{{2, "up"}, {2, "down"}, {2, "left"}}, 2},
        {{{2, ""}, {3, "up"}, {3, "down"}, {0, "right"}}, 0},
        {{{2, ""}, {3, "up"}, {0, "right"}}, 0},
        {{{2, ""}, {3, "up"}, {2, ""}}, 2},
        {{{1, "drawerUp"}, {2, ""}}, 2},
        {{{1, "up"}, {2, "up"}, {2, "down"}, {1, "down"}}, 0},
        {{{1, "up"}, {1, "up"}, {1, "down"}}, 0},
        {{{1, "up"}, {0, "down"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.steps));
        Stack stack;
        for (const auto& [page, transition] : c.steps)
            stack.go(page, transition);
        EXPECT_EQ(stack.pages->pageNumber(), c.current);
        EXPECT_EQ(stack.shown(), std::to_string(c.current));
        EXPECT_EQ(stack.placeOf(c.current), Point());
    }
}

TEST(Pages, ADrawerShadesWhatIsAboveItAndKeepsItsPlace)
{
    Stack stack(R"(drawerHeight="100")");
    // After the resize the drawer's top is at 500 - 100 = 400, so the pixels at 398 and 401 lie on
    // either side of its edge. The red page above is darkened to three fifths: 0xFF, or 255,
    // becomes 153, or 0x99.
    stack.go(1, "drawerUp");
    stack.driver.resize(400, 500);
    EXPECT_EQ(stack.driver.pixel(200, 10), 0x990000u);
    EXPECT_EQ(stack.driver.pixel(200, 398), 0x000000u);
    EXPECT_EQ(stack.driver.pixel(200, 401), 0x00FF00u);

    stack.pages->goToPage(1, "drawerDown");
    // The shade goes as soon as the dismissal begins, before the drawer has moved.
    EXPECT_EQ(stack.driver.pixel(200, 10), 0xFF0000u);
    stack.driver.frames(1);
    // On its way down the drawer moves by a quarter of the stack's height, not of its own: 400 +
    // 500 / 4 = 525.
    EXPECT_EQ(stack.placeOf(1).y, 525);
    stack.driver.frames(3);
    EXPECT_EQ(stack.shown(), "0");
}

TEST(Pages, LazyPagesAreBuiltWhenShownAndInsetByTheirTag)
{
    Driver driver(R"(<pages id="stack" lazyRender="true" recycle="true">
                         <data/>
                         <button id="first" goTo="second">Go</button>
                         <label id="second" border="false">Second</label>
                         <list id="third"/>
                     </pages>)");
    auto pages = driver.find<UIPages>("stack");
    // The data tag is not counted as a page.
    EXPECT_EQ(pages->pages().size(), 3u);
    EXPECT_FALSE(pages->findViewById("second"));
    // The button is inset by 10 on both axes. The label below opts out with border="false", and
    // the list gets no inset without asking.
    EXPECT_EQ(pages->findViewById("first")->localToGlobal({}), (Point{10, 10}));

    // The button's goTo leads to the second page. The first is then recycled and can no longer be
    // found, while the second is built at this point.
    driver.tap(driver.find("first"));
    EXPECT_FALSE(pages->findViewById("first"));
    EXPECT_EQ(pages->findViewById("second")->localToGlobal({}), Point());
    pages->nextPage();
    EXPECT_EQ(pages->findViewById("third")->localToGlobal({}), Point());
}

TEST(Pages, RecyclingAPageStopsWhateverMovesOnIt)
{
    const std::string items = "<data><A/><B/><C/><D/><E/><F/><G/><H/></data>";
    // The third string is built explicitly because all elements of a braced list must have one
    // type, and the joined strings are already std::string. The picker view takes the item list
    // nested in a second data tag, as its one column.
    for (const std::string& page : {"<picker id='moving'>" + items + "</picker>",
                                    "<pickerView id='moving'><data>" + items + "</data></pickerView>",
                                    std::string("<viewFlipper id='moving'><frame background='0'/></viewFlipper>")}) {
        Driver driver("<pages id='stack' lazyRender='true' recycle='true'>" + page + "<frame/></pages>");
        // Held here so that the view can still be examined after its page has been recycled.
        const auto moving = driver.find("moving");
        driver.drag({200, 100}, {150, 50}, 2);
        driver.frames(1);
        // Listening starts after the drag, so that what the drag itself sent does not count. From
        // here on even a change or stop report caused by the recycling would fail the test.
        driver.listen("moving", Event::CHANGE);
        driver.listen("moving", "scrollStopped");

        driver.find<UIPages>("stack")->nextPage();
        driver.frames(200);
        EXPECT_FALSE(moving->stage());
        EXPECT_THAT(driver.events(), IsEmpty()) << page;
    }
}

TEST(Pages, ADestroyedStackStopsSliding)
{
    Stack stack;
    stack.pages->goToPage(1, "left");
    // Ends the stack in mid-slide: the frames that follow must not bring the completion event.
    stack.pages->destructor();
    stack.driver.frames(10);
    EXPECT_THAT(stack.heard, ElementsAre("starting", "change"));
}

TEST(TabPages, OnlyAReleaseOnThePressedTabChangesThePage)
{
    Driver driver(R"(<tabPages id="tabs"><frame/><frame/><frame/></tabPages>)", {.screenWidth = 300});
    auto tabs = driver.find<UITabPages>("tabs");
    // Three tabs share 300 pixels, 100 each, and the middle one reaches half a pixel further on
    // both sides: 99.5 to 200.5.
    EXPECT_EQ(driver.find("1")->x(), 99.5);
    EXPECT_EQ(driver.find("1")->width(), 101);
    // Without a data tag the tabs are labelled with their page numbers.
    EXPECT_THAT(driver.texts(), ElementsAre("0", "1", "2"));

    // Pressed on the middle tab and released on the last one, which selects neither.
    driver.drag({150, 620}, {250, 620});
    EXPECT_EQ(tabs->pageNumber(), 0);
    driver.tap(250, 620);
    EXPECT_EQ(tabs->pageNumber(), 2);

    tabs->goToPage(0);
    // goToPage changes the page but leaves the selected tab as it was; setting pageNumber moves
    // both.
    EXPECT_THAT(selectedTabs(driver), ElementsAre(false, false, true));
    tabs->pageNumber(1);
    EXPECT_THAT(selectedTabs(driver), ElementsAre(false, true, false));
}

TEST(TabPages, TextsAndIconsFollowTheDensity)
{
    // Each icon is as wide as its name says, so the width measured on the screen tells which one
    // was chosen.
    for (int size : {10, 20, 30, 40})
        PictureClass::define(fmt::format("Icon{}", size), make<BitmapData>(size, size));

    struct Case {
        double dpi;
        std::vector<std::string> texts;
        int icon;
    };
    // At 120 dpi the 160 set is used, and its single tab leaves page 1 labelled with its number.
    // The higher densities all use the 480 set, where the tag name "Second" serves as a label and
    // "Surplus" has no page, so no tab. 240 takes the hdpi icon and 480 the xxhdpi one, while 320
    // has no icon of its own and falls back on image.
    for (const Case& c : {Case{120, {"Low", "1"}, 10}, Case{240, {"High", "Second"}, 20},
                          Case{320, {"High", "Second"}, 40}, Case{480, {"High", "Second"}, 30}}) {
        SCOPED_TRACE(c.dpi);
        Driver driver(R"(<tabPages>
                             <data size="160dpi"><tab label="Low" mdpi="Icon10" hdpi="Icon20"/></data>
                             <data size="480DPI">
                                 <tab label="High" mdpi="Icon10" hdpi="Icon20" xxhdpi="Icon30" image="Icon40"/>
                                 <Second/>
                                 <Surplus/>
                             </data>
                             <frame/>
                             <frame/>
                         </tabPages>)",
                      {.dpi = c.dpi});
        EXPECT_EQ(driver.texts(), c.texts);
        EXPECT_NEAR(driver.all<Bitmap>().at(0)->getBounds(nullptr).width, c.icon, 1e-6);
    }
}

TEST(TabPages, AFullPageHidesTheBarUntilItIsLeft)
{
    Driver driver(R"(<tabPages id="tabs"><data/><frame id="part"/><frame id="full" fullPage="true"/></tabPages>)");
    auto tabs = driver.find<UITabPages>("tabs");
    // An ordinary page ends where the bar begins; the full page takes the whole 640.
    EXPECT_EQ(driver.find<ZorSprite>("part")->attributes().height, tabs->buttonBar()->y());
    EXPECT_EQ(driver.find<ZorSprite>("full")->attributes().height, 640);

    tabs->goToPage(1, "up");
    driver.frames(4);
    EXPECT_FALSE(tabs->buttonBar()->visible());
    EXPECT_EQ(tabs->pages()[1]->y(), 0);
    // The bar is back as soon as the dismissal starts, without waiting for a frame.
    tabs->goToPage(1, "down");
    EXPECT_TRUE(tabs->buttonBar()->visible());
}

TEST(TabPages, AResizeDuringASlideEndsAsOneAtRest)
{
    Driver driver(R"(<tabPages id="tabs"><frame/><frame id="page"/></tabPages>)");
    auto tabs = driver.find<UITabPages>("tabs");
    tabs->goToPage(1, "left");
    // Comes during the slide, so the pages get their new layout when it ends; they must then fit
    // the bar exactly.
    driver.resize(300, 500);
    driver.frames(4);
    const double barTop = tabs->buttonBar()->y();
    EXPECT_EQ(driver.find<ZorSprite>("page")->attributes().height, barTop);
    EXPECT_EQ(driver.find("1")->x(), 150);

    // A second resize, at rest and with the same height, must find the bar where the put-off
    // layout left it.
    driver.resize(301, 500);
    EXPECT_EQ(tabs->buttonBar()->y(), barTop);
}

}  // namespace zorcomponents
