#include "standin/Service.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto MY_TEAM = "harbour-team-0";
constexpr auto RIVAL_TEAM = "harbour-team-1";

class StandIn : public testing::Test {
protected:
    // Needs no sign-in, as the user is named outright. The result is the method's bare data, and a
    // refusal can arrive as an exception.
    Json call(const std::string& method, const Json& data = Json::object(), const std::string& user = account::DEMO)
    {
        return service.call(user, league, method, data);
    }

    HttpResponse post(const std::string& method, const Json& data, const std::string& cookie = "")
    {
        // The doubled braces make a list of one message object. Passing {} as data sends null, not
        // an empty object.
        const Json body{{"msgs", Json::array({{{"method", method}, {"msgId", "ID"}, {"data", data}}})}};
        return service.answer({"POST", "/kolm/req", "leagueId=" + league, {{"Cookie", cookie}}, body.dump()});
    }

    HttpResponse signIn(const std::string& user)
    {
        return post("login", {{"u", user}, {"p", account::passwordOf(user)}});
    }

    // Keeps only the pair before the first semicolon: "a=b; Path=/" gives "a=b". A response that
    // sets no cookie gives "".
    static std::string cookieOf(const HttpResponse& response)
    {
        const auto header = std::ranges::find(response.headers, "Set-Cookie", &Headers::value_type::first);
        return header == response.headers.end() ? "" : header->second.substr(0, header->second.find(';'));
    }

    /// "status/position", or "" when the player is not on the demo account's roster.
    std::string placeOf(const std::string& playerId)
    {
        const Json roster = call("getTeamRosterInfo");
        for (const auto& group : roster["rosterDisplayMap"]) {
            for (const auto& status : group["value"]) {
                for (const auto& position : status["value"]) {
                    // The quotes are part of the search, so that "baseball-1" does not match
                    // "baseball-10".
                    if (position["value"].dump().find('"' + playerId + '"') != std::string::npos)
                        return textOf(status, "key") + "/" + textOf(position, "key");
                }
            }
        }
        return "";
    }

    // The first row of the player table. A claim takes that player off the top, so a test must
    // keep the id before it claims.
    std::string bestFreeAgent() { return call("getPlayerStats")["tableData"][0]["scorer"]["id"]; }

    Service service;
    std::string league = BASEBALL_LEAGUE;
};

TEST_F(StandIn, ChecksThePasswordTheCookieAndTheRole)
{
    // In turn: a wrong password, a locked account with its right password, a made-up cookie, and a
    // valid cookie whose user may not act for others.
    for (const auto& refused : {post("login", {{"u", account::DEMO}, {"p", "wrong"}}), signIn(account::LOCKED),
                                post("getLeagues", Json::object(), "KORBALT_REMEMBERS=forged"),
                                post("loginAs", {{"username", account::RIVAL}}, cookieOf(signIn(account::DEMO)))}) {
        EXPECT_THAT(refused.body, HasSubstr(R"("errors")"));
        EXPECT_EQ(cookieOf(refused), "");
    }

    const std::string staff = cookieOf(signIn(account::STAFF));
    const std::string rival = cookieOf(post("loginAs", {{"username", account::RIVAL}}, staff));
    EXPECT_EQ(Json::parse(post("getMenus", {}, staff).body)["data"]["leagueInfo"]["defaultTeamId"], MY_TEAM);
    // Acting as the rival gave a second cookie, and the staff cookie above still leads to its own
    // team.
    EXPECT_EQ(Json::parse(post("getMenus", {}, rival).body)["data"]["leagueInfo"]["defaultTeamId"], RIVAL_TEAM);
}

TEST_F(StandIn, AClaimAndADropShowOnTheRosterAndInTheHistory)
{
    const std::string claimed = bestFreeAgent();
    call("createClaimDrop", {{"claimScorerId", claimed}, {"dropScorerId", "baseball-0"}, {"fantasyTeamId", MY_TEAM}});

    // Status "2" with an empty position.
    EXPECT_EQ(placeOf(claimed), "2/");
    EXPECT_EQ(placeOf("baseball-0"), "");
    EXPECT_NE(bestFreeAgent(), claimed);
    EXPECT_EQ(call("getTransactionHistory")["txSetInfoList"][0]["txInfoList"][0]["scorerId"], claimed);
}

TEST_F(StandIn, AClaimBeyondTheLimitWaitsForTheOverride)
{
    // Uses up the limit, so that the next claim meets the prompt. The best free agent must then be
    // read again, as this one is taken.
    call("createClaimDrop", {{"claimScorerId", bestFreeAgent()}, {"fantasyTeamId", MY_TEAM}});
    const std::string claimed = bestFreeAgent();
    Json claim{{"claimScorerId", claimed}, {"fantasyTeamId", MY_TEAM}};

    // The prompt comes back as data, not as an exception, and nothing is claimed until the same
    // request is sent with the override.
    EXPECT_EQ(call("createClaimDrop", claim)["extraCode"], "PROMPT_FOR_OVERRIDE");
    EXPECT_EQ(placeOf(claimed), "");
    claim["override"] = true;
    call("createClaimDrop", claim);
    EXPECT_EQ(placeOf(claimed), "2/");
}

