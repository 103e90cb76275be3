/*
 * Paints small scenes on a 100 by 100 screen and compares chosen pixels with the colours that
 * geometry and blending should give. Most scenes start from fresh() or addBox(), and expect()
 * reads the painted pixels back, allowing a small error in each channel. Within a test the scene
 * is often changed between two expectations, so their order matters. Other tests read BitmapData
 * directly, where a pixel also holds its opacity.
 */
#include "base/Number.h"
#include "drive/Driver.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "support/Files.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {

namespace {

constexpr Rgb WHITE = Colour::WHITE;
constexpr Rgb BLACK = Colour::BLACK;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb BLUE = 0x0000FF;
constexpr Rgb GREY = 0x808080;
// The opacity byte of a BitmapData pixel, which an Rgb lacks; SOLID | RED is an opaque red.
constexpr std::uint32_t SOLID = 0xFF000000;

struct Spot {
    int x;
    int y;
    Rgb colour;
};

class Painting : public testing::Test {
protected:
    Ref<Shape> addBox(Rgb colour, const Rect& rect, Sprite* parent = nullptr)
    {
        auto shape = (parent ? parent : stage.get())->addNew<Shape>();
        shape->graphics().fillRect(colour, rect);
        return shape;
    }

    /// A new drawing in place of all that was on the stage.
    Graphics& fresh()
    {
        stage->removeChildren();
        // The stage keeps the shape alive, so the reference is good only until the next call
        // removes it.
        return stage->addNew<Shape>()->graphics();
    }

    // The default argument is evaluated where expect() is called, so a failure names the line in
    // the test.
    void expect(std::initializer_list<Spot> spots, std::source_location caller = std::source_location::current())
    {
        constexpr int TOLERANCE = 3;
        for (const Spot& spot : spots) {
            const Rgb shown = driver.pixel(spot.x, spot.y);
            int error = 0;
            for (auto channel : {Colour::red, Colour::green, Colour::blue})
                error = std::max(error, std::abs(channel(shown) - channel(spot.colour)));
            EXPECT_LE(error, TOLERANCE) << "line " << caller.line() << ": " << Colour::text(shown) << " at " << spot.x
                                        << ", " << spot.y << " is not " << Colour::text(spot.colour);
        }
    }

    drive::Driver driver{{.screenWidth = 100, .screenHeight = 100}};
    Ref<Stage> stage = driver.stage();
};

}  // namespace

TEST_F(Painting, OneFillIsEvenOddAndClosesItsPaths)
{
    Graphics& g = fresh();
    g.beginFill(RED);
    g.drawRect(0, 0, 40, 40);
    g.drawRect(10, 10, 20, 20);
    g.moveTo(50, 0);
    g.lineTo(100, 0);
    g.lineTo(100, 50);
    g.fillRect(BLUE, {0, 30, 20, 20});
    // The second square cuts a hole out of the first. The open path is closed along y = x - 50, so
    // (90, 10) is inside and (60, 40) outside. The blue rectangle is a fill of its own and covers
    // the red instead of cutting it.
    expect({{5, 5, RED}, {20, 20, WHITE}, {90, 10, RED}, {60, 40, WHITE}, {5, 35, BLUE}});
}

TEST_F(Painting, CornersAreDiametersClampedToTheSides)
{
    fresh().fillRoundRect(RED, {0, 0, 100, 100}, 40);
    // A corner of 40 means a radius of 20 about (20, 20). The centre of pixel (4, 4) is 21.9 away,
    // outside; that of (7, 7) is 17.7 away, inside.
    expect({{4, 4, WHITE}, {7, 7, RED}, {21, 0, RED}});
    fresh().fillRoundRect(RED, {0, 0, 100, 100}, 5000);
    // 5000 is clamped to the side, 100, which leaves a circle of radius 50: pixel 13 on the
    // diagonal is 51.6 from the middle, pixel 16 is 47.4.
    expect({{13, 13, WHITE}, {16, 16, RED}});
}

