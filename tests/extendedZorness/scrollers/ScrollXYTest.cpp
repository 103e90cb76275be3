#include "extendedZorness/scrollers/UIScrollXY.h"

#include "drive/Driver.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace extendedZorness {
namespace {

using drive::Driver;
using testing::ElementsAre;

/// A scroller of 360 by 640 over one image.
struct Scroller {
    explicit Scroller(const std::string& attributes, const std::string& size = "2000,3000")
        : driver(R"(<scrollXY id="view" border="false" scrollBarColour="#000000" )" + attributes + "><image>" + size +
                 "</image></scrollXY>")
    {
    }

    Point position() const { return {view->scrollPositionX(), view->scrollPositionY()}; }

    void jumpTo(Point to)
    {
        view->scrollPositionX(to.x);
        view->scrollPositionY(to.y);
    }

    void flick(Point from, Point to)
    {
        driver.down(from.x, from.y);
        driver.move(to.x, to.y);
        driver.up(to.x, to.y);
    }

    Driver driver;
    Ref<UIScrollXY> view = driver.find<UIScrollXY>("view");
};

TEST(ScrollXY, FollowsTheFingerOnBothAxesUnderTwoBarsAndStopsOnce)
{
    Scroller scroller("");
    auto& driver = scroller.driver;
    scroller.jumpTo({500, 500});
    driver.listen("view", UIScrollXY::STARTED);
    driver.listen("view", UIScrollXY::STOPPED);

    driver.dragWithoutRelease({300, 400}, {100, 370});
    EXPECT_EQ(scroller.position(), (Point{700, 530}));
    const int barStart = 700 * 360 / 2000 + 4;
    EXPECT_EQ(driver.pixel(barStart - 2, 635), Colour::WHITE);
    EXPECT_EQ(driver.pixel(barStart + 4, 635), 0x333333u);
    EXPECT_EQ(driver.pixel(barStart + 67, 635), Colour::WHITE);
    EXPECT_EQ(driver.pixel(355, 530 * 640 / 3000 + 20), 0x333333u);

    driver.up(100, 370);
    driver.frames(15);
    const Point whileGliding = scroller.position();
    driver.frames(200);
    EXPECT_GT(scroller.position().x, whileGliding.x + 10);
    EXPECT_THAT(driver.events(),
                ElementsAre(Driver::Heard{"view", "scrollStarted"}, Driver::Heard{"view", "scrollStopped"}));
}

TEST(ScrollXY, ADragPastAnEndIsDampedOrLockedAndBouncesBack)
{
    const std::pair<const char*, Point> cases[] = {
        {"", {-30, -30}}, {R"(lockSides="true")", {0, -30}}, {R"(lockTopBottom="true")", {-30, 0}}};
    for (const auto& [attributes, pulled] : cases) {
        Scroller scroller(attributes);
        scroller.driver.dragWithoutRelease({100, 100}, {200, 200});
        EXPECT_EQ(scroller.position(), pulled) << attributes;

        scroller.driver.up(200, 200);
        scroller.driver.frames(20);
        EXPECT_EQ(scroller.position(), Point()) << attributes;
    }
}

TEST(ScrollXY, OnADenseScreenBothAxesMoveByWholePixelsUntilTheyRest)
{
    // 2.75 pixels a unit: a damped step of the finger, and a fling, would end between pixels.
    Driver driver(R"(<scrollXY id="view" border="false"><image>2000,3000</image></scrollXY>)",
                  {.screenWidth = 1080, .screenHeight = 1920, .dpi = 420});
    const auto view = driver.find<UIScrollXY>("view");
    const auto content = view->pages().front();
    const auto onWholePixels = [&] {
        const Point at = content->localToGlobal({});
        return std::abs(at.x - std::round(at.x)) < 1e-9 && std::abs(at.y - std::round(at.y)) < 1e-9;
    };
    for (const auto& [from, finger] : {std::pair{Point{}, Point{21, 34}}, {Point{500, 700}, Point{-55, -89}}}) {
        view->scrollPositionX(from.x);
        view->scrollPositionY(from.y);
        Point at{500, 900};
        driver.down(at.x, at.y);
        for (int frame = 0; frame < 6; ++frame) {
            driver.move((at = at + finger).x, at.y);
            driver.frames(1);
            EXPECT_TRUE(onWholePixels()) << from << " dragged " << frame;
        }
        driver.up(at.x, at.y);
        for (int frame = 0; frame < 200; ++frame) {
            driver.frames(1);
            EXPECT_TRUE(onWholePixels()) << from << " gliding " << frame;
        }
    }
    EXPECT_GT(view->scrollPositionX(), 600);
}

TEST(ScrollXY, ManhattanGlidesAlongTheDominantAxisExceptAfterAQuickFlick)
{
    Scroller scroller(R"(manhattan="true")");
    scroller.jumpTo({500, 500});
    scroller.driver.drag({200, 500}, {170, 200});
    scroller.driver.frames(200);
    EXPECT_EQ(scroller.position().x, 530);
    EXPECT_GT(scroller.position().y, 900);

    scroller.flick({200, 500}, {195, 470});
    scroller.driver.frames(200);
    EXPECT_GT(scroller.position().x, 550);
}

TEST(ScrollXY, AFlickMovesNothingAlongAnAxisThatIsOff)
{
    const struct {
        const char* attributes;
        const char* size;
        bool movesAcross;
    } cases[] = {
        {R"(scrollH="no scroll")", "2000,3000", false},
        {R"(auto="true")", "300,3000", false},
        {R"(auto="true")", "2000,600", true},
    };
    for (const auto& [attributes, size, movesAcross] : cases) {
        Scroller scroller(attributes, size);
        scroller.flick({200, 500}, {170, 470});
        scroller.driver.frames(1);
        EXPECT_EQ(scroller.position().x != 0, movesAcross) << attributes << size;
        EXPECT_EQ(scroller.position().y != 0, !movesAcross) << attributes << size;
    }
}

TEST(ScrollXY, SwitchingScrollingOffOnlyPausesAFling)
{
    Scroller scroller("");
    scroller.flick({200, 500}, {170, 470});
    scroller.driver.frames(2);
    scroller.view->scrollEnabled(false);
    const Point paused = scroller.position();
    scroller.driver.frames(5);
    EXPECT_EQ(scroller.position(), paused);

    scroller.view->scrollEnabled(true);
    scroller.driver.frames(1);
    EXPECT_GT(scroller.position().x, paused.x);
}

TEST(ScrollXY, ADoubleTapZoomsRoundTheFingerAndTheNextOneBack)
{
    Scroller scroller(R"(tapToScale="2")", "1000,1000");
    const auto doubleTap = [&] {
        scroller.driver.tap(100, 200);
        scroller.driver.tap(100, 200);
    };

    doubleTap();
    for (double expected : {1.2, 1.4, 1.6, 1.8, 2.0}) {
        scroller.driver.frames(1);
        EXPECT_DOUBLE_EQ(scroller.view->scale(), expected);
    }
    EXPECT_EQ(scroller.position(), (Point{100, 200}));
    scroller.jumpTo({9999, 9999});
    EXPECT_EQ(scroller.position(), (Point{2000 - 360, 2000 - 640}));

    scroller.driver.wait(1000);
    doubleTap();
    scroller.driver.frames(5);
    EXPECT_EQ(scroller.view->scale(), 1);
    EXPECT_EQ(scroller.position(), (Point{1000 - 360, 1000 - 640}));
}

}  // namespace
}  // namespace extendedZorness
