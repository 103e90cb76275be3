/*
 * Answers the client's messages from fixtures and from leagues held in memory. A message goes
 * through carryOut, which deals with sign-in and account-wide requests itself and passes the rest
 * to a table of handlers, along with the sender's league and team. The Session carries the user
 * between these steps: signing in replaces it, and everything after that reads the new one.
 * Requests that cannot be granted end in a Refusal.
 */
#include "standin/Backend.h"

#include "standin/Fixtures.h"
#include "standin/league/Founding.h"
#include "standin/replies/Call.h"

#include <algorithm>

namespace standin {
namespace {

constexpr auto STAFF_ROLE = "05";
constexpr auto MEMBER_ROLE = "03";

Json pendingTransactions(const Call& call)
{
    // Any type other than "TRADE", even a missing one, is answered with claims.
    return call.text("txType") == "TRADE" ? pendingTrades(call) : pendingClaims(call);
}

// The handlers for requests inside a league. They do no membership check here: carryOut looks a
// method up only once it has a signed-in user, and calls it only with a league that the user
// belongs to.
const std::map<std::string, Json (*)(const Call&)>& leagueMethods()
{
    static const std::map<std::string, Json (*)(const Call&)> methods{
        {"getMenus", [](const Call&) { return fixture("replies").at("menus"); }},
        {"getLeagueHomeInfo", leagueHome},
        {"getTeamRosterInfo", teamRoster},
        {"confirmOrExecuteTeamRosterChanges", changeLineup},
        {"getPlayerStats", playerPool},
        {"getPlayerProfile", playerProfile},
        {"getLiveScoringStats", liveScoring},
        {"getClaimDropConfirmInfo", claimOptions},
        {"createClaimDrop", claimOrDrop},
        {"getPendingTransactions", pendingTransactions},
        {"changePendingClaimDetails", cancelClaims},
        {"proposeTrade", proposeTrade},
        {"acceptTrade", acceptTrade},
        {"rejectTrade", rejectTrade},
        {"cancelTrade", cancelTrade},
        {"getTransactionHistory", transactionHistory},
        {"getLeagueForumMsgs", forumThread},
        {"postLeagueForumMsg", postToForum},
        {"getLeagueChatMsgs", chatLines},
        {"postLeagueChatMsg", postToChat},
    };
    return methods;
}

// An unknown name throws the JSON library's own exception, not a Refusal, so both ways of signing
// in test a name with contains before they get here.
const Json& account(const std::string& user)
{
    return fixture("accounts").at(user);
}

Json rolesOf(const std::string& user)
{
    return account(user).value("roles", Json::array({MEMBER_ROLE}));
}

bool holds(const Json& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Membership goes by baseId, while a session picks a league by id. Leagues that share a baseId
// therefore all belong to an account that lists it once.
bool belongsTo(const std::string& user, const League& league)
{
    return holds(account(user).at("leagues"), league.baseId);
}

// An account has a single "team" value, which is looked up in whichever league is asked for, so it
// must be valid in all of that account's leagues.
const Team& teamOf(const std::string& user, const League& league)
{
    return league.teams.at(account(user).at("team"));
}

void signIn(Session& session, const std::string& user)
{
    // Thrown before the session changes, so a refused account leaves the previous user in place.
    if (account(user).contains("refusal"))
        throw Refusal(textOf(account(user), "refusal"));
    session.user = user;
    session.signedIn = true;
}

void signInWithPassword(Session& session, const Json& data)
{
    const std::string user = textOf(data, "u");
    // The contains test must come first, since account() throws for an unknown name. A wrong name
    // and a wrong password get the same answer.
    if (!fixture("accounts").contains(user) || account(user).at("password") != textOf(data, "p"))
        throw Refusal("The user name or password is incorrect.");
    signIn(session, user);
}

void signInAsAnother(Session& session, const std::string& user)
{
    // The role is that of the user before the switch. Afterwards the session has the other
    // member's roles, so a further switch needs that member to be staff.
    if (!holds(rolesOf(session.user), STAFF_ROLE))
        throw Refusal("Only staff may sign in as another member.");
    if (!fixture("accounts").contains(user))
        throw Refusal("That member does not exist.");
    signIn(session, user);
}

// Adds the sports, their groups and positions, and the clubs to a copy of the reference fixture.
// Records are keyed by id, so a position id that occurs in several groups keeps the name written
// last.
Json referenceMaps()
{
    Json maps = fixture("reference");
    for (const auto& sport : sports()) {
        maps["Sport"][sport.id] = {{"name", sport.name}, {"generalSportId", sport.id}};
        maps["GeneralSport"][sport.id] = {{"name", sport.name}, {"fantasyTeamDefaultLogo", sport.id + ".png"}};
        for (const auto& group : sport.groups) {
            maps["ScoringCategoryGroupType"][group.id] = {{"name", group.name}};
            for (const auto& position : group.positions)
                maps["Position"][position.id] = {{"name", position.name}, {"shortName", position.id}};
        }
    }
    for (const auto& club : clubs())
        maps["Team"][club.code] = {{"name", club.name}, {"shortName", club.code}};
    return maps;
}

Json referenceMap(const std::string& type)
{
    static const Json maps = referenceMaps();
    if (!maps.contains(type))
        throw Refusal("That reference type does not exist.");

    // A copy, so that the ids added below do not end up in the maps kept for later calls.
    Json records = maps.at(type);
    for (const auto& [id, record] : records.items())
        record["id"] = id;
    return {{"allObjs", records}};
}

}  // namespace

Backend::Backend() : _leagues(foundLeagues()) {}

Json Backend::carryOut(Session& session, const std::string& method, const Json& data, const std::string& origin)
{
    // The order of these tests decides who may ask: login, the FAQ and mail work without a user,
    // and everything below the check for an empty user needs one.
    if (method == "login") {
        signInWithPassword(session, data);
        return leagueList(session.user);
    }
    if (method == "getFaq")
        return {{"content", percentEncoded(fixtureText("faq.html"))}};
    if (method == "sendEmail" || method == "sendFeedback")
        return Json::object();

    if (session.user.empty())
        throw Refusal("You are not signed in.");
    if (method == "loginAs") {
        signInAsAnother(session, textOf(data, "username"));
        return leagueList(session.user);
    }
    if (method == "getLeagues")
        return leagueList(session.user);
    if (method == "getAllMyLeagues")
        return leagueHistory(session.user);
    if (method == "getRefObject")
        return referenceMap(textOf(data, "type"));

    // Tested before the league, so an unknown method is reported as such even when the session's
    // league is wrong as well.
    if (!leagueMethods().contains(method))
        throw Refusal("That method does not exist.");
    League* league = leagueOf(session);
    if (!league)
        throw Refusal("You are not a member of that league.");
    return leagueMethods().at(method)({*league, teamOf(session.user, *league), data, origin});
}

// Reads the session as it stands, so after a sign-in it gives the new user's roles and team. A
// user without a valid league still gets roles, but no default team.
Json Backend::envelope(const Session& session)
{
    Json members{{"data", Json::object()}};
    if (session.user.empty())
        return members;
    if (const League* league = leagueOf(session))
        members["data"]["leagueInfo"]["defaultTeamId"] = teamOf(session.user, *league).id;
    members["roles"] = rolesOf(session.user);
    return members;
}

Json Backend::leagueList(const std::string& user) const
{
    Json groups = Json::array();
    for (const auto& league : _leagues) {
        if (league.finished || !belongsTo(user, league))
            continue;
        const Json entry{{"league", league.name}, {"team", teamOf(user, league).name}, {"leagueId", league.id}};
        // Each league makes a group of its own with one entry, so two leagues in the same sport
        // give two groups. That is why the number of groups can stand for the number of leagues
        // below.
        groups.push_back({{"sport", league.sport->name},
                          {"gameType", league.gameType},
                          {"sportId", league.sport->id},
                          {"leaguesTeams", Json::array({entry})}});
    }
    if (groups.empty())
        return {{"noLeagues", "You are not in any league yet. Join or create one on the Korbalt web site."}};

    Json reply = fixture("replies").at("links");
    reply["leagues"] = groups;
    reply["singleLeagueOnly"] = groups.size() == 1;
    reply["roles"] = rolesOf(user);
    if (account(user).contains("welcomeMsg"))
        reply["welcomeMsg"] = account(user).at("welcomeMsg");
    return reply;
}

Json Backend::leagueHistory(const std::string& user) const
{
    // Sorted with the greatest year first, so 2021 comes before 2020. Finished leagues are
    // included here, unlike in leagueList.
    std::map<int, Json, std::greater<>> years;
    for (const auto& league : _leagues) {
        if (!belongsTo(user, league))
            continue;
        // The name goes inside markup, where a bare "<" or "&" would be read as part of it.
        const std::string label = R"(<font color="#033366" size="14">)" + escapedForMarkup(league.name) + "</font>";
        years[league.year()].push_back({{"text", label}, {"leagueId", league.id}, {"sportId", league.sport->id}});
    }

    Json groups = Json::array();
    for (const auto& [year, leagues] : years)
        groups.push_back({{"title", std::to_string(year)}, {"leagues", leagues}});
    return {{"leagueList", groups}};
}

// Gives null both for an unknown id and for a league that the user is not in, so callers cannot
// tell the two apart. The user must already be known, since belongsTo looks up the account. The
// pointer leads into _leagues, so changes made through it last.
League* Backend::leagueOf(const Session& session)
{
    const auto league = std::ranges::find(_leagues, session.leagueId, &League::id);
    return league != _leagues.end() && belongsTo(session.user, *league) ? &*league : nullptr;
}

}  // namespace standin
