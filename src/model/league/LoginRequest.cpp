/*
 * Sends the member's name and password by way of the standings request, and reads the leagues,
 * links and messages from the reply. The base class builds the request by calling `method` and
 * `theParameters`, which are overridden here, so both fields must be filled before its `construct`
 * runs. The readers go back to the reply on each call and keep nothing of their own.
 */
#include "model/league/LoginRequest.h"

#include "base/Json.h"
#include "base/Markup.h"
#include "base/Text.h"
#include "model/Replies.h"
#include "model/RichText.h"
#include "model/transport/Session.h"

namespace model {

namespace {

Value linkRow(std::string_view label, std::string_view flag)
{
    return Value::record({{"label", label}, {"subtitle", " "}}).set(flag, true);
}

}  // namespace

void LoginRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view username,
                             std::string_view password)
{
    _username = username;
    _password = password;
    guardPassword();
    StandingsRequest::construct(serverRequestQueue);
}

void LoginRequest::onStart()
{
    // Handed over again at the start, because the session that is current now need not be the one
    // that was current in `construct`.
    guardPassword();
    StandingsRequest::onStart();
}

void LoginRequest::guardPassword() const
{
    if (!_password.empty())
        Session::current()->password(_password);
}

std::string LoginRequest::method() const
{
    return "login";
}

std::string LoginRequest::credentails(std::string_view username, std::string_view password) const
{
    return JsonMembers(",").add("u", username).add("p", password).str();
}

std::string LoginRequest::theParameters() const
{
    return credentails(_username, _password);
}

Value LoginRequest::leagues() const
{
    Value listData = Value::list();
    for (const Value& group : data("leagues")) {
        const Value rows = Value::list();
        for (const Value& entry : group["leaguesTeams"]) {
            rows.append(Value::record({
                {"label", literalLabel(entry["league"].text())},
                {"subtitle", literalLabel(entry["team"].text())},
                {"sportId", group["sportId"].text()},
                {"leagueId", entry["leagueId"].text()},
                {"sport", group["sport"].text()},
            }));
        }
        // Headings and row lists alternate: a sport "Hockey" with the game type "Season" gives
        // "Hockey/Season", then the rows of that group.
        listData.append(group["sport"].text() + "/" + group["gameType"].text()).append(rows);
    }
    // The link rows go into this same list, as its last group, so this has to follow the loop.
    links(listData);
    return listData;
}

void LoginRequest::links(const Value& listData) const
{
    const Value rows = Value::list();
    if (const Value history = data("showHistoryLink"); !history.isNone())
        rows.append(linkRow(history.text(), "notYet"));
    if (const Value daily = data("showDailyGamesLink"); !daily.isNone())
        rows.append(linkRow(daily.text(), "daily"));

    const Value logout = data("showLogoutLink");
    // Any other link brings a logout row with it, even when the reply names none: a history link
    // alone gives two rows, the second labelled "Logout". With no link at all nothing is appended,
    // not even an empty group. The group has no heading before it.
    if (!logout.isNone() || !rows.empty())
        listData.append(rows.append(linkRow(logout.isNone() ? "Logout" : logout.text(), "logout")));
}

Value LoginRequest::leagueToSportIdMap() const
{
    Value sports = Value::record();
    for (const Value& group : data("leagues")) {
        for (const Value& entry : group["leaguesTeams"])
            sports.set(entry["leagueId"].text(), group["sportId"].text());
    }
    return sports;
}

std::string LoginRequest::firstLeagueId() const
{
    // Looks only at the first entry of the first group.
    return data("leagues")[0]["leaguesTeams"][0]["leagueId"].text();
}

std::string LoginRequest::noLeaguesMessage() const
{
    return data("noLeagues").text();
}

std::string LoginRequest::welcomeMessage() const
{
    const std::vector<std::string> lines = textsOf(data("welcomeMsg"));
    // Leaves before the font is opened, so that no message gives "" and not an empty piece of
    // markup.
    if (lines.empty())
        return "";
    return Markup().openFont({Colour::WHITE, 14}).raw(serviceMarkup(join(lines, "<br/><br/>"))).str();
}

}  // namespace model
