#pragma once

#include "base/Colour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Escapes "&", "<" and ">", so that the text shows literally between tags.
std::string escapeMarkup(std::string_view text);

/// The same and the double quote, for an attribute's value.
std::string escapeAttribute(std::string_view text);

/// A well-formed entity at the start of a text: one of XML's five, "&nbsp;" or a character's number.
struct Entity {
    char32_t character;
    std::size_t length;
};
std::optional<Entity> leadingEntity(std::string_view text);

/// Replaces the well-formed entities and leaves any other "&" as it is.
std::string decodeEntities(std::string_view text);

/// Whether a text counts as markup: inside one outer element it parses as XML and holds at least one element.
bool isMarkup(std::string_view text);

/// The attributes of a `font` tag; those left out are not written.
struct Font {
    std::optional<Rgb> colour{};
    std::optional<double> size{};
    std::string face{};
};

/// Joins rich text. Everything is escaped except what goes through `raw`.
///
/// A result that holds no tag does not count as markup, and a label would show its entities; `richText` allows for
/// that.
class Markup {
public:
    Markup& text(std::string_view plain);
    Markup& bold(std::string_view plain);
    Markup& lineBreak();

    /// Markup that the program made, or one of the service's own rich texts.
    Markup& raw(std::string_view markup);

    /// The text as markup when it counts as that, and else as plain text.
    Markup& markupOrText(std::string_view text);

    /// An empty `font` element, which styles all that follows.
    Markup& style(const Font& font);
    Markup& font(const Font& font, std::string_view plain);

    Markup& open(std::string_view tag, const std::vector<std::pair<std::string, std::string>>& attributes = {});
    Markup& openFont(const Font& font);

    /// Closes the tag that was opened last.
    Markup& close();

    /// The markup, with the tags that are still open closed.
    std::string str() const;

    /// What shows as intended where markup is recognised by `isMarkup`: `str`, or the plain text when it holds no tag.
    std::string richText() const;

private:
    std::string _markup;
    std::vector<std::string> _openTags;
};

}  // namespace base
