#pragma once

#include "controller/shared/Grids.h"
#include "controller/shared/MessageWindow.h"
#include "model/league/MapRequest.h"
#include "model/transport/Requests.h"
#include "model/transport/ServerRequestQueue.h"

#include <string>
#include <vector>

namespace controller {

/// A fantasy team. Its name is plain text.
struct Team {
    std::string id;
    std::string name;
};

/// The roster's view type.
struct ViewType {
    static constexpr std::string_view STANDARD = "1";

    std::string key{STANDARD};
    std::string label{};
};

/// The league that is open.
struct League {
    std::string id;
    std::string sportId;

    /// The member's own team, and the one that is shown or acted for.
    Team defaultTeam;
    Team team;
    ViewType viewType;
};

/// The service's reference maps, each made anew for its batch.
struct ReferenceMaps {
    // Fetched at sign-in.
    Value leagueToSportId;
    Ref<MapRequest> sport;
    Ref<MapRequest> generalSport;
    Ref<MapRequest> liveScoringViewType;
    Ref<MapRequest> playerStatus;
    Ref<MapRequest> rosterViewType;
    Ref<MapRequest> position;
    Ref<MapRequest> statsScoringCategory;
    Ref<MapRequest> scoringCategory;
    Ref<MapRequest> claimRosterAction;
    Ref<MapRequest> menuItem;

    // Fetched for the sport of each league that is opened.
    Ref<MapRequest> statisticsType;
    Ref<MapRequest> fantasyItemStatus;
    Ref<MapRequest> scorerEventStatus;
};

/// What all flows share: the queue, the league, the reference maps, the message window and the data screen.
class Context : public EventDispatcher {
public:
    /// Another league is being opened or the session has ended: what was held for the old one is to be forgotten.
    static constexpr std::string_view LEAGUE_LEFT = "leagueLeft";
    /// The session goes on for another member: what the member before typed or chose is to be forgotten.
    static constexpr std::string_view MEMBER_CHANGED = "memberChanged";
    /// The rows of the mode on show stand for the service as it was before a change of them that it may have made: the
    /// read that went with the change brought nothing. They are to be read again.
    static constexpr std::string_view ROWS_OUTDATED = "rowsOutdated";

    void construct();

    /// Queues a request in place of the reads that are still waiting.
    void send(JSONRequest* request) const { queue->newRequest(request); }
    void append(JSONRequest* request) const { queue->newRequest(request, false); }

    /// `send`, for a request whose reply the screen on show waits for: the activity indicator turns until the latest
    /// such request has ended, whatever ends before it. A request that the queue drops unsent ends the wait too.
    void sendAndWait(JSONRequest* request);

    /// The same for a request that replaces the grids, which are hidden meanwhile, as is the filter button.
    void sendForGrids(JSONRequest* request);

    /// Nothing is waited for any more.
    void stopWaiting();

    /// The carrier, sent or about to be, holds a change whose outcome shows in the rows of the mode on show. Should the
    /// service not confirm it, those rows no longer stand for the service, and are to be read again; so too when the
    /// carrier comes back without the part of the read of those rows that goes with the change (`read`).
    void showsOutcomeInRows(JSONRequest* carrier, JSONRequest* read = nullptr);
    /// Whether a carrier of such a change for these rows has just ended without the service confirming it.
    bool unconfirmedIn(Grids::Content rows) const;

    /// A message, one that changes something on the service, and a batch of them, addressed to the league.
    Ref<JSONRequest> request(std::string_view method, std::string_view parameters = "") const;
    Ref<JSONRequest> change(std::string_view method, std::string_view parameters = "") const;
    Ref<Requests> batch(const Requests::Members& members) const;

    /// Makes it the team that is acted for, and names it in the header.
    void showTeam(const Team& team);

    void leaveLeague();

    Ref<ServerRequestQueue> queue;
    Ref<MessageWindow> messages;
    Grids grids;
    League league;
    ReferenceMaps maps;

private:
    void requestEnded(const Event& event);

    Weak<JSONRequest> _awaited;

    struct ChangeOfRows {
        Weak<JSONRequest> carrier;
        Grids::Content rows;
        Weak<JSONRequest> read;

        bool ended(const ServerRequestQueue& queue) const
        {
            const auto sent = carrier.lock();
            return !sent || !queue.holds(sent);
        }
    };
    bool outdatesRowsOnShow(const ChangeOfRows& change) const;

    /// Until their carriers end.
    std::vector<ChangeOfRows> _changesOfRows;
};

}  // namespace controller
