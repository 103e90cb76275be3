/*
 * Builds a list with a detail form above it and slides the form sideways to uncover or cover the
 * list. The menu button, `open`, `close` and the end of a drag each set the state first and then
 * start the slide timer, whose ticks read that state to know the direction. While a drag runs it
 * moves the detail directly, with the timer stopped. The detail's x runs from `_gap` when closed
 * to `_listWidth` when open, and the shadow shape follows it.
 */
#include "extendedZorness/navigators/UISlideOutNavigation.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/pages/PageForms.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

constexpr double BAR = UINavigationBar::HEIGHT;
constexpr std::string_view LIST_BACKGROUND = "#FFFFFF";

/// The drawer's width for a component of that width; never negative, so that the slides stay finite.
double drawerWidth(double width)
{
    // A component 320 wide gets a drawer of 270, one 800 wide gets the maximum of 512, and one of
    // 50 or less gets 0.
    return std::max(0.0, std::min(UISlideOutNavigation::MAXIMUM_LIST_WIDTH, width - UISlideOutNavigation::LEFT_OVER));
}

// If the bounds cross, as when the gap is wider than the drawer, the lowest value wins;
// `std::clamp` would be undefined there.
double between(double value, double lowest, double highest)
{
    return std::max(lowest, std::min(value, highest));
}

/// At least one tick, also when the drawer has no width.
int ticks(double share)
{
    return std::max(toInt32(std::floor(UISlideOutNavigation::STEPS * share)), 1);
}

bool namesAList(std::string_view name)
{
    return name == "list" || base::contains(name, "List");
}

}  // namespace

void UISlideOutNavigation::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIContainerBaseClass::construct(screen, xml, attributes);
    _slideTimer = make<AnimationTimer>(this, STEPS);
    _listWidth = drawerWidth(attributes.width);
    readChildren(xml);
    _gap = numberAttribute(xml, "gap", 0);

    // The order of creation sets the layers: the list at the bottom, then the shadow, the detail
    // and the bar. `_listWidth`, `_gap` and the two XML elements must be set by now, because the
    // areas of the list and the detail are worked out from them.
    buildList(attributes);
    _shadow = make<Shape>();
    addChild(_shadow);
    _form = UI::createForm(this, _detailXML, detailAttributes(attributes));
    _navigationBar = make<UINavigationBar>(this, xml, attributes);

    if (xml.has("title"))
        _navigationBar->text(xml.attribute("title"));
    addChild(_navigationBar);
    _navigationBar->backButton()->visible(false);
    const auto button = _navigationBar->leftButton();
    button->visible(!xml.isFalse("button"));
    button->text(" ");
    button->fixwidth(BUTTON_WIDTH);

    // The closed place is the gap and not 0, so a strip of that width at the left is left
    // uncovered by the detail.
    detailX(_gap);
    _list->y(BAR);
    _form->y(BAR);
    _shadow->y(BAR);
    drawMenuIcon();
    drawShadow(attributes.width, attributes.height - BAR);

    button->addEventListener(UIButton::CLICKED, this, &UISlideOutNavigation::menuClicked);
    _slideTimer->addEventListener(AnimationTimer::TICK, this, &UISlideOutNavigation::slideStep);
    _slideTimer->addEventListener(AnimationTimer::COMPLETE, this, &UISlideOutNavigation::slideCompleted);
    _dragOpen = xml.isTrue("dragOpen");
    _dragClose = !xml.isFalse("dragClose");
    if (_dragOpen)
        addEventListener(PointerEvent::DOWN, this, &UISlideOutNavigation::dragOpenPress);
}

// The first child named as a list becomes the drawer's list, and a later one is wrapped as the
// detail, so two lists make a list and a detail. Of several children for the detail, the last one
// wins.
void UISlideOutNavigation::readChildren(const Xml& xml)
{
    bool listFound = false;
    for (const Xml& child : xml.elements()) {
        if (child.name() == "data") {
            _listXML = Xml::element("list").set("background", LIST_BACKGROUND).append(child);
        } else if (namesAList(child.name()) && !listFound) {
            listFound = true;
            _listXML = child;
        } else if (namesAList(child.name())) {
            _detailXML = Xml::element("vertical").set("border", "false").append(child);
        } else {
            _detailXML = child;
        }
    }

    // Without one or the other, the drawer still works: with an empty list, or over an empty detail.
    if (!_listXML)
        _listXML = Xml::element("list").set("background", LIST_BACKGROUND);
    if (!_detailXML)
        _detailXML = Xml::element("vertical").set("border", "false");
}

