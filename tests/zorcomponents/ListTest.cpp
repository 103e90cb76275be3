/*
 * Tests the list component from its markup and data to rows, selection and touch handling. Each
 * test opens a list through the fixture, acts on it with the driver, and reads texts, pixels, the
 * highlight and the event log, which take() empties. A touch is counted in frames, and its length,
 * speed and distance decide between click, long click, scroll and cancel. The later tests change
 * or destroy the list while a touch, an animation or a refresh is under way.
 */
#include "standin/TlsServer.h"
#include "support/ListFixture.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UISearch.h"
#include "zorcomponents/engine/UI.h"

namespace zorcomponents {
namespace {

constexpr Rgb LINE = 0x9999AA;

class List : public support::ListFixture<UIList> {
protected:
    void open(const std::string& attributes, const Value& data = numbered(50), const std::string& children = ROW)
    {
        openTag("list", attributes, children, data);
    }

    // Valid for rows of the standard pitch of 40 in an unscrolled list. Each row begins with a
    // dividing line of one pixel, so its band starts one lower and is 39 high.
    static Point onRow(int index) { return {200, 40.0 * index + 20}; }
    static Rect bandOf(int index) { return {0, 40.0 * index + 1, 360, 39}; }

    Ref<UILabel> label(int index) const { return driver.find<UILabel>("label_" + std::to_string(index)); }
    // The finger stays down after moving 300, so a test that needs the release has to send it.
    void pull() { driver.dragWithoutRelease({200, 50}, {200, 350}); }
};

TEST_F(List, SimpleRowsShowTextsAndLabelFieldsOnOneLineEach)
{
    open("labelField='name' alignH='right'",
         Value::list({"A & B", Value::record({{"label", "B"}}), Value::record({{"name", "<b>C</b>D"}})}), "");
    EXPECT_EQ(label(0)->text(), "A & B");
    // labelField names "name", so the record's "label" is not used as a substitute and the row
    // stays empty.
    EXPECT_EQ(label(1)->text(), "");
    EXPECT_EQ(label(2)->text(), "CD");
    EXPECT_EQ(list->findViewById("label", 2), label(2).get());
    EXPECT_EQ(label(0)->getBounds(list).topLeft(), (Point{8, 16}));
    // A row is its text's height rounded up plus 32, so the third label lies two such rows below
    // the first one's 16.
    EXPECT_EQ(label(2)->y(), 16 + 2 * (32 + std::ceil(label(0)->height())));

    driver.resize(200, 640);
    // 200 less 8 on each side; the existing labels are laid out again after the resize.
    EXPECT_EQ(label(0)->width(), 184);
    EXPECT_GT(label(0)->getCharBoundaries(0)->x, 100);
}

TEST_F(List, PlainTextInsideTheFontAndATextAsRendererStayText)
{
    // The text looks like the end of the surrounding font tag and the start of a larger one. It
    // has to appear literally, in size 12, instead of being read as markup.
    const std::string hostile = "</font><font size='90'>1 &amp; 2";
    open("", Value::list({hostile, "x"}), "<font color='#FF0000' size='12'/>");
    EXPECT_EQ(label(0)->text(), hostile);
    EXPECT_EQ(label(0)->getTextFormat().size, 12);
    EXPECT_EQ(label(1)->getTextFormat().colour, 0xFF0000U);

    const std::string own = "<vertical><label>Own</label></vertical>";
    // A $renderer that is plain text is ignored and the shared layout shows the label. Only one
    // made by Xml::literal is used as the row's layout.
    open("", Value::list({Value::record({{"$renderer", own}, {"label", "Shared"}}),
                          Value::record({{"$renderer", Xml::literal(own)}})}));
    EXPECT_EQ(driver.texts(list), (Texts{"Shared", "Own"}));
}

TEST_F(List, RowsCycleTheirColoursUnlessTheyHaveTheirOwn)
{
    const Value records = numbered(4);
    records[1].set("$colour", 0xFF0000);
    records[2].set("$colour", Attributes::TRANSPARENT);
    open("background='#FFFFFF,#EEEEEE,#DDDDDD'", records);

    for (const int width : {360, 300}) {
        driver.resize(width, 640);
        std::vector<Rgb> colours;
        for (const int y : {0, 20, 40, 41, 60, 100, 140, 180})
            colours.push_back(driver.pixel(200, y));
        // Row 0 takes the second colour and row 3 the third, so the two rows with a $colour
        // between them use up none of the cycle. At 180 there is no record any more, but the
        // colouring goes on with the first colour.
        EXPECT_EQ(colours, (std::vector<Rgb>{LINE, 0xEEEEEE, LINE, 0xFFFFFF, 0xFF0000, 0xEEEEEE, 0xDDDDDD, 0xFFFFFF}));
    }
}

TEST_F(List, TheHeaderChoosesTheRowsWithArrows)
{
    // A header of 2 takes the first two rows out of the pressable ones, and -1 takes out the last.
    // Only pressable rows carry an arrow.
    for (const auto& [header, expected] : {std::pair{"0", ">>>"}, {"2", "-->"}, {"-1", ">>-"}}) {
        open(std::string("arrows='true' arrowColour='#00FF00' header='") + header + "'", numbered(3));
        std::string arrows;
        for (const int y : {20, 60, 100})
            arrows += driver.pixel(347, y) == 0x00FF00 ? '>' : '-';
        EXPECT_EQ(arrows, expected);
    }
}

TEST_F(List, RendererRowsAreFilledByIdAndRefilledInPlace)
{
    const auto record = [](Value team, Value score) { return Value::record({{"team", team}, {"score", score}}); };
    open("lines='true'", Value::list({record("<b>Foxes</b>", 10), record("Hares", 2.5)}),
         "<columns widths='100,100%'><label id='team'/><label id='score'/></columns>");
    EXPECT_EQ(driver.texts(list), (Texts{"Foxes", "10", "Hares", "2.5"}));
    EXPECT_EQ(driver.pixel(112, 20), LINE);

    const auto score = list->findViewById<UILabel>("score", 1);
    // The single record goes into row 1. The label fetched before shows the new score, so the row
    // was refilled and not rebuilt.
    EXPECT_FALSE(list->setData(Value::list({record("Owls", 3)}), 1));
    EXPECT_EQ(score->text(), "3");
    // Three records meet two rows: the result is true, and the third record gets no row.
    EXPECT_TRUE(list->setData(Value::list({record("A", 1), record("B", 2), record("C", 3)})));
    EXPECT_EQ(driver.texts(list), (Texts{"A", "1", "B", "2"}));
    EXPECT_FALSE(list->findViewById("score", 2));
}

TEST_F(List, ACaptionInARowKeepsItsMarkup)
{
    open("", Value::list({Value::record({{"go", "<font color='#FF0000'>Go</font>"}})}),
         "<horizontal><button id='go'/></horizontal>");
    EXPECT_EQ(driver.all<UILabel>(list).back()->getTextFormat().colour, 0xFF0000U);
}

TEST_F(List, SortingFollowsEachKeysModeAndReordersTheCallersList)
{
    const std::string data = "<data><r label='b' n='9'/><r label='C' n='10'/><r label='a' n='9'/></data>";
    const std::pair<std::string, Texts> cases[] = {
        {"sortBy='label'", {"C", "a", "b"}},
        {"sortBy='label' sortMode='caseInsensitive descending'", {"C", "b", "a"}},
        {"sortBy='n'", {"C", "b", "a"}},
        {"sortBy='n,label' sortMode='numeric,'", {"a", "b", "C"}},
    };
    for (const auto& [attributes, expected] : cases) {
        open(attributes, {}, data);
        EXPECT_EQ(driver.texts(list), expected) << attributes;
    }

    const Value mine = Value::list({Value::record({{"n", 2}}), Value::record({{"n", 1}})});
    list->data(mine);
    // The list sorts the caller's own Value and not a copy. The sort keys are still those of the
    // last case.
    EXPECT_EQ(mine[0]["n"], Value(1));
}

TEST_F(List, TypingFiltersTheRowsAndAPressReadsTheShownRecord)
{
    // An element without a label is known by its tag name. The second record has "ab" only in
    // another field, so the search must not find it.
    const std::string data = "<data><Crab/><r other='ab'/><Abbot/><Zebra/></data>";
    for (const auto& [begins, expected] : {std::pair{"false", Texts{"Crab", "Abbot"}}, {"true", Texts{"Abbot"}}}) {
        open("", {}, std::string("<search id='q' field='label' clearButton='true' begins='") + begins + "'/>" + data);
        const auto search = list->findViewById<UISearch>("q");
        EXPECT_EQ(label(0)->y(), 42 + 16);
        // Keeps this tap from counting as the second of a double tap after the previous round.
        driver.wait(support::TAPS_APART_MILLISECONDS);
        driver.tap(search);
        driver.type("aB");
        Texts shown = driver.texts(list);
        // The first text belongs to the search field itself.
        shown.erase(shown.begin());
        EXPECT_EQ(shown, expected);
    }
    press(driver.centreOf(label(0)));
    // Only Abbot is left and stands in the first row, but $index still gives its place in the
    // unfiltered data.
    EXPECT_EQ(list->row()["$index"], Value(2));

    list->filter("");
    EXPECT_EQ(list->length(), 4);
}

TEST_F(List, AScrolledListGivenFewerRowsOrMoreRoomReturnsToItsEnd)
{
    open("");
    list->scrollPositionY(1300);
    list->data(numbered(20));
    // Twenty rows take 20 x 40 + 1 = 801, and a view of 640 leaves 161 to scroll. At a height of
    // 900 everything fits, so the offset returns to 0.
    EXPECT_EQ(list->scrollPositionY(), 161);
    driver.resize(360, 900);
    EXPECT_EQ(list->scrollPositionY(), 0);

    list->data(numbered(50));
    list->setIndex(20, true);
    driver.frames(2);
    // Replaces the data two frames into the animated scroll, which must not carry on to a row that
    // is gone.
    list->data(numbered(3));
    driver.frames(30);
    EXPECT_EQ(list->scrollPositionY(), 0);
}

TEST_F(List, RowsOfTheirOwnHeightsArePressedAndMeasuredWhereTheyLie)
{
    const Value records = numbered(30);
    records[0].set("$renderer", Xml::literal("<vertical><label id='label' height='144'/></vertical>"));
    open("autoLayout='true' showPressed='true'", records, std::string("<vertical>") + ROW + "</vertical>");
    // Row 0 is 160 high here, so 190 lies in row 1. With an even pitch of 40 it would be row 4.
    press({200, 190});
    EXPECT_EQ(list->index(), 1);
    EXPECT_EQ(highlight(), (Rect{0, 161, 360, 39}));

    list->scrollPositionY(600);
    list->doLayout();
    list->setIndex(10, false, true);
    // The mean is (160 + 29 x 40) / 30 = 44.
    EXPECT_EQ(list->scrollPositionY(), 10 * 44) << "the mean height, whatever the offset was";
}

TEST_F(List, AQuickTapClicksAndThenFlashes)
{
    open("");
    driver.dragWithoutRelease(onRow(2), onRow(2), 3);
    EXPECT_EQ(log->take(), "clickStart");
    EXPECT_EQ(list->index(), 2);
    // After three frames the row is selected but not yet highlighted; a short tap is highlighted
    // only once it is released.
    EXPECT_TRUE(highlight().empty());

    driver.up(200, 100);
    // 166 ms and 2 ms more bracket the length of the flash. The click is reported at its start and
    // the end event when it is over.
    driver.wait(166);
    EXPECT_EQ(log->take(), "clicked");
    EXPECT_EQ(highlight(), bandOf(2));
    driver.wait(2);
    EXPECT_EQ(log->take(), "listClickedEnd");
    EXPECT_TRUE(highlight().empty());
}

TEST_F(List, AHeldPressHighlightsAtFrameEightAndLongClicksAtTwenty)
{
    open("");
    driver.down(200, 100);
    for (int frame = 1; frame <= 25; ++frame) {
        driver.frames(1);
        // The highlight waits until frame 8, so a touch that turns into a scroll does not flash
        // the row first.
        EXPECT_EQ(highlight().empty(), frame < 8) << frame;
        EXPECT_EQ(log->take(), frame == 1 ? "clickStart" : frame == 20 ? "longClick" : "") << frame;
    }
    driver.up(200, 100);
    // The highlight is already visible, so the release sends both events at once without another
    // flash.
    EXPECT_EQ(log->take(), "clicked listClickedEnd");
    EXPECT_TRUE(highlight().empty());
}

TEST_F(List, AClassicListClicksAtFrameThreeAndEndsTheTouch)
{
    open("classic='true'");
    // Two frames are too short for a click, and the next touch starts counting afresh: its own
    // third frame is the one that clicks.
    press(onRow(2), 2);
    driver.dragWithoutRelease(onRow(2), onRow(2), 2);
    EXPECT_EQ(log->take(), "");
    driver.frames(1);
    EXPECT_EQ(log->take(), "clicked");
    EXPECT_EQ(highlight(), bandOf(2));

    // The click has ended the touch, so this long movement must not scroll the list.
    driver.move(200, 20);
    driver.frames(30);
    driver.up(200, 20);
    EXPECT_EQ(log->take(), "listClickedEnd");
    EXPECT_EQ(list->sliderY(), 0);
    EXPECT_TRUE(highlight().empty());
}

TEST_F(List, ACancelledPressBringsBackTheEarlierSelection)
{
    // Three ways to lose a press: moving 9 pixels slowly, releasing before a frame has passed, and
    // moving 6 pixels within two frames. Each sends clickStart first and then listClickCancel.
    const std::pair<const char*, std::function<void()>> touches[] = {
        {"a drag",
         [&] {
             driver.drag(onRow(4), onRow(4) - Point{0, 9}, 9);
         }},
        {"no frame", [&] { driver.tap(200, 180); }},
        {"too fast",
         [&] {
             driver.drag(onRow(4), onRow(4) - Point{0, 6}, 2);
         }},
    };
    for (const char* bar : {"false", "true"}) {
        for (const auto& [what, touch] : touches) {
            open(std::string("showPressed='true' alwaysScrollBar='") + bar + "'");
            driver.wait(support::TAPS_APART_MILLISECONDS);
            list->scrollPositionY(1);
            list->index(1);
            touch();
            driver.frames(60);
            EXPECT_EQ(log->take(), "clickStart listClickCancel") << what;
            EXPECT_EQ(list->index(), 1) << what;
            EXPECT_EQ(highlight(), bandOf(1)) << what;
        }
    }
}

TEST_F(List, SomePressesSendNothingOrShowNothing)
{
    open("header='2'");
    press(onRow(0));
    // Row 0 is a header here and sends nothing.
    EXPECT_EQ(log->take(), "");
    list->index(5);
    // Selecting row 5 has scrolled it to the top, so the same spot now presses row 5 and the index
    // stays the same.
    press(onRow(0));
    EXPECT_EQ(log->take(), "clickStart clicked listClickedEnd");
    EXPECT_EQ(list->index(), 5);

    driver.drag({200, 400}, {200, 300}, 4);
    log->take();
    press(onRow(3));
    EXPECT_EQ(log->take(), "") << "a gliding list only stops";

    open("highlightPressed='false' showPressed='true'");
    // The record's own $highlight overrides highlightPressed='false'. It is set after the list was
    // opened, so it is read at the time of the press.
    list->data()[1].set("$highlight", true);
    press(onRow(0));
    EXPECT_TRUE(highlight().empty());
    press(onRow(1));
    EXPECT_EQ(highlight(), bandOf(1));

    log->take();
    list->clickRow(false);
    press(onRow(2));
    EXPECT_EQ(log->take(), "");

    open("");
    list->addEventListener(PointerEvent::DOWN, [&] { list->clickRow(false); });
    press(onRow(2));
    EXPECT_EQ(log->take(), "") << "a press listener from outside runs before the list's own, from the first touch";
}

TEST_F(List, AButtonInARowTakesThePressFromTheRow)
{
    open("", numbered(3), "<horizontal><image>30</image><button id='b' alignH='right'>Go</button></horizontal>");
    const auto button = list->findViewById("b", 1);
    support::EventLog clicks(button, {"buttonClicked"});
    press(driver.centreOf(button));
    EXPECT_EQ(clicks.take(), "buttonClicked");
    EXPECT_EQ(log->take(), "");

    press({20, driver.centreOf(button).y});
    EXPECT_EQ(log->take(), "clickStart clicked listClickedEnd");
    // The container is the one the row's layout produced, which is also the button's parent.
    EXPECT_EQ(list->rowContainer(), button->parent());
}

TEST_F(List, SelectionByCodeMovesAndHighlightsButNeverClicks)
{
    const struct {
        int index;
        bool animate, move;
        double position;
    } cases[] = {{20, true, true, 672},   {7, true, true, 0},    {20, false, true, 800},
                 {49, false, true, 1361}, {9, true, false, 360}, {9, false, false, 0}};

    for (const auto& [tag, model] : {std::pair{"list", ""}, {"list", "classic='true'"}, {"longList", ""}}) {
        for (const auto& [index, animate, move, position] : cases) {
            SCOPED_TRACE(testing::Message() << tag << " " << model << " " << index);
            openTag(tag, model, ROW, numbered(50));
            list->setIndex(index, animate, move, true);
            driver.frames(30);
            EXPECT_EQ(list->scrollPositionY(), position);
            EXPECT_EQ(list->row()["label"].integer(), index);
            EXPECT_EQ(highlight(), bandOf(index));
            EXPECT_EQ(log->take(), "");
        }
    }
}

TEST_F(List, APullRefreshesOnceUntilTheListHasComeToRest)
{
    open("pullDownRefresh='true' background='#FFFFFF,#EEEEEE'", numbered(3));
    // Keeps the row's own click events out of the log, so that only the refresh is heard.
    list->clickRow(false);
    // Pulling by 230 is not enough, while the 10 more below start the refresh. The ten frames that
    // follow must not start it again.
    driver.dragWithoutRelease({200, 50}, {200, 280});
    driver.frames(2);
    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(driver.pixel(5, 50), 0xEEEEEEU);
    driver.move(200, 290);
    driver.frames(10);
    EXPECT_EQ(log->take(), "pullRefresh");
    EXPECT_EQ(driver.texts(list).front(), "refreshing...");

    driver.up(200, 290);
    driver.frames(20);
    // The list has come to rest after the release, so a second pull is allowed to refresh again.
    pull();
    EXPECT_EQ(log->take(), "pullRefresh");
    // Setting data, even the same data, ends the refreshing state and brings the prompt back.
    list->data(list->data());
    EXPECT_EQ(driver.texts(list).front(), "pull down to refresh");
}

TEST_F(List, AModelFillsTheListAndAPullLoadsAgain)
{
    // The server numbers its answers, so the row's text tells how many loads have taken place.
    standin::TlsServer server([loads = 0](const standin::HttpRequest&) mutable {
        return standin::HttpResponse{.body =
                                         "<teams><team><label>" + std::to_string(++loads) + "</label></team></teams>"};
    });
    // Has to be set before the list opens, because opening it already loads the model over TLS.
    setenv("KORBALT_CA_FILE", server.caFile().c_str(), 1);
    open("pullDownRefresh='true'", {}, "<model url='" + server.url() + "' parse='teams.team' action='loadXML'/>");
    driver.settle();
    EXPECT_EQ(driver.texts(list), (Texts{"pull down to refresh", "1"}));
    pull();
    driver.settle();
    EXPECT_EQ(driver.texts(list), (Texts{"pull down to refresh", "2"}));
}

TEST_F(List, ListenersMayDestroyTheListOrReplaceItsDataAtAnyMoment)
{
    const std::pair<std::string_view, std::function<void()>> moments[] = {
        {"clickStart", [&] { press(onRow(2), 3); }},
        {"clicked", [&] { press(onRow(2), 3); }},
        {"scrollStopped", [&] { press(onRow(2), 3), driver.frames(1); }},
        {"scrollStarted",
         [&] {
             driver.drag({200, 500}, {200, 100}, 4);
         }},
        {"pullRefresh", [&] { pull(), driver.up(200, 350); }},
    };
    for (const auto& [event, provoke] : moments) {
        open("pullDownRefresh='true'");
        // Takes the whole interface down from inside the list's own event. The code that sent the
        // event still has to finish, and no timer may be left running.
        list->addEventListener(event, [] { UI::clear(); });
        driver.wait(support::TAPS_APART_MILLISECONDS);
        provoke();
        EXPECT_FALSE(list->stage()) << event;
        EXPECT_EQ(Clock::runningTimers(), 0) << event;

        open("pullDownRefresh='true'");
        // Replaces the rows while the touch that raised the event is still being handled.
        // Afterwards the old scroll or animation must not move the single new row.
        list->addEventListener(event, [&] { list->data(numbered(1)); });
        driver.wait(support::TAPS_APART_MILLISECONDS);
        provoke();
        driver.frames(100);
        EXPECT_EQ(list->length(), 1) << event;
        EXPECT_EQ(list->scrollPositionY(), 0) << event;
        EXPECT_EQ(Clock::runningTimers(), 0) << event;
    }
}

}  // namespace
}  // namespace zorcomponents
