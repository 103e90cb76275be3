/*
 * Opens whole layouts through the driver and checks what the engine makes of them: the scaled and
 * bordered screen area, the classes built for tags, the activity indicator and the pop-up windows.
 * A layout given to the driver is built at once, so settings, added tags and pictures have to be
 * in place before the driver is created. The tests then resize the stage or call UI functions and
 * read positions, pixels and events. The PopUps fixture keeps one button behind its windows, whose
 * clicks tell whether the interface is blocked.
 */
#include "drive/Driver.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UIActivity.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/controls/UISpacer.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIWindow.h"
#include "zorcomponents/lists/UIList.h"
#include "zorcomponents/pages/UIBackButton.h"

namespace zorcomponents {

namespace {

using namespace support;
using drive::Driver;
using testing::HasSubstr;

// The conversion to Rect keeps the area alone, so it can be compared with plain numbers.
Rect screenRectangle()
{
    return UI::attributes();
}

// The attributes text is pasted into the root tag, so a case can change how the layout itself asks
// to be scaled.
struct DensityCase {
    const char* name;
    double dpi;
    const char* attributes;
    double scale;
};

class Density : public testing::TestWithParam<DensityCase> {};

TEST_P(Density, ScalesTheInterfaceByTheNearestQuarter)
{
    const double scale = GetParam().scale;
    Driver driver(std::string(R"(<vertical border="false" )") + GetParam().attributes +
                      R"(><image id="box" alignH="right">40</image></vertical>)",
                  {.screenWidth = 720, .screenHeight = 1200, .dpi = GetParam().dpi});

    // Layout units are screen pixels divided by the scale. For 213 dpi the scale is 1.25, so the
    // area is 576 by 960, and the box of 40 units covers 50 pixels and begins at 720 - 50 = 670.
    EXPECT_EQ(screenRectangle(), (Rect{0, 0, 720 / scale, 1200 / scale}));
    EXPECT_EQ(stageBox(driver.find("box")), (Rect{720 - 40 * scale, 0, 40 * scale, 40 * scale}));
    EXPECT_EQ(UI::windowLayer()->scaleX(), scale);
}

// The results fit a reference of 160 dpi: 213 / 160 = 1.33 goes to the nearest quarter, 1.25, and
// 480 gives 3. A low density of 120 is not scaled below 1, and a reference of 320 in the layout
// halves the 3 to 1.5. The last argument names each case, so a failure reads as "Odd" and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Engine, Density,
                         testing::Values(DensityCase{"Low", 120, "", 1}, DensityCase{"Odd", 213, "", 1.25},
                                         DensityCase{"High", 480, "", 3},
                                         DensityCase{"OwnReference", 480, R"(dpi="320")", 1.5},
                                         DensityCase{"Off", 320, R"(autoScale="false")", 1}),
                         [](const auto& test) { return test.param.name; });

TEST(Engine, WrapsAFormInABorderAndAnnouncesEachResize)
{
    Driver driver(R"(<vertical id="form"/>)");
    HeardEvents heard(UI::uiLayer()->parent(), {UI::RESIZED});
    EXPECT_EQ(UI::uiLayer()->name(), "+");
    // The border takes 10 on each side: 360 - 20 = 340 and 640 - 20 = 620. After the resize the
    // same inset leaves 480 by 280.
    EXPECT_EQ(screenRectangle(), (Rect{10, 10, 340, 620}));
    EXPECT_EQ(positionOf(UI::findViewById("form")), (Point{10, 10}));

    driver.resize(500, 300);
    EXPECT_EQ(screenRectangle(), (Rect{10, 10, 480, 280}));
    EXPECT_EQ(heard.take(), Texts{"resized"});
}

TEST(Engine, ARootOfTheTagTableIsNotWrappedAndTheNextLayoutReplacesIt)
{
    Driver driver(R"(<button id="root">Hello</button>)");
    const auto first = UI::uiLayer();
    const auto screen = first->parent();
    // The number of layers is taken before the second layout, so that one left behind by the
    // replacement would show as a surplus.
    const int layers = screen->numChildren();
    EXPECT_EQ(UI::findViewById("root"), first);
    EXPECT_EQ(UI::findViewById("missing"), nullptr);

    UI::create(screen, Xml::literal(R"(<label id="root">Again</label>)"));
    // The resize comes after the replacement to make sure that only the new root is laid out and
    // the old one stays detached.
    driver.resize(300, 300);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(screen->numChildren(), layers);
    EXPECT_EQ(driver.texts(), Texts{"Again"});
    EXPECT_EQ(driver.pixel(200, 200), 0xFFFFFFU) << "a root that takes no presses is not thereby dimmed";
}

TEST(Engine, ADesktopTakesTheStageSizeAtOnceAndFollowsItOnlyWhenSimulating)
{
    // The flag is cleared before the driver builds the layout. The area then shows 360 by 640 from
    // the start and keeps it when the stage changes.
    UI::SIMULATION_RESIZE = false;
    Driver driver(R"(<vertical border="false"/>)", {.isDesktop = true});
    driver.resize(500, 300);
    EXPECT_EQ(screenRectangle(), (Rect{0, 0, 360, 640}));
}

TEST(Engine, TheRootSetsThePressHighlightAndMayStopFollowingADevicesResizes)
{
    UI::SIMULATION_RESIZE = false;
    Driver driver(R"(<list id="list" clickColour="#00FF00" autoResize="false"/>)");
    const auto list = driver.find<UIList>("list");
    list->data(Value::list({Value::record({{"label", "Row"}})}));
    // Start and end are the same point, so the finger rests on the row and the list sees a press,
    // not a scroll. The press is held while the pixel is read, and is let go before the resize.
    driver.dragWithoutRelease({300, 20}, {300, 20}, 10);
    EXPECT_EQ(driver.pixel(300, 20), 0x00FF00U);
    driver.up(300, 20);

    driver.resize(500, 300);
    EXPECT_EQ(screenRectangle(), (Rect{0, 0, 360, 640}));
}

TEST(Engine, ExtendAddsTagsButReplacesNone)
{
    // The tag "button" is already taken, so this entry has no effect on it, whereas "space" is new
    // and gets its class.
    UI::extend({{"button", factory<UISpacer>}, {"space", factory<UISpacer>}});
    Driver driver(R"(<vertical><button id="a"/><space id="b"/></vertical>)");
    EXPECT_TRUE(driver.find<UIButton>("a"));
    EXPECT_TRUE(driver.find<UISpacer>("b"));
}

TEST(Engine, BuildsClassesOfTheClosedTableAndReportsOtherTags)
{
    definePicture("dot", 6, 4, 0xFF0000);
    // Unknown tags are reported while the layout is being built, so capturing has to begin before
    // the driver exists. The prefix alone does not admit a class: Timer is reported just like the
    // misspelt label.
    testing::internal::CaptureStderr();
    Driver driver(R"(<vertical border="false" xmlns:p="platform">
        <p:TextField id="field" text="Hello" height="30" alignH="fill" unknown="1"/>
        <p:Timer/> <lable/>
        <p:Bitmap id="bitmap" bitmapData="dot"/>
        <dot id="picture"/>
    </vertical>)");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("<lable>"), HasSubstr("<Timer>")));

    driver.resize(200, 300);
    EXPECT_EQ(driver.find<TextField>("field")->text(), "Hello");
    EXPECT_EQ(stageBox(driver.find("field")), (Rect{0, 0, 200, 30}));
    // The refused tags take up no room: the bitmap follows the field at 30 + 8 = 38, and the
    // picture follows the bitmap at 38 + 4 + 8 = 50.
    EXPECT_EQ(stageBox(driver.find("bitmap")), (Rect{0, 38, 6, 4}));
    EXPECT_EQ(stageBox(driver.find("picture")), (Rect{0, 50, 6, 4}));
}

TEST(Engine, AnIllFormedLayoutIsRefusedWithItsPlace)
{
    Driver driver;
    EXPECT_THAT([&] { drive::openLayout(*driver.stage(), "<vertical>\n  <label>\n</vertical>"); },
                testing::ThrowsMessage<Error>(AllOf(HasSubstr("line 3"), HasSubstr("column"))));
}

TEST(Engine, TheActivityIndicatorSpinsAtTheCentreOnlyWhileShown)
{
    Driver driver(R"(<vertical activityIndicatorColour="#FF0000"/>)");
    const auto indicator = driver.all<UIActivity>().at(0);
    EXPECT_FALSE(indicator->visible());

    // Showing twice must not count twice: the turn stays at 30 degrees a frame, 60 after two
    // frames, and a single hide is enough to stop the timer.
    UI::showActivityIndicator();
    UI::showActivityIndicator();
    // This pixel lies 14 above the centre (180, 320) and has to be read before any frame passes,
    // as the rotation would bring another spoke there.
    EXPECT_EQ(driver.pixel(180, 306), 0x9F0000U) << "the darkest spoke points up";
    driver.frames(2);
    driver.resize(200, 400);
    EXPECT_EQ(indicator->rotation(), 60);
    EXPECT_EQ(positionOf(indicator), (Point{100, 200}));

    UI::hideActivityIndicator();
    EXPECT_FALSE(indicator->visible());
    EXPECT_EQ(Clock::runningTimers(), 0);
}

class PopUps : public testing::Test {
protected:
    static Ref<UIWindow> popUp(std::string_view layout) { return UI::createPopUp(Xml::literal(layout), 200, 100); }

    /// The colour at a point of the window's own frame.
    Rgb colourAt(const UIWindow* window, double x, double y)
    {
        // Points are given relative to the window's content, so negative ones reach the part of
        // the panel above or to the left of it.
        const Point point = window->localToGlobal({x, y});
        return driver.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    bool interfaceTakesPresses()
    {
        // The wait keeps this tap from being taken together with an earlier one. Taking the clicks
        // also empties the list, so each answer concerns just the latest tap.
        driver.wait(support::TAPS_APART_MILLISECONDS);
        driver.tap(driver.find("behind"));
        return !clicks.take().empty();
    }

    // White under the shade: 0x99 is 153, which is 60% of 255.
    static constexpr Rgb SHADED = 0x999999;

    // The driver has to be declared before the listener, whose initialiser looks up the button in
    // the layout.
    Driver driver{R"(<vertical border="false"><button id="behind">Behind</button></vertical>)"};
    HeardEvents clicks{driver.find("behind"), {UIButton::CLICKED}};
};

TEST_F(PopUps, TheInterfaceIsDimmedUntilTheLastOneIsHidden)
{
    const auto first = popUp("<vertical/>");
    const auto second = popUp("<vertical/>");
    UI::hidePopUp(first);
    // The second hide of the same window must not be counted, or the interface would be released
    // while the other window is still open.
    UI::hidePopUp(first);
    EXPECT_FALSE(interfaceTakesPresses());
    EXPECT_EQ(driver.pixel(350, 630), SHADED);

    UI::removePopUp(second);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(interfaceTakesPresses());
    EXPECT_EQ(driver.pixel(350, 630), 0xFFFFFFU);

    // The window is made visible without showPopUp(), so no count goes with it. Were the hide to
    // bring the count to -1, showing it would give 0, and the next window, opened and hidden,
    // would end at 0 again and free the interface although one is still shown.
    first->visible(true);
    UI::hidePopUp(first);
    UI::showPopUp(first);
    UI::hidePopUp(popUp("<vertical/>"));
    EXPECT_FALSE(interfaceTakesPresses()) << "hiding a window that was never counted leaves no debt";
}

TEST_F(PopUps, AResizeKeepsTheShadeAndCentresThoseThatAskForIt)
{
    const auto centred = UI::createPopUp(Xml::literal("<vertical/>"));
    const auto fixed = UI::createPopUp(Xml::literal("<vertical/>"), 100, 40, 10, false);
    // Without a size a window takes 80% of the stage, 288 by 512, and is centred at (36, 64).
    EXPECT_EQ(static_cast<Rect>(centred->attributes()), (Rect{0, 0, 288, 512}));
    EXPECT_EQ(positionOf(centred), (Point{36, 64}));

    driver.resize(600, 800);
    // The centred window keeps its 288 by 512 and moves to (600 - 288) / 2 = 156 and (800 - 512) /
    // 2 = 144. The other stays at (130, 300), the centre of the former stage.
    EXPECT_EQ(positionOf(centred), (Point{156, 144}));
    EXPECT_EQ(positionOf(fixed), (Point{130, 300}));
    EXPECT_EQ(driver.pixel(595, 795), SHADED);
    EXPECT_FALSE(interfaceTakesPresses());
}

TEST_F(PopUps, ThePanelReachesBeyondTheContentInEachLook)
{
    const auto flat = popUp(R"(<vertical style7="true" background="#022C53"/>)");
    // The panel extends 10 beyond the 200 by 100 content on each side. Each window is removed
    // before the next opens, so that no earlier panel affects the pixels.
    EXPECT_EQ(flat->getBounds(flat), (Rect{-10, -10, 220, 120}));
    EXPECT_EQ(colourAt(flat, 100, -10), 0x022C53U);
    UI::removePopUp(flat);

    const auto plain = popUp(R"(<vertical alt="true" background="#000080,#000080,#00FF00,#FF0000"/>)");
    EXPECT_EQ(colourAt(plain, 100, 0), 0x000080U);
    EXPECT_EQ(colourAt(plain, 100, -10), 0x00FF00U);
    // y = 112 is just below the 110 where a panel of this size ends; more red than in the plain
    // shade shows that the fourth colour spreads outside.
    EXPECT_GT(Colour::red(colourAt(plain, 100, 112)), Colour::red(SHADED));
    UI::removePopUp(plain);

    const auto glossy =
        popUp(R"(<vertical background="#000080"><image background="#FF0000">400,10</image></vertical>)");
    // The background has no red in it, so any red here comes from the gloss laid over it.
    EXPECT_GT(Colour::red(colourAt(glossy, 100, -5)), 0);
    // The image is 400 wide. At 205 it still shows, inside the panel's edge at 210, and at 215 the
    // shade is seen instead.
    EXPECT_EQ(colourAt(glossy, 205, 5), 0xFF0000U);
    EXPECT_EQ(colourAt(glossy, 215, 5), SHADED) << "the content is clipped to the panel";
}

TEST_F(PopUps, TheButtonBarAndTheMaskFollowAResize)
{
    constexpr Rgb LINE = 0xBABABA;
    const auto window = popUp(R"(<vertical background="#000080" leftButton="No" rightButton="Yes"/>)");
    // One line runs along the top of the button bar, the other upright between the two buttons at
    // the middle of the window.
    EXPECT_EQ(colourAt(window, 30, 74), LINE);
    EXPECT_EQ(colourAt(window, 100, 90), LINE);

    window->resize(100, 200);
    // The bar starts 30 above the content's bottom, 200 - 30 = 170, and each button takes half of
    // the panel's 120, so the right one begins at -10 + 60 = 50.
    EXPECT_EQ(positionOf(window->leftButton()), (Point{-10, 170}));
    EXPECT_EQ(positionOf(window->rightButton()), (Point{50, 170}));
    EXPECT_EQ(window->mask()->getBounds(window), (Rect{-10, -10, 120, 220}));
    EXPECT_EQ(colourAt(window, 50, 150), 0x000080U);

    HeardEvents releases(window->rightButton(), {PointerEvent::UP});
    driver.tap(window->rightButton());
    EXPECT_EQ(releases.take().size(), 1U);

    // An empty text takes the left button away along with the upright line; the line along the top
    // remains.
    window->leftButtonText("");
    EXPECT_EQ(driver.texts(window), Texts{"Yes"});
    EXPECT_EQ(colourAt(window, 30, 174), LINE);
    EXPECT_EQ(colourAt(window, 50, 190), 0x000080U);
}

}  // namespace

}  // namespace zorcomponents
