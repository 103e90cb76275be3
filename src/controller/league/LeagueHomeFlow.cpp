/*
 * Fetches a league's standings and spreads the one reply over up to three grids: the standings,
 * the live matchups and the forum. A refresh hides the grids and sends the request; the reply's
 * event then sets the team ids, keeps the standings' entries for teamAt() and redraws. The forum's
 * place is worked out on each fill, because the matchups above it may be absent.
 */
#include "controller/league/LeagueHomeFlow.h"

#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "model/RichText.h"
#include "views/data/DataGrids.h"
#include "views/shell/SlideOutNavigation.h"

namespace controller {

void LeagueHomeFlow::construct(Context* context)
{
    Flow::construct(context);
    _standingsRequest = make<StandingsRequest>(context->queue);
    _standingsRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &LeagueHomeFlow::standingsRequestUpdate);
}

void LeagueHomeFlow::forgetLeague()
{
    _standingsRequest->forgetReply();
    _combinedStandings = {};
    // Without a value here isForum() is false for every grid number.
    _forumGrid.reset();
}

Ref<JSONRequest> LeagueHomeFlow::readyRequest()
{
    _standingsRequest->standingsRequest(_context->league.id);
    return _standingsRequest;
}

void LeagueHomeFlow::refreshStandings()
{
    DataGrids::visible(false);
    _context->sendAndWait(readyRequest());
}

void LeagueHomeFlow::standingsRequestUpdate()
{
    // The reply may come after the member has gone on to other content, and must not be drawn over
    // it.
    if (Grids::wanted() != Grids::Content::LEAGUE_HOME)
        return;

    if (const std::string error = reply().errorMessage(); !error.empty()) {
        _context->messages->popUpError(error);
        _context->grids.reveal();
        return;
    }

    League& league = _context->league;
    // The id is looked up by the default team's name and goes to both teams, so the current team's
    // id falls back to the default's.
    league.team.id = league.defaultTeam.id = reply().searchTeamId(league.defaultTeam.name);
    _combinedStandings = reply().allTeams();
    fillGrids();
    SlideOutNavigation::standingsMode();
}

void LeagueHomeFlow::fillGrids()
{
    const Value data = reply().response0Data();
    const Value forum = reply().forumHeaderAndData();
    // Grids count from 0, so the number of grids above the forum is also its index: 2 out of three
    // grids with matchups, 1 out of two without.
    const int gridsAboveForum = reply().hasMatchups() ? 2 : 1;
    _forumGrid = forum.isNone() ? std::nullopt : std::optional(gridsAboveForum);

    Grids& screen = _context->grids;
    screen.begin({
        .grids = gridsAboveForum + (_forumGrid ? 1 : 0),
        .heading = serviceLabel(data["lineupLockReminder"].text()),
    });
    const auto add = [&screen](std::string_view title, const Value& rows, const Value& colours) {
        const auto grid = screen.nextGrid(title);
        grid->headerAndData(rows);
        grid->colours(colours);
    };
    add("Standings", reply().headerAndData(), colourList(reply().extractColours()));
    if (reply().hasMatchups())
        add(reply().liveScoringTitle(), reply().liveScoringGrid(), white());
    if (_forumGrid)
        add(data["messageForum"]["tableCaption"].text(), forum, white());
    Grids::showStatus("");
    screen.finish();

    // The bands take their places and sizes from the rows as they have been laid out.
    DataGrids::selectDataGrid(0);
    DataGrids::standingsDividers(reply().partKeyPositions(), reply().partKeys());
}

}  // namespace controller
