/*
 * Builds the pages from the child elements, lays them out, and decides whether a requested change
 * is made, refused or kept for later. Pages and elements are paired by index, so both must keep
 * the same order. A change that is accepted passes through `changeTo`, which records the outgoing
 * and incoming pages, shows the incoming one and hands over to `doTransition`. During a slide,
 * requests and relayouts are only stored, and `slideComplete` picks them up.
 */
#include "zorcomponents/pages/UIPages.h"

#include "base/ClassWide.h"
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/pages/PageForms.h"

#include <algorithm>

namespace zorcomponents {

namespace {

constexpr double DRAWER_EDGE = 4;

/// The client slides its pages in fewer frames.
[[maybe_unused]] const bool kept = keptForReset(UIPages::STEPS);

}  // namespace

// Whatever matches pages to elements by index must use this list: counting the `data` children
// would shift the numbers.
std::vector<Xml> UIPages::pageElements(const Xml& xml)
{
    auto elements = xml.elements();
    std::erase_if(elements, [](const Xml& element) { return element.name() == "data"; });
    return elements;
}

std::vector<bool> UIPages::fullPageFlags(const Xml& xml)
{
    std::vector<bool> flags;
    for (const Xml& element : pageElements(xml))
        flags.push_back(element.isTrue("fullPage"));
    return flags;
}

Ref<DisplayObject> UIPages::componentOf(const Sprite* page)
{
    return page ? page->getChildAt(0) : nullptr;
}

void UIPages::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorMasking::construct(nullptr, xml, attributes);
    takeRectangle(attributes);

    _easing = xml.isTrue("easing");
    _easeIn = numberAttribute(xml, "easeIn", _easeIn);
    _easeOut = numberAttribute(xml, "easeOut", _easeOut);
    _drawerHeight = numberAttribute(xml, "drawerHeight", _drawerHeight);
    _slideOver = xml.isTrue("slideOver");
    _shade = make<Shape>();
    _slideTimer = make<AnimationTimer>(this, STEPS);
    _slideTimer->addEventListener(AnimationTimer::TICK, this, &UIPages::slide);

    if (screen)
        screen->addChildAt(this, 0);
    // Reaches the virtual `childAttributes` through `addPage`, so a derived class must have
    // whatever its override reads ready before it calls this method.
    for (const Xml& element : pageElements(xml))
        addPage(element);
    setInitialPage();
    startMasking();
    drawShade();
}

void UIPages::takeRectangle(const Attributes& attributes)
{
    _attributes = attributes.copy(_xml);
    UI::drawBackgroundColour(_attributes.backgroundColours(), _attributes.width, _attributes.bottom(), this);
    // Cleared only after the background is drawn. From here on pages, slides and the drawer are
    // reckoned in the stack's own coordinates.
    _attributes.x = _attributes.y = 0;
}

void UIPages::addPage(const Xml& element)
{
    Xml wrapper = Xml::element("page");
    // Both settings come from the stack's element, not from the page's own.
    wrapper.set("lazyRender", _xml.attribute("lazyRender")).set("recycle", _xml.attribute("recycle")).append(element);

    // The page is appended last, so the count is still the index of the page being made.
    auto page = UI::createForm(this, wrapper, pageAttributes(countOf(_pages), element));
    _attributes.position(page);
    page->name(GeneratedName::WRAPPER);
    setVisible(page, false);
    _pages.push_back(page);
}

Attributes UIPages::pageAttributes(int index, const Xml& element)
{
    Attributes attributes = childAttributes(index);
    // The element's own attributes are applied over the area given by `childAttributes`, and the
    // padding is then taken from the result.
    attributes.parse(element);
    if (!element.isFalse("border"))
        addPadding(element.name(), attributes);
    return attributes;
}

Attributes UIPages::childAttributes(int)
{
    return _attributes.copy();
}

void UIPages::addPadding(std::string_view localName, Attributes& attributes)
{
    if (!fillsItsPage(localName))
        insetPage(attributes, PADDING);
}

void UIPages::setInitialPage()
{
    if (_pages.empty())
        return;
    _page = 0;
    _thisPage = _pages.front();
    setVisible(_thisPage, true);
}

void UIPages::setVisible(DisplayObject* page, bool value)
{
    if (page)
        showComponent(page, value);
}

void UIPages::layout(const Attributes& attributes)
{
    if (sliding()) {
        // Only the latest rectangle is kept; moving pages now would upset the steps already worked
        // out for the slide.
        _layoutAfterSlide = attributes;
        return;
    }
    takeRectangle(attributes);

    const auto elements = pageElements(_xml);
    for (int i = 0; hasIndex(elements, i) && hasIndex(_pages, i); ++i) {
        as<IComponentUI>(_pages[i])->layout(pageAttributes(i, elements[i]));
        // The drawer keeps its place here, since `placeDrawer` sets its y from the bottom edge.
        if (_pages[i] != _drawer)
            _attributes.position(_pages[i]);
    }
    placeDrawer();
    refreshMasking();
    drawShade();
}

