/*
 * Drives a three-page book through simulated pointer moves, presses and frames, and checks its
 * corner curls, page turns and page snapshots. A test opens a layout through the fixture, which
 * looks up the component and its sensor and starts recording events. It then acts, steps the clock
 * by whole frames and compares the heard events, the page number and pixels on the stage. What the
 * component draws is reached through the child layers that sit just below its sensor. Reading the
 * event log also empties it, so each check covers only what happened since the one before.
 */
#include "drive/Driver.h"
#include "extendedZorness/navigators/UIPageTurn.h"
#include "platform/display/Bitmap.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Clock.h"
#include "support/EventLog.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/engine/UI.h"

#include <cmath>

namespace extendedZorness {
namespace {

using drive::Driver;

// The book fills the 360 x 640 stage: the hot spots are 70.3 px round the top corners, a hover curl commits past
// 59.1, and a turn from size 0 takes 18 frames.
constexpr int TURN_FRAMES = 18;
constexpr Point TOP_RIGHT{355, 5};
constexpr Point TOP_LEFT{5, 5};

// Indexed by page number, in the same order as the background colours written into the markup by
// book(). The two lists must change together, or the pixel checks compare against the wrong page.
constexpr Rgb PAGE_COLOURS[] = {0xCC0000, 0x00CC00, 0x0000CC};

// Builds a book whose pages can be told apart by one pixel: red, green, then blue for the third
// and later ones. Page n holds a label with the id "note" plus n, which the snapshot test looks
// up. The attributes go into the opening tag as they are.
std::string book(std::string_view attributes = "", int pageCount = 3)
{
    std::string pages;
    for (int page = 0; page < pageCount; ++page)
        pages += "<vertical background='#" +
                 std::string(page == 0   ? "CC0000"
                             : page == 1 ? "00CC00"
                                         : "0000CC") +
                 "'><label id='note" + std::to_string(page) + "'>Page " + std::to_string(page) + "</label></vertical>";
    return "<pageTurn id='book' border='false' " + std::string(attributes) + ">" + pages + "</pageTurn>";
}

// The loops take their bounds from the first image, so both must have the same size; the caller
// compares a bitmap with its own earlier copy.
bool samePixels(const BitmapData& one, const BitmapData& other)
{
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                return false;
        }
    }
    return true;
}

class PageTurn : public testing::Test {
protected:
    // May be called again within a test: the new layout brings new objects, so the component, the
    // sensor and the log are all fetched afresh. The component must be found before the log can
    // listen to it.
    void open(const std::string& layout)
    {
        drive::openLayout(*driver.stage(), layout);
        pages = driver.find<UIPageTurn>("book");
        sensor = driver.find<Sprite>("sensor");
        log.emplace(pages,
                    std::initializer_list<std::string_view>{UIPageTurn::PAGE_TURN_CURL, UIPageTurn::PAGE_TURN_START,
                                                            UIPageTurn::PAGE_TURN_COMPLETE, "change"});
    }

    /// Above the pages, in this order: snapshots, shadow, flip pages, curl shading and the sensor.
    Ref<DisplayObject> layer(int belowSensor) const
    {
        // Counts back from the sensor, so the result does not depend on how many pages lie
        // beneath: 1 is the shading, 2 the flip pages, 3 the shadow and 4 the snapshots.
        return pages->getChildAt(pages->getChildIndex(sensor) - belowSensor);
    }
    Ref<Sprite> snapshots() const { return layer(4).as<Sprite>(); }
    Ref<Sprite> flipPages() const { return layer(2).as<Sprite>(); }
    bool hasDrawing(int belowSensor) const { return !layer(belowSensor).as<Sprite>()->getBounds(pages).empty(); }

    /// The flip page that shows, or none.
    Ref<DisplayObject> flipPage() const
    {
        for (const auto& holder : flipPages()->children()) {
            if (holder->visible())
                return holder;
        }
        return nullptr;
    }

    /// A fresh curl is flat: its flip page sits at 0.95 of the size from the top.
    double flatCurlSize() const { return flipPage()->y() / 0.95; }

    // The flag asks for the drawn shape instead of the bounding box. A box round both corners
    // would also take in the middle of the top edge, where no hot spot may answer.
    bool hotSpotAt(Point point) const { return sensor->hitTestPoint(point, true); }

    // The driver is declared first and so destroyed last, after the log and the references into
    // its stage have gone.
    Driver driver;
    Ref<UIPageTurn> pages;
    Ref<Sprite> sensor;
    std::optional<support::EventLog> log;
};

