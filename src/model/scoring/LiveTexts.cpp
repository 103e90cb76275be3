/*
 * Prepares service texts for live-scoring rows, cutting the long ones before they are turned into
 * markup.
 */
#include "model/scoring/LiveTexts.h"

#include "model/RichText.h"

namespace model {

namespace {

constexpr std::string_view CUT_MARK = "..";

bool startsCharacter(char byte)
{
    // In UTF-8 the continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string shownPart(std::string_view text)
{
    // Characters never outnumber bytes, so a text of at most 120 bytes needs no counting.
    if (text.size() <= static_cast<std::size_t>(LONGEST_SHOWN))
        return std::string(text);

    // Tags show nothing, so a short text may be long markup; a cut one is shown plain, as no tag can be cut in two.
    std::string shown;
    int characters = 0;
    bool inTag = false;
    for (const char byte : text) {
        if (byte == '<' || (inTag && byte == '>')) {
            inTag = byte == '<';
            continue;
        }
        if (inTag)
            continue;
        // The cut comes at the start of character 121, so character 120 keeps all its bytes: 130
        // plain letters become the first 120 and "..".
        if (startsCharacter(byte) && ++characters > LONGEST_SHOWN)
            return shown.append(CUT_MARK);
        shown += byte;
    }
    // The limit was not passed, so the text goes back with its tags, not the stripped copy.
    return std::string(text);
}

std::string withSmallPrint(Markup markup, const SmallPrint& lines)
{
    if (!lines[0].empty())
        markup.raw(serviceMarkup(shownPart(lines[0]))).lineBreak();
    markup.raw(serviceMarkup(shownPart(lines[1])));
    if (!lines[2].empty())
        markup.lineBreak().raw(serviceMarkup(shownPart(lines[2])));
    return markup.str();
}

std::string detailText(std::string_view title, const SmallPrint& lines)
{
    return withSmallPrint(
        inFont(CONDENSED, Colour::BLACK, 13).raw(serviceMarkup(shownPart(title))).lineBreak().openFont({0x666666, 12}),
        lines);
}

std::string boldPoints(std::string_view points)
{
    return Markup().openFont({.size = 16}).bold(points).str();
}

}  // namespace model
