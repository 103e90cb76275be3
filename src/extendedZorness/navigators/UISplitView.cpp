/*
 * Shows a list beside a set of pages when the component is wider than high, and otherwise hides
 * the list behind a menu button that opens it over a call-out. `construct` builds both
 * arrangements' parts once, and `layout` places them for the current shape and closes the menu. In
 * portrait, `showMenu` switches the call-out, the list and the stage listener together. A release
 * outside the list and the button closes the menu at once, a row tap after a delay.
 */
#include "extendedZorness/navigators/UISplitView.h"

#include "base/Markup.h"
#include "extendedZorness/controls/UIDropWindow.h"
#include "extendedZorness/navigators/NavigatorAreas.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "zorcomponents/controls/UIButton.h"

namespace extendedZorness {

namespace {

constexpr double BAR = UINavigationBar::HEIGHT;

/// The call-out's share of the component's height in portrait.
constexpr double MENU_SHARE = 2.0 / 3;

}  // namespace

Xml UISplitView::listElement()
{
    return Xml::element("list").set("id", "list").set("mask", "true").set("background", "#FFFFFF");
}

void UISplitView::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _xml = xml;
    ZorSprite::construct(screen, attributes);

    Xml pages = Xml::element("pages");
    // The page elements are gathered under a new `pages` tag for the right side; the `data` child
    // goes to the list instead.
    for (const Xml& element : UIPages::pageElements(xml))
        pages.append(element);

    const double width = attributes.width;
    const double height = attributes.height;
    // A square component counts as portrait.
    _landscape = width > height;

    const Xml look = listElement();
    _list = make<UIList>(this, look, declaredArea(attributes, look, {0, BAR, LEFT, height - BAR}));
    _list->name("list");
    _list->y(BAR);
    _list->visible(_landscape);
    _list->showPressed(true);
    if (const Xml data = xml.child("data"))
        _list->xmlData(data);

    _menu = make<UIDropWindow>(this, Xml::element("callOut"),
                               declaredArea(attributes, xml, {0, 0, LEFT, MENU_SHARE * height}));
    _menu->moveTo(PORTRAIT_MENU_X, PORTRAIT_MENU_Y);

    _right = make<UIPages>(this, pages, area(0, 0, width, height - BAR));
    _right->y(BAR);

    _top = make<UINavigationBar>(this, xml, attributes);
    _top->backButton()->visible(false);
    if (xml.has("topColour"))
        _top->colour(colourAttribute(xml, "topColour", _top->colour()));

    const std::string label = Markup().openFont({.size = BUTTON_TEXT_SIZE}).text("menu").str();
    _button = make<UIButton>(_top, BUTTON_X, BUTTON_Y, label, BUTTON_COLOUR, Colours{}, true, attributes.style7());
    // Added after the call-out, so that the list lies in front of it when both open at the same
    // point.
    addChild(_list);

    _hideDelay = make<Timer>(HIDE_DELAY, 1);
    _button->addEventListener(UIButton::CLICKED, this, &UISplitView::toggleMenu);
    _list->addEventListener(UIList::CLICKED_END, this, &UISplitView::rowTapped);
    // `layout` uses the list, call-out, pages, bar and button, so it can run only after all of
    // them are made. It also sets which of them are visible at the start.
    layout(attributes);
    _hideDelay->addEventListener(Timer::TICK, this, &UISplitView::hideDelayEnded);
}

Attributes UISplitView::area(double x, double y, double width, double height) const
{
    Attributes result = _attributes.copy();
    // Only the rectangle part is replaced; the other attributes stay as copied from the component.
    static_cast<Rect&>(result) = Rect{x, y, width, height};
    return result;
}

void UISplitView::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    // The menu ends up closed after each layout, so its stage listener goes too.
    listenToStage(false);
    _landscape = attributes.width > attributes.height;
    _top->fixwidth(attributes.width);
    if (_landscape)
        layoutLandscape(attributes.width, attributes.height);
    else
        layoutPortrait(attributes.width, attributes.height);

    _list->scrollPositionY(0);
    _button->visible(!_landscape);
    _list->visible(_landscape);
    _menu->visible(false);
}

