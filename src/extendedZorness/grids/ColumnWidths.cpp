/*
 * Guesses how wide a text will be from its characters, and does the sums that turn width entries
 * into pixels and fit columns to a table. The functions keep no state between calls. One builds a
 * fresh list of widths from entries; two others alter the caller's list in place, widening columns
 * that together fall short of the table or narrowing those that exceed it.
 */
#include "extendedZorness/grids/ColumnWidths.h"

#include "base/Number.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace extendedZorness {

namespace {

// Character widths as fractions of the text size.
constexpr double WIDE = 1.05;
constexpr double MEDIUM = 0.75;
constexpr double DIGIT = 0.6;
constexpr double NARROW = 0.52;

/// A column counts among the widest when it is wider than this fraction of the widest.
constexpr double SQUEEZABLE = 0.7;

// The letters m and w are absent from the narrow list, so they count as MEDIUM, as do characters
// beyond ASCII.
double relativeWidth(char32_t character)
{
    constexpr std::u32string_view NARROW_CHARACTERS = U"abcdefghijklnopqrstuvxyzI.,!| \t\r\n\f\v";

    if (character == U'@' || character == U'W')
        return WIDE;
    if (character >= U'0' && character <= U'9')
        return DIGIT;
    return NARROW_CHARACTERS.find(character) == std::u32string_view::npos ? MEDIUM : NARROW;
}

/// The length of the tag with which the text starts, or 0.
std::size_t tagLength(std::u32string_view text)
{
    if (!text.starts_with(U'<') || text.starts_with(U"<<"))
        return 0;
    // Starting at index 2 makes three characters the shortest tag. Another opening bracket before
    // the closing one means that the first is plain text.
    const auto end = text.find_first_of(U"<>", 2);
    return end != std::u32string_view::npos && text[end] == U'>' ? end + 1 : 0;
}

double finiteOrZero(double number)
{
    return std::isfinite(number) ? number : 0;
}

}  // namespace

double totalOf(const ColumnWidths& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

double estimatedTextWidth(double size, std::string_view text)
{
    const std::u32string characters = decodeUtf8(text);
    double width = 0;
    // At size 10 the text Ab1 gives 10 * (0.75 + 0.52 + 0.6) = 18.7, with or without tags around
    // it.
    for (std::u32string_view rest = characters; !rest.empty();) {
        const auto tag = tagLength(rest);
        if (tag == 0)
            width += relativeWidth(rest.front());
        rest.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    return size * width;
}

ColumnWidths givenWidths(const std::vector<std::string>& entries, double tableWidth)
{
    // The pixel entries must all be subtracted before a percentage can be worked out: "100",
    // "50%", "50%" in a table of 300 leave 200, so each column gets 100.
    double rest = tableWidth;
    for (const auto& entry : entries) {
        if (!contains(entry, "%"))
            rest -= finiteOrZero(leadingInteger(entry));
    }

    ColumnWidths widths;
    for (const auto& entry : entries)
        widths.push_back(finiteOrZero(indexOf(entry, "%") > 0 ? leadingNumber(entry) * rest / 100 : toNumber(entry)));
    return widths;
}

bool shareOut(ColumnWidths& widths, double tableWidth)
{
    const double spare = tableWidth - totalOf(widths);
    // The negated test also turns away a NaN.
    if (!(spare > 0))
        return false;
    for (double& width : widths)
        width += spare / countOf(widths);
    return true;
}

void squeeze(ColumnWidths& widths, double tableWidth, double narrowest)
{
    if (widths.empty())
        return;
    const double widest = std::ranges::max(widths);
    // Widths 100, 90 and 40 in a table of 200 are 30 too wide. The first two are candidates, so
    // each loses 15, giving 85, 75 and 40.
    const auto isCandidate = [widest](double width) { return width / widest > SQUEEZABLE; };
    const auto candidates = std::ranges::count_if(widths, isCandidate);
    const double cut = (totalOf(widths) - tableWidth) / static_cast<double>(candidates);

    // Tested for all candidates before any is cut, so the list is either squeezed completely or
    // left unchanged.
    if (std::ranges::any_of(widths, [&](double width) { return isCandidate(width) && width - cut <= narrowest; }))
        return;
    for (double& width : widths) {
        if (isCandidate(width))
            width -= cut;
    }
}

}  // namespace extendedZorness
