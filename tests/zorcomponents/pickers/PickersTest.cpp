/*
 * Turns the two wheel-like pickers with drags and taps and checks that each motion ends on an item
 * and reports its change. A release hands over to a motion that runs with the frames, so tests let
 * many frames pass before they read the index. Reading the driver's events also empties them, and
 * so each count covers what happened since the last reading. The remaining tests cover layout,
 * appearance, disabling, and data that is replaced or missing.
 */
#include "drive/Driver.h"
#include "support/Printing.h"
#include "zorcomponents/pickers/UIPicker.h"
#include "zorcomponents/pickers/UIPickerView.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zorcomponents {

namespace {

using drive::Driver;
using testing::ElementsAre;
using testing::IsEmpty;

// Far more frames than a page slide needs, because a quick release can carry a picker over many
// items.
constexpr int SETTLED = 200;

/// Drags, rests so that no speed is left, and lets go.
void dragSlowly(Driver& driver, Point from, double travel)
{
    driver.dragWithoutRelease(from, from + Point{0, travel});
    driver.frames(3);
    for (int i = 0; i < 2; ++i)
        driver.move(from.x, from.y + travel);
    driver.up(from.x, from.y + travel);
}

// The borderless box puts the picker at the top of the stage. With its height of 160 the selected
// item's centre is at 80, which expectRestOn relies on.
struct Picker {
    explicit Picker(std::string_view options = "")
        : driver(fmt::format(R"(<vertical border="false">
                                    <picker id="picker" {}><data><A/><B/><C/><D/><E/></data></picker>
                                </vertical>)",
                             options))
    {
        driver.listen("picker", Event::CHANGE);
    }

    /// Lets the motion end, which must send one change and leave that item in the middle.
    void expectRestOn(int index, std::string_view text)
    {
        // Call this once for each motion: it takes the events with it, and a second call without a
        // new motion would find no change.
        driver.frames(SETTLED);
        EXPECT_EQ(driver.events().size(), 1u);
        EXPECT_EQ(picker->index(), index);
        EXPECT_EQ(picker->row()["label"].text(), text);
        EXPECT_NEAR(Driver::centreOf(label(index)).y, 80, 0.5);
    }

    // Items count from 0 here, while the lookup is given item + 1.
    Ref<TextField> label(int item) const { return picker->findViewById<TextField>("label", item + 1); }
    // The distance between neighbouring rows, measured on the first two, so the data must hold at
    // least two items.
    double pitch() const { return label(1)->y() - label(0)->y(); }

    Driver driver;
    Ref<UIPicker> picker = driver.find<UIPicker>("picker");
};

// Two columns of ten and three items, so that an index valid in one can be out of range in the
// other. One item has a label attribute, while the others are labelled by their tag names.
struct Drums {
    explicit Drums(std::string_view options = "")
        : driver(fmt::format(R"(<vertical border="false">
                                    <pickerView id="drums" {}>
                                        <data>
                                            <column><a0/><a1/><a2/><a3/><a4/><a5/><a6/><a7/><a8/><a9/></column>
                                            <column><item label="b0"/><b1/><b2/></column>
                                        </data>
                                    </pickerView>
                                </vertical>)",
                             options))
    {
        driver.listen("drums", UIPickerView::CHANGE);
    }

    // Points inside the first and the second column, at half of the default height of 150.
    static constexpr Point FIRST{100, 75};
    static constexpr Point SECOND{300, 75};

    Driver driver;
    Ref<UIPickerView> drums = driver.find<UIPickerView>("drums");
};

}  // namespace

TEST(Picker, EveryReleaseEndsOnAnItemWithOneChange)
{
    Picker p;
    // Nothing is selected until the first touch: the index is -1 and the row is none.
    EXPECT_EQ(p.picker->index(), -1);
    EXPECT_TRUE(p.picker->row().isNone());
    EXPECT_EQ(p.picker->theHeight(), 160);

    // Without jogable a tap does not turn to the tapped item; it settles on the first one and
    // still sends a change.
    p.driver.tap(100, 140);
    p.expectRestOn(0, "A");
    // A drag of 1.9 rows is rounded to 2, and the 0.4 rows back below are too few to leave item 2,
    // though a change is sent again.
    dragSlowly(p.driver, {100, 140}, -1.9 * p.pitch());
    p.expectRestOn(2, "C");
    dragSlowly(p.driver, {100, 80}, 0.4 * p.pitch());
    p.expectRestOn(2, "C");
    // A quick drag runs on to the end of the list and must stop at its last item, as the opposite
    // one stops at the first.
    p.driver.drag({100, 150}, {100, 10}, 2);
    p.expectRestOn(4, "E");
    p.driver.drag({100, 10}, {100, 150}, 2);
    p.expectRestOn(0, "A");
}

