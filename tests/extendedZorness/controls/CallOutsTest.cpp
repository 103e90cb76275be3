/*
 * Checks call-out bars, segmented controls, drop windows and lines by showing them on a small
 * screen and reading back positions, pixels and events. Call-outs are opened from code at a stage
 * point over an empty layout, while segments and lines come from layout text. Pixel checks stand
 * beside the geometry checks, because an outline can be in the right place and still be blurred.
 * Windows stay open until something removes them or a new screen starts, so tests that show
 * several must mind what is left over.
 */
#include "base/Number.h"
#include "drive/Driver.h"
#include "extendedZorness/controls/UIDropWindow.h"
#include "extendedZorness/controls/UISegmentedControl.h"
#include "extendedZorness/engine/UIe.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"

namespace extendedZorness {

namespace {

using drive::Driver;
using support::EventLog;
using support::positionOf;
using support::stageBox;
using support::Texts;

constexpr std::string_view EMPTY_SCREEN = "<vertical/>";

TEST(CallOutBar, ATapSendsChangeAndAMomentLaterClicked)
{
    Driver driver(EMPTY_SCREEN);
    const auto bar = UIe::showCallOut(Xml::literal("<data><Cut/><item value='A &amp; B'/><Paste/></data>"), 20, 100)
                         .as<UICutCopyPaste>();
    EventLog log(bar, {"change", "clicked"});
    EXPECT_EQ(bar->value(), "");

    driver.tap(driver.findText("A & B"));
    EXPECT_EQ(log.take(), "change");
    EXPECT_EQ(bar->value(), "A & B");
    // Child 0 has a width just between the two events: it is wide after the tap and back to 0 once
    // "clicked" has been sent.
    EXPECT_GT(bar->getChildAt(0)->width(), 0);
    driver.wait(50);
    EXPECT_EQ(log.take(), "clicked");
    EXPECT_EQ(bar->getChildAt(0)->width(), 0);

    // Neither a release far below the bar nor one after a cancelled touch counts as a tap. The
    // plain tap at the same spot afterwards shows that no stale press is left behind.
    driver.down(22, 119);
    driver.up(22, 300);
    driver.down(22, 119);
    bar->touchCancel();
    driver.up(22, 119);
    EXPECT_EQ(log.take(), "");

    driver.tap(22, 119);
    EXPECT_EQ(bar->index(), 0);
}

TEST(CallOutBar, OpensBelowThePointOrAboveItByItsArrow)
{
    Driver driver(EMPTY_SCREEN);
    // The sign of arrowPosition picks the side and its size the shift: -40 puts the bar below the
    // point, at 100 - 40 = 60 and 300 + 14 = 314. Empty data bring the three standard entries.
    const auto below = UIe::showCallOut(Xml::literal("<data arrowPosition='-40'/>"), 100, 300);
    EXPECT_EQ(driver.texts(below), (Texts{"Cut", "Copy", "Paste"}));
    EXPECT_EQ(positionOf(below), (Point{60, 314}));

    const auto above = UIe::showCallOut(Xml::literal("<data arrowPosition='40' alt='true'/>"), 100, 300);
    EXPECT_NEAR(above->y(), 300 - 22 - 14, 1);
    // Hit by shape, 3 below or 4 above the point: x 100 lies within the arrow, while x 110 is
    // already beside it, where a test against the bounding box could still succeed.
    for (const auto& [bar, y] : {std::pair{below, 303.0}, {above, 296.0}}) {
        EXPECT_TRUE(bar->hitTestPoint({100, y}, true));
        EXPECT_FALSE(bar->hitTestPoint({110, y}, true));
    }
}

TEST(CallOutBar, DrawsItsOutlineOnWholePixels)
{
    Driver driver(EMPTY_SCREEN);
    UIe::showCallOut(Xml::literal("<data arrowPosition='-40'/>"), 100, 300);

    // The top edge at y 314, a pixel wide, lies on row 314 alone.
    EXPECT_EQ(driver.pixel(80, 313), Colour::WHITE);
    EXPECT_EQ(driver.pixel(80, 314), Colour::darken(0x666666, -32));
}

class Segments : public testing::Test {
protected:
    // Can be called again within a test: it replaces the layout and looks the control up anew, so
    // references taken from the earlier one are stale.
    void open(const std::string& attributes, const std::string& children = "<data><One/><Two/><Three/></data>")
    {
        drive::openLayout(*driver.stage(), "<vertical border='false'><segmentedControl id='it' " + attributes + ">" +
                                               children + "</segmentedControl></vertical>");
        control = driver.find<UISegmentedControl>("it");
    }

    Colours wordColours() const
    {
        Colours colours;
        for (const auto& label : driver.all<UILabel>(control))
            colours.push_back(*label->getTextFormat().colour);
        return colours;
    }

