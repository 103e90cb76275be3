/*
 * Checks a text field, and the lines it breaks into, by laying out real text and measuring widths,
 * heights, character boxes and painted pixels. One fixture, also used under two other names, puts
 * a self-sizing field on the stage of a test driver. Expected sizes are reckoned from the font's
 * digit width and line height plus a gutter of 2 pixels on each side, which is why so many texts
 * are made of digits. Tests that need a fixed box turn auto-sizing off first, since an unwrapped
 * auto-sized field takes its size from its text.
 */
#include "platform/text/TextField.h"

#include "base/Number.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "platform/text/TextLine.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace platform {

namespace {

using AutoSize = TextField::AutoSize;
using testing::ElementsAre;

// Liberation Sans at 20 pixels.
constexpr double SIZE = 20;
// About 11.12 pixels, so "2345" is 44.49 wide before the gutter is added.
constexpr double DIGIT = SIZE * 1139 / 2048;
// About 22.34 pixels, so three lines and the gutter are 71.03 high.
constexpr double LINE = SIZE * (1854 + 434) / 2048;
constexpr double CLOSE = 0.01;

class TextFields : public testing::Test {
protected:
    TextFields()
    {
        driver.stage()->addChild(field);
        field->defaultTextFormat({.face = "Arial", .size = SIZE});
        field->autoSize(AutoSize::LEFT);
    }

    // A character that has no box throws here, which fails the test at once.
    Rect box(int index) const { return field->getCharBoundaries(index).value(); }

    // The markup stays in the field, so boxes and pixels read afterwards belong to the text of the
    // last call.
    double widthOf(std::string_view html)
    {
        field->htmlText(html);
        return field->textWidth();
    }

    // The far edges are exclusive: an area of 30 by 32 at the origin covers columns 0 to 29 and
    // rows 0 to 31. With a fractional edge the last, partly covered row or column still counts.
    template <class Predicate>
    int countPixels(const Rect& area, Predicate matches)
    {
        int count = 0;
        for (int y = toInt32(area.y); y < area.bottom(); ++y) {
            for (int x = toInt32(area.x); x < area.right(); ++x)
                count += matches(driver.pixel(x, y)) ? 1 : 0;
        }
        return count;
    }

    // Relies on a white stage behind the field.
    static bool inked(Rgb colour) { return colour != Colour::WHITE; }
    // Greys have equal red and blue. So do pure green and magenta, which therefore do not count as
    // tinted.
    static bool tinted(Rgb colour) { return Colour::red(colour) != Colour::blue(colour); }

    // Declared before the field, so it is built first and destroyed last.
    drive::Driver driver;
    Ref<TextField> field = make<TextField>();
};

using Html = TextFields;
using TextLines = TextFields;

}  // namespace

TEST_F(TextFields, TheBoxIsTheUnhintedTextAndItsGutter)
{
    struct Case {
        const char* text;
        double digits;
        int lines;
    };
    // The widest line sets the width: "456" gives 3 digits, or 37.37 pixels with the gutter. A
    // break at the very end opens no further line, while leading breaks do, and an empty text is
    // still one line high.
    for (const auto& [text, digits, lines] :
         {Case{"", 0, 1}, {"2345", 4, 1}, {"23\n456\r\n7", 3, 3}, {"23\n", 2, 1}, {"\n\n2", 1, 3}}) {
        field->text(text);
        EXPECT_NEAR(field->width(), digits * DIGIT + 4, CLOSE) << text;
        EXPECT_NEAR(field->height(), lines * LINE + 4, CLOSE) << text;
    }
    // Both kinds of break are stored as a single "\r", while the shown text has "\n" in its place.
    field->text("a\nb\r\nc");
    EXPECT_EQ(field->text(), "a\rb\rc");
    EXPECT_EQ(field->shownText(), "a\nb\nc");
}

