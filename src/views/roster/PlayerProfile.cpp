/*
 * Shows a player's profile in segments: summary and news as rows of the shared list, stats and
 * game log as tables in the extra grid. start() notes where the member came from, menu() fills the
 * segment control, and setPlayerProfileData() stores the four parts and shows the summary.
 * segmentChosen() then draws from that store. The back arrows on the two bars and doGoBack() end
 * in returnFromProfile(), which takes the profile down and leaves by the way noted.
 */
#include "views/roster/PlayerProfile.h"

#include "base/ClassWide.h"
#include "extendedZorness/controls/UISegmentedControl.h"
#include "theme/RowLayouts.h"
#include "views/data/ExtraDataGrid.h"
#include "views/entry/LeagueMenu.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/BarButtons.h"
#include "views/shell/Pages.h"
#include "views/shell/SharedList.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"

namespace views {

namespace {

struct State {
    Weak<Sprite> screen;
    Weak<UISegmentedControl> pageControl;
    Weak<UINavigation> gridNavigation;
    Weak<GoBack> goBackButton;
    Weak<GoBack> goBackButtonGrid;

    Value menuItems;
    Value summary;
    Value news;
    Value stats;
    Value gameLog;
    bool isPlayerProfile = false;
    // Set by start() and kept until the next one; it decides which way returnFromProfile() leaves.
    bool fromGrid = false;
};

State& state()
{
    return resettable<State>();
}

/// The back arrows take the place of the headers that other screens put on the two bars.
void showBackArrows(bool value)
{
    const State& s = state();
    SharedList::navigation()->navigationBar()->centrePanel()->visible(!value);
    s.gridNavigation->navigationBar()->centrePanel()->visible(!value);
    s.goBackButton->visible(value);
    s.goBackButtonGrid->visible(value);
}

void showTable(std::string_view title, const Value& table)
{
    Pages::goToExtraDataGrid();
    const auto grid = ExtraDataGrid::dataGrid();
    grid->visible(true);
    grid->includeInLayout(true);
    grid->title(title);
    grid->headerAndData(table.deepCopy());  // A grid may use up the rows that it is given.
    grid->colours(Value::list().append(Colour::WHITE));
    UI::hideActivityIndicator();
    grid->scrollPositionY(0);
    SlideOutNavigation::filterButtonVisible(false);
    grid->layout(Attributes(grid->attributes()));
}

void segmentChosen()
{
    const State& s = state();
    // The index is looked up in the same items that menu() gave to the control, so the two agree
    // on what each segment is.
    const std::string key = s.menuItems[s.pageControl->index()]["key"].text();
    if (key == "overview") {
        // The segment before this one may have been a table on the extra grid's page, so the page
        // of the list is brought back first.
        Pages::goToNotLeagueMenu();
        PlayerProfile::summaryData(s.summary);
    } else if (key == "news") {
        Pages::goToNotLeagueMenu();
        PlayerProfile::newsData(s.news);
    } else if (key == "stats") {
        showTable("Player Stats", s.stats);
    } else if (key == "gameLog") {
        showTable("Game Log", s.gameLog);
    } else {
        // A key that has no view here is left to the screen.
        s.screen->dispatchEvent(SlideOutNavigation::NOT_YET);
    }
}

void returnFromProfile()
{
    State& s = state();
    // From a grid, the way back is the data grid, and the icons return except in transaction
    // history mode. Otherwise LiveScoring takes over at the end, once the bars and the extra grid
    // have been cleared.
    if (s.fromGrid)
        Pages::goToDataGrid(UIPages::SLIDE_LEFT);
    SlideOutNavigation::profilePagesLayerVisible(false);
    s.isPlayerProfile = false;
    s.gridNavigation->navigationBar()->text("");
    ExtraDataGrid::dataGrid()->clear();
    showBackArrows(false);

    if (!s.fromGrid)
        LiveScoring::returnTo();
    else if (SlideOutNavigation::mode() != SlideOutNavigation::TRANSACTION_HISTORY_MODE)
        SlideOutNavigation::showIcons();
}

void bindControls()
{
    State& s = state();
    s.pageControl = UI::findViewById<UISegmentedControl>("profilePageControl");
    s.gridNavigation = UI::findViewById<UINavigation>("extraGridNavigation");
    s.pageControl->addEventListener(Event::CHANGE, segmentChosen);
    s.goBackButton = addGoBack(SharedList::navigation(), returnFromProfile);
    s.goBackButtonGrid = addGoBack(s.gridNavigation, returnFromProfile);
    // Comes last, as it uses both arrows and the grid's bar, which are set above.
    showBackArrows(false);
}

}  // namespace

void PlayerProfile::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::TABS, bindControls);
}

void PlayerProfile::menu(const Value& items)
{
    // Building the page comes first, because pageControl is empty until bindControls() has run.
    const auto layer = Pages::built(Pages::TABS)->findViewById<UIScrollVertical>("profileLayer");
    state().menuItems = items;
    state().pageControl->data(items);
    layer->doLayout();
}

void PlayerProfile::setPlayerProfileData(std::string_view name, const Value& summary, const Value& news,
                                         const Value& stats, const Value& gameLog)
{
    State& s = state();
    // The four parts are stored before the control is touched, so that segmentChosen() finds this
    // player's data and not the previous player's.
    s.news = news;
    s.stats = stats;
    s.gameLog = gameLog;
    s.summary = summary;
    summaryData(summary);

    // The control may still stand on the segment chosen for the previous player, while the rows
    // now show the summary.
    s.pageControl->index(0);
    SharedList::list()->clickRow(false);
    SharedList::navigation()->title(name);
    s.gridNavigation->navigationBar()->text(name);
    SlideOutNavigation::profilePagesLayerVisible(true);
    showBackArrows(true);
    s.isPlayerProfile = true;
}

void PlayerProfile::start(bool fromGrid)
{
    state().fromGrid = fromGrid;
    Pages::goToNotLeagueMenu(UIPages::SLIDE_LEFT);
}

bool PlayerProfile::isPlayerProfile()
{
    return state().isPlayerProfile;
}

void PlayerProfile::doGoBack()
{
    // A table may be on show, so the page of the list returns before the profile is taken down.
    Pages::goToNotLeagueMenu();
    returnFromProfile();
}

void PlayerProfile::playerProfileListClear()
{
    LeagueMenu::leaguesListClear();
}

void PlayerProfile::summaryData(const Value& data)
{
    SharedList::show(RowLayouts::PROFILE_RENDERER(), data);
}

void PlayerProfile::newsData(const Value& data)
{
    SharedList::show(RowLayouts::NEWS_RENDERER(), data);
}

}  // namespace views