TEST_F(Painting, TranslucentShapesMovedByWholePixelsLookAlikeAndOthersOfTheirSizeDoNot)
{
    const auto pixelsOf = [&](double x, double corner) {
        fresh().fillRoundRect(RED, {x, 10.25, 7, 40}, corner, 0.8);
        std::vector<Rgb> pixels;
        for (int y = 8; y < 54; ++y) {
            // The window starts one pixel left of the shape and moves with it, so equal lists mean
            // equal edges, whatever the whole-pixel shift.
            for (int column = 0; column < 10; ++column)
                pixels.push_back(driver.pixel(static_cast<int>(std::floor(x)) - 1 + column, y));
        }
        return pixels;
    };
    const auto bar = pixelsOf(20.5, 5);
    EXPECT_EQ(pixelsOf(33.5, 5), bar);
    EXPECT_NE(pixelsOf(20.5, 3), bar);
    EXPECT_NE(pixelsOf(20.75, 5), bar);
    // Painted again after the others of its size, the first shape must not come out as one of
    // them.
    EXPECT_EQ(pixelsOf(20.5, 5), bar);
}

TEST_F(Painting, StrokesAreCentredOutlastFillsAndLieAboveThem)
{
    Graphics& g = fresh();
    g.lineStyle(10, BLUE);
    g.fillRect(RED, {10, 10, 30, 30});
    g.lineStyle(10, BLUE, 1, Graphics::Joints::MITRE);
    g.drawRect(60, 10, 30, 30);
    g.moveTo(10, 70);
    g.lineTo(90, 70);
    // Centred on x = 10, the stroke covers 5 to 15 and hides the fill's outer 5 pixels. The first
    // square's corner is not filled out at (5, 5), while the mitred one is at (55, 5). The second
    // square has only an outline, as fillRect() left no fill open.
    expect({{4, 25, WHITE},
            {5, 25, BLUE},
            {14, 25, BLUE},
            {15, 25, RED},
            {5, 5, WHITE},
            {55, 5, BLUE},
            {75, 25, WHITE},
            {50, 74, BLUE}});

    Graphics& hair = fresh();
    // A hairline ignores the scale: y = 5 moves to row 50, but the line stays one pixel thick
    // instead of ten.
    hair.lineStyle(Graphics::HAIRLINE);
    hair.moveTo(0, 5);
    hair.lineTo(10, 5);
    stage->getChildAt(0)->scaleTo(10);
    expect({{50, 49, WHITE}, {50, 50, BLACK}, {50, 51, WHITE}});
}

TEST_F(Painting, HintedStrokesCoverWholePixels)
{
    // Three pixels about y = 5 cover half of rows 3 and 6, unless the line is hinted onto rows 4 to 6. Upright
    // lines alone are painted as rectangles on whole pixels; this one turns a corner at a slant.
    for (const bool hinted : {false, true}) {
        SCOPED_TRACE(hinted);
        Graphics& g = fresh();
        g.lineStyle(3, BLACK, 1, Graphics::Joints::MITRE, hinted);
        g.moveTo(10, 5);
        g.lineTo(90, 5);
        g.lineTo(95, 10);
        const Rgb edge = hinted ? BLACK : GREY;
        expect({{50, 3, hinted ? WHITE : GREY}, {50, 4, BLACK}, {50, 6, edge}, {50, 7, WHITE}});
    }

    // Scaled, the width rounds to whole device pixels and the line to their edges or centres.
    Graphics& scaled = fresh();
    // At scale 2 the width is 2.4, rounded to 2. The first line's 10.6 rounds to 11, giving
    // columns 10 and 11; the second's 40.4 rounds to 40, giving 39 and 40. One path is purely
    // upright and the other turns a corner, and both must round alike.
    scaled.lineStyle(1.2, BLACK, 1, Graphics::Joints::MITRE, true);
    scaled.moveTo(5.3, 0);
    scaled.lineTo(5.3, 40);
    scaled.moveTo(20.2, 0);
    scaled.lineTo(20.2, 20);
    scaled.lineTo(30, 20);
    stage->getChildAt(0)->scaleTo(2);
    expect({{9, 20, WHITE}, {10, 20, BLACK}, {11, 20, BLACK}, {12, 20, WHITE}});
    expect({{38, 10, WHITE},
            {39, 10, BLACK},
            {40, 10, BLACK},
            {41, 10, WHITE},
            {50, 38, WHITE},
            {50, 39, BLACK},
            {50, 41, WHITE}});
}

TEST_F(Painting, ThinRectanglesShowAndAbuttingOnesLeaveNoSeam)
{
    fresh().fillRect(BLACK, {0, 10, 100, 0.5});
    // Half a row covered gives half the colour, so the rectangle neither vanishes nor grows to a
    // full row.
    expect({{50, 10, GREY}, {50, 11, WHITE}});

    Graphics& g = fresh();
    for (int row = 0; row < 20; ++row)
        g.fillRect(BLACK, {0, row * 5.3, 100, 5.3});
    // Edges fall inside pixels: at 5.3, row 5 is covered 30% by one rectangle and 70% by the next.
    // Blended one after the other, they would let 21% of the white through.
    for (int y = 0; y < 100; ++y)
        expect({{50, y, BLACK}});
}