TEST_F(PageTurn, APressOnTheTopRightCornerTurnsToTheNextPageInAFixedNumberOfFrames)
{
    open(book("sound='swish.mp3'"));
    // A hot spot can answer without a page to turn to: the top left one is live on page 0,
    // although a tap there turns nothing.
    EXPECT_TRUE(hotSpotAt(TOP_LEFT));
    EXPECT_TRUE(hotSpotAt(TOP_RIGHT));
    EXPECT_FALSE(hotSpotAt({180, 5}));

    driver.down(TOP_RIGHT.x, TOP_RIGHT.y);
    driver.up(TOP_RIGHT.x, TOP_RIGHT.y);
    EXPECT_EQ(log->take(), "pageTurnCurl pageTurnStart");
    EXPECT_EQ(driver.outside().sounds, std::vector<std::string>{"swish.mp3"});
    EXPECT_TRUE(snapshots()->visible());
    EXPECT_TRUE(flipPages()->visible());
    // The sensor is deaf while a page turns, so no second turn can be started from a corner until
    // this one completes.
    EXPECT_FALSE(sensor->mouseEnabled());

    // One frame short of the end nothing has been reported and the page number is still the old
    // one; both change together on the 18th frame.
    driver.frames(TURN_FRAMES - 1);
    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(pages->pageNumber(), 0);
    driver.frames(1);
    EXPECT_EQ(log->take(), "pageTurnComplete change");
    EXPECT_EQ(pages->pageNumber(), 1);
    EXPECT_EQ(driver.pixel(180, 320), PAGE_COLOURS[1]);
    EXPECT_FALSE(snapshots()->visible());
    EXPECT_FALSE(flipPages()->visible());
    EXPECT_TRUE(sensor->mouseEnabled());
    EXPECT_TRUE(hotSpotAt(TOP_LEFT));
    EXPECT_TRUE(hotSpotAt(TOP_RIGHT));

    // A turn asked for by code has no curl event before its start, but it plays the sound like a
    // pressed one, which makes two sounds in all.
    pages->nextPage(UIPageTurn::PAGE_TURN);
    driver.frames(TURN_FRAMES);
    EXPECT_EQ(log->take(), "pageTurnStart pageTurnComplete change");
    EXPECT_EQ(driver.outside().sounds.size(), 2U);
    EXPECT_EQ(pages->pageNumber(), 2);
    EXPECT_TRUE(hotSpotAt(TOP_LEFT));
    // On the last page the top right hot spot is gone, unlike the top left one on the first page.
    EXPECT_FALSE(hotSpotAt(TOP_RIGHT));

    // Back from the top left corner.
    driver.tap(TOP_LEFT.x, TOP_LEFT.y);
    driver.frames(TURN_FRAMES);
    EXPECT_EQ(log->take(), "pageTurnCurl pageTurnStart pageTurnComplete change");
    EXPECT_EQ(pages->pageNumber(), 1);
}

TEST_F(PageTurn, ATurnDrawsTheCurlOverTheSnapshotsInEveryRegime)
{
    open(book());
    pages->nextPage(UIPageTurn::PAGE_TURN);

    // Sizes 40 (flat), 60 (half folded), 100 (folded) and 300 (lying down).
    const struct {
        int frames;
        bool uncovered;
    } steps[] = {{2, false}, {1, false}, {2, false}, {10, true}};
    // The frames add up from step to step. At 20 a frame, the totals of 2, 3, 5 and 15 frames give
    // the sizes 40, 60, 100 and 300, and 18 frames reach the full width of 360.
    for (const auto& [frames, uncovered] : steps) {
        driver.frames(frames);
        SCOPED_TRACE(frames);
        EXPECT_TRUE(hasDrawing(1));  // the shading
        EXPECT_TRUE(hasDrawing(3));  // the shadows

        // The current page and the next show in layer 0, each through its clip, and the next page's flip page
        // through the flap's.
        int shown = 0;
        for (const auto& view : snapshots()->children()) {
            if (view->visible()) {
                ++shown;
                EXPECT_TRUE(view->mask());
            }
        }
        EXPECT_EQ(shown, 2);
        ASSERT_TRUE(flipPage());
        EXPECT_TRUE(flipPage()->mask());
        // The flip page has the same index as the page being turned to, here page 1.
        EXPECT_EQ(flipPage(), flipPages()->getChildAt(1));

        // Far from the fold only the current page shows; once the flap lies down, the next page is uncovered there.
        EXPECT_EQ(driver.pixel(300, 320), PAGE_COLOURS[uncovered ? 1 : 0]);
        if (!uncovered) {
            // The bottom left corner is the farthest from the curling one, so it keeps the old
            // page's colour for as long as the flap has not lain down.
            EXPECT_EQ(driver.pixel(3, 637), PAGE_COLOURS[0]);
        }
    }
    // Only three frames of the turn are left; the extra ones do no harm and show that nothing is
    // drawn again afterwards.
    driver.frames(TURN_FRAMES);
    EXPECT_FALSE(hasDrawing(1));
    EXPECT_FALSE(hasDrawing(3));
    EXPECT_EQ(driver.pixel(3, 637), PAGE_COLOURS[1]);
}

