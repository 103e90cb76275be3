/*
 * Builds labels, inputs and search bars on a driven stage and checks their text, format, size and
 * pixels. In the Input fixture, open() lays out one element and keeps both the outer control and
 * the text field inside it; it has to run first, since the two references are empty until then.
 * The tests tap and type through the driver or write to the control directly, then compare the
 * text the control reports with what its field shows.
 */
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UISearch.h"

namespace zorcomponents {

namespace {

using namespace support;
using drive::Driver;

TEST(Label, ShowsMarkupOnlyWhenItParses)
{
    Driver driver;
    // Fractional coordinates are cut, not rounded: 1.9 and 2.9 land on 1 and 2.
    const auto label = make<UILabel>(driver.stage(), 1.9, 2.9);
    EXPECT_EQ(label->text(), " ");
    EXPECT_EQ(positionOf(label), (Point{1, 2}));

    // A text counts as markup only if it is well formed and holds an element. The lone entity in
    // the second case therefore stays as written, and so does the bare ampersand inside the third.
    // Markup without characters shows a single space, like a label that was given no text.
    for (const auto& [given, shown] : std::vector<std::pair<std::string, std::string>>{
             {"<b>A &amp; B</b>", "A & B"},
             {"A &amp; B", "A &amp; B"},
             {"<b>A & B</b>", "<b>A & B</b>"},
             {"1 < 2", "1 < 2"},
             {R"(<font size="9"/>)", " "},
         }) {
        label->xmlText(given);
        EXPECT_EQ(label->text(), shown);
    }
    label->htmlText("");
    EXPECT_EQ(label->text(), "null error");
}

TEST(Label, AStylePrefixAndTheAlignmentGovernLaterText)
{
    Driver driver(R"(<vertical border="false">
        <label id="styled"><font color="#FF0000" size="30"/></label>
        <label id="boxed" height="48" alignH="centre">Now</label>
        <label id="sized" height="48" autosize="true">Now</label>
    </vertical>)");
    const auto styled = driver.find<UILabel>("styled");
    styled->text("Later");
    EXPECT_EQ(styled->getTextFormat().colour, 0xFF0000U);
    EXPECT_EQ(styled->getTextFormat().size, 30);

    // The alignment leaves the first text at the left, its first character before x = 5; the text
    // written later is centred at half of 360. With autosize the given height of 48 yields to that
    // of the text.
    const auto boxed = driver.find<UILabel>("boxed");
    EXPECT_EQ((Point{boxed->width(), boxed->height()}), (Point{360, 48}));
    EXPECT_LT(boxed->getCharBoundaries(0)->x, 5);
    boxed->text("I");
    EXPECT_NEAR(boxed->getCharBoundaries(0)->centre().x, 180, 1);
    EXPECT_LT(driver.find("sized")->height(), 30);
}

class Input : public testing::Test {
protected:
    void open(const std::string& element)
    {
        // The form around the element has an id so that a test can listen above the input. at(0)
        // throws if the element yields no input; a search is found here too, because it is a
        // UIInput.
        drive::openLayout(*driver.stage(), R"(<vertical id="form" border="false">)" + element + "</vertical>");
        input = driver.all<UIInput>().at(0);
        field = input->inputField();
    }

    void blur() { driver.stage()->focus(nullptr); }

