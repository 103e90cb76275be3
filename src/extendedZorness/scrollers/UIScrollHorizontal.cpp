#include "extendedZorness/scrollers/UIScrollHorizontal.h"

namespace extendedZorness {

namespace {

/// The room before the bar while the content rests at its left end, and the room that always stays after it.
constexpr double BAR_START = 4;
constexpr double BAR_END = 8;

}  // namespace

double UIScrollHorizontal::contentWidth() const
{
    return _scrollerWidth > 0 ? _scrollerWidth * _scale : _slider->width();
}

void UIScrollHorizontal::adjustMaximumSlide()
{
    _maximumSlide = rangeFor(contentWidth(), _width);
    if (scrollPositionX() > _maximumSlide)
        scrollPositionX(_maximumSlide);
}

void UIScrollHorizontal::drawScrollBar()
{
    const double shown = _width / contentWidth();
    double length = shown * _width;
    const double exact = scrollPositionX() * shown + BAR_START;
    double start = onWholePixel(exact, {1, 0});
    if (exact < SCROLLBAR_POSITION) {
        length += exact;
        start = SCROLLBAR_POSITION;
    }
    length = std::min(length, _width - BAR_END - start);

    _scrollBarLayer->graphics().clear();
    if (length > 0)
        fillScrollBar({start, _height - SCROLLBAR_WIDTH - SCROLLBAR_POSITION, length, SCROLLBAR_WIDTH});
}

}  // namespace extendedZorness
