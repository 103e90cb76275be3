/*
 * Checks a tab component whose buttons form a row above its pages. A switch needs a press and a
 * release over the same tab, and the row's highlight has to agree with the page shown. The fixture
 * opens a layout, feeds pointer steps through the driver and logs change and changeComplete from
 * the component itself. Pages change at once through a tap or pageNumber, or over several frames
 * through goToPage, and some tests step in while such a slide or a press is still under way.
 */
#include "drive/Driver.h"
#include "extendedZorness/navigators/UITabPagesTop.h"
#include "platform/input/InputEvents.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"
#include "zorcomponents/core/RowStyle.h"

namespace extendedZorness {

namespace {

using drive::Driver;

/// Three tabs of 100 px, from x 20 to 320 of the stage.
constexpr std::string_view THREE = R"(
    <columns widths="20,300,40" gapH="0" border="false">
        <vertical/>
        <tabPagesTop id="tabs" border="false">
            <data><One/><Two/><Three/></data>
            <label>First</label>
            <label>Second</label>
            <label fullPage="true">Third</label>
        </tabPagesTop>
    </columns>)";

// Lies within the tab buttons. In THREE their slots run from 20 to 120, 120 to 220 and 220 to 320,
// which tells the tab that a press at a given x meets.
constexpr double TAB_Y = 30;
/// Low enough for the flares to reach beyond the slots.
constexpr double FLARE_Y = 63;

class TabPagesTop : public testing::Test {
protected:
    // Fills the reference and the log, so it has to run before the helpers below or any check on
    // them.
    void open(std::string_view layout)
    {
        drive::openLayout(*driver.stage(), layout);
        tabs = driver.find<UITabPagesTop>("tabs");
        log.emplace(tabs, std::initializer_list<std::string_view>{"change", "changeComplete"});
    }

    // The move lets the finger arrive at releaseX before it lifts, so a press can end over another
    // tab. Equal values make a plain tap.
    void pressAndRelease(double pressX, double releaseX, double y = TAB_Y)
    {
        driver.down(pressX, y);
        driver.move(releaseX, y);
        driver.up(releaseX, y);
    }

    // The colour of a text format is optional, so the dereference relies on the label having one
    // set. The index must name an existing label.
    Rgb labelColour(int index) const { return *tabs->labels()[index]->getTextFormat().colour; }

