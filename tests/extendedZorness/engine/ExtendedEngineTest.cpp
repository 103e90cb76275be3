/*
 * Checks what the extended engine adds to a running user interface: panels and an overlay, font
 * elements read into text formats, and list rows whose skin blinks when clicked. Each test makes
 * its own driver, and with it a new stage, so that nothing but engine-wide state can pass from one
 * to the next. That state is the reason for building a second layout on one screen and for going
 * through two stages in a row.
 */
#include "drive/Driver.h"
#include "extendedZorness/engine/UIPanel.h"
#include "extendedZorness/engine/UIe.h"
#include "extendedZorness/pictures/UISkin.h"
#include "platform/time/Clock.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"
#include "widgets/overlay/Cursor.h"
#include "zorcomponents/controls/UIActivity.h"
#include "zorcomponents/lists/UIList.h"

#include <gmock/gmock.h>

namespace extendedZorness {

namespace {

using drive::Driver;

TEST(ExtendedEngine, BuildsPanelsAndKeepsOneOverlayAboveEverything)
{
    Driver driver("<vertical/>");
    const auto screen = UI::uiLayer()->parent();
    const auto root = UIe::create(screen, Xml::literal(R"(<vertical id="form"><image>50,30</image></vertical>)"));

    // The driver has already filled this screen, so a count of four also shows that creating a
    // second layout replaces the first and does not add another overlay.
    ASSERT_EQ(screen->numChildren(), 4);
    EXPECT_EQ(screen->getChildIndex(root), 0);
    EXPECT_EQ(screen->getChildIndex(UI::windowLayer()), 1);
    EXPECT_TRUE(screen->getChildAt(2).as<UIActivity>());
    EXPECT_TRUE(screen->getChildAt(3).as<Cursor>());

    const auto panel = UI::findViewById<UIPanel>("form");
    EXPECT_EQ((Point{panel->totalwidth(), panel->totalheight()}), (Point{50, 46}));
}

TEST(ExtendedEngine, EachNewStageGetsAnOverlayThatHearsIt)
{
    // The first driver is gone when the second is made. A cursor still tied to the old stage would
    // not show the second hint.
    for (const std::string hint : {"42 points", "7 points"}) {
        Driver driver("<vertical/>");
        driver.move(200, 300);
        Cursor::cursorhint(driver.stage(), hint);
        EXPECT_THAT(driver.texts(), testing::ElementsAre(hint));
        EXPECT_EQ(driver.all<Cursor>().size(), 1u);
    }
}

TEST(ExtendedEngine, AFontElementChangesOnlyWhatItNames)
{
    Driver driver;
    const TextFormat base{.face = "Arial", .size = 12, .colour = 0x111111, .bold = true};
    const TextFormat format = UIe::toTextFormat(Xml::literal(R"(<headerFont color="#FF0000" size="20"/>)"), base);
    EXPECT_EQ(format.colour, 0xFF0000U);
    EXPECT_EQ(format.size, 20);
    EXPECT_EQ(format.face, "Arial");
    EXPECT_EQ(format.bold, true);
    // An empty element names nothing, so the base size stays.
    EXPECT_EQ(UIe::toTextFormat(Xml::literal("<font/>"), base).size, 12);
}

TEST(ExtendedEngine, AClickedRowHidesItsSkinForAMoment)
{
    support::definePicture("skin", 4, 4, 0xFF0000);
    Driver driver(R"(<vertical border="false">
        <list id="list"><horizontal><skin>skin</skin><label id="label" height="24"/></horizontal></list>
    </vertical>)");
    const auto list = driver.find<UIList>("list");
    const Value records = Value::list();
    for (const char* label : {"first", "second"})
        records.append(Value::record({{"label", label}}));
    list->data(records);
    const auto skins = driver.all<UISkin>(list);
    ASSERT_EQ(skins.size(), 2U);

    const int running = Clock::runningTimers();
    support::EventLog clicks(list, {UIList::CLICKED});
    const auto click = [&](const DisplayObject* row) {
        const Point at = Driver::centreOf(row);
        // Start and end are the same point, so this drag is a click.
        driver.drag(at, at, 3);
        // Waiting one millisecond at a time stops at the moment the click is reported, while the
        // skin is still hidden. A longer wait could run past that.
        for (int waited = 0; waited < 500 && clicks.take().empty(); ++waited)
            driver.wait(1);
    };
    for (const auto& skin : skins) {
        click(skin->parent());
        EXPECT_FALSE(skin->visible());
        driver.wait(100);
        EXPECT_TRUE(skin->visible());
    }
    driver.wait(1000);
    // The count is compared with the one before the clicks, because the layout may have timers of
    // its own.
    EXPECT_EQ(Clock::runningTimers(), running);
}

}  // namespace

}  // namespace extendedZorness
