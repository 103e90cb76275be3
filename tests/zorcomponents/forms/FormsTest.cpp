/*
 * Checks how forms hand out cells to their children, keep them through a new layout, fill them
 * with data and treat rows as clickable. Forms::build() clears the stage and makes one form of
 * fixed size, so ids stay unique and expected cells can be worked out by hand. Tests then change
 * the form's area or state and read cells, places, pixels and events. Groups adds a clickable form
 * of three rows and a listener, which is renewed with each group it builds.
 */
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/controls/UISlider.h"
#include "zorcomponents/controls/UISwitch.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/pickers/UIPicker.h"

namespace zorcomponents {

namespace {

using namespace support;
using drive::Driver;

/// The form of the test, 320 by 454 at the stage's origin.
class Forms : public testing::Test {
protected:
    Ref<UIForm> build(std::string_view layout)
    {
        // Several tests build more than one form; without this, a lookup by id could find a
        // component of the form before.
        driver.stage()->removeChildren();
        return make<UIForm>(driver.stage(), Xml::literal(layout), Attributes(0, 0, 320, 454));
    }

    // A cell is the area the parent assigned, in the parent's own coordinates, and not the size of
    // what is drawn in it. placeOf() in contrast gives the spot on the stage.
    Rect cellOf(std::string_view id) const { return driver.find<IComponentUI>(id)->attributes(); }
    Point placeOf(std::string_view id) const { return driver.find(id)->localToGlobal({}); }

