/*
 * Checks an icon bar: which cell a tap selects, how pictures and labels are tinted in each state,
 * and how the screen's density picks items and pictures. The fixture opens a layout, finds the bar
 * and starts a log of its "change" events; tests then tap or set state from code and sample
 * pixels. Tints pass through a pressed state before they settle, so the waits are part of what is
 * checked.
 */
#include "drive/Driver.h"
#include "extendedZorness/controls/UIIcons.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"

namespace extendedZorness {

namespace {

using drive::Driver;
using support::definePicture;
using support::EventLog;
using support::stageBox;

/// Three cells 40 wide, with their icons from y 5 to 25.
constexpr std::string_view BAR = R"(
    <icons id="bar" height="40" gapH="20" leftMargin="10" pixelSnapping="true" background="#001133,#000022"
           iconColour="#FF6600" activeColour="#0000FF" highlightColour="#00FF00">
        <font color="#FFEE99"/>
        <data><One/><item label="Two"/><Three/></data>
        grey, grey,
        grey
    </icons>)";

// The icon colour mixed half and half with the grey picture: FF and 80 give C0, 66 and 80 give 73,
// 00 and 80 give 40. ACTIVE is mixed the same way from 0000FF.
constexpr Rgb ENABLED = 0xC07340;
constexpr Rgb ACTIVE = 0x4040C0;
// The highlight colour replaces the picture's colour outright, with no grey mixed in.
constexpr Rgb PRESSED = 0x00FF00;
constexpr Rgb DISABLED = 0x333366;

class Icons : public testing::Test {
protected:
    // The picture is defined before the layout that names it. The log is rebuilt each time,
    // because it listens to the bar just found.
    void open(std::string_view content, const std::string& container = "vertical")
    {
        definePicture("grey", 20, 20, 0x808080);
        drive::openLayout(*driver.stage(),
                          "<" + container + " border='false'>" + std::string(content) + "</" + container + ">");
        bar = driver.find<UIIcons>("bar");
        log.emplace(bar, std::initializer_list<std::string_view>{"change"});
    }

    // Samples the middle column of each 20 wide icon, in cells that start at 0, 40 and 80.
    Colours iconColours() { return {driver.pixel(20, 10), driver.pixel(60, 10), driver.pixel(100, 10)}; }

    Colours labelColours() const
    {
        Colours colours;
        for (const auto& label : bar->labels())
            colours.push_back(*label->getTextFormat().colour);
        return colours;
    }

    Driver driver;
    Ref<UIIcons> bar;
    std::optional<EventLog> log;
};

TEST_F(Icons, ATapSelectsAndTheTintsSettleAfterIt)
{
    open(BAR);
    EXPECT_EQ(driver.texts(bar), (support::Texts{"One", "Two", "Three"}));
    EXPECT_NEAR(Driver::centreOf(bar->labels()[1]).x, 60, 0.01);

    // Row 2 lies above the icons and 41 just inside the second cell, so the whole cell reacts and
    // not the picture alone.
    driver.tap(41, 2);
    EXPECT_EQ(log->take(), "change");
    EXPECT_EQ(bar->index(), 1);
    EXPECT_EQ(labelColours(), (Colours{0xFFEE99, 0xFFFFFF, 0xFFEE99}));
    driver.wait(49);
    EXPECT_EQ(iconColours(), (Colours{ENABLED, PRESSED, ENABLED}));
    driver.wait(1);
    EXPECT_EQ(iconColours(), (Colours{ENABLED, ACTIVE, ENABLED}));
    EXPECT_EQ(driver.pixel(39, 2), 0x001133U);
    EXPECT_EQ(driver.pixel(40, 2), 0x000022U);

    // The last column of the same cell: tapping the selected icon sends "change" again.
    driver.tap(79, 2);
    EXPECT_EQ(log->take(), "change");
}

TEST_F(Icons, ADisabledIconAndAPressThatWandersSelectNothing)
{
    open(BAR);
    bar->index(2);
    bar->enable(2, false);
    driver.tap(100, 10);
    // Pressed on the first icon and released over the second, which selects neither.
    driver.down(20, 10);
    driver.up(60, 10);
    driver.wait(50);

    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(bar->index(), 2);
    EXPECT_EQ(iconColours(), (Colours{ENABLED, ENABLED, DISABLED}));
    EXPECT_EQ(labelColours().back(), DISABLED);
}

TEST_F(Icons, AnIndexBeyondTheIconsIsNoSelection)
{
    open(BAR);
    bar->index(1);
    bar->index(3);
    // Disabling an index that names no icon is ignored, as the three enabled tints below show.
    bar->enable(3, false);
    EXPECT_EQ(bar->index(), -1);
    EXPECT_EQ(iconColours(), Colours(3, ENABLED));

    bar->index(2);
    bar->xmlData(Xml::literal("<data><Only image='grey'/></data>"));
    driver.wait(50);
    EXPECT_EQ(iconColours(), (Colours{ENABLED, Colour::WHITE, Colour::WHITE}));

    open("<icons id='bar'><data><Words/><Alone/></data></icons>");
    bar->index(0);
    // Items without a picture make no icon, so index 0 names nothing here and the bar has no
    // children.
    EXPECT_EQ(bar->index(), -1);
    EXPECT_EQ(bar->numChildren(), 0);
}

TEST_F(Icons, InAScrollerATapSelectsAndADragDoesNot)
{
    open("<screens border='false' lazyRender='true'>" + std::string(BAR) + "</screens>", "scrollHorizontal");
    driver.tap(Driver::centreOf(bar->icons()[1]).x, 20);
    EXPECT_EQ(log->take(), "change");

    driver.frames(10);
    driver.drag({100, 20}, {115, 20});
    driver.frames(30);
    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(bar->index(), 1);
}

TEST(IconData, TheScreensDensityChoosesTheItemsAndTheirPictures)
{
    definePicture("medium", 20, 20, 0);
    definePicture("high", 60, 60, 0);
    Driver driver(R"(<vertical border="false">
                         <icons id="bar" height="50" gapH="10">
                             <data size="160dpi"><Coarse image="medium"/></data>
                             <data size="320dpi"><Bare/><Fine mdpi="medium" xhdpi="high" image="medium"/></data>
                         </icons>
                         <icons id="scaled" height="50" scaleHeight="40">medium</icons>
                     </vertical>)",
                  {.screenWidth = 720, .screenHeight = 1280, .dpi = 320});
    const auto bar = driver.find<UIIcons>("bar");
    EXPECT_EQ(driver.texts(bar), (support::Texts{"Bare", "Fine"}));
    ASSERT_EQ(bar->icons().size(), 2U);
    // "Bare" names no picture, so both icons come from "Fine". The 60 wide one is "high" at its
    // own size; "medium" is doubled from 20 to 40, and so is the gap, which puts it at 60 + 20 =
    // 80.
    EXPECT_EQ(stageBox(bar->icons()[0]), (Rect{0, 10, 60, 60}));
    EXPECT_EQ(stageBox(bar->icons()[1]), (Rect{80, 20, 40, 40}));

    const auto scaled = driver.find<UIIcons>("scaled");
    // Measured in the bar's own units: 40 high in a bar of 50 leaves 5 above.
    EXPECT_EQ(scaled->icons()[0]->getBounds(scaled), (Rect{0, 5, 40, 40}));
}

}  // namespace

}  // namespace extendedZorness