/// More opaque cells side by side than fit the book-keeping, each with a border, a translucent stripe and a dot over
/// it, all on backgrounds that they hide.
TEST_F(Painting, StackedCellsShowOnlyWhatLiesOnTop)
{
    constexpr int SIDE = 5;
    const auto colourOf = [](int row, int column) {
        // Neighbours in a row differ by at least 5 in red, more than expect() tolerates, so a cell
        // shown in its neighbour's colour is noticed.
        return static_cast<Rgb>(0x102030 * (row + 1) + 0x050301 * column);
    };
    Graphics& g = fresh();
    g.fillRect(RED, {0, 0, 100, 100});
    for (int row = 0; row < 100 / SIDE; ++row) {
        g.fillRect(BLUE, {0, row * 5.0, 100, 5});
        for (int column = 0; column < 100 / SIDE; ++column) {
            const Rect cell{column * 5.0, row * 5.0, 5, 5};
            g.fillRect(colourOf(row, column), cell);
            g.fillRect(BLACK, {cell.x, cell.y, 5, 1});
            g.fillRect(WHITE, {cell.x + 1, cell.y + 2, 3, 1}, 0.5);
            g.fillRect(GREY, {cell.x + 2, cell.y + 3, 1, 1});
        }
    }
    for (int row = 0; row < 100 / SIDE; ++row) {
        for (int column = 0; column < 100 / SIDE; ++column) {
            const Rgb colour = colourOf(row, column);
            // Half of each channel plus 128 is the blend with white at 0.5: 0x40 becomes 0xA0. The
            // mask drops bits shifted in from the channel above.
            const Rgb lighter = (colour >> 1 & 0x7F7F7F) + 0x808080;
            const int x = column * SIDE;
            const int y = row * SIDE;
            expect({{x + 1, y, BLACK},
                    {x + 4, y + 1, colour},
                    {x, y + 2, colour},
                    {x + 1, y + 2, lighter},
                    {x + 2, y + 3, GREY},
                    {x + 4, y + 4, colour}});
        }
    }
}

TEST_F(Painting, GradientsSpanTheirBox)
{
    const auto fillWith = [this](const Gradient& gradient) {
        Graphics& g = fresh();
        g.beginGradientFill(gradient);
        // Repeating gradients get rounded corners, so both plain and rounded rectangles are
        // painted; the spots keep clear of the corners.
        g.drawRoundRect(0, 0, 100, 100, gradient.spread == Gradient::Spread::PAD ? 0 : 4);
    };
    // Two stops at the same place, halfway along 0 to 255, make a hard edge.
    const std::vector<GradientStop> edge{{RED, 1, 0}, {RED, 1, 127.5}, {BLUE, 1, 127.5}, {BLUE, 1, 255}};

    // The box runs from y = 20 to 61, so the centre of row 40 is exactly halfway, at half opacity.
    // Outside the box the end stops go on.
    fillWith({{{BLACK, 1, 0}, {BLACK, 0, 255}}, {500, 41, GradientBox::DOWNWARD, 0, 20}});
    expect({{50, 10, BLACK}, {0, 40, GREY}, {99, 40, GREY}, {50, 70, WHITE}});
    // Each tile is 20 wide, counted from x = 5: red to 15, blue to 25. Pixel 2 lies in the blue
    // half of the tile before.
    fillWith({edge, {20, 20, 0, 5, 0}, Gradient::Spread::REPEAT});
    expect({{14, 50, RED}, {15, 50, BLUE}, {25, 50, RED}, {2, 50, BLUE}});
    fillWith({edge, {20, 20, GradientBox::DOWNWARD}, Gradient::Spread::REPEAT});
    expect({{50, 49, RED}, {90, 50, BLUE}});
    // The radius is 50, so the hard edge lies 25 from the centre: 23.5 is still red and 27.5 is
    // blue.
    fillWith({edge, {100, 100}, Gradient::Spread::PAD, Gradient::Kind::RADIAL});
    expect({{50, 50, RED}, {73, 50, RED}, {50, 77, BLUE}});

    Graphics& g = fresh();
    g.lineStyle(10);
    g.lineGradientStyle({edge, {100, 100}});
    g.lineTo(100, 100);
    expect({{20, 20, RED}, {80, 80, BLUE}});
}

