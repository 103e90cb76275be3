#pragma once

#include "controller/shared/Flow.h"
#include "model/league/StandingsRequest.h"

#include <optional>

namespace controller {

/// The league's home: the standings, the live matchups and the latest threads of the forum.
class LeagueHomeFlow : public Flow {
public:
    void construct(Context* context);

    const StandingsRequest& reply() const { return *_standingsRequest; }

    /// The request, aimed at the league, for a batch.
    Ref<JSONRequest> readyRequest();
    void refreshStandings();
    void standingsRequestUpdate();

    /// The standings' entry for a data row: an empty record for a divider, and none outside the standings.
    Value teamAt(int grid, int row) const { return grid == 0 ? _combinedStandings[row] : Value(); }
    bool isForum(int grid) const { return grid == _forumGrid; }

    /// The thread in a data row of the forum's grid. The first row has none: it starts a new one.
    std::string threadAt(int row) const { return _standingsRequest->threadId(row - 1); }

protected:
    void forgetLeague() override;

private:
    void fillGrids();

    Ref<StandingsRequest> _standingsRequest;
    Value _combinedStandings;
    std::optional<int> _forumGrid;
};

}  // namespace controller
