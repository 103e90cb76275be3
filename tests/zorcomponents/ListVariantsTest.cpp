/*
 * Opens grouped, divided, long and other lists through a shared fixture, touches them, and
 * compares positions, pixels, texts and logged events with exact values. Cells are found by name:
 * label_1_0 is row 1 of group 0, while a plain list just has label_1. Several tests loop over tags
 * or widths with one driver, so each pass must open its list anew or set the size it relies on.
 */
#include "platform/display/BitmapData.h"
#include "platform/display/Picture.h"
#include "support/ListFixture.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIGroupedList.h"

namespace zorcomponents {
namespace {

class GroupedList : public support::ListFixture<UIGroupedList> {
protected:
    static Value twoGroups() { return Value::list({"First", Value::list({"a", "b", "c"}), "Second", numbered(1)}); }

    Rect box(std::string_view name) const { return driver.find(name)->getBounds(list->pages().front()); }
    Point on(std::string_view name) const { return {200, driver.centreOf(driver.find(name)).y}; }
};

TEST_F(GroupedList, HeadingsOfEveryKindStandAboveTheirRows)
{
    PictureClass::define("dot", make<BitmapData>(30, 30));
    // Of two headings in a row the last one counts, so "Text" stands over group 1. Rows without a
    // heading still form a group, and so does the empty list, which makes the one under the
    // picture group 3.
    openTag("groupedList", "", ROW,
            Value::list(
                {numbered(2), "Lost", "Text", numbered(1), "", Value::list(), PictureClass::find("dot"), numbered(1)}));

    EXPECT_FALSE(driver.find("heading_0") || driver.find("heading_2"));
    EXPECT_EQ(box("label_1_0").topLeft(), (Point{8, 45 + 40 + 8}));
    EXPECT_EQ(driver.find<UILabel>("heading_1")->text(), "Text");
    EXPECT_EQ(box("heading_1").topLeft(), (Point{8, 160}));
    EXPECT_EQ(box("shadow_1").topLeft(), (Point{9, 161}));
    // Rows start 10 below the foot of their heading, plus 8 of padding. With heading_1 at 160 that
    // is 170 plus its whole height; the picture heading works the same way with its height of 30.
    EXPECT_EQ(box("label_0_1").y, 170 + std::trunc(box("heading_1").height) + 8);
    EXPECT_EQ(box("label_0_3").y, box("heading_3").y + 10 + 30 + 8);
    EXPECT_EQ(list->findViewById("any", 0, 3), driver.find("label_0_3"));
    EXPECT_FALSE(list->findViewById("any", 0, 2));

    list->xmlData(Xml::literal("<data><group icon='dot'><A/></group><group icon='none' label='L'><B/></group></data>"));
    EXPECT_TRUE(driver.find<Bitmap>("heading_0"));
    EXPECT_EQ(driver.texts(list), (Texts{"A", "L", "L", "B"}));
}

TEST_F(GroupedList, BoxesAreRoundedAndTheirColoursDoNotCycle)
{
    const Value rows = numbered(4);
    rows[3].set("$colour", 0xFF0000);
    openTag("groupedList", "style7='true' gapH='20' colour='#00FF00' background='#000000,#AAAAAA,#BBBBBB'", ROW,
            Value::list().append(rows));

    // Rows are 40 high from y 45, so 65, 105, 145 and 185 are the middles of rows 0 to 3, and rows
    // 1 and 2 share the last colour instead of starting the list again. At 84, the last pixel of
    // row 0, the dividing line shows at x 200 but not at x 15; at 204 no line follows the last
    // row.
    const std::pair<Point, Rgb> cases[] = {
        {{200, 65}, 0xAAAAAA}, {{200, 105}, 0xBBBBBB}, {{200, 145}, 0xBBBBBB}, {{200, 185}, 0xFF0000},
        {{200, 84}, 0x00FF00}, {{15, 84}, 0xAAAAAA},   {{200, 204}, 0xFF0000}, {{9, 65}, 0x000000},
    };
    for (const auto& [at, colour] : cases)
        EXPECT_EQ(driver.pixel(at.x, at.y), colour) << at;
    // The outer corner at (10, 45) is rounded off and lets the dark page through, while row 1
    // keeps its square corner at (10, 85).
    EXPECT_LT(driver.pixel(10, 45), 0x404040U);
    EXPECT_EQ(driver.pixel(10, 85), 0xBBBBBBU);
}

TEST_F(GroupedList, APressNamesItsGroupAndStartsOnlyWithItsHighlight)
{
    for (const char* tag : {"groupedList", "dividedList"}) {
        for (const char* attributes : {"showPressed='true'", "showPressed='true' autoLayout='true'"}) {
            SCOPED_TRACE(std::string(tag) + attributes);
            openTag(tag, attributes, ROW, twoGroups());
            // This press is over before the highlight appears, so clickStart is missing, but the
            // click and its end are still reported.
            press(on("label_0_1"), 3);
            EXPECT_EQ(log->take(), "clicked listClickedEnd");
            EXPECT_EQ(list->row()["label"], Value("0"));

            press(on("label_2_0"));
            EXPECT_EQ(log->take(), "clickStart clicked listClickedEnd");
            const Rect selected = highlight();
            EXPECT_EQ(selected.bottom(), box("label_2_0").bottom() + 8);

            driver.drag(on("label_0_1"), on("label_0_1") + Point{0, 40});
            driver.frames(20);
            EXPECT_EQ(log->take(), "listClickCancel");
            EXPECT_EQ(list->row(), Value("c"));
            EXPECT_EQ(highlight(), selected);

            // The highlight follows the width, from 360 to 300. The old width is put back because
            // the next pass uses the same stage.
            driver.resize(300, 640);
            EXPECT_EQ(highlight().width, selected.width - 60);
            driver.resize(360, 640);
        }
    }
}

TEST_F(GroupedList, ATapOnAHeadingIsReportedButNotADrag)
{
    openTag("groupedList", "", "", twoGroups());
    press(on("heading_1"), 2);
    EXPECT_EQ(log->take(), "headingClicked");
    EXPECT_EQ(list->group(), 1);
    driver.drag(on("heading_0"), {200, 200});
    EXPECT_EQ(log->take(), "");
}

TEST_F(GroupedList, EmptyGroupsAndMissingRowsTakeNoPress)
{
    for (const char* tag : {"groupedList", "dividedList"}) {
        openTag(tag, "groupSpacing='50' header='-1'", ROW, Value::list({Value::list(), numbered(1), numbered(1)}));
        for (const double y : {50, 140})
            press({200, y});
        EXPECT_EQ(log->take(), "headingClicked headingClicked");

        // Neither group 7 nor a row 3 exists, so the selection becomes none and the highlight
        // goes.
        list->group(7);
        list->setIndex(3, false, true, true);
        EXPECT_TRUE(list->row().isNone() && highlight().empty());
        EXPECT_FALSE(list->setData(Value::list({numbered(3), numbered(3), numbered(3), numbered(3)})));

        list->clear();
        press({200, 20});
        EXPECT_EQ(log->take(), "");
        EXPECT_EQ(list->pages().front()->height(), 0);
    }
}

TEST_F(GroupedList, FilteringDropsEmptiedGroupsWithTheirHeadings)
{
    const auto heading = UI::createForm(nullptr, Xml::literal("<vertical><label>Form</label></vertical>"), {});
    openTag("groupedList", "", "", Value::list({numbered(2), "Gone", numbered(1), heading, numbered(11)}));
    // The filter keeps labels containing "1": one of the first two rows, and 1 and 10 of the last
    // eleven. The group under "Gone" holds just 0, so it disappears with its heading.
    list->filter("1", "label");
    EXPECT_EQ(driver.texts(list), (Texts{"1", "Form", "1", "10"}));
    // $index keeps the row's place in the unfiltered group, here row 10, although it is now row 1.
    EXPECT_EQ(list->filteredData()[1][1]["$index"], Value(10));
    list->filter("");
    EXPECT_EQ(list->filteredData().size(), 3);
}

TEST_F(GroupedList, SetDataChangesTextsInPlaceAndKeepsTheSelection)
{
    openTag("dividedList", "showPressed='true' autoLayout='true'", ROW, twoGroups());
    // Held from before the change, so the later check shows that this same label received the new
    // text.
    const auto cell = driver.find<UILabel>("label_0_1");
    press(on("label_1_0"));
    const Rect selected = highlight();

    list->setData(Value::list({"New", Value::list({"z"})}), 1);
    EXPECT_EQ(driver.texts(list), (Texts{"First", "First", "a", "b", "c", "New", "New", "z"}));
    EXPECT_EQ(cell->text(), "z");
    EXPECT_EQ(list->row(), Value("b"));
    EXPECT_EQ(highlight(), selected);
}

TEST_F(GroupedList, GroupedRowsKeepTheirOwnHeights)
{
    const Value rows = Value::list({"Short", "A text that is long enough to wrap more than once on a narrow screen."});
    openTag("groupedList", "autoLayout='true' showPressed='true'",
            "<vertical><label id='label' alignH='fill'/></vertical>", Value::list({"One", rows, "Two", rows}));

    // Starts at 0 so that the first width passes by itself; at 200 the long row must be taller
    // than at 360.
    double wide = 0;
    for (const int width : {360, 200}) {
        driver.resize(width, 640);
        const Rect tall = box("label_1_0");
        EXPECT_GT(tall.height, box("label_0_0").height * 1.5);
        EXPECT_GT(tall.height, wide) << "a narrower list wraps its rows again";
        EXPECT_GT(box("label_0_1").y, tall.bottom());
        wide = tall.height;

        press({100, tall.bottom() - 2});
        EXPECT_EQ(list->rowContainer(), driver.find<Sprite>("label_1_0"));
        EXPECT_EQ(highlight().bottom(), tall.bottom() + 8);
    }
}

TEST_F(GroupedList, DividedRowsKeepTheirOwnHeightsBetweenTheBands)
{
    const Value rows = Value::list({"Short", "A text that is long enough to wrap more than once on a narrow screen."});
    openTag("dividedList", "autoLayout='true' style7='true' headingColour='#0000FF' background='#FFFFFF,#EEEEEE'",
            "<vertical><label id='label' alignH='fill'/></vertical>", Value::list({"One", rows, "Two", rows}));

    for (const int width : {360, 200}) {
        driver.resize(width, 640);
        const Rect tall = box("label_1_0");
        EXPECT_GT(tall.height, box("label_0_0").height * (width == 200 ? 3 : 1.5));
        // A row reaches 8 beyond its label. So 5 below the tall label is still the row's colour
        // and 11 below is the heading band; the same distances above the next group's first label
        // check the band's lower edge.
        EXPECT_EQ(driver.pixel(2, tall.bottom() + 5), 0xEEEEEEU);
        EXPECT_EQ(driver.pixel(2, tall.bottom() + 11), 0x0000FFU);
        EXPECT_EQ(driver.pixel(2, box("label_0_1").y - 11), 0x0000FFU);
        EXPECT_EQ(driver.pixel(2, box("label_0_1").y - 5), 0xEEEEEEU);

        press({100, tall.bottom()});
        EXPECT_EQ(list->rowContainer(), driver.find<Sprite>("label_1_0"));
    }
}

TEST_F(GroupedList, NewDataKeepsTheScrollPositionWithinTheRange)
{
    const Value groups = Value::list({numbered(1), numbered(30)});
    openTag("groupedList", "", ROW, groups);
    list->group(1);
    list->setIndex(29, false, false, true);
    list->setIndex(10, false, true);
    list->data(groups);
    EXPECT_TRUE(highlight().empty());
    // Setting the data again drops the highlight but keeps the position at row 10 of group 1: 45
    // and 40 for group 0, 45 above group 1, and ten rows of 40, which is 530.
    EXPECT_EQ(list->scrollPositionY(), 45 + 40 + 45 + 400);
    list->data(Value::list().append(numbered(20)));
    // Twenty rows are too few for position 530, so the list is pulled back to its new end: 45 +
    // 800 - 640 + 24 = 229.
    EXPECT_EQ(list->scrollPositionY(), 45 + 800 - 640 + 3 * 8);
}

class LongList : public support::ListFixture<UIList> {
protected:
    static constexpr const char* FORM_ROW = "<horizontal><label id='label' height='24'/></horizontal>";

