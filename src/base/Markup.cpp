#include "base/Markup.h"

#include "base/Number.h"
#include "base/Text.h"
#include "base/Xml.h"

#include <charconv>

namespace base {

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

std::optional<char32_t> numberedCharacter(std::string_view number)
{
    const bool hexadecimal = number.starts_with('x') || number.starts_with('X');
    number.remove_prefix(hexadecimal ? 1 : 0);

    std::uint32_t code = 0;
    const char* end = number.data() + number.size();
    if (std::from_chars(number.data(), end, code, hexadecimal ? 16 : 10).ptr != end || code == 0 || code > 0x10FFFF)
        return {};
    return code;
}

std::optional<char32_t> namedCharacter(std::string_view name)
{
    static constexpr std::pair<std::string_view, char32_t> NAMED[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
    };
    for (const auto& [known, character] : NAMED) {
        if (known == name)
            return character;
    }
    return {};
}

Attributes attributesOf(const Font& font)
{
    Attributes attributes;
    if (font.colour)
        attributes.emplace_back("color", Colour::text(*font.colour));
    if (font.size)
        attributes.emplace_back("size", numberText(*font.size));
    if (!font.face.empty())
        attributes.emplace_back("face", font.face);
    return attributes;
}

std::string startOfTag(std::string_view tag, const Attributes& attributes)
{
    std::string start = "<" + std::string(tag);
    for (const auto& [name, value] : attributes)
        start += " " + name + "=\"" + escapeAttribute(value) + "\"";
    return start;
}

}  // namespace

std::string escapeMarkup(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) {
        if (byte == '&')
            escaped += "&amp;";
        else if (byte == '<')
            escaped += "&lt;";
        else if (byte == '>')
            escaped += "&gt;";
        else if (byte != '\0')
            escaped += byte;
    }
    return escaped;
}

std::string escapeAttribute(std::string_view text)
{
    return replaceAll(escapeMarkup(text), "\"", "&quot;");
}

std::optional<Entity> leadingEntity(std::string_view text)
{
    constexpr std::size_t LONGEST = 12;

    const std::size_t end = text.substr(0, LONGEST).find(';');
    if (!text.starts_with('&') || end == std::string_view::npos)
        return {};

    const std::string_view name = text.substr(1, end - 1);
    const auto character = name.starts_with('#') ? numberedCharacter(name.substr(1)) : namedCharacter(name);
    if (!character)
        return {};
    return Entity{*character, end + 1};
}

std::string decodeEntities(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; (at = text.find('&')) != std::string_view::npos;) {
        const Entity entity = leadingEntity(text.substr(at)).value_or(Entity{'&', 1});
        decoded.append(text.substr(0, at)).append(encodeUtf8(entity.character));
        text.remove_prefix(at + entity.length);
    }
    return decoded.append(text);
}

bool isMarkup(std::string_view text)
{
    return contains(text, "<") && Xml::parseContent(text).hasElements();
}

Markup& Markup::text(std::string_view plain)
{
    return raw(escapeMarkup(plain));
}

Markup& Markup::bold(std::string_view plain)
{
    return open("b").text(plain).close();
}

Markup& Markup::lineBreak()
{
    return raw("<br/>");
}

Markup& Markup::raw(std::string_view markup)
{
    _markup += markup;
    return *this;
}

Markup& Markup::markupOrText(std::string_view text)
{
    return isMarkup(text) ? raw(text) : this->text(text);
}

Markup& Markup::style(const Font& font)
{
    return raw(startOfTag("font", attributesOf(font)) + "/>");
}

Markup& Markup::font(const Font& font, std::string_view plain)
{
    return openFont(font).text(plain).close();
}

Markup& Markup::open(std::string_view tag, const Attributes& attributes)
{
    _openTags.emplace_back(tag);
    return raw(startOfTag(tag, attributes) + ">");
}

Markup& Markup::openFont(const Font& font)
{
    return open("font", attributesOf(font));
}

Markup& Markup::close()
{
    if (!_openTags.empty()) {
        raw("</" + _openTags.back() + ">");
        _openTags.pop_back();
    }
    return *this;
}

std::string Markup::str() const
{
    std::string whole = _markup;
    for (auto tag = _openTags.rbegin(); tag != _openTags.rend(); ++tag)
        whole += "</" + *tag + ">";
    return whole;
}

std::string Markup::richText() const
{
    if (contains(_markup, "<"))
        return str();

    // Plain text that happens to look like markup stays escaped, behind a style that changes nothing.
    const std::string plain = decodeEntities(_markup);
    return isMarkup(plain) ? "<font/>" + _markup : plain;
}

}  // namespace base