void UISlideOutNavigation::buildList(const Attributes& attributes)
{
    Attributes cell = listAttributes(attributes);
    const auto built = UI::containers(this, _listXML, cell);
    // The cast gives null both when nothing was built and when the tag made another kind of
    // component; `built` tells the two cases apart below.
    _list = built.as<UIList>();
    if (_list)
        return;

    // A tag that makes no list, or none at all, leaves an empty list in its place.
    if (built) {
        destroyComponent(built);
        removeChild(built);
    }
    Xml plain = Xml::element("list").set("background", LIST_BACKGROUND);
    cell = listAttributes(attributes);
    _list = as<UIList>(UI::containers(this, plain, cell));
}

Attributes UISlideOutNavigation::listAttributes(const Attributes& attributes) const
{
    Attributes cell(0, 0, attributes.style7() ? _listWidth : _listWidth - LIST_EDGE, attributes.height - BAR);
    cell.style7(attributes.style7());
    return cell;
}

Attributes UISlideOutNavigation::detailAttributes(const Attributes& attributes) const
{
    // At the origin, as nested forms are: the form itself is what moves.
    Attributes cell = attributes.copy(_detailXML);
    cell.x = 0;
    cell.y = 0;
    // The closed detail starts at the gap, so it is narrower by that much and ends at the
    // component's right edge.
    cell.width = std::max(0.0, cell.width - _gap);
    cell.height = std::max(0.0, cell.height - BAR);
    if (!_detailXML.isFalse("border") && !fillsItsPage(_detailXML.name()))
        insetPage(cell, UI::PADDING);
    return cell;
}

void UISlideOutNavigation::drawMenuIcon()
{
    _icon = make<Shape>();
    // The bars start at y 7, 14 and 21. With 8 to the left and a width of 24 they leave 8 to the
    // right in the button's width of 40.
    for (int bar = 0; bar < ICON_BARS; ++bar)
        _icon->graphics().fillRoundRect(COLOUR, {ICON_X, ICON_TOP + bar * ICON_PITCH, ICON_WIDTH, ICON_BAR},
                                        ICON_CORNER);
    _navigationBar->leftButton()->addChild(_icon);
}

void UISlideOutNavigation::drawShadow(double width, double height)
{
    Graphics& graphics = _shadow->graphics();
    // Each layout draws again on the same shape, so the former size has to be wiped first.
    graphics.clear();
    graphics.fillRect(BACKING_COLOUR, {0, 0, width - _gap, height});
    if (_attributes.style7())
        return;
    // The shade lies left of the shape's origin, over the list, and grows from clear to full
    // towards the detail's edge.
    Gradient shade{.stops = {{SHADOW_COLOUR, 0, 0}, {SHADOW_COLOUR, 1, 255}},
                   .box = {SHADOW_WIDTH, height, 0, -SHADOW_WIDTH}};
    graphics.beginGradientFill(shade);
    graphics.drawRect(-SHADOW_WIDTH, 0, SHADOW_WIDTH, height);
    graphics.endFill();
}

bool UISlideOutNavigation::state() const
{
    // There is no separate flag for the drawer: the form's pointer input is the state, so any
    // other code that changes `mouseChildren` on the form also changes what the slides and drags
    // do.
    return _form->mouseChildren();
}

void UISlideOutNavigation::setState(bool closed)
{
    _form->mouseEnabled(closed);
    _form->mouseChildren(closed);
}

double UISlideOutNavigation::detailX() const
{
    return _form->x();
}

void UISlideOutNavigation::detailX(double value)
{
    _form->x(value);
    _shadow->x(value);
}

void UISlideOutNavigation::startSlide(int repetitions)
{
    // `STEPS` can be changed from outside and `menuClicked` passes it on unchecked, so the count
    // is held at 1 or more here.
    _slideTimer->repeatCount(std::max(repetitions, 1));
    _slideTimer->restart();
}

int UISlideOutNavigation::ticksToClose() const
{
    // The slide takes a share of `STEPS` that fits the way left. With a drawer of 270 and the
    // detail at 135, the share is 0.5 and 4 steps give 2 ticks.
    return ticks(_listWidth > 0 ? detailX() / _listWidth : 0);
}

int UISlideOutNavigation::ticksToOpen() const
{
    return ticks(_listWidth > 0 ? 1 - detailX() / _listWidth : 0);
}

void UISlideOutNavigation::menuClicked()
{
    dispatchEvent(CLICKED);
    // The state flips before the slide starts because `slideStep` takes its direction from it.
    setState(!state());
    if (_buttonEnabled)
        startSlide(STEPS);
}

void UISlideOutNavigation::slideStep()
{
    // The place follows from the tick count and the state, not from where the detail stood.
    // Opening with a gap of 20 and a drawer of 270, tick 1 of 4 gives 0.25 * 250 + 20 = 82.5, and
    // the last tick gives exactly 270.
    const double t = static_cast<double>(_slideTimer->currentCount()) / std::max(_slideTimer->repeatCount(), 1);
    detailX((state() ? 1 - t : t) * (_listWidth - _gap) + _gap);
}

