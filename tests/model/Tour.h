#pragma once

#include "Answers.h"
#include "drive/Driver.h"
#include "model/league/ChatPostRequest.h"
#include "model/league/ChatRequest.h"
#include "model/league/CookieRequest.h"
#include "model/league/ForumRequest.h"
#include "model/league/LeagueHistoryRequest.h"
#include "model/players/PlayerProfileRequest.h"
#include "model/players/PlayersRequest.h"
#include "model/players/TeamRosterRequest.h"
#include "model/scoring/LiveScoringStatsPeriodRequest.h"
#include "model/transactions/ClaimDropRequest.h"
#include "model/transactions/PendingTradesRequest.h"
#include "model/transactions/PendingTransactionsRequest.h"
#include "model/transactions/ProposeTradeRequest.h"
#include "model/transactions/TransactionHistoryRequest.h"
#include "model/transactions/UndoTransactionsRequest.h"
#include "model/transport/ChangeRequest.h"
#include "model/transport/Requests.h"
#include "standin/Service.h"

namespace model {

/// Runs every request against the stand-in service, and remembers each reply with the way to read it.
struct Tour {
    /// Gives a list of adapter results.
    using Reader = std::function<Value()>;

    struct Exchange {
        Ref<JSONRequest> request;
        std::string reply;
        Reader read;
    };

    void send(JSONRequest* request)
    {
        // The queue is given a plain pointer, while the caller's Ref keeps the request alive. Even
        // a temporary from make() lasts until send() returns.
        queue->newRequest(request);
        driver.settle();
        EXPECT_EQ(queue->error(), "") << request->method();
    }

    void fetch(const Ref<JSONRequest>& request, const Reader& read)
    {
        send(request);
        // The raw reply is kept as text, so a test can parse and alter it without touching what
        // the adapter holds.
        exchanges.push_back({request, request->dataString(), read});
        for (const Value& result : read())
            EXPECT_TRUE(result.isText() ? result.flag() : !result.empty()) << request->method() << toJson(read());
    }

    Ref<MapRequest> mapOf(std::string_view type)
    {
        const auto map = make<MapRequest>(queue, type, sportId);
        // The map request travels inside a Requests batch, which carries the league. It needs
        // sportId, so openLeague() has to come first.
        send(make<Requests>(Requests::Members{map}, league));
        EXPECT_FALSE(map->map().empty()) << type;
        return map;
    }

    void tour(const std::string& leagueId)
    {
        league = leagueId;
        // The certificate file and the host must be set before openLeague() sends the first
        // request.
        setenv("KORBALT_CA_FILE", service.caFile().c_str(), 1);
        ServerRequest::serverDomain(service.host());
        openLeague();
        readPlayers();
        makeTransactions();
        followScores();
        converse();
    }

    void openLeague()
    {
        login = make<LoginRequest>(queue, standin::account::WELCOME, standin::account::passwordOf("welcome"));
        fetch(login, [this] {
            return Value::list({login->leagues(), login->welcomeMessage(), login->firstLeagueId()});
        });
        // The login reply maps each league to its sport, and mapOf() relies on this value from
        // here on.
        sportId = login->leagueToSportIdMap()[league].text();
        send(make<CookieRequest>(queue, ServerRequest::cookie(), ServerRequest::cookieHost()));

        const auto past = make<LeagueHistoryRequest>(queue);
        past->newLeagueId(league);
        fetch(past, [past] { return past->listData(); });

        home->standingsRequest(league);
        fetch(home, [this] {
            home->extractColours();
            return Value::list(
                {home->headerAndData(), home->liveScoringGrid(), home->forumHeaderAndData(), home->ownTeamIds()});
        });
        team = home->ownTeamIds()[0].text();
    }

    void readPlayers()
    {
        roster = make<TeamRosterRequest>(queue, "1", league);
        // The maps must be in place before fetch(), which reads the adapter at once: without a
        // status map the roster grid is empty.
        roster->setMaps(mapOf(MapRequest::PLAYER_STATUS), mapOf(MapRequest::STATISTICS_TYPE));
        roster->positionMap(mapOf(MapRequest::POSITION_TYPE)->map());
        roster->statusMap(mapOf(MapRequest::FANTASY_ITEM_STATUS_TYPE)->map());
        fetch(roster, [this] {
            // These two are called outside the list, so they run on each read without having to
            // return anything.
            roster->rowColours(0);
            roster->salariesGrid();
            return Value::list({roster->headerAndData(0), roster->matchingPlayers(0, 0),
                                roster->playerAndPositions(0, 0), roster->draftPicksPerYearData(),
                                roster->draftPicksHeaderAndData(), roster->period(), roster->statsTypes(),
                                roster->myTeamsData(), roster->allTeamsData(team), roster->seasonOrProjections(),
                                roster->statisticsTimeframeTypes()});
        });
        // No edit has been made to the roster, so this sends the line-up as it stands.
        send(make<ChangeRequest>(queue, "confirmOrExecuteTeamRosterChanges",
                                 roster->movePlayersData(0, team, roster->displayedPeriod()),
                                 ServerRequest::leagueQuery(league)));

        pool = make<PlayersRequest>(queue, "", league);
        fetch(pool, [this] {
            return Value::list({pool->headerAndData(), pool->statusOrTeamList(), pool->selectedStatusOrTeamValue(),
                                pool->selectedPosOrGroupValue(), pool->includeExtraInformation("Pool"),
                                pool->goBackDays()});
        });

        const auto profile = make<PlayerProfileRequest>(queue);
        // The profile is that of the player in the roster's first row, so that row must not be an
        // empty place.
        profile->playerRequest(roster->playerId(0, 0), league);
        fetch(profile, [profile] {
            return Value::list({profile->menu(), profile->heading(), profile->summaryList(), profile->playerNews(),
                                profile->statsHeaderAndData(), profile->gameLogHeaderAndData()});
        });
    }

