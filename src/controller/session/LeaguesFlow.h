#pragma once

#include "controller/shared/Flow.h"

namespace model {
class LeagueHistoryRequest;
class LoginRequest;
}  // namespace model

namespace controller {

class LeagueHomeFlow;

/// The league picker, the list of past leagues, and the opening of a league.
class LeaguesFlow : public Flow {
public:
    void construct(Context* context, LeagueHomeFlow* home);

    void showLeagues(const LoginRequest& reply);
    void forgetLeagues();
    void refreshLeagues();

    /// Acts on the row that was tapped in the picker or among the past leagues.
    void leagueSelected();
    void selectFirstLeague(const LoginRequest& reply);

protected:
    void forgetLeague() override;

private:
    /// A league to open. The names are plain text.
    struct Choice {
        std::string leagueId;
        std::string sportId;
        std::string name;
        std::string teamName;
        std::string sport;
    };

    void leaguesLoaded(const Event& event);
    void pastLeagueSelected();
    void doLeagueSelected(const Choice& choice);
    void requestMapsForSportId();
    void allRequestsComplete();
    void leagueHistory();
    bool pickerShowing() const;
    void leagueHistoryUpdate();
    void requestFailed();

    Weak<LeagueHomeFlow> _home;
    Ref<LeagueHistoryRequest> _leagueHistoryRequest;
    Ref<JSONRequest> _subMenuRequest;

    /// The reload of the league list under way; the picker holds no rows until it has been answered.
    Ref<JSONRequest> _leagueListRequest;

    /// The sport entries of the latest league list, and its rows in the picker.
    Value _sports;
    Value _leagueRows = Value::list();
    bool _awaitingHistory = false;
    /// The member's moves when the history was asked for.
    int _historyAskedAt = 0;
};

}  // namespace controller
