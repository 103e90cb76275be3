/*
 * Turns clicks on menu rows into page changes and back steps into returns, through navigations
 * nested within one another. A back step tries the innermost navigation first; an outer one moves
 * only when no inner one did and nothing in the chain is sliding. Titles are handled before the
 * page change starts.
 */
#include "zorcomponents/pages/UINavigationPages.h"

#include "base/Number.h"
#include "zorcomponents/lists/UIList.h"

#include <algorithm>

namespace zorcomponents {

void UINavigationPages::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    const bool nested = screen && as<UINavigationPages>(screen->parent());
    UINavigation::construct(screen, xml, attributes, !nested);
}

void UINavigationPages::goForward(const Event& event)
{
    // Stopped before the checks, so that a click ignored here does not reach an enclosing
    // navigation either.
    event.stopPropagation();
    if (sliding() || !takeRow(event.target<UIList>()) || !_autoForward)
        return;
    storeRowTitle(_pressedCell + 1);
    // With three pages, a click on row 5 asks for page 6 and gets page 2.
    goToPage(std::min(_pressedCell + 1, countOf(_pages) - 1), SLIDE_LEFT);
}

void UINavigationPages::goBack()
{
    backChain();
}

bool UINavigationPages::backChain()
{
    if (const auto nested = inner(); nested && nested->backChain())
        return true;

    // An inner navigation hears the back key itself, so its slide may be the answer to this very step.
    if (chainIsSliding() || !_autoBack || _page == 0)
        return false;
    showStoredTitle(0);
    goToPage(0, SLIDE_RIGHT);
    return true;
}

Ref<UINavigationPages> UINavigationPages::inner() const
{
    return as<UINavigationPages>(componentOf(currentPage()));
}

bool UINavigationPages::chainIsSliding() const
{
    const auto nested = inner();
    return sliding() || (nested && nested->chainIsSliding());
}

}  // namespace zorcomponents