TEST_F(TextFields, LettersKernAlikeWithAndWithoutOtherScriptsBesideThem)
{
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
    for (const std::string face : {"Arial", "RobotoCondensedRegular"}) {
        const std::string style = "<font face='" + face + "'/>";
        // The added character is one em wide, 20 pixels here, so taking it away must leave the
        // kerned width of the Latin letters.
        EXPECT_NEAR(widthOf(style + "AVATAR To Ångström日"), widthOf(style + "AVATAR To Ångström") + SIZE, 0.05)
            << face;
    }
    // U+FB03 is the single ffi ligature, so equal widths mean that the letters f, f, i were joined
    // into it. The escape takes exactly four hex digits, which leaves "ce" as plain letters.
    EXPECT_NEAR(widthOf("<font face='RobotoCondensedRegular'/>office日"),
                widthOf("<font face='RobotoCondensedRegular'/>o\uFB03ce日"), 0.05);
}

/// The sans face's pairs are kerned from its own table where a paragraph is all its letters, and by the shaping engine
/// where another script stands in it: the two must agree, pair by pair, in every weight and slant.
TEST_F(TextFields, EachStyleOfTheSansFaceKernsItsLettersAsTheShapingEngineDoes)
{
    // These 26 characters make 676 ordered pairs in each of four styles. They go through htmlText,
    // so "<" or "&" could not be added here unescaped.
    const std::u32string letters = U"AFLPTVWYafkrtvwy017.,'\"-(Å";
    for (const auto& [open, close] : {std::pair{"", ""}, {"<b>", "</b>"}, {"<i>", "</i>"}, {"<b><i>", "</i></b>"}}) {
        for (const char32_t first : letters) {
            for (const char32_t second : letters) {
                const std::string pair = base::encodeUtf8(std::u32string{first, second});
                const std::string text = open + pair;
                EXPECT_NEAR(widthOf(text + close), widthOf(text + "日" + close) - SIZE, CLOSE) << open << pair;
            }
        }
    }
}

TEST_F(TextFields, FacesAreChosenByName)
{
    const auto widthIn = [&](const std::string& face) { return widthOf("<font face='" + face + "'/>Standings"); };
    // Names without a face of their own must measure exactly as Arial does.
    for (const char* face : {"Tahoma", "_sans", "No Such Face"})
        EXPECT_EQ(widthIn(face), widthIn("Arial")) << face;
    EXPECT_LT(widthIn("RobotoCondensedRegular"), widthIn("RobotoCondensedBold"));
    EXPECT_LT(widthIn("RobotoCondensedBold"), widthIn("Arial"));
    EXPECT_GT(widthOf("<b>Standings</b>"), widthIn("Arial"));
}

TEST_F(TextFields, AutoSizeKeepsItsEdgeAndFreezesWhenTurnedOff)
{
    for (const auto& [mode, share] :
         {std::pair{AutoSize::LEFT, 0.0}, {AutoSize::CENTRE, 0.5}, {AutoSize::RIGHT, 1.0}}) {
        field->autoSize(mode);
        field->text("2");
        // Set after the first text, because that text may itself move the field. Growing from one
        // digit to three adds 22.25 pixels, so x ends at 100, 88.88 or 77.75 for the three modes.
        field->x(100);
        field->text("234");
        EXPECT_NEAR(field->x(), 100 - share * 2 * DIGIT, CLOSE);
    }
    // The box keeps the size it had for "234", though the new text needs five digits and two
    // lines.
    field->autoSize(AutoSize::NONE);
    field->text("23456\n7");
    EXPECT_NEAR(field->width(), 3 * DIGIT + 4, CLOSE);
    EXPECT_NEAR(field->height(), LINE + 4, CLOSE);
}

TEST_F(TextFields, AWidthWrittenJustBeforeAutoSizeEndsIsKept)
{
    field->text("2");
    // While auto-sizing is on, the written width is remembered but not shown. It takes effect when
    // auto-sizing ends, and as a new box width, not as a scale.
    field->width(150);
    EXPECT_NEAR(field->width(), DIGIT + 4, CLOSE);
    field->autoSize(AutoSize::NONE);
    EXPECT_EQ(field->width(), 150);
    EXPECT_EQ(field->scaleX(), 1);
}

