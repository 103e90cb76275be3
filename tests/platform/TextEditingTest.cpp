#include "platform/input/TextEditing.h"

#include "drive/Driver.h"
#include "platform/input/InputRouter.h"
#include "platform/text/TextField.h"

#include <gmock/gmock.h>

namespace platform {

namespace {

class Editing : public testing::Test {
protected:
    Editing()
    {
        driver.stage()->addChild(field);
        driver.stage()->addEventListener(Event::CHANGE, [this] { ++changes; });
        field->editable(true);
        field->height(35);
        driver.tap(field);
    }

    void press(std::initializer_list<KeyEvent::Code> codes, bool shift = false)
    {
        for (const KeyEvent::Code code : codes)
            driver.host().input().keyDown(code, shift);
    }

    TextEditing& editor() { return *field->textEditing(); }

    drive::Driver driver;
    Ref<TextField> field = make<TextField>();
    int changes = 0;
};

}  // namespace

TEST_F(Editing, OnlyAChangeByTheUserIsAnnounced)
{
    field->text("ac");
    press({KeyEvent::DELETE, KeyEvent::ENTER, KeyEvent::LEFT});
    EXPECT_EQ(changes, 0);

    driver.type("b");
    press({KeyEvent::HOME, KeyEvent::DELETE});
    EXPECT_EQ(field->text(), "bc");
    EXPECT_EQ(changes, 2);
}

TEST_F(Editing, KeysTreatASignOfSeveralCharactersAsOne)
{
    driver.type("ae\u0301👍🏽b");
    press({KeyEvent::LEFT, KeyEvent::BACKSPACE, KeyEvent::LEFT, KeyEvent::DELETE});
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(Editing, ADragSelectsAndTheClipboardCarriesTheSelection)
{
    field->text("one two");
    driver.drag(field->getCharBoundaries(4)->topLeft(), {95, 8});
    press({KeyEvent::CUT, KeyEvent::HOME, KeyEvent::PASTE});
    EXPECT_EQ(field->text(), "twoone ");

    press({KeyEvent::RIGHT, KeyEvent::RIGHT}, true);
    driver.type("-");
    EXPECT_EQ(field->text(), "two-e ");
}

TEST_F(Editing, APasswordIsMaskedAndNeverCopied)
{
    field->displayAsPassword(true);
    driver.type("iié");
    press({KeyEvent::SELECT_ALL, KeyEvent::COPY, KeyEvent::CUT});
    EXPECT_EQ(field->text(), "iié");
    EXPECT_EQ(field->shownText(), "***");
    EXPECT_EQ(field->getCharBoundaries(0)->width, field->getCharBoundaries(2)->width);
    EXPECT_EQ(driver.host().clipboard(), "");
}

TEST_F(Editing, RestrictionAndLimitHoldForTypingAndPastingButNotForCode)
{
    struct Case {
        std::optional<std::string> pattern;
        int maxChars;
        const char* expected;
    };
    const std::string entered = "a 1.5\n-é";
    driver.host().clipboard(entered);
    for (const auto& [pattern, maxChars, expected] : {Case{{}, 0, "a 1.5-é"},
                                                      {"^ ", 0, "a1.5-é"},
                                                      {"0-9.", 0, "1.5"},
                                                      {"0-9^5", 0, "1"},
                                                      {"a\\-z", 0, "a-"},
                                                      {"", 0, ""},
                                                      {"^ ", 2, "a1"}}) {
        field->restrict(pattern);
        field->maxChars(maxChars);
        field->text("");
        driver.type(entered);
        EXPECT_EQ(field->text(), expected);
        field->text("");
        press({KeyEvent::PASTE});
        EXPECT_EQ(field->text(), expected);
    }
    field->text("far too long");
    driver.type("x");
    EXPECT_EQ(field->text(), "far too long");
}

TEST_F(Editing, EnterBreaksTheLineBeforeItsReleaseAndTheCaretStaysInView)
{
    field->multiline(true);
    std::string atRelease;
    field->addEventListener(KeyEvent::UP, [&] { atRelease = field->text(); });
    for (const char* line : {"a", "b", "c"}) {
        driver.type(line);
        driver.key(KeyEvent::ENTER);
    }
    EXPECT_EQ(atRelease, "a\rb\rc\r");
    EXPECT_EQ(field->scrollV(), 3);

    press({KeyEvent::ARROW_UP, KeyEvent::ARROW_UP, KeyEvent::ARROW_UP, KeyEvent::END});
    EXPECT_EQ(field->caretIndex(), 1);
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(Editing, ALongLineScrollsToTheCaretAndBackWhenTheFocusLeaves)
{
    driver.type(std::string(40, 'm'));
    EXPECT_NEAR(field->getCharBoundaries(39)->right(), 98, 0.01);
    driver.stage()->focus(nullptr);
    EXPECT_EQ(field->getCharBoundaries(0)->x, 2);
}

TEST_F(Editing, UnfinishedTextIsReplacedUntilItIsCommitted)
{
    driver.type("a");
    editor().compose("ni");
    editor().compose("nih");
    EXPECT_EQ(field->text(), "anih");
    EXPECT_EQ(editor().state().text, "a");
    EXPECT_EQ(editor().state().caretIndex, 1);

    editor().insert("你");
    editor().compose("x");
    editor().compose("");
    EXPECT_EQ(field->text(), "a你");

    editor().compose("kept");
    driver.stage()->focus(nullptr);
    EXPECT_EQ(field->text(), "a你kept");
}

TEST_F(Editing, AListenerMayEmptyOrDropTheFieldThatItHears)
{
    field->addEventListener(Event::CHANGE, [this] { field->text(""); });
    editor().compose("abc");
    driver.type("d");
    EXPECT_EQ(field->caretIndex(), 0);

    field->addEventListener(Event::CHANGE, [this] { std::exchange(field, nullptr)->removeFromParent(); });
    driver.type("e");
    EXPECT_FALSE(driver.stage()->focus());
}

}  // namespace platform
