#include "base/Number.h"
#include "drive/Driver.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace platform {

namespace {

constexpr int SIDE = 160;

/// A display list that changes at random, in every way that affects its pixels.
class RestlessScene {
public:
    RestlessScene(Stage& stage, unsigned seed) : _random(seed)
    {
        _root = stage.addNew<Sprite>();
        _root->scaleTo(pick<double>({1, 1.5, 2.625}));
        _objects.push_back(_root->addNew<Sprite>());
        for (int count = 0; count < 12; ++count)
            add();
    }

    void change()
    {
        const auto object = pick(_objects);
        const std::function<void()> changes[] = {
            [&] { add(); },
            [&] { object->moveTo(length() - 10, length() - 10); },
            [&] { object->y(object->y() + below(9) - 4); },
            [&] {
                object->rotation(pick<double>({0, 0, 90, 33}));
            },
            [&] {
                object->scaleX(pick<double>({1, 1, 0.6, -1, 1.7}));
            },
            [&] {
                object->alpha(pick<double>({1, 1, 0.5, 0}));
            },
            [&] { object->visible(below(4) > 0); },
            [&] { object->removeFromParent(); },
            [&] { place(object); },
            [&] { redraw(object); },
            [&] { object->mask(below(3) == 0 ? pick(_objects) : nullptr); },
            [&] { object->scrollRect(sometimes(rect())); },
            [&] { object->blendMode(static_cast<BlendMode>(below(4))); },
            [&] { object->colourTransform(sometimes(ColourTransform::solid(colour())).value_or(ColourTransform())); },
            [&] {
                object->filters(pick<std::vector<Filter>>({{}, {DropShadow()}, {InnerBevel(), DropShadow()}}));
            },
            [&] {
                object->tilt(sometimes(Tilt{length(), 5, length(), {30, 30}}));
            },
            [&] { _picture->fillRect(rect(), colour() | 0xC0000000); },
            [&] { make<BitmapData>(8, 8)->draw(object); },
        };
        changes[below(std::size(changes))]();
    }

private:
    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    double length() { return below(600) / 10.0; }
    Rect rect() { return {length() - 20, length() - 20, length(), length()}; }
    Rgb colour() { return _random() & Colour::WHITE; }

    template <class T>
    T pick(const std::vector<T>& choices)
    {
        return choices[below(choices.size())];
    }

    template <class T>
    std::optional<T> sometimes(T value)
    {
        return below(3) == 0 ? std::optional(value) : std::nullopt;
    }

    void add()
    {
        const auto object = pick<Ref<DisplayObject>>(
            {make<Sprite>(), make<Sprite>(), make<Shape>(), make<Bitmap>(_picture), make<TextField>()});
        object->moveTo(length(), length());
        redraw(object);
        place(object);
        _objects.push_back(object);
    }

    void place(DisplayObject* object)
    {
        auto parent = pick(_objects).as<Sprite>();
        if (const auto container = as<Sprite>(object); !parent || (container && container->contains(parent)))
            parent = _root;
        parent->addChildAt(object, below(parent->numChildren() + 1));
    }

    void redraw(DisplayObject* object)
    {
        if (const auto field = as<TextField>(object)) {
            field->text(pick<std::string>({"Wj 12.5", "two\nlines", "a text too long for its box"}));
            field->height(length());
            field->border(below(3) == 0);
            field->background(below(3) == 0);
        } else if (const auto bitmap = as<Bitmap>(object)) {
            bitmap->smoothing(below(2) == 0);
        } else {
            draw(as<Shape>(object) ? as<Shape>(object)->graphics() : as<Sprite>(object)->graphics());
        }
    }

    void draw(Graphics& graphics)
    {
        if (below(2) == 0)
            graphics.clear();
        graphics.lineStyle(pick<double>({NOT_A_NUMBER, NOT_A_NUMBER, 0, 1, 5}), colour(), 1,
                           static_cast<Graphics::Joints>(below(2)));
        if (below(3) == 0)
            graphics.beginGradientFill(
                {{{colour(), 1, 0}, {colour(), 0.5, 255}}, {40, 30, pick<double>({0, 1, PI / 2})}});
        else
            graphics.beginFill(colour(), pick<double>({1, 1, 0.5}));
        for (int figures = 1 + below(2); figures > 0; --figures) {
            const Rect box = rect();
            if (below(4) == 0)
                graphics.curveTo(box.x, box.y, box.width, box.height);
            else
                graphics.drawRoundRect(box.x, box.y, box.width, box.height, pick<double>({0, 0, 15}));
        }
        graphics.endFill();
    }