TEST_F(PageTurn, AHoverCurlGrowsByAtMostEightAMoveAndCommitsPastItsSize)
{
    open(book());
    driver.move(TOP_RIGHT.x, TOP_RIGHT.y);
    EXPECT_EQ(log->take(), "pageTurnCurl");
    // flatCurlSize() reads the position of the visible flip page, so the test has to stop here if
    // there is none.
    ASSERT_TRUE(flipPage());
    double size = flatCurlSize();
    EXPECT_LE(size, 8 + 1e-9);

    // Moving straight away from the corner: the pointer is 63.6 away, but the curl follows in steps.
    const Point away{315, 45};
    // With a first size s of at most 8, five moves bring the curl to s + 40, at most 48 and so
    // still short of the 59.1 that commits it.
    for (int move = 0; move < 5; ++move) {
        driver.move(away.x, away.y);
        const double grown = flatCurlSize();
        EXPECT_NEAR(grown - size, 8, 1e-9);
        size = grown;
    }
    EXPECT_EQ(log->take(), "");

    // Back towards the corner it shrinks in steps too.
    driver.move(350, 10);
    EXPECT_NEAR(flatCurlSize(), size - 8, 1e-9);
    // The step back left s + 32, so these two moves reach s + 48, at most 56 and still
    // uncommitted. The next one passes 59.1 and starts the turn with no press at all.
    driver.move(away.x, away.y);
    driver.move(away.x, away.y);
    EXPECT_EQ(log->take(), "");
    driver.move(away.x, away.y);
    EXPECT_EQ(log->take(), "pageTurnStart");
    EXPECT_FALSE(sensor->mouseEnabled());
    driver.frames(TURN_FRAMES);
    EXPECT_EQ(log->take(), "pageTurnComplete change");
}

TEST_F(PageTurn, LeavingTheHotSpotTakesTheCurlBackAndWithoutRollOverOnlyAPressCurls)
{
    open(book());
    driver.move(TOP_RIGHT.x, TOP_RIGHT.y);
    // This point is about 28 from the corner, well inside the hot spot, so the curl stays up; the
    // middle of the stage is outside it.
    driver.move(340, 20);
    EXPECT_TRUE(hasDrawing(1));
    driver.move(180, 320);
    EXPECT_FALSE(snapshots()->visible());
    EXPECT_FALSE(hasDrawing(1));
    EXPECT_FALSE(hasDrawing(3));
    EXPECT_EQ(log->take(), "pageTurnCurl");

    // A new book with a new log, so no event from the first half can leak into the checks below.
    open(book("rollOver='false'"));
    driver.move(TOP_RIGHT.x, TOP_RIGHT.y);
    driver.move(340, 20);
    EXPECT_FALSE(snapshots()->visible());
    EXPECT_FALSE(hasDrawing(1));
    EXPECT_EQ(log->take(), "");
    driver.tap(TOP_RIGHT.x, TOP_RIGHT.y);
    EXPECT_EQ(log->take(), "pageTurnCurl pageTurnStart");
}

TEST_F(PageTurn, WithoutAPageInThatDirectionNothingTurns)
{
    // With a single page neither direction has a target, so hovering, tapping, turning by code and
    // turning to the page already shown must all stay silent.
    open(book("", 1));
    EXPECT_TRUE(hotSpotAt(TOP_LEFT));
    EXPECT_TRUE(hotSpotAt(TOP_RIGHT));
    driver.move(TOP_RIGHT.x, TOP_RIGHT.y);
    driver.tap(TOP_RIGHT.x, TOP_RIGHT.y);
    driver.tap(TOP_LEFT.x, TOP_LEFT.y);
    pages->nextPage(UIPageTurn::PAGE_TURN);
    pages->previousPage(UIPageTurn::PAGE_TURN);
    pages->pageTurn(0);
    driver.frames(TURN_FRAMES);
    EXPECT_EQ(log->take(), "");
    EXPECT_TRUE(sensor->mouseEnabled());
    EXPECT_FALSE(snapshots()->visible());

    // The first page has no page before it.
    open(book());
    driver.tap(TOP_LEFT.x, TOP_LEFT.y);
    driver.frames(TURN_FRAMES);
    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(pages->pageNumber(), 0);
}