TEST_F(Painting, MasksClipInTheirOwnFrameAndAreNotDrawn)
{
    const auto content = addBox(RED, {0, 0, 60, 100});
    auto holder = stage->addNew<Sprite>();
    auto mask = holder->addNew<Shape>();
    content->mask(mask);
    // A mask with nothing drawn in it hides all of the content.
    expect({{50, 50, WHITE}});

    // Only the mask's shape counts: even at opacity 0.1 the red shows in full, and no blue is
    // painted.
    mask->graphics().beginFill(BLUE, 0.1);
    mask->graphics().drawCircle(0, 0, 20);
    holder->moveTo(50, 50);
    expect({{50, 50, RED}, {33, 33, WHITE}, {65, 50, WHITE}});
    holder->x(20);
    expect({{50, 50, WHITE}, {10, 50, RED}});

    content->mask(nullptr);
    content->scrollRect(Rect{50, 0, 30, 30});
    // The window moves the content's last 10 columns to x = 0. The released mask is drawn again,
    // and its blue at 0.1 over white gives 0xE6E6FF.
    expect({{5, 5, RED}, {15, 5, WHITE}, {5, 95, WHITE}, {20, 50, 0xE6E6FF}});
}

TEST_F(Painting, BlendModesMeetAllBeneathAndTintsKeepOpacity)
{
    addBox(0x808040, {0, 0, 100, 100});
    auto group = stage->addNew<Sprite>();
    const auto top = addBox(0x40FF80, {0, 0, 50, 50}, group);
    // The box blends with what lies beneath its group, not just within it. For red, 0x80 and 0x40
    // give 0x20 multiplied, 0xC0 added and 0x40 subtracted; green is clamped at 0xFF and at 0.
    for (const auto& [mode, colour] :
         {std::pair(BlendMode::MULTIPLY, 0x208020U), {BlendMode::ADD, 0xC0FFC0U}, {BlendMode::SUBTRACT, 0x400000U}}) {
        top->blendMode(mode);
        expect({{10, 10, colour}, {60, 60, 0x808040}});
    }

    top->blendMode(BlendMode::NORMAL);
    top->colourTransform(ColourTransform::solid(RED));
    group->colourTransform({.redFactor = 0.5, .blueOffset = 192});
    group->alpha(0.5);
    // Solid red becomes 0x8000C0 through the group's transform, then mixes half and half with
    // 0x808040.
    expect({{10, 10, 0x804080}});
}

TEST_F(Painting, ShadowsFallBehindAndBevelsStayInside)
{
    const auto box = addBox(GREY, {20, 20, 40, 40});
    box->filters({DropShadow{.distance = 10, .angle = 0, .colour = BLUE}, InnerBevel{.distance = 0}});
    // The shadow spans x = 30 to 70 and fades at its edge, where pixel 69 is 60% blue. A bevel of
    // distance 0 changes nothing.
    expect({{30, 30, GREY}, {65, 40, BLUE}, {69, 40, 0x6666FF}, {73, 40, WHITE}, {18, 40, WHITE}});
    addBox(RED, {0, 0, 100, 100});
    // Adding the box again lifts it above the red one, so that a bevel spilling over its edges
    // would show.
    stage->addChild(box);
    box->filters({InnerBevel{.distance = 6, .angle = 90}});
    expect({{40, 19, RED}, {40, 21, WHITE}, {40, 40, GREY}, {40, 58, BLACK}, {40, 60, RED}});
}

TEST_F(Painting, ATiltedObjectIsATrapezium)
{
    const auto box = addBox(RED, {0, 0, 60, 400});
    box->moveTo(20, 10);
    box->tilt(Tilt{.degrees = 70, .vanishingPoint = {50, 10}});
    // The box spans x = 20 to 80, so a vanishing point at 50 narrows it evenly from both sides as
    // it recedes. Its 400 rows end before row 89.
    expect({{23, 12, RED}, {29, 80, WHITE}, {35, 80, RED}, {70, 80, WHITE}, {50, 89, WHITE}});
}