    std::mt19937 _random;
    Ref<Sprite> _root;
    Ref<BitmapData> _picture = make<BitmapData>(20, 20, 0xFF336699);
    std::vector<Ref<DisplayObject>> _objects;
};

/// Whether painting what changed, frame after frame, left the same pixels as painting everything now.
::testing::AssertionResult paintsAsAfresh(HeadlessHost& host)
{
    const auto patched = host.pixels();
    const auto whole = host.pixelsAfresh();
    const auto [differs, expected] = std::ranges::mismatch(patched, whole);
    if (differs == patched.end())
        return ::testing::AssertionSuccess();
    const auto at = differs - patched.begin();
    return ::testing::AssertionFailure() << "at " << at % SIDE << ", " << at / SIDE << ": " << std::hex << *differs
                                         << " for " << *expected;
}

/// A screen at a scale on a background of one colour, in place of all that the stage held.
Ref<Sprite> freshScreen(HeadlessHost& host, double scale)
{
    host.stage()->removeChildren();
    auto screen = host.stage()->addNew<Sprite>();
    screen->scaleTo(scale);
    screen->graphics().fillRect(0x223344, {0, 0, SIDE, SIDE});
    return screen;
}

/// Twelve rows of stripes, some translucent, and text, as a table stacks them.
Ref<Sprite> addSheet(Sprite& parent)
{
    auto sheet = parent.addNew<Sprite>();
    for (int row = 0; row < 12; ++row) {
        sheet->graphics().fillRect(row % 2 == 0 ? 0xFFFFFF : 0xDDEEFF, {0, row * 11.0, 90, 10}, row % 3 ? 1 : 0.6);
        auto cell = sheet->addNew<TextField>();
        cell->text(row % 2 == 0 ? "Wj 12.5" : "7.0");
        cell->moveTo(row % 4 * 3, row * 11.0 - 2);
    }
    return sheet;
}

class RepaintCounter : public HeadlessHost {
public:
    void repaintNeeded() override { ++requests; }

    int requests = 0;
};

}  // namespace

TEST(Repainting, PaintingWhatChangedEqualsPaintingEverything)
{
    HeadlessHost host({.screenWidth = SIDE, .screenHeight = SIDE});
    for (unsigned seed = 1; seed <= 12; ++seed) {
        host.stage()->removeChildren();
        RestlessScene scene(*host.stage(), seed);
        for (int frame = 0; frame < 60; ++frame) {
            for (int changes = 0; changes <= frame % 3; ++changes)
                scene.change();
            ASSERT_TRUE(paintsAsAfresh(host)) << "seed " << seed << ", frame " << frame;
        }
    }
}

TEST(Repainting, OnlyVisibleChangesAreAskedForAndPainted)
{
    RepaintCounter host;
    auto hidden = host.stage()->addNew<Sprite>();
    auto dot = host.stage()->addNew<Shape>();
    hidden->visible(false);
    dot->graphics().fillRect(Colour::BLACK, {0, 0, 10, 10});
    dot->moveTo(50, 50);
    host.paint();

    host.requests = 0;
    dot->moveTo(50, 50);
    hidden->graphics().fillRect(Colour::BLACK, {0, 0, 100, 100});
    EXPECT_EQ(host.requests, 0);
    EXPECT_EQ(host.paint(), 0);

    dot->moveTo(300, 600);
    EXPECT_EQ(host.requests, 1);
    EXPECT_LE(host.paint(), 2 * 14 * 14);
    dot->removeFromParent();
    EXPECT_EQ(host.requests, 2);
}

