/*
 * Walks down an XML tree as a stack of lists that slide in and out, with a detail page for a leaf.
 * _treeLists holds the lists from the root to the deepest open one, and _treePointer is the node
 * whose child elements are the rows of the last. goForward pushes a list or shows the detail page,
 * stepBack undoes one such step, and goBack and reset are built on it. A list that leaves is kept
 * in _erase until removeLastPage destroys it, so that it can still slide out.
 */
#include "extendedZorness/navigators/UITreeNavigation.h"

#include "base/Number.h"
#include "extendedZorness/navigators/NavigatorAreas.h"

#include <algorithm>

namespace extendedZorness {

void UITreeNavigation::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UINavigation::construct(screen, xml, attributes);
    if (const Xml data = xml.child("data")) {
        // With _thisPage empty, openLevel has no page to slide away and puts the root list
        // straight in its place.
        setVisible(std::exchange(_thisPage, nullptr), false);
        _data = data;
        _label = data.name();
        openLevel(data);
    }
    addChild(_navigationBar);
}

Attributes UITreeNavigation::listAttributes() const
{
    return declaredArea(_attributes, _xml, {0, 0, _attributes.width, _attributes.height});
}

void UITreeNavigation::openLevel(const Xml& node)
{
    _lastPage = _thisPage;
    auto list = make<UIList>(this, Xml::element("list"), listAttributes());
    list->xmlData(node);
    // Adding the bar again lifts it above the new list.
    addChild(_navigationBar);

    _treeLists.push_back(list);
    _thisPage = list;
    _treePointer = node;
    if (_lastPage)
        doTransition(SLIDE_LEFT);
    else
        list->moveTo(_attributes.x, _attributes.y);
}

bool UITreeNavigation::showsDetail() const
{
    return _thisPage && std::ranges::find(_treeLists, _thisPage.get(), &Ref<UIList>::get) == _treeLists.end();
}

void UITreeNavigation::goForward(const Event& event)
{
    if (sliding() || !_treePointer || showsDetail())
        return;
    const auto list = event.target<UIList>();
    // Only the deepest list counts, because its row index is looked up in the children of
    // _treePointer.
    if (!list || _treeLists.empty() || list.get() != _treeLists.back().get())
        return;
    const auto nodes = _treePointer.elements();
    const int index = list->index();
    if (!hasIndex(nodes, index))
        return;

    const Xml& node = nodes[index];
    _pressedCell = index;
    _label = node.has("label") ? node.attribute("label") : node.name();
    // Counted before a new list is pushed: opening a branch leaves _level one below the number of
    // lists, while a leaf leaves it equal, which is how stepBack recognises a chosen leaf.
    _level = countOf(_treeLists);

    if (!node.children().empty()) {
        openLevel(node);
        _navigationBar->backButton()->visible(countOf(_treeLists) > 1);
        return;
    }
    if (!_pages.empty()) {
        _lastPage = _thisPage;
        _thisPage = _pages.front();
        setVisible(_thisPage, true);
        doTransition(SLIDE_LEFT);
        _pressedCell = index;
    }
    dispatchEvent(COMPLETE);
    _navigationBar->backButton()->visible(true);
}

void UITreeNavigation::goBack()
{
    if (!sliding() && _treePointer)
        stepBack(true);
}

bool UITreeNavigation::stepBack(bool animated)
{
    const bool detail = showsDetail();
    // With two lists and a leaf chosen that has no detail page, _level is 2: the first step back
    // only lowers it to 1, the second drops a list and gives 0, and the third returns false.
    const bool leafListed = !detail && _level >= countOf(_treeLists);
    if (!detail && !leafListed && _treeLists.size() <= 1)
        return false;

    // After a leaf without detail pages, the list on show stays.
    if (!leafListed) {
        _lastPage = _thisPage;
        if (!detail) {
            _erase = _treeLists.back();
            _treeLists.pop_back();
            _treePointer = _treePointer.parent();
        }
        _thisPage = _treeLists.back();
        setVisible(_thisPage, true);
        if (animated) {
            doTransition(SLIDE_RIGHT);
        } else {
            _thisPage->moveTo(_attributes.x, _attributes.y);
            removeLastPage();
        }
    }
    _level = countOf(_treeLists) - 1;
    _label = _treePointer.name();
    _pressedCell = -1;
    _navigationBar->backButton()->visible(countOf(_treeLists) > 1);
    return true;
}

void UITreeNavigation::removeLastPage()
{
    const auto page = std::exchange(_lastPage, nullptr);
    // A list taken off the stack is destroyed; a detail page or a list still on the stack is only
    // hidden, for later use.
    if (page && page.get() == _erase.get())
        destroyList(std::exchange(_erase, nullptr));
    else if (page && page != _thisPage)
        setVisible(page, false);
}

void UITreeNavigation::destroyList(const Ref<UIList>& list)
{
    if (!list)
        return;
    destroyComponent(list);
    removeChild(list);
}

void UITreeNavigation::finishSlide()
{
    if (sliding())
        slideComplete();
}

void UITreeNavigation::xmlData(const Xml& value)
{
    if (!value)
        return;
    // A slide still running relies on _lastPage and _erase, which the steps below overwrite.
    finishSlide();

    // A list on show stays until the new root list has slid in over it.
    const Ref<UIList> leaving = showsDetail() ? nullptr : _thisPage.as<UIList>();
    for (const auto& list : std::exchange(_treeLists, {})) {
        if (list.get() != leaving.get())
            destroyList(list);
    }
    _erase = leaving;
    _level = 0;
    _pressedCell = -1;
    _data = value;
    openLevel(value);
    _navigationBar->backButton()->visible(false);
}

void UITreeNavigation::reset()
{
    if (!_treePointer)
        return;
    finishSlide();
    // Ends at the root list, where stepBack returns false.
    while (stepBack(false)) {
    }
    _level = 0;
    _label = _treePointer.name();
    _pressedCell = -1;
    _navigationBar->backButton()->visible(false);
}

void UITreeNavigation::layout(const Attributes& attributes)
{
    UINavigation::layout(attributes);
    if (sliding())
        return;
    // Hidden lists are laid out too, since stepBack shows them again without a layout.
    for (const auto& list : _treeLists)
        list->layout(listAttributes());
    if (!showsDetail() && _thisPage)
        _thisPage->moveTo(_attributes.x, _attributes.y);
}

void UITreeNavigation::destructor()
{
    UINavigation::destructor();
    for (const auto& list : std::exchange(_treeLists, {}))
        destroyList(list);
    destroyList(std::exchange(_erase, nullptr));
}

}  // namespace extendedZorness
