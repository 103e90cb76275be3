#pragma once

#include "base/Ref.h"
#include "controller/Namespace.h"

namespace controller {

class ChatFlow;
class ClaimFlow;
class FilterCollections;
class ForumFlow;
class HelpFlow;
class LeagueHomeFlow;
class LeaguesFlow;
class LineUpFlow;
class LiveScoringFlow;
class PlayersFlow;
class ProfileFlow;
class ReportFlow;
class RosterFlow;
class SessionFlow;
class TradeFlow;
class TransactionsFlow;

/// The one instance of each flow, owned by the controller, for those who choose between them. A flow itself knows only
/// the few siblings that it needs, and those weakly.
struct Flows {
    Ref<FilterCollections> filters;
    Ref<LeagueHomeFlow> home;
    Ref<LeaguesFlow> leagues;
    Ref<SessionFlow> session;
    Ref<PlayersFlow> players;
    Ref<RosterFlow> roster;
    Ref<LiveScoringFlow> liveScoring;
    Ref<ProfileFlow> profile;
    Ref<ClaimFlow> claims;
    Ref<LineUpFlow> lineUp;
    Ref<TransactionsFlow> transactions;
    Ref<TradeFlow> trade;
    Ref<ForumFlow> forum;
    Ref<ChatFlow> chat;
    Ref<HelpFlow> help;
    Ref<ReportFlow> reports;
};

}  // namespace controller
