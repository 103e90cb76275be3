/*
 * Requests a team's roster and fills the grids with it, for the Team tab, for a team opened from
 * the standings and for the steps of the trade wizard. One request serves all of these, so each
 * reply is checked against the content wanted and, in the wizard, against the step and its team
 * before it is drawn. What the grids hold is remembered apart from the reply, because a newer
 * reply may arrive without being drawn. The wizard also keeps the member's offer while it waits
 * for the list of trading partners.
 */
#include "controller/league/RosterFlow.h"

#include "base/Json.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "controller/league/LeagueHomeFlow.h"
#include "controller/league/RosterGrids.h"
#include "controller/shared/FilterCollections.h"
#include "model/RichText.h"
#include "views/data/DataGrids.h"
#include "views/filters/FilterPages.h"
#include "views/messages/MessageList.h"
#include "views/roster/ProposeTrade.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/pages/UIPages.h"

namespace controller {

namespace {

constexpr double TEAM_HEADING_SIZE = 12;

// Takes the members by value, so the caller's own set does not gain the stamp.
std::string stamped(JsonMembers members)
{
    return members.add("lastModified", JSONRequest::LAST_MODIFIED).str();
}

bool isTrading()
{
    // Goes by the content wanted, not the content shown, so it already holds while the first trade
    // roster is on its way.
    return Grids::wanted() == Grids::Content::TRADE_ROSTER;
}

}  // namespace

void RosterFlow::construct(Context* context, FilterCollections* filters, LeagueHomeFlow* home)
{
    Flow::construct(context);
    _filters = filters;
    _home = home;
    _teamRosterRequest = make<TeamRosterRequest>(context->queue, ViewType::STANDARD, "");
    _teamRosterRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &RosterFlow::teamRosterRequestUpdate);
    // This listens to the whole queue, so failures of other requests arrive too; requestFailed()
    // has to sort them out.
    context->queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &RosterFlow::requestFailed);
}

void RosterFlow::forgetLeague()
{
    reply().forgetReply();
    _shownRows = {};
    _offeredPicks = {};
}

bool RosterFlow::isShown() const
{
    // Both kinds of roster count, since the selection is read from the same reply in either case.
    const auto shown = _context->grids.shown();
    return shown == Grids::Content::ROSTER || shown == Grids::Content::TRADE_ROSTER;
}

std::string RosterFlow::selectedPlayerId() const
{
    return isShown() ? reply().playerId(Grids::selectedGrid(), Grids::selectedRow()) : "";
}

std::string RosterFlow::selectedPlayerName() const
{
    return isShown() ? reply().playerName(Grids::selectedGrid(), Grids::selectedRow()) : "";
}

RosterFlow::Picks RosterFlow::picks() const
{
    // Row numbers are resolved through the rows stored at the last fill and not through the latest
    // reply, whose order may differ.
    const auto rows = DataGrids::rowIndices();
    return {_shownRows.playerIdsOf(rows), _shownRows.draftInfoOf(rows)};
}

Ref<JSONRequest> RosterFlow::readyTeamRosterRequest()
{
    const League& league = _context->league;
    reply().setMaps(_context->maps.playerStatus, _context->maps.statisticsType);
    reply().teamId(league.team.id);
    if (isTrading())
        readyTeamRosterProposeTrade();
    else
        reply().newFilters(league.viewType.key, league.id, rosterParameters());

    // Rows of another team do not stand for this one, neither while it is on its way nor when it fails to come.
    if (const std::string team = askedTeamId(); !team.empty() && team != _shownTeamId)
        _context->grids.invalidate();
    return _teamRosterRequest;
}

// Serves both to decide whether the rows shown are out of date and to recognise a late reply, so
// it must name the same team as readyTeamRosterProposeTrade() does.
std::string RosterFlow::askedTeamId() const
{
    if (!isTrading())
        return _context->league.team.id;

    // The step that chooses a partner asks again for the rows shown, which hold the picks offered.
    const std::string step = ProposeTrade::step();
    if (step == ProposeTrade::SELECT_PLAYERS)
        return ProposeTrade::myTeamId();
    return step == ProposeTrade::TRADE_PLAYERS ? ProposeTrade::teamId() : "";
}