/// A sheet of stripes, text and a gradient that scrolls under a rectangular mask, over a background of one colour and
/// under a translucent header, with a shape beneath it that shows through its gaps and two scroll bars that are drawn
/// again meanwhile.
TEST(Repainting, ScrolledContentLooksAsIfPaintedAfresh)
{
    HeadlessHost host({.screenWidth = SIDE, .screenHeight = SIDE});
    for (const double scale : {1.0, 1.5, 2.0}) {
        auto screen = freshScreen(host, scale);
        auto window = screen->addNew<Sprite>();
        auto beneath = window->addNew<Shape>();
        beneath->graphics().fillRect(0xAA5500, {30, 30, 20, 90});
        auto mask = window->addNew<Shape>();
        mask->graphics().fillRect(Colour::BLACK, {5, 12, 60, 55});
        window->mask(mask);
        auto sheet = addSheet(*window);
        sheet->graphics().beginGradientFill({{{0xFF0000, 1, 0}, {0x0000FF, 0.5, 255}}, {40, 30, 1}});
        sheet->graphics().drawRoundRect(50, 20, 30, 40, 9);
        sheet->graphics().endFill();
        auto header = screen->addNew<Shape>();
        header->graphics().fillRect(0x808080, {0, 10, SIDE, 8}, 0.5);
        auto bars = screen->addNew<Shape>();
        const auto drawBars = [&](int frame) {
            bars->graphics().clear();
            bars->graphics().fillRect(0x00AA00, {60, 12.0 + frame % 30, 3, 12}, 0.8);
            bars->graphics().fillRect(0x00AA00, {5.0 + frame % 20, 64, 20, 3}, 0.8);
        };
        drawBars(0);
        ASSERT_TRUE(paintsAsAfresh(host));

        for (int frame = 1; frame < 40; ++frame) {
            sheet->moveTo(frame % 7 == 0 ? -3 : 0, -(frame * 7 % 50) + (frame % 5 == 0 ? 0.5 : 0));
            if (frame % 4 != 0)
                drawBars(frame);
            if (frame % 11 == 0)
                beneath->x(beneath->x() + 1);
            ASSERT_TRUE(paintsAsAfresh(host)) << "scale " << scale << ", frame " << frame;
        }
    }
}

TEST(Repainting, ADrawingMadeAgainAlikeIsNotRepainted)
{
    HeadlessHost host({.screenWidth = SIDE, .screenHeight = SIDE});
    auto shape = host.stage()->addNew<Shape>();
    const auto draw = [&](Rgb colour, const Rect& rect, double alpha) {
        shape->graphics().clear();
        shape->graphics().fillRect(colour, rect, alpha);
    };
    draw(0xFF0000, {10, 10, 50, 50}, 1);
    host.paint();
    draw(0xFF0000, {10, 10, 50, 50}, 1);
    EXPECT_EQ(host.paint(), 0);

    const struct {
        Rgb colour;
        Rect rect;
        double alpha;
    } changes[] = {{0x00FF00, {10, 10, 50, 50}, 1}, {0x00FF00, {10, 10, 50, 51}, 1}, {0x00FF00, {10, 10, 50, 51}, 0.5}};
    for (const auto& change : changes) {
        draw(change.colour, change.rect, change.alpha);
        EXPECT_GT(host.paint(), 0);
        EXPECT_TRUE(paintsAsAfresh(host));
    }

    // Alike in the end, but moved and drawn again on the way.
    shape->x(5);
    draw(0x00FF00, {10, 10, 50, 51}, 0.5);
    EXPECT_GT(host.paint(), 0);
    EXPECT_TRUE(paintsAsAfresh(host));
    shape->graphics().clear();
    EXPECT_GT(host.paint(), 0);
    EXPECT_EQ(host.pixel(30, 30), Colour::WHITE);
}

/// A sheet and a frozen column over its left side that scroll together in two branches, as a grid with a frozen
/// column does, beside a badge that the column's holder keeps still and a marker that moves its own way.
TEST(Repainting, ObjectsThatMoveAlikeLookAsIfPaintedAfresh)
{
    HeadlessHost host({.screenWidth = SIDE, .screenHeight = SIDE});
    for (const double scale : {1.0, 1.5, 2.0}) {
        auto screen = freshScreen(host, scale);
        auto mask = screen->addNew<Shape>();
        mask->graphics().fillRect(Colour::BLACK, {4, 10, 70, 60});
        auto window = screen->addNew<Sprite>();
        window->mask(mask);
        auto sheet = addSheet(*window);
        auto holder = window->addNew<Sprite>();
        auto column = holder->addNew<Sprite>();
        auto badge = holder->addNew<Shape>();
        for (int row = 0; row < 12; ++row)
            column->graphics().fillRect(row % 3 == 0 ? 0x446688 : 0x88AACC, {0, row * 11.0, 16, 11}, row % 4 ? 1 : 0.7);
        badge->graphics().fillRect(0xCC2200, {10, 30, 12, 8}, 0.6);
        auto marker = screen->addNew<Shape>();
        marker->graphics().fillRect(0x00AA00, {0, 0, 6, 6}, 0.8);
        ASSERT_TRUE(paintsAsAfresh(host));

        for (int frame = 1; frame < 40; ++frame) {
            const double y = -(frame * 7 % 50);
            sheet->y(y);
            column->y(frame % 9 == 0 ? y + 1 : y);
            if (frame % 6 == 0)
                badge->y(badge->y() + 2);
            if (frame % 4 == 0)
                marker->moveTo(20 + frame % 5 * 9, 15 + frame % 7 * 8);
            ASSERT_TRUE(paintsAsAfresh(host)) << "scale " << scale << ", frame " << frame;
        }
    }
}

