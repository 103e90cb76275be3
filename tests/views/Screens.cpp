/*
 * Brings up the client's pages on a simulated device, with nothing behind them to answer. open()
 * makes the stage, then the shared definitions, then the pages, and last hooks listeners that add
 * an event's name to _sent. The tap helpers drive that same stage, so open() must run first, and a
 * test reads the effect through sent().
 */
#include "views/Screens.h"

#include "extendedZorness/engine/UIe.h"
#include "korbalt/ClientTags.h"
#include "support/Toolkit.h"
#include "theme/Pictures.h"
#include "views/data/DataGrids.h"
#include "views/entry/LeagueMenu.h"
#include "views/entry/Login.h"
#include "views/roster/GridPopUp.h"
#include "views/roster/ProposeTrade.h"
#include "views/shell/PageMap.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "views/shell/SubMenu.h"

namespace views {

void Screens::open(const Device& device)
{
    _driver = std::make_unique<drive::Driver>(device);
    _screen = _driver->stage()->addNew<Sprite>();
    Pictures::defineAll();
    registerClientTags();
    UIe::create(_screen, PAGES());
    for (auto construct :
         {Pages::construct, DataGrids::construct, GridPopUp::construct, LeagueMenu::construct, Login::construct,
          SlideOutNavigation::construct, SubMenu::construct, ProposeTrade::construct})
        construct(_screen);

    // Only these types are recorded; a test that expects another event must have it added here.
    for (const char* type : {"apply", "applyCancels", "arrowBack", "arrowForward", "cancel", "clearState",
                             "liveScoringPopUp", "refresh", "showPopUp", "showProfile", "textHeadingClicked"})
        _screen->addEventListener(type, [this, type] { _sent.emplace_back(type); });
    Pages::goToDataGrid();
}

void Screens::tap(Point point)
{
    _driver->wait(support::TAPS_APART_MILLISECONDS);
    _driver->down(point.x, point.y);
    _driver->frames(12);
    _driver->up(point.x, point.y);
    _driver->frames(30);
}

void Screens::tap(std::string_view id)
{
    tap(drive::Driver::centreOf(UI::findViewById(id)));
}

}  // namespace views
