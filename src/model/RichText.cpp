/*
 * Turns reply texts into well-formed markup, with the mildest mend first. `serviceMarkup` keeps a
 * text that parses, else mends its line breaks and ampersands, and at last falls back on
 * `messageMarkup`, which escapes all but the line breaks. The two label functions decide whether a
 * text needs to be markup at all.
 */
#include "model/RichText.h"

#include "base/Number.h"
#include "base/Text.h"
#include "base/Xml.h"

namespace model {

namespace {

constexpr std::string_view LINE_BREAK = "<br/>";

bool isWellFormed(std::string_view markup)
{
    return static_cast<bool>(Xml::parseContent(markup));
}

/// Escapes each "&" that starts no entity, and writes the entities in a form that XML knows.
std::string withSoundEntities(std::string_view text)
{
    std::string sound;
    for (std::size_t at = 0; (at = text.find('&')) != std::string_view::npos;) {
        // A stray ampersand is taken as an entity of length 1 that stands for itself, so in "R&D"
        // just that sign is replaced by its escaped form.
        const Entity entity = leadingEntity(text.substr(at)).value_or(Entity{'&', 1});
        sound.append(text.substr(0, at)).append(escapeAttribute(encodeUtf8(entity.character)));
        text.remove_prefix(at + entity.length);
    }
    return sound.append(text);
}

}  // namespace

Markup inFont(std::string_view face, Rgb colour, int size)
{
    return Markup().open("font",
                         {{"face", std::string(face)}, {"color", Colour::text(colour)}, {"size", numberText(size)}});
}

std::string messageMarkup(std::string_view text)
{
    std::vector<std::string> lines = split(text, LINE_BREAK);
    // Decoding comes before escaping; otherwise an entity in the message would be escaped again
    // and show as its source.
    for (std::string& line : lines)
        line = escapeMarkup(decodeEntities(line));
    return join(lines, LINE_BREAK);
}

std::string serviceMarkup(std::string_view text)
{
    if (isWellFormed(text))
        return std::string(text);

    // Kept apart from the mended ampersands because the fallback needs it: `messageMarkup` splits
    // only at closed line breaks, and decodes the entities itself.
    const std::string closed = replaceAll(text, "<br>", LINE_BREAK);
    const std::string mended = withSoundEntities(closed);
    return isWellFormed(mended) ? mended : messageMarkup(closed);
}

std::string serviceLabel(std::string_view text)
{
    const std::string markup = serviceMarkup(text);
    return isMarkup(markup) ? markup : std::string(text);
}

std::string literalLabel(std::string_view text)
{
    return isMarkup(text) ? Markup().font({}, text).str() : std::string(text);
}

}  // namespace model