TEST_F(Painting, BitmapsShareTileAndScaleTheirPixels)
{
    auto data = make<BitmapData>(2, 1, SOLID | RED);
    auto sharp = stage->addNew<Bitmap>(data);
    auto turned = stage->addNew<Bitmap>(data);
    sharp->scaleTo(20);
    // A quarter turn: the two pixels lie one below the other, at x from 80 to 100.
    turned->matrix({0, 20, -20, 0, 100, 0});
    expect({{25, 5, RED}, {90, 25, RED}});

    // Both bitmaps share this data and must show the change; the part of the rectangle outside the
    // data is cut off.
    data->fillRect({1, 0, 50, 50}, SOLID | BLUE);
    expect({{19, 5, RED}, {20, 5, BLUE}, {40, 5, WHITE}, {90, 19, RED}, {90, 20, BLUE}});
    sharp->smoothing(true);
    EXPECT_NE(driver.pixel(19, 5), RED);
    sharp->colourTransform(ColourTransform::solid(GREY));
    expect({{5, 5, GREY}, {50, 5, WHITE}});

    Graphics& g = fresh();
    g.beginBitmapFill(data, {10, 0, 0, 10, 5, 0});
    g.drawRect(0, 0, 100, 100);
    // A tile is 20 wide from x = 5, red then blue, and repeats both ways, so pixel 4 is blue.
    expect({{4, 50, BLUE}, {5, 50, RED}, {95, 50, BLUE}});
}

TEST_F(Painting, DrawingIntoABitmapIgnoresTheSourcesPlaceAndLosesNoChange)
{
    auto source = stage->addNew<Sprite>();
    const auto box = addBox(RED, {0, 0, 10, 10}, source);
    source->moveTo(50, 50);
    driver.host().paint();
    // Changed after the paint, so the move is still pending when draw() reads the source; the
    // screen must show it afterwards too.
    box->x(5);

    auto data = make<BitmapData>(40, 40);
    data->draw(source, {2, 0, 0, 2}, Rect{0, 0, 40, 10});
    EXPECT_EQ(data->pixel(29, 9), SOLID | RED);
    // Doubled, the box covers x = 10 to 30 and is clipped at y = 10. Reading outside the bitmap
    // gives CLEAR.
    EXPECT_EQ(data->pixel(9, 9) | data->pixel(29, 10) | data->pixel(-1, 99), BitmapData::CLEAR);
    expect({{52, 52, WHITE}, {62, 52, RED}});

    source->visible(false);
    const auto before = data->copy();
    // The source's own visibility is ignored, just like its place.
    data->draw(source);
    EXPECT_EQ(data->pixel(6, 6), SOLID | RED);
    EXPECT_EQ(before->pixel(6, 6), BitmapData::CLEAR);
}

TEST_F(Painting, AnSvgPictureIsSharpAtAnyScale)
{
    const auto svg = R"(<svg viewBox="0 0 20 20"><rect width="5" height="20" fill="red"/></svg>)";
    const auto picture = PictureClass::define("bar", BitmapData::fromSvg(svg, 2, 2));
    // A name already defined returns the first picture, and the new arguments have no effect.
    EXPECT_EQ(PictureClass::define("bar", "other.svg", 9, 9).get(), picture.get());
    const auto bitmap = PictureClass::find("bar")->create();
    stage->addChild(bitmap);
    EXPECT_EQ(bitmap->width(), 2);

    bitmap->scaleTo(50);
    // The bar is a quarter of the width. Its edge at 25 stays hard although the picture's own size
    // is 2 by 2, so it is not enlarged from pixels.
    expect({{24, 50, RED}, {25, 50, WHITE}});
    bitmap->scaleTo(1e6);
    EXPECT_NE(driver.pixel(99, 99), WHITE);
}

/// A store made to the size that a picture is stretched to holds the pixels that drawing it there would give, whether
/// the picture is rendered straight into it or drawn as any object is.
TEST_F(Painting, APictureStretchedIntoANewStoreLooksAsDrawnIntoOne)
{
    // The longer delimiter is needed because url(#sky) is followed by a quote, which would end a
    // plain raw string.
    const auto svg = R"svg(<svg viewBox="0 0 30 20">
        <defs><linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="#174A9C"/>
            <stop offset="1" stop-color="#04122E" stop-opacity=".4"/></linearGradient></defs>
        <rect width="30" height="20" fill="url(#sky)"/><ellipse cx="12" cy="9" rx="7" ry="4" fill="#BFDCFF" opacity=".5"/>
    </svg>)svg";
    const auto picture = make<Bitmap>(BitmapData::fromSvg(svg, 30, 20));
    // Sizes as drawn, enlarged unevenly, and shrunk one way while stretched the other; the last
    // adds opacity to the blending.
    const struct {
        double width;
        double height;
        double alpha;
    } cases[] = {{30, 20, 1}, {97, 61, 1}, {13, 40, 1}, {97, 61, 0.5}};
    for (const auto& [width, height, alpha] : cases) {
        picture->alpha(alpha);
        const auto stretched = BitmapData::stretched(*picture, width, height);
        const auto drawn = make<BitmapData>(width, height);
        drawn->draw(picture.get(), Matrix().scale(width / 30, height / 20));
        ASSERT_EQ(stretched->width(), drawn->width());
        ASSERT_EQ(stretched->height(), drawn->height());
        for (int y = 0; y < drawn->height(); ++y) {
            for (int x = 0; x < drawn->width(); ++x)
                ASSERT_EQ(stretched->pixel(x, y), drawn->pixel(x, y))
                    << x << ", " << y << " at " << width << " x " << height;
        }
    }
}