    void makeTransactions()
    {
        const auto trade = make<ProposeTradeRequest>(queue);
        // The quotes and the ampersand in the message test its way out through JSON and back,
        // which the check on the pending trades below completes.
        trade->newProposeTrade(league, team, roster->allTeamsData(team)[0]["key"].text(), {roster->playerId(0, 1)}, {},
                               {}, {}, "\"A&B\"");
        send(trade);
        const auto trades = make<PendingTradesRequest>(queue, league);
        fetch(trades, [trades] { return trades->allHeaderAndData(); });
        EXPECT_THAT(toJson(trades->allHeaderAndData()), HasSubstr("A&"));

        const auto claim = make<ClaimDropRequest>(queue);
        claim->startPlayersClaimDropMove(pool->scorer(0)["id"].text(), "In", team, league);
        claim->requestConfirmFromTeamRoster(roster->playerId(0, 0), "Out");
        fetch(claim, [claim] { return claim->asFilterGrouped(true); });
        // A league with free agent bidding needs an amount with the claim; others get an empty
        // string. Only the return value matters here, as the next send() comes after
        // cancelRequest().
        EXPECT_TRUE(claim->actionRequest(pool->faBidding() ? json("'freeAgentBidAmount':1") : ""));
        claim->cancelRequest();
        send(claim);

        const auto claims = make<PendingTransactionsRequest>(queue, league);
        // Pending claims are read and undone only in a bidding league. Row 0 is undone after the
        // fetch, so the recorded reply still holds it.
        if (pool->faBidding()) {
            fetch(claims, [claims] {
                return Value::list({claims->headerAndData(0), claims->name(0), claims->toTxSetIds({{0}})});
            });
            send(make<UndoTransactionsRequest>(queue, claims->toTxSetIds({{0}}), league));
        }

        const auto history = make<TransactionHistoryRequest>(queue);
        history->newLeagueId(league, 1);
        fetch(history, [history] { return Value::list({history->headerAndData()[1], history->paginatedResultSet()}); });
    }

    void followScores()
    {
        const auto live = make<LiveScoringStatsPeriodRequest>(queue, 20);
        live->setMaps(login->leagueToSportIdMap(), mapOf(MapRequest::SCORING_CATEGORY_GROUP_TYPE)->map(),
                      mapOf(MapRequest::SPORT)->map(), mapOf(MapRequest::GENERAL_SPORT)->map(), home->teamLogoIdMap());
        const Value colours = mapOf(MapRequest::SCORER_EVENT_STATUS)->map();
        // The view must be opened before it can be refreshed, because a refresh takes its client
        // id from the open view. Both rounds use the same object, so the second also tests merging
        // into kept data.
        for (const bool newView : {true, false}) {
            live->liveScoringStatsPeriodRequest(league, newView, "", colours);
            fetch(live, [this, live] {
                const Value summary = live->liveSummary(true, home->ownTeamIds());
                const std::string code = summary[0][0]["code"].text();
                const Value detail = live->liveDetail(summary[0][0]["teamId"].text(), code);
                // Both columns come from the detail of one team here, its lists at 1 and 3, not
                // from two opposing teams.
                return Value::list({summary, live->heading(), live->leagueIdToLogoURL(league),
                                    live->detailHeading(code), live->toTwoColumns(detail[1], detail[3]),
                                    live->twoColumnColourLegend()});
            });
        }
    }

    void converse()
    {
        const auto forum = make<ForumRequest>(queue);
        forum->newThread(home->threadId(1), league);
        fetch(forum, [forum] { return forum->threadList(); });

        const auto post = make<ChatPostRequest>(queue);
        // The text holds characters that are special in markup or JSON. When read back, the angle
        // bracket and ampersand must be escaped for markup, while the quote and backslash must be
        // plain again.
        post->sendMessage(escapeJson("<\"&\\"), "", league);
        send(post);
        const auto chat = make<ChatRequest>(queue);
        chat->newChat(league);
        fetch(chat, [chat] { return chat->chatToData().append(chat->messageText()); });
        EXPECT_THAT(chat->messageText(), HasSubstr("&lt;\"&amp;\\"));
    }

    // Members are destroyed in reverse order, so the exchanges, requests and queue go before the
    // driver and the service. The queue must also stay above home, which is built with it.
    standin::Service service;
    drive::Driver driver;
    Ref<ServerRequestQueue> queue = make<ServerRequestQueue>(true);
    Ref<StandingsRequest> home = make<StandingsRequest>(queue);
    Ref<LoginRequest> login;
    Ref<TeamRosterRequest> roster;
    Ref<PlayersRequest> pool;
    std::string league;
    std::string sportId;
    std::string team;
    std::vector<Exchange> exchanges;
};

/// Keeps the first two items of every list of records, since each of the rest reads as they do.
inline void shorten(const Value& value)
{
    // Only the first item decides whether this is a list of records. Lists of plain values, such
    // as [7, 30, 60], keep their full length, since their items may be matched by position with
    // another list.
    if (value.isList() && value.size() > 2 && value[0].isRecord())
        value.resize(2);
    for (const Value& item : value)
        shorten(item);
    for (const auto& [key, member] : value.members())
        shorten(member);
}

}  // namespace model