void UISlideOutNavigation::slideCompleted()
{
    // Removing first keeps a single registration when one opening follows another, and drops the
    // listener once the drawer has closed.
    removeEventListener(PointerEvent::DOWN, this, &UISlideOutNavigation::dragClosePress);
    if (_dragClose && !state())
        addEventListener(PointerEvent::DOWN, this, &UISlideOutNavigation::dragClosePress);
    dispatchEvent(SLIDE_COMPLETE);
}

void UISlideOutNavigation::toggle(bool animated)
{
    if (state())
        open(animated);
    else
        close(animated);
}

void UISlideOutNavigation::open(bool animated)
{
    if (!state())
        return;
    setState(false);
    if (animated) {
        startSlide(ticksToOpen());
    } else {
        _slideTimer->stop();
        detailX(_listWidth);
    }
}

void UISlideOutNavigation::close(bool animated)
{
    // Unlike `open`, this does not return early: closing a closed drawer still runs a slide of at
    // least one tick, which ends in `SLIDE_COMPLETE`.
    setState(true);
    if (animated) {
        startSlide(ticksToClose());
    } else {
        _slideTimer->stop();
        detailX(_gap);
    }
}

void UISlideOutNavigation::dragOpenPress()
{
    if (!state() || mouseX() <= _gap || mouseY() <= BAR)
        return;
    // A slide still running would go on setting the detail's x against the drag.
    _slideTimer->stop();
    _startX = mouseX();
    _cancelled = false;
    _drag.arm({this, &UISlideOutNavigation::dragRelease}, {this, &UISlideOutNavigation::dragOpenMove});
}

void UISlideOutNavigation::dragOpenMove()
{
    // The detail moves by the pointer's travel since the press. With no gap, a press at 100 and
    // the pointer now at 180 put it at 80.
    detailX(between(mouseX() - _startX + _gap, _gap, _listWidth));

    // A drag that began on a control must not also count as a tap on it.
    if (!_cancelled && detailX() - _gap > _listWidth / 2) {
        // The flag limits the cancel to one for each press, even if the pointer goes back and
        // forth over the middle.
        _cancelled = true;
        _form->touchCancel();
    }
}

void UISlideOutNavigation::dragClosePress()
{
    if (state() || mouseX() <= _listWidth || mouseY() <= BAR)
        return;
    _slideTimer->stop();
    _startX = mouseX();
    _drag.arm({this, &UISlideOutNavigation::dragRelease}, {this, &UISlideOutNavigation::dragCloseMove});
}

void UISlideOutNavigation::dragCloseMove()
{
    detailX(between(mouseX() - _startX + _listWidth, _gap, _listWidth));
}

void UISlideOutNavigation::dragRelease()
{
    // The nearer side wins, measured from the gap: with a drawer of 270, a detail moved by less
    // than 135 closes. An open drawer released without movement therefore stays open.
    const bool closing = detailX() - _gap < _listWidth / 2;
    setState(closing);
    startSlide(closing ? ticksToClose() : ticksToOpen());
}

void UISlideOutNavigation::layout(const Attributes& attributes)
{
    _navigationBar->fixwidth(attributes.width);
    _listWidth = drawerWidth(attributes.width);
    _list->layout(listAttributes(attributes));
    _form->layout(detailAttributes(attributes));
    // The detail's area has its origin at 0, so the form is put back under the bar after its
    // layout. Its x is left alone.
    _form->y(BAR);
    drawShadow(attributes.width, attributes.height - BAR);
    UIContainerBaseClass::layout(attributes);
}

Ref<DisplayObject> UISlideOutNavigation::findViewById(std::string_view id, int row, int group)
{
    if (auto view = _form->findViewById(id, row, group))
        return view;
    if (id == _list->name())
        return _list;
    return _list->findViewById(id, row, group);
}

void UISlideOutNavigation::destructor()
{
    _navigationBar->leftButton()->removeEventListener(UIButton::CLICKED, this, &UISlideOutNavigation::menuClicked);
    _slideTimer->removeEventListener(AnimationTimer::TICK);
    _slideTimer->removeEventListener(AnimationTimer::COMPLETE);
    removeEventListener(PointerEvent::DOWN, this, &UISlideOutNavigation::dragOpenPress);
    removeEventListener(PointerEvent::DOWN, this, &UISlideOutNavigation::dragClosePress);
    // The drag holds callbacks into this component and into the form, so it has to end before the
    // form is destroyed.
    _drag.cancel();
    destroyComponent(_list);
    destroyComponent(_form);
    _navigationBar->destructor();
    UIContainerBaseClass::destructor();
}

}  // namespace extendedZorness
