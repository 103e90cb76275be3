#include "controller/shared/Context.h"

#include "model/transport/ChangeRequest.h"
#include "model/transport/ReadRequest.h"
#include "views/data/DataGrids.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace controller {

void Context::construct()
{
    queue = make<ServerRequestQueue>(true);
    // The queue tells of an end after it has moved on, so the request waited for is no longer held by then.
    queue->addEventListener(ServerRequest::REQUEST_COMPLETE, this, &Context::requestEnded);
    queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &Context::requestEnded);
    messages = make<MessageWindow>(queue);
}

void Context::sendAndWait(JSONRequest* request)
{
    _awaited = request;
    UI::showActivityIndicator();
    send(request);
}

void Context::requestEnded(const Event& event)
{
    // A carrier that failed as a whole has been told as unconfirmed, and its rows are seen to by then.
    const bool outdated = event.type() == ServerRequest::REQUEST_COMPLETE &&
                          std::ranges::any_of(_changesOfRows, [&](const ChangeOfRows& change) {
                              return change.ended(*queue) && outdatesRowsOnShow(change);
                          });
    std::erase_if(_changesOfRows, [&](const ChangeOfRows& change) { return change.ended(*queue); });
    // A late reply of a screen that was left leaves the indicator to the screen on show.
    if (const auto awaited = _awaited.lock(); !awaited || !queue->holds(awaited))
        stopWaiting();
    if (outdated)
        dispatchEvent(ROWS_OUTDATED);
}

/// The change's part came back and its read's did not, or was refused, so that the rows still on show, rather than a
/// refusal in their place, are those from before the change.
bool Context::outdatesRowsOnShow(const ChangeOfRows& change) const
{
    const auto read = change.read.lock();
    return read && !read->isOk() && change.rows != Grids::Content::NONE && grids.shown() == change.rows &&
           DataGrids::dataGrids()->visible();
}

void Context::stopWaiting()
{
    _awaited = nullptr;
    UI::hideActivityIndicator();
}

void Context::showsOutcomeInRows(JSONRequest* carrier, JSONRequest* read)
{
    _changesOfRows.push_back({carrier, Grids::wanted(), read});
}

/// Those whose carriers ended before are forgotten by then, so one that is no longer held has ended now.
bool Context::unconfirmedIn(Grids::Content rows) const
{
    return queue->error() == ServerRequest::NOT_CONFIRMED &&
           std::ranges::any_of(_changesOfRows,
                               [&](const ChangeOfRows& change) { return change.rows == rows && change.ended(*queue); });
}

void Context::sendForGrids(JSONRequest* request)
{
    DataGrids::visible(false);
    SlideOutNavigation::filterButtonVisible(false);
    sendAndWait(request);
}

Ref<JSONRequest> Context::request(std::string_view method, std::string_view parameters) const
{
    return make<ReadRequest>(queue, method, parameters, ServerRequest::leagueQuery(league.id));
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
    // The rows of another league, or of another member, are not those that a change still on its way was made on.
    _changesOfRows.clear();
    dispatchEvent(LEAGUE_LEFT);
}

}  // namespace controller
