/*
 * Creates the frame's controls when the tab pages are first built, and passes names, icons, arrows
 * and help text on to them. The session's values live in the shared `shell()`, so a name or a
 * warning set before the header exists is still kept. Each mode starts through `resetNavBar`,
 * which puts the stored names back over whatever a screen had shown. The help view lies above the
 * tab bar and is closed separately from the modes.
 */
#include "views/shell/SlideOutNavigation.h"

#include "base/Markup.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "theme/Styles.h"
#include "views/data/DataGrids.h"
#include "views/messages/Thread.h"
#include "views/shell/Pages.h"
#include "views/shell/Shell.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/pages/UINavigation.h"

namespace views {

namespace {

constexpr std::string_view LOADING_PAGE =
    R"(<html><head><meta name="viewport" content="width=device-width, initial-scale=1, user-scalable=no"/></head>)"
    "<body>Loading...</body></html>";

/// All that lies above the tab bar, in the stage's pixels.
Rect helpArea()
{
    // The stage is measured in pixels but the tab bar's height in layout units, hence the scale.
    const auto stage = Application::stage();
    return {0, 0, stage->stageWidth(), stage->stageHeight() - TabBar::HEIGHT * UI::scale()};
}

void bindControls()
{
    const auto navigation = UI::findViewById<UINavigation>("slideOutNavigation");
    shell().header = make<Header>(shell().screen, navigation->navigationBar());
    shell().tabBar = make<TabBar>(TabBar::Listeners{
        .tab = Shell::tabPressed,
        .apply = Shell::applyPressed,
        .cancel = Shell::cancelPressed,
        .playersCancel = Shell::playersCancelPressed,
    });
    SlideOutNavigation::tabBarIndex(SlideOutNavigation::LEAGUES_TAB);
    shell().arrows = navigation->addNew<PeriodArrows>(shell().screen);
}

void resized()
{
    if (shell().header)
        shell().header->resize();
    DataGrids::resizeDividers(UI::attributes().width);
    DataGrids::placeArrows();
    Thread::positionPageButtons();
    if (shell().helpView)
        shell().helpView->viewPort(helpArea());
}

}  // namespace

Xml SlideOutNavigation::SLIDE_OUT_NAVIGATION()
{
    return Xml::literal(R"(<navigation id="slideOutNavigation" colour="#001133"/>)").append(DataGrids::TOUCH_GRIDS());
}

Xml SlideOutNavigation::SCROLLING_TABS()
{
    return TabBar::layout();
}

// `Pages::construct` must have run before, since `whenBuilt` looks the page up in its stack. The
// screen is stored first because `bindControls` hands it to the header and the arrows.
void SlideOutNavigation::construct(Sprite* screen)
{
    shell().screen = screen;
    Pages::whenBuilt(Pages::TABS, bindControls);
    screen->addEventListener(UI::RESIZED, resized);
}

void SlideOutNavigation::endSession()
{
    // The member is emptied before the bar is reset, so that the reset shows blank names and, the
    // mode now being "", hides the arrows.
    shell().member = {};
    Pages::noteWhereTheMemberIs();
    // Not `clearWebView`, which would select the covered tab again and might ask for live scores
    // in a session that is ending.
    shell().closeHelp();
    resetNavBar();
    enableTabs(false);
    tabBarIndex(LEAGUES_TAB);
    if (shell().tabBar)
        shell().tabBar->showStart();
}

std::string SlideOutNavigation::headingText()
{
    return shell().member.leagueName;
}

void SlideOutNavigation::headingText(std::string_view value)
{
    shell().member.leagueName = value;
    // The name is plain text, so it passes through `Markup` before it reaches a heading that also
    // takes rich text.
    setHeadingText(Markup().text(value).richText());
}

// Leaves the stored league name alone, which is how the next `resetNavBar` can bring it back.
void SlideOutNavigation::setHeadingText(std::string_view value)
{
    if (shell().header)
        shell().header->heading(value);
}

void SlideOutNavigation::teamName(std::string_view value)
{
    shell().member.teamName = value;
    if (shell().header)
        shell().header->subtext(value);
}

void SlideOutNavigation::sportsImage(std::string_view sport)
{
    if (shell().header)
        shell().header->sport(sport);
}

void SlideOutNavigation::errorIconVisible(bool value)
{
    // Kept even without a header: `rebuildBar` reads it to show the warning again after a reset.
    shell().member.errorVisible = value;
    if (shell().header)
        shell().header->warningVisible(value);
}

void SlideOutNavigation::filterButtonVisible(bool value)
{
    if (shell().header)
        shell().header->filterVisible(value);
}

void SlideOutNavigation::showIcons()
{
    filterButtonVisible(true);
}

void SlideOutNavigation::resetNavBar()
{
    // Cleared even when there are no controls. A mode must therefore set its signpost after the
    // reset, never before.
    signpost("");
    if (!shell().header)
        return;

    // Needs no check of its own, because `bindControls` makes the tab bar together with the
    // header.
    shell().tabBar->reset();
    shell().header->reset();
    shell().header->heading(Markup().raw(Styles::WHITE16).text(shell().member.leagueName).str());
    shell().header->subtext(shell().member.teamName);

    // The arrows step through the periods of the roster itself; any other mode would lose what it holds.
    if (shell().arrows && mode() != TEAM_ROSTER_MODE)
        shell().arrows->visible(false);
}

void SlideOutNavigation::drawArrows(bool back, bool forward)
{
    if (shell().arrows)
        shell().arrows->draw(back, forward);
}

Ref<Sprite> SlideOutNavigation::arrows()
{
    return shell().arrows;
}

void Shell::openHelp()
{
    // A second call keeps the open view and its text instead of going back to the loading page.
    if (helpView)
        return;
    helpView = make<WebView>(helpArea());
    helpView->loadString(LOADING_PAGE);
}

bool Shell::closeHelp()
{
    // The member is emptied before the view is disposed of, so `helpView` never refers to a
    // disposed view.
    const auto view = std::exchange(helpView, nullptr);
    if (view)
        view->dispose();
    return view != nullptr;
}

bool SlideOutNavigation::clearWebView()
{
    if (!shell().closeHelp())
        return false;

    // The screen beneath goes on as it was, and live scores are polled again.
    Shell::uncoverTab();
    if (tabBarIndex() == SCORING_TAB)
        shell().send(SHOW_LIVE_SCORING);
    return true;
}

void SlideOutNavigation::transactionsMenuCancelled()
{
    restoreTabButton();
    if (tabBarIndex() == SCORING_TAB)
        shell().send(SHOW_LIVE_SCORING);
}

void SlideOutNavigation::webText(std::string_view html)
{
    // Text that arrives after the view was closed is dropped.
    if (shell().helpView)
        shell().helpView->loadString(html);
}

}  // namespace views
