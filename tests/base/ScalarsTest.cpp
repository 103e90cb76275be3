/*
 * Checks the scalar helpers: number text and parsing, integer conversion, UTF-8 text, colours and
 * affine matrices. The tests share no state, so their order does not matter. Many inputs sit on
 * either side of a boundary, so a changed rule shows up as a single failing row.
 */
#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/Number.h"
#include "base/Text.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace base {
namespace {

TEST(Number, TextIsTheShortestThatReadsBack)
{
    // Plain digits hold from 1e-6 to 1e20, while 1.5e-7 and 1e21 take an exponent. Negative zero
    // prints as "0" and still passes the way back, since -0.0 == 0.0.
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},
        {120, "120"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-6, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {-INFINITE, "-Infinity"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberText(number), text);
        EXPECT_EQ(toNumber(text), number);
    }
    // Halves go away from zero: 0.125 is exact in binary and gives 0.13. The double nearest 1.005
    // lies slightly below it, so it is no tie and gives 1.00.
    EXPECT_EQ(fixedText(0.125, 2), "0.13");
    EXPECT_EQ(fixedText(1.005, 2), "1.00");
    EXPECT_EQ(fixedText(-2.5, 0), "-3");
}

TEST(Number, ATextIsReadWholeOrByItsStart)
{
    const std::array<const char*, 4> cases[] = {
        // text, whole, leading number, leading integer
        {" 12.5 ", "12.5", "12.5", "12"}, {"100%", "NaN", "100", "100"}, {"", "0", "NaN", "NaN"},
        {".5", "0.5", "0.5", "NaN"},      {"+5.", "5", "5", "5"},        {"0x1F", "31", "0", "31"},
        {"nan", "NaN", "NaN", "NaN"},     {"--1", "NaN", "NaN", "NaN"},  {"1e999", "Infinity", "Infinity", "1"},
    };
    for (const auto& [text, whole, number, integer] : cases) {
        // Compared as text because NaN never equals itself.
        EXPECT_EQ(numberText(toNumber(text)), whole) << text;
        EXPECT_EQ(numberText(leadingNumber(text)), number) << text;
        EXPECT_EQ(numberText(leadingInteger(text)), integer) << text;
    }
}

TEST(Number, IntegersWrapAndHalvesRoundUpward)
{
    EXPECT_EQ(toInt32(-2.9), -2);
    EXPECT_EQ(toInt32(4294967297.0), 1);
    EXPECT_EQ(toInt32(2147483648.0), std::numeric_limits<int>::min());
    EXPECT_EQ(toInt32(NOT_A_NUMBER), 0);
    EXPECT_EQ(toUint32(-1), 0xFFFFFFFF);
    // Ties go towards positive infinity, unlike fixedText. The next input is the largest double
    // below 0.5; adding 0.5 and flooring would give 1.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Text, PositionsCountCharacters)
{
    const std::string text = "aé😀é";
    EXPECT_EQ(lengthOf(text), 4);
    EXPECT_EQ(substring(text, 1, 2), "é😀");
    EXPECT_EQ(substring(text, 9), "");
    EXPECT_EQ(indexOf(text, "é", 2), 3);
    EXPECT_EQ(toUpper(text), "AÉ😀É");
    EXPECT_EQ(validUtf8("\xC0\x80\xED\xA0\x80").find_first_not_of("\uFFFD"), std::string::npos);
    EXPECT_THAT(split(",a,", ","), testing::ElementsAre("", "a", ""));
}

TEST(Text, PercentEscapesGoBothWays)
{
    EXPECT_EQ(percentEncode("a b&é/~"), "a%20b%26%C3%A9%2F~");
    // A lone %E9 is no valid UTF-8 and is read as the code point itself; the two %u surrogates
    // join into one character, and malformed escapes stay as they are.
    EXPECT_EQ(percentDecode("%C3%A9 %E9 %u20AC %uD83D%uDE00 100% %zz %4"), "é é € 😀 100% %zz %4");
}

TEST(Colour, TextsAreReadLenientlyAndChannelsClamped)
{
    const std::pair<const char*, Rgb> cases[] = {
        {"#FF 00 00", 0xFF0000}, {"#F00", 0xF00}, {"#12345678", 0x123456}, {"#zz", 0},
        {"0x00FF00", 0x00FF00},  {"255", 0xFF},   {"red", 0x9999AA},       {"-1", 0x9999AA},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(Colour::parse(text), colour) << text;
    // The default step is 0x40 down and 0x10 up per channel, so 0x20 stops at 0 and 0xF8 at 0xFF
    // instead of borrowing from a neighbour.
    EXPECT_EQ(Colour::darken(0x20FF80), 0x00BF40U);
    EXPECT_EQ(Colour::lighten(0xF80010), 0xFF1020U);
}

TEST(Matrix, OperationsApplyInOrderAndInvert)
{
    const Matrix matrix = Matrix().translate(1, 0).concat({0, 1, -1, 0, 0, 0}).scale(2, 4);
    // (1, 1) moves to (2, 1), turns to (-1, 2) and scales to (-2, 8); another order of steps would
    // end elsewhere.
    EXPECT_EQ(matrix.map({1, 1}), (Point{-2, 8}));
    EXPECT_EQ(matrix.inverted()->map({-2, 8}), (Point{1, 1}));
    EXPECT_EQ(matrix.mapRect({0, 0, 1, 3}), (Rect{-6, 4, 6, 4}));
    EXPECT_FALSE(Matrix().scale(0, 1).inverted());
}

}  // namespace
}  // namespace base