TEST(Picker, AJogableOneTurnsToTheTappedItem)
{
    Picker p(R"(jogable="true")");
    // This tap is above the first item, where there is none to turn to. Each tap at 140 then moves
    // on by one item, until the last one stays.
    p.driver.tap(100, 20);
    p.expectRestOn(0, "A");
    for (auto [index, text] : {std::pair{1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {4, "E"}}) {
        p.driver.tap(100, 140);
        p.expectRestOn(index, text);
    }
}

TEST(Picker, NewDataStartsAtItsFirstItemAndMayBeEmpty)
{
    Picker p(R"(jogable="true")");
    p.driver.drag({100, 150}, {100, 10}, 2);
    p.expectRestOn(4, "E");

    // New data drops the selection at once, without a change event: the next count must still be
    // one.
    p.picker->data(Value::list({Value::record({{"label", "Only"}})}));
    EXPECT_TRUE(p.picker->row().isNone());
    p.driver.drag({100, 120}, {100, 10}, 2);
    p.expectRestOn(0, "Only");

    // With an empty list a tap finds no item, and the index stays at -1.
    p.picker->data(Value::list());
    p.driver.tap(100, 80);
    p.driver.frames(SETTLED);
    EXPECT_EQ(p.picker->index(), -1);
}

TEST(Picker, DisablingSettlesItAndGreysItOutUntilItIsEnabled)
{
    Picker p(R"(jogable="true")");
    const Rgb band = p.driver.pixel(200, 95);
    dragSlowly(p.driver, {100, 140}, -0.9 * p.pitch());
    // Disabling comes right after a drag of 0.9 rows and must still bring the picker to rest on
    // item 1 with one change.
    p.picker->scrollEnabled(false);
    p.expectRestOn(1, "B");
    // Disabling it again and then tapping must give one change between them and leave the item as
    // it is.
    p.picker->scrollEnabled(false);
    p.driver.tap(100, 140);
    p.expectRestOn(1, "B");
    EXPECT_EQ(p.label(2)->getTextFormat().colour, 0xCCCCCCu);
    EXPECT_NE(p.driver.pixel(200, 95), band);

    p.picker->scrollEnabled(true);
    EXPECT_EQ(p.label(2)->getTextFormat().colour, Colour::BLACK);
    EXPECT_EQ(p.driver.pixel(200, 95), band);
}

TEST(Picker, ARowOfPickersIsRoundedOnlyAtItsOuterEnds)
{
    Driver driver(R"(<columns pickerHeight="120"><picker id="a"/><picker id="b"/><picker id="c"/></columns>)");
    std::vector<std::pair<bool, bool>> rounded;
    for (std::string_view id : {"a", "b", "c"}) {
        auto picker = driver.find<UIPicker>(id);
        // The picker's outline is drawn into a shape of its own, so the corners can be tested
        // without the rest of the picker. A point just inside a corner that misses the outline
        // means the corner is rounded.
        auto outline = make<Shape>();
        outline->graphics().beginFill(Colour::BLACK);
        picker->drawShape(outline->graphics());
        driver.stage()->addChild(outline);
        rounded.emplace_back(!outline->hitTestPoint({1, 1}, true),
                             !outline->hitTestPoint({picker->attributes().width - 1, 1}, true));
        EXPECT_EQ(outline->height(), 119);
    }
    EXPECT_THAT(rounded, ElementsAre(std::pair(true, false), std::pair(false, false), std::pair(false, true)));
}

TEST(Picker, SnapsRendererRowsOfTheirOwnHeight)
{
    Driver driver(R"(<vertical border="false">
                         <picker id="picker" autoLayout="true">
                             <horizontal><label id="label"/></horizontal>
                             <data><A/><B/><C/></data>
                         </picker>
                     </vertical>)");
    driver.drag({100, 100}, {100, 10}, 2);
    driver.frames(SETTLED);
    EXPECT_EQ(driver.find<UIPicker>("picker")->index(), 2);
    // The tolerance is wider than for plain rows, because the text need not sit exactly in the
    // middle of its renderer.
    EXPECT_NEAR(Driver::centreOf(driver.findText("C")).y, 80, 3);
}

TEST(Picker, TakesItsPlaceInAVerticalForm)
{
    Driver driver(R"(<vertical><picker height="100"/><picker id="second"/></vertical>)");
    // The first picker's 100 plus a gap of 8. The second layout must give the same place and not
    // add to it.
    EXPECT_EQ(driver.find("second")->y(), 108);
    driver.resize(300, 500);
    EXPECT_EQ(driver.find("second")->y(), 108);
}

TEST(PickerView, ShowsADrumInPerspectiveAndTheBandsItemAgainInLarge)
{
    for (bool alt : {false, true}) {
        Drums d(fmt::format(R"(alt="{}")", alt));
        // Setting the indices directly must not send a change, as the last check of the loop
        // confirms.
        d.drums->indices({4, 0});
        EXPECT_EQ(d.drums->theHeight(), alt ? 200 : 150);
        EXPECT_EQ(d.driver.texts(d.drums->getChildAt(0)).size(), alt ? 10u : 8u);
        // The band repeats the selected item and the one after it for both columns.
        EXPECT_THAT(d.driver.texts(d.drums->getChildAt(1)), ElementsAre("a4", "a5", "b0", "b1"));

        // The list holds the ten labels of the first column, then the three of the second, then
        // those of the band. So 4 to 6 are a4 to a6, and 13 is the band's large copy of a4.
        const auto labels = d.driver.all<TextField>(d.drums);
        const Rect middle = labels[4]->getBounds(nullptr);
        const Rect far = labels[6]->getBounds(nullptr);
        EXPECT_NEAR(middle.centre().y, d.drums->theHeight() / 2, 1e-6);
        // An item further from the middle lies lower, is smaller, is shifted to the right and is
        // fainter than its neighbour.
        EXPECT_GT(far.y, middle.bottom());
        EXPECT_LT(far.height, middle.height);
        EXPECT_GT(far.x, middle.x);
        EXPECT_LT(labels[6]->alpha(), labels[5]->alpha());
        EXPECT_NEAR(labels[13]->getBounds(nullptr).y, middle.y, 1e-6);
        EXPECT_EQ(labels[13]->getTextFormat().size, 20);
        EXPECT_THAT(d.driver.events(), IsEmpty());
    }
}

TEST(PickerView, AColumnSnapsSpinsAndBouncesBack)
{
    Drums d;
    dragSlowly(d.driver, Drums::SECOND, -40);
    d.driver.frames(1);
    EXPECT_THAT(d.drums->indices(), ElementsAre(0, 1));
    EXPECT_EQ(d.driver.events().size(), 1u);

    // Twenty pixels in two frames leave some speed, which carries the column on to item 2.
    d.driver.drag(Drums::FIRST, Drums::FIRST - Point{0, 20}, 2);
    d.driver.frames(SETTLED);
    EXPECT_THAT(d.drums->indices(), ElementsAre(2, 1));

    // The first column is still spinning when the second is pulled beyond its first item. One must
    // stop at its last item, 9, while the other springs back to 0.
    d.driver.drag(Drums::FIRST, Drums::FIRST - Point{0, 70}, 1);
    d.driver.frames(1);
    d.driver.drag(Drums::SECOND, Drums::SECOND + Point{0, 60}, 2);
    d.driver.frames(SETTLED);
    EXPECT_THAT(d.drums->indices(), ElementsAre(9, 0));
    // Three drags since the last count, the last two overlapping, send two changes.
    EXPECT_EQ(d.driver.events().size(), 2u);
}

TEST(PickerView, ALayoutBringsEveryColumnIntoRange)
{
    Drums d;
    // Names one column and puts it far out of range. The layout that follows brings it to the last
    // item, 9, gives the other column 0 and reports this as one change.
    d.drums->indices({30});
    d.driver.resize(300, 500);
    d.driver.frames(SETTLED);
    EXPECT_THAT(d.drums->indices(), ElementsAre(9, 0));
    EXPECT_EQ(d.driver.events().size(), 1u);
}

TEST(PickerView, SurvivesMissingColumnsAndItsOwnEnd)
{
    Drums d;
    d.driver.dragWithoutRelease(Drums::SECOND, Drums::SECOND - Point{0, 20});
    // Replaces the data while a finger still holds the second column, which no longer exists when
    // the move and the release arrive. The single column left is empty.
    d.drums->data(Value::list({Value::list()}));
    d.driver.move(300, 10);
    d.driver.up(300, 10);
    // Three indices for one column: the surplus must do no harm, and one index remains.
    d.drums->indices({0, 1, 2});
    d.driver.drag(Drums::FIRST, Drums::FIRST - Point{0, 50});
    d.driver.frames(SETTLED);
    EXPECT_THAT(d.drums->indices(), ElementsAre(0));

    d.drums->data(Value::list());
    // Called to empty the record, so that the last check sees just what happens without columns
    // and after the end.
    d.driver.events();
    d.driver.tap(100, 75);
    d.driver.frames(1);
    d.driver.resize(300, 500);
    d.drums->destructor();
    d.driver.frames(SETTLED);
    EXPECT_THAT(d.driver.events(), IsEmpty());
}

}  // namespace zorcomponents