std::string RosterFlow::rosterParameters()
{
    // Changed filters decide the whole request; the timeframe is fitted first, because the
    // parameters are read straight after it.
    if (_filters->changed(FilterCollections::TEAM_ROSTER)) {
        _filters->fitRosterTimeframe();
        return FilterPages::parameters(FilterCollections::TEAM_ROSTER);
    }

    const League& league = _context->league;
    JsonMembers members;
    // The default team in the standard view needs no teamId, and only the stamp is sent. Another
    // team, or another view of the same team, has to be named.
    if (league.team.id != league.defaultTeam.id || league.viewType.key != ViewType::STANDARD)
        members.add("teamId", league.team.id);
    return stamped(members);
}

// The two steps that pick players name their team and mark the request as a trade. The step that
// chooses the member's team sends the stamp alone. The remaining steps leave the request's filters
// untouched.
void RosterFlow::readyTeamRosterProposeTrade()
{
    const std::string step = ProposeTrade::step();
    JsonMembers members;
    if (step == ProposeTrade::SELECT_PLAYERS || step == ProposeTrade::TRADE_PLAYERS) {
        members.add("teamId", step == ProposeTrade::SELECT_PLAYERS ? ProposeTrade::myTeamId() : ProposeTrade::teamId());
        members.add("trade", true);
        if (_filters->changed(FilterCollections::PROPOSE_TRADE))
            members.spliceJson(FilterPages::parameters(FilterCollections::PROPOSE_TRADE));
    } else if (step != ProposeTrade::CHOOSE_TEAM) {
        // The previous request goes out again, and its reply lists the teams to trade with. The offer is what the
        // member picked on the rows shown, which a reply that comes meanwhile does not fill again.
        _awaitingPartners = step == ProposeTrade::CHOOSE_TRADE_TEAM;
        // The picks are copied now, while the rows they were made on are still in the grids.
        if (_awaitingPartners)
            _offeredPicks = picks();
        return;
    }
    reply().newFilters(_context->league.viewType.key, _context->league.id, stamped(members));
}

void RosterFlow::anotherTeamRoster()
{
    _context->sendForGrids(readyTeamRosterRequest());
}

void RosterFlow::openTeam(const Value& entry)
{
    const Team team{entry["teamId"].text(), entry["team"].text()};
    // A divider's record is empty and ends here, before the current team or the filters are
    // touched.
    if (team.id.empty() || team.name.empty())
        return;

    // The team is switched before the request is built, because readyTeamRosterRequest() aims at
    // the league's current team.
    _context->showTeam(team);
    _filters->resetFilters();
    DataGrids::clearDividers();
    SlideOutNavigation::temoraryTeamRosterMode();
    anotherTeamRoster();
}

void RosterFlow::teamRosterRequestUpdate()
{
    // A reply that comes when neither a trade nor a roster is wanted is dropped.
    if (isTrading())
        tradeRosterUpdate();
    else if (Grids::wanted() == Grids::Content::ROSTER)
        showRoster(literalLabel(SlideOutNavigation::signpost()), Attributes::TRANSPARENT);
}

// Draws on the league home's reply for the colour, the headings and the names of the teams, so the
// standings must have been loaded before.
void RosterFlow::tradeRosterUpdate()
{
    const StandingsRequest& home = _home->reply();
    const Rgb background = UI::toColourValue(home.message("background"));
    ProposeTrade::headingColour(background);
    reply().teamIdToTeamMap(home.teamIdToTeamMap());

    const std::string step = ProposeTrade::step();
    if (step == ProposeTrade::CHOOSE_TEAM) {
        offerTeams("msg.chooseFromTeam", reply().myTeamsData());
    } else if (step == ProposeTrade::CHOOSE_TRADE_TEAM) {
        // The partners have come, so a failure from here on no longer sends the wizard back to the
        // offer.
        _awaitingPartners = false;
        offerTeams("msg.chooseToTeam", reply().allTeamsData(ProposeTrade::myTeamId()));
    } else if (step == ProposeTrade::SELECT_PLAYERS || step == ProposeTrade::TRADE_PLAYERS) {
        // The one request serves every step, so the reply of a step that the member has left may come late: only the
        // rows of the team that the step picks from stand for it. A roster that comes once the summary shows is not
        // drawn either, so the offer stays as the member reviewed it.
        if (reply().response0Data()["displayedFantasyTeam"]["id"].text() != askedTeamId()) {
            // If the request is still in the queue, a further reply will fill the grids; otherwise
            // nothing more is coming and they are revealed again.
            if (!_context->queue->holds(_teamRosterRequest))
                _context->grids.reveal();
            return;
        }
        const bool own = step == ProposeTrade::SELECT_PLAYERS;
        showRoster(serviceLabel(home.message(own ? "msg.chooseFromPlayers" : "msg.chooseToPlayers")), background);
    }
}

