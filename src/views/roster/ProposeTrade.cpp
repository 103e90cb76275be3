/*
 * Walks the user through a trade proposal, with one shared State holding the current step and
 * everything chosen so far. proposeTradeNext is the only way forward. A step that needs data is
 * entered through loadStep, which sends REFRESH_GRID on the screen, and lists of teams are then
 * handed to myTeamsData. A tapped team, or an only one, goes through takeTeam, which calls
 * proposeTradeNext itself. construct has to run before any step is entered, because the events are
 * sent on the screen that it stores.
 */
#include "views/roster/ProposeTrade.h"

#include "base/ClassWide.h"
#include "base/Markup.h"
#include "model/RichText.h"
#include "views/data/DataGrids.h"
#include "views/messages/ForumInput.h"
#include "views/shell/Pages.h"
#include "views/shell/SharedList.h"
#include "views/shell/SlideOutNavigation.h"

namespace views {

namespace {

constexpr Rgb TEXT_COLOUR = 0x333333;
constexpr Rgb ADD_COMMENT_COLOUR = 0xFF9933;

/// After the two teams' groups.
constexpr int COMMENT_GROUP = 2;

struct Team {
    std::string id;
    std::string label;
};

struct State {
    Weak<Sprite> screen;
    // Views one of the class's step constants, which last as long as the program. A view of a
    // temporary string would dangle here.
    std::string_view step;
    Team myTeam;
    Team team;
    std::vector<std::string> teamPlayers;
    std::vector<std::string> tradePlayers;
    std::string comment;
    /// The summary's offer has gone to the service.
    bool sent = false;
    Rgb headingColour = 0;
};

State& state()
{
    return resettable<State>();
}

Xml MY_TEAMS_RENDERER()
{
    return Xml::literal(R"(<vertical><label id="label" alignH="fill"/></vertical>)");
}

// Adds two entries, a heading and a list with a single row. All the names share that row, parted
// by line breaks, so a side counts as one row however many players it has.
void appendSide(const Value& summary, std::string_view caption, const Team& team, const std::vector<std::string>& names)
{
    Markup players;
    players.openFont({.colour = TEXT_COLOUR});
    for (const std::string& name : names)
        players.text(name).lineBreak();

    summary.append(Markup().bold(caption).text(" ").markupOrText(team.label).str());
    summary.append(Value::list().append(Value::record({{"label", players.str()}, {"$highlight", false}})));
}

// Alternates headings with lists of rows. Without a comment there are five entries, the last list
// having no heading of its own; with one there are six. Either way the comment row is in the third
// list, which is what COMMENT_GROUP relies on.
Value summaryData()
{
    const State& s = state();
    Value summary = Value::list();
    appendSide(summary, "From: ", s.myTeam, s.teamPlayers);
    appendSide(summary, "To: ", s.team, s.tradePlayers);

    Value row = Value::record({{"label", "Add Comment"}, {"$colour", ADD_COMMENT_COLOUR}});
    if (!s.comment.empty()) {
        summary.append(Markup().bold("Comment:").str());
        // The comment is kept as typed, so it has to be made literal before it serves as a label.
        row = Value::record({{"label", literalLabel(s.comment)}});
    }
    return summary.append(Value::list().append(row));
}

void takeTeam(const Value& row)
{
    State& s = state();
    s.team = {row["key"].text(), row["label"].text()};
    // The first choice fills both teams and the later one replaces only `team`, so the user's own
    // team survives the choice of a partner. The test must come before proposeTradeNext, which
    // changes the step.
    if (s.step == ProposeTrade::CHOOSE_TEAM)
        s.myTeam = s.team;
    ProposeTrade::proposeTradeNext();
}

/// Enters a step for which the controller has something to load.
void loadStep(std::string_view step)
{
    state().step = step;
    Pages::goToDataGrid();
    state().screen->dispatchEvent(SlideOutNavigation::REFRESH_GRID);
}

void rowTapped()
{
    // The list is shared with other screens, and this listener stays on it while they use it.
    if (!ProposeTrade::isProposeTrade())
        return;
    const auto list = SharedList::list();
    if (state().step != ProposeTrade::SUMMARY) {
        takeTeam(list->row());
        Pages::goToTabPage(Pages::DATA_SCREEN);
    } else if (list->group() == COMMENT_GROUP && !state().sent) {
        ForumInput::addComment(state().comment);
    }
}

}  // namespace

void ProposeTrade::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::TABS, [] { SharedList::list()->addEventListener(UIList::CLICKED, rowTapped); });
}

