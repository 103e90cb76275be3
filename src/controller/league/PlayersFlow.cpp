/*
 * Lists the pool of players page by page in a single grid. Each request is built from the filters,
 * the search, the page number and the claim's drop parameters as they stand at that moment. The
 * reply's event then refreshes the team ids, redraws the grid and brings the filters up to date,
 * provided the pool is still the content wanted.
 */
#include "controller/league/PlayersFlow.h"

#include "base/Json.h"
#include "base/Markup.h"
#include "controller/shared/FilterCollections.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "model/transactions/ClaimDropRequest.h"
#include "views/data/DataGrids.h"
#include "views/filters/FilterPages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"

namespace controller {

void PlayersFlow::construct(Context* context, FilterCollections* filters, ClaimDropRequest* claim)
{
    Flow::construct(context);
    _filters = filters;
    _claim = Ref(claim);
    _playersRequest = make<PlayersRequest>(context->queue, "", "");
    _playersRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &PlayersFlow::playersUpdate);
}

Value PlayersFlow::selectedPlayer() const
{
    // The selected row is a number only, and would pick an unrelated player from this reply if
    // other content were on the screen.
    if (_context->grids.shown() != Grids::Content::PLAYERS)
        return {};
    return reply().scorer(Grids::selectedRow());
}

std::string PlayersFlow::parameters() const
{
    // The search member ends with a separator, and the drop's members start with one.
    JsonMembers members;
    // Stays empty while no filters are defined, so the spliced text then starts with the page
    // number.
    std::string search;
    if (_filters->defined(FilterCollections::PLAYERS)) {
        members.spliceJson(FilterPages::parameters(FilterCollections::PLAYERS));
        search = FilterPages::searchParameter("searchName");
    }
    const std::string page = JsonMembers().add("pageNumber", DataGrids::pageNumber()).str();
    return members.spliceJson(search + page + _claim->dropParameters()).str();
}

Ref<JSONRequest> PlayersFlow::readyPlayersRequest()
{
    _playersRequest->setMaps(_context->maps.playerStatus);
    // Page and filters are read here and not when the request is sent, so call this again after
    // either has changed.
    _playersRequest->newFilter(parameters(), _context->league.id);
    return _playersRequest;
}

void PlayersFlow::refreshPlayers()
{
    _context->sendForGrids(readyPlayersRequest());
}

void PlayersFlow::playersUpdate()
{
    // The indicator goes before the check below, so that a late reply for content no longer wanted
    // still takes it away.
    UI::hideActivityIndicator();
    if (Grids::wanted() != Grids::Content::PLAYERS)
        return;

    // Not every reply need carry the league's record; without it the ids already known are kept.
    if (const Value info = reply().jsonData()["data"]["leagueInfo"]; info.isRecord())
        _context->league.team.id = _context->league.defaultTeam.id = info["defaultTeamId"].text();

    fillGrid();
    if (_filters->defined(FilterCollections::PLAYERS))
        _filters->updatePlayersFilters(reply());
    SlideOutNavigation::filterButtonVisible(true);
}

void PlayersFlow::fillGrid()
{
    Grids& screen = _context->grids;
    // The signpost is plain text and the heading is markup, hence the escaping.
    screen.begin({
        .frozenColumns = 2,
        .alignWidths = false,
        .heading = reply().includeExtraInformation(escapeMarkup(SlideOutNavigation::signpost())),
    });
    const auto grid = screen.nextGrid("Players");
    grid->headerAndData(reply().headerAndData());
    grid->colours(white());
    screen.finish();
    // Colours single cells of the finished grid, the first and only one, on top of the white set
    // for its rows.
    DataGrids::colourCells(0, reply().byeColumn());
    Grids::showPage(reply().paginatedResultSet());
}

}  // namespace controller