    // Counts rows only as long as the page has exactly one child that is not a row.
    int built() const { return list->pages().front()->numChildren() - 1; }

    // Checks a row near the top, middle and bottom of the screen, working out its index from the
    // position. At 20000 with a pitch of 40 these are rows 500, 508 and 515.
    void expectRowsInView()
    {
        const double pitch = std::trunc(list->pages().front()->height() / list->data().size());
        for (const double y : {pitch / 2, 320.0, 640 - pitch}) {
            const int index = static_cast<int>((list->scrollPositionY() + y) / pitch);
            const auto cell = driver.find("label_" + std::to_string(index));
            // A failed ASSERT leaves this helper only; the calling test goes on.
            ASSERT_TRUE(cell) << index;
            EXPECT_EQ(driver.all<UILabel>(cell).front()->text(), std::to_string(index));
            EXPECT_NEAR(cell->y() + cell->height() / 2, (index + 0.5) * pitch, 2);
        }
    }
};

TEST_F(LongList, BuildsOneScreenfulAndThenOnlyWhatComesIntoView)
{
    const Value records = numbered(1000);
    records[505].set("$colour", 0xFF0000);
    openTag("longList", "", FORM_ROW, records);
    EXPECT_EQ(built(), 16);
    EXPECT_EQ(list->length(), 16);

    list->scrollPositionY(20000);
    // The jump builds 17 rows from 500 on and keeps the first 16, since this list does not
    // recycle. Row 505 then covers 200 to 240 on the screen, which is why 220 is probed and
    // pressed.
    EXPECT_EQ(built(), 16 + 17);
    expectRowsInView();
    EXPECT_EQ(driver.pixel(300, 220), 0xFF0000U);
    press({300, 220});
    driver.frames(1);
    EXPECT_EQ(list->index(), 505);

    list->data(numbered(900));
    EXPECT_EQ(built(), 16 + 17);
    expectRowsInView();
    list->data(numbered(100));
    expectRowsInView();
}

TEST_F(LongList, ASearchFieldLeavesNoBlankRowAtTheTop)
{
    openTag("longList", "", std::string("<search/>") + FORM_ROW, numbered(1000));
    // The search field takes 42, so row 500 starts at 20042, 10 above the top edge, and its label
    // shows at -2 after 8 of padding. Dividing 20052 by 40 without taking off the 42 would give
    // row 501 and leave row 500 blank.
    list->scrollPositionY(42 + 500 * 40 + 10);
    const auto top = driver.find("label_500");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getBounds(list).y, -2);
}

TEST_F(LongList, RecyclingKeepsAboutOneScreenfulAlive)
{
    for (const char* renderer : {FORM_ROW, ""}) {
        const Value records = numbered(1000);
        records[0].set("label", "<font color='#FF0000'><b>0</b></font>");
        openTag("longList", "recycle='true'", renderer, records);
        for (const int direction : {1, -1}) {
            for (int step = 0; step < 60; ++step) {
                list->scrollPositionY(list->scrollPositionY() + direction * 31);
                expectRowsInView();
            }
        }
        EXPECT_LE(built(), 19);
    }

    // Row 0 is bold through its markup. Once it has scrolled away its label may be reused, and the
    // bold must not stay on under another number.
    list->scrollPositionY(5000);
    for (const auto& label : driver.all<UILabel>(list))
        EXPECT_EQ(label->getTextFormat().bold.value_or(false), label->text() == "0");
}

/// Every kind of list, plain and grouped, the client's own among them.
class AnyList : public support::ListFixture<UIList> {
protected:
    /// The labels, and groups, of the rows that each click end named, as its listeners read them.
    std::vector<std::string> ends;

