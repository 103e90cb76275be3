/*
 * Covers pictures from the table of names, pictures loaded from a web site, and two containers
 * that arrange them. Images are built in a cell of known size and checked by their box or a pixel.
 * The loader tests run against a canned site that can hold back a reply, so that caching, queueing
 * and late arrivals happen in a controlled order. The site's record of requests shows what was
 * really fetched.
 */
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "support/WebSite.h"
#include "zorcomponents/controls/UIImageLoader.h"
#include "zorcomponents/engine/UI.h"

namespace zorcomponents {

namespace {

using namespace support;
using drive::Driver;

Ref<UIImage> buildImage(Driver& driver, std::string_view element, double width = 300, double height = 200)
{
    driver.stage()->removeChildren();
    return make<UIImage>(driver.stage(), Xml::literal(element), Attributes(0, 0, width, height));
}

TEST(Image, ScalesItsPictureIntoTheCellAndThePlaceholder)
{
    Driver driver;
    definePicture("wide", 100, 50, 0xFF0000);
    // A picture shrinks to fit but isn't enlarged unless stretch is set. With a border, 100 by 50
    // goes into a placeholder of 80 by 10: the height limits it to a fifth, 20 by 10, and the
    // border moves it in by 2.
    for (const auto& [element, width, expected] : std::vector<std::tuple<std::string, double, Rect>>{
             {"<image>wide</image>", 40, {0, 0, 40, 20}},
             {"<image>wide</image>", 300, {0, 0, 100, 50}},
             {R"(<image scale="false">wide</image>)", 40, {0, 0, 100, 50}},
             {R"(<image stretch="true">wide</image>)", 300, {0, 0, 300, 200}},
             {R"(<image border="true"> 80 , 10 , wide </image>)", 300, {2, 2, 20, 10}},
             {R"(<image stretch="true">50,50,wide</image>)", 40, {0, 0, 40, 40}},
         }) {
        // The image is built 7 wide and then laid out at the real width. The larger results
        // therefore show that scaling starts from the picture's own size, not from the first,
        // shrunken one.
        const auto image = buildImage(driver, element, 7);
        image->layout({0, 0, width, 200});
        EXPECT_EQ(stageBox(image->getChildAt(0)), expected) << element;
    }
}

TEST(Image, APlaceholderTakesRoomAndShowsOnlyWithABackgroundOrABorder)
{
    Driver driver;
    // A bare placeholder takes up its room but lets the white page show through. A single number
    // sets both sides, and a border adds 2 on each, so 50 becomes 54.
    for (const auto& [element, box, colour] : std::vector<std::tuple<std::string, Rect, Rgb>>{
             {"<image>200,40</image>", {0, 0, 200, 40}, 0xFFFFFF},
             {R"(<image background="#CCCCCC" border="false">200,40</image>)", {0, 0, 200, 40}, 0xCCCCCC},
             {R"(<image border="rounded">50</image>)", {0, 0, 54, 54}, 0xEEEEEE},
         }) {
        EXPECT_EQ(stageBox(buildImage(driver, element)), box);
        EXPECT_EQ(driver.pixel(20, 20), colour);
    }
    const auto image = buildImage(driver, "<image>200,40</image>");
    // The argument is the wanted ratio of width to height, and the result is the largest such box
    // centred in 200 by 40: a 40 by 40 square for 1, and 200 by 20 for 10.
    EXPECT_EQ(image->stageRect(1), (Rect{80, 0, 40, 40}));
    EXPECT_EQ(image->stageRect(10), (Rect{0, 10, 200, 20}));
}

TEST(Image, EachNewPictureReplacesTheLastAndNamesResolveOnlyInTheTable)
{
    Driver driver;
    const auto image = buildImage(driver, "<image/>");
    image->text(definePicture("red", 9, 9, 0xFF0000));
    image->text(make<BitmapData>(9, 9, 0xFF00FF00));
    EXPECT_EQ(image->numChildren(), 1);
    EXPECT_EQ(driver.pixel(4, 4), 0x00FF00U);

    image->text("");
    EXPECT_THROW(image->text("/etc/picture.png"), Error);
    // After the image has left its parent, a new picture must not be put into it.
    image->removeFromParent();
    image->text("red");
    EXPECT_EQ(image->numChildren(), 0);
}

TEST(Image, TheFirstVariantThatServesTheDensityIsShownPixelForPixel)
{
    for (const int size : {10, 20, 30})
        definePicture("p" + std::to_string(size), size, size, 0xFF0000);
    Driver driver(R"(<vertical>
        <image id="a"><data mdpi="p10" hdpi="p10" xhdpi="p20" xxhdpi="p30"/></image>
        <image id="b"><data><item hdpi="p10" xxhdpi="p30" image="p30"/></data></image>
        <image id="c"><data hdpi="p10" xxhdpi="p30"/></image>
    </vertical>)",
                  {.dpi = 320});
    // The screen's 320 dpi is the xhdpi class. The first image has a picture for it, shown at its
    // own 20 pixels. The second has none and falls back to image, drawn at twice its 30 pixels.
    // The third has neither, and the hdpi and xxhdpi pictures aren't used in their place.
    EXPECT_EQ(stageBox(driver.find("a")).width, 20);
    EXPECT_EQ(stageBox(driver.find("b")).width, 60);
    EXPECT_EQ(stageBox(driver.find("c")).width, 0);
}

TEST(Renderer, StacksBesideItsIconAndTakesRightAlignedRoomFromTheEdge)
{
    Driver driver(R"(<renderer id="row" gapV="4">
        <image>100</image>
        <image id="right" alignH="right">30,10</image>
        <vertical/>
        <button id="first" alignH="fill" height="40"/>
        <image id="second">16</image>
    </renderer>)");
    driver.resize(300, 400);
    // The empty vertical adds no child, so five elements give four.
    EXPECT_EQ(driver.find<Sprite>("row")->numChildren(), 4);
    EXPECT_EQ(stageBox(driver.find("right")), (Rect{270, 20, 30, 10}));
    // The column starts at 108, beside the 100 wide icon, and ends at 270, where the right-aligned
    // image begins, which leaves 162. The next child starts at 64: 20 plus the height of 40 plus
    // the gap of 4.
    EXPECT_EQ(stageBox(driver.find("first")), (Rect{108, 20, 162, 40}));
    EXPECT_EQ(stageBox(driver.find("second")), (Rect{108, 64, 16, 16}));
}

TEST(Circular, SpacesItsChildrenClockwiseOnTheLargestCircleThatFits)
{
    Driver driver(R"(<rows border="false" gapV="0">
        <circular><image id="a">20</image><image id="b">20</image><image id="c">40</image><image>20</image></circular>
        <circular radius="50" startAngle="270"><image id="alone">20</image></circular>
    </rows>)");
    // The first cell is 360 by 320. Half its height less half the largest child gives a radius of
    // 160 - 20 = 140, and the four children sit at quarter turns from the top. A start angle of
    // 270 points left, so with a radius of 50 the single child is at 180 - 50 = 130.
    for (const auto& [id, centre] :
         {std::pair{"a", Point{180, 20}}, {"b", {320, 160}}, {"c", {180, 300}}, {"alone", {130, 480}}})
        EXPECT_NEAR((Driver::centreOf(driver.find(id)) - centre).length(), 0, 0.01) << id;
}

class ImageLoader : public testing::Test {
protected:
    /// Both 8 by 8.
    static std::string redPng()
    {
        return fromHex("89504e470d0a1a0a0000000d49484452000000080000000808020000004b6d29dc0000001249444154789c63f8cfc0"
                       "801561171db4120028ff3fc16eecdf610000000049454e44ae426082");
    }

