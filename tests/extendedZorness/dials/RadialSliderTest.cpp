#include "drive/Driver.h"
#include "extendedZorness/dials/UIRadialSlider.h"
#include "platform/input/InputEvents.h"
#include "support/EventLog.h"
#include "zorcomponents/engine/UI.h"

#include <cmath>

namespace extendedZorness {
namespace {

using drive::Driver;

constexpr double TURN = 2 * PI;

class RadialSlider : public testing::Test {
protected:
    void open(const std::string& attributes, const std::string& container = "vertical border='false'")
    {
        const std::string tag = container.substr(0, container.find(' '));
        drive::openLayout(*driver.stage(), "<" + container + "><radialSlider id='dial' " + attributes +
                                               ">Dial</radialSlider><label height='2000'>Below</label></" + tag + ">");
        dial = driver.find<UIRadialSlider>("dial");
        log.emplace(dial, std::initializer_list<std::string_view>{UIRadialSlider::CHANGE, UIRadialSlider::SELECT});
    }

    /// A point of the stage at a distance from the centre and an angle clockwise from straight up.
    Point polar(double distance, double angle) const
    {
        const double r = dial->theWidth() / 2;
        return dial->localToGlobal({r + distance * std::sin(angle), r - distance * std::cos(angle)});
    }