/// The rows offered are still on show, and the wizard goes back to them.
void RosterFlow::requestFailed()
{
    // Failures that do not concern the wait for partners stop here, as does one while the request
    // is queued again and may yet succeed.
    if (!_awaitingPartners || _context->queue->holds(_teamRosterRequest))
        return;

    _awaitingPartners = false;
    // The member may have left the step in the meantime, and is then not pulled back to it.
    if (isTrading() && ProposeTrade::step() == ProposeTrade::CHOOSE_TRADE_TEAM)
        ProposeTrade::backToOffer();
}

void RosterFlow::offerTeams(std::string_view headingKey, const Value& teams) const
{
    const std::string heading = serviceMarkup(_home->reply().message(headingKey));
    // The heading has already been turned into markup, so it is added raw; escaping it again would
    // show its tags as text.
    ProposeTrade::myTeamsData(Value::list({Markup().openFont({.size = TEAM_HEADING_SIZE}).raw(heading).str(), teams}));
}

void RosterFlow::showRoster(const std::string& heading, Rgb headingBackground)
{
    const Value data = reply().response0Data();
    // A reply that names no view type leaves the current one in force.
    if (const std::string viewType = data["displayedViewType"].text(); !viewType.empty())
        _context->league.viewType.key = viewType;
    // Team and period are noted together with the fill, so that they describe the grids even after
    // another team has become the current one.
    _shownTeamId = data["displayedFantasyTeam"]["id"].text();
    _shownPeriod = reply().displayedPeriod();
    _context->showTeam({_shownTeamId, data["displayedFantasyTeam"]["name"].text()});

    fillRosterGrids(*_context, reply(), heading, headingBackground);
    // Stored in step with the grids, since picks() maps row numbers through it.
    _shownRows = reply().tradeRows();
    const bool trading = isTrading();
    if (!trading)
        SlideOutNavigation::teamRosterMode();
    DataGrids::saveRowColours();

    if (_filters->defined(FilterCollections::TEAM_ROSTER)) {
        if (trading)
            _filters->updateProposeTradeFilters(reply());
        else
            _filters->updateTeamRosterFilters(reply());
    }
    showHeader(trading);
}

void RosterFlow::showHeader(bool trading) const
{
    Grids::showStatus(reply().period());
    SlideOutNavigation::filterButtonVisible(true);
    // The error icon belongs to the plain roster; a trade never shows it, even for a roster with
    // messages.
    SlideOutNavigation::errorIconVisible(!trading && !reply().illegalRosterMsgsText().empty());

    const int period = reply().periodIndex();
    // The index counts from 0. Of three periods, index 0 allows only forward (0 < 2), index 1 both
    // ways, and index 2 only back.
    SlideOutNavigation::drawArrows(period > 0, period < countOf(reply().periodList()) - 1);
    SlideOutNavigation::arrows()->visible(SlideOutNavigation::mode() == SlideOutNavigation::TEAM_ROSTER_MODE);
}

// Takes a period's number, which counts from 1, while periodIndex() counts from 0. At index 3 the
// period shown is number 4, so forward asks for 3 + 2 = 5 and back for 3. The range is not checked
// here; the arrows are drawn to match it.
void RosterFlow::showPeriod(int number)
{
    // The filters are first set from the reply shown, and the new period is then assigned over
    // that state.
    _filters->updateTeamRosterFilters(reply());
    FilterPages::assign(FilterCollections::LINEUP_PERIOD_INDEX, "period", FilterCollections::TEAM_ROSTER,
                        Value::record({{"parameter", "period"}, {"key", numberText(number)}}));
    // A period excludes the days gone back, as a choice of one on the filter page does.
    if (!reply().goBackDaysData().isNone())
        FilterPages::assign(FilterCollections::LINEUP_PERIOD_INDEX + 1, "numDays", FilterCollections::TEAM_ROSTER,
                            Value::record({{"parameter", "numDays"}}));
    anotherTeamRoster();
}

void RosterFlow::showIllegalRosterMsgs()
{
    const Value rows = Value::list();
    // Each message becomes a record with a label, in the order of the reply.
    for (const std::string& text : reply().illegalRosterMsgsText())
        rows.append(Value::record({{"label", serviceLabel(text)}}));

    MessageList::setHeading();
    Pages::pages()->goToPage(Pages::MESSAGES, UIPages::SLIDE_LEFT);
    // The rows go in as one element of an outer list, so the page receives a single group that
    // holds all the messages.
    MessageList::messageListData(Value::list().append(rows));
}

}  // namespace controller
