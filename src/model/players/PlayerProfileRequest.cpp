/*
 * Fetches one player's profile and formats it as rich text rows and grids. `construct` sets the
 * method and aims at a league without a player; `playerRequest` then names the player and can be
 * called again for another. The helpers at the top turn single records of the reply into markup,
 * and the section methods wrap that markup in rows. `summaryList` puts the sections together,
 * while the news, statistics and game log are read separately from the same reply.
 */
#include "model/players/PlayerProfileRequest.h"

#include "base/Json.h"
#include "base/PlainText.h"
#include "base/Text.h"
#include "model/Replies.h"
#include "model/RichText.h"
#include "theme/RowLayouts.h"

#include <cctype>

namespace model {

namespace {

constexpr std::string_view ARIAL = "Arial";
constexpr Rgb DARK_GREY = 0x333333;
constexpr Rgb GREY = 0x666666;
constexpr Rgb ANALYSIS_COLOUR = 0x336633;

std::string rich(const Value& value)
{
    return serviceMarkup(value.text());
}

/// A word that begins with a letter or a digit gives its initial. Any other stays whole: cut to its first character it
/// would read otherwise than where the name shows whole, as "&amp;" in a name that holds no tag would read "&".
bool hasInitial(std::string_view word)
{
    // The cast keeps the argument of `isalnum` in its valid range where `char` is signed. An empty
    // word, as two spaces in a row produce, is treated as a space and so has no initial.
    const auto first = static_cast<unsigned char>(word.empty() ? ' ' : word.front());
    // Bytes from 0x80 up begin a character outside ASCII and count as letters, without asking
    // `isalnum`.
    return first >= 0x80 || std::isalnum(first);
}

std::string shortName(std::string_view name)
{
    std::vector<std::string> words = split(name, " ");
    // The last word is never shortened: "First Middle Last" becomes "F M Last", and a name of one
    // word stays whole. Writing `index + 1` also avoids the wrap-around that `size() - 1` would
    // have on an empty list.
    for (std::size_t index = 0; index + 1 < words.size(); ++index) {
        if (hasInitial(words[index]))
            words[index] = substring(words[index], 0, 1);
    }
    return join(words, " ");
}

std::string title(const Value& player)
{
    Markup markup = inFont(ARIAL, Colour::BLACK, 14);
    markup.open("b").markupOrText(player["name"].text()).close().text("  ");
    return markup.openFont({DARK_GREY, 12}).raw(rich(player["defaultPosition"]) + " " + rich(player["team"])).str();
}

std::string keyFact(const Value& fact)
{
    Markup markup = inFont(ARIAL, Colour::BLACK, 12);
    // The break comes first because the facts follow the title, and one another, within one
    // paragraph.
    return markup.lineBreak().raw(rich(fact["key"])).text(":  ").openFont({GREY, 12}).raw(rich(fact["value"])).str();
}

std::string newsText(const Value& news)
{
    Markup markup;
    // Date, content and analysis may each be missing, and each brings its own breaks, so a missing
    // one leaves no gap where it would have stood.
    if (const std::string date = rich(news["date"]); !date.empty())
        markup = inFont(ARIAL, Colour::BLACK, 13).raw(date).lineBreak().lineBreak();

    markup.openFont({GREY, 12});
    if (const std::string content = rich(news["content"]); !content.empty())
        markup.raw(content).lineBreak();
    // The content already ended with a break, so this second one puts an empty line between it and
    // the analysis.
    if (const std::string analysis = rich(news["analysis"]); !analysis.empty())
        markup.lineBreak().openFont({ANALYSIS_COLOUR, 12}).raw(analysis);
    return markup.str();
}

std::string figureText(const Value& figure)
{
    Markup markup = inFont(CONDENSED, Colour::BLACK, 13);
    markup.raw(rich(figure["key"])).text(":  ").openFont({DARK_GREY, 13});
    // Without a value the key stands alone, and no break is added after it.
    if (const std::string value = rich(figure["value"]); !value.empty())
        markup.raw(value).lineBreak();
    return markup.str();
}

Value eventRow(const Value& key, const Value& value, Rgb textColour, Rgb background)
{
    const auto cell = [textColour](const Value& text) {
        return inFont(CONDENSED, textColour, 12).raw(rich(text)).str();
    };
    // `key` and `value` are the two cells; the members with a `$` carry the row's look.
    return Value::record({
        {"key", cell(key)},
        {"value", cell(value)},
        {"$colour", background},
        {"$lines", true},
        {"$renderer", RowLayouts::PROFILE_COLUMNS()},
    });
}

Value tableGrid(const Value& table)
{
    return table.isRecord() ? textGrid(table["tableHeader"], table["tableValues"]) : Value::list();
}

}  // namespace

void PlayerProfileRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId)
{
    JSONRequest::construct(serverRequestQueue, "getPlayerProfile");
    // The base class has to know the method before the request is aimed. The empty id stands until
    // a player is chosen.
    playerRequest("", leagueId);
}

