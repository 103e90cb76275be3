/*
 * Carries out a change that has been accepted, from the announcement to the completion.
 * `doTransition` puts the incoming page at its starting edge, `startSlide` divides the distance
 * into steps, and each timer tick runs `slide` until `slideComplete` settles the state. Sideways
 * changes hide the page they leave, rising ones record it in `_covered`, and dismissals return to
 * `_savePageIndex`. A change without a slide sends both events at once.
 */
#include "zorcomponents/pages/UIPages.h"

#include "base/Number.h"
#include "platform/display/Stage.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace zorcomponents {

namespace {

// `STEPS` can be set from outside; a minimum of one keeps the divisions by it valid.
int steps()
{
    return std::max(1, UIPages::STEPS);
}

}  // namespace

bool UIPages::isSimpleTransition(std::string_view transition) const
{
    return transition.empty() || transition == SLIDE_LEFT || transition == SLIDE_RIGHT ||
           transition == SLIDE_LEFT_OVER || transition == SLIDE_RIGHT_OVER;
}

bool UIPages::upTransition(std::string_view transition) const
{
    return transition == SLIDE_UP || transition == DRAWER_UP;
}

bool UIPages::downTransition(std::string_view transition) const
{
    return transition == SLIDE_DOWN || transition == DRAWER_DOWN;
}

bool UIPages::sliding() const
{
    return _slideTimer && _slideTimer->running();
}

bool UIPages::slidingVertically() const
{
    return sliding() && (upTransition(_transition) || downTransition(_transition));
}

double UIPages::pageTop(int) const
{
    return _attributes.y;
}

void UIPages::doTransition(std::string_view transition)
{
    const std::string name(transition);  // The caller's text may not outlive the listeners.
    if (auto stage = this->stage())
        stage->dispatchEvent(STARTING);
    _transition = name;
    // An earlier slide may have left the page elsewhere, so each change starts from the home
    // position.
    _thisPage->moveTo(_attributes.x, _attributes.y);
    _over = _slideOver || name == SLIDE_LEFT_OVER || name == SLIDE_RIGHT_OVER;

    if (upTransition(name) || downTransition(name)) {
        startVerticalSlide();
        return;
    }

    hideCoveredPages();
    if (name == SLIDE_LEFT || name == SLIDE_LEFT_OVER) {
        _thisPage->x(_attributes.right());
        startSlide();
    } else if (name == SLIDE_RIGHT || name == SLIDE_RIGHT_OVER) {
        // On a width of 320 the page starts at -320, or at -64 when it is uncovered by a
        // slide-over.
        _thisPage->x(_attributes.x - (_over ? UNDER : 1) * _attributes.width);
        startSlide();
    } else {
        // Named with its class so that an override is not called for a change that has no slide.
        UIPages::removeLastPage();
        dispatchEvent(Event::CHANGE);
        dispatchEvent(COMPLETE);
    }
}

void UIPages::startVerticalSlide()
{
    const double bottom = _attributes.bottom();
    if (_transition == SLIDE_UP) {
        // A drawer that now rises as a full page stops being a drawer and loses its shade.
        if (_thisPage == _drawer)
            closeDrawer();
        _thisPage->y(bottom);
        startSlide((pageTop(_page) - bottom) / steps());
    } else if (_transition == DRAWER_UP) {
        _drawer = _thisPage;
        _thisPage->y(bottom);
        // A drawer of 220 in 4 steps rises 55 a tick and ends where `placeDrawer` would put it.
        startSlide(-_drawerHeight / steps());
    } else {
        _thisPage->y(_transition == DRAWER_DOWN ? bottom - _drawerHeight : pageTop(_page));
        if (_transition == DRAWER_DOWN || _thisPage == _drawer)
            closeDrawer();
        // The distance is the same from any starting height: with the bottom at 480, a drawer at
        // 260 ends at 740, out of sight.
        startSlide(bottom / steps());
    }
}

/// A change that neither raises nor dismisses leaves nothing standing beneath the page that it takes away.
void UIPages::hideCoveredPages()
{
    closeDrawer();
    for (int index : std::exchange(_covered, {})) {
        // The incoming page has just been shown, and the outgoing one must stay visible while it
        // slides.
        if (_pages[index] != _thisPage && _pages[index] != _lastPage)
            setVisible(_pages[index], false);
    }
}

void UIPages::closeDrawer()
{
    _shade->removeFromParent();
    _drawer = nullptr;
}

