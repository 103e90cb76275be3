/*
 * Tests lists whose rows carry a tick: UITickList, where each tap flips one row, and the
 * single-choice variant, where a tap also clears the row chosen before. The state lives in the
 * caller's records, as "$tick" and, with a tick background, "$colour", so the tests read both the
 * list and the records after a gesture. Gestures are played frame by frame, because the length of
 * a press decides which events follow. Two logs keep the tick events apart from the list's own.
 */
#include "extendedZorness/lists/UITickOneList.h"
#include "support/ListFixture.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UISearch.h"

namespace extendedZorness {
namespace {

using drive::Driver;

constexpr Rgb TICKED = 0xE8F5E9;

class TickList : public support::ListFixture<UITickList> {
protected:
    /// Records labelled "0", "1" and so on, with the ticks of the given rows on.
    static Value ticked(int count, std::initializer_list<int> rows)
    {
        const Value records = numbered(count);
        for (const int row : rows)
            records[row].set("$tick", true);
        return records;
    }

    void open(const std::string& tag, const std::string& attributes, const Value& data,
              const std::string& children = "")
    {
        openTag(tag, attributes, children, data);
        // The log listens to the list just opened and replaces that of an earlier open.
        // "clickStart" is included so that a stray one would show up in the expected strings.
        changes.emplace(list, std::initializer_list<std::string_view>{"change", "clicked", "clickStart"});
    }

    // Aims at the row's label, so custom row markup has to keep that id.
    Point onRow(int row) const { return Driver::centreOf(list->findViewById("label", row)); }

    /// A still touch long enough to count as a tap, and the flash of its row.
    void tapRow(int row)
    {
        press(onRow(row), 3);
        driver.wait(200);
    }

    Value shown() const { return list->tickIndexes(); }

    // Empty until open has run, so a test must open a list before it takes events. Taking them
    // also clears the log.
    std::optional<support::EventLog> changes;
};

TEST_F(TickList, TicksFollowTheRecordsAndATapFlipsOneAndWritesItBack)
{
    const Value records = ticked(6, {1, 4});
    open("tickList", "tickColour='#FF0000'", records);
    EXPECT_EQ(shown(), Value::list({1, 4}));
    EXPECT_EQ(list->tickData(), Value::list({records[1], records[4]}));

    auto mark = list->findViewById<UITick>("tick", 4);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark, list->tick(4));
    EXPECT_EQ(mark->colour(), 0xFF0000U);
    const Rect box = support::stageBox(mark);
    const Rect row = support::stageBox(list->findViewById("label", 4));
    EXPECT_NEAR(box.right(), 360 - 8, 0.5);
    EXPECT_NEAR(box.y + 9, row.y + row.height / 2, 1.5) << "the tick stands in the middle of its row";

