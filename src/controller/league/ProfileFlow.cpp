/*
 * Opens a player's profile from a grid or from live scoring through one shared request. Asking
 * records where the member came from and how many moves had been made; the reply is shown only if
 * that count has not changed.
 */
#include "controller/league/ProfileFlow.h"

#include "base/Text.h"
#include "model/players/PlayerProfileRequest.h"
#include "views/data/DataGrids.h"
#include "views/roster/PlayerProfile.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"

namespace controller {

// An empty id has no profile either: "" and "#7" are refused, "123" is accepted.
bool ProfileFlow::hasProfile(std::string_view playerId)
{
    return !playerId.empty() && !contains(playerId, "#");
}

void ProfileFlow::construct(Context* context)
{
    Flow::construct(context);
    _profileRequest = make<PlayerProfileRequest>(context->queue);
    _profileRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &ProfileFlow::profileLoaded);
}

void ProfileFlow::forgetLeague()
{
    _profileRequest->forgetReply();
}

void ProfileFlow::showProfileFromGrid(std::string_view playerId)
{
    requestProfile(playerId, true);
}

void ProfileFlow::showProfileFromLiveScoring()
{
    requestProfile(LiveScoring::playerId(), false);
}

void ProfileFlow::requestProfile(std::string_view playerId, bool fromGrid)
{
    if (!hasProfile(playerId))
        return;

    // Kept until the reply comes, when start() is told which kind of screen the profile was opened
    // from.
    _fromGrid = fromGrid;
    if (fromGrid)
        DataGrids::saveSelection();

    _context->messages->showToast("player profile...");
    _profileRequest->playerRequest(playerId, _context->league.id);
    _context->sendAndWait(_profileRequest);
    // Taken after the request has been handed over, as the mark that profileLoaded() compares
    // with. If it is 7 and the count is still 7, the profile opens; at 8 the reply is dropped.
    _askedAt = Pages::moves();
}

void ProfileFlow::profileLoaded()
{
    // The member has gone on since, if only to come back, and the profile would return to what shows now.
    if (Pages::moves() != _askedAt)
        return;

    const PlayerProfileRequest& profile = *_profileRequest;
    PlayerProfile::menu(profile.menu());
    PlayerProfile::setPlayerProfileData(profile.heading(), profile.summaryList(), profile.playerNews(),
                                        profile.statsHeaderAndData(), profile.gameLogHeaderAndData());
    // The menu and the data are in place before the profile starts.
    PlayerProfile::start(_fromGrid);
    LiveScoring::buttonsVisible(false);
}

}  // namespace controller
