/*
 * Checks which alternative a screens component shows for a given device, and that a relayout can
 * switch it. The size conditions are tried one at a time against a fixed device, then a single
 * layout is resized back and forth while events, visible text and searches by id are compared.
 */
#include "drive/Driver.h"
#include "extendedZorness/navigators/UIScreens.h"
#include "platform/text/TextField.h"
#include "support/EventLog.h"

namespace extendedZorness {

namespace {

using drive::Driver;

TEST(Screens, TheLastAlternativeWhoseSizeAppliesIsShownOrElseTheFirst)
{
    // At 240 dpi one layout unit is 1.5 pixels, so 540 x 960 counts as 360 x 640: "360" applies
    // and "361" does not.
    Driver driver({.screenWidth = 540, .screenHeight = 960, .dpi = 240});
    const std::pair<const char*, bool> cases[] = {
        {"", true},      {"240dpi", true}, {"239DPI", false},  {"P", true},        {"L", false},
        {"360", true},   {"361", false},   {"p360x640", true}, {"360X641", false}, {"300x200c", true},
        {"L300", false}, {"X200", false},  {"large", false},
    };
    for (const auto& [size, applies] : cases) {
        // The first two alternatives ask for a size this device never reaches. Page 2 therefore
        // means the tested condition applied, and page 0 is the fallback.
        drive::openLayout(*driver.stage(), "<screens id='it'><label size='9999'/><label size='9999'/><label size='" +
                                               std::string(size) + "'/></screens>");
        EXPECT_EQ(driver.find<UIScreens>("it")->pageNumber(), applies ? 2 : 0) << size;
    }
}

TEST(Screens, ARelayoutSwitchesAndASearchFindsTheOneOnShow)
{
    Driver driver(R"(<screens id="it" lazyRender="true">
                         <label id="same">narrow</label>
                         <data/>
                         <label id="same" size="L480x320">wide</label>
                     </screens>)");
    const auto screens = driver.find<UIScreens>("it");
    support::EventLog log(screens, {"screenChanged", "change", "changeComplete"});
    EXPECT_EQ(screens->pages()[1]->numChildren(), 0);

    // At 400 x 320 the stage is landscape but narrower than 480, so the first label stays and no
    // event is sent. Both labels share one id, so the search must follow the switch.
    const std::tuple<int, int, const char*, const char*> steps[] = {
        {400, 320, "narrow", ""}, {640, 360, "wide", "screenChanged"}, {360, 640, "narrow", "screenChanged"}};
    for (const auto& [width, height, shown, heard] : steps) {
        driver.resize(width, height);
        EXPECT_EQ(driver.texts(), std::vector<std::string>{shown});
        EXPECT_EQ(screens->findViewById<TextField>("same")->text(), shown);
        EXPECT_EQ(log.take(), heard);
    }
}

TEST(Screens, WithoutAlternativesNothingHappens)
{
    Driver driver(R"(<screens id="it"/>)");
    const auto screens = driver.find<UIScreens>("it");
    // With no child to show, each of these calls has to pass through without failing.
    driver.resize(640, 360);
    screens->touchCancel();
    EXPECT_FALSE(screens->findViewById("any"));
}

}  // namespace

}  // namespace extendedZorness
