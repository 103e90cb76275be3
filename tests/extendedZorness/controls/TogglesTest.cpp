/*
 * Tests check boxes, radio buttons, ticks and touch areas by building a layout from markup, acting
 * on it with a finger or from code, and reading back states, texts, events and pixels. The fixture
 * holds only the driver, so controls are looked up by id when needed, and a new `open` makes
 * earlier lookups stale. Events separate the two ways of changing a toggle: a finger's release
 * sends `change`, while a change from code does not. Radio buttons also tell their group through a
 * second event, which is sent when one is selected in either way.
 */
#include "drive/Driver.h"
#include "extendedZorness/controls/UICheckBox.h"
#include "extendedZorness/controls/UIRadioButton.h"
#include "extendedZorness/controls/UITouch.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"
#include "widgets/overlay/MyEvent.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIWindow.h"

#include <optional>

namespace extendedZorness {
namespace {

using drive::Driver;
using support::stageBox;
using support::Texts;

/// Inside the full-size box's state tick, clear of its edges and of the shadow tick.
constexpr Point ON_TICK{7, 18};

class Toggles : public testing::Test {
protected:
    void open(const std::string& content)
    {
        // Without a border the content starts at the stage's corner, so fixed points such as (13,
        // 13) fall on the first control's box.
        drive::openLayout(*driver.stage(), "<vertical border='false'>" + content + "</vertical>");
    }

    // Also finds radio buttons, which can be used as check boxes here; a test that needs more than
    // that casts the result.
    Ref<UICheckBox> box(std::string_view id = "box") const { return driver.find<UICheckBox>(id); }

    /// The states of the radio buttons a, b and c, as 0 and 1.
    std::string radios() const
    {
        // For example "010" means that only b is selected.
        std::string states;
        for (const char* id : {"a", "b", "c"})
            states += box(id)->state() ? '1' : '0';
        return states;
    }

