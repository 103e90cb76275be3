#pragma once

#include "controller/shared/Flow.h"
#include "model/scoring/LiveScoringStatsPeriodRequest.h"

#include <optional>
#include <string>

namespace controller {

class FilterCollections;
class LeagueHomeFlow;

/// Live scores: the summary of all matchups and the detail of one, kept current while the Scoring tab is selected.
class LiveScoringFlow : public Flow {
public:
    void construct(Context* context, FilterCollections* filters, LeagueHomeFlow* home);

    /// Asks for a new view.
    void requestLiveScoringStatsPeriod();
    void liveScoringTeamChosen();
    void backToLiveSummary();
    void showFilter();

    /// The failure that the queue reports is one more of a run of failed polls, which the member has been told of.
    bool pollFailedAgain() const { return _request->failedAgain(); }

protected:
    void forgetLeague() override;

private:
    /// A matchup as the summary names it.
    struct Detail {
        std::string teamId;
        std::string matchId;
        std::string code;
    };

    /// The matchup of the summary's row that was tapped last.
    static Detail tappedMatchup();
    void openDetail(const Detail& detail);

    /// A new view of the member's choice; the flag tells a view the member asked for from one a poll asks for.
    void readyNewView(bool newView = true);
    void appReactivated();
    void doUpdateLiveScoringStatsPeriod();
    bool acceptReply();
    void newLiveScoringStatsPeriod();
    void refreshLiveScoringStatsPeriod();
    Value summary(bool newView) const;

    /// While a profile covers the summary, its latest rows wait for the return.
    void keepSummaryForReturn() const;
    void showLiveData(bool isNew) const;

    Weak<FilterCollections> _filters;
    Weak<LeagueHomeFlow> _home;
    Ref<LiveScoringStatsPeriodRequest> _request;

    /// The matchup whose detail is open, also while a new view is on its way.
    std::optional<Detail> _detail;
    /// The details of the chosen team and of its opponent, if it has one.
    Value _liveDetailLeft;
    Value _liveDetailRight;
};

}  // namespace controller