void UIPages::startSlide(double slideY)
{
    _slideX = (_attributes.x - _thisPage->x()) / steps();
    // Zero means that no vertical step was given, so it is derived from the page's present y.
    _slideY = slideY != 0 ? slideY : (_attributes.y - _thisPage->y()) / steps();
    _slideTimer->repeatCount(steps());
    _slideTimer->restart();
    // Sent with the timer running, so a change that a listener asks for waits for the end of this
    // slide.
    dispatchEvent(Event::CHANGE);
}

double UIPages::bezier(double p0, double p1, double p2, double t) const
{
    // Runs from `p2` at t = 0 to `p0` at t = 1, which is why `easing` passes its time reversed.
    return t * t * p0 + 2 * t * (1 - t) * p1 + (1 - t) * (1 - t) * p2;
}

double UIPages::easing(double t) const
{
    // Each half of the slide has its own curve, and they meet at 0.5. With `_easeIn` at 0.5, a
    // quarter of the time covers 0.125 of the way.
    if (t < 0.5)
        return bezier(0, 0.25 - _easeIn / 2, 0.5, 1 - 2 * t);
    return bezier(0.5, 0.75 + _easeOut / 2, 1, 2 * (1 - t));
}

double UIPages::delta(double t, double increment) const
{
    if (!_easing)
        return increment;
    // The whole distance times the part of the curve that belongs to this tick. With default
    // easing and 4 steps, 320 pixels are split into 40, 120, 120 and 40, so the total equals that
    // of an even slide.
    return t == 0 ? 0 : increment * steps() * (easing(t) - easing(t - 1.0 / steps()));
}

void UIPages::slide()
{
    const int tick = _slideTimer->currentCount();
    const double t = static_cast<double>(tick) / steps();
    const double stepX = delta(t, _slideX);

    if (_lastPage && _lastPage != _thisPage) {
        // In a slide-over the upper page crosses the full width and the lower one a fifth of it.
        // Going right on a width of 320, the incoming page moves 16 a tick and the outgoing one
        // five times that, 80.
        const double pace = !_over ? 1 : _slideX < 0 ? UNDER : 1 / UNDER;
        _lastPage->x(_lastPage->x() + pace * stepX);
    }
    _thisPage->moveTo(_thisPage->x() + stepX, _thisPage->y() + delta(t, _slideY));

    if (tick >= _slideTimer->repeatCount())
        slideComplete();
}

void UIPages::slideComplete()
{
    // Must come first: while the timer runs, the `layout` call below would only store its
    // rectangle again.
    _slideTimer->stop();
    if (upTransition(_transition)) {
        finishRising();
    } else if (downTransition(_transition)) {
        finishDismissal();
    } else {
        removeLastPage();
        // Removes any rounding left over from adding up the steps.
        _thisPage->x(0);
        if (!isSimpleTransition(_transition))
            _page = _lastPageIndex;
    }

    if (auto deferred = std::exchange(_layoutAfterSlide, std::nullopt)) {
        layout(*deferred);
        UI::announceResize();
    }
    if (_transition == DRAWER_UP)
        _thisPage->addChild(_shade);
    dispatchEvent(COMPLETE);

    // Made after the completion, so that its slide is heard after it; a change that a listener of the completion asks
    // for is the later one, and has taken the place of this.
    if (_changeAfterSlide && !sliding()) {
        const Change change = *std::exchange(_changeAfterSlide, std::nullopt);
        goToPage(change.page, change.transition);
    }
}

void UIPages::finishRising()
{
    _covered.push_back(_lastPageIndex);
    // A covered page that rises again is no longer beneath anything: with 0 and 1 covered by 2,
    // raising 0 leaves 1 and 2. A page raised over itself is not recorded either.
    std::erase(_covered, _page);
    _savePageIndex = _covered.empty() ? _lastPageIndex : _covered.back();
}

void UIPages::finishDismissal()
{
    const auto beneath = elementOr(_pages, _savePageIndex);
    _page = _savePageIndex;
    std::erase(_covered, _page);
    // Prepares the next dismissal. With 0 and 1 covered by 2, dismissing 2 makes 1 current and
    // leaves 0 to return to.
    if (!_covered.empty())
        _savePageIndex = _covered.back();

    for (const auto& page : {_thisPage, _lastPage}) {
        // Both entries can be the same page; the visibility test then avoids hiding it twice.
        if (page && page != beneath && page->visible())
            setVisible(page, false);
    }

    // Nothing had risen: the stack must not be left blank.
    if (beneath && (beneath == _thisPage || !beneath->visible())) {
        beneath->moveTo(_attributes.x, pageTop(_page));
        setVisible(beneath, true);
    }
}

void UIPages::removeLastPage()
{
    const auto page = std::exchange(_lastPage, nullptr);
    // A change that stays on the same page must not hide it.
    if (page != _thisPage)
        setVisible(page, false);
}

}  // namespace zorcomponents
