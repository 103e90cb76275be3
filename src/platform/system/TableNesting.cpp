#include "platform/system/TableNesting.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace platform {

namespace {

constexpr std::string_view COMMENT_START = "<!--";
constexpr std::string_view COMMENT_END = "-->";
constexpr std::string_view LINE_BREAK = "<br/>";

/// The tags that build a table, and what each stands for once the table is flat.
struct TableTag {
    std::string_view name;
    std::string_view flatOpening;
};
constexpr std::array TABLE_TAGS{
    TableTag{"table", LINE_BREAK}, TableTag{"caption", LINE_BREAK}, TableTag{"tr", LINE_BREAK}, TableTag{"td", " "},
    TableTag{"th", " "},           TableTag{"thead", ""},           TableTag{"tbody", ""},      TableTag{"tfoot", ""},
    TableTag{"col", ""},           TableTag{"colgroup", ""},
};

const TableTag* tableTag(std::string_view name)
{
    for (const TableTag& tag : TABLE_TAGS) {
        if (equalsIgnoringCase(tag.name, name))
            return &tag;
    }
    return nullptr;
}

bool isNameCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

bool isBlank(char character)
{
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

/// One tag at the start of the text, as a lenient reader takes it: a quoted value may hold ">", and a "<" outside
/// quotes starts the next tag. An opening may have blanks before its name, since a reader may take that for a tag; a
/// closing takes none, so that no closing is counted that a reader would not count.
struct Tag {
    std::string_view name;
    bool closing = false;
    std::size_t length = 0;
};

std::optional<Tag> leadingTag(std::string_view text)
{
    std::size_t at = 1;
    Tag tag;
    if (at < text.size() && text[at] == '/') {
        tag.closing = true;
        ++at;
    } else {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    }
    const std::size_t nameStart = at;
    while (at < text.size() && isNameCharacter(text[at]))
        ++at;
    if (at == nameStart)
        return {};
    tag.name = text.substr(nameStart, at - nameStart);

    for (char quote = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (quote)
            quote = character == quote ? 0 : quote;
        else if (character == '"' || character == '\'')
            quote = character;
        else if (character == '<')
            return Tag{tag.name, tag.closing, at};
        else if (character == '>')
            break;
    }
    tag.length = std::min(at + 1, text.size());
    return tag;
}

}  // namespace

std::string withTablesNestedAtMost(std::string_view html, int levels)
{
    std::string laidOut;
    laidOut.reserve(html.size());
    int depth = 0;
    while (!html.empty()) {
        const std::size_t next = html.find('<');
        laidOut.append(html.substr(0, next));
        if (next == std::string_view::npos)
            break;
        html.remove_prefix(next);

        if (html.starts_with(COMMENT_START)) {
            const std::size_t end = html.find(COMMENT_END, COMMENT_START.size());
            const std::size_t length = end == std::string_view::npos ? html.size() : end + COMMENT_END.size();
            laidOut.append(html.substr(0, length));
            html.remove_prefix(length);
            continue;
        }

        const auto tag = leadingTag(html);
        if (!tag) {
            laidOut.push_back('<');
            html.remove_prefix(1);
            continue;
        }

        const TableTag* table = tableTag(tag->name);
        const bool opensTable = table && table->name == "table" && !tag->closing;
        const bool closesTable = table && table->name == "table" && tag->closing;
        const int level = depth + (opensTable ? 1 : 0);
        if (!table || level <= levels)
            laidOut.append(html.substr(0, tag->length));
        else if (!tag->closing || closesTable)
            laidOut.append(closesTable ? LINE_BREAK : table->flatOpening);

        if (opensTable)
            ++depth;
        else if (closesTable && depth > 0)
            --depth;
        html.remove_prefix(tag->length);
    }
    return laidOut;
}

}  // namespace platform