void PlayerProfileRequest::playerRequest(std::string_view playerId, std::string_view leagueId)
{
    // The player asked for before is no longer wanted, and would come up in place of this one.
    disownEarlierSends();
    aim(JsonMembers().add("id", playerId).str(), leagueId);
}

Value PlayerProfileRequest::menu() const
{
    const Value sections = Value::list();
    for (const Value& section : data("menu"))
        sections.append(option(section["value"].text(), section["key"].text()));
    // A reply without a menu, or no reply yet, still leaves one section to choose.
    return sections.empty() ? sections.append(option("Overview", "overview")) : sections;
}

std::string PlayerProfileRequest::heading() const
{
    // Of the name as the overview shows it: a name that is markup gives the initials of its words, not of its tags.
    return shortName(plainText(data("name").text())) + " " + data("defaultPosition").text() + " " + data("team").text();
}

Value PlayerProfileRequest::summaryList() const
{
    Value listData = Value::list().append(summaryHeader());
    // A group without rows is left out together with its heading, so that no heading stands over
    // nothing.
    const auto addGroup = [&](std::string_view heading, const Value& rows) {
        if (!rows.empty())
            listData.append(heading).append(rows);
    };
    addGroup("Latest News", headline());
    addGroup("All Korbalt Fantasy Leagues", siteAggregateInfo());
    addGroup("Upcoming Events", upcomingEvents());
    return listData;
}

Value PlayerProfileRequest::summaryHeader() const
{
    Markup detail;
    // The title reads several members of the profile itself, so it is given the whole record and
    // not one field.
    detail.open("p").raw(title(response0Data()));
    for (const Value& fact : data("importantInfo"))
        detail.raw(keyFact(fact));

    return Value::list().append(Value::record({
        {"detail", detail.str()},
        {"icon", data("image").text()},
        {"$renderer", RowLayouts::PROFILE_HEADER()},
    }));
}

Value PlayerProfileRequest::headline() const
{
    Value rows = Value::list();
    // Only the first news item is shown here, with a layout of its own; `playerNews` lists them
    // all.
    if (const Value latest = data("playerNews")[0]; !latest.isNone())
        rows.append(Value::record({{"label", newsText(latest)}, {"$renderer", RowLayouts::NEWS_RENDERER()}}));
    return rows;
}

Value PlayerProfileRequest::siteAggregateInfo() const
{
    Value rows = Value::list();
    for (const Value& figure : data("siteAggregateInfo"))
        rows.append(Value::record({{"label", figureText(figure)}}));
    return rows;
}

Value PlayerProfileRequest::upcomingEvents() const
{
    const Value table = data("upcomingEvents");
    if (!table.isRecord())
        return {};

    const Value header = table["tableHeader"];
    // The column titles form the first row, in white on the header colour. They are there even
    // when the table lists no events, so the group then still appears in the summary.
    Value rows = Value::list().append(eventRow(header[0], header[1], Colour::WHITE, UPCOMING_HEADER_COLOUR));
    for (const Value& event : table["tableValues"])
        rows.append(eventRow(event["key"], event["value"], Colour::BLACK, UPCOMING_DATA_COLOUR));
    return rows;
}

Value PlayerProfileRequest::playerNews() const
{
    const Value rows = Value::list();
    for (const Value& news : data("playerNews"))
        rows.append(Value::record({{"label", newsText(news)}}));
    // Wrapped in an outer list because the result is grouped list data: one group, with no
    // heading.
    return Value::list().append(rows);
}

Value PlayerProfileRequest::statsHeaderAndData() const
{
    return tableGrid(data("stats"));
}

Value PlayerProfileRequest::gameLogHeaderAndData() const
{
    return tableGrid(data("gameLog"));
}

}  // namespace model