    Driver driver;
    Ref<UITabPagesTop> tabs;
    std::optional<support::EventLog> log;
};

TEST_F(TabPagesTop, AReleaseSwitchesOnlyOverTheTabPressedLast)
{
    open(THREE);
    EXPECT_EQ(tabs->row()->slotWidth(), 100);

    // The steps build on one another and must keep their order. The first leaves page 1 showing,
    // which makes 190 to 130 a tap on the current tab and lets the refused steps expect page 1
    // still.
    const std::tuple<double, double, int, const char*> steps[] = {
        {170, 200, 1, "change changeComplete"},  // Both in the second slot.
        {170, 240, 1, ""},                       // Released over the third.
        {190, 130, 1, ""},                       // The current tab again.
        {70, 130, 1, ""},                        // From the first to the second.
        {70, 30, 0, "change changeComplete"},
    };
    for (const auto& [pressX, releaseX, page, heard] : steps) {
        pressAndRelease(pressX, releaseX);
        EXPECT_EQ(tabs->pageNumber(), page) << pressX << " " << releaseX;
        EXPECT_EQ(tabs->row()->index(), page);
        EXPECT_EQ(log->take(), heard);
    }
    EXPECT_TRUE(tabs->pages()[0]->visible());
    EXPECT_FALSE(tabs->pages()[1]->visible());
}

TEST_F(TabPagesTop, APressLightsItsTabUntilTheFingerLeavesTheStage)
{
    open(THREE);
    driver.down(170, TAB_Y);
    EXPECT_EQ(driver.pixel(170, 20), RowStyle::HIGHLIGHT);
    // At y 500 the finger has left the tab but is still down, so the light stays. The release
    // there is over no tab: the colour goes back and the page remains 0.
    driver.move(170, 500);
    EXPECT_EQ(driver.pixel(170, 20), RowStyle::HIGHLIGHT);
    driver.up(170, 500);
    EXPECT_EQ(driver.pixel(170, 20), UITabButtonRow::OFF_COLOUR);
    EXPECT_EQ(tabs->pageNumber(), 0);
}

TEST_F(TabPagesTop, ATabReleasedDuringASlideLeavesTheHighlightOnThePageShown)
{
    open(THREE);
    // The third page covers the row, which therefore stays while the change to it is refused.
    tabs->goToPage(1, "left");
    // The tap at 270 falls in the third slot while the slide to page 1 is still running. Its
    // request is refused, and the highlight must settle on 1 rather than on the tab just released.
    pressAndRelease(270, 270);
    EXPECT_EQ(tabs->row()->index(), 1);
    // A label takes the colour opposite to its tab: the current tab is painted ON_COLOUR with its
    // label in OFF_COLOUR, and the others the other way round.
    EXPECT_EQ(labelColour(2), UITabButtonRow::ON_COLOUR);
    EXPECT_EQ(labelColour(1), UITabButtonRow::OFF_COLOUR);

    driver.frames(10);
    EXPECT_EQ(tabs->pageNumber(), 1);
    EXPECT_EQ(driver.pixel(170, 20), UITabButtonRow::ON_COLOUR);
    EXPECT_TRUE(tabs->row()->visible());
    EXPECT_EQ(tabs->pages()[1]->y(), UITabButtonRow::HEIGHT);
}

TEST_F(TabPagesTop, DestroyedDuringAPressOrASlideItLeavesNothingRunning)
{
    open(THREE);
    const auto stage = driver.stage();
    // The press adds the stage listener, so none may be present beforehand; otherwise the check
    // after the destructor would prove nothing about it.
    EXPECT_FALSE(stage->hasEventListener(PointerEvent::UP));
    driver.down(170, TAB_Y);
    EXPECT_TRUE(stage->hasEventListener(PointerEvent::UP));
    tabs->goToPage(1, "left");
    driver.frames(1);

    // A press and a slide are both under way here. The release and the ten frames that follow must
    // reach nothing, so the log holds the change from the slide's start and no changeComplete.
    tabs->destructor();
    EXPECT_FALSE(stage->hasEventListener(PointerEvent::UP));
    driver.up(170, TAB_Y);
    driver.frames(10);
    EXPECT_EQ(log->take(), "change");
}

TEST_F(TabPagesTop, TheFlaresBesideTheOuterTabsAskForNoPage)
{
    open(THREE);
    for (const double x : {17.0, 322.0}) {
        // This tap sets pressedIndex to 0, a value that outlasts the release. Without it the -1
        // expected below could be left over from the turn before. The flare points lie 3 px left
        // of the first slot, at 17, and 2 px beyond the last, at 322.
        pressAndRelease(70, 70);
        EXPECT_EQ(tabs->row()->pressedIndex(), 0);
        pressAndRelease(x, x, FLARE_Y);
        EXPECT_EQ(tabs->row()->pressedIndex(), -1) << x;
        EXPECT_EQ(tabs->row()->index(), 0);
        EXPECT_EQ(log->take(), "");
    }
    EXPECT_EQ(tabs->pageNumber(), 0);
}

TEST_F(TabPagesTop, PageNumberMovesTheHighlightAndSwapsTheLabelColours)
{
    open(THREE);
    tabs->pageNumber(1);
    EXPECT_EQ(tabs->row()->index(), 1);
    EXPECT_TRUE(tabs->pages()[1]->visible());
    EXPECT_EQ(driver.pixel(170, 20), UITabButtonRow::ON_COLOUR);
    EXPECT_EQ(driver.pixel(70, 20), UITabButtonRow::OFF_COLOUR);
    EXPECT_EQ(labelColour(1), UITabButtonRow::OFF_COLOUR);
    EXPECT_EQ(labelColour(0), UITabButtonRow::ON_COLOUR);

    // A number that names no page changes nothing.
    tabs->pageNumber(7);
    // The pages are numbered 0 to 2, so 7 must leave both the index and the label colours where
    // the call before put them.
    EXPECT_EQ(tabs->row()->index(), 1);
    EXPECT_EQ(labelColour(1), UITabButtonRow::OFF_COLOUR);
}

TEST_F(TabPagesTop, AFullPageHidesTheRowAndFillsTheComponent)
{
    open(THREE);
    EXPECT_EQ(tabs->pages()[0]->y(), UITabButtonRow::HEIGHT);

    pressAndRelease(270, 270);
    EXPECT_EQ(tabs->pageNumber(), 2);
    EXPECT_FALSE(tabs->row()->visible());
    EXPECT_EQ(tabs->pages()[2]->y(), 0);

    // A new layout must not push the full page back down to the place below the hidden row.
    driver.resize(400, 500);
    EXPECT_EQ(tabs->pages()[2]->y(), 0);

    tabs->pageNumber(0);
    EXPECT_TRUE(tabs->row()->visible());
    EXPECT_EQ(tabs->pages()[0]->y(), UITabButtonRow::HEIGHT);
}

TEST_F(TabPagesTop, WithoutTabColoursTheBackgroundListColoursTheTabsAndThePages)
{
    open(R"(<tabPagesTop id="tabs" border="false" background="#FFFFFF,#808080"><vertical/><vertical/></tabPagesTop>)");
    // Two tabs share the 360-px stage with 180 px apiece, so 75 is in the current tab and 225 in
    // the other.
    EXPECT_EQ(driver.pixel(75, 20), 0xFFFFFFU);
    EXPECT_EQ(driver.pixel(225, 20), 0x808080U);
    EXPECT_EQ(driver.pixel(180, 66), Colour::darken(0xFFFFFF, -64));
    // Two heights of the same page differ in colour, which shows that the page is not filled with
    // a single flat colour.
    EXPECT_NE(driver.pixel(150, 100), driver.pixel(150, 390));
}

TEST_F(TabPagesTop, TabColoursGiveTheBackgroundTheCurrentTabAndTheOthers)
{
    open(R"(<tabPagesTop id="tabs" border="false" tabButtonColours="#102030,#E0E0E0,#607080"
                         background="#FFFFFF,#808080">
                <vertical/><vertical/>
            </tabPagesTop>)");
    // The two slots meet at 180, where the row's background shows between the tabs. The colours
    // are read in the order background, current tab, others, and they win over the background
    // list.
    EXPECT_EQ(driver.pixel(180, 20), 0x102030U);
    EXPECT_EQ(driver.pixel(75, 20), 0xE0E0E0U);
    EXPECT_EQ(driver.pixel(225, 20), 0x607080U);

    // Neither a resize nor a frame follows, so the setter has to repaint the row by itself.
    tabs->row()->onColour(0x00FF00);
    EXPECT_EQ(driver.pixel(75, 20), 0x00FF00U);
}

TEST_F(TabPagesTop, LabelsAndIconsFromDataContrastWithTheirTabs)
{
    support::definePicture("red", 20, 20, 0xFF0000);
    open(R"(<tabPagesTop id="tabs" border="false">
                <data><item label="One" image="red"/><item label="Two" image="red"/><Three/><Four/></data>
                <vertical/><vertical/><vertical/>
            </tabPagesTop>)");
    // Four data items meet three pages, and the tabs follow the pages, so Four is dropped. The
    // slots are 360 / 3 = 120 wide, which centres the second at 120 + 60 = 180.
    EXPECT_EQ(driver.texts(tabs->row()), (support::Texts{"One", "Two", "Three"}));
    EXPECT_EQ(labelColour(0), UITabButtonRow::OFF_COLOUR);
    EXPECT_EQ(labelColour(1), UITabButtonRow::ON_COLOUR);
    EXPECT_EQ(labelColour(2), UITabButtonRow::ON_COLOUR);
    EXPECT_NEAR(Driver::centreOf(tabs->labels()[1]).x, 180, 0.5);
    EXPECT_EQ(tabs->labels()[1]->y(), 40);

    // The icons stand 8 down, centred in their slots.
    EXPECT_EQ(driver.pixel(60, 18), UITabButtonRow::OFF_COLOUR);
    // An icon of 20 px standing 8 down spans y 8 to 28, so 18 is its middle. The current tab's
    // icon is recoloured to OFF_COLOUR, while this one keeps the picture's red.
    EXPECT_EQ(driver.pixel(180, 18), 0xFF0000U);

    pressAndRelease(180, 180);
    EXPECT_EQ(driver.pixel(60, 18), 0xFF0000U);
    EXPECT_EQ(driver.pixel(180, 18), UITabButtonRow::OFF_COLOUR);
    EXPECT_EQ(labelColour(0), UITabButtonRow::ON_COLOUR);
    EXPECT_EQ(labelColour(1), UITabButtonRow::OFF_COLOUR);

    // A new tab replaces the icon at its place.
    tabs->setTab(1, "Again");
    // The new tab was given no picture, so the icon entry at 1 becomes empty. That tab is the
    // current one, and its new label must take OFF_COLOUR without another switch.
    EXPECT_FALSE(tabs->icons()[1]);
    EXPECT_EQ(tabs->labels()[1]->text(), "Again");
    EXPECT_EQ(labelColour(1), UITabButtonRow::OFF_COLOUR);
}

TEST_F(TabPagesTop, ARelayoutWidensTheSlotsAndRecentresTheLabels)
{
    open(R"(<tabPagesTop id="tabs" border="false"><data><A/><B/></data><vertical/><vertical/></tabPagesTop>)");
    driver.resize(600, 400);
    // Two slots on 600 px are 300 wide, and the second is centred at 300 + 150 = 450.
    EXPECT_EQ(tabs->row()->slotWidth(), 300);
    EXPECT_NEAR(Driver::centreOf(tabs->labels()[1]).x, 450, 0.5);
    EXPECT_EQ(tabs->pages()[1]->y(), UITabButtonRow::HEIGHT);

    // The former 180-px slots ended at 360, so a press at 500 finds the second tab only if hits
    // are tested against the new width.
    pressAndRelease(500, 500);
    EXPECT_EQ(tabs->pageNumber(), 1);
}

}  // namespace

}  // namespace extendedZorness
