/*
 * Drives buttons, labels, a text view and a totals row through scripted presses, key strokes,
 * clock waits and resizes, then compares pixels, boxes, texts and heard events with fixed values.
 * A test builds its own Driver, mostly from markup, finds components by id or type and acts on the
 * stage they stand on. Steps within a test build on each other: a score is tinted against the
 * number before it, and a button's log is emptied by reading it. Coordinates are stage units, 360
 * by 640 unless a test sets or resizes the screen.
 */
#include "drive/Driver.h"
#include "korbalt/GoBack.h"
#include "korbalt/UILabelScore.h"
#include "korbalt/UILabelShadow.h"
#include "korbalt/UITextView.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"
#include "zorcomponents/lists/UIList.h"

namespace korbalt {

namespace {

using drive::Driver;
using support::EventLog;
using support::positionOf;
using support::stageBox;

constexpr Rgb IDLE = 0xFFFF99;
constexpr Rgb PRESSED = 0xCCCCFF;

TEST(DrawnButtons, LightWhileHeldAndClickOnlyOnAReleaseOverThem)
{
    // With no gap and no border the three buttons touch, so the left edge of the next one is 40
    // further on: 0, 40, 80.
    Driver driver(R"(<horizontal border="false" gapH="0">
                         <filter id="filter"/><refresh id="refresh"/><goBack id="goBack"/>
                     </horizontal>)");
    int left = 0;
    for (const char* id : {"filter", "refresh", "goBack"}) {
        SCOPED_TRACE(id);
        const auto button = driver.find(id);
        EventLog log(button, {"clicked"});
        EXPECT_EQ(stageBox(button), (Rect{1.0 * left, 0, 40, 46}));

        // The buttons are 46 high, so a release at 40 is still over the button and clicks, while
        // one at 200 is below it and must stay silent. Naming the pair type in the first element
        // lets the bare braces after it convert.
        for (const auto& [releaseY, heard] : {std::pair{40, "clicked"}, {200, ""}}) {
            driver.down(left + 2, 2);
            EXPECT_EQ(driver.pixel(left + 20, 23), PRESSED);
            driver.up(left + 2, releaseY);
            EXPECT_EQ(driver.pixel(left + 20, 23), IDLE);
            EXPECT_EQ(log.take(), heard);
        }
        left += 40;
    }
}

TEST(DrawnButtons, StrokesCoverWholePixels)
{
    // The back arrow's shaft, 3 pixels wide about x = 20, lies on columns 19 to 21, with no blended edge.
    Driver driver(R"(<goBack id="goBack"/>)");
    const int x = static_cast<int>(stageBox(driver.find("goBack")).x);
    // Columns 18 and 22 check the background just outside the shaft; a half-covered pixel would
    // show a mixture of the two colours there or at the shaft's edges.
    for (const auto& [column, colour] : {std::pair{18, 0x001133u}, {19, IDLE}, {20, IDLE}, {21, IDLE}, {22, 0x001133u}})
        EXPECT_EQ(driver.pixel(x + column, 24), colour) << column;
}

TEST(DrawnButtons, AreControlsOfAScroller)
{
    for (const std::string tag : {"filter", "refresh", "goBack"}) {
        Driver driver(R"(<scrollVertical border="false"><)" + tag +
                      R"( id="button"/><image>300,2000</image></scrollVertical>)");
        EventLog log(driver.find("button"), {"clicked"});

        driver.tap(20, 23);
        EXPECT_EQ(log.take(), "clicked") << tag;

        // The drag ends at y = 20, still over the 46 high button, so a plain button would click.
        // The silence shows that the scroller took the gesture over, and the image 2000 high gives
        // it something to scroll.
        driver.drag({20, 40}, {20, 20});
        EXPECT_EQ(log.take(), "") << tag;
    }
}

TEST(DrawnButtons, OneMadeInCodeStandsAtItsParentsOriginAndAddsNoReleaseOfItsOwn)
{
    Driver driver;
    const auto button = make<GoBack>(driver.stage());
    EventLog log(button, {PointerEvent::UP, "clicked"});
    // The last whole pixel inside a 40 by 46 box at the origin, so a button placed or sized
    // differently would miss the tap. One mouseUp in the log means that the button does not send a
    // second one for its click.
    driver.tap(39, 45);
    EXPECT_EQ(log.take(), "mouseUp clicked");
}

TEST(LabelShadow, KeepsABlackCopyBehindItsText)
{
    Driver driver(R"(<labelShadow id="it"><font color="#FF0000" size="20"/>A &amp; B</labelShadow>)");
    const auto labels = driver.all<UILabel>(driver.find("it"));
    ASSERT_EQ(labels.size(), 2U);
    // The shadow comes first among the labels and lies 1 right of and 1 below the front text.
    EXPECT_EQ(positionOf(labels[0]), (Point{1, 1}));
    EXPECT_EQ(labels[1]->text(), "A & B");

    // A text set in code is taken literally, so the bare < must survive in both copies, and each
    // copy must keep its own colour and the size from the markup.
    driver.find<UILabelShadow>("it")->text("1 < 2");
    for (const auto& [label, colour] : {std::pair{labels[0], 0x000000U}, {labels[1], 0xFF0000U}}) {
        EXPECT_EQ(label->text(), "1 < 2");
        EXPECT_EQ(label->getTextFormat().colour, colour);
        EXPECT_EQ(label->getTextFormat().size, 20);
    }
}

TEST(LabelShadow, ShortensOnlyATextThatDoesNotFit)
{
    Driver driver(R"(<labelShadow id="it"><b>Ångström Alley</b></labelShadow>)");
    const auto heading = driver.find<UILabelShadow>("it");
    const auto label = driver.all<UILabel>(heading).back();

    // A width 1 less than the label's own still counts as fitting; the text is cut only when
    // clearly too wide.
    for (double spare : {10.0, 0.0, -1.0}) {
        heading->shorten(label->width() + spare);
        EXPECT_EQ(label->text(), "Ångström Alley");
    }
    // Character 7, counted from 0, is the m of Ångström. A limit in its middle leaves room for six
    // characters and the two dots, in the shadow as well as in the front label.
    heading->shorten(label->getCharBoundaries(7)->centre().x);
    EXPECT_EQ(driver.texts(heading), (support::Texts{"Ångstr..", "Ångstr.."}));
    EXPECT_EQ(label->getTextFormat().bold, true);
}

TEST(LabelShadow, ABackgroundTakesThePlaceOfTheShadowAndAWidthAlignsLaterTexts)
{
    Driver driver(R"(<labelShadow id="it" background="#112233" width="200" alignH="right">x</labelShadow>)");
    const auto heading = driver.find<UILabelShadow>("it");
    ASSERT_EQ(heading->numChildren(), 1);
    const auto label = heading->getChildAt(0).as<UILabel>();
    EXPECT_EQ(label->backgroundColour(), 0x112233U);

    // Transparent does not remove the background here: the label keeps one, in the default grey
    // 0xDDDDDD.
    heading->background(Attributes::TRANSPARENT);
    EXPECT_TRUE(label->background());
    EXPECT_EQ(label->backgroundColour(), 0xDDDDDDU);

    // The alignment must hold for a text set after building: the right edge lands about 2 short of
    // the width of 200.
    heading->text("y");
    EXPECT_NEAR(label->getCharBoundaries(0)->right(), 198, 1);
}

std::optional<Rgb> tintOf(const UILabel* label)
{
    // An empty result keeps "no background" apart from every real colour, black included.
    return label->background() ? std::optional(label->backgroundColour()) : std::nullopt;
}

TEST(LabelScore, TintsByTheChangeOfItsNumber)
{
    Driver driver(R"(<labelScore id="it">10</labelScore>)");
    const auto score = driver.find<UILabelScore>("it");
    const auto label = score->getChildAt(0).as<UILabel>();
    EXPECT_EQ(tintOf(label), std::nullopt);

    // The steps run in order on one label that starts at 10. 10.0 is the same number, so no tint;
    // 12 pts is a rise and turns green; 12 is no change, so the green merely fades by one, 0x99 to
    // 0x9A; -3 is a fall and turns red. bye holds no number and shows the full red, an empty text
    // clears the tint, and 5 then has no number to be compared with.
    const std::pair<const char*, std::optional<Rgb>> steps[] = {
        {"10.0", {}}, {"12 pts", 0x99FF99}, {"12", 0x9AFF9A}, {"-3", 0xFF9999}, {"bye", 0xFF9999}, {"", {}}, {"5", {}},
    };
    for (const auto& [text, tint] : steps) {
        score->text(text);
        EXPECT_EQ(tintOf(label), tint) << text;
    }
}

TEST(LabelScore, ABoldScoreInAListRowFlashesAndFadesIn102Steps)
{
    Driver driver(R"(<list id="list"><horizontal><labelScore id="total"/></horizontal></list>)");
    const auto list = driver.find<UIList>("list");
    // The first call supplies the 7.5 that the 9 of the second is measured against, so the tint
    // also shows that the row kept its earlier number and that the bold tags do not hinder reading
    // it.
    list->data(Value::list({Value::record({{"total", "<b>7.5</b>"}})}));
    list->setData(Value::list({Value::record({{"total", "<b>9</b>"}})}));

    const auto label = driver.findText("9").as<UILabel>();
    EXPECT_EQ(label->getTextFormat().bold, true);
    EXPECT_EQ(tintOf(label), 0x99FF99U);
    // The faded channels rise by 1 every 500 milliseconds from 0x99, which is 153. After 101 steps
    // they are at 254, or 0xFE; step 102 would reach white, and the background is removed instead.
    driver.wait(101 * 500);
    EXPECT_EQ(tintOf(label), 0xFEFFFEU);
    driver.wait(500);
    EXPECT_EQ(tintOf(label), std::nullopt);
}

TEST(TextView, TakesSeveralLinesInPlaceOfItsPromptAndKeepsItsSize)
{
    Driver driver(R"(<vertical border="false"><textView id="it" prompt="Message"/></vertical>)");
    const auto view = driver.find<UITextView>("it");
    EXPECT_EQ(view->text(), "");
    EXPECT_EQ(view->textField()->shownText(), "Message");

    driver.tap(view);
    driver.type("one");
    driver.key(KeyEvent::ENTER);
    driver.type("two");
    EXPECT_EQ(view->text(), "one\rtwo");
    EXPECT_EQ(stageBox(view), (Rect{0, 0, 360, 640}));

    // The view gives up the focus before it is emptied, and the prompt must then come back. The
    // prompt is not part of text(), which was empty at the start while Message was shown.
    driver.stage()->focus(nullptr);
    view->text("");
    driver.resize(500, 300);
    EXPECT_EQ(view->textField()->shownText(), "Message");
    EXPECT_EQ(stageBox(view), (Rect{0, 0, 500, 300}));
}

TEST(TextView, MakesRoomForTheKeyboard)
{
    Driver driver(R"(<vertical border="false"><textView id="it">Hello</textView></vertical>)",
                  {.screenWidth = 720, .screenHeight = 1000, .dpi = 320});
    const auto view = driver.find<UITextView>("it");
    driver.tap(view);
    // The screen of 1000 pixels at 320 dpi is 500 units high, the height without a keyboard. A
    // keyboard of 200 takes 200 units off the field, while one of 250 takes 125, half its number.
    for (const auto& [keyboard, height] : {std::pair{200, 300}, {250, 375}, {0, 500}}) {
        driver.keyboard(keyboard);
        EXPECT_EQ(view->textField()->height(), height) << keyboard;
    }
    EXPECT_EQ(view->text(), "Hello");
}

TEST(TopTotals, SetsTheTwoTeamsAboutTheMiddle)
{
    Driver driver(R"(<vertical id="form" border="false"><topTotalsRendererColumns id="row"/></vertical>)");
    const auto row = driver.find<UIContainerBaseClass>("row");
    // Each label shows its own id so that it has a width to be placed by; the resize afterwards
    // lays the row out with these texts.
    for (const char* id : {"match", "labels", "detail"})
        row->findViewById<UILabel>(id)->text(id);
    driver.resize(400, 640);

    const auto box = [&](const char* id) { return stageBox(row->findViewById(id)); };
    const double top = box("team").bottom();
    EXPECT_DOUBLE_EQ(box("match").right(), 400);
    // The right icon ends at the edge, 400 - 54 = 346, and the two teams meet at 200, the middle
    // of the row.
    EXPECT_EQ(box("iconR"), (Rect{346, top, 54, 54}));
    EXPECT_DOUBLE_EQ(box("labels").right(), 200);
    EXPECT_DOUBLE_EQ(box("detail").right(), box("labels").x);
    EXPECT_EQ(box("total").topLeft(), (Point{box("detail").x, top + 35}));
    EXPECT_EQ(box("totalR").topLeft(), (Point{200, top + 35}));
}

}  // namespace

}  // namespace korbalt
