/*
 * Exercises buttons, tab buttons, switches and sliders through simulated touches and reads the
 * results back from pixels, positions and events. Each test owns a Driver that draws the stage,
 * advances frames and delivers presses, moves and releases at stage coordinates. Event lists are
 * emptied as they are read, so every check covers only the gestures since the previous one.
 * Gestures, frames and checks therefore depend on their order.
 */
#include "drive/Driver.h"
#include "platform/time/Clock.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UIButtonX.h"
#include "zorcomponents/controls/UISlider.h"
#include "zorcomponents/controls/UISwitch.h"
#include "zorcomponents/controls/UITabButton.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/pages/UIPages.h"

namespace zorcomponents {

namespace {

using namespace support;
using drive::Driver;

// Clears the stage first, so one Driver can serve many buttons and a search for labels finds only
// those of the newest. The button gets a cell of 300 by 100, with the element's own attributes
// laid over it.
Ref<UIButtonX> buildButton(Driver& driver, const std::string& attributes, const std::string& text = "Go")
{
    driver.stage()->removeChildren();
    const Xml xml = Xml::literal("<button " + attributes + ">" + text + "</button>");
    return make<UIButtonX>(driver.stage(), xml, Attributes(0, 0, 300, 100).copy(xml));
}

TEST(Button, EachLookHasItsRimAndItsPressedFace)
{
    struct Case {
        std::string attributes;
        int rim;
        int face;
        int pressed;
    };
    Driver driver;
    // One channel is enough to tell the greys apart. At half height, x = 1 lies on the rim and x =
    // 20 on the face, well away from the centred text.
    const auto green = [&](int x) { return Colour::green(driver.pixel(x, 50)); };
    // With two background colours the pressed face stays at the second, 0x33, while a third colour
    // replaces it with 0x66. A list of zeros changes nothing: the last case has the same numbers
    // as the first.
    for (const auto& [attributes, rim, face, pressed] : {
             Case{R"(colour="#808080")", 104, 64, 144},
             Case{R"(colour="#808080" alt="true")", 64, 64, 144},
             Case{R"(colour="#808080" style7="true")", 128, 128, 136},
             Case{R"(background="#808080")", 128, 64, 144},
             Case{R"(background="#222222,#333333")", 0x22, 0x33, 0x33},
             Case{R"(background="#222222,#333333,#666666")", 0x22, 0x33, 0x66},
             Case{R"(colour="#808080" background="0,0,0,0,0")", 104, 64, 144},
         }) {
        SCOPED_TRACE(attributes);
        buildButton(driver, attributes + R"( alignH="fill" alignV="fill")");
        EXPECT_NEAR(green(1), rim, 2);
        EXPECT_NEAR(green(20), face, 2);
        driver.down(20, 50);
        EXPECT_NEAR(green(20), pressed, 2);
        // The finger is released far outside the button, and the face must still return to its
        // resting colour.
        driver.up(340, 500);
        EXPECT_NEAR(green(20), face, 2);
    }
}

TEST(Button, GrowsWithItsTextAndCentresItInAFixedSize)
{
    Driver driver;
    // A button has two labels, the shadow at index 0 and the text above it at index 1. The label
    // is looked up afresh on each use because every new button brings its own.
    const auto label = [&] { return driver.all<UILabel>().at(1); };

    auto button = buildButton(driver, "", "");
    EXPECT_EQ(stageBox(button), (Rect{0, 0, label()->width() + 20, label()->height() + 14}));

    button = buildButton(driver, R"(background="0,0,0,60")");
    EXPECT_EQ(positionOf(label()), (Point{20, 6}));

    button = buildButton(driver, R"(alignH="fill" height="60")");
    EXPECT_EQ(stageBox(button), (Rect{0, 0, 300, 60}));
    EXPECT_NEAR((Driver::centreOf(label()) - Point{150, 30}).length(), 0, 0.01);

    // Forty wide letters don't fit into 300, so the button outgrows the width it was told to fill
    // instead of cutting its text.
    button->text(std::string(40, 'W'));
    EXPECT_DOUBLE_EQ(button->width(), label()->width() + 20);
}

TEST(Button, TheShadowTakesItsColourFromTheButtonWhateverTheMarkupSays)
{
    Driver driver;
    const auto button = buildButton(driver, R"(colour="#D8DCE0")", R"(<font color="#FF0000"/>Go)");
    const auto labels = driver.all<UILabel>();
    EXPECT_EQ(labels.at(1)->getTextFormat().colour, 0xFF0000U);
    // A font tag recolours only the upper label. The shadow comes from the button's colour, here
    // with 0x40 taken from each channel: D8, DC and E0 become 98, 9C and A0.
    EXPECT_EQ(labels.at(0)->getTextFormat().colour, 0x989CA0U);

    button->colour(0x0011A2);
    button->text("Plain");
    // This dark colour loses 0x80 per channel, stopping at zero: A2 becomes 22 and 11 becomes 00.
    // The labels fetched earlier are checked again, so colour() and text() must update them in
    // place.
    EXPECT_EQ(labels.at(0)->getTextFormat().colour, 0x000022U);
}

TEST(Button, ASkinIsStretchedUnlessTheButtonIsThin)
{
    Driver driver;
    definePicture("red", 60, 40, 0xFF0000);
    // With alt set, the button takes the picture's own size of 60 by 40. Without it the skin fills
    // 300 by 80, which is why a pixel near the far corner is red.
    EXPECT_EQ(stageBox(buildButton(driver, R"(skin="red" alt="true")")), (Rect{0, 0, 60, 40}));

    const auto button = buildButton(driver, R"(skin="red" alignH="fill" height="80")");
    EXPECT_EQ(driver.pixel(295, 75), 0xFF0000U);

    button->skinClass(PictureClass::define("clear", make<BitmapData>(4, 4)));
    driver.down(20, 40);
    EXPECT_EQ(driver.pixel(20, 40), 0x9999FFU);
    // A skin is looked up by name among the defined pictures, so a path is refused.
    EXPECT_THROW(button->skin("../secret.png"), Error);
}

TEST(Button, ClicksOnlyWhenItsOwnPressEndsOverIt)
{
    Driver driver;
    const auto button = buildButton(driver, "");
    HeardEvents heard(button, {UIButton::CLICKED});
    driver.tap(button);
    EXPECT_EQ(heard.take(), Texts{"buttonClicked"});

    // One drag leaves the button before the release and the other starts outside and ends on it.
    // Neither counts as a click.
    driver.drag({10, 10}, {300, 300});
    driver.drag({300, 300}, {10, 10});
    // Each call interrupts a press halfway, and the release over the button must then stay silent.
    // The destructor has to come last, since the final tap checks that a destroyed button no
    // longer answers.
    for (const auto interrupt : {&UIButton::touchCancel, &UIButton::destructor}) {
        driver.down(10, 10);
        (*button.*interrupt)();
        driver.up(10, 10);
    }
    driver.tap(button);
    EXPECT_EQ(heard.take(), Texts{});
}

TEST(Button, GoToChangesTheNearestStackThatHasThePageBeforeTheClickIsHeard)
{
    Driver driver(R"(<pages id="outer">
        <pages id="inner">
            <vertical><button id="lost" goTo="nowhere"/><button id="in" goTo="both"/></vertical>
            <vertical id="both"><button id="out" goTo="far"/></vertical>
        </pages>
        <label id="both"/>
        <label id="far"/>
    </pages>)");
    std::vector<std::pair<int, int>> seen;
    for (const auto* id : {"lost", "in", "out"}) {
        // The page numbers are recorded while the click is being heard, so the test fails if the
        // page changes only afterwards.
        driver.find(id)->addEventListener(UIButton::CLICKED, [&] {
            seen.emplace_back(driver.find<UIPages>("outer")->pageNumber(), driver.find<UIPages>("inner")->pageNumber());
        });
        driver.tap(driver.find(id));
    }
    // An unknown page changes nothing. Both stacks have a page called both, and the inner one wins
    // because it is nearer. Only the outer stack has far, so the last tap moves that one to page 2
    // and leaves the inner on 1. The buttons must be tapped in this order, as out sits on the page
    // that in opens.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {2, 1}}));
}

TEST(TabButton, AReleaseSelectsOneTabOfTheBarAndTintsItsIcon)
{
    Driver driver;
    definePicture("icon", 20, 16, 0xFF0000);
    const auto bar = driver.stage()->addNew<Sprite>();
    std::vector<Ref<UITabButton>> tabs;
    for (const double x : {0, 100}) {
        tabs.push_back(make<UITabButton>(bar, x, 0, "Tab", 0x404040));
        tabs.back()->image("icon");
        tabs.back()->fixwidth(100);
    }
    // The tabs are 100 wide and start at 0 and 100, so these points hit the middle of each icon.
    // Plain red means not selected; the bluish tint means selected or pressed.
    const auto icons = [&] { return Colours{driver.pixel(50, 10), driver.pixel(150, 10)}; };
    HeardEvents heard(tabs[1], {UIButton::CLICKED});
    tabs[0]->state(true);

    // A press tints the second icon while the first tab keeps its selection. Releasing off the tab
    // takes the tint away without selecting it.
    driver.down(150, 10);
    EXPECT_EQ(icons(), (Colours{0xCCCCFF, 0xCCCCFF}));
    driver.up(150, 300);
    EXPECT_EQ(icons(), (Colours{0xCCCCFF, 0xFF0000}));

    driver.tap(150, 10);
    // Neither a new colour nor a cancelled touch may undo a selection that has been made. Tabs
    // also change without sending the button's click event.
    tabs[1]->colour(0x202020);
    tabs[1]->touchCancel();
    EXPECT_EQ(icons(), (Colours{0xFF0000, 0xCCCCFF}));
    EXPECT_EQ(heard.take(), Texts{});
}

TEST(TabButton, ATabNarrowerThanItsTextGrowsAndKeepsTheTextAndIconCentred)
{
    Driver driver;
    definePicture("icon", 20, 16, 0xFF0000);
    const auto bar = driver.stage()->addNew<Sprite>();
    const auto tab = make<UITabButton>(bar, 0, 0, "A rather wide label", 0x404040);
    tab->image("icon");
    tab->fixwidth(30);

    // The label is the tab's last child and the icon its first, so the checks depend on that
    // order.
    const auto label = tab->getChildAt(tab->numChildren() - 1).as<TextField>();
    ASSERT_TRUE(label);
    // The requested width of 30 is too small, so the tab takes the text's width plus 10 on either
    // side. The icon is 20 wide and is centred by giving it half of the remaining space.
    const double width = label->width() + 2 * 10;
    EXPECT_NEAR(tab->width(), width, 1);
    EXPECT_DOUBLE_EQ(label->x(), 10);
    EXPECT_DOUBLE_EQ(tab->getChildAt(0)->x(), (width - 20) / 2);

    tab->text("Wider still, and wider yet");
    const double wider = label->width() + 2 * 10;
    EXPECT_DOUBLE_EQ(label->x(), 10);
    EXPECT_DOUBLE_EQ(tab->getChildAt(0)->x(), (wider - 20) / 2);
}

class Switch : public testing::Test {
protected:
    /// How far the track has turned from black to red, which is where the knob is.
    double position() { return Colour::red(driver.pixel(26, 0)) / 255.0; }

    // The y value alternates between 15 and 16, so each move reaches a new point even though x
    // stays the same. The eight frames at the end let the knob finish easing before anything is
    // read.
    void dragTo(double x, int moves)
    {
        driver.down(26, 15);
        for (int move = 0; move < moves; ++move)
            driver.move(x, 15 + move % 2);
        driver.up(x, 15);
        driver.frames(8);
    }

    // Declaration order matters: the control is found in the driver's layout, and the listener is
    // attached to the control.
    Driver driver{R"(<switch id="it" outlineColour="#000000" onColour="#FF0000"/>)"};
    Ref<UISwitch> control = driver.find<UISwitch>("it");
    HeardEvents heard{control, {Event::CHANGE}};
};

TEST_F(Switch, ATapFlipsItAndTheKnobEasesOver)
{
    driver.tap(control);
    EXPECT_EQ(control->text(), "on");
    EXPECT_EQ(heard.take(), Texts{"change"});
    driver.frames(1);
    EXPECT_NEAR(position(), 0.25, 0.02);
    driver.frames(2);
    EXPECT_NEAR(position(), 0.766, 0.03);
    driver.frames(5);
    EXPECT_EQ(position(), 1);
    // Once the knob has arrived, its timer must have stopped, or it would keep running for an idle
    // switch.
    EXPECT_EQ(Clock::runningTimers(), 0);

    // Setting the text moves the knob at once, with no easing and no event, unlike a tap.
    control->text("no");
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(heard.take(), Texts{});
}

TEST_F(Switch, OnlyALongDragSetsItByTheKnob)
{
    // Up to 14 moves the gesture still counts as a tap and flips the switch, even with the knob
    // pulled over to the on side. From 15 moves the knob's side of the middle, x = 26, decides. A
    // touch that ends in the state it started from still sends one change event.
    for (const auto& [before, x, moves, after] : {std::tuple{true, 50.0, 14, false},
                                                  {true, 50.0, 15, true},
                                                  {true, 28.4, 40, true},
                                                  {false, 23.6, 40, false},
                                                  {false, 28.4, 40, true}}) {
        control->state(before);
        dragTo(x, moves);
        EXPECT_EQ(control->state(), after) << x << " " << moves;
        EXPECT_EQ(heard.take(), Texts{"change"});
    }
}

TEST(SwitchInAScroller, AScrollThatStartsOnItLeavesItAsItWasAndATapStillTurnsIt)
{
    Driver driver(R"(<scrollVertical border="false">
        <switch id="it" outlineColour="#000000" onColour="#FF0000"/><label height="2000">Below</label>
    </scrollVertical>)");
    const auto control = driver.find<UISwitch>("it");
    HeardEvents heard(control, {Event::CHANGE});

    // The knob is pulled to the right before the finger goes down the screen far enough to scroll.
    driver.dragWithoutRelease({20, 15}, {40, 17}, 10);
    driver.drag({40, 17}, {40, 200}, 10);
    // The pixel is read at a fixed place on the stage, so the scroller and the knob both need time
    // to come to rest.
    driver.frames(60);
    EXPECT_FALSE(control->state());
    EXPECT_EQ(Colour::red(driver.pixel(26, 0)), 0) << "the knob is back at the off end";
    EXPECT_EQ(heard.take(), Texts{});

    driver.tap(control);
    EXPECT_TRUE(control->state());
    EXPECT_EQ(heard.take(), Texts{"change"});
}

TEST(Slider, FollowsTheFingerWithinItsTrack)
{
    Driver driver(R"(<frame border="false"><slider id="it" x="40"/></frame>)");
    const auto slider = driver.find<UISlider>("it");
    HeardEvents heard(slider, {Event::CHANGE, Event::COMPLETE});

    // The press already sets the value and sends a change, even left of the track, where the value
    // stops at 0. Later moves are followed at any height until the release, which adds complete
    // but no further change. The move after it is ignored.
    driver.down(15, 10);
    EXPECT_EQ(slider->value(), 0);
    driver.move(300, 200);
    EXPECT_EQ(slider->value(), 1);
    driver.move(77, 200);
    driver.up(77, 200);
    driver.move(100, 10);
    EXPECT_EQ(heard.take(), (Texts{"change", "change", "change", "complete"}));

    // A new width keeps the value and repositions the slider's first child to suit it.
    slider->fixwidth(220);
    EXPECT_EQ(slider->value(), 0.25);
    EXPECT_EQ(positionOf(slider->getChildAt(0)), (Point{62, 14}));
    EXPECT_EQ(slider->theWidth(), 220);
}

TEST(Slider, ACancelUndoesThePressAndLeavesOtherSlidersAlone)
{
    Driver driver(R"(<vertical id="form" border="false">
        <slider id="pressed" value="0.25" style7="true"/><slider id="other" value="0.75" alt="true"/>
    </vertical>)");
    HeardEvents heard(driver.find("pressed"), {Event::CHANGE, Event::COMPLETE});
    driver.down(100, 10);
    // The cancel reaches both sliders through their form. The pressed one returns to 0.25, which
    // sends a second change but no complete, and the other must not be reset.
    driver.find<UIForm>("form")->touchCancel();
    driver.move(90, 10);
    driver.up(90, 10);

    EXPECT_EQ(heard.take(), (Texts{"change", "change"}));
    EXPECT_EQ(driver.find<UISlider>("pressed")->value(), 0.25);
    EXPECT_EQ(driver.find<UISlider>("other")->value(), 0.75);
}

}  // namespace

}  // namespace zorcomponents
