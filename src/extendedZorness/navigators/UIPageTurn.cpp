/*
 * Plays page turns on snapshots of the pages instead of the live ones. Each snapshot has a flat
 * view in the lower layer and one in the upper layer that rides on the flap. `prepareTurn` picks
 * the three views of a turn and masks them, and `drawEdge` then shapes masks, shadows and flap for
 * one curl size. That size follows the pointer while it hovers at a corner, and the timer once
 * `pageTurn` has started. `completeTurn` moves `_pageIndex` on and brings the live pages after it.
 */
#include "extendedZorness/navigators/UIPageTurn.h"

#include "base/Number.h"
#include "platform/display/Bitmap.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace extendedZorness {

namespace {

constexpr std::uint32_t BLANK_PAGE = 0xFFFFFF00;
constexpr Rgb SENSOR_COLOUR = 0x0000FF;
constexpr double DROP_SHADOW_ALPHA = 0.6;

/// From layout units to the pixels of a snapshot, which are the screen's so that it is as sharp as the live page.
Matrix toSnapshot()
{
    return Matrix().scale(UI::scale(), UI::scale());
}

Ref<Bitmap> addView(Sprite& parent, BitmapData* snapshot)
{
    auto view = parent.addNew<Bitmap>(snapshot);
    view->scaleTo(1 / UI::scale());
    return view;
}

void showClipped(DisplayObject& view, Shape* clip)
{
    view.visible(true);
    view.mask(clip);
}

void putAway(DisplayObject* view)
{
    if (!view)
        return;
    view->visible(false);
    // The mask is let go as well, since `_mask1` passes from the old page to the new one at the
    // end of a turn.
    view->mask(nullptr);
}

void clipTo(Shape& clip, const CurlPath& path)
{
    clip.graphics().clear();
    clip.graphics().beginFill(Colour::BLACK);
    fillPath(clip.graphics(), path);
}

}  // namespace

void UIPageTurn::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIPages::construct(screen, xml, attributes);
    _timer = make<AnimationTimer>(this);
    _timer->addEventListener(AnimationTimer::TICK, this, &UIPageTurn::turnStep);

    _pageTurnLayer0 = addNew<Sprite>();
    _shadow = addNew<Sprite>();
    _pageTurnLayer1 = addNew<Sprite>();
    _curl = addNew<Sprite>();
    _sensor = addNew<Sprite>();
    _shadow->mouseEnabled(false);
    _curl->mouseEnabled(false);
    _sensor->name("sensor");
    showLayers(false);

    _mask0 = make<Shape>();
    _mask1 = make<Shape>();
    _mask2 = make<Shape>();
    initialiseMasks();

    if (!xml.isFalse("rollOver")) {
        _sensor->addEventListener(PointerEvent::ENTER, this, &UIPageTurn::mouseOver);
        _sensor->addEventListener(PointerEvent::LEAVE, this, &UIPageTurn::mouseOut);
    }
    _sensor->addEventListener(PointerEvent::DOWN, this, &UIPageTurn::mouseDown);
    _sensor->addEventListener(PointerEvent::MOVE, this, &UIPageTurn::mouseMove);

    if (const std::string url = xml.attribute("sound"); !url.empty())
        _swish.emplace(url);
    // Comes last, since it uses the layers, masks, timer and sensor made above.
    layout(attributes);
}

void UIPageTurn::layout(const Attributes& attributes)
{
    UIPages::layout(attributes);
    if (sliding())
        return;  // The stack lays out again when its slide ends.

    // Must precede the snapshots, which draw this whole component and would otherwise picture the
    // curl as well.
    clearCurl();
    showLayers(false);
    takeSnapshots();
    drawHotSpots();

    // A hover curl is dropped, while a running turn goes on over the new snapshots.
    if (_corner)
        _corner = curlingPage().fromCorner(0, 0);
    // The views held from before left their layers when the snapshots were taken, so the turn has
    // to pick its views again.
    if (_prepared)
        prepareTurn(_forward);
    if (_timer->running()) {
        showLayers(true);
        drawEdge(_size);
    }
}