// The turn keeps an index of its own, which neither the sliding transitions nor goToPage moves. It
// is still 0 when the book shows page 2, so the next turn leads to page 1.
TEST_F(PageTurn, TheStacksOwnTransitionsLeaveTheTurnIndexWhereItWas)
{
    open(book());
    pages->nextPage("left");
    driver.wait(1000);
    EXPECT_EQ(pages->pageNumber(), 1);
    pages->previousPage("right");
    driver.wait(1000);
    EXPECT_EQ(pages->pageNumber(), 0);
    EXPECT_EQ(log->take(), "change change");

    pages->goToPage(2);
    pages->nextPage(UIPageTurn::PAGE_TURN);
    driver.frames(TURN_FRAMES);
    EXPECT_EQ(pages->pageNumber(), 1);
}

TEST_F(PageTurn, TheFirstTurnKeepsTheDeclaredBackground)
{
    // Opened without the fixture's open(), so the sensor and the log are not set in this test. The
    // sampled point is low on the stage, away from the short labels, where the background shows.
    drive::openLayout(*driver.stage(), R"(<pageTurn id='book' border='false' background='#FF8800'>
        <label>One</label><label>Two</label></pageTurn>)");
    pages = driver.find<UIPageTurn>("book");
    EXPECT_EQ(driver.pixel(180, 500), 0xFF8800U);
    pages->nextPage(UIPageTurn::PAGE_TURN);
    driver.frames(TURN_FRAMES);
    EXPECT_EQ(pages->pageNumber(), 1);
    EXPECT_EQ(driver.pixel(180, 500), 0xFF8800U);
}

TEST_F(PageTurn, UpdatePageRedrawsOnlyTheComponentsRectangleInItsSnapshot)
{
    open(book());
    const auto note = driver.find<UILabel>("note0");
    const auto pixels = snapshots()->getChildAt(0).as<Bitmap>()->bitmapData();
    // updatePage draws into this same bitmap, so the state before it has to be copied first.
    const auto before = pixels->copy();
    const Rect area = note->getBounds(pages);
    note->text("WWWWWWWWWW");
    // Measured after the text has changed, because the redrawn rectangle is that of the component
    // as it is now.
    const Rect wider = note->getBounds(pages);

    pages->updatePage(0, note);
    const double scale = UI::scale();
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < pixels->height(); ++y) {
        for (int x = 0; x < pixels->width(); ++x) {
            if (pixels->pixel(x, y) == before->pixel(x, y))
                continue;
            // Snapshots are kept at the interface's scale, so pixel positions are divided by it
            // before they are compared with the rectangle in layout units.
            const bool inside = wider.contains({x / scale, y / scale});
            (inside ? changedInside : changedOutside) += 1;
        }
    }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
    EXPECT_GE(wider.width, area.width);

    // Without a component the whole page is drawn over its snapshot; a layout takes every snapshot again.
    const auto second = snapshots()->getChildAt(1).as<Bitmap>()->bitmapData();
    driver.find<UILabel>("note1")->text("Changed");
    const auto untouched = second->copy();
    pages->updatePage(1);
    EXPECT_FALSE(samePixels(*second, *untouched));
    driver.resize(640, 360);
    EXPECT_EQ(pages->pageNumber(), 0);
    // Three, not six: the snapshots taken for the new layout replace the old ones. The width is
    // allowed to be 1 off for rounding.
    EXPECT_EQ(snapshots()->numChildren(), 3);
    EXPECT_NEAR(snapshots()->getChildAt(0)->width(), 640, 1);
}

// The fixture's references keep the sensor and the component alive after the interface is cleared,
// so their listeners can still be asked about. The log ends with the start of the turn, as the
// completion must not arrive.
TEST_F(PageTurn, DestroyedInMidTurnItLeavesNoTimerOrListenerBehind)
{
    open(book());
    driver.down(TOP_RIGHT.x, TOP_RIGHT.y);
    driver.frames(5);
    UI::clear();
    driver.up(TOP_RIGHT.x, TOP_RIGHT.y);
    driver.wait(1000);
    EXPECT_EQ(Clock::runningTimers(), 0);
    EXPECT_FALSE(sensor->hasEventListener(PointerEvent::DOWN));
    EXPECT_FALSE(sensor->hasEventListener(PointerEvent::MOVE));
    EXPECT_FALSE(sensor->hasEventListener(PointerEvent::ENTER));
    EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::UP));
    EXPECT_EQ(log->take(), "pageTurnCurl pageTurnStart");
}

}  // namespace
}  // namespace extendedZorness
