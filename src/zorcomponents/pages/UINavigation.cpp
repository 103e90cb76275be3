/*
 * Adds a navigation bar to a stack of pages and keeps its title, buttons and position in step with
 * the page shown. A click in a list stores the clicked row, may take a title from it and slides to
 * the next page, which doTransition fills with that row before the slide begins. The back button
 * and the back key lead the other way. Page changes run through the base class first and then
 * updateNavigationBar, which reads the new page state. Clicks, keys and most page changes are
 * ignored during a slide.
 */
#include "zorcomponents/pages/UINavigation.h"

#include "base/Number.h"
#include "base/PlainText.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIList.h"

namespace zorcomponents {

void UINavigation::construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool hasNavBar)
{
    // The bar and the full page settings come before the base construct, because makeRoomForBar
    // moves the bar and childAttributes reads the settings.
    _navigationBar = make<UINavigationBar>(this, xml, attributes);
    _navigationBar->visible(hasNavBar);
    _hasNavBar = hasNavBar;
    // The back key works unless switched off; autoForward is also on when absent, but once written
    // it must be true.
    _backKey = !xml.isFalse("backKey");
    _autoForward = !xml.has("autoForward") || xml.isTrue("autoForward");
    _alt = xml.isTrue("alt");
    _fullPageAttributes = attributes;
    _fullPage = fullPageFlags(xml);

    UIPages::construct(screen, xml, makeRoomForBar(attributes.copy(xml)));

    refreshMasking(attributes);
    _attributes.y = areaTop();
    if (_hasNavBar && _thisPage)
        _thisPage->y(areaTop());

    _navigationBar->backButton()->addEventListener(PointerEvent::UP, this, &UINavigation::goBack);
    _navigationBar->backButton()->visible(false);
    listen(true);
    // Added again after the pages, so that the bar lies in front of them.
    addChild(_navigationBar);

    if (xml.has("title"))
        title(xml.attribute("title"));
    _autoFill = isSwitchedOn(xml, "autoFill");
    _autoTitle = xml.attribute("autoTitle");
    _backToExit = isSwitchedOn(xml, "backToExit");
    colourButtons(xml);
}

void UINavigation::colourButtons(const Xml& xml)
{
    if (xml.has("leftButtonColour"))
        _navigationBar->leftButton()->colour(Colour::parse(xml.attribute("leftButtonColour")));
    if (xml.has("rightButtonColour"))
        _navigationBar->rightButton()->colour(Colour::parse(xml.attribute("rightButtonColour")));
    if (xml.has("arrowColour")) {
        const Rgb colour = Colour::parse(xml.attribute("arrowColour"));
        _navigationBar->backButton()->colour(colour);
        _navigationBar->rightArrow()->colour(colour);
    }
}

void UINavigation::listen(bool on)
{
    if (on) {
        addEventListener(UIList::CLICKED, this, &UINavigation::goForward);
        // Keys arrive at the stage, which all components share, so a hidden navigation has to stop
        // listening or it would still react to the back key.
        Application::stage()->addEventListener(KeyEvent::DOWN, this, &UINavigation::keyHandler);
    } else {
        removeEventListener(UIList::CLICKED, this, &UINavigation::goForward);
        Application::stage()->removeEventListener(KeyEvent::DOWN, this, &UINavigation::keyHandler);
    }
}

void UINavigation::isVisible(bool value)
{
    listen(value);
    UIPages::isVisible(value);
}

double UINavigation::areaTop() const
{
    // With alt the bar is at the bottom and pages start at 0.
    return _hasNavBar && !_alt ? UINavigationBar::HEIGHT : 0;
}

double UINavigation::pageTop(int index) const
{
    return elementOr(_fullPage, index) ? 0 : areaTop();
}

Attributes UINavigation::makeRoomForBar(Attributes area)
{
    if (_hasNavBar) {
        area.height -= UINavigationBar::HEIGHT;
        area.y = areaTop();
        // The height is already reduced here, so with alt the bar sits directly below the pages.
        _navigationBar->y(_alt ? area.height : 0);
    }
    return area;
}

Attributes UINavigation::childAttributes(int index)
{
    // A full page gets the whole area from its origin, not the part left by the bar.
    return elementOr(_fullPage, index) ? _fullPageAttributes.copyAtOrigin() : UIPages::childAttributes(index);
}

void UINavigation::layout(const Attributes& attributes)
{
    _fullPageAttributes = attributes;
    if (sliding()) {
        // Moving pages now would disturb the slide, so the new size is only noted;
        // _fullPageAttributes has it already.
        _layoutAfterSlide = attributes;
        return;
    }
    _navigationBar->fixwidth(attributes.width);
    UIPages::layout(makeRoomForBar(attributes.copy()));

    _attributes.y = areaTop();
    for (int i = 0; i < countOf(_pages); ++i) {
        if (_pages[i]->visible())
            _pages[i]->y(pageTop(i));
    }
    // While the bar shows, the current page goes below it, whatever pageTop gave in the loop.
    if (const auto page = currentPage(); page && _navigationBar->visible())
        page->y(areaTop());
    placeDrawer();
    refreshMasking(attributes);
}