    Driver driver;
    Ref<UIInput> input;
    Ref<UIBlueText> field;
};

TEST_F(Input, ThePromptShowsUnmaskedOnlyWhileTheFieldIsEmptyAndIdle)
{
    // The prompt is readable and has its own colour although the input is a password, and text()
    // stays empty meanwhile. Focus removes the prompt and turns the pixel at (300, 18) blue.
    open(R"(<input prompt="password" promptColour="#00FF00" password="true" alignH="fill"/>)");
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(field->shownText(), "password");
    EXPECT_EQ(field->getTextFormat().colour, 0x00FF00U);

    driver.tap(input);
    EXPECT_EQ(field->shownText(), "");
    EXPECT_EQ(driver.pixel(300, 18), UIBlueText::BLUE);
    driver.type("x");
    blur();
    EXPECT_EQ(input->text(), "x");
    // The typed letter is masked in the field while the control still reports it.
    EXPECT_NE(field->shownText(), "x");
    EXPECT_EQ(field->getTextFormat().colour, 0x000000U);
    EXPECT_EQ(driver.pixel(300, 18), 0xF0F0F0U);

    driver.tap(input);
    driver.key(KeyEvent::BACKSPACE);
    blur();
    EXPECT_EQ(field->shownText(), "password");

    // A write from code has to leave the prompt state just as typing does, so the masking applies
    // again.
    input->text("stored");
    EXPECT_TRUE(field->displayAsPassword());
    EXPECT_EQ(field->width(), 340);
}

TEST_F(Input, EmptyingAFocusedFieldDoesNotMakeThePromptItsText)
{
    open(R"(<input prompt="Say something" alignH="fill"/>)");
    driver.tap(input);
    driver.type("sent");
    // The field still has the focus, so neither the emptying nor the new prompt may put words into
    // it; otherwise the typing would give "Say morenext".
    input->text("");
    field->defaultext("Say more");
    driver.type("next");
    EXPECT_EQ(input->text(), "next");

    input->text("");
    blur();
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(field->shownText(), "Say more");

    field->focusout();
    EXPECT_EQ(input->text(), "") << "nor does settling a field that shows its prompt";
}

TEST_F(Input, TurnsItsFieldsNoticesIntoItsOwnAndKeepsPressesToItself)
{
    open(R"(<input alignH="fill">12</input>)");
    HeardEvents own(input, {UIInput::TEXT_INPUT, UIBlueText::ENTER, FocusEvent::OUT});
    HeardEvents above(driver.find("form"), {PointerEvent::DOWN, Event::CHANGE, UIInput::TEXT_INPUT, FocusEvent::OUT});
    // The restriction refuses the letter a, so typing "a3" gives one textInput notice and the text
    // 123.
    field->restrict("0-9.");

    driver.tap(11, 18);
    driver.type("a3");
    // On a single line Enter gives up the focus before it is reported, hence focusOut ahead of
    // enter. Of the events listened for on the form, focusOut alone gets there.
    driver.key(KeyEvent::ENTER);
    EXPECT_EQ(input->text(), "123") << "a press before the text puts the caret after it";
    EXPECT_EQ(own.take(), (Texts{"textInput", "focusOut", "enter"}));
    EXPECT_EQ(above.take(), Texts{"focusOut"});

    // With several lines Enter changes the text instead, so neither focusOut nor enter follows.
    field->multiline(true);
    input->fixwidth(200);
    input->focus();
    driver.key(KeyEvent::ENTER);
    EXPECT_EQ(own.take(), Texts{"textInput"});
}

TEST_F(Input, TheFrameFollowsTheLookAndTheFont)
{
    open(R"(<input prompt="name" background="#FF0000,#00FF00"><font size="30"/></input>
            <input id="flat" style7="true" width="200"/>)");
    EXPECT_EQ(field->shownText(), "name");
    EXPECT_EQ(field->getTextFormat().size, 30);
    // Without a fill the input is 80 wide, and its height is that of the field plus 14, so a
    // larger font makes a taller frame. The pixels go down from the middle of the top edge: first
    // colour, grey line, second colour.
    EXPECT_EQ(stageBox(input), (Rect{0, 0, 80, field->height() + 14}));
    EXPECT_EQ((Colours{driver.pixel(40, 0), driver.pixel(40, 1), driver.pixel(40, 4)}),
              (Colours{0xFF0000, 0xAAAAAC, 0x00FF00}));

    const auto compact = driver.find<UIInput>("flat")->inputField();
    EXPECT_EQ(positionOf(compact), (Point{4, 5}));
    // The field is inset by 4 at either side: 200 - 8 = 192.
    EXPECT_EQ(compact->width(), 192);
}

TEST_F(Input, ATextWriteEndsTheColourOfMarkup)
{
    open("<input/>");
    // The empty font element adds no characters but sets the format of what is typed next, until a
    // plain write brings back black.
    input->htmlText(R"(<font color="#FFFFFF"/>)");
    input->focus();
    driver.type("a");
    EXPECT_EQ(field->getTextFormat().colour, 0xFFFFFFU);
    input->text("b");
    EXPECT_EQ(field->getTextFormat().colour, 0x000000U);
}

TEST_F(Input, TheSearchBarLiesAboveItsFieldWithAHoleInIt)
{
    // The second background entry fills the field at rest and the fifth while it has the focus.
    // The first colours the bar, which shows again at y = 36, below the hole.
    open(R"(<search style7="true" background="#FF0000,#00FF00,#0000FF,0,#FFFF00"><font size="40"/></search>)");
    EXPECT_EQ(driver.pixel(200, 20), 0x00FF00U);
    driver.tap(200, 20);
    EXPECT_EQ(driver.pixel(200, 20), 0xFFFF00U);
    EXPECT_EQ(driver.pixel(200, 36), 0xFF0000U);
}

TEST_F(Input, TheClearButtonFollowsTheWidthAndEmptiesWithoutANotice)
{
    open(R"(<search clearButton="true">otters</search>)");
    HeardEvents heard(input, {UIInput::TEXT_INPUT});
    // The right edge moves from 360 to 300, which leaves the field 300 - 45 = 255. The tap at x =
    // 277 meets the button only if the button moved along.
    driver.resize(300, 400);
    EXPECT_EQ(field->width(), 255);

    driver.tap(277, 20);
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(driver.stage()->focus().get(), field.get());
    EXPECT_EQ(heard.take(), Texts{});
}

}  // namespace

}  // namespace zorcomponents