    Driver driver;
};

TEST_F(Forms, EachArrangementHandsOutTheSameCellsWhenBuiltAndWhenLaidOutAgain)
{
    // The default gap is 8, so two equal columns get (320 - 8) / 2 = 156 each, and a data element
    // takes no column. Percentages share what fixed sizes and gaps leave: 320 - 40 - 8 = 272.
    // Where nothing is left the size is 0 and not negative. A hidden child keeps its room, one
    // outside the layout does not, and a gap element replaces the default gap, 20 + 5 = 25. The
    // border takes 10 at either side and 42 of the height, and a bordered form inside another adds
    // none.
    const std::vector<std::pair<std::string, Rect>> cases = {
        {R"(<columns><image/><image id="it"/><data/></columns>)", {164, 0, 156, 454}},
        {R"(<vertical widths="40,100%"><image/><image id="it"/></vertical>)", {48, 0, 272, 454}},
        {R"(<columns widths="40"><image/><image id="it"/></columns>)", {48, 0, 156, 454}},
        {R"(<rows heights="100%,38" gapV="0"><image/><image id="it"/></rows>)", {0, 416, 320, 38}},
        {R"(<rows heights="500,100%" gapV="0"><image/><image id="it"/></rows>)", {0, 500, 320, 0}},
        {R"(<columns widths="400,50%"><image/><image id="it"/></columns>)", {408, 0, 0, 454}},
        {R"(<rows><image/><image id="it"/></rows>)", {0, 231, 320, 223}},
        {R"(<horizontal><image>20</image><image alignH="right">30</image><image id="it"/></horizontal>)",
         {28, 0, 254, 454}},
        {R"(<vertical><image alignV="bottom">30</image><image>20</image><image id="it"/></vertical>)",
         {0, 28, 320, 388}},
        {R"(<vertical><image includeInLayout="false">20</image><image id="it"/></vertical>)", {0, 0, 320, 454}},
        {R"(<vertical><image visible="false">20</image><image id="it"/></vertical>)", {0, 28, 320, 426}},
        {R"(<vertical><image>20</image><gap height="5"/><image id="it"/></vertical>)", {0, 25, 320, 429}},
        {R"(<vertical><image>500</image><image id="it"/></vertical>)", {0, 508, 320, 0}},
        {R"(<vertical border="true"><image id="it"/></vertical>)", {10, 14, 300, 412}},
        {R"(<vertical border="true"><rows border="true"><image id="it"/></rows></vertical>)", {0, 0, 300, 412}},
        {R"(<rows size="P300X200C"><image id="it"/></rows>)", {0, 0, 300, 200}},
        {R"(<scrollHorizontal><image>20</image><image id="it"/></scrollHorizontal>)", {28, 0, 292, 454}},
    };
    for (const auto& [layout, cell] : cases) {
        const auto form = build(layout);
        EXPECT_EQ(cellOf("it"), cell) << layout;
        // A second and third pass would reveal insets or gaps that are added again each time
        // instead of being worked out from the original area.
        form->doLayout();
        form->doLayout();
        EXPECT_EQ(cellOf("it"), cell) << layout;
    }
}

TEST_F(Forms, AFramePlacesByCoordinatesThatDefaultToZero)
{
    build(R"(<frame><image id="a" x="20" y="30">5</image><image id="b" y="7" alignH="right">5</image></frame>)");
    EXPECT_EQ(placeOf("a"), (Point{20, 30}));
    // A frame ignores the alignment: without an x the child stands at 0 although it asks for the
    // right.
    EXPECT_EQ(placeOf("b"), (Point{0, 7}));
}

TEST_F(Forms, ARelayoutKeepsComponentsAndTheirStateAndResolvesSizesAgain)
{
    const auto form = build(R"(<vertical>
        <columns widths="25%,75%" gapH="0"><switch id="switch"/><input id="input" alignH="fill"/></columns>
        <label alignH="fill">Some words that need a second line when narrow</label>
        <image id="below">10</image>
        <image id="corner" alignH="right" alignV="bottom">10</image>
    </vertical>)");
    const auto input = form->findViewById<UIInput>("input");
    input->text("kept");
    const double below = placeOf("below").y;

    // The widths are worked out anew from the percentages: 25% of 600 puts the input at 150 and
    // leaves it 450. The same object must survive, since callers hold references to it and the
    // user may have typed into it.
    form->layout({0, 0, 600, 300});
    EXPECT_EQ(form->findViewById<UIInput>("input"), input);
    EXPECT_EQ(input->text(), "kept");
    EXPECT_EQ(input->x(), 150);
    EXPECT_EQ(input->width(), 450);
    // In the wider form the label needs fewer lines, so what follows moves up.
    EXPECT_LT(placeOf("below").y, below - 10);
    EXPECT_EQ(placeOf("corner"), (Point{590, 290}));
}

TEST_F(Forms, AreMeasuredByTheirIncludedChildrenAndNotByTheirBackground)
{
    const auto form = build(R"(<vertical>
        <horizontal id="inner" background="#FF0000"><image>30,20</image><image id="tall">10,90</image></horizontal>
        <image id="next">5</image>
    </vertical>)");
    // The children make 30 + 8 + 10 = 48, although the background is painted across the full 320.
    // The next component likewise follows the tallest child, 90 + 8 = 98, and not the red area,
    // which reaches down to y = 463.
    EXPECT_EQ(driver.find<UIForm>("inner")->theWidth(), 48);
    EXPECT_EQ(placeOf("next").y, 98);
    EXPECT_EQ(driver.pixel(319, 463), 0xFF0000U);
    EXPECT_EQ(driver.pixel(319, 464), 0xFFFFFFU);

    // Leaving out the tall child hides it and lays the form out at once: the row shrinks to 20,
    // and the next component stands at 28.
    form->includeComponent("tall", false);
    EXPECT_FALSE(driver.find("tall")->visible());
    EXPECT_EQ(placeOf("next").y, 28);
}

TEST_F(Forms, ALazyFormBuildsWhenShownAndARecyclingOneEmptiesWhenHidden)
{
    for (const bool recycle : {false, true}) {
        const auto form = build(std::string(R"(<rows lazyRender="true" recycle=")") + (recycle ? "true" : "") +
                                R"("><image id="it"/></rows>)");
        HeardEvents heard(form, {UIForm::LOADED, UIForm::UNLOADED});
        // A layout before the first showing builds nothing, but its area is kept: the child built
        // later gets the 100 by 50 and not the size from the constructor.
        form->layout({0, 0, 100, 50});
        EXPECT_EQ(form->numChildren(), 0);

        form->isVisible(true);
        EXPECT_EQ(cellOf("it"), (Rect{0, 0, 100, 50}));
        form->isVisible(false);
        // Only the recycling form drops its child when hidden, so it has to load again on the next
        // showing, while the other keeps its child and announces a single load.
        EXPECT_EQ(form->numChildren(), recycle ? 0 : 1);
        form->isVisible(true);
        EXPECT_EQ(form->numChildren(), 1);
        EXPECT_EQ(heard.take(), (recycle ? Texts{"lazyLoad", "lazyUnload", "lazyLoad"} : Texts{"lazyLoad"}));
    }
}

TEST_F(Forms, ALazyFormKeepsItsInsetThroughARelayout)
{
    const auto form = build(R"(<group lazyRender="true"><image id="it"/></group>)");
    form->layout({0, 0, 100, 50});
    form->isVisible(true);
    // The group's inset is applied once to the new area, though the layout came before the
    // children: 100 - 20 = 80 wide and 50 - 42 = 8 high.
    EXPECT_EQ(cellOf("it"), (Rect{10, 14, 80, 8}));
}

TEST_F(Forms, ARelayoutSkipsWhatWasNeverBuiltOrWasCleared)
{
    const auto form = build(R"(<group><unknown/><image id="old">20</image></group>)");
    form->doLayout();
    // The unknown tag yields no component and so no position; the single entry belongs to the
    // image.
    EXPECT_EQ(form->positions(), std::vector<double>{10});

    // A cleared form has to stand a new layout with nothing to place, and to accept new content
    // afterwards.
    UI::clear(form);
    form->doLayout();
    EXPECT_TRUE(form->positions().empty());

    form->xml(Xml::literal(R"(<image id="new">20</image>)"));
    // The shape that carries the group's frame must be the first child, so that it lies behind the
    // image. It is made again after the clearing, and its outline has the default colour.
    EXPECT_EQ(form->getChildAt(0)->name(), "$");
    EXPECT_EQ(form->numChildren(), 2);
    EXPECT_EQ(driver.pixel(0, 25), Attributes::COLOUR);
}

TEST_F(Forms, DataFillsTheFirstComponentOfEachId)
{
    const auto form = build(R"(<vertical autoLayout="true">
        <columns><rows><label id="title"/></rows></columns>
        <label id="title">second</label>
        <label id="odd"/> <input id="input"/> <button id="button" style7="true"/>
        <switch id="switch"/> <slider id="slider"/> <image id="box"/> <image id="end">1</image>
    </vertical>)");
    // The first title lies two forms deep and is still found, while the second keeps its text. A
    // key without a component is passed over. Markup is resolved, a text that merely contains a
    // less-than sign stays as it is, and a number is written out.
    form->data(Value::record({{"title", "<b>A</b> &amp; B"},
                              {"missing", "x"},
                              {"odd", "1 < 2"},
                              {"input", "<name>Ann</name>"},
                              {"button", 7},
                              {"switch", "on"},
                              {"slider", 0.25},
                              {"box", "10,50"}}));

    EXPECT_EQ(driver.texts(), (Texts{"A & B", "second", "1 < 2", "Ann", "7"}));
    EXPECT_TRUE(driver.find<UISwitch>("switch")->state());
    EXPECT_EQ(driver.find<UISlider>("slider")->value(), 0.25);
    // The value gives the box a height of 50, so the next image stands 50 + 8 = 58 lower. No
    // layout is asked for here; autoLayout brings it about.
    EXPECT_DOUBLE_EQ(placeOf("end").y, placeOf("box").y + 58);
}

TEST_F(Forms, PickersInColumnsShareOnePanel)
{
    const auto form = build(R"(<columns gapH="0" pickerHeight="100" background="#404040,#00FF00,#0000FF">
        <picker><data><a/></data></picker><picker><data><b/></data></picker>
    </columns>)");
    form->moveTo(20, 20);
    // The panel is drawn on layout, so it has to follow the move before the pixels are read. It
    // extends beyond the form, which now covers y from 20 to 120: (10, 10) and (100, 125) both lie
    // outside it and still show panel colours.
    form->doLayout();

    EXPECT_EQ(driver.all<UIPicker>().size(), 2U);
    EXPECT_EQ(form->theHeight(), 100);
    EXPECT_EQ(driver.pixel(10, 10), 0x00FF00U);
    EXPECT_EQ(driver.pixel(100, 125), 0x0000FFU);
    // Removing the children must take the shared panel with them, or its colours would remain
    // where the pickers were.
    form->removeChildren();
    EXPECT_EQ(driver.pixel(100, 50), 0xFFFFFFU);
    EXPECT_EQ(driver.pixel(260, 90), 0xFFFFFFU);
}

/// Three rows, 38 high from y = 9.
class Groups : public Forms {
protected:
    // The model takes no row. The middle row is a form with a background of its own, and the last
    // holds a button, which handles its own presses.
    void buildGroup(const std::string& attributes = "")
    {
        group = build(R"(<clickableGroup colour="#FF0000" background="#00FF00,#0000FF" )" + attributes + R"(>
            <model/>
            <image>30</image>
            <columns lines="true" background="#FFFF00"><image>30</image><image>30</image></columns>
            <button id="button" height="30">Go</button>
        </clickableGroup>)");
        // Emplacing drops the listener of the group before, so a test may build several groups and
        // hear only the latest.
        heard.emplace(group, std::initializer_list<std::string_view>{UIForm::CLICK_START, UIForm::CLICKED,
                                                                     UIForm::CLICKED_END, UIForm::CLICK_CANCEL});
    }