TEST_F(StandIn, ABidIsPendingUntilItIsCancelled)
{
    // Must come first, since each call below reads the league from this member.
    league = FOOTBALL_LEAGUE;
    const auto pending = [this] { return call("getPendingTransactions", {{"txType", "CLAIM"}})["tables"][0]["rows"]; };
    const Json before = pending();
    call("createClaimDrop",
         {{"claimScorerId", bestFreeAgent()}, {"fantasyTeamId", "ironwood-team-0"}, {"freeAgentBidAmount", 12.5}});

    const Json bid = pending().back();
    EXPECT_EQ(bid["cols"][2], "$12.5");
    call("changePendingClaimDetails", {{"txSetIdsToCancel", Json::array({bid["txSetId"]})}});
    // Compares the whole list with the one taken before the bid, so cancelling must leave no trace
    // in it.
    EXPECT_EQ(pending(), before);
}

TEST_F(StandIn, ALineupChangeIsKeptWholeOrNotAtAll)
{
    const auto change = [this](const Json& fieldMap) {
        return call("confirmOrExecuteTeamRosterChanges", {{"fantasyTeamId", MY_TEAM}, {"fieldMap", fieldMap}});
    };
    const Json benched{{"stId", "2"}, {"posId", ""}};

    // The second move is refused. The first is valid by itself, as the later call shows, yet it
    // must not be kept either. A refusal carries "textArray", while a change that is carried out
    // answers with nothing.
    EXPECT_TRUE(
        change({{"baseball-0", benched}, {"baseball-1", {{"stId", "1"}, {"posId", "SP"}}}}).contains("textArray"));
    EXPECT_EQ(placeOf("baseball-0"), "1/C");
    EXPECT_TRUE(change({{"baseball-0", benched}}).empty());
    EXPECT_EQ(placeOf("baseball-0"), "2/");
}

TEST_F(StandIn, OnlyThePartnerAcceptsATradeAndThenPlayersAndPicksMove)
{
    // The last two entries of a move are the giving and the receiving team: the player goes to the
    // rival, the pick comes back. Each move has more than two entries, so the braces make lists
    // and not objects.
    const Json moves{{"SC", "baseball-0", MY_TEAM, RIVAL_TEAM}, {"DP", "2027", "1", nullptr, "2", RIVAL_TEAM, MY_TEAM}};
    call("proposeTrade", {{"moves", moves}, {"comment", "Deal?"}});
    Json trade = call("getPendingTransactions", {{"txType", "TRADE"}}, account::RIVAL)["tradeInfoList"].back();
    // The method's name is taken from the actions offered to the rival. The proposer is refused
    // when calling that same method.
    const std::string accept = trade["availableActions"][0]["actionMethod"];
    EXPECT_EQ(trade["comment"], "Deal?");

    EXPECT_THROW(call(accept, {{"txSetId", trade["txSetId"]}}), std::runtime_error);
    call(accept, {{"txSetId", trade["txSetId"]}}, account::RIVAL);
    EXPECT_EQ(placeOf("baseball-0"), "");
    EXPECT_THAT(call("getTeamRosterInfo")["draftPicksData"].dump(), HasSubstr('"' + std::string(RIVAL_TEAM) + '"'));
    EXPECT_THAT(call("getPendingTransactions", {{"txType", "TRADE"}}).dump(), Not(HasSubstr("Deal?")));
}

TEST_F(StandIn, ANewThreadAndAQuotingReplyShowOnTheNextRead)
{
    call("postLeagueForumMsg", {{"content", "First"}, {"topic", "Rules"}});
    Json forum = call("getLeagueHomeInfo")["messageForum"];
    EXPECT_EQ(forum["tableValues"][1], Json({"Rules", "1", "Jun 18"}));
    // The table's first row is its header, so thread 0 belongs to row 1.
    EXPECT_EQ(forum["threadIds"].size(), forum["tableValues"].size() - 1);

    const Json thread = forum["threadIds"][0];
    // Messages come newest first. Within the next call this still yields "First", because it is
    // evaluated before the reply is posted.
    const auto newest = [&] { return call("getLeagueForumMsgs", {{"threadId", thread}})["messages"][0]; };
    call("postLeagueForumMsg", {{"content", "Second"}, {"threadId", thread}, {"quoteMsgId", newest()["id"]}});
    EXPECT_EQ(newest()["content"], "Second");
    EXPECT_EQ(newest()["quoteMsg"]["content"], "First");
}

