/*
 * Lays out and drives the bar at the bottom of the tab pages, where a sliding row of tabs shares
 * its place with button rows and a profile control. The markup from layout must have been built
 * into the tabs page before construct looks the controls up by id and attaches the listeners.
 * After that, callers switch layers through one map of controls, and selecting a tab also scrolls
 * it into sight. The controls are held weakly, so the page and not this class keeps them alive.
 */
#include "views/shell/TabBar.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "extendedZorness/controls/UIIcons.h"
#include "extendedZorness/scrollers/UIScrollHorizontal.h"
#include "theme/Pictures.h"
#include "theme/Styles.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/controls/UILabel.h"

#include <fmt/format.h>

#include <algorithm>

namespace views {

namespace {

// Both colours repeat those that layout gives to Apply and Cancel, so an enabled Apply looks as it
// was first built and a disabled one looks like Cancel.
constexpr Rgb APPLY_COLOUR = 0xCC6600;
constexpr Rgb IDLE_COLOUR = 0xD8DCE0;

/// The room that a tab brought into sight keeps from the end of the bar: the bar's own margin before the first tab.
constexpr double SIGHT_MARGIN = 20;

// The order of the data entries gives each tab its index, so it must agree with the Tab values of
// SlideOutNavigation. Both sizes share the id slidingTabs, which lets construct find the bar
// without knowing the density.
std::string iconBar(std::string_view density, std::string_view pictures)
{
    return fmt::format(R"(
        <icons id="slidingTabs" size="{}" border="false" background="#001133,#000022" gapH="30" leftMargin="20"
               height="38" pixelSnapping="true" iconColour="#FFFF66" activeColour="#CCCCFF">
            <font color="#FFEE99"/>
            <data>
                <Leagues/><Home/><Players/><Team/><Scoring/><Trans/><Chat/><Help/><Logout/><Report/><Admin/>
            </data>
            {}
        </icons>)",
                       density, pictures);
}

/// The two sizes of the tab bar, of which the screen's density chooses one.
std::string ICONS()
{
    return iconBar("160DPI", Pictures::tabIcons());
}

std::string ICONSX2()
{
    return iconBar("350DPI", Pictures::tabIconsX2());
}

}  // namespace

Xml TabBar::layout()
{
    // Only the tab layer starts visible; the other four wait hidden until show or showOnly. The
    // block attributes give the buttons the same height of 38 as the tabs, so the bar does not
    // change height when layers change.
    return Xml::literal(fmt::format(R"(
        <frame border="false" background="#001133" gapV="0">
            <line background="#222222,#000022"/>
            <scrollHorizontal id="slidingTabsLayer" border="false" speed="fast" scrollBarColour="#DDDDDD">
                <screens border="false" lazyRender="true">{largeIcons}{smallIcons}</screens>
            </scrollHorizontal>
            <columns id="buttonsLayer" gapH="1" visible="false" background="#999999" widths="40%,60%" style7="true">
                <button id="cancel" {block} colour="#D8DCE0">{dark}Cancel</button>
                <button id="apply" {block} colour="#CC6600">{white}Apply</button>
            </columns>
            <button id="cancelPlayers" style7="true" visible="false" {block} colour="#D8DCE0">{dark}Cancel</button>
            <button id="cancelDropMode" style7="true" visible="false" {block} colour="#D8DCE0">{dark}Cancel</button>
            <scrollHorizontal id="profileLayer" visible="false" border="false" scrollBarColour="#DDDDDD">
                <segmentedControl id="profilePageControl" height="38" background="#001133,#000022"
                                  pressedColour="#999999" lineColour="#001133">
                    <data><Overview/></data>
                </segmentedControl>
            </scrollHorizontal>
        </frame>)",
                                    fmt::arg("largeIcons", ICONSX2()), fmt::arg("smallIcons", ICONS()),
                                    fmt::arg("block", R"(curve="0" alt="true" alignH="fill" height="38")"),
                                    fmt::arg("dark", Styles::APPLY14), fmt::arg("white", Styles::WHITE14)));
}