void UIPageTurn::destructor()
{
    _sensor->removeEventListeners(this);
    _timer->stop();
    // `drawEdge` and `pageTurn` return at once without a preparation, so a turn whose start event
    // led here draws nothing more.
    _prepared = false;
    UIPages::destructor();
}

CurlingPage UIPageTurn::curlingPage() const
{
    return {_attributes.widthH(), _attributes.heightV(), _mode};
}

void UIPageTurn::showLayers(bool value)
{
    _pageTurnLayer0->visible(value);
    _pageTurnLayer1->visible(value);
}

void UIPageTurn::takeSnapshots()
{
    _pageTurnLayer0->removeChildren();
    _pageTurnLayer1->removeChildren();
    _pageSprites0.clear();
    _pageSprites1.clear();
    for (int i = 0; i < countOf(_pages); ++i) {
        // Only the base's stack moves through the pages. `_pageIndex` still names the current one,
        // and brings the stack back after the loop.
        UIPages::goToPage(i);
        addSnapshot();
    }
    UIPages::goToPage(_pageIndex);
}

void UIPageTurn::addSnapshot()
{
    const Point size = toSnapshot().map({_attributes.widthH(), _attributes.heightV()});
    // Whole pixels are needed: at a scale of 1.5, a page of 321 by 480 units gets a snapshot of
    // 482 by 720.
    const auto snapshot = make<BitmapData>(roundHalfUp(size.x), roundHalfUp(size.y), BLANK_PAGE);
    snapshot->draw(this, toSnapshot());

    const auto view = addView(*_pageTurnLayer0, snapshot);
    view->visible(false);
    _pageSprites0.push_back(view);

    // The holder is moved, turned and stretched with the flap, while the picture inside keeps its
    // own offset and scale. Both views show the same snapshot, so `updatePage` draws once for the
    // two.
    const auto holder = _pageTurnLayer1->addNew<Sprite>();
    addView(*holder, snapshot)->smoothing(true);
    holder->visible(false);
    _pageSprites1.push_back(holder);
}

void UIPageTurn::updatePage(int pageNumber, const DisplayObject* component)
{
    if (!hasIndex(_pageSprites0, pageNumber))
        return;
    const auto snapshot = _pageSprites0[pageNumber]->bitmapData();
    if (!component) {
        snapshot->draw(_pages[pageNumber], toSnapshot());
        return;
    }
    // The component's place within its page, so that just its rectangle is drawn anew. The shift
    // comes before the scaling: at scale 2, a component at (10, 20) lands on pixel (20, 40).
    const Point place = _pages[pageNumber]->globalToLocal(component->localToGlobal({}));
    snapshot->draw(component, Matrix().translate(place.x, place.y).concat(toSnapshot()),
                   toSnapshot().mapRect({place.x, place.y, component->width(), component->height()}));
}

void UIPageTurn::enableForward(bool value)
{
    _enableForward = value;
    drawHotSpots();
}

void UIPageTurn::enableBack(bool value)
{
    _enableBack = value;
    drawHotSpots();
}

void UIPageTurn::drawHotSpots()
{
    // The circles are centred on the two top corners and filled with alpha 0, so they are there
    // only for the pointer. A direction that is switched off loses its circle.
    const double radius = curlingPage().method(CurlingPage::METHOD_1);
    Graphics& graphics = _sensor->graphics();
    graphics.clear();
    graphics.beginFill(SENSOR_COLOUR, 0);
    if (_enableBack)
        graphics.drawCircle(0, 0, radius);
    if (_enableForward)
        graphics.drawCircle(_attributes.widthH(), 0, radius);
    graphics.endFill();
}

