/*
 * Shows live scoring as a summary on the shared list and a detail on the message page, and keeps a
 * header bar on each in step with one shared State. The heading setters store their text first and
 * then refill whichever bars exist, so they may be called before either page is built. Taps are
 * turned into events on the screen, and the tapped matchup or player is read back through the
 * accessors. Both lists are shared with other screens, so the listeners first check that the
 * Scoring tab is current.
 */
#include "views/scoring/LiveScoring.h"

#include "base/ClassWide.h"
#include "views/entry/LeagueMenu.h"
#include "views/messages/MessageList.h"
#include "views/scoring/LiveHeader.h"
#include "views/shell/Pages.h"
#include "views/shell/SharedList.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"

#include <fmt/format.h>

namespace views {

namespace {

struct State {
    Weak<Sprite> screen;

    /// Each exists from the first showing of its page.
    Ref<LiveHeader> summaryButtons;
    Ref<LiveHeader> detailButtons;

    std::string leagueName;
    std::string sport;
    std::string smallText = "Live Scoring";
    std::string playerId;
    // The rows that returnTo shows. summaryData and keepSummaryData replace them, while
    // refreshSummaryData changes only the list.
    Value savedSummary;
};

State& state()
{
    return resettable<State>();
}

Xml LIVE_SCORING_RENDERER()
{
    return Xml::literal(R"(
        <columns widths="40,100%">
            <imageLoader id="icon" border="rounded" stretch="true" background="#CCCCCC" alignV="centre" cache="true"
                         queue="true">40</imageLoader>
            <horizontal>
                <labelScore id="total" alignH="right"/>
                <label id="detail" alignH="fill" embedFonts="true" antiAliasType="advanced"/>
            </horizontal>
        </columns>)");
}

/// One player, whose ids end in the suffix.
Xml playerRenderer(std::string_view suffix)
{
    // The suffix keeps the two halves of a row apart: "" gives the ids total and detail, "R" gives
    // totalR and detailR. A row's fields have to use the same names.
    return Xml::literal(fmt::format(R"(
        <renderer gapH="0">
            <labelScore id="total{0}" alignH="right"/>
            <label id="detail{0}" alignH="fill" embedFonts="true" antiAliasType="advanced"/>
        </renderer>)",
                                    suffix));
}

Xml DETAIL_RENDERER()
{
    return playerRenderer("");
}

Xml DETAIL_RENDERER_RIGHT()
{
    return playerRenderer("R");
}

Xml DETAIL_RENDERER_COLUMNS()
{
    return Xml::literal(R"(<columns gapH="10"/>)").append(DETAIL_RENDERER()).append(DETAIL_RENDERER_RIGHT());
}

// The bars that have been built so far. Either may still be missing, and callers can loop over the
// result without testing for null.
std::vector<Ref<LiveHeader>> headers()
{
    std::vector<Ref<LiveHeader>> built{state().summaryButtons, state().detailButtons};
    std::erase_if(built, [](const auto& header) { return !header; });
    return built;
}

void fillHeaders()
{
    for (const auto& header : headers())
        header->show(state().leagueName, state().smallText, state().sport);
}

// Filling starts from the full league name, so a name that was cut on a narrow screen gets its
// letters back on a wider one.
void fitHeaders()
{
    for (const auto& header : headers())
        header->resize();
    fillHeaders();
}

void resized()
{
    // Turns in other modes are passed over here; buttonsVisible makes up for them when the bars
    // are shown again.
    if (SlideOutNavigation::mode() == SlideOutNavigation::LIVE_SCORING_MODE)
        fitHeaders();
}

void summaryRowTapped()
{
    // A tap can leave no row selected, and then there is no matchup to open.
    if (LiveScoring::isLiveScoring() && !SharedList::list()->row().isNone())
        state().screen->dispatchEvent(LiveScoring::SUMMARY_CLICKED);
}

void detailRowTapped()
{
    if (!LiveScoring::isLiveScoring())
        return;
    State& s = state();
    const auto list = MessageList::list();
    const Value row = list->row();
    // The right player is taken only when the tap was outside the first column and the row has an
    // idRight. A tap in the second column of a row with just idLeft therefore still gives the left
    // player.
    s.playerId = row[list->firstColumn() || !row.has("idRight") ? "idLeft" : "idRight"].text();
    if (s.playerId.empty())
        return;
    // The profile takes over the shared list, whose bar this one covers. returnTo shows it again.
    s.summaryButtons->visible(false);
    s.screen->dispatchEvent(LiveScoring::SHOW_PROFILE_FROM_LIVE_SCORING);
}

void backToSummary()
{
    Pages::pages()->goToPage(Pages::TABS, UIPages::SLIDE_RIGHT);
    state().screen->dispatchEvent(LiveScoring::BACK_TO_SUMMARY);
}

void backPressed()
{
    if (LiveScoring::isLiveScoring())
        backToSummary();
}

/// At every rendering of the tab pages; the bar is built at the first.
void bindSummary()
{
    State& s = state();
    SharedList::list()->addEventListener(UIList::CLICKED_END, summaryRowTapped);
    // A new rendering needs its list listener again, but the bar and the resize listener below
    // must be added only once.
    if (s.summaryButtons)
        return;
    s.summaryButtons =
        make<LiveHeader>(s.screen, SharedList::navigation()->navigationBar(), LiveHeader::SUMMARY_HEADER());
    s.screen->addEventListener(UI::RESIZED, resized);
    // Brings in the texts that were set before the bar existed.
    fillHeaders();
}

/// At every rendering of the message page; the bar is built at the first.
void bindDetail()
{
    State& s = state();
    MessageList::list()->addEventListener(UIList::CLICKED, detailRowTapped);
    MessageList::goBackButton()->addEventListener(GoBack::CLICKED, backPressed);
    if (s.detailButtons)
        return;
    s.detailButtons =
        make<LiveHeader>(s.screen, MessageList::navigation()->navigationBar(), LiveHeader::DETAIL_HEADER());
    fillHeaders();
}

}  // namespace