TEST_F(TextFields, WrappingKeepsTheWidthAndGrowsInHeight)
{
    field->text("22 33 44");
    field->wordWrap(true);
    EXPECT_EQ(field->numLines(), 1) << "a text fits its own width";

    // At 4.6 digits "22 33" shares a line, at 2.1 each pair has its own, and at 1.1 or 0 each
    // digit stands alone. Blanks at a line's end never force another line, and a line takes one
    // character even where none fits.
    for (const auto& [digits, lines] : {std::pair{4.6, 2}, {2.1, 3}, {1.1, 6}, {0.0, 6}}) {
        field->width(digits * DIGIT + 4);
        EXPECT_EQ(field->numLines(), lines) << digits;
        EXPECT_NEAR(field->width(), digits * DIGIT + 4, CLOSE);
        EXPECT_NEAR(field->height(), lines * LINE + 4, CLOSE);
    }
}

TEST_F(TextFields, MarginsTabStopsAndLeadingPlaceTheCharacterBoxes)
{
    field->text("2\t3\t\n4\t5\t\n");
    field->setTextFormat({.leftMargin = 4, .rightMargin = 10, .leading = 4, .tabStops = {{50, 120}}});

    // The second tab of a line ends at the stop at 120, and both margins and gutters are added:
    // 138 in all. The leading counts once in the height, between the two lines.
    EXPECT_NEAR(field->width(), 2 + 4 + 120 + 10 + 2, CLOSE);
    EXPECT_NEAR(field->height(), 2 * LINE + 4 + 4, CLOSE);
    EXPECT_NEAR(box(7).x, 2 + 4 + 50, CLOSE);
    EXPECT_NEAR(box(7).y, 2 + LINE + 4, CLOSE);
    EXPECT_NEAR(box(7).width, DIGIT, CLOSE);
    EXPECT_EQ(field->getCharIndexAtPoint(box(7).centre().x, box(7).centre().y), 7);
    // The point lies in the left margin, which ends at 2 + 4 = 6, so it hits no character.
    EXPECT_EQ(field->getCharIndexAtPoint(3, 5), -1);
    // Indices 4 and 9 are the line breaks, and -1 and 10 lie outside the ten characters.
    for (const int index : {-1, 4, 9, 10})
        EXPECT_FALSE(field->getCharBoundaries(index)) << index;
}

TEST_F(TextFields, ParagraphsAlignBetweenTheirMargins)
{
    field->autoSize(AutoSize::NONE);
    field->width(204);
    // The box of 204 leaves 200 between the gutters and 180 after the right margin. Index 1 is the
    // break between the paragraphs, so the second digit is index 2.
    field->htmlText("<textformat rightmargin='20'><p align='center'>2</p><p align='RIGHT'>3</p></textformat>");
    EXPECT_NEAR(box(0).centre().x, 2 + 90, CLOSE);
    EXPECT_NEAR(box(2).right(), 2 + 180, CLOSE);
}

TEST_F(TextFields, FormatsArePartialAndTheDefaultGovernsOnlyNewText)
{
    field->text("2345");
    field->defaultTextFormat({.size = 40});
    // The end index is exclusive: only characters 1 and 2 change. A property on which a range
    // disagrees is then reported as empty, and an end beyond the text, such as 99, is cut to its
    // length.
    field->setTextFormat({.colour = 0xFF0000, .bold = true}, 1, 3);

    const TextFormat whole = field->getTextFormat();
    EXPECT_EQ(whole.size, SIZE);
    EXPECT_FALSE(whole.colour.has_value());
    EXPECT_EQ(field->getTextFormat(1, 3).colour, 0xFF0000U);
    EXPECT_EQ(field->getTextFormat(3, 99).bold, false);

    // Only this new text takes the default size of 40, at which one digit is as wide as two at 20.
    field->text("2");
    EXPECT_NEAR(field->textWidth(), 2 * DIGIT, CLOSE);
    field->setTextFormat({.size = 10});
    EXPECT_NEAR(field->textWidth(), DIGIT / 2, CLOSE);
}

