/*
 * Checks how a label breaks a text into lines, where it places them, and how its font settings
 * come from attributes, elements and form data. Most tests lay out the same long text, so that
 * line breaks occur, and compare each line with a position worked out from its own measurements.
 * Settings given by an element replace the earlier ones as a whole, whereas a plain text keeps
 * some of them.
 */
#include "drive/Driver.h"
#include "extendedZorness/forms/UILabelFTE.h"
#include "zorcomponents/forms/UIForm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace extendedZorness {

namespace {

using drive::Driver;

constexpr std::string_view LONG_TEXT =
    "Each line of this label starts where the one before it ended, and no line is wider "
    "than the label itself.";

std::string labelLayout(std::string_view attributes)
{
    return "<vertical id='form' border='false'><labelFTE id='label' " + std::string(attributes) + ">" +
           std::string(LONG_TEXT) + "</labelFTE></vertical>";
}

// Equals the source text only if the lines together hold each character once and in order,
// including the spaces at which they break.
std::string joined(const UILabelFTE& label)
{
    std::string text;
    for (const auto& line : label.lines())
        text += line->text();
    return text;
}

TEST(LabelFTE, RightToLeftLinesAreFlushWithTheRightEdge)
{
    Driver driver(labelLayout(R"(width="200" rightToLeft="true")"));
    const auto label = driver.find<UILabelFTE>("label");
    // With a single line, breaking and alignment would hardly be tested, so the text has to need
    // several.
    ASSERT_GT(label->lines().size(), 2U);
    EXPECT_EQ(joined(*label), LONG_TEXT);
    for (const auto& line : label->lines()) {
        EXPECT_LE(line->textWidth(), 200);
        EXPECT_EQ(line->x(), std::trunc(200 - line->textWidth())) << line->text();
        EXPECT_EQ(line->parent(), label.get());
    }
}

TEST(LabelFTE, EachLineStandsItsHeightTimesTheLeadingBelowTheLast)
{
    for (const auto& [attribute, leading] : {std::pair{"", 1.2}, std::pair{R"(leading="1.5")", 1.5}}) {
        Driver driver(labelLayout(std::string(attribute) + R"( width="200")"));
        const auto lines = driver.find<UILabelFTE>("label")->lines();
        ASSERT_GT(lines.size(), 2U);
        EXPECT_EQ(lines[0]->y(), std::trunc(lines[0]->ascent()));
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]->x(), 0);
            // Each step starts from the truncated position of the line before, so the lost
            // fractions add up. With a height of 15 and a leading of 1.5, lines go from 12 to 34
            // and then 56, where adding 45 at once would give 57.
            EXPECT_EQ(lines[i]->y(), std::trunc(lines[i - 1]->y() + lines[i]->textHeight() * leading)) << leading;
        }
    }
}

TEST(LabelFTE, ANarrowerLayoutBreaksIntoMoreLines)
{
    Driver driver(labelLayout(""));
    const auto label = driver.find<UILabelFTE>("label");
    const std::size_t wide = label->lines().size();
    driver.resize(180, 640);
    EXPECT_GT(label->lines().size(), wide);
    // Breaking the text again has to remove the old lines; any left behind would make more
    // children than lines.
    EXPECT_EQ(label->numChildren(), static_cast<int>(label->lines().size()));
    EXPECT_EQ(joined(*label), LONG_TEXT);
}

TEST(LabelFTE, AttributesSetTheFontAndTheCharacters)
{
    // The size is given as a hexadecimal number, and 14 in base 16 is the 20 expected below.
    Driver driver(labelLayout(R"(fontName="Arial" fontWeight="bold" fontPosture="italic" fontSize="#000014"
                                 color="#FF0000" alpha="0.5" baselineShift="2")"));
    const auto label = driver.find<UILabelFTE>("label");
    EXPECT_EQ(label->format(),
              (TextFormat{.face = "Arial", .size = 20, .colour = 0xFF0000, .bold = true, .italic = true}));
    EXPECT_EQ(label->lines()[0]->alpha(), 0.5);

    label->xmlText(Xml::literal(R"(<text fontLookup="embedded" fontPosture="normal">Own face</text>)"));
    // What the new element doesn't name goes back to its default and is not kept from the layout:
    // size, colour and alpha are all reset. The embedded lookup brings its own face in place of
    // Arial.
    EXPECT_EQ(label->format(), (TextFormat{.face = "RobotoCondensedBold",
                                           .size = UILabelFTE::SIZE,
                                           .colour = Colour::BLACK,
                                           .bold = false,
                                           .italic = false}));
    EXPECT_EQ(label->lines()[0]->alpha(), 1);
}

TEST(LabelFTE, APlainTextFromAFormKeepsTheFontLeadingAndDirectionButNotTheSize)
{
    Driver driver(labelLayout(R"(fontName="Arial" fontWeight="bold" leading="1.5" rightToLeft="true" fontSize="30")"));
    const auto label = driver.find<UILabelFTE>("label");
    // The form passes the value to the label because the record's key is the label's id.
    driver.find<UIForm>("form")->data(Value::record({{"label", "Plain"}}));
    EXPECT_EQ(label->text(), "Plain");
    // The size of 30 from the layout is dropped for the default, unlike the face, the weight, the
    // leading and the direction.
    EXPECT_EQ(label->format().size, UILabelFTE::SIZE);
    EXPECT_EQ(label->format().face, "Arial");
    EXPECT_EQ(label->format().bold, true);
    EXPECT_EQ(label->leading(), 1.5);
    EXPECT_TRUE(label->rightToLeft());

    // An element brings its own settings.
    label->fill(Value(Xml::literal(R"(<text fontSize="24" leading="2">Marked</text>)")));
    EXPECT_EQ(label->text(), "Marked");
    EXPECT_EQ(label->format().size, 24);
    EXPECT_EQ(label->leading(), 2);
}

TEST(LabelFTE, ClearingRemovesEveryLine)
{
    Driver driver(labelLayout(""));
    const auto label = driver.find<UILabelFTE>("label");
    label->clear();
    EXPECT_TRUE(label->lines().empty());
    // The lines must leave the display as well as the label's own list.
    EXPECT_EQ(label->numChildren(), 0);
}

}  // namespace

}  // namespace extendedZorness