    static std::string bluePng()
    {
        return fromHex("89504e470d0a1a0a0000000d49484452000000080000000808020000004b6d29dc0000001049444154789c636060f8"
                       "8f030d290900a9703fc114caea730000000049454e44ae426082");
    }

    // The stage keeps the loader, so a test may drop the returned reference and the loading still
    // goes on.
    Ref<UIImageLoader> load(const std::string& url, const std::string& attributes = "")
    {
        const Xml xml = Xml::literal(site.addressed("<imageLoader " + attributes + ">" + url + "</imageLoader>"));
        return make<UIImageLoader>(driver.stage(), xml, Attributes(0, 0, 100, 100));
    }

    const std::string shared = R"(base="SITE" cache="true" queue="true")";
    // The reply for /slow is held until site.release() is called, which lets a test decide when it
    // arrives.
    WebSite site{{
        {"/red", {.headers = {{"Set-Cookie", "a=b"}}, .body = redPng()}},
        {"/blue", {.body = bluePng()}},
        {"/slow", {.body = redPng(), .delivery = standin::Delivery::Held}},
        {"/text", {.body = "No picture"}},
    }};
    Driver driver;
};

TEST_F(ImageLoader, AnArrivingPictureLaysOutTheNearestFormThatAsksForIt)
{
    drive::openLayout(*driver.stage(), site.addressed(R"(<vertical id="outer" border="false">
        <vertical autoLayout="true"><imageLoader>SITE/red</imageLoader><image id="next">5</image></vertical>
    </vertical>)"));
    HeardEvents beyond(driver.find("outer"), {UIImageLoader::LOADED});
    // Before the picture arrives the next image sits at 8; the 8 pixel high picture then pushes it
    // to 16. The inner form handles the loaded event, so the outer one hears nothing.
    EXPECT_EQ(driver.find("next")->y(), 8);

    driver.settle();
    EXPECT_EQ(driver.pixel(4, 4), 0xFF0000U);
    EXPECT_EQ(driver.find("next")->y(), 16);
    EXPECT_EQ(beyond.take(), Texts{});
}

TEST_F(ImageLoader, ManyLoadersOfOneAddressShareTheCache)
{
    std::vector<Ref<UIImageLoader>> loaders;
    for (int count = 0; count < 6; ++count)
        loaders.push_back(load("40,40,/red", shared));
    driver.settle();
    loaders.push_back(load("/red", shared));
    for (const auto& loader : loaders)
        EXPECT_EQ(loader->numChildren(), 1);
    // Seven loaders cause only two requests, whether or not their text has a placeholder size
    // before the address.
    EXPECT_EQ(site.requests().size(), 2U);

    // The cache is cleared with the address as written in the markup, without its base. The new
    // load then has to ask the site again, and the cookie set by earlier replies must not go with
    // it.
    UIImageLoader::clearCache("/red");
    load("/red", shared);
    driver.settle();
    EXPECT_EQ(site.requests().at(2).header("Cookie"), std::nullopt);
}

TEST_F(ImageLoader, TheQueueGoesOnAfterFailuresAndAfterLoadersThatLeft)
{
    const std::string queued = R"(queue="true")";
    // This loader leaves the stage at once but its request is still made. The one for /never is
    // destroyed while waiting its turn and is skipped, so neither kind of departure stalls the
    // queue.
    load("SITE/red", queued)->removeFromParent();
    std::vector<Ref<UIImageLoader>> failing;
    for (const char* url : {"SITE/missing", "SITE/text", "file:///etc/hostname"})
        failing.push_back(load(url, queued));
    load("SITE/never", queued)->destructor();
    load("SITE/blue", queued);
    HeardEvents heard(failing[0], {UIImageLoader::ERROR, UIImageLoader::LOADED});
    driver.settle();

    Texts paths;
    for (const auto& request : site.requests())
        paths.push_back(request.path);
    // The file address fails without reaching the site. A missing page and a body that isn't a
    // picture are fetched and reported as errors, and the queue still goes on to /blue.
    EXPECT_EQ(paths, (Texts{"/red", "/missing", "/text", "/blue"}));
    EXPECT_EQ(heard.take(), Texts{"error"});
    for (const auto& loader : failing)
        EXPECT_NE(loader->error(), "");
    EXPECT_EQ(driver.pixel(4, 4), 0x0000FFU);
}

TEST_F(ImageLoader, ALatePictureForAnotherAddressIsCachedButNotShown)
{
    const auto reused = load("/slow", shared);
    HeardEvents heard(reused, {UIImageLoader::LOADED});
    reused->text("/blue");
    // Waits until the second picture is on show before the first reply is released, as otherwise
    // the slow one wouldn't be late. It may then neither replace the picture nor send a second
    // event.
    driver.waitUntil([&] { return reused->numChildren() == 1 && site.requests().size() == 2; });
    site.release();
    driver.settle();
    EXPECT_EQ(driver.pixel(4, 4), 0x0000FFU);
    EXPECT_EQ(heard.take(), Texts{"imageLoaded"});

    // No settling is needed here, because the late picture was stored in the cache and appears at
    // once.
    reused->text("/slow");
    EXPECT_EQ(driver.pixel(4, 4), 0xFF0000U);
}

}  // namespace

}  // namespace zorcomponents