    // Starting from 1 and 4, the first tap adds 2 and the second removes 4.
    tapRow(2);
    tapRow(4);
    EXPECT_EQ(shown(), Value::list({1, 2}));
    EXPECT_TRUE(records[2]["$tick"].flag());
    EXPECT_FALSE(records[4]["$tick"].flag());
    // Unticking writes false and leaves the field in the record.
    EXPECT_TRUE(records[4].has("$tick"));
    EXPECT_EQ(changes->take(), "change clicked change clicked");
    EXPECT_EQ(log->take(), "clicked listClickedEnd clicked listClickedEnd");
}

TEST_F(TickList, TheTickBackgroundColoursTickedRowsAndGoesWithTheTick)
{
    // Once with the list's default rows and once with rows of the test's own markup, since both
    // must take the colour.
    for (const char* rows : {"", "<vertical><label id='label' height='24'/></vertical>"}) {
        const Value records = numbered(4);
        open("tickList", std::string("tickBackground='#E8F5E9' autoLayout='true'"), records, rows);
        // Moved 80 to the right of the label's centre to sample the background beside the text.
        const Point middle = onRow(1) + Point{80, 0};
        EXPECT_NE(driver.pixel(middle.x, middle.y), TICKED);

        tapRow(1);
        EXPECT_EQ(driver.pixel(middle.x, middle.y), TICKED) << rows;
        EXPECT_EQ(records[1]["$colour"], Value(TICKED));

        tapRow(1);
        EXPECT_NE(driver.pixel(middle.x, middle.y), TICKED) << rows;
        // Unlike the tick, the colour is removed from the record, so the row falls back to its
        // normal background.
        EXPECT_FALSE(records[1].has("$colour"));
    }
}

TEST_F(TickList, APressThatTheListCancelsStillFlipsButAScrollFlipsNothing)
{
    open("tickList", "", numbered(40));
    // Released too soon for the list, which reports a cancel, yet the tick still flips.
    driver.tap(onRow(1).x, onRow(1).y);
    EXPECT_EQ(shown(), Value::list({1}));
    EXPECT_EQ(log->take(), "listClickCancel");

    driver.drag(onRow(3), onRow(3) - Point{0, 120}, 10);
    EXPECT_EQ(shown(), Value::list({1}));
    // Taken after both gestures: the one "change" is from the tap, and no "clicked" follows a
    // cancelled press.
    EXPECT_EQ(changes->take(), "change");
    EXPECT_EQ(log->take(), "listClickCancel");
}

TEST_F(TickList, AHeldPressHighlightsAtOnceAndAgainAtFrameEightAndNeverSendsClickStart)
{
    open("tickList", "", numbered(5));
    driver.down(onRow(2).x, onRow(2).y);
    EXPECT_FALSE(highlight().empty());
    // Ten frames carry the hold past the eighth, where the highlight is set a second time.
    driver.frames(10);
    EXPECT_FALSE(highlight().empty());
    driver.up(onRow(2).x, onRow(2).y);
    EXPECT_EQ(changes->take(), "change clicked");
    EXPECT_EQ(shown(), Value::list({2}));
}

TEST_F(TickList, AClassicListFlipsAtTheThirdFrame)
{
    open("tickList", "classic='true'", numbered(5));
    // The press stays in place for two frames, one short of the flip, and the next frame brings it
    // while the finger is still down.
    driver.dragWithoutRelease(onRow(3), onRow(3), 2);
    EXPECT_EQ(shown(), Value::list());
    driver.frames(1);
    EXPECT_EQ(shown(), Value::list({3}));
    EXPECT_EQ(changes->take(), "change clicked");
    driver.up(onRow(3).x, onRow(3).y);
    driver.wait(200);
    EXPECT_EQ(log->take(), "clicked listClickedEnd");
}

TEST_F(TickList, TicksSurviveASearchAndAResizeAndReferToTheRowsShown)
{
    const Value records = Value::list();
    for (const char* name : {"apple", "banana", "cherry", "avocado"})
        records.append(Value::record({{"label", name}}));
    open("tickList", "", records, "<search id='q' field='label'/>");
    auto search = list->findViewById<UISearch>("q");

    // Ticks avocado, which is row 3 in the full list and row 0 once "av" has filtered the others
    // out.
    tapRow(3);
    driver.tap(search);
    driver.type("a");
    driver.type("v");
    EXPECT_EQ(list->length(), 1);
    EXPECT_EQ(shown(), Value::list({0}));
    EXPECT_EQ(list->tickData()[0]["label"], Value("avocado"));

    tapRow(0);
    // Unticked while filtered, so it must stay unticked when the whole list returns.
    EXPECT_EQ(shown(), Value::list());
    list->filter("");
    EXPECT_EQ(shown(), Value::list());
    tapRow(1);

    driver.resize(300, 640);
    // The resize lays the rows out again. The tick keeps its row and moves with the right edge, 8
    // away from it.
    EXPECT_EQ(shown(), Value::list({1}));
    EXPECT_NEAR(support::stageBox(list->tick(1)).right(), 300 - 8, 0.5);
}

TEST_F(TickList, ATickFollowsItsRowWhenRowsOfTheirOwnHeightsMove)
{
    open("tickList", "autoLayout='true'", ticked(3, {2}), "<vertical><label id='label'/></vertical>");
    const auto middleOf = [](const Ref<DisplayObject>& object) { return Driver::centreOf(object).y; };
    const double before = middleOf(list->tick(2));
    EXPECT_NEAR(before, middleOf(list->findViewById("label", 2)), 3);

    // A single record refills row 0 alone. Its three lines push row 2 down, and the tick has to
    // move with it.
    list->setData(Value::list({Value::record({{"label", "<b>one</b><br/>two<br/>three"}})}));
    EXPECT_GT(middleOf(list->tick(2)), before + 20);
    EXPECT_NEAR(middleOf(list->tick(2)), middleOf(list->findViewById("label", 2)), 3);
}

TEST_F(TickList, ControlsInRendererRowsNeverTakeThePress)
{
    open("tickList", "", numbered(3), "<horizontal><label id='label'/><button id='go'>Go</button></horizontal>");
    const auto button = list->findViewById("go", 1);
    support::EventLog buttonLog(button, {"buttonClicked"});
    // The press lands on the button, which stays silent while the row's tick flips.
    press(Driver::centreOf(button), 3);
    EXPECT_EQ(buttonLog.take(), "");
    EXPECT_EQ(shown(), Value::list({1}));
}

TEST_F(TickList, PlainTextRowsFlipTheirTicksUntilTheRowsAreBuiltAgain)
{
    // A plain string has no field to hold a tick, so the tick lasts as long as the built rows and
    // is gone after the same data is set again.
    open("tickList", "", Value::list({"one", "two"}));
    tapRow(1);
    EXPECT_EQ(shown(), Value::list({1}));
    EXPECT_EQ(list->tickData(), Value::list({"two"}));
    list->data(Value::list({"one", "two"}));
    EXPECT_EQ(shown(), Value::list());
}

TEST_F(TickList, OneChoiceMovesTheTickFromTheRowChosenAtThePress)
{
    const Value records = ticked(8, {3});
    open("tickOneList", "", records);
    // A tick in the data does not count as a choice, so 3 has nothing to do with the first tap.
    // The next tap clears 5, the row tapped before it, and still leaves 3.
    tapRow(5);
    EXPECT_EQ(shown(), Value::list({3, 5})) << "no row was chosen before";
    tapRow(6);
    EXPECT_EQ(shown(), Value::list({3, 6}));
    EXPECT_FALSE(records[5]["$tick"].flag());

    // Tapping the chosen row again removes its tick.
    tapRow(6);
    EXPECT_EQ(shown(), Value::list({3}));
    // Moving a tick touches two rows but sends one "change".
    EXPECT_EQ(changes->take(), "change clicked change clicked change clicked");
}

TEST_F(TickList, OneChoiceStartsFromTheIndexAndKeepsOneTickThroughQuickTaps)
{
    // The index makes row 1 the earlier choice, so the first tap leaves 2 as the one tick.
    open("tickOneList", "index='1' tickBackground='#E8F5E9'", {}, "<data><a/><b/><c/><d/></data>");
    tapRow(2);
    EXPECT_EQ(shown(), Value::list({2}));

    for (const int row : {0, 3}) {
        driver.tap(onRow(row).x, onRow(row).y);
        EXPECT_EQ(shown(), Value::list({row})) << "a release that the list counts as a cancel";
        // The index moves even on a cancelled tap. Otherwise the next tap would clear the wrong
        // row and leave two ticks.
        EXPECT_EQ(list->index(), row);
    }
    EXPECT_EQ(list->data()[3]["$colour"], Value(TICKED));
    EXPECT_FALSE(list->data()[0].has("$colour"));
}

}  // namespace
}  // namespace extendedZorness
