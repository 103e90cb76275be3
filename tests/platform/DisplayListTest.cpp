/*
 * Checks the tree of display objects: child order and parents, bounds through drawing, rotation,
 * scale, scrolling and tilt, and how little work painting and hit testing cause. Most tests build
 * a small tree by hand and compare it with figures that can be worked out on paper. One compares
 * cached bounds with a fresh sum after random changes, and the last two use a driver with a real
 * stage to count visits and read pixels.
 */
#include "base/Number.h"
#include "drive/Driver.h"
#include "platform/display/Shape.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {

namespace {

using drive::Driver;

// The rectangle is drawn in the shape's own coordinates while the shape itself stays at 0,0, so
// tests can move it separately.
Ref<Shape> addBox(Sprite* parent, const Rect& rect)
{
    auto shape = parent->addNew<Shape>();
    shape->graphics().fillRect(Colour::BLACK, rect);
    return shape;
}

std::string namesIn(const Sprite& container)
{
    std::string names;
    for (const auto& child : container.children())
        names += child->name();
    return names;
}

// Adds the distances of both corners, so position and size are tested at once, with room for
// rounding in curves and projections.
void expectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_LT((actual.topLeft() - expected.topLeft()).length() +
                  (actual.bottomRight() - expected.bottomRight()).length(),
              0.01)
        << actual << " is not " << expected;
}

/// Counts how often the display list looks at it.
class Probe : public DisplayObject {
public:
    // Keeps the address of the caller's counter, so that many probes add to one number, even from
    // const methods.
    void construct(int& visits) { _visits = &visits; }

protected:
    std::optional<Rect> ownBounds() const override
    {
        ++*_visits;
        return Rect{0, 0, 20, 20};
    }

    void paintOwn(Canvas&) const override { ++*_visits; }

private:
    int* _visits = nullptr;
};

}  // namespace

TEST(DisplayList, ChildrenAreOrderedAndReparented)
{
    auto parent = make<Sprite>();
    for (const char* name : {"a", "b", "c", "d"})
        parent->addNew<Sprite>()->name(name);
    const auto a = parent->getChildByName("a").as<Sprite>();
    const auto d = parent->getChildByName("d");

    // Adding a child again moves it to the end, which turns abcd into bcda. The index of -5 below
    // is clamped to 0, giving dbca.
    parent->addChild(a);
    EXPECT_EQ(namesIn(*parent), "bcda");
    parent->setChildIndex(d, -5);
    EXPECT_EQ(namesIn(*parent), "dbca");
    parent->swapChildren(a, d);
    EXPECT_EQ(namesIn(*parent), "abcd");
    parent->removeChildAt(1);
    EXPECT_EQ(parent->getChildIndex(d), 2);

    d->moveTo(3, 4);
    a->x(100);
    // The new parent takes the child with its local position unchanged, so it lands at 100 + 3 =
    // 103. The opposite nesting would make a cycle and throws.
    a->addChild(d);
    EXPECT_EQ(namesIn(*parent), "ac");
    EXPECT_EQ(d->localToGlobal({}), (Point{103, 4}));
    EXPECT_THROW(a->addChild(parent), Error);

    // Dropping the last reference destroys the parent although a child is still held, so a child
    // does not keep its parent alive.
    parent = nullptr;
    EXPECT_FALSE(a->parent());
}

TEST(DisplayList, BoundsOfDrawings)
{
    const std::pair<void (*)(Graphics&), Rect> cases[] = {
        {[](Graphics& g) {
             // A negative width runs to the left: from 10 by -30 gives the left edge -20 and the
             // width 30.
             g.fillRect(0, {10, 20, -30, 40}, 0);
         },
         {-20, 20, 30, 40}},
        {[](Graphics& g) {
             g.fillRect(0, {0, 0, 30, 0});
         },
         {0, 0, 30, 0}},
        {[](Graphics& g) { g.drawRect(5, 5, 30, 30); }, {}},
        {[](Graphics& g) { g.beginFill(0), g.moveTo(90, 90), g.drawCircle(0, 0, 10); }, {-10, -10, 20, 20}},
        {[](Graphics& g) { g.beginFill(0), g.curveTo(50, 100, 100, 0); }, {0, 0, 100, 50}},
        {[](Graphics& g) { g.lineStyle(4), g.lineTo(10, 0); }, {-2, -2, 14, 4}},
        {[](Graphics& g) {
             // Clearing also ends the fill, so the rectangle drawn after it leaves no bounds.
             g.fillRect(0, {0, 0, 30, 30}), g.clear(), g.drawRect(0, 0, 9, 9);
         },
         {}},
    };
    for (const auto& [draw, bounds] : cases) {
        auto shape = make<Shape>();
        draw(shape->graphics());
        expectNear(shape->getBounds(shape), bounds);
    }
}

TEST(DisplayList, BoundsCoverHiddenChildrenButNoEmptyOnesOrFilters)
{
    auto parent = make<Sprite>();
    parent->addNew<Sprite>()->moveTo(500, 500);
    const auto child = addBox(parent, {0, 0, 40, 10});
    child->visible(false);
    child->filters({DropShadow()});
    EXPECT_EQ(parent->getBounds(parent), (Rect{0, 0, 40, 10}));

    // 450 degrees is kept as 90. The box of 40 by 10 then stands upright to the left of its
    // origin.
    child->rotation(450);
    EXPECT_EQ(child->rotation(), 90);
    EXPECT_EQ(parent->getBounds(parent), (Rect{-10, 0, 10, 40}));
    // Height and width are measured in the parent, so on a turned object they set the other axis:
    // 80 over the length of 40 gives scaleX 2, and 5 over 10 gives scaleY 0.5.
    child->height(80);
    child->width(5);
    EXPECT_EQ((Point{child->scaleX(), child->scaleY()}), (Point{2, 0.5}));

    // The content is now 5 wide, so a width of 20 means a scale of 4, and the scroll rectangle's
    // width of 7 shows as 28.
    parent->width(20);
    EXPECT_EQ(parent->scaleX(), 4);
    parent->scrollRect(Rect{5, 6, 7, 8});
    EXPECT_EQ(parent->getBounds(nullptr), (Rect{0, 0, 28, 8}));
    EXPECT_EQ(parent->globalToLocal({}), (Point{5, 6}));
}

