#include "controller/shared/Context.h"

#include "model/transport/ChangeRequest.h"
#include "views/data/DataGrids.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"

namespace controller {

void Context::construct()
{
    queue = make<ServerRequestQueue>(true);
    messages = make<MessageWindow>(queue);
}

void Context::sendAndWait(JSONRequest* request) const
{
    UI::showActivityIndicator();
    send(request);
}

void Context::sendForGrids(JSONRequest* request) const
{
    DataGrids::visible(false);
    SlideOutNavigation::filterButtonVisible(false);
    sendAndWait(request);
}

Ref<JSONRequest> Context::request(std::string_view method, std::string_view parameters) const
{
    return make<JSONRequest>(queue, method, parameters, ServerRequest::leagueQuery(league.id));
}

Ref<JSONRequest> Context::change(std::string_view method, std::string_view parameters) const
{
    return make<ChangeRequest>(queue, method, parameters, ServerRequest::leagueQuery(league.id));
}

Ref<Requests> Context::batch(const Requests::Members& members) const
{
    return make<Requests>(members, league.id);
}

void Context::showTeam(const Team& team)
{
    league.team = team;
    SlideOutNavigation::teamName(team.name);
}

void Context::leaveLeague()
{
    league = {};
    grids.invalidate();
    dispatchEvent(LEAGUE_LEFT);
}

}  // namespace controller