    // The middle of a row: 9 + 38 / 2 = 28 for the first, then 38 further for each. x = 280 keeps
    // clear of the images, the button and the line between the columns.
    Rgb fillOfRow(int row) { return driver.pixel(280, 28 + 38 * row); }

    static constexpr Rgb OUTLINE = 0xFF0000;
    static constexpr Rgb PRESSED = 0x9999FF;

    Ref<UIForm> group;
    std::optional<HeardEvents> heard;
};

TEST_F(Groups, RowsAreOutlinedRoundedAtTheEndsAndFilledInTurn)
{
    buildGroup();
    group->doLayout();

    // Three rows of 38 make 114, and the outline adds 1. The layout asked for above must not
    // enlarge this.
    EXPECT_EQ(stageBox(driver.find("$")), (Rect{0, 9, 320, 115}));
    // The fills would alternate green, blue, green, but the middle row's own yellow replaces the
    // blue.
    EXPECT_EQ((Colours{fillOfRow(0), fillOfRow(1), fillOfRow(2)}), (Colours{0x00FF00, 0xFFFF00, 0x00FF00}));
    // The line between the first two rows is at 9 + 38 = 47, and the columns are parted at half of
    // 320. The two corners tested last are rounded off, so no outline is found there.
    EXPECT_EQ(driver.pixel(0, 47), OUTLINE);
    EXPECT_EQ(driver.pixel(160, 60), OUTLINE);
    EXPECT_NE(driver.pixel(0, 9), OUTLINE);
    EXPECT_NE(driver.pixel(319, 123), OUTLINE);
}

TEST_F(Groups, APressHighlightsItsRowUntilTheRelease)
{
    // Normally the press only announces itself and the click follows on release; in classic mode
    // the click already comes with the press, and the release just ends it.
    for (const auto& [attributes, onPress, onRelease] :
         {std::tuple{"", Texts{"groupClickStart"}, Texts{"groupClicked", "groupClickedEnd"}},
          {R"(classic="true")", Texts{"groupClicked"}, Texts{"groupClickedEnd"}}}) {
        buildGroup(attributes);
        driver.down(280, 60);
        EXPECT_EQ(heard->take(), onPress);
        EXPECT_EQ(group->index(), 1);
        EXPECT_EQ(fillOfRow(1), PRESSED);

        // The release is far outside the row and still counts. It has to restore both the row's
        // own yellow and the line between its columns, which the highlight painted over.
        driver.up(340, 600);
        EXPECT_EQ(heard->take(), onRelease);
        EXPECT_EQ(fillOfRow(1), 0xFFFF00U);
        EXPECT_EQ(driver.pixel(160, 60), OUTLINE);
    }
}

TEST_F(Groups, ACancelledPressIsNoClick)
{
    buildGroup();
    driver.down(280, 20);
    group->touchCancel();
    EXPECT_EQ(fillOfRow(0), 0x00FF00U);
    // After the cancelling the finger is still down; its release must add neither a click nor an
    // end.
    driver.up(280, 20);
    EXPECT_EQ(heard->take(), (Texts{"groupClickStart", "groupClickCancel"}));
}

TEST_F(Groups, ButtonsDisabledRowsAndRowFormsInAScrollerSelectNothing)
{
    buildGroup();
    // This tap hits the last row beside its button and gives the three usual events, which proves
    // that the silence below comes from the settings and not from the set-up.
    driver.tap(280, 100);
    EXPECT_EQ(heard->take().size(), 3U);

    group->disableClickableGroupRows({0});
    // Inside a scroller a row that is itself a form no longer selects, so the tap at (20, 60) in
    // the middle row stays silent.
    group->insideScroller();
    driver.tap(280, 20);
    driver.tap(driver.find("button"));
    driver.tap(20, 60);
    EXPECT_EQ(heard->take(), Texts{});
    // The index still names the row of the first tap, so refused presses must not touch it.
    EXPECT_EQ(group->index(), 2);
}

}  // namespace

}  // namespace zorcomponents