void UIPages::doLayout()
{
    layout(Attributes(attributes()));
}

void UIPages::placeDrawer()
{
    if (_drawer)
        _drawer->y(_attributes.bottom() - _drawerHeight);
}

void UIPages::drawShade()
{
    // The shade becomes a child of the drawer, so its zero is the drawer's top edge and the dimmed
    // part has negative y. A stack 480 high with a drawer of 220 is dimmed from -260 to 0.
    const double above = _attributes.height - _drawerHeight;
    Graphics& graphics = _shade->graphics();
    graphics.clear();
    graphics.fillRect(Colour::BLACK, {0, -above, _attributes.width, above}, DIM_ALPHA);
    graphics.fillRect(Colour::BLACK, {0, -DRAWER_EDGE, _attributes.width, DRAWER_EDGE});
}

void UIPages::nextPage(std::string_view transition)
{
    // `_lastPage` stays set after a page has risen or been dismissed, and that is what refuses the
    // step then.
    if (!sliding() && !_lastPage && hasIndex(_pages, _page + 1))
        changeTo(_page + 1, transition);
}

void UIPages::previousPage(std::string_view transition)
{
    if (!sliding() && !_lastPage && hasIndex(_pages, _page - 1))
        changeTo(_page - 1, transition);
}

void UIPages::goToPage(int page, std::string_view transition)
{
    if (!hasIndex(_pages, page))
        return;
    if (sliding()) {
        _changeAfterSlide = Change{page, std::string(transition)};
        return;
    }
    // A listener of `COMPLETE` can get here while an older change still waits; the newer one
    // replaces it.
    _changeAfterSlide.reset();
    _lastPageIndex = _page;
    // A vertical transition to the current page goes on, because that is how the page is dismissed
    // by its own number.
    if (page == _page && isSimpleTransition(transition))
        return;

    // Going down to the page beneath can only mean dismissing the one above it.
    const bool namesPageBeneath = downTransition(transition) && !_covered.empty() && page == _covered.back();
    // With page 2 risen over page 0, `goToPage(0, "down")` turns into a change to page 2, which
    // then slides away and leaves page 0.
    changeTo(namesPageBeneath ? _page : page, transition);
}

bool UIPages::goToPageId(std::string_view id, std::string_view transition)
{
    const auto elements = pageElements(_xml);
    for (int i = 0; i < countOf(_pages); ++i) {
        const auto component = componentOf(_pages[i]);
        // A page that is not built has no component, so the id in its element stands in for the
        // name.
        if (id == (component ? component->name() : elementOr(elements, i).attribute("id"))) {
            goToPage(i, transition);
            return true;
        }
    }
    return false;
}

void UIPages::pageNumber(int value)
{
    goToPage(value);
}

int UIPages::pageToCome() const
{
    return _changeAfterSlide ? _changeAfterSlide->page : pageNumber();
}

void UIPages::changeTo(int page, std::string_view transition)
{
    _changeAfterSlide.reset();
    _lastPageIndex = _page;
    // Read before `_page` and `_transition` change, as `currentPage` depends on both. After page 2
    // was dismissed to page 0, this gives page 0 and not the hidden page 2.
    _lastPage = currentPage();
    _page = page;
    _thisPage = _pages[page];
    // Shown before the transition starts, so that a lazy page is built by the time it moves.
    setVisible(_thisPage, true);
    doTransition(transition);
}

Ref<Sprite> UIPages::currentPage() const
{
    return downTransition(_transition) ? elementOr(_pages, _page) : _thisPage;
}

int UIPages::destinationPage() const
{
    // Until a downward slide ends, `_page` still names the page being dismissed.
    return sliding() && downTransition(_transition) ? _savePageIndex : _page;
}

void UIPages::clear()
{
    for (const auto& page : pages())
        as<IContainerUI>(page)->clear();
}

Ref<DisplayObject> UIPages::findViewById(std::string_view id, int row, int group)
{
    return findAmongPages(_pages, id, row, group);
}

void UIPages::destructor()
{
    ZorMasking::destructor();
    // Detached before the pages are destroyed, so that no tick moves them afterwards.
    _slideTimer->removeEventListener(AnimationTimer::TICK);
    _changeAfterSlide.reset();
    for (const auto& page : pages())
        destroyComponent(page);
}

}  // namespace zorcomponents
