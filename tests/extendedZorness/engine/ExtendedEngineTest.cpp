#include "drive/Driver.h"
#include "extendedZorness/engine/UIPanel.h"
#include "extendedZorness/engine/UIe.h"
#include "support/Toolkit.h"
#include "widgets/overlay/Cursor.h"
#include "zorcomponents/controls/UIActivity.h"

namespace extendedZorness {

namespace {

using drive::Driver;

TEST(ExtendedEngine, BuildsPanelsAndKeepsOneOverlayAboveEverything)
{
    Driver driver("<vertical/>");
    const auto screen = UI::uiLayer()->parent();
    const auto root = UIe::create(screen, Xml::literal(R"(<vertical id="form"><image>50,30</image></vertical>)"));

    ASSERT_EQ(screen->numChildren(), 4);
    EXPECT_EQ(screen->getChildIndex(root), 0);
    EXPECT_EQ(screen->getChildIndex(UI::windowLayer()), 1);
    EXPECT_TRUE(screen->getChildAt(2).as<UIActivity>());
    EXPECT_TRUE(screen->getChildAt(3).as<Cursor>());

    const auto panel = UI::findViewById<UIPanel>("form");
    EXPECT_EQ((Point{panel->totalwidth(), panel->totalheight()}), (Point{50, 46}));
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
    EXPECT_EQ(UIe::toTextFormat(Xml::literal("<font/>"), base).size, 12);
}

}  // namespace

}  // namespace extendedZorness