void UIPageTurn::initialiseMasks()
{
    _mask0->graphics().clear();
    _mask1->graphics().clear();
    // The state without a curl: `_mask1` shows its whole page, and `_mask0` nothing.
    _mask1->graphics().fillRect(Colour::BLACK, {0, 0, _attributes.widthH(), _attributes.heightV()});
}

void UIPageTurn::drawEdge(double size)
{
    if (size < 0 || !_prepared)
        return;
    const PageCurl curl = pageCurl(curlingPage(), size, _forward);

    clearCurl();
    _curl->graphics().beginGradientFill(curl.shading);
    fillPath(_curl->graphics(), curl.flap);
    _shadow->graphics().beginGradientFill(curl.fanShading);
    fillPath(_shadow->graphics(), curl.fanShadow);
    _shadow->graphics().beginFill(Colour::BLACK, DROP_SHADOW_ALPHA);
    fillPath(_shadow->graphics(), curl.dropShadow);

    clipTo(*_mask0, curl.uncovered);
    clipTo(*_mask1, curl.remaining);
    clipTo(*_mask2, curl.flap);

    _flipPage->moveTo(curl.flipPosition.x, curl.flipPosition.y);
    _flipPage->rotation(curl.flipRotation);
    _flipPage->scaleY(curl.flipScaleY);
    // `turnStep` reads this to tell when the turn is over.
    _cRatio = curl.completion;
}

void UIPageTurn::clearCurl()
{
    _curl->graphics().clear();
    _shadow->graphics().clear();
}

std::optional<Point> UIPageTurn::chooseCorner()
{
    using enum PageCorner;
    CurlingPage page = curlingPage();
    // The corners are tried on a copy, and `_mode` changes only on a hit. With the pointer near
    // none, the last corner stays in force.
    for (const PageCorner corner : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT}) {
        page.corner = corner;
        const Point point = page.fromCorner(0, 0);
        if ((Point{mouseX(), mouseY()} - point).length() <= CORNER_REACH) {
            _mode = corner;
            return point;
        }
    }
    return {};
}

bool UIPageTurn::hasTarget(bool forward) const
{
    return hasIndex(_pageSprites0, _pageIndex + (forward ? 1 : -1));
}

void UIPageTurn::prepareTurn(bool forward)
{
    _forward = forward;
    _prepared = hasTarget(forward);
    if (!_prepared)
        return;
    // The views of the last preparation go first, as a change of direction picks others and would
    // leave these showing.
    putAway(_nextTurnPage);
    putAway(_flipPage);

    _nextIndex = _pageIndex + (forward ? 1 : -1);
    _thisTurnPage = _pageSprites0[_pageIndex];
    _nextTurnPage = _pageSprites0[_nextIndex];
    _flipPage = _pageSprites1[_nextIndex];
    showClipped(*_thisTurnPage, _mask1);
    showClipped(*_nextTurnPage, _mask0);
    showClipped(*_flipPage, _mask2);
    // The holder sits at the flap's tip, which ends a forward turn at the page's left edge and a
    // backward one at its right. Shifted by a page width, the picture covers the page in the
    // second case too.
    _flipPage->getChildAt(0)->x(forward ? 0 : -_attributes.widthH());
}

void UIPageTurn::startCurl()
{
    // A curl that already shows keeps its corner, and is not announced again.
    const bool idle = !curlShowing();
    if (idle)
        _corner = chooseCorner();
    const bool forward = curlingPage().fromRight();
    if (idle && hasTarget(forward)) {
        dispatchEvent(PAGE_TURN_CURL);
        showLayers(true);
        if (_alwaysUpdate)
            updatePage(_pageIndex);
    }
    prepareTurn(forward);
}

void UIPageTurn::mouseOver()
{
    startCurl();
    _lastDist = 0;
    mouseMove();
}