    Driver driver;
};

TEST_F(Toggles, ATapOnTheBoxOrTheLabelFlipsACheckBoxAndAPressThatWandersOffDoesNot)
{
    open("<checkBox id='box'>Remember me</checkBox>");
    support::EventLog log(box(), {"change"});
    const Point label = Driver::centreOf(box()->label());

    driver.tap(13, 13);
    EXPECT_TRUE(box()->state());
    driver.tap(label.x, label.y);
    EXPECT_FALSE(box()->state());
    EXPECT_EQ(log.take(), "change change");

    // The press starts on the box but ends far away, so it must not count. The tap that follows at
    // the same far point shows that no half-finished press is left to be completed there.
    driver.down(13, 13);
    driver.move(200, 300);
    driver.up(200, 300);
    driver.tap(200, 300);
    EXPECT_FALSE(box()->state());

    box()->state(true);
    EXPECT_TRUE(box()->state());
    EXPECT_EQ(log.take(), "");
}

TEST_F(Toggles, InsideAScrollerATapActsOnceAndADragChangesNothing)
{
    for (const char* tag : {"checkBox", "radioButton"}) {
        drive::openLayout(*driver.stage(), std::string("<scrollVertical><vertical><") + tag + " id='box'>Box</" + tag +
                                               "><label height='2000'>Tall</label>" + "</vertical></scrollVertical>");
        support::EventLog log(box(), {"change"});
        const Point middle = Driver::centreOf(box());

        // A press held still for three frames must still act, and only once, although the scroller
        // sees it as well.
        driver.drag(middle, middle, 3);
        EXPECT_TRUE(box()->state()) << tag;
        EXPECT_EQ(log.take(), "change") << tag;

        // Switches off again without an event, so the drag starts from a known state and an empty
        // log.
        box()->state(false);
        driver.drag(middle, middle + Point{0, 100}, 10);
        EXPECT_FALSE(box()->state()) << tag;
        EXPECT_EQ(log.take(), "") << tag;
    }
}

TEST_F(Toggles, TheCompactLookShrinksTheBoxTheGapAndTheTicks)
{
    // The box is 26 px and the gap 10, or 18 px and 4 in the compact look, so the label starts at
    // 36 or 22. Of the values tried, only 'false' keeps the full size; an empty `alt` counts as
    // set.
    const struct {
        const char* attributes;
        double labelX;
        double tickScale;
    } looks[] = {{"", 36, 1}, {"alt='yes'", 22, 18.0 / 26}, {"alt='false'", 36, 1}, {"alt=''", 22, 18.0 / 26}};
    for (const auto& look : looks) {
        open(std::string("<checkBox id='box' ") + look.attributes + ">Box</checkBox>");
        EXPECT_EQ(box()->label()->x(), look.labelX) << look.attributes;
        const double side = look.labelX == 36 ? 26 : 18;
        // The label is centred on the box, but one that is taller than the box stays at 0 instead
        // of moving above the top edge.
        EXPECT_EQ(box()->label()->y(), std::max((side - box()->label()->height()) / 2, 0.0)) << look.attributes;
        for (const auto& tick : driver.all<UITick>(box()))
            EXPECT_DOUBLE_EQ(tick->scaleX(), look.tickScale) << look.attributes;
        EXPECT_EQ(stageBox(box()).width, box()->label()->x() + box()->label()->width());
    }
}

TEST_F(Toggles, TheTickTakesTheOnColourAndTheDarkenedBoxColourWhenOff)
{
    // Each pair holds the colour when on, then the colour when off. The off colour is the box
    // colour with 90 taken from each channel: DD, EE, FF become 83, 94, A5.
    const std::pair<const char*, std::pair<Rgb, Rgb>> cases[] = {
        {"", {0xFFF999, 0xA2A2A2}},
        {"background='#DDEEFF,#2E7D32'", {0x2E7D32, 0x8394A5}},
    };
    for (const auto& [attributes, colours] : cases) {
        open(std::string("<checkBox id='box' ") + attributes + "/>");
        EXPECT_EQ(driver.pixel(ON_TICK.x, ON_TICK.y), colours.second) << attributes;
        box()->state(true);
        EXPECT_EQ(driver.pixel(ON_TICK.x, ON_TICK.y), colours.first) << attributes;
    }
}

TEST_F(Toggles, TheContentBecomesTheLabelAndNewTextIsCentredAgain)
{
    // Content without text gives a label of a single space, not an empty one, whether the element
    // is empty or holds only an empty tag.
    const std::pair<const char*, const char*> cases[] = {
        {"Plain &amp; simple", "Plain & simple"},
        {"<b>Bold</b> and plain", "Bold and plain"},
        {"", " "},
        {"<b/>", " "},
    };
    for (const auto& [content, shown] : cases) {
        open(std::string("<checkBox id='box'>") + content + "</checkBox>");
        EXPECT_EQ(box()->label()->text(), shown) << content;
    }
    open("<checkBox id='box'><b>Bold</b></checkBox>");
    EXPECT_TRUE(box()->label()->getTextFormat(0, 1).bold.value_or(false));

    // Text of this size is taller than the 26 px box, so the label sits at 0. The shorter text set
    // next must be centred afresh.
    box()->htmlText("<font size='60'>Big</font>");
    EXPECT_EQ(box()->label()->y(), 0);
    // `text` takes its argument literally, so the tags show as characters, unlike with `htmlText`.
    box()->text("<b>small</b>");
    EXPECT_EQ(box()->label()->text(), "<b>small</b>");
    EXPECT_DOUBLE_EQ(box()->label()->y(), std::max((26 - box()->label()->height()) / 2, 0.0));
}

TEST_F(Toggles, TheLastRadioButtonBuiltSelectedWins)
{
    // A group may start with nothing selected. When two are marked, as in the third case, building
    // c deselects a.
    const std::pair<std::array<const char*, 3>, const char*> cases[] = {
        {{"true", "", ""}, "100"},
        {{"", "true", ""}, "010"},
        {{"true", "", "true"}, "001"},
        {{"", "", ""}, "000"},
    };
    for (const auto& [states, expected] : cases) {
        std::string content;
        // Indexing the literal "abc" gives the one-letter id for each button.
        for (int i = 0; i < 3; ++i)
            content += std::string("<radioButton id='") + "abc"[i] + "' state='" + states[i] + "'/>";
        open(content);
        EXPECT_EQ(radios(), expected) << content;
    }
}

TEST_F(Toggles, AReleaseSelectsARadioButtonWhateverItsStateAndTellsOnlyIt)
{
    open("<horizontal id='group'><radioButton id='a' state='true'>A</radioButton><radioButton id='b'>B</radioButton>"
         "<radioButton id='c'>C</radioButton></horizontal>");
    support::EventLog logA(box("a"), {"change"});
    support::EventLog logB(box("b"), {"change"});
    std::vector<std::string> toggled;
    auto listener = make<Object>();
    // The listener sits on the container, not on a button, and finds out which button was selected
    // from the event's first parameter. The local `listener` keeps the object alive that is
    // registered by raw pointer.
    driver.find("group")->addEventListener(UIRadioButton::TOGGLE, listener.get(), [&](const Event& event) {
        toggled.push_back(dynamic_cast<const MyEvent&>(event).parameters()[0].object<DisplayObject>()->name());
    });

    driver.tap(Driver::centreOf(box("b")).x, 13);
    EXPECT_EQ(radios(), "010");
    // A second tap on the selected button leaves it on, yet still sends both events. Button a,
    // which lost its selection to the first tap, hears nothing.
    driver.tap(Driver::centreOf(box("b")).x, 13);
    EXPECT_EQ(radios(), "010");
    EXPECT_EQ(logB.take(), "change change");
    EXPECT_EQ(logA.take(), "");
    EXPECT_EQ(toggled, (Texts{"b", "b"}));

    // Selecting from code tells the group but sends no `change`. Deselecting, by either call
    // below, tells nobody, so only "c" joins the list.
    box("c")->state(true);
    EXPECT_EQ(radios(), "001");
    box("c")->state(false);
    as<UIRadioButton>(box("a").get())->clearState();
    EXPECT_EQ(radios(), "000");
    EXPECT_EQ(toggled, (Texts{"b", "b", "c"}));
    EXPECT_EQ(logA.take() + logB.take(), "");
}

TEST_F(Toggles, RadioButtonsOfOneGroupNameAreOneGroupInAnyLayout)
{
    open("<radioButton id='a' group='sizes' state='true'/><radioButton id='b' group='sizes'/>"
         "<radioButton id='c' group='other' state='true'/>");
    // Building d deselects a, although d lives in a pop-up. Button c belongs to another group and
    // stays on, which gives "001".
    auto window = UI::createPopUp(Xml::parse("<vertical><radioButton id='d' group='sizes' state='true'/></vertical>"));
    auto d = window->findViewById<UIRadioButton>("d");
    EXPECT_EQ(radios(), "001");
    EXPECT_TRUE(d->state());

    box("b")->state(true);
    EXPECT_FALSE(d->state());
    EXPECT_EQ(radios(), "011");

    // Replacing the layout leaves d usable, and the new buttons join it in the group of the same
    // name: selecting a switches d off.
    open("<radioButton id='a' group='sizes'/><radioButton id='b' group='sizes'/><radioButton id='c'/>");
    d->state(true);
    EXPECT_EQ(radios(), "000");
    box("a")->state(true);
    EXPECT_FALSE(d->state());
}

TEST_F(Toggles, ATickIsSwitchedByItsTextAndTakesNoPresses)
{
    auto tick = make<UITick>(driver.stage(), 10, 10, 0xFF0000);
    EXPECT_EQ(driver.pixel(13, 25), 0xFF0000U);
    for (const auto& [text, visible] : {std::pair{"false", false}, {"true", true}, {"", true}, {"no", true}}) {
        // Hides the tick first, so that a visible result must come from the text under test. Only
        // "false" hides it; an empty text and "no" both show it.
        tick->text("false");
        tick->text(text);
        EXPECT_EQ(tick->visible(), visible) << text;
    }
    tick->fill(Value(false));
    EXPECT_FALSE(tick->visible());
    tick->fill(Value(true));
    tick->colour(0x00FF00);
    EXPECT_EQ(driver.pixel(13, 25), 0x00FF00U);
    EXPECT_FALSE(tick->mouseEnabled());
}

TEST_F(Toggles, ATouchAreaShowsItsSecondLookOnlyWhileAFingerIsDown)
{
    open("<columns widths='50%,50%' border='false'><label>Left</label>"
         "<touch id='touch'><label>Up</label><label>Down</label></touch></columns>");
    auto touch = driver.find<UITouch>("touch");
    EXPECT_EQ(driver.texts(touch), (Texts{"Up"}));
    const auto label = driver.all<UILabel>(touch->upForm()).front();
    const Rect up = stageBox(label);
    // The stage is 360 px wide, so the second of two equal columns starts at 180.
    EXPECT_GE(up.x, 180) << "the look lies in its own column";
    EXPECT_LT(up.right(), 360);
    EXPECT_LT(up.y, 10);

    const Point middle = Driver::centreOf(label);
    driver.down(middle.x, middle.y);
    EXPECT_EQ(driver.texts(touch), (Texts{"Down"}));
    // Moving off the area does not end the press; the second look stays until the release,
    // wherever that happens.
    driver.move(10, 600);
    EXPECT_EQ(driver.texts(touch), (Texts{"Down"}));
    driver.up(10, 600);
    EXPECT_EQ(driver.texts(touch), (Texts{"Up"}));

    driver.down(middle.x, middle.y);
    // A cancel ends the press as far as the look is concerned, without a release.
    touch->touchCancel();
    EXPECT_EQ(driver.texts(touch), (Texts{"Up"}));
    EXPECT_FALSE(touch->findViewById("anything"));
}

TEST_F(Toggles, ATouchAreaWithOneLookKeepsItWhilePressedAndLaysBothOutAgain)
{
    open("<touch id='touch' alignH='fill'><label alignH='right'>Only</label></touch>");
    auto touch = driver.find<UITouch>("touch");
    driver.down(340, 10);
    EXPECT_EQ(driver.texts(touch), (Texts{"Only"}));
    driver.up(340, 10);

    driver.resize(300, 640);
    // After the resize both forms must fit the new width, not just the one in view: the
    // right-aligned label has to end near 300 instead of 360.
    for (const auto& look : {touch->upForm(), touch->downForm()}) {
        EXPECT_EQ(look->x(), 0);
        EXPECT_NEAR(stageBox(driver.all<UILabel>(look).front()).right(), 300, 3);
    }
}

TEST_F(Toggles, ATouchAreaPaintsItsBackgroundBehindEitherLookAsAFormBesideItDoes)
{
    for (const std::string style : {"false", "true"}) {
        SCOPED_TRACE(style);
        open("<columns widths='50%,50%' border='false' style7='" + style +
             "'><vertical background='#FF0000'><label>Form</label></vertical>"
             "<touch id='touch' background='#00FF00'><label>Up</label><label>Down</label></touch></columns>");
        const auto touch = driver.find<UITouch>("touch");
        const Rect look = stageBox(touch->upForm());
        // Two pixels in from the look's top right corner, where the background shows and the
        // label's text does not reach.
        const Point behind{look.right() - 2, look.y + 2};
        EXPECT_EQ(driver.pixel(2, 2), 0xFF0000U) << "the form beside it";
        EXPECT_EQ(driver.pixel(behind.x, behind.y), 0x00FF00U);

        const Point middle = Driver::centreOf(driver.all<UILabel>(touch->upForm()).front());
        // Separates this press from the one in the previous round.
        driver.wait(support::TAPS_APART_MILLISECONDS);
        driver.down(middle.x, middle.y);
        EXPECT_EQ(driver.texts(touch), (Texts{"Down"}));
        EXPECT_EQ(driver.pixel(behind.x, behind.y), 0x00FF00U) << "while pressed";
        driver.up(middle.x, middle.y);
    }
}

TEST_F(Toggles, ATouchAreaWithABackgroundIsTheSizeThatItsWidthHeightAndLabelGiveIt)
{
    constexpr Rgb GREEN = 0x00FF00;
    struct Case {
        const char* size;
        /// The area's right and bottom edges, where the label does not set them.
        std::optional<double> right, bottom;
    };
    // Without a given size the area is as large as the larger of the two labels in each direction,
    // so it does not change size when the look changes.
    for (const auto& [size, right, bottom] : {Case{"", {}, {}}, Case{"width='120' height='60'", 120, 60}}) {
        SCOPED_TRACE(size);
        open(std::string("<touch id='touch' background='#00FF00' ") + size +
             "><label>Up</label><label>Down</label></touch><checkBox id='box'>Next</checkBox>");
        const auto touch = driver.find<UITouch>("touch");
        const Rect up = stageBox(driver.all<UILabel>(touch->upForm()).front());
        const Rect down = stageBox(driver.all<UILabel>(touch->downForm()).front());
        const Rect area{0, 0, right.value_or(std::max(up.right(), down.right())),
                        bottom.value_or(std::max(up.bottom(), down.bottom()))};
        EXPECT_NEAR(stageBox(touch).width, area.width, 1);
        EXPECT_NEAR(stageBox(touch).height, area.height, 1);
        // The layout leaves 8 px between controls: an area 60 px high puts the check box at 68.
        EXPECT_NEAR(box()->y(), area.bottom() + 8, 1) << "the next control follows the area";

        const Point inside{area.right() - 2, area.bottom() - 2};
        const Point middle = Driver::centreOf(driver.all<UILabel>(touch->upForm()).front());
        // The unpressed round must come first, because the press made in the second one is held
        // until after the loop.
        for (const bool pressed : {false, true}) {
            if (pressed)
                driver.down(middle.x, middle.y);
            EXPECT_EQ(driver.pixel(inside.x, inside.y), GREEN) << pressed;
            // Four pixels out is past the area's edge but still within the 8 px gap, so the next
            // control cannot disturb the sample below.
            EXPECT_NE(driver.pixel(area.right() + 4, inside.y), GREEN) << pressed;
            EXPECT_NE(driver.pixel(inside.x, area.bottom() + 4), GREEN) << pressed;
        }
        driver.up(middle.x, middle.y);
        EXPECT_EQ(driver.texts(touch), (Texts{"Up"}));
    }
}

TEST_F(Toggles, DestroyingPressedControlsLeavesNothingListeningOnTheStage)
{
    // The layout is rebuilt for each control because clearing the layer destroys all three. The
    // press is never released, so the listener for the release has to go with the control.
    for (const char* id : {"box", "a", "touch"}) {
        open("<checkBox id='box'/><radioButton id='a'/><touch id='touch'><label>T</label></touch>");
        const Point middle = Driver::centreOf(driver.find(id));
        driver.down(middle.x, middle.y);
        UI::clear(UI::uiLayer());
        EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::UP)) << id;
    }
}

}  // namespace
}  // namespace extendedZorness
