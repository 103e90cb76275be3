/*
 * Drives a wheel menu with a simulated pointer, frames and clock, and checks its rotation, its
 * index, the pixels it draws and the events it sends. Each fixture test starts with open, which
 * sets the wheel and the log that the helpers and checks then use. A tap turns the wheel by
 * frames, while dragging and spinning move it by clock ticks, so a test advances whichever one its
 * movement runs on. Pointer angles are radians clockwise from the top but wheelRotation is in
 * degrees, hence the conversions. Taking from the log empties it, so a check covers only the
 * events since the previous take.
 */
#include "drive/Driver.h"
#include "extendedZorness/dials/UIWheelMenu.h"
#include "platform/display/Bitmap.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextLine.h"
#include "platform/time/Clock.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"
#include "zorcomponents/engine/UI.h"

#include <cmath>

namespace extendedZorness {
namespace {

using drive::Driver;

// A dragged or spinning wheel moves once in this many milliseconds, so waiting one TICK gives
// exactly one step to check.
constexpr double TICK = 50;
// Must agree with the radius that open writes into the layout, since expected pixels and positions
// are computed from it.
constexpr double RADIUS = 100;

std::string items(int count)
{
    std::string data;
    for (int item = 0; item < count; ++item)
        data += "<item label='" + std::to_string(item) + "'/>";
    return "<data>" + data + "</data>";
}

class WheelMenu : public testing::Test {
protected:
    // May be called again within a test: the new layout's wheel replaces the old one and emplace
    // discards the old log, so events of an earlier round are not counted.
    void open(std::string_view attributes, std::string_view content = "")
    {
        drive::openLayout(*driver.stage(), "<vertical border='false'><wheelMenu id='wheel' radius='100' " +
                                               std::string(attributes) + ">" + std::string(content) +
                                               "</wheelMenu></vertical>");
        wheel = driver.find<UIWheelMenu>("wheel");
        log.emplace(wheel, std::initializer_list<std::string_view>{UIWheelMenu::SELECTED});
    }

    /// A point of the stage at a distance and an angle clockwise from straight up about the wheel's centre.
    Point at(double distance, double angle) const
    {
        // The centre is read afresh because it depends on the layout. The stage's y grows
        // downwards, hence the minus below: angle 0 gives a point straight above the centre and PI
        // / 2 one to its right.
        const Point centre = wheel->segmentLayer()->localToGlobal({});
        return centre + Point{distance * std::sin(angle), -distance * std::cos(angle)};
    }