/// Rows that scroll across the whole screen between a pinned header and a bar, as a data screen's do, under a scroll
/// bar drawn again each frame and a badge of two overlapping figures in one fill, whose shared part is a hole through
/// which the rows show. The rows sometimes move by part of a pixel or sideways, and the header grows once.
TEST(Repainting, RowsScrolledAcrossTheScreenLookAsIfPaintedAfreshFrameAfterFrame)
{
    HeadlessHost host({.screenWidth = SIDE, .screenHeight = SIDE});
    for (const double scale : {1.0, 1.5, 2.0}) {
        const double width = SIDE / scale;
        auto screen = freshScreen(host, scale);
        auto rows = screen->addNew<Sprite>();
        for (int row = 0; row < 40; ++row) {
            rows->graphics().fillRect(row % 2 == 0 ? 0xFFFFFF : 0xDDEEFF, {0, row * 11.0, width, 11});
            auto cell = rows->addNew<TextField>();
            cell->text(row % 3 == 0 ? "Wj 12.5" : "7.0");
            cell->moveTo(row % 4 * 9, row * 11.0);
        }
        auto header = screen->addNew<Sprite>();
        const auto drawHeader = [&](double height) {
            header->graphics().clear();
            header->graphics().fillRect(0x446688, {0, 0, width, height});
            header->graphics().fillRect(0x112233, {0, height - 2, width, 2});
        };
        drawHeader(14);
        auto title = header->addNew<TextField>();
        title->text("Players");
        title->width(40);
        title->height(12);
        title->background(true);
        title->backgroundColour(0x88AACC);
        auto bar = screen->addNew<Shape>();
        bar->graphics().fillRect(0x333333, {0, width - 12, width, 12});
        auto badge = screen->addNew<Shape>();
        badge->graphics().beginFill(0xCC2200);
        badge->graphics().drawRect(20, 8, 30, 24);
        badge->graphics().drawRect(32, 14, 30, 24);
        badge->graphics().endFill();
        auto scrollBar = screen->addNew<Shape>();
        ASSERT_TRUE(paintsAsAfresh(host));

        double y = 0;
        for (int frame = 1; frame < 90; ++frame) {
            y -= frame < 45 ? 7 : -5;
            rows->y(frame % 11 == 0 ? y + 0.5 : y);
            rows->x(frame % 17 == 0 ? 1 : 0);
            if (frame == 60)
                drawHeader(20);
            scrollBar->graphics().clear();
            scrollBar->graphics().fillRect(0x00AA00, {width - 4, 16 - y / 4, 3, 12}, 0.8);
            ASSERT_TRUE(paintsAsAfresh(host)) << "scale " << scale << ", frame " << frame;
        }
    }
}

TEST(Repainting, RowsPulledDownWithTheirHeaderAndScrolledUnderItAgainLookAsIfPaintedAfresh)
{
    HeadlessHost host({.screenWidth = SIDE, .screenHeight = SIDE});
    for (const double scale : {1.0, 2.0}) {
        const double width = SIDE / scale;
        auto screen = freshScreen(host, scale);
        auto rows = screen->addNew<Sprite>();
        for (int row = 0; row < 40; ++row) {
            rows->graphics().fillRect(row % 2 == 0 ? 0xFFFFFF : 0xDDEEFF, {0, 14 + row * 11.0, width, 11});
            auto cell = rows->addNew<TextField>();
            cell->text(row % 3 == 0 ? "Wj 12.5" : "7.0");
            cell->moveTo(row % 4 * 9, 14 + row * 11.0);
        }
        auto header = screen->addNew<Shape>();
        header->graphics().fillRect(0x446688, {0, 0, width, 14});
        ASSERT_TRUE(paintsAsAfresh(host));

        // The header follows the rows while they are pulled past their top, and stays while they scroll up again.
        double y = 0;
        for (int frame = 1; frame < 40; ++frame) {
            y += frame < 6 ? 3 : frame < 10 ? -3 : -2;
            rows->y(y);
            header->y(std::max(y, 0.0));
            ASSERT_TRUE(paintsAsAfresh(host)) << "scale " << scale << ", frame " << frame;
        }
    }
}

}  // namespace platform