    void openWithEnds(const std::string& tag, const std::string& attributes, const Value& data)
    {
        openTag(tag, attributes, ROW, data);
        ends.clear();
        // Row and group are read while the event is being sent, so a click end that came after the
        // selection had moved would be recorded under the wrong row.
        list->addEventListener(UIList::CLICKED_END, [this] {
            const auto grouped = list.as<UIGroupedList>();
            ends.push_back(list->row()["label"].text() + (grouped ? " of " + std::to_string(grouped->group()) : ""));
        });
    }

    Point at(std::string_view cell) const { return drive::Driver::centreOf(driver.find(cell).get()); }
};

TEST_F(AnyList, ATouchDuringTheFlashOfATapFirstEndsThatTapsClick)
{
    const Value grouped = Value::list({"First", numbered(3), "Second", numbered(25)});
    struct Kind {
        const char* tag;
        const char* attributes;
        const char* suffix;
    };
    const Kind kinds[] = {
        {"list", "", ""},
        {"longList", "", ""},
        {"tickList", "", ""},
        {"listHorizontal", "rowWidth='100'", ""},
        {"groupedList", "", "_0"},
        {"dividedList", "", "_0"},
        {"korbaltList", "", "_0"},
        {"columnDividedList", "", "_0"},
        {"searchGroupedList", "", "_0"},
    };
    for (const auto& [tag, attributes, suffix] : kinds) {
        SCOPED_TRACE(tag);
        const bool isGrouped = *suffix != 0;
        openWithEnds(tag, attributes, isGrouped ? grouped : numbered(30));
        const Point first = at(std::string("label_1") + suffix);
        const Point second = at(isGrouped ? "label_2_1" : "label_2");

        press(first, 3);
        driver.wait(50);
        driver.dragWithoutRelease(second, second, 10);
        // Moving both down and across makes this touch a drag in horizontal lists too, so it adds
        // no click of its own. What remains is the end of the first tap, still naming row 1.
        driver.dragWithoutRelease(second, second + Point{120, 120}, 10);
        driver.up(second.x + 120, second.y + 120);
        driver.frames(60);
        EXPECT_EQ(ends, (Texts{isGrouped ? "1 of 0" : "1"}));
    }
}

TEST_F(AnyList, AClassicClickEndsBeforeTheNextOneStarts)
{
    openWithEnds("list", "classic='true'", numbered(30));
    press(at("label_1"), 4);
    driver.wait(50);
    press(at("label_2"), 4);
    driver.frames(60);
    EXPECT_EQ(ends, (Texts{"1", "2"}));
}

}  // namespace
}  // namespace zorcomponents