void TabBar::construct(const Listeners& listeners)
{
    const auto page = Pages::page(Pages::TABS);
    const auto pair = page->findViewById<UIForm>("buttonsLayer");

    _tabs = page->findViewById<UIIcons>("slidingTabs");
    _slider = page->findViewById<UIScrollHorizontal>("slidingTabsLayer");
    // Looked up inside the pair, because cancel is too common an id to search for in the whole
    // page.
    _apply = pair->findViewById<UIButton>("apply");
    _cancel = pair->findViewById<UIButton>("cancel");
    _layers = {
        {Layer::TABS, page->findViewById<Sprite>("slidingTabsLayer")},
        {Layer::CANCEL_AND_APPLY, pair},
        {Layer::PLAYERS_CANCEL, page->findViewById<Sprite>("cancelPlayers")},
        {Layer::DROP_CANCEL, page->findViewById<Sprite>("cancelDropMode")},
        {Layer::PROFILE, page->findViewById<Sprite>("profileLayer")},
    };

    _tabs->addEventListener(Event::CHANGE, listeners.tab);
    _apply->addEventListener(UIButton::CLICKED, listeners.apply);
    _cancel->addEventListener(UIButton::CLICKED, listeners.cancel);
    // The drop mode's Cancel runs the same handler as the pair's, while the players' Cancel has
    // its own.
    _layers[Layer::DROP_CANCEL]->addEventListener(UIButton::CLICKED, listeners.cancel);
    _layers[Layer::PLAYERS_CANCEL]->addEventListener(UIButton::CLICKED, listeners.playersCancel);
}

int TabBar::index() const
{
    return _tabs->index();
}

void TabBar::index(int value)
{
    _tabs->index(value);
    showSelected();
}

void TabBar::showSelected()
{
    const int selected = _tabs->index();
    // An index without an icon, such as a negative one, leaves the bar where it is.
    if (selected < 0 || selected >= countOf(_tabs->icons()))
        return;

    const auto slider = _slider.lock();
    // Bounds are taken relative to the slider, so they shift with scrolling: a negative x lies off
    // the left end, and a right edge beyond the width lies off the other. The caption may be wider
    // than its icon, so both count.
    Rect tab = _tabs->icons()[selected]->getBounds(slider.get());
    if (selected < countOf(_tabs->labels()))
        tab = tab.united(_tabs->labels()[selected]->getBounds(slider.get()));

    const double position = slider->scrollPositionX();
    const double width = slider->attributes().width;
    // With the bar scrolled to 100, a tab at x -30 moves it to 100 - 30 - 20 = 50. At position 40
    // and width 320, a tab ending at 350 moves it to 40 + 350 - 320 + 20 = 90. The lower limit of
    // 0 matters for the first tabs, where the margin would lead past the start.
    if (tab.x < 0)
        slider->scrollPositionX(std::max(0.0, position + tab.x - SIGHT_MARGIN));
    else if (tab.right() > width)
        slider->scrollPositionX(position + tab.right() - width + SIGHT_MARGIN);
}

void TabBar::showStart()
{
    _slider->scrollPositionX(0);
}

void TabBar::enableLeagueTabs(bool state)
{
    // Home to Chat stand side by side in the bar, so one range covers them; the tabs outside it
    // keep their state.
    for (int tab = SlideOutNavigation::HOME_TAB; tab <= SlideOutNavigation::CHAT_TAB; ++tab)
        _tabs->enable(tab, state);
}

void TabBar::adminVisible(bool value)
{
    // Icon and caption are separate controls and must change together, or one would stay behind
    // alone.
    _tabs->icons().at(SlideOutNavigation::ADMIN_TAB)->visible(value);
    _tabs->labels().at(SlideOutNavigation::ADMIN_TAB)->visible(value);
}

bool TabBar::shows(Layer layer) const
{
    return _layers.at(layer)->visible();
}

void TabBar::show(Layer layer, bool visible)
{
    _layers.at(layer)->visible(visible);
}

void TabBar::showOnly(Layer layer)
{
    for (const auto& [each, control] : _layers)
        control->visible(each == layer);
}

void TabBar::reset()
{
    showOnly(Layer::TABS);
    cancelText(" Cancel ");
    applyText(" Apply ");
    applyEnabled(true);
}

// Changes the pair's Cancel only; the Cancel buttons of the players and drop layers keep the
// caption from layout.
void TabBar::cancelText(std::string_view caption)
{
    _cancel->text(Markup().raw(Styles::APPLY14).text(caption).str());
}

void TabBar::applyText(std::string_view caption)
{
    _apply->text(Markup().raw(Styles::WHITE14).text(caption).str());
}

void TabBar::applyEnabled(bool value)
{
    _apply->colour(value ? APPLY_COLOUR : IDLE_COLOUR);
    // The colour alone would not stop clicks, so the mouse is switched off with it.
    _apply->mouseEnabled(value);
}

}  // namespace views