TEST_F(StandIn, AChatPollBringsOnlyNewLinesMeantForTheReader)
{
    // Built before the two posts, so that both are newer than its timestamp. Only the private one,
    // addressed to another user, may then be missing.
    const Json poll{{"lastTimestamp", call("getLeagueChatMsgs")["chatMessages"].back()["timestamp"]}};
    call("postLeagueChatMsg", {{"text", "Secret"}, {"privateMsgUserIds", Json::array({"user2"})}}, account::RIVAL);
    call("postLeagueChatMsg", {{"text", "Hello"}}, account::RIVAL);

    Json lines = call("getLeagueChatMsgs", poll)["chatMessages"];
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0]["text"], "Hello");
}

TEST_F(StandIn, LiveScoresRiseWithEveryRead)
{
    for (const std::string id : {BASEBALL_LEAGUE, FOOTBALL_LEAGUE}) {
        league = id;
        // Starting at zero, the first total must already be positive.
        double last = 0;
        for (int read = 0; read < 5; ++read) {
            const double total =
                std::stod(textOf(call("getLiveScoringStats")["statsPerTeam"][id + "-team-0"]["ACTIVE"], "totalFpts"));
            EXPECT_GT(total, last) << id;
            last = total;
        }
    }
}

TEST_F(StandIn, AnOverrideWaitsForItsMethodAndARefusedMessageChangesNothing)
{
    const std::string cookie = cookieOf(signIn(account::DEMO));
    // Applies to one message only: the request for leagues passes by it, the first chat message
    // takes it, and the second goes through. The override for "getFaq" lasts until it is cleared.
    service.refuse("postLeagueChatMsg", "Closed");
    service.replace("getFaq", {.status = 503}, Times::Always);

    EXPECT_THAT(post("getLeagues", {}, cookie).body, Not(HasSubstr("Closed")));
    EXPECT_THAT(post("postLeagueChatMsg", {{"text", "Lost"}}, cookie).body, HasSubstr("Closed"));
    post("postLeagueChatMsg", {{"text", "Kept"}}, cookie);
    EXPECT_THAT(call("getLeagueChatMsgs").dump(), AllOf(HasSubstr("Kept"), Not(HasSubstr("Lost"))));
    // The refused message is counted too.
    EXPECT_EQ(service.messages("postLeagueChatMsg").size(), 2U);

    EXPECT_EQ(post("getFaq", {}).status, 503);
    EXPECT_EQ(post("getFaq", {}).status, 503);
    service.clearOverrides();
    EXPECT_EQ(post("getFaq", {}).status, 200);
}

TEST_F(StandIn, AReplyLostAfterTheChangeStillLeavesTheChangeMade)
{
    const std::string cookie = cookieOf(signIn(account::DEMO));
    service.answerNotJson("postLeagueChatMsg");
    // Parsing with exceptions off marks a bad body as discarded instead of throwing.
    EXPECT_TRUE(
        Json::parse(post("postLeagueChatMsg", {{"text", "Garbled"}}, cookie).body, nullptr, false).is_discarded());
    service.holdThenCut("postLeagueChatMsg");
    EXPECT_EQ(post("postLeagueChatMsg", {{"text", "Late"}}, cookie).delivery, Delivery::HeldThenCut);
    // Unlike the two overrides before it, a replaced answer stands in for the method itself, so
    // nothing is posted.
    service.replace("postLeagueChatMsg", {.status = 502});
    post("postLeagueChatMsg", {{"text", "Replaced"}}, cookie);
    EXPECT_THAT(call("getLeagueChatMsgs").dump(),
                AllOf(HasSubstr("Garbled"), HasSubstr("Late"), Not(HasSubstr("Replaced"))));
    // Leaves out the sign-in, so the three chat posts remain, in order. The direct call above is
    // not recorded as an exchange.
    const auto exchanges = service.exchanges(1);
    ASSERT_EQ(exchanges.size(), 3U);
    EXPECT_TRUE(exchanges[0].carriedOut);
    EXPECT_FALSE(exchanges[2].carriedOut);
}

TEST_F(StandIn, OneMemberOfABatchLeftOutLeavesTheOthersTheirParts)
{
    const std::string cookie = cookieOf(signIn(account::DEMO));
    service.leaveOut("getLeagueChatMsgs");
    // One request with two messages. Only the second loses its part of the reply, so the remaining
    // part has to be matched by its msgId, not by its position.
    const Json body{
        {"msgs", Json::array({{{"method", "postLeagueChatMsg"}, {"msgId", "0"}, {"data", {{"text", "Hi"}}}},
                              {{"method", "getLeagueChatMsgs"}, {"msgId", "1"}, {"data", Json::object()}}})}};
    const Json reply = Json::parse(
        service.answer({"POST", "/kolm/req", "leagueId=" + league, {{"Cookie", cookie}}, body.dump()}).body);

    ASSERT_EQ(reply["responses"].size(), 1U);
    EXPECT_EQ(reply["responses"][0]["msgId"], "0");
    EXPECT_THAT(call("getLeagueChatMsgs").dump(), HasSubstr("Hi"));
}

}  // namespace
}  // namespace standin