void UINavigation::title(std::string_view value)
{
    _titles[_page] = value;
    _navigationBar->text(value);
}

std::string UINavigation::label() const
{
    return _row["label"].text();
}

bool UINavigation::takeRow(const Ref<UIList>& list)
{
    if (!list)
        return false;
    _pressedCell = list->index();
    _row = list->row();
    return true;
}

// Stores nothing and returns false if no title field is set or the row has no text there, so a
// title stored earlier survives. Markup is removed for the bar.
bool UINavigation::storeRowTitle(int page)
{
    const std::string value = _autoTitle.empty() ? "" : _row[_autoTitle].text();
    if (value.empty())
        return false;
    _titles[page] = withoutMarkup(value);
    return true;
}

void UINavigation::showStoredTitle(int page)
{
    if (!_autoTitle.empty())
        _navigationBar->text(_titles[page]);
}

void UINavigation::goForward(const Event& event)
{
    // The order counts: a slide in progress leaves the row alone, but with autoForward off the row
    // is still taken, so the owner can read it.
    if (sliding() || !takeRow(event.target<UIList>()) || !_autoForward)
        return;
    if (storeRowTitle(_page + 1))
        showStoredTitle(_page + 1);
    nextPage(SLIDE_LEFT);
}

void UINavigation::goBack()
{
    if (!sliding() && _autoBack)
        previousPage(SLIDE_RIGHT);
}

void UINavigation::keyHandler(const KeyEvent& event)
{
    // On the first page with backToExit the key is left alone; elsewhere it acts like the back
    // button.
    if (_backKey && event.keyCode() == KeyEvent::BACK && !(_backToExit && _page == 0))
        goBack();
}

void UINavigation::goToPage(int page, std::string_view transition)
{
    // The title and the bar follow the change when it is made.
    if (sliding())
        return UIPages::goToPage(page, transition);
    UIPages::goToPage(page, transition);
    // The title is stored first, because updateNavigationBar shows it.
    updateTitle();
    updateNavigationBar();
}

void UINavigation::nextPage(std::string_view transition)
{
    if (sliding())
        return;
    UIPages::nextPage(transition);
    updateNavigationBar();
}

void UINavigation::previousPage(std::string_view transition)
{
    if (sliding())
        return;
    UIPages::previousPage(transition);
    updateNavigationBar();
}

void UINavigation::doTransition(std::string_view transition)
{
    // Reads the row from the list on the page being left, so a page change without a click also
    // has one to pass on.
    takeRow(as<UIList>(componentOf(_lastPage)));
    fillPage();
    UIPages::doTransition(transition);

    // The left button gives way to the back button: it shows only if the XML has one and back does
    // not.
    const bool showBack = pageNumber() > 0 && hasBackText();
    _navigationBar->backButton()->visible(showBack);
    _navigationBar->leftButton()->visible(!showBack && _xml.has("leftButton"));
}

void UINavigation::fillPage()
{
    const auto container = as<IContainerUI>(componentOf(_thisPage));
    // Filling needs a row, a page with a container, and autoFill on the navigation or on the page
    // itself.
    if (_row.isNone() || !container || !(_autoFill || isSwitchedOn(container->xml(), "autoFill")))
        return;
    if (auto form = as<UIForm>(container))
        form->data(_row);
    else if (auto scroller = as<UIScrollVertical>(container); scroller && !as<UIList>(scroller))
        scroller->data(_row);
}

bool UINavigation::hasBackText() const
{
    return !_navigationBar->backButton()->text().empty();
}

void UINavigation::updateTitle()
{
    // Only on the way forward, say from page 1 to 2; going back keeps the title stored for that
    // page.
    if (_page > _lastPageIndex)
        storeRowTitle(_page);
}

void UINavigation::updateNavigationBar()
{
    const int destination = destinationPage();
    _navigationBar->visible(_hasNavBar && !elementOr(_fullPage, destination));
    // A vertical slide moves y itself, and the drawer has its own place, so neither is touched.
    if (const auto page = currentPage(); page && page != _drawer && !slidingVertically())
        page->y(pageTop(_page));

    // After a downward transition the page left behind decides, otherwise the page now current:
    // going down from page 0 shows no back button, from page 1 it does.
    const bool canGoBack =
        downTransition(_transition) ? _lastPageIndex > 0 : isSimpleTransition(_transition) && _page > 0;
    _navigationBar->backButton()->visible(canGoBack && hasBackText());

    // The stored title is written first, so that a title in the page's own XML replaces it.
    showStoredTitle(destination);
    const auto container = as<IContainerUI>(componentOf(elementOr(_pages, destination)));
    if (container && container->xml().has("title"))
        _navigationBar->text(container->xml().attribute("title"));
}

void UINavigation::destructor()
{
    // Detached before the bar is destroyed, while its button can still be reached.
    _navigationBar->backButton()->removeEventListeners(this);
    _navigationBar->destructor();
    UIPages::destructor();
    // Takes the key listener off the stage, which outlives this object and would go on calling it.
    listen(false);
}

}  // namespace zorcomponents