void UISplitView::layoutLandscape(double width, double height)
{
    // The divider belongs to the bar's drawing, which the new width has just cleared.
    _top->graphics().fillRect(_attributes.colour(), {LEFT, BAR, LINE, height - BAR});
    _list->moveTo(0, BAR);
    _menu->layout(declaredArea(_attributes, _xml, {0, 0, LEFT, height}));
    _list->layout(declaredArea(_attributes, listElement(), {0, 0, LEFT, height - BAR}));
    _right->layout(area(0, 0, width - LEFT - LINE, height - BAR));
    // The pages start right of the list and its divider, and their width was reduced by the same
    // amount, so they end at the right edge.
    _right->x(LEFT + LINE);
}

void UISplitView::layoutPortrait(double width, double height)
{
    // A height of 480 gives a menu 320 high. The list gets the same area and position as the
    // call-out, so the two coincide.
    const double menuHeight = MENU_SHARE * height;
    _menu->layout(declaredArea(_attributes, _xml, {0, 0, LEFT, menuHeight}));
    _list->layout(declaredArea(_attributes, listElement(), {0, 0, LEFT, menuHeight}));
    _menu->moveTo(PORTRAIT_MENU_X, PORTRAIT_MENU_Y);
    _list->moveTo(PORTRAIT_MENU_X, PORTRAIT_MENU_Y);
    _right->layout(area(0, 0, width, height - BAR));
    // Undoes the offset that a landscape layout leaves behind.
    _right->x(0);
}

bool UISplitView::menuOpen() const
{
    return !_landscape && _menu->visible();
}

void UISplitView::toggleMenu()
{
    if (!_landscape)
        showMenu(!_menu->visible());
}

// For portrait only: in landscape the list stands beside the pages, and closing here would hide
// it. The callers check the shape first.
void UISplitView::showMenu(bool open)
{
    _menu->visible(open);
    _list->visible(open);
    listenToStage(open);
}

void UISplitView::listenToStage(bool on)
{
    if (on)
        Application::stage()->addEventListener(PointerEvent::UP, this, &UISplitView::stageRelease);
    else
        Application::stage()->removeEventListener(PointerEvent::UP, this, &UISplitView::stageRelease);
}

void UISplitView::stageRelease()
{
    const auto stage = Application::stage();
    const Point point{stage->mouseX(), stage->mouseY()};
    // Both bounds are taken in the stage's coordinates to match the pointer. The button is left
    // out because its own click toggles the menu: closing here first would make that click open it
    // again.
    if (!_list->getBounds(stage).contains(point) && !_button->getBounds(stage).contains(point))
        showMenu(false);
}

void UISplitView::rowTapped()
{
    if (!_landscape)
        _hideDelay->restart();
}

void UISplitView::hideDelayEnded()
{
    // The shape is tested again because a layout may have turned the component to landscape during
    // the delay.
    if (!_landscape)
        showMenu(false);
}

std::vector<Ref<Sprite>> UISplitView::pages()
{
    return _right->pages();
}

void UISplitView::clear()
{
    _list->clear();
    _right->clear();
}

Ref<DisplayObject> UISplitView::findViewById(std::string_view id, int row, int group)
{
    if (auto view = _list->findViewById(id, row, group))
        return view;
    return _right->findViewById(id, row, group);
}

void UISplitView::destructor()
{
    ZorSprite::destructor();
    _hideDelay->stop();
    _hideDelay->removeEventListener(Timer::TICK, this, &UISplitView::hideDelayEnded);
    // The stage is shared by the whole application and can outlive this component, so a listener
    // left on it would still be called.
    listenToStage(false);
    _button->removeEventListener(UIButton::CLICKED, this, &UISplitView::toggleMenu);
    _list->removeEventListener(UIList::CLICKED_END, this, &UISplitView::rowTapped);
    destroyComponent(_list);
    destroyComponent(_right);
    _top->destructor();
}

}  // namespace extendedZorness