TEST_F(TextFields, ScrollsByLineWithinItsRange)
{
    field->autoSize(AutoSize::NONE);
    // Room for two lines, the gutter and one pixel more. With five lines the last scroll position
    // is 5 - 2 + 1 = 4, which puts the fourth line, index 6, on top. With three lines it drops to
    // 2.
    field->height(2 * LINE + 5);
    field->text("1\n2\n3\n4\n5");
    field->scrollV(99);
    EXPECT_EQ(field->scrollV(), 4);
    EXPECT_NEAR(box(6).y, 2, CLOSE);
    field->text("1\n2\n3");
    EXPECT_EQ(field->scrollV(), 2);
    driver.wheel(2, 10, 3);
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(TextFields, PaintsGreyTextClippedToItsBoxOnItsBackground)
{
    field->autoSize(AutoSize::NONE);
    field->text("MMMMMM\nMMMMMM");
    field->width(30);
    field->height(32);
    const Rect inside{0, 0, 30, 32};
    EXPECT_GT(countPixels(inside, inked), 100);
    EXPECT_EQ(countPixels(inside, tinted), 0);
    // Equal counts mean that no ink falls outside the box. This comes before the border is turned
    // on, as the border is drawn just beyond it, at column 30.
    EXPECT_EQ(countPixels({0, 0, 60, 60}, inked), countPixels(inside, inked));

    field->background(true);
    field->backgroundColour(0x00FF00);
    field->border(true);
    field->borderColour(0x0000FF);
    EXPECT_EQ(driver.pixel(1, 1), 0x00FF00U);
    EXPECT_EQ(driver.pixel(30, 10), 0x0000FFU);
    field->removeFromParent();
    EXPECT_EQ(countPixels({0, 0, 60, 60}, inked), 0);
}

TEST_F(TextFields, OtherScriptsFallBackAndEmojiHaveColour)
{
    EXPECT_NEAR(widthOf("日本語"), 3 * SIZE, CLOSE);
    EXPECT_LT(widthOf("ببب"), 3 * widthOf("ب") - 5) << "Arabic letters join";

    // Indices follow the order of the text, not of the screen. The Hebrew letters 3 to 5 run
    // leftwards, so 5 stands left of 3.
    field->text("ab אבג cd");
    EXPECT_LT(box(0).x, box(5).x);
    EXPECT_LT(box(5).x, box(3).x);
    EXPECT_LT(box(3).x, box(7).x);

    field->text("😀");
    field->scaleTo(2);
    EXPECT_GT(countPixels(field->getBounds(nullptr), tinted), 800);
}

TEST_F(TextFields, AScriptThatNoFontCoversShowsMissingGlyphBoxes)
{
    // This call also leaves "a  b" in the field, and its ink is what is counted below. Scaling
    // enlarges the pixels but leaves textWidth as it was, so the widths stay comparable.
    const double without = widthOf("a  b");
    field->scaleTo(2);
    const int inkWithout = countPixels(field->getBounds(nullptr), inked);

    // Thaana, Ol Chiki and Tifinagh letters, for which the system has no font.
    field->text("a \u078D\u1C5A\u2D30 b");
    EXPECT_GT(field->textWidth(), without);
    EXPECT_GT(countPixels(field->getBounds(nullptr), inked), inkWithout);
    EXPECT_LT(box(0).x, box(3).x);
    EXPECT_LT(box(3).x, box(6).x);
}

TEST_F(TextFields, UnsoundNumbersAreHarmless)
{
    field->wordWrap(true);
    field->border(true);
    for (const double number : {NOT_A_NUMBER, INFINITE, -INFINITE, -5.0, 0.0, 1e300}) {
        field->text("a\tb 日\nc");
        field->setTextFormat({.size = number, .leftMargin = number, .leading = number, .tabStops = {{number}}});
        field->width(number);
        // The results of this call and of the pixel read are dropped: both need only return
        // without throwing.
        field->getCharIndexAtPoint(number, number);
        driver.pixel(5, 5);
        EXPECT_TRUE(std::isfinite(field->height())) << number;
    }
}

TEST_F(Html, GivesItsTextHoweverItIsFormed)
{
    // A break or the end of a paragraph gives "\r", but not at the very end of the text. Entities
    // are decoded once, so "&amp;amp;" gives "&amp;", and unknown ones stay as written. A ">"
    // inside quotes does not end a tag. A "<" that begins no complete tag is kept as text, and a
    // bad UTF-8 byte becomes U+FFFD.
    for (const auto& [html, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"a<br/>b<BR>c", "a\rb\rc"},
             {"a<p>b</p><p></p><p>c</p>d", "a\rb\r\rc\rd"},
             {"<p>a</p>", "a"},
             {"  a\t\nb ", "  a\t\rb "},
             {"&lt;b&gt; &amp;amp; &#233; & &bogus;", "<b> &amp; é & &bogus;"},
             {"<label id='x>y'>a<img src='http://x/y'/><!-- <b> -->b</label>", "ab"},
             {"</b>a<b>b</font></>c", "ab</>c"},
             {"1 < 2 <3", "1 < 2 <3"},
             {"a<font size='", "a<font size='"},
             {"<b = / =>a\xFF</b>", "a\uFFFD"},
         }) {
        field->htmlText(html);
        EXPECT_EQ(field->text(), text) << html;
    }
}