TEST_F(Painting, BrokenAndHugePicturesAreRefused)
{
    addBox(RED, {0, 0, 10, 10});
    const auto path = support::scratchFolder() / "screen.png";
    driver.png(path);
    const std::string png = support::readFile(path);
    EXPECT_EQ(BitmapData::decode(png)->pixel(9, 9), SOLID | RED);

    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; built from a plain literal, the string would end at the
    // first one.
    const std::string hugeGif =
        "GIF89a\x30\x75\x30\x75\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\x30\x75\x30\x75\0\x02\x02\x44\x01\0;"s;
    for (const std::string& bytes : {""s, "<svg/>"s, png.substr(0, png.size() / 2), "\xFF\xD8 no picture"s, hugeGif})
        EXPECT_FALSE(BitmapData::decode(bytes));

    const auto vast = make<BitmapData>(1e12, NOT_A_NUMBER);
    EXPECT_LE(vast->width(), 8192);
    EXPECT_EQ(vast->height(), 1);
    stage->addNew<Bitmap>(BitmapData::fromSvg("<svg", -1, 0));
    // The broken picture lies above the red box and must leave it visible.
    expect({{0, 0, RED}});
}

TEST_F(Painting, OddNumbersAreHarmless)
{
    auto tile = make<BitmapData>(2, 2, SOLID);
    // Besides the values that are not finite, squaring 1e-300 gives zero and squaring 1e300 gives
    // infinity, so finite input can still go wrong in a calculation.
    for (double n : {NOT_A_NUMBER, INFINITE, -INFINITE, 0.0, -7.0, 1e-300, 1e7, 1e300}) {
        auto sprite = stage->addNew<Sprite>();
        Graphics& g = sprite->graphics();
        g.lineStyle(n, RED, n);
        g.beginGradientFill({{{RED, n, n}, {BLUE, 1, 9}}, {n, n, n, n, n}, Gradient::Spread::REPEAT});
        g.drawRoundRect(0, 0, n, 50, n);
        g.drawEllipse(n, 0, 50, n);
        g.beginBitmapFill(tile, {n, 0, 0, 1, n, n});
        g.drawCircle(5, 5, n);
        g.curveTo(n, 5, 9, n);
        g.fillRect(RED, {5, 5, n, n}, n);
        sprite->addNew<Bitmap>(tile)->width(n);
        sprite->filters({DropShadow{n, n, RED, n, n, n, n}, InnerBevel{n, n, RED, n, RED, n, n, n, n}});
        sprite->colourTransform({n, n, n, n, n, n});
        // Painted before the matrix changes, so the drawing's numbers are tried apart from those
        // of the matrix.
        driver.host().paint();

        sprite->matrix({n, 1, 1, n, n, 0});
        sprite->addNew<Bitmap>(tile)->tilt(Tilt{n, n, n, {n, n}});
        sprite->getChildAt(0)->scrollRect(Rect{n, n, n, n});
        // Drawn into a copy, as the source itself shows the tile and the next round uses it again.
        tile->copy()->draw(sprite, {n, n, n, 1, n, n}, Rect{0, 0, n, n});
        tile->copy()->fillRect({n, n, n, n}, SOLID);
        driver.host().paint();
        driver.tap(5, 5);
        // The sum is finite only if both sides are, so one check covers them.
        EXPECT_TRUE(std::isfinite(stage->width() + stage->height())) << n;

        stage->removeChildren();
        // No round may leave a trace on the screen once its objects are gone.
        expect({{5, 5, WHITE}});
    }
}

}  // namespace platform
