/*
 * Keeps characters and formats in step: an edit of a range is built aside from parts of the old
 * text, then moved in. Appending merges equal neighbours and sets the last span's end to the text
 * length, which the span search and range walks rely on. One span remains even without characters.
 */
#include "platform/text/private/RichText.h"

#include "base/Text.h"

#include <algorithm>

namespace platform {

const TextFormat& RichText::plainFormat()
{
    static const TextFormat format{
        .face = TextFormat::SANS,
        .size = 12,
        .colour = Colour::BLACK,
        .bold = false,
        .italic = false,
        .align = TextAlign::LEFT,
        .leftMargin = 0,
        .rightMargin = 0,
        .leading = 0,
        .tabStops = std::vector<double>(),
    };
    return format;
}

std::u32string RichText::decode(std::string_view text)
{
    std::u32string characters = decodeUtf8(text);
    std::size_t length = 0;
    char32_t previous = 0;
    for (const char32_t character : characters) {
        // `previous` holds the character read, not the one written, so CR LF gives one line end
        // but two LFs give two. Writing into the same string works because `length` never passes
        // the character being read.
        if (character != U'\n' || previous != U'\r')
            characters[length++] = character == U'\n' ? LINE_END : character;
        previous = character;
    }
    characters.resize(length);
    return characters;
}

std::u32string_view RichText::slice(int begin, int end) const
{
    return std::u32string_view(_characters).substr(begin, end - begin);
}

int RichText::paragraphEnd(int index) const
{
    return static_cast<int>(std::min(_characters.find(LINE_END, index), _characters.size()));
}

std::size_t RichText::spanIndex(int index) const
{
    // The last span is left out of the search and so serves any index past the others. With ends 3
    // and 7, index 2 gives span 0 and index 3 gives span 1.
    return std::ranges::upper_bound(_spans.begin(), _spans.end() - 1, index, {}, &Span::end) - _spans.begin();
}

TextFormat RichText::commonFormat(int begin, int end) const
{
    TextFormat common = formatAt(begin);
    forEachSpan(begin, end, [&](int, int, const TextFormat& format) { common.keepCommon(format); });
    return common;
}

void RichText::applyFormat(const TextFormat& format, int begin, int end)
{
    // An empty text must take this path: the walk over spans below would visit nothing and lose
    // the new format.
    if (begin == 0 && end == length()) {
        for (Span& span : _spans)
            span.format.apply(format);
        return;
    }
    RichText result;
    result.appendPart(*this, 0, begin);
    forEachSpan(begin, end,
                [&](int from, int to, const TextFormat& old) { result.append(slice(from, to), old.with(format)); });
    result.appendPart(*this, end, length());
    *this = std::move(result);
}

void RichText::clear(const TextFormat& format)
{
    _characters.clear();
    _spans.resize(1);
    _spans.front().end = 0;
    _spans.front().format = format;
}

void RichText::append(std::u32string_view characters, const TextFormat& format)
{
    if (characters.empty())
        return;
    if (empty())
        _spans.front().format = format;
    else if (_spans.back().format != format)
        _spans.push_back({.format = format});
    _characters += characters;
    _spans.back().end = length();
}

void RichText::appendPart(const RichText& source, int begin, int end)
{
    source.forEachSpan(begin, end,
                       [&](int from, int to, const TextFormat& format) { append(source.slice(from, to), format); });
}

void RichText::replace(int begin, int end, std::u32string_view characters, const TextFormat& format)
{
    // Both arguments may refer to this text, since it stays untouched until the end.
    RichText result;
    // If the edit leaves no characters, this format still gives the empty text its height.
    result.clear(format);
    result.appendPart(*this, 0, begin);
    result.append(characters, format);
    result.appendPart(*this, end, length());
    *this = std::move(result);
}

}  // namespace platform