void LiveScoring::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::TABS, bindSummary);
    Pages::whenBuilt(Pages::MESSAGES, bindDetail);
}

void LiveScoring::headingText(std::string_view leagueName)
{
    state().leagueName = leagueName;
    fillHeaders();
}

void LiveScoring::sportsImage(std::string_view sport)
{
    state().sport = sport;
    fillHeaders();
}

void LiveScoring::smallText(std::string_view value)
{
    // "Week 5" becomes "Live Scoring Week 5". Until the first call the line reads just "Live
    // Scoring".
    state().smallText = fmt::format("Live Scoring {}", value);
    fillHeaders();
}

void LiveScoring::setHeading()
{
    // Each bar stands for its page having been built, so the navigation of an unbuilt page is not
    // touched.
    if (state().summaryButtons)
        SharedList::navigation()->title("");
    if (state().detailButtons)
        MessageList::navigation()->title("");
}

void LiveScoring::buttonsVisible(bool value)
{
    // The screen may have turned while another mode was showing.
    if (value)
        fitHeaders();
    for (const auto& header : headers())
        header->visible(value);
}

// Saves the rows as well as showing them, so that returnTo can bring them back after a profile has
// used the list.
void LiveScoring::summaryData(const Value& data)
{
    state().savedSummary = data;
    SharedList::list()->highlightGroup(true);
    SharedList::list()->clickRow(true);
    SharedList::navigation()->title("");
    SharedList::show(LIVE_SCORING_RENDERER(), data);
}

void LiveScoring::refreshSummaryData(const Value& data)
{
    SharedList::list()->setData(data);
}

void LiveScoring::keepSummaryData(const Value& data)
{
    state().savedSummary = data;
}

void LiveScoring::liveSummaryListClear()
{
    LeagueMenu::leaguesListClear();
}

std::string LiveScoring::teamId()
{
    return SharedList::list()->row()["teamId"].text();
}

std::string LiveScoring::matchId()
{
    return SharedList::list()->row()["matchId"].text();
}

std::string LiveScoring::code()
{
    return SharedList::list()->row()["code"].text();
}

void LiveScoring::goToDetail()
{
    // Has to come before buttonsVisible, which passes over a bar that has not been built.
    Pages::built(Pages::MESSAGES);
    Pages::pages()->goToPage(Pages::MESSAGES, UIPages::SLIDE_LEFT);
    buttonsVisible(true);
    SharedList::navigation()->title("");
}

void LiveScoring::setDetailData(const Value& data, bool columns, bool isNew)
{
    const auto list = MessageList::list();
    // With columns, a row pairs two players and each half is highlighted by itself; otherwise the
    // whole row is one player. The renderer is set before the data that it is to lay out.
    list->renderer(columns ? DETAIL_RENDERER_COLUMNS() : DETAIL_RENDERER());
    list->columnHighlights(columns);
    list->clickRow(false);
    list->highlightPressed(true);
    list->data(data);
    // An update of the same detail leaves the reader's scroll position alone.
    if (isNew)
        list->scrollPositionY(0);
    MessageList::navigation()->title("");
}

std::string LiveScoring::playerId()
{
    return state().playerId;
}

// The result tells the caller whether the step back was used up here.
bool LiveScoring::goBack()
{
    if (!isDetail())
        return false;
    backToSummary();
    return true;
}

void LiveScoring::returnTo()
{
    // The profile has replaced the shared list's rows, so they are restored first. The message
    // page then slides in, and the league list is chosen among the tab pages, so that going back
    // from the detail finds the summary there.
    summaryData(state().savedSummary);
    buttonsVisible(true);
    Pages::pages()->goToPage(Pages::MESSAGES, UIPages::SLIDE_RIGHT);
    Pages::goToTabPage(Pages::LEAGUE_LIST);
}

bool LiveScoring::isLiveScoring()
{
    return SlideOutNavigation::tabBarIndex() == SlideOutNavigation::SCORING_TAB;
}

bool LiveScoring::isDetail()
{
    return Pages::pages()->pageNumber() == Pages::MESSAGES;
}

}  // namespace views