// The teams and player names of an earlier proposal stay in the state until the steps overwrite
// them.
void ProposeTrade::start()
{
    state().step = CHOOSE_TEAM;
    state().comment.clear();
    state().sent = false;
    SlideOutNavigation::proposeTradeEnableNext(false);
}

bool ProposeTrade::isProposeTrade()
{
    return SlideOutNavigation::tabBarIndex() == SlideOutNavigation::TRANSACTIONS_TAB;
}

std::string ProposeTrade::step()
{
    return std::string(state().step);
}

std::string ProposeTrade::myTeamId()
{
    return state().myTeam.id;
}

std::string ProposeTrade::teamId()
{
    return state().team.id;
}

std::string ProposeTrade::comment()
{
    return state().comment;
}

void ProposeTrade::comment(std::string_view value)
{
    state().comment = value;
}

void ProposeTrade::sent(bool value)
{
    state().sent = value;
}

void ProposeTrade::headingColour(Rgb value)
{
    state().headingColour = value;
}

void ProposeTrade::myTeamsData(const Value& data)
{
    const State& s = state();
    // Entry 0 is the heading and entry 1 the rows. The summary has to be excluded, because its
    // first list also has exactly one row, the one with all the names, and would be taken for an
    // only team.
    if (const Value teams = data[1]; s.step != SUMMARY && teams.size() == 1) {
        takeTeam(teams[0]);
        return;
    }

    SharedList::show(s.step == SUMMARY ? MY_TEAMS_RENDERER() : Xml(), data,
                     {.band = s.headingColour, .text = TEXT_COLOUR, .shadow = s.headingColour});
    SharedList::list()->clickRow(true);
    SharedList::list()->highlightGroup(false);
    SharedList::navigation()->title(s.step == CHOOSE_TEAM ? "Trade Team" : "Trade With");
    Pages::goToNotLeagueMenu();
}

// Each call leaves one step: chooseTeam, selectPlayers, chooseTradeTeam, tradePlayers, summary.
// Next is disabled first, so that the new step has to enable it again.
void ProposeTrade::proposeTradeNext()
{
    State& s = state();
    SlideOutNavigation::proposeTradeEnableNext(false);
    if (s.step == CHOOSE_TEAM) {
        loadStep(SELECT_PLAYERS);
    } else if (s.step == SELECT_PLAYERS) {
        // Read before loadStep sends the refresh, while the grid still answers for the user's own
        // players.
        s.teamPlayers = DataGrids::rowNames();
        loadStep(CHOOSE_TRADE_TEAM);
    } else if (s.step == CHOOSE_TRADE_TEAM) {
        loadStep(TRADE_PLAYERS);
    } else if (s.step == TRADE_PLAYERS) {
        s.tradePlayers = DataGrids::rowNames();
        // Must be set before the summary is shown, since myTeamsData decides by the step how to
        // treat the rows.
        s.step = SUMMARY;
        showSummaryList();
    } else if (s.step == SUMMARY && !s.sent) {
        // `sent` is left alone here; it changes only through sent() and start().
        s.screen->dispatchEvent(PROPOSE_TRADE);
    }
}

void ProposeTrade::backToOffer()
{
    state().step = SELECT_PLAYERS;
    // Next was disabled on leaving the step, so its state is worked out again from the rows that
    // the grid still reports.
    SlideOutNavigation::proposeTradeEnableNext(!DataGrids::rowIndices().empty());
}

void ProposeTrade::showSummaryList()
{
    myTeamsData(summaryData());
    // Replaces the "Trade With" that myTeamsData has just set for every step but the first.
    SharedList::navigation()->title("Review and Confirm ...");
    SlideOutNavigation::proposeTradeEnableNext(true);
    if (state().step == SUMMARY)
        SlideOutNavigation::finishButton();
}

}  // namespace views
