/*
 * Lays pages side by side in one wide row and moves that row so that one page fills the view. Page
 * i lies at i * `_width`, while the row's own x is the negative of the scroll position held in
 * `_endSlider`. A drag goes through `mouseMove`, and on release `startMovement0` picks the page to
 * ease onto. `drawScrollBar` derives `_page` from the row's position and redraws the dots when it
 * has changed.
 */
#include "zorcomponents/pages/UIViewFlipper.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/pages/PageForms.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

void UIViewFlipper::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIScrollVertical::construct(screen, xml, attributes.copyAtOrigin());
    showScrollBar();
}

void UIViewFlipper::createSlider(const Xml& xml, const Attributes& attributes)
{
    _width = attributes.width;
    _height = attributes.height;
    _slider = addNew<Sprite>();
    for (const Xml& element : xml.elements()) {
        auto page = make<UIForm>(_slider, Xml::element("page").append(element), pageAttributes(element));
        attributes.position(page);
        // `_pages` does not yet hold this page, so its size is the page's index: at a width of 320
        // the third page moves 640 to the right.
        page->x(page->x() + countOf(_pages) * _width);
        _pages.push_back(page);
    }
    setRange(countOf(_pages));
}

Attributes UIViewFlipper::pageAttributes(const Xml& element)
{
    Attributes attributes = _attributes.copy();
    if (!element.isFalse("border"))
        addPadding(element.name(), attributes);
    return attributes;
}

void UIViewFlipper::addPadding(std::string_view localName, Attributes& attributes)
{
    const bool fills = localName == "list" || localName == "navigation" || localName == "viewFlipper" ||
                       localName == "frame" || base::contains(localName, "List");
    if (!fills)
        insetPage(attributes, PADDING);
}

void UIViewFlipper::setRange(int pageCount)
{
    // Three pages of 320 give 640. With no pages the product is negative, and the limit stays 0.
    _maximumSlide = std::max(0.0, (pageCount - 1) * _width);
}

void UIViewFlipper::attachPages(const std::vector<Ref<Sprite>>& pages)
{
    for (int i = 0; i < countOf(pages); ++i) {
        _slider->addChild(pages[i]);
        pages[i]->x(i * _width);
        _pages.push_back(pages[i]);
    }
    setRange(countOf(pages));
    // Forgetting the last drawn page makes `drawScrollBar` draw again even if the page is the
    // same.
    _lastPage = -1;
    showScrollBar();
}

void UIViewFlipper::layout(const Attributes& attributes)
{
    _attributes = attributes.copyAtOrigin();
    _width = _attributes.width;
    _height = _attributes.height;
    drawComponent();

    const auto elements = _xml.elements();
    for (int i = 0; hasIndex(elements, i) && hasIndex(_pages, i); ++i) {
        const auto page = as<UIForm>(_pages[i]);
        // Starting from 0 keeps the row offset of the previous layout out of the new position.
        page->x(0);
        _attributes.position(page);
        page->layout(pageAttributes(elements[i]));
        page->x(page->x() + i * _width);
    }
    setRange(countOf(_pages));

    _lastPage = -1;
    // The page is kept but the row must move, since its offset depends on the width: page 2 goes
    // from -640 to -960 when the width grows from 320 to 480.
    pageNumber(_page);
    _scrollBarVisible = false;
    refreshMasking();
}

void UIViewFlipper::pageNumber(int value)
{
    // The inner maximum keeps the upper bound at 0 for an empty row, as `std::clamp` needs bounds
    // in order.
    _page = std::clamp(value, 0, std::max(0, countOf(_pages) - 1));
    _endSlider = _page * _width;
    _slider->x(-_endSlider);
    showScrollBar();
}

int UIViewFlipper::pageNearest(double rowX) const
{
    // A row at -500 with a width of 320 gives 1.56, hence page 2.
    return toInt32(roundHalfUp(-rowX / _width));
}

Ref<DisplayObject> UIViewFlipper::findViewById(std::string_view id, int row, int group)
{
    return findAmongPages(_pages, id, row, group);
}

void UIViewFlipper::drawScrollBar()
{
    // `_page` is updated before both early returns, so it follows the row even when no dots are
    // drawn.
    _page = pageNearest(sliderX());
    if (std::exchange(_lastPage, _page) == _page)
        return;

    Graphics& dots = _scrollBarLayer->graphics();
    dots.clear();
    if (_scrollBarColour == Attributes::TRANSPARENT)
        return;
    // For three pages in a width of 320 this is 136, which puts the centres at 144, 160 and 176.
    const double left = (_width - SPACING * countOf(_pages)) / 2;
    dots.lineStyle(1, _scrollBarColour);
    for (int i = 0; i < countOf(_pages); ++i) {
        if (i == _page)
            dots.beginFill(_scrollBarColour);
        dots.drawCircle(left + SPACING * (i + 0.5), _height - SCROLLBAR_GAP, RADIUS);
        dots.endFill();
    }
}

void UIViewFlipper::hideScrollBar()
{
    dispatchEvent(STOPPED);
    _scrollBarVisible = false;
}

void UIViewFlipper::mouseMove()
{
    const double before = sliderX();
    if (scrollEnabled())
        sliderX(_startSlider.x + mouseX() - _startMouse.x);
    // Measured from the row, not the finger, so with scrolling disabled the distance stays put and
    // the touch can still become a press.
    _delta = sliderX() - before;
    _distance += std::abs(_delta);

    const int ticks = _touchTimer->currentCount();
    if (_distance > THRESHOLD)
        showScrollBar();
    else if (_classic ? ticks == MAXIMUM_TICKS : ticks == TOUCH_DELAY && std::abs(_delta) <= DELTA_THRESHOLD)
        pressButton();
}

bool UIViewFlipper::slideCondition() const
{
    const int ticks = _touchTimer->currentCount();
    // After 3 ticks the finger must be more than 30 away from its start; from 5 ticks on it is no
    // swipe.
    return !_pressButton && ticks < TICKS_THRESHOLD && std::abs(mouseX() - _startMouse.x) > DISTANCE_PER_TICK * ticks;
}

bool UIViewFlipper::startMovement0()
{
    // A swipe counts from the page where the touch began, so a short one is enough: from page 1 at
    // a width of 320, 60 to the left within 3 ticks leads to page 2, while the same distance
    // dragged slowly rounds back to page 1. The clamp below holds swipes past either end.
    const int page =
        slideCondition() ? pageNearest(_startSlider.x) + (mouseX() < _startMouse.x ? 1 : -1) : pageNearest(sliderX());
    _endSlider = std::clamp(page * _width, 0.0, _maximumSlide);
    return true;
}

}  // namespace zorcomponents