    Rgb pixelAt(double distance, double angle)
    {
        const Point point = at(distance, angle);
        return driver.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Distance 70 lies on the segments, within the radius of 100. The other pointer helpers use
    // the same distance, so going from one angle to another is a pure turn about the centre.
    void press(double angle)
    {
        const Point point = at(70, angle);
        driver.down(point.x, point.y);
    }
    void moveFinger(double angle)
    {
        const Point point = at(70, angle);
        driver.move(point.x, point.y);
    }
    void release(double angle)
    {
        const Point point = at(70, angle);
        driver.up(point.x, point.y);
    }
    void tap(double angle)
    {
        press(angle);
        release(angle);
    }

    /// Frames until the wheel says that it has come to rest, at most that many.
    int framesUntilSelected(int most = 100)
    {
        for (int frame = 1; frame <= most; ++frame) {
            driver.frames(1);
            // Two events within one frame would not equal the single word, which fails the check
            // but still ends the count.
            if (const std::string heard = log->take(); !heard.empty()) {
                EXPECT_EQ(heard, "selected");
                return frame;
            }
        }
        // No caller accepts -1, so a wheel that never comes to rest fails the test instead of
        // hanging it.
        return -1;
    }

    // Members are destroyed in reverse order, so the log and the wheel reference go before the
    // driver that runs the stage.
    Driver driver;
    Ref<UIWheelMenu> wheel;
    std::optional<support::EventLog> log;
};

TEST_F(WheelMenu, TheWheelFollowsTheFingerAtMostALimitATick)
{
    open("motionBlur='true'", items(6));
    press(0);
    moveFinger(0.3);
    driver.wait(TICK);
    EXPECT_NEAR(wheel->wheelRotation(), 0.3 * 180 / PI, 1e-6);
    EXPECT_FALSE(wheel->forwardBlur());

    // Faster than the limit: 0.6 a tick, and the blur shows.
    moveFinger(1.3);
    // The finger is 1.0 ahead of the wheel but one tick covers only 0.6, so the wheel gets from
    // 0.3 to 0.9 and lags behind.
    driver.wait(TICK);
    EXPECT_NEAR(wheel->wheelRotation(), 0.9 * 180 / PI, 1e-6);
    EXPECT_TRUE(wheel->forwardBlur());
    EXPECT_FALSE(wheel->backwardBlur());

    // The finger goes back by 0.5 in this tick, although it ends only 0.1 behind the wheel, and
    // the blur changes direction.
    moveFinger(0.8);
    driver.wait(TICK);
    EXPECT_TRUE(wheel->backwardBlur());
    EXPECT_FALSE(wheel->forwardBlur());
    EXPECT_EQ(log->take(), "");
}

TEST_F(WheelMenu, AFlungWheelSlowsDownAndSettlesExactlyOnASegment)
{
    open("motionBlur='true'", items(6));
    press(0);
    moveFinger(1);
    driver.wait(TICK);
    release(1);

    double last = wheel->wheelRotation();
    // The finger moved by 1 in the last tick, but the wheel was held to the limit of 0.6, and that
    // is the speed it is flung with.
    double previousSpeed = 0.6;
    int ticks = 0;
    for (; ticks < 200; ++ticks) {
        driver.wait(TICK);
        // The step that ends the spin lands on the rest angle and may have any length, so it is
        // left out of the speed check.
        if (log->take() == "selected")
            break;
        // The remainder keeps the difference right when the rotation wraps at 360. A step is at
        // most 0.6, about 34 degrees, so it can't be mistaken for a turn the other way.
        const double speed = std::remainder(wheel->wheelRotation() - last, 360) * PI / 180;
        last = wheel->wheelRotation();
        // Each tick keeps 95% of the speed until it is no longer above 0.1, then the wheel goes on
        // at 0.1. From 0.6 the 35th step is about 0.0997, and the next is 0.1 again. The tiny
        // margin keeps rounding from choosing the wrong branch at 0.1 itself.
        EXPECT_NEAR(speed, previousSpeed > 0.1 + 1e-12 ? previousSpeed * 0.95 : 0.1, 1e-9);
        // From 0.6 the blur lasts seven steps: the seventh is about 0.419 and the eighth about
        // 0.398.
        EXPECT_EQ(wheel->forwardBlur(), speed > 0.4);
        previousSpeed = speed;
    }
    EXPECT_LT(ticks, 200);
    EXPECT_NEAR(std::remainder(wheel->wheelRotation(), 60), 0, 1e-9);
    // Segment i rests under the notch at 360 - 60 * i degrees. A rotation of 120 gives (360 - 120)
    // / 60 = 4, and the modulo turns the 6 that comes from a rotation of 0 into index 0.
    EXPECT_EQ(wheel->index(), std::lround((360 - wheel->wheelRotation()) / 60) % 6);
    EXPECT_FALSE(wheel->forwardBlur());
    driver.wait(1000);
    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(Clock::runningTimers(), 0);
}

TEST_F(WheelMenu, ASlowReleaseTurnsOnClockwiseUntilNearARestAngle)
{
    // The turn against the rim at the release, and where the wheel then comes to rest.
    const struct {
        double degrees;
        double rest;
        int index;
    } cases[] = {{357, 0, 0}, {3, 0, 0}, {30, 60, 5}, {150, 180, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        open("", items(6));
        driver.wait(support::TAPS_APART_MILLISECONDS);
        const double fingerTurn = 0.06;
        // Starts the wheel short by the finger's turn, about 3.4 degrees, so that following the
        // finger brings it to exactly c.degrees.
        wheel->wheelRotation(c.degrees - fingerTurn * 180 / PI);
        press(0);
        moveFinger(fingerTurn);
        driver.wait(TICK);
        // In this tick the finger does not move, so the release has no speed of its own and the
        // wheel goes on at the lowest speed, 0.1 a tick.
        driver.wait(TICK);  // held still
        release(fingerTurn);
        EXPECT_NEAR(wheel->wheelRotation(), c.degrees, 1e-6);

        int ticks = 0;
        while (log->take().empty() && ticks++ < 20) {
            const double before = wheel->wheelRotation();
            driver.wait(TICK);
            // The last step is cut to fit the rest angle and so is not compared with 0.1. From 30
            // degrees five steps of about 5.73 reach 58.6, and the next ends at 60. From 3 degrees
            // the wheel goes back to 0 instead of on to 60.
            if (log->take() == "selected")
                break;
            EXPECT_NEAR(std::remainder(wheel->wheelRotation() - before, 360), 0.1 * 180 / PI, 1e-6);
        }
        EXPECT_NEAR(wheel->wheelRotation(), c.rest, 1e-9);
        EXPECT_EQ(wheel->index(), c.index);
    }
}

TEST_F(WheelMenu, ATapTurnsTheShorterWayInStepsAndSelectsOnce)
{
    open("highlight='#FF0000'", items(8));
    // Two places clockwise of the notch: the wheel turns anticlockwise by 18 degrees a frame, 90 in all.
    tap(PI / 2);
    driver.frames(1);
    EXPECT_DOUBLE_EQ(wheel->wheelRotation(), 342);
    // One frame has already run. Four more steps of 18 go from 342 to 270, and a fifth frame
    // reports the selection.
    EXPECT_EQ(framesUntilSelected(), 5);
    EXPECT_NEAR(wheel->wheelRotation(), 270, 1e-9);
    EXPECT_EQ(wheel->index(), 2);
    EXPECT_EQ(pixelAt(60, 0), 0xFF0000U);

    // Three places anticlockwise of the notch: clockwise, the index following the wheel.
    tap(-3 * PI / 4);
    driver.frames(1);
    EXPECT_DOUBLE_EQ(wheel->wheelRotation(), 288);
    driver.frames(3);
    EXPECT_EQ(wheel->index(), 1);
    // The turn is 135 degrees, seven steps of 18 and a rest of 9. Four frames have run, so three
    // full steps remain, and the fourth frame both makes the short step to 45 and reports it.
    EXPECT_EQ(framesUntilSelected(), 4);
    EXPECT_EQ(wheel->index(), 7);
    EXPECT_NEAR(wheel->wheelRotation(), 45, 1e-9);

    // The segment under the notch: nothing turns and it is selected at the next frame.
    tap(0.1);
    EXPECT_EQ(framesUntilSelected(), 1);
    EXPECT_NEAR(wheel->wheelRotation(), 45, 1e-9);

    // A press whose finger turns a little is still a tap, here two places on.
    press(PI / 2);
    moveFinger(PI / 2 + 0.04);
    driver.wait(TICK);
    release(PI / 2 + 0.04);
    EXPECT_EQ(framesUntilSelected(), 6);
    EXPECT_EQ(wheel->index(), 1);
    EXPECT_NEAR(wheel->wheelRotation(), 315, 1e-9);
}

TEST_F(WheelMenu, AfterFewerItemsATapStillComesToRest)
{
    open("", items(8));
    wheel->index(7);
    EXPECT_EQ(log->take(), "");
    EXPECT_NEAR(wheel->wheelRotation(), 45, 1e-9);

    // Fewer items leave the wheel where it was, at 45 degrees, which is no rest angle for three
    // segments of 120 degrees.
    wheel->data(Value::list({"a", "b", "c"}));
    EXPECT_NEAR(wheel->wheelRotation(), 45, 1e-9);
    tap(0);
    EXPECT_GT(framesUntilSelected(30), 0);
    // The index left from the longer list counts on round the new one: 7 modulo 3 is 1, whose rest
    // angle is 360 - 120 = 240.
    EXPECT_EQ(wheel->index(), 1);
    EXPECT_NEAR(wheel->wheelRotation(), 240, 1e-9);
}

TEST_F(WheelMenu, SettingTheIndexJumpsAndStopsAnySpinSilently)
{
    open("", items(6));
    tap(PI / 2);
    // One frame leaves the tap's turn unfinished, so setting the index has a movement to stop.
    // Segment 4 of 6 rests at 360 - 4 * 60 = 120.
    driver.frames(1);
    wheel->index(4);
    EXPECT_NEAR(wheel->wheelRotation(), 120, 1e-9);
    // Both frames and clock time are run, because a turn after a tap and a spin advance by
    // different means and neither may go on.
    driver.frames(30);
    driver.wait(1000);
    EXPECT_EQ(log->take(), "");
    EXPECT_NEAR(wheel->wheelRotation(), 120, 1e-9);
    EXPECT_EQ(Clock::runningTimers(), 0);
}

TEST_F(WheelMenu, ALoneSegmentIsAWholeRing)
{
    open("background='#223344'", "<data><only/></data>");
    // No curve of more than a half turn, whose control point would lie at infinity.
    const Rect drawn = wheel->getBounds(wheel);
    EXPECT_LT(drawn.width, 2 * RADIUS + 40);
    EXPECT_LT(drawn.height, 2 * RADIUS + 60);
    for (const double angle : {0.0, PI / 2, PI, 3 * PI / 2})
        EXPECT_EQ(pixelAt(60, angle + 0.2), 0x223344U) << angle;
    // The point opposite the notch still belongs to the only segment, so nothing turns and the
    // next frame reports it.
    tap(PI);
    EXPECT_EQ(framesUntilSelected(), 1);
}

TEST_F(WheelMenu, FewSegmentsStillMakeARoundWheel)
{
    for (const int count : {2, 3}) {
        SCOPED_TRACE(count);
        open("background='#112233,#445566,#778899,#000000'", items(count));
        // Eight samples, starting at 22.5 degrees and 45 apart, miss the notch at the top. A
        // flattened curve would let the wrong colour through at one of the three distances.
        for (double angle = PI / 8; angle < 2 * PI; angle += PI / 4) {
            EXPECT_EQ(pixelAt(RADIUS - 20, angle), 0x112233U) << angle;
            EXPECT_EQ(pixelAt(RADIUS + 5, angle), 0x778899U) << angle;
            EXPECT_EQ(pixelAt(RADIUS + 13, angle), Colour::WHITE) << angle;
        }
    }
}

TEST_F(WheelMenu, TheRimCarriesTheNotchAndItsShadow)
{
    // The colours differ so that a pixel tells which part it belongs to: the first is the segments
    // and the hub, the third the rim and its notch, the fourth the shadow.
    open("background='#112233,#445566,#778899,#000000'", items(4));
    EXPECT_EQ(pixelAt(RADIUS + 5, 0.5), 0x778899U);   // rim
    EXPECT_EQ(pixelAt(RADIUS - 1.5, 0.5), 0U);        // shadow band
    EXPECT_EQ(pixelAt(RADIUS - 20, 0.5), 0x112233U);  // segment
    EXPECT_EQ(pixelAt(RADIUS - 4, 0), 0x778899U);     // the notch
    EXPECT_LE(pixelAt(RADIUS - 9, 0), 0x020202U);     // its shadow, a little softened at the tip
    EXPECT_EQ(pixelAt(RADIUS - 14, 0), 0x112233U);
    EXPECT_EQ(pixelAt(20, 1), 0x112233U);  // the hub

    // Facing right, the notch points to the right.
    open("orientation='right' background='#112233,#445566,#778899,#000000'", items(4));
    EXPECT_EQ(pixelAt(RADIUS - 4, PI / 2), 0x778899U);
    // The same distance at the top now shows the segment, so the notch has moved and was not
    // merely drawn twice.
    EXPECT_EQ(pixelAt(RADIUS - 4, 0), 0x112233U);
}

TEST_F(WheelMenu, LabelsLieAcrossTheSegmentOrAlongTheRadius)
{
    const double s = PI / 2;
    const struct {
        std::string_view attributes;
        double rotation;
    } cases[] = {{"", 90}, {"radialText='true'", 0}, {"radialText='true' orientation='left'", 180}};
    for (const auto& [attributes, rotation] : cases) {
        SCOPED_TRACE(attributes);
        // Four segments span 90 degrees each, so the second has its middle at 90 degrees, to the
        // right. The first has no label attribute and falls back on its element's name.
        open(attributes, "<data><a/><b label='Bee'/><c/><d/></data>");
        const auto labels = driver.all<TextLine>(wheel);
        ASSERT_EQ(labels.size(), 4U);
        EXPECT_EQ(labels[1]->text(), "Bee");
        EXPECT_EQ(labels[0]->text(), "a");
        EXPECT_NEAR(std::remainder(labels[1]->rotation() - rotation, 360), 0, 1e-9);
        const double w = labels[1]->textWidth();
        // Going through the stage makes the position independent of how deep the label is nested
        // in the layer.
        const Point origin = wheel->segmentLayer()->globalToLocal(labels[1]->localToGlobal({}));
        Point expected;
        if (attributes.empty()) {
            // On the chord at the radius, centred on it.
            const double c = (2 * RADIUS * std::sin(s / 2) - w) / 2;
            expected = {RADIUS * std::sin(s - s / 2) + c * std::cos(s),
                        -RADIUS * std::cos(s - s / 2) + c * std::sin(s)};
        } else {
            const bool inwards = rotation == 180;
            // The text is centred between 32 and the radius. With a width of 28 it covers 52 to
            // 80: reading outwards it starts at 52, reading inwards at 80.
            const double d = 32 + (RADIUS - 32 + (inwards ? w : -w)) / 2;
            expected = {d * std::sin(s), -d * std::cos(s)};
        }
        EXPECT_NEAR(origin.x, expected.x, 1e-6);
        EXPECT_NEAR(origin.y, expected.y, 1e-6);
    }

    open("", "");
    wheel->data(Value::list({"<b>\"Q&A\"</b>", Value::record({{"colour", 0}, {"image", ""}})}));
    const auto labels = driver.all<TextLine>(wheel);
    ASSERT_EQ(labels.size(), 2U);
    // A plain string is shown as it stands, with its tags and ampersand, and a record without a
    // label shows "item".
    EXPECT_EQ(labels[0]->text(), "<b>\"Q&A\"</b>");
    EXPECT_EQ(labels[1]->text(), "item");
}

TEST_F(WheelMenu, PicturesStandUprightUnderTheNotch)
{
    support::definePicture("square", 20, 10, 0x00FF00);
    const struct {
        std::string_view attributes;
        double distance;
        double turn;
    } cases[] = {{"", 70, 0}, {"imagePosition='0.6' orientation='right'", 50, -90}, {"orientation='left'", 70, 90}};
    for (const auto& [attributes, distance, turn] : cases) {
        SCOPED_TRACE(attributes);
        open(attributes, "<data><a image='square'/><b image='square'/><c/><d/></data>");
        const auto pictures = driver.all<Bitmap>(wheel);
        ASSERT_EQ(pictures.size(), 2U);
        const auto& second = pictures[1];
        const double a = PI / 2;
        // The second of four segments is at 90 degrees, and its picture is turned by the same 90.
        // Bringing it to the notch at the top turns the wheel back by 90, which leaves the picture
        // upright. The other orientations add their own turn.
        EXPECT_NEAR(std::remainder(second->rotation() - (90 + turn), 360), 0, 1e-9);
        Point expected;
        if (turn == 90)
            expected = {distance * std::sin(a) + 5 * std::cos(a), -distance * std::cos(a) + 10 * std::sin(a)};
        else
            expected = {distance * std::sin(a) - 10 * std::cos(a), -distance * std::cos(a) - 5 * std::sin(a)};
        EXPECT_NEAR(second->x(), expected.x, 1e-9);
        EXPECT_NEAR(second->y(), expected.y, 1e-9);
    }

    // A replaced picture goes.
    wheel->setImage(1, PictureClass::find("square"));
    // The count stays at two, so the new picture has taken the old one's place and does not lie on
    // top of it.
    EXPECT_EQ(driver.all<Bitmap>(wheel).size(), 2U);
}

TEST(WheelMenuDensity, ADensityPictureComesFirstAndShowsAtItsOwnPixelSize)
{
    support::definePicture("plain", 20, 20, 0x00FF00);
    support::definePicture("medium", 30, 30, 0x0000FF);
    // The fixture's driver has the default device, so this test makes its own with 200 dots per
    // inch. The differing widths, 30 and 20, tell which picture was chosen.
    Driver dense(Device{.dpi = 200});
    drive::openLayout(*dense.stage(), "<vertical><wheelMenu id='wheel' radius='100'><data><a image='plain' "
                                      "mdpi='medium'/><b image='plain'/></data></wheelMenu></vertical>");
    const auto pictures = dense.all<Bitmap>(dense.find<UIWheelMenu>("wheel"));
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_NEAR(pictures[0]->width(), 30 / UI::scale(), 1e-9);
    EXPECT_NEAR(pictures[1]->width(), 20 / UI::scale(), 1e-9);
}

TEST_F(WheelMenu, WithASkinSegmentsAreOutlinesOverTheTiles)
{
    support::definePicture("tile", 8, 8, 0x3399FF);
    open("skin='tile' highlight='#FF0000'", "<data><a colour='#00FF00'/><b colour='#00FF00'/><c/></data>");
    // Angle 0.3 is in the segment under the notch and 2.4, about 137 degrees, in the second, which
    // spans 60 to 180. Neither the highlight nor the item's own colour hides the tile.
    EXPECT_EQ(pixelAt(60, 0.3), 0x3399FFU);
    EXPECT_EQ(pixelAt(60, 2.4), 0x3399FFU);
}

TEST_F(WheelMenu, TheBlurImagesAreMadeOnceAndStayBeneathNewSegments)
{
    open("motionBlur='true'", items(4));
    const auto forward = wheel->forwardBitmap();
    const auto backward = wheel->backwardBitmap();
    ASSERT_TRUE(forward && backward);
    EXPECT_FALSE(forward->visible());
    EXPECT_EQ(forward->width(), 2 * RADIUS);
    EXPECT_EQ(forward->x(), -RADIUS);
    const auto layer = wheel->segmentLayer();
    EXPECT_EQ(layer->getChildIndex(forward), 4);

    // The middle of a copy turned clockwise is more like its unturned self than either edge of the blur.
    const auto pixels = wheel->motionBlur(true);
    EXPECT_EQ(pixels->width(), 200);
    // The image's middle is (100, 100). This point is 60 above it, on the wheel, and must be
    // painted, while (1, 1) is about 140 away, outside the radius, and must be transparent.
    EXPECT_NE(pixels->pixel(100, 40) >> 24, 0U);
    EXPECT_EQ(pixels->pixel(1, 1) >> 24, 0U);

    wheel->data(Value::list({"a", "b"}));
    // New data builds new segments but keeps the same bitmap, which has to lie below them in the
    // layer.
    EXPECT_EQ(wheel->forwardBitmap(), forward);
    EXPECT_LT(layer->getChildIndex(forward), layer->getChildIndex(driver.all<TextLine>(wheel)[0]->parent()));
}

TEST_F(WheelMenu, DestroyedWhileMovingItLeavesNoTimerOrListenerBehind)
{
    // The first round destroys a wheel that spins by clock ticks, the second one that turns by
    // frames after a tap.
    for (const bool spinning : {true, false}) {
        open("", items(6));
        if (spinning) {
            press(0);
            moveFinger(1);
            driver.wait(TICK);
            release(1);
        } else {
            tap(PI / 2);
            driver.frames(1);
        }
        EXPECT_GT(Clock::runningTimers(), 0);
        // The finger is down while the wheel is destroyed, so the wheel has to give up its
        // interest in the release as well as its movement.
        press(0.5);
        UI::clear();
        EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::UP)) << spinning;
        // A release and a second of clock time after the destruction must reach nothing that still
        // acts for the wheel.
        release(0.5);
        driver.wait(1000);
        EXPECT_EQ(Clock::runningTimers(), 0) << spinning;
        EXPECT_EQ(log->take(), "");
    }
}

}  // namespace
}  // namespace extendedZorness