TEST_F(Html, TagsNestAndASelfClosedFontStylesAllThatFollows)
{
    // Closing the outer font also closes the bold left open inside it, so "c" looks like "a"
    // again. The self-closed font outlives the bold around it: "e" is still green and 20 + 2 = 22
    // in size, but no longer bold.
    field->htmlText("a<FONT Color=#990000 SIZE=\"9\"><b>b</FONT>c<b><font color='#00FF00' size='+2'/>d</b>e");
    const auto formatOf = [&](int index) {
        const TextFormat format = field->getTextFormat(index, index + 1);
        return std::tuple(*format.colour, *format.size, *format.bold);
    };
    EXPECT_EQ(formatOf(1), std::tuple(0x990000U, 9, true));
    EXPECT_EQ(formatOf(2), formatOf(0));
    EXPECT_EQ(formatOf(3), std::tuple(0x00FF00U, 22, true));
    EXPECT_EQ(formatOf(4), std::tuple(0x00FF00U, 22, false));

    // With no text to style, the format still governs the empty field: one line at size 40 is
    // twice as high as at 20.
    field->htmlText("<font color='#FFFFFF' size='40'/>");
    EXPECT_EQ(field->getTextFormat().colour, Colour::WHITE);
    EXPECT_NEAR(field->height(), 2 * LINE + 4, CLOSE);
}

TEST_F(Html, WrittenMarkupReadsBackAsTheSameTextAndFormats)
{
    field->text("a <&> b\n\nc\td");
    field->setTextFormat({.face = "\"odd\"", .colour = 0x123456, .bold = true, .italic = true}, 2, 5);
    field->setTextFormat({.align = TextAlign::RIGHT, .leftMargin = 7.5, .tabStops = {{30, 60}}}, 9, 12);

    const auto copy = make<TextField>();
    // The copy has none of the fixture's defaults, so the markup itself must carry face and size.
    // The quotes in the face name must survive being written into an attribute.
    copy->htmlText(field->htmlText());
    EXPECT_EQ(copy->text(), field->text());
    for (const int index : {0, 3, 6, 9, 11})
        EXPECT_TRUE(copy->getTextFormat(index, index + 1) == field->getTextFormat(index, index + 1)) << index;
}

