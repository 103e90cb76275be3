/*
 * Asks for a page of a forum thread and gives its posts as rich rows or as plain texts.
 * `newThread` comes first, since `goToPage` and `reloadThread` use the `_threadId` that it sets.
 * Both readers take the posts from the latest reply and pass their content through `stripSlashes`,
 * which decodes leftover escapes and then makes the result fit for markup.
 */
#include "model/league/ForumRequest.h"

#include "base/Json.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/PlainText.h"
#include "base/Text.h"
#include "model/RichText.h"

#include <charconv>
#include <optional>

namespace model {

namespace {

// A backslash, a "u" and four hex digits.
constexpr std::size_t ESCAPE_LENGTH = 6;
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
// The size of each half of the surrogate range: 0xD800 to 0xDBFF, and 0xDC00 to 0xDFFF.
constexpr char32_t SURROGATES = 0x400;

/// The code of the "\uXXXX" with which the characters end.
std::optional<char32_t> closingEscape(std::u32string_view characters)
{
    if (characters.size() < ESCAPE_LENGTH)
        return {};
    const std::u32string_view tail = characters.substr(characters.size() - ESCAPE_LENGTH);
    if (!tail.starts_with(U"\\u"))
        return {};

    const std::string digits = encodeUtf8(tail.substr(2));
    const char* end = digits.data() + digits.size();
    std::uint32_t code = 0;
    if (std::from_chars(digits.data(), end, code, 16).ptr != end)
        return {};
    return code;
}

void appendCodeUnit(std::u32string& characters, char32_t unit)
{
    // The subtractions are unsigned: a code below the range wraps round to a huge number, so one
    // comparison tests both ends. For an empty string, `SURROGATES` fails that test by itself. The
    // pair 0xD83D, 0xDE00 gives 0x3D and 0x200, and so 0x10000 + 0xF400 + 0x200 = 0x1F600.
    const char32_t high = characters.empty() ? SURROGATES : characters.back() - FIRST_HIGH_SURROGATE;
    const char32_t low = unit - FIRST_LOW_SURROGATE;
    if (high < SURROGATES && low < SURROGATES)
        characters.back() = 0x10000 + high * SURROGATES + low;
    else
        characters += unit;
}

/// An escape that only the decoding of another one completes is decoded too.
std::string decodeEscapes(std::string_view text)
{
    std::u32string decoded;
    for (const char32_t character : decodeUtf8(text)) {
        decoded += character;
        while (const auto unit = closingEscape(decoded)) {
            decoded.resize(decoded.size() - ESCAPE_LENGTH);
            appendCodeUnit(decoded, *unit);
        }
    }
    // A surrogate that found no partner has no valid UTF-8 form.
    return validUtf8(encodeUtf8(decoded));
}

}  // namespace

void ForumRequest::construct(ServerRequestQueue* serverRequestQueue)
{
    JSONRequest::construct(serverRequestQueue, "getLeagueForumMsgs");
}

void ForumRequest::newThread(std::string_view threadId, std::string_view leagueId, int pageNumber)
{
    // The thread asked for before is no longer wanted: its page would show under this one's id.
    disownEarlierSends();
    _threadId = threadId;
    _queryString = leagueQuery(leagueId);
    // Page 0, the default, sends no page number at all.
    if (pageNumber > 0)
        goToPage(pageNumber);
    else
        reloadThread();
}

void ForumRequest::goToPage(int pageNumber)
{
    aim(JsonMembers().add("threadId", _threadId).add("pageNumber", numberText(pageNumber)).str());
}

void ForumRequest::reloadThread()
{
    aim(JsonMembers().add("threadId", _threadId).str());
}

Value ForumRequest::threadList() const
{
    const Value rows = Value::list();
    for (const Value& post : data("messages")) {
        // A post that quotes nothing gets none as its `quoteId`, not an empty text.
        const Value quote = post["quoteMsg"];
        rows.append(Value::record({
            {"label", postMarkup(post)},
            {"id", post["id"].text()},
            {"quoteId", quote.isRecord() ? quote["id"].text() : Value()},
        }));
    }
    return Value::list().append(rows);
}

Value ForumRequest::posts() const
{
    const Value posts = Value::list();
    // The text goes through markup and back, so that it has the same escapes and entities decoded
    // as the row in `threadList`.
    for (const Value& post : data("messages"))
        posts.append(
            Value::record({{"id", post["id"].text()}, {"text", plainText(stripSlashes(post["content"].text()))}}));
    return posts;
}

std::string ForumRequest::stripSlashes(std::string_view text)
{
    return messageMarkup(decodeEscapes(replaceAll(text, "\\/", "/")));
}

std::string ForumRequest::postMarkup(const Value& post)
{
    Markup markup;
    markup.open("textFormat", {{"leftMargin", "10"}, {"tabstops", "[128]"}});
    // The date is a finished markup of its own, so its font ends with it and does not reach the
    // author's name.
    markup.raw(inFont(CONDENSED, 0x999999, 14).text(post["date"].text()).str()).lineBreak();
    markup.open("font", {{"face", "RobotoCondensedBold"}, {"color", "#000000"}, {"size", "14"}, {"alignH", "right"}});
    markup.text(post["author"].text()).lineBreak().openFont({0x333333, 12});

    if (const Value quote = post["quoteMsg"]; quote.isRecord()) {
        // The two elements opened here are closed at the end of the branch, so the post's own text
        // returns to the margin and the 0x333333 font set above.
        markup.open("textFormat", {{"leftMargin", "20"}}).openFont({0x336633, 11}).lineBreak();
        markup.font({Colour::BLACK}, "In response to...").lineBreak();
        markup.font({.face = "RobotoCondensedBold"}, quote["author"].text());
        markup.text("     " + quote["date"].text()).lineBreak();
        markup.raw(stripSlashes(quote["content"].text())).lineBreak().lineBreak().close().close();
    } else {
        markup.lineBreak();
    }
    return markup.raw(stripSlashes(post["content"].text())).str();
}

}  // namespace model
