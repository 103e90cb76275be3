#pragma once

#include "controller/shared/Flow.h"
#include "model/players/PlayersRequest.h"

namespace controller {

class ClaimFlow;
class FilterCollections;

/// The pool of players, page by page.
class PlayersFlow : public Flow {
public:
    void construct(Context* context, FilterCollections* filters);

    /// While the transaction in progress holds a player to drop, the pool is listed against him.
    void listAgainst(ClaimFlow* claims);

    const PlayersRequest& reply() const { return *_playersRequest; }

    /// The `id` and `name` of the player in the selected row; none unless the pool is what is shown.
    Value selectedPlayer() const;

    /// The request, aimed at the page and the filters in force, for a batch.
    Ref<JSONRequest> readyPlayersRequest();
    void refreshPlayers();
    void playersUpdate();

protected:
    void forgetLeague() override { _playersRequest->forgetReply(); }

private:
    std::string parameters() const;
    void fillGrid();

    Weak<FilterCollections> _filters;
    Weak<ClaimFlow> _claims;
    Ref<PlayersRequest> _playersRequest;
};

}  // namespace controller
