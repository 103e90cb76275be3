/*
 * Checks how pictures choose, fill and overlap their space, mostly by box and pixel. Pictures are
 * first registered by name, and then a driver lays out markup that refers to them, so the
 * definitions have to come before the layout. The skin tests also cover device resolution and the
 * short blink of a clicked row.
 */
#include "drive/Driver.h"
#include "extendedZorness/pictures/UIImageX.h"
#include "extendedZorness/pictures/UISkin.h"
#include "support/Toolkit.h"
#include "zorcomponents/lists/UIList.h"

namespace extendedZorness {

namespace {

using drive::Driver;
using support::definePicture;
using support::stageBox;

constexpr Rgb RED = 0xFF0000;

// Registers wide400, wide300 and wide200, all 50 high, so that the width shown tells which variant
// was chosen.
void defineVariants()
{
    for (const int width : {400, 300, 200})
        definePicture("wide" + std::to_string(width), width, 50, RED);
}

TEST(ImageX, ShowsTheLargestVariantThatFitsInDevicePixels)
{
    defineVariants();
    Driver driver(R"(<vertical border="false"><imageX id="it">wide300, wide400, wide200</imageX></vertical>)",
                  {.screenWidth = 500, .screenHeight = 800, .dpi = 320});
    const auto image = driver.find<UIImageX>("it");

    // When none fits, the first is shown.
    for (const auto& [screen, shown] : {std::pair{400, 400}, {399, 300}, {250, 200}, {100, 300}, {900, 400}}) {
        // A screen of 399 is one short of wide400 and gets wide300. At 100 none fits, so the first
        // one named is used, which is not the smallest.
        driver.resize(screen, 800);
        EXPECT_EQ(image->numChildren(), 1);
        // The factor 1.0 makes the width a double, as a braced list does not accept narrowing from
        // int.
        EXPECT_EQ(stageBox(image), (Rect{0, 0, 1.0 * shown, 50})) << screen;
    }
}

TEST(ImageX, ASizeIsItsSpaceAndNothingEmptiesIt)
{
    defineVariants();
    Driver driver(R"(<vertical border="false">
                         <imageX id="it" background="#00FF00">250,80,wide300,wide200</imageX>
                     </vertical>)");
    const auto image = driver.find<UIImageX>("it");
    // The two leading numbers are the space taken, 250 by 80, whichever picture is drawn in it.
    EXPECT_EQ(stageBox(image), (Rect{0, 0, 250, 80}));
    EXPECT_EQ(driver.pixel(199, 10), RED);
    // Only wide200 fits into 250, so the red ends at x 199. The rest of the space stays white in
    // spite of the declared background.
    EXPECT_EQ(driver.pixel(200, 10), Colour::WHITE);

    // A class set directly is shown at its own width and is not held to the declared 250.
    image->imageClass(PictureClass::find("wide400"));
    EXPECT_EQ(image->width(), 400);

    image->imageClass(nullptr);
    // A relayout chooses variants anew, and it must not bring a picture back after null was set.
    driver.resize(400, 400);
    EXPECT_EQ(image->numChildren(), 0);
}

TEST(Image9, FillsItsCellWithAColourOrASkin)
{
    definePicture("skin", 4, 4, RED);
    Driver driver(R"(<vertical border="false"><image9 id="it" height="50"/></vertical>)");
    const auto image = driver.find<UIImage9>("it");
    // The three-digit "#FFF" is read as the plain number 0x000FFF and not as a short form of
    // white.
    for (const auto& [text, colour] : {std::pair{"#222244", 0x222244U}, {"skin", RED}, {"#FFF", 0x000FFFU}}) {
        image->text(text);
        EXPECT_EQ(stageBox(image), (Rect{0, 0, 360, 50}));
        EXPECT_EQ(driver.pixel(359, 49), colour) << text;
    }
}

TEST(Skin, ReachesPastItsCellTakesNoRoomAndHasTheScreensResolution)
{
    definePicture("skin", 4, 4, RED);
    Driver driver(R"(<vertical border="false"><skin id="skin">skin</skin><label id="next">Next</label></vertical>)",
                  {.screenWidth = 900, .screenHeight = 1200, .dpi = 480});
    const auto skin = driver.find<UISkin>("skin");
    EXPECT_EQ(driver.find("next")->y(), 0);

    for (const int height : {400, 200}) {
        driver.resize(900, 3 * height);
        ASSERT_EQ(skin->numChildren(), 1);
        // At 480 dpi three pixels make one unit, so the cell is 300 wide. The skin reaches 8 units
        // past each side, which gives height + 16 and a corner at -8 * 3 = -24 pixels.
        EXPECT_NEAR(skin->height(), height + 16, 0.001);
        EXPECT_EQ(stageBox(skin).topLeft(), (Point{-24, -24}));
        // The bitmap is 300 + 16 = 316 units wide and is drawn at three pixels per unit, so it is
        // not scaled up from a coarse one.
        EXPECT_EQ(skin->getChildAt(0).as<Bitmap>()->bitmapData()->width(), 3 * 316);
    }
}

TEST(Skin, OfAClickedRowBlinksOneAtATime)
{
    const std::string list = R"(<list id="list">
                                    <data><One/><Two/></data>
                                    <frame><skin height="24">#FF0000</skin><label id="label"/></frame>
                                </list>)";
    Driver driver;
    // The list is tried both as the root of the layout and inside a container.
    for (const std::string& layout : {list, "<vertical>" + list + "</vertical>"}) {
        drive::openLayout(*driver.stage(), layout);
        const auto skins = driver.all<UISkin>();
        ASSERT_EQ(skins.size(), 2U);
        // The row is set before the event is sent, as the event itself names no row.
        const auto click = [&](int row) {
            driver.find<UIList>("list")->setIndex(row);
            driver.find("list")->dispatchEvent(UIList::CLICKED);
        };

        click(0);
        EXPECT_FALSE(skins[0]->visible());
        driver.wait(50);
        click(1);
        // The second click ends the first row's blink at once, after only 50 milliseconds, so two
        // skins are never hidden together.
        EXPECT_TRUE(skins[0]->visible());
        // The second blink lasts 90 milliseconds from its own click: still hidden at 89, visible
        // again one later.
        driver.wait(89);
        EXPECT_FALSE(skins[1]->visible());
        driver.wait(1);
        EXPECT_TRUE(skins[1]->visible());
    }
}

}  // namespace

}  // namespace extendedZorness
