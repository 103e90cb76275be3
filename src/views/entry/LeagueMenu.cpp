#include "views/entry/LeagueMenu.h"

#include "base/ClassWide.h"
#include "korbalt/CustomDividedList.h"
#include "theme/Styles.h"
#include "views/data/DataGrids.h"
#include "views/shell/Pages.h"
#include "views/shell/SharedList.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/pages/UINavigation.h"

#include <fmt/format.h>

namespace views {

namespace {

struct State {
    Weak<Sprite> screen;
    Weak<CustomDividedList> list;
    Weak<UINavigation> navigation;

    /// The leagues that came before the list was built.
    Value waiting;
};

State& state()
{
    return resettable<State>();
}

Xml LEAGUE_RENDERER()
{
    return Xml::literal(fmt::format(R"(
        <renderer gapV="0">
            <label id="label">{}</label>
            <label id="subtitle">{}</label>
        </renderer>)",
                                    Styles::APPLY, Styles::SMALL_DARK_GREY));
}

void rowTapped()
{
    // On these tabs the rows are those of live scoring, or of the trade wizard.
    const int tab = SlideOutNavigation::tabBarIndex();
    if (tab == SlideOutNavigation::SCORING_TAB || tab == SlideOutNavigation::TRANSACTIONS_TAB)
        return;
    // A quick tap opens its row once the row's flash is out, and the back key may have left the picker meanwhile: the
    // member is elsewhere, perhaps handing the phone on at the sign-in page, and the league stays closed.
    if (!Pages::showing(Pages::TABS, Pages::LEAGUE_LIST))
        return;

    DataGrids::dataGrids()->scrollPositionX(0);
    state().screen->dispatchEvent(LeagueMenu::CLICKED_END);
}

void bindControls()
{
    state().list = UI::findViewById<CustomDividedList>("leaguesList");
    state().navigation = UI::findViewById<UINavigation>("selectLeagueNav");
    state().list->addEventListener(UIList::CLICKED_END, rowTapped);
    state().list->renderer(LEAGUE_RENDERER());
    if (!state().waiting.isNone())
        LeagueMenu::data(std::exchange(state().waiting, {}));
}

}  // namespace

Xml LeagueMenu::SELECT_LEAGUE()
{
    return Xml::literal(fmt::format(R"(
        <navigation id="selectLeagueNav" title="Select League" colour="#001133">
            <korbaltList id="leaguesList" lineGap="0" autoLayout="true" background="#222243,#FFFFFF" groupSpacing="0"
                         inactiveColour="#3333CC" colour="#CCCCCC" headingColour="#033366" scrollBarColour="#DDDDDD"
                         headingTextColour="#B5BACC" headingShadowColour="#002244">{}</korbaltList>
        </navigation>)",
                                    LEAGUE_RENDERER().markup()));
}

void LeagueMenu::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::TABS, bindControls);
}

Ref<UIDividedList> LeagueMenu::leaguesList()
{
    return state().list.lock();
}

void LeagueMenu::leaguesListClear()
{
    if (const auto list = leaguesList())
        list->visible(false);
}

void LeagueMenu::data(const Value& leagues)
{
    const auto list = state().list.lock();
    if (!list) {
        state().waiting = leagues;
        return;
    }

    list->highlightGroup(false);
    setHeading();
    SharedList::show(LEAGUE_RENDERER(), leagues);
    list->clickRow(true);
}

void LeagueMenu::setHeading()
{
    if (const auto navigation = state().navigation.lock())
        navigation->title("Select League");
}

}  // namespace views
