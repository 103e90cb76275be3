/*
 * Shapes paragraph by paragraph, directly from the typeface's letters where it has them all and
 * through the shaping engine otherwise. Both ways append one entry per character, and a line end
 * gets an empty one, so an index means the same in the text and in `characters`.
 */
#include "platform/text/private/ShapedText.h"

#include "base/Number.h"
#include "platform/text/private/ScriptShaper.h"
#include "platform/text/private/Typeface.h"

namespace platform {

namespace {

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (after == U' ')
        return false;
    // A hyphen before a digit may be a minus sign, so "-5" stays whole while "well-known" may
    // break.
    return before == U' ' || before == U'\t' || (before == U'-' && !(after >= U'0' && after <= U'9'));
}

/// False when a character is not one of the face's letters.
bool appendLetters(ShapedText& shaped, std::u32string_view characters, char32_t before, Typeface& face)
{
    bool kerns = false;
    for (const char32_t character : characters) {
        const bool isTab = character == U'\t';
        const Typeface::Letter* letter = face.letter(isTab ? U' ' : character);
        if (!letter)
            return false;
        // Kerning changes the advance of the character before, which must come from this same
        // call, so the first letter of a span has none.
        if (kerns && !isTab)
            shaped.characters.back().advance += face.kerning(before, character);

        const bool blank = isTab || character == U' ';
        shaped.characters.push_back({
            .order = static_cast<double>(shaped.characters.size()),
            .advance = letter->advance,
            .firstGlyph = countOf(shaped.glyphs),
            .glyphCount = blank ? 0 : 1,
            .mayStartLine = mayBreakBetween(before, character),
        });
        if (!blank)
            shaped.glyphs.push_back({.font = &face.glyphFont(), .index = letter->glyph});
        before = character;
        kerns = !isTab;
    }
    return true;
}

/// False, with nothing appended, for a paragraph that needs the shaping engine.
bool appendLatin(ShapedText& shaped, const RichText& text, int begin, int end)
{
    const std::size_t glyphCount = shaped.glyphs.size();
    bool latin = true;
    text.forEachSpan(begin, end, [&](int from, int to, const TextFormat& format) {
        // The break rule looks back across a change of format; 0 at the start of a paragraph
        // allows no break.
        const char32_t before = from > begin ? text.characters()[from - 1] : 0;
        latin = latin && appendLetters(shaped, text.slice(from, to), before, Typeface::of(format));
    });
    if (!latin) {
        // Takes back what was appended before the unknown character turned up. `begin` is the
        // right size because each earlier character has one entry.
        shaped.characters.resize(begin);
        shaped.glyphs.resize(glyphCount);
    }
    return latin;
}

}  // namespace

void ShapedText::shape(const RichText& text, TextDirection direction)
{
    characters.clear();
    characters.reserve(text.length());
    glyphs.clear();
    glyphs.reserve(text.length());
    simple = true;

    for (int begin = 0; begin < text.length();) {
        const int end = text.paragraphEnd(begin);
        if (direction == TextDirection::RIGHT_TO_LEFT || !appendLatin(*this, text, begin, end)) {
            appendAnyScript(*this, text, begin, end, direction);
            simple = false;
        }
        if (end < text.length())
            characters.emplace_back();
        // Steps over the line end: in "ab\rc" the paragraphs run from 0 to 2 and from 3 to 4.
        begin = end + 1;
    }
}

}  // namespace platform
