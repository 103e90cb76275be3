/*
 * Takes a line-up move from the choice of a place to the service's answer. The places are listed
 * from the roster's reply, and the chosen one goes to `LineUpMove`, which changes the grid and
 * that reply on the client. Apply sends what the reply then holds, and `_change` marks that change
 * as under way until an answer or a failure clears it. Either end may read the roster again.
 */
#include "controller/transactions/LineUpFlow.h"

#include "base/Markup.h"
#include "base/Text.h"
#include "controller/league/RosterFlow.h"
#include "controller/transactions/LineUpMove.h"
#include "model/Replies.h"
#include "model/RichText.h"
#include "model/transport/Changes.h"
#include "theme/Styles.h"
#include "views/data/DataGrids.h"
#include "views/filters/FilterPages.h"
#include "views/shell/SlideOutNavigation.h"

#include <utility>

namespace controller {

namespace {

constexpr std::string_view MOVE_LIST = "movePlayers";
constexpr int HEADING_ROWS = 1;

}  // namespace

void LineUpFlow::construct(Context* context, RosterFlow* roster)
{
    Flow::construct(context);
    _roster = roster;
    // The queue reports the failure of other requests here too, so the handler has to find out
    // whether the change was the one that failed.
    context->queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &LineUpFlow::requestFailed);
}

void LineUpFlow::movePlayer()
{
    if (_roster->selectedPlayerId().empty())
        return;

    TeamRosterRequest& roster = _roster->reply();
    const Value targets = roster.matchingPlayers(Grids::selectedGrid(), Grids::selectedRow());
    if (targets.empty())
        return _context->messages->popUpMessage(serviceMarkup(roster.response0Data()["noSlotsAvailableText"].text()));

    // The colours are taken before the heading goes in, so that they are those of the places
    // alone.
    FilterPages::colours(TeamRosterRequest::extractColours(targets));
    const std::string heading = Markup().raw(Styles::WHITE14).text(_roster->selectedPlayerName()).str();
    targets.insert(0, Value::record({{"label", heading}}));
    FilterPages::define(MOVE_LIST, FilterPages::LIST_MODE, targets, false, HEADING_ROWS);
    FilterPages::display(MOVE_LIST);
    _placesListed = true;
}

void LineUpFlow::doPlayerMove()
{
    const Value target = FilterPages::row();
    // The exchange stands first so that the flag falls even when a later check refuses: a second
    // tap on the same list does nothing.
    if (!std::exchange(_placesListed, false) || !target.has("rowIndex") || _roster->selectedPlayerId().empty())
        return;

    SlideOutNavigation::moveMode();
    DataGrids::gridHeading(SlideOutNavigation::signpost());
    DataGrids::doLayout();
    LineUpMove(_roster->reply(), target).perform();
}

void LineUpFlow::applyMoveAndUpdate()
{
    _change = _context->change(
        changes::LINE_UP,
        _roster->reply().movePlayersData(Grids::selectedGrid(), _roster->shownTeamId(), _roster->shownPeriod()));
    _change->addEventListener(ServerRequest::DATA_UPDATED, this, &LineUpFlow::movePlayerComplete);
    _context->showsOutcomeInRows(_change);
    _context->sendAndWait(_change);
}

void LineUpFlow::movePlayerComplete(const Event& event)
{
    const auto change = event.target<JSONRequest>();
    // An earlier change may be answered after a later one was sent. Its outcome is still told, but
    // `_change` goes on naming the later one.
    if (change == _change)
        _change = nullptr;
    // The outcome is told before the roster is asked for, since `outcomeAwaits` ties that read to
    // an outcome already given.
    showOutcome(*change);
    if (reloadRoster())
        _context->messages->outcomeAwaits(&_roster->reply());
}

void LineUpFlow::showOutcome(const JSONRequest& change) const
{
    // An invalid reply without an error text comes here as well, with an empty reason.
    if (!change.valid() || !change.errorMessage().empty())
        return _context->messages->popUpError(change.errorMessage());

    const Value response = change.response0Data()["textArray"]["transactionResponse"];
    if (!response.isRecord())
        return _context->messages->tellOutcome("Move Completed", MessageWindow::Telling::TOAST);

    // The general message leads and the details follow: "A" with details "B" and "C" reads "A B
    // C".
    std::vector<std::string> texts = textsOf(response["detailMessages"]);
    texts.insert(texts.begin(), response["genericMessage"].text());
    _context->messages->tellOutcome(serviceMarkup(join(texts, " ")), MessageWindow::Telling::MESSAGE);
}

void LineUpFlow::requestFailed()
{
    if (!_change || _context->queue->holds(_change))
        return;

    _change = nullptr;
    // One that the service may have made has its rows read again as every such change has.
    if (_context->queue->error() != ServerRequest::NOT_CONFIRMED)
        reloadRoster();
}

/// The grids show what the member asked for, which need not be what the service made of it. Moves that the member has
/// begun since are kept for their own Apply, which reads the roster again.
bool LineUpFlow::reloadRoster() const
{
    if (Grids::wanted() != Grids::Content::ROSTER || SlideOutNavigation::mode() == SlideOutNavigation::MOVE_PLAYER_MODE)
        return false;

    _context->grids.invalidate();
    _roster->anotherTeamRoster();
    return true;
}

}  // namespace controller
