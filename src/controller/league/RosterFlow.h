#pragma once

#include "controller/shared/Flow.h"
#include "model/players/TeamRosterRequest.h"

namespace controller {

class FilterCollections;
class LeagueHomeFlow;

/// A team's roster: on the Team tab, opened from the standings, or as a step of the trade wizard.
class RosterFlow : public Flow {
public:
    /// What has been picked on a roster for a trade.
    struct Picks {
        std::vector<std::string> playerIds;
        std::vector<std::string> draftInfo;
    };

    void construct(Context* context, FilterCollections* filters, LeagueHomeFlow* home);

    /// Line-up moves edit its slots.
    TeamRosterRequest& reply() const { return *_teamRosterRequest; }

    /// Whose roster the grids hold, whichever team has become the current one since, and for which period.
    const std::string& shownTeamId() const { return _shownTeamId; }
    const std::string& shownPeriod() const { return _shownPeriod; }

    /// Of the player in the selected row; "" unless a roster is what is shown.
    std::string selectedPlayerId() const;
    std::string selectedPlayerName() const;

    /// The rows that are picked now, as the reply that filled the grids named them, and those that were picked when the
    /// wizard left the member's own roster.
    Picks picks() const;
    const Picks& offeredPicks() const { return _offeredPicks; }

    /// The request, aimed at the team and the filters in force, for a batch.
    Ref<JSONRequest> readyTeamRosterRequest();
    void anotherTeamRoster();

    /// Opens the roster of an entry of the standings. A divider's does nothing.
    void openTeam(const Value& entry);

    void teamRosterRequestUpdate();
    void arrowForward() { showPeriod(reply().periodIndex() + 2); }
    void arrowBack() { showPeriod(reply().periodIndex()); }
    void showIllegalRosterMsgs();

protected:
    void forgetLeague() override;

private:
    bool isShown() const;
    /// The team whose rows the roster on its way is to show; "" when it shows none.
    std::string askedTeamId() const;
    std::string rosterParameters();
    void readyTeamRosterProposeTrade();
    void tradeRosterUpdate();
    void requestFailed();
    void offerTeams(std::string_view headingKey, const Value& teams) const;
    void showRoster(const std::string& heading, Rgb headingBackground);
    void showHeader(bool trading) const;
    void showPeriod(int number);

    Weak<FilterCollections> _filters;
    Weak<LeagueHomeFlow> _home;
    Ref<TeamRosterRequest> _teamRosterRequest;
    std::string _shownTeamId;
    std::string _shownPeriod;
    /// What the rows shown stand for; replies that came after them do not rename them.
    TradeRows _shownRows;
    Picks _offeredPicks;
    /// The trade wizard waits for the teams to trade with.
    bool _awaitingPartners = false;
};

}  // namespace controller
