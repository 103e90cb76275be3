/*
 * Takes tags off the front of a text with small helpers that each shorten the view by what they
 * read. `opens` has to be asked first, since `take` drops the first character unchecked. The
 * caller's view moves only once the end of the tag, comment or declaration has been found.
 */
#include "platform/text/private/HtmlTag.h"

#include "base/Markup.h"
#include "base/Text.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view NAME_ENDS = " \t\r\n=/>";
constexpr std::string_view BARE_VALUE_ENDS = " \t\r\n>";

bool isLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool skip(std::string_view& text, std::string_view start)
{
    if (!text.starts_with(start))
        return false;
    text.remove_prefix(start.size());
    return true;
}

std::string_view takeFirst(std::string_view& text, std::size_t count)
{
    // A search that found nothing passes npos as the count, which takes all the rest.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

void skipBlanks(std::string_view& text)
{
    takeFirst(text, text.find_first_not_of(BLANKS));
}

std::string takeName(std::string_view& text)
{
    std::string name(takeFirst(text, text.find_first_of(NAME_ENDS)));
    for (char& character : name) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return name;
}

std::string_view takeValue(std::string_view& text)
{
    for (const std::string_view quote : {"\"", "'"}) {
        if (skip(text, quote)) {
            // Without a closing quote the value takes all the rest, and `take` then finds no end
            // of the tag.
            const std::string_view value = takeFirst(text, text.find(quote));
            skip(text, quote);
            return value;
        }
    }
    std::size_t end = std::min(text.find_first_of(BARE_VALUE_ENDS), text.size());
    // Only a slash right before the ">" is kept out of a bare value: "x/y/>" gives "x/y".
    if (end > 0 && text.substr(end - 1).starts_with("/>"))
        --end;
    return takeFirst(text, end);
}

HtmlTag::Attribute takeAttribute(std::string_view& text)
{
    HtmlTag::Attribute attribute{takeName(text), ""};
    skipBlanks(text);
    if (skip(text, "=")) {
        skipBlanks(text);
        // Entities are decoded after the end of the value is known, so an encoded quote or ">"
        // cannot end it.
        attribute.value = decodeEntities(takeValue(text));
    }
    return attribute;
}

std::optional<HtmlTag> skipPast(std::string_view& text, std::string_view end)
{
    const std::size_t position = text.find(end);
    if (position == std::string_view::npos)
        return {};
    text.remove_prefix(position + end.size());
    return HtmlTag();
}

}  // namespace

bool HtmlTag::opens(std::string_view text)
{
    if (!skip(text, "<"))
        return false;
    if (text.starts_with('!') || text.starts_with('?'))
        return true;
    skip(text, "/");
    // Needs a letter after "<" or "</", so "a < b" and "<3" stay text.
    return !text.empty() && isLetter(text.front());
}

std::optional<HtmlTag> HtmlTag::take(std::string_view& text)
{
    if (text.starts_with("<!--"))
        return skipPast(text, "-->");
    if (text.starts_with("<!") || text.starts_with("<?"))
        return skipPast(text, ">");

    std::string_view rest = text.substr(1);
    HtmlTag tag;
    tag.isEnd = skip(rest, "/");
    tag.name = takeName(rest);
    // Each turn takes at least one character, so the loop ends: a name is empty only before a
    // blank, "=", "/" or ">", and each of these is skipped on its own.
    for (skipBlanks(rest); !rest.empty(); skipBlanks(rest)) {
        if (skip(rest, ">")) {
            text = rest;
            return tag;
        }
        // Set anew on each turn, so only a slash with nothing but blanks between it and the ">"
        // counts.
        tag.selfClosed = skip(rest, "/");
        if (!tag.selfClosed)
            tag.attributes.push_back(takeAttribute(rest));
    }
    return {};
}

}  // namespace platform