    Driver driver;
    Ref<UISegmentedControl> control;
};

TEST_F(Segments, TheTappedOneStaysPressed)
{
    open("style7='true' height='38' background='#001133,#000022' pressedColour='#999999'");
    EventLog log(control, {"change", "clicked"});
    EXPECT_EQ(wordColours(), (Colours{0xFFFFFF, 0x999999, 0x999999}));

    const Point two = Driver::centreOf(driver.findText("Two"));
    // The second round taps the segment that is already pressed; it still sends "change", and
    // "clicked" stays away even after the wait.
    for (int taps = 0; taps < 2; ++taps) {
        driver.tap(two.x, two.y);
        driver.wait(200);
        EXPECT_EQ(log.take(), "change");
    }
    EXPECT_EQ(control->value(), "Two");
    EXPECT_EQ(wordColours(), (Colours{0x999999, 0xFFFFFF, 0x999999}));
    // Row 35 tells the states apart: the pressed segment shows the second background colour there,
    // the others the first.
    EXPECT_EQ(driver.pixel(static_cast<int>(two.x), 35), 0x000022U);
    EXPECT_EQ(driver.pixel(20, 35), 0x001133U);
}

TEST_F(Segments, SpreadWithEqualGapsOverTheWidth)
{
    open("alignH='fill'");
    driver.resize(500, 640);
    const auto words = driver.all<UILabel>(control);
    const double gap = words[0]->x();
    // Each word has the same gap on both sides, so two gaps meet between neighbours and one is
    // left at either end.
    EXPECT_NEAR(words[1]->x() - stageBox(words[0]).right(), 2 * gap, 0.01);
    EXPECT_NEAR(stageBox(words[2]).right() + gap, 500, 0.01);
}

TEST_F(Segments, TheLookAndAltDecideTheHeight)
{
    // What alt does depends on the look: it lowers the plain control from 38 to 22 but raises the
    // style7 one from 22 to 38. An explicit height overrides both.
    const std::pair<const char*, double> cases[] = {
        {"", 38}, {"alt='true'", 22}, {"style7='true'", 22}, {"style7='true' alt='true'", 38}, {"height='50'", 50}};
    for (const auto& [attributes, height] : cases) {
        open(attributes);
        EXPECT_NEAR(control->height(), height, 1) << attributes;
    }
}

TEST_F(Segments, NewOnesKeepTheIndexWhileItNamesOne)
{
    open("", "");
    control->data(Value::list({"a", Value::record({{"label", "b"}}), "c"}));
    EXPECT_EQ(control->value(), "a");

    control->index(2);
    // Three new entries still include index 2, so the selection moves on to "z"; the single entry
    // set next does not, and the index falls back to -1.
    control->xmlData(Xml::literal("<data><x/><y/><item label='z'/></data>"));
    EXPECT_EQ(control->value(), "z");

    control->vectorData({"only"});
    EXPECT_EQ(control->index(), -1);
    EXPECT_EQ(wordColours(), Colours{0x666666});
    control->index(7);
    EXPECT_EQ(control->value(), "");
}

TEST_F(Segments, AFontColoursTheWordsAndAWordIsNeverMarkup)
{
    open("", "<font color='#FF0000'/>");
    control->vectorData({"<b>1</b>", "R&D"});
    EXPECT_EQ(driver.texts(control), (Texts{"<b>1</b>", "R&D"}));
    // Parentheses make two entries of one colour, where braces would list 2 itself as a colour.
    // The font's colour also covers the pressed word.
    EXPECT_EQ(wordColours(), Colours(2, 0xFF0000));
}

Ref<UIDropWindow> dropWindow(int arrowPosition)
{
    Xml layout = Xml::literal("<vertical width='200' height='100' curve='10' background='#FF0000'/>");
    layout.set("arrowPosition", std::to_string(arrowPosition));
    return UIe::showCallOut(layout, 100, 100).as<UIDropWindow>();
}

TEST(DropWindow, DrawsItsOutlineOnWholePixels)
{
    // Shown half a pixel off the grid, the outline still covers two whole rows, with nothing blended beside them.
    Driver driver(EMPTY_SCREEN);
    Xml layout = Xml::literal("<vertical width='200' height='100' curve='10' background='#FFFFFF,#FFFFFF,#000000'/>");
    layout.set("arrowPosition", "60");
    const auto window = UIe::showCallOut(layout, 100.5, 100.5);
    const Point edge = window->localToGlobal({150, 0});
    Colours column;
    std::string shown;
    // Reads 13 rows ending at the window's upper edge. Two must be pure black and the other 11
    // pure white, so any blended pixel fails the second count.
    for (int y = toInt32(edge.y) - 12; y <= toInt32(edge.y); ++y) {
        column.push_back(driver.pixel(toInt32(edge.x), y));
        shown += Colour::text(column.back()) + " ";
    }
    EXPECT_EQ(std::ranges::count(column, Colour::BLACK), 2) << shown;
    EXPECT_EQ(std::ranges::count(column, Colour::WHITE), countOf(column) - 2) << shown;
}

TEST(DropWindow, ItsArrowTakesOneOfThreePlaces)
{
    Driver driver(EMPTY_SCREEN);
    // Origins are stage positions and tips are relative to them. For 0 and 60 the tip comes to
    // (100, 104), just under the point given; for -40 it is (180, 256), beneath the window.
    const std::tuple<int, Point, Point> cases[] = {
        {0, {90, 130}, {10, -26}}, {60, {50, 130}, {50, -26}}, {-40, {150, 130}, {30, 126}}};
    for (const auto& [arrowPosition, origin, nearTip] : cases) {
        SCOPED_TRACE(arrowPosition);
        const auto window = dropWindow(arrowPosition);
        EXPECT_EQ(positionOf(window), origin);
        // Tries all three tip offsets on this window, and only its own may hit, which rules out a
        // second arrow.
        for (const auto& [other, otherOrigin, otherTip] : cases)
            EXPECT_EQ(window->hitTestPoint(origin + otherTip, true), otherTip == nearTip);

        const Point tip = origin + nearTip;
        EXPECT_EQ(driver.pixel(static_cast<int>(tip.x), static_cast<int>(tip.y)), 0xFF0000U);
        // Otherwise this window could still lie under the next one's pixel check.
        window->removeFromParent();
    }
}

TEST(DropWindow, KeepsItsPlaceAndHoldsALowerArrowClearOfTheCorner)
{
    Driver driver(EMPTY_SCREEN);
    const auto window = dropWindow(60);
    driver.resize(500, 500);
    EXPECT_EQ(positionOf(window), (Point{50, 130}));

    window->resize(300, 150);
    window->arrowPosition(-1000);
    // The tip is again 26 beyond the lower edge, now at 150, and the arrow stops 20 short of the
    // right side instead of going 1000 along.
    EXPECT_EQ(driver.pixel(50 + 280, 130 + 176), 0xFF0000U);
}

TEST(DropWindow, TakesItsPlaceFromTheScreenItOpensOn)
{
    // A screen of another density shown before must leave nothing behind: the window follows this screen's scale.
    const auto placeAt = [](const Device& device) {
        Driver driver(EMPTY_SCREEN, device);
        const auto window = dropWindow(60);
        return std::pair{stageBox(window), driver.pixel(100, 130 + 20)};
    };
    const auto alone = placeAt({});
    // The result is dropped; this call matters only for what it might leave behind for the next
    // one.
    placeAt({.dpi = 240});
    const auto after = placeAt({});
    EXPECT_EQ(after.first, alone.first);
    EXPECT_EQ(after.second, alone.second);
}

TEST(DropWindow, ANewScreenShowsNoneOfThoseLeftOpenOnTheScreenBefore)
{
    const auto open = [] {
        Driver driver(EMPTY_SCREEN);
        dropWindow(60);
        EXPECT_EQ(driver.pixel(100, 150), 0xFF0000U);
        UI::createPopUp(Xml::literal("<vertical/>"));
    };
    open();
    // The second round starts with the first one's window and pop-up left open, so its own pixel
    // check runs under that condition too.
    open();

    Driver driver(R"(<vertical><button id="button">Go</button></vertical>)");
    EventLog log(driver.find("button"), {"buttonClicked"});
    EXPECT_EQ(driver.pixel(100, 150), Colour::WHITE);
    EXPECT_EQ(UI::windowLayer()->numChildren(), 0);
    // The event arrives only if no leftover lies over the button and takes the tap.
    driver.tap(driver.find("button"));
    EXPECT_EQ(log.take(), "buttonClicked");
}

TEST(Line, DrawsTwoColoursAndReachesIntoThePaddingWithoutABorder)
{
    Driver driver(R"(<vertical>
                         <line id="inner" background="#222222,#000022"/><line id="outer" border="false"/>
                     </vertical>)");
    // With a border the line keeps 10 clear on both sides, 360 - 20 = 340; without one it spans
    // the full 360. Its two rows take one colour each.
    EXPECT_EQ(stageBox(driver.find("inner")), (Rect{10, 10, 340, 2}));
    EXPECT_EQ(driver.pixel(100, 10), 0x222222U);
    EXPECT_EQ(driver.pixel(100, 11), 0x000022U);
    EXPECT_EQ(stageBox(driver.find("outer")), (Rect{0, 20, 360, 2}));
}

}  // namespace

}  // namespace extendedZorness