void UIPageTurn::mouseMove()
{
    if (!_corner || !_prepared)
        return;
    const CurlingPage page = curlingPage();
    const double hotSpot = page.method(CurlingPage::METHOD_1);
    const double pointer = (Point{mouseX(), mouseY()} - *_corner).length();
    // The curl follows the pointer by at most `HOVER_STEP` a move: from 50 with a step of 10, a
    // pointer 90 away gives 60. `mouseOver` sets the last size to 0, so a curl grows out of the
    // corner instead of jumping to the pointer.
    const double size =
        _lastDist > hotSpot ? FRESH_SIZE : std::clamp(pointer, _lastDist - HOVER_STEP, _lastDist + HOVER_STEP);
    drawEdge(size);
    // Only a growing curl that nears the rim of the hot spot starts the turn, which then goes on
    // from the present size.
    if (size > hotSpot - FRESH_SIZE * page.factor() && size > _lastDist)
        pageTurn(size);
    _lastDist = size;
}

void UIPageTurn::mouseOut()
{
    // A turn under way belongs to the timer and goes on without the pointer.
    if (_timer->running())
        return;
    drawEdge(0);
    clearCurl();
    showLayers(false);
}

void UIPageTurn::mouseDown()
{
    startCurl();
    pageTurn(0);
}

void UIPageTurn::nextPage(std::string_view transition)
{
    if (transition == PAGE_TURN)
        turnFrom(PageCorner::TOP_RIGHT);
    else
        UIPages::nextPage(transition);
}

void UIPageTurn::previousPage(std::string_view transition)
{
    if (transition == PAGE_TURN)
        turnFrom(PageCorner::TOP_LEFT);
    else
        UIPages::previousPage(transition);
}

void UIPageTurn::turnFrom(PageCorner corner)
{
    const bool forward = corner == PageCorner::TOP_RIGHT;
    if (_timer->running() && !hasTarget(forward))
        return;  // The running turn could never end without its preparation.
    _mode = corner;
    _corner = curlingPage().fromCorner(0, 0);
    prepareTurn(forward);
    pageTurn(0);
}

void UIPageTurn::pageTurn(double size)
{
    if (!_prepared)
        return;
    // Off until `completeTurn`, so that pointer moves cannot draw a hover's size into a curl that
    // the timer drives.
    _sensor->mouseEnabled(false);
    if (_swish)
        _swish->play();
    _timer->restart();  // First, so that a listener's `destructor` call stops it.
    dispatchEvent(PAGE_TURN_START);
    showLayers(true);
    _size = size;
    drawEdge(_size);
}

void UIPageTurn::turnStep()
{
    _size += TURN_STEP;
    drawEdge(_size);
    // `drawEdge` has just set `_cRatio`, which reaches 1 at the turn length: a page of 1024 by 768
    // is done at size 512.
    if (_size < 0 || _cRatio < 1)
        return;
    _timer->stop();
    initialiseMasks();
    completeTurn();
    if (_timer->running())
        return;  // A listener has started the next turn.
    chooseCorner();
    // Sets up the next turn from the corner the pointer rests at, since it may still be on the
    // sensor.
    prepareTurn(curlingPage().fromRight());
}

void UIPageTurn::completeTurn()
{
    putAway(_thisTurnPage);
    // The new page takes over the full mask that `initialiseMasks` has just restored, and so
    // stands where the old one was.
    showClipped(*_nextTurnPage, _mask1);
    putAway(_flipPage);
    clearCurl();
    _mask2->graphics().clear();

    _lastDist = FRESH;
    // Before the two calls below, because `hasTarget` counts from the current page.
    _pageIndex = _nextIndex;
    enableForward(hasTarget(true));
    enableBack(hasTarget(false));
    _sensor->mouseEnabled(true);
    showLayers(false);
    // Listeners find `_pageIndex` already on the new page, and may start another turn from here,
    // which `turnStep` sees by the running timer.
    dispatchEvent(PAGE_TURN_COMPLETE);
    UIPages::goToPage(_pageIndex);
}

}  // namespace extendedZorness