    Rgb pixelAt(double distance, double angle)
    {
        const Point point = polar(distance, angle);
        return driver.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    void down(double distance, double turns)
    {
        const Point point = polar(distance, TURN * turns);
        driver.down(point.x, point.y);
    }
    void move(double distance, double turns)
    {
        const Point point = polar(distance, TURN * turns);
        driver.move(point.x, point.y);
    }
    void up(double distance, double turns)
    {
        const Point point = polar(distance, TURN * turns);
        driver.up(point.x, point.y);
    }

    Driver driver;
    Ref<UIRadialSlider> dial;
    std::optional<support::EventLog> log;
};

TEST_F(RadialSlider, TheDiscGrowsToHoldItsRings)
{
    // Sizes and where ring 0 and ring 1 lie, told by the knobs that a press there grabs.
    const struct {
        std::string attributes;
        double width, ring0, ring1;
    } cases[] = {
        {"", 168, 71, 45},
        {"width='300'", 300, 137, 111},
        {"margin='-8'", 168, 71, 45},
        {"margin='3'", 192, 80, 48},
        {"numberOfSliders='1' values='0.3,0.3,0.3'", 220, 97, 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        open(c.attributes);
        EXPECT_EQ(dial->theWidth(), c.width);
        EXPECT_EQ(dial->theHeight(), c.width);
        for (const auto& [ring, radius] : {std::pair{0, c.ring0}, std::pair{1, c.ring1}}) {
            down(radius, 0.3);
            EXPECT_EQ(dial->index(), ring);
            EXPECT_DOUBLE_EQ(dial->value(), 0.3);
            up(radius, 0.3);
        }
    }
}

TEST_F(RadialSlider, AKnobIsGrabbedWithinItsReachAndDraggedAlongItsRing)
{
    open("width='300' values='0'");
    // 45 px beside the knob of ring 0 grabs it, 46 px does not.
    const Point knob = polar(137, 0);
    driver.down(knob.x + 46, knob.y);
    EXPECT_EQ(dial->index(), -1);
    EXPECT_TRUE(std::isnan(dial->value()));
    dial->value(0.5);
    driver.up(knob.x + 46, knob.y);
    EXPECT_EQ(log->take(), "");

    driver.down(knob.x + 45, knob.y);
    EXPECT_EQ(dial->index(), 0);
    move(137, 0.25);
    EXPECT_DOUBLE_EQ(dial->value(), 0.25);
    EXPECT_EQ(log->take(), "sliderChange");
    up(120, 0.375);
    EXPECT_DOUBLE_EQ(dial->value(), 0.375);
    EXPECT_EQ(log->take(), "sliderChange sliderSelect");

    // Ring 1 has a value of its own, the default.
    down(111, 0.3);
    EXPECT_EQ(dial->index(), 1);
    up(111, 0.3);
    EXPECT_EQ(log->take(), "sliderChange sliderSelect");

    // Values set from code are drawn without an event and without being clamped.
    dial->value(1.5);
    EXPECT_EQ(dial->value(), 1.5);
    EXPECT_EQ(log->take(), "");
}

TEST_F(RadialSlider, TheValueStopsAtTheZeroAngle)
{
    const struct {
        std::string attributes;
        double from, through, to, expected;
    } cases[] = {
        // Forwards past the zero angle the value stays at a full turn, or the maximum.
        {"values='0.9'", 0.95, 0.05, 0.05, 1},
        {"values='0.75' maximum='0.8'", 0.95, 0.05, 0.05, 0.8},
        // Backwards past it the value would go below 0 and is clamped to the minimum.
        {"values='0.1'", 0.02, 0.97, 0.95, 0},
        {"values='0.1' minimum='0.05'", 0.02, 0.97, 0.95, 0.05},
        // With a negative minimum the finger before the zero angle gives a negative value.
        {"values='-0.2' minimum='-0.5' maximum='0.5'", -0.25, -0.3, -0.3, -0.3},
        {"values='-0.2' minimum='-0.5' maximum='0.5'", -0.1, 0.05, 0.1, 0.1},
        {"values='-0.2' minimum='-0.35' maximum='0.35'", -0.3, -0.4, -0.45, -0.35},
        // The zero angle turned to three o'clock.
        {"values='0.25' offsetAngle='90'", 0.25, 0.5, 0.6, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes + " to " + std::to_string(c.to));
        open(c.attributes);
        const double offset = c.attributes.find("offsetAngle") != std::string::npos ? 0.25 : 0;
        const double start = dial->values()[0].number();
        down(71, start + offset);
        ASSERT_EQ(dial->index(), 0);
        for (const double turns : {c.from, c.through, c.to})
            move(71, turns + offset);
        up(71, c.to + offset);
        EXPECT_NEAR(dial->value(), c.expected, 1e-9);
    }
}

TEST_F(RadialSlider, ANegativeValueRunsFromItsAngleToTheZeroAngle)
{
    open("values='-0.2,0.1' minimum='-0.35' maximum='0.35' colours='#CC0000,#0000CC' background='#DDDDDD' "
         "buttonColours='#00CC00'");
    const double ring0 = 71;
    EXPECT_EQ(pixelAt(ring0, TURN * -0.1), 0xCC0000U);        // the arc
    EXPECT_EQ(pixelAt(ring0, TURN * 0.1), 0xDDDDDDU);         // the track after the zero angle
    EXPECT_EQ(pixelAt(ring0, TURN * -0.3), 0xDDDDDDU);        // the track before the value
    EXPECT_EQ(pixelAt(ring0, TURN * -0.2), 0x00CC00U);        // the knob
    EXPECT_EQ(pixelAt(ring0, TURN * 0.45), pixelAt(83, PI));  // beyond the range
    EXPECT_EQ(pixelAt(45, TURN * 0.05), 0x0000CCU);
    EXPECT_EQ(pixelAt(45, TURN * -0.05), 0xDDDDDDU);
}

TEST_F(RadialSlider, EndsAreRoundedOnlyOnAPartialRange)
{
    // Just before the zero angle lies the rounded start of the track, which reaches 4 px beyond the value arc's, or
    // nothing.
    for (const bool rounded : {true, false}) {
        SCOPED_TRACE(rounded);
        open(std::string("values='0.25,0.25' margin='4' maximum='0.5' colour='#0000CC'") +
             (rounded ? "" : " rounded='false'"));
        const Rgb ground = pixelAt(99, PI);
        EXPECT_EQ(pixelAt(83, -13 / 83.0), rounded ? Colour::lighten(0x0000CC, 80) : ground);
        EXPECT_EQ(pixelAt(83, TURN * 0.1), 0x0000CCU);
    }

    // A full turn is a closed ring with square ends; a value of 0 shows a disc of the ring's width at the zero angle,
    // and the compact look has no knob there but can still be grabbed.
    open("values='0,0.5' alt='true' colour='#0000CC'");
    EXPECT_EQ(pixelAt(71, 0), 0x0000CCU);
    EXPECT_EQ(pixelAt(71, -15 / 71.0), Colour::lighten(0x0000CC, 80));
    EXPECT_EQ(pixelAt(71, 15 / 71.0), Colour::lighten(0x0000CC, 80));
    down(71, 0);
    EXPECT_EQ(dial->index(), 0);
    up(71, 0);
}

TEST_F(RadialSlider, TheValuesListIsSharedWithTheCaller)
{
    open("values='0.2,0.4'");
    Value list = Value::list({0.6, 0.7});
    dial->values(list);
    list.set(0, 0.9);
    EXPECT_EQ(dial->values()[0].number(), 0.9);
    EXPECT_EQ(log->take(), "");

    // A short list is repeated over the rings: ring 1 shows ring 0's value but offers no knob of its own.
    dial->values(Value::list({0.25}));
    down(45, 0.25);
    EXPECT_EQ(dial->index(), -1);
    up(45, 0.25);
}

TEST_F(RadialSlider, InsideAScrollerATapActsOnceAndAScrollPutsTheValueBack)
{
    open("values='0.3'", "scrollVertical");
    down(71, 0.3);
    up(71, 0.3);
    EXPECT_EQ(log->take(), "sliderChange sliderSelect");
    EXPECT_DOUBLE_EQ(dial->value(), 0.3);

    const Point knob = polar(71, TURN * 0.3);
    driver.down(knob.x, knob.y);
    for (double y = knob.y + 10; y <= knob.y + 90; y += 10) {
        driver.move(knob.x, y);
        driver.frames(1);
    }
    driver.up(knob.x, knob.y + 90);
    EXPECT_DOUBLE_EQ(dial->value(), 0.3);
    const std::string heard = log->take();
    EXPECT_EQ(heard.find("sliderSelect"), std::string::npos) << heard;
    EXPECT_NE(heard.find("sliderChange"), std::string::npos) << heard;
    EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::MOVE));

    // A cancel while no knob is held changes nothing.
    dial->touchCancel();
    EXPECT_EQ(log->take(), "");
}

TEST_F(RadialSlider, DestroyedWhileDraggedItLeavesNothingOnTheStage)
{
    open("");
    down(71, 0.3);
    move(71, 0.4);
    UI::clear();
    EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::UP));
    EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::MOVE));
    EXPECT_FALSE(dial->hasEventListener(PointerEvent::DOWN));
    up(71, 0.45);
}

}  // namespace
}  // namespace extendedZorness
