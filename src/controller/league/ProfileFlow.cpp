#include "controller/league/ProfileFlow.h"

#include "base/Text.h"
#include "model/players/PlayerProfileRequest.h"
#include "views/data/DataGrids.h"
#include "views/roster/PlayerProfile.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

namespace controller {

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

    _fromGrid = fromGrid;
    _mode = SlideOutNavigation::mode();
    _page = Pages::pages()->pageNumber();
    _detailsLeft = LiveScoring::detailsLeft();
    if (fromGrid)
        DataGrids::saveSelection();

    _context->messages->showToast("player profile...");
    _profileRequest->playerRequest(playerId, _context->league.id);
    _context->sendAndWait(_profileRequest);
}

void ProfileFlow::profileLoaded()
{
    // The member has gone on since, and the profile would return to where the member no longer is.
    if (SlideOutNavigation::mode() != _mode || Pages::pages()->pageNumber() != _page)
        return;
    if (!_fromGrid && LiveScoring::detailsLeft() != _detailsLeft)
        return;

    const PlayerProfileRequest& profile = *_profileRequest;
    PlayerProfile::menu(profile.menu());
    PlayerProfile::setPlayerProfileData(profile.heading(), profile.summaryList(), profile.playerNews(),
                                        profile.statsHeaderAndData(), profile.gameLogHeaderAndData());
    PlayerProfile::start(_fromGrid);
    LiveScoring::buttonsVisible(false);
}

}  // namespace controller