TEST(DisplayList, ATiltedObjectShrinksTowardTheVanishingPoint)
{
    auto parent = make<Sprite>();
    const auto label = addBox(parent, {0, 0, 100, 20});
    label->moveTo(0, 60);
    // The pivot sits at the label's position, so the label spans 50 to 70 in height. This depth
    // halves distances to the vanishing point: 50 becomes 25, 70 becomes 35, and the left edge
    // moves from 0 to 50.
    label->tilt(Tilt{.pivotY = 10, .depth = 480.25, .vanishingPoint = {100, 0}});
    expectNear(label->getBounds(parent), {50, 25, 50, 10});

    // The top edge leans toward the viewer and spreads past 0, the bottom recedes, and the height
    // shrinks to about 20 × cos 60° = 10.
    label->tilt(Tilt{.degrees = 60, .pivotY = 10, .vanishingPoint = {50, 60}});
    EXPECT_LT(label->localToGlobal({0, 0}).x, 0);
    EXPECT_GT(label->localToGlobal({0, 20}).x, 0);
    EXPECT_NEAR(label->height(), 10, 0.1);
}

TEST(DisplayList, CachedBoundsFollowAnySequenceOfChanges)
{
    // The fixed seed repeats the same sequence on each run, so a failing step can be found again.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    auto outer = make<Sprite>();
    auto inner = outer->addNew<Sprite>();
    for (int step = 0; step < 3000; ++step) {
        const int count = inner->numChildren();
        // The first half only adds and moves; later, three of six actions remove, so the container
        // shrinks again. An empty one can only be added to.
        const int action = count == 0 ? 0 : below(step < 1500 ? 3 : 6);
        if (action < 1)
            inner->setChildIndex(addBox(inner, {0, 0, 1, 1}), below(count + 1));
        else if (action < 3)
            inner->getChildAt(below(count))->moveTo(below(2 * step + 1) - step, below(900));
        else
            inner->removeChildAt(below(count));
        // Bounds are read after about one change in eight, so that several changes pile up on a
        // cached value before it is used.
        if (below(8) > 0 || inner->numChildren() == 0)
            continue;

        Box expected;
        for (const auto& child : inner->children())
            expected.add(Box::of(Rect{child->x(), child->y(), 1, 1}));
        ASSERT_EQ(outer->getBounds(outer), *expected.rect()) << step;
    }
}

TEST(DisplayList, WorkDoesNotGrowWithWhatIsOffScreen)
{
    constexpr int CHILDREN = 3000;
    Driver driver({.screenWidth = 100, .screenHeight = 100});
    auto sheet = driver.stage()->addNew<Sprite>();
    int visits = 0;
    for (int child = 0; child < CHILDREN; ++child) {
        // Asks for the height before each addition. Were it summed anew every time, 3,000 children
        // would cost about 4.5 million visits instead of fewer than 9,000.
        const double top = sheet->height();
        sheet->addNew<Probe>(visits)->y(top);
    }
    driver.host().paint();
    EXPECT_LT(visits, 3 * CHILDREN);

    visits = 0;
    // Rows are 20 high and the screen 100, so about five of them, from row 1,500 on, are in view.
    sheet->y(-30000);
    EXPECT_EQ(driver.stage()->height(), 20 * CHILDREN);
    driver.host().paint();
    driver.tap(10, 10);
    EXPECT_LT(visits, 12);
}

TEST(DisplayList, ChildrenAddedTogetherLeaveTheirParentsAsIfAddedOneByOne)
{
    Driver driver;
    auto from = driver.stage()->addNew<Sprite>();
    auto to = driver.stage()->addNew<Sprite>();
    to->y(100);
    std::vector<Ref<DisplayObject>> boxes;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        boxes.push_back(addBox(boxes.size() < 3 ? from : to, {10.0 * countOf(boxes), 0, 10, 10}));
        boxes.back()->name(name);
    }
    // Reading a pixel first makes sure the later readings show a repaint and not the first
    // painting.
    EXPECT_EQ(driver.pixel(25, 5), Colour::BLACK);

    // One by one, de becomes dec, ecd, ecda and finally edac, since the repeated box moves to the
    // end again.
    to->addChildren({boxes[2], boxes[3], boxes[0], boxes[2]});
    EXPECT_EQ(namesIn(*from), "b");
    EXPECT_EQ(namesIn(*to), "edac");
    expectNear(from->getBounds(from), {10, 0, 10, 10});
    EXPECT_EQ(driver.pixel(25, 5), Colour::WHITE);
    EXPECT_EQ(driver.pixel(25, 105), Colour::BLACK);

    // The stage is an ancestor and cannot be added. The box listed before it must stay where it
    // was, so the list is checked before anything moves.
    EXPECT_THROW(to->addChildren({boxes[1], driver.stage()}), Error);
    EXPECT_EQ(namesIn(*from), "b");
}

}  // namespace platform