TEST_F(Html, DeepAndUnendingMarkupTakesLinearTime)
{
    constexpr int COUNT = 50000;
    // The second number is how many characters each piece leaves in the text: tags leave none,
    // while unclosed tags and comments stay as text. No time is measured, but quadratic work on
    // 50000 pieces would run to billions of steps.
    for (const auto& [piece, length] : {std::pair{"<b>", 0}, {"<b>x", 1}, {"<a ", 3}, {"<!--", 4}, {"&", 1}}) {
        field->htmlText(join(std::vector<std::string>(COUNT, piece), ""));
        EXPECT_EQ(field->length(), length * COUNT) << piece;
        EXPECT_EQ(field->numLines(), 1);
    }
}

TEST_F(TextLines, BreakGreedilyWithAtLeastOneCharacterEach)
{
    const auto texts = [](std::string_view text, double width) {
        std::vector<std::string> result;
        for (const auto& line : TextLine::breakLines(text, {.size = SIZE}, width))
            result.push_back(line->text());
        return result;
    };
    // Blanks stay at the end of their line, and "\n" ends a line without being part of it.
    EXPECT_THAT(texts("22 33 44\n5", 5 * DIGIT), ElementsAre("22 33 ", "44", "5"));
    // A width too small for anything gives one character to a line, where a letter with its accent
    // or an emoji with its skin tone counts as one.
    EXPECT_THAT(texts("2e\u0301👍🏽", -1), ElementsAre("2", "e\u0301", "👍🏽"));
    EXPECT_THAT(texts("日本語です。", 2.5 * SIZE), ElementsAre("日本", "語で", "す。"));
    EXPECT_THAT(texts("", 100), ElementsAre());
}

TEST_F(TextLines, StandOnTheirBaselineAndFollowTheirDirection)
{
    const auto line = TextLine::breakLines("22", {.size = SIZE}).at(0);
    EXPECT_NEAR(line->textWidth(), 2 * DIGIT, CLOSE);
    EXPECT_NEAR(line->textHeight(), LINE, CLOSE);
    // The line's own origin lies on its baseline, so its top is at minus the ascent.
    EXPECT_EQ(line->getBounds(line).y, -line->ascent());

    // The full stop ends the line at its left, and leaves the upper half there blank.
    const auto arabic = TextLine::breakLines("ااا...", {.size = SIZE}, 100, TextLine::Direction::RIGHT_TO_LEFT).at(0);
    driver.stage()->addChild(arabic);
    // The baseline is now at y = 30, so all ink is expected above row 31.
    arabic->moveTo(10, 30);
    EXPECT_EQ(countPixels({10, 10, 14, 15}, inked), 0);
    EXPECT_GT(countPixels({10, 25, 14, 5}, inked), 0);
    EXPECT_GT(countPixels({26, 10, 20, 15}, inked), 0);
    EXPECT_EQ(countPixels({10, 31, 40, 10}, inked), 0);
}

TEST_F(TextFields, TheUnwrappedSizeStaysWhileTheLinesFollowTheWidth)
{
    field->text("11 22\n3");
    const Point unwrapped{field->width(), field->height()};
    field->wordWrap(true);
    for (const auto& [width, lines] : {std::pair{200, 2}, std::pair{40, 3}, std::pair{100, 2}}) {
        field->width(width);
        EXPECT_EQ(field->numLines(), lines);
        EXPECT_EQ(field->unwrappedSize(), unwrapped);
    }

    // The loop ended at a width of 100, so going to 130 moves right-aligned text by 30.
    field->setTextFormat({.align = TextAlign::RIGHT});
    const double before = box(0).x;
    field->width(130);
    EXPECT_NEAR(box(0).x, before + 30, CLOSE);
}

}  // namespace platform
