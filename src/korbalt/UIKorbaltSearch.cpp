#include "korbalt/UIKorbaltSearch.h"

#include "base/Number.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace korbalt {

namespace {

enum ColourEntry { FRAME, FIELD };

constexpr double CORNER = 6;
constexpr Point LENS{23.5, 30};
constexpr double TEXT_LEFT = 38;

/// By how much the text is narrower than in the toolkit's field, without and with `alt`.
constexpr double NARROWING = 2;
constexpr double ALT_NARROWING = 12;

}  // namespace

double UIKorbaltSearch::theHeight() const
{
    return UISearch::theHeight() + 1;
}

void UIKorbaltSearch::drawOutline(bool)
{
    const Rect field{GAP, TOP + 1, _attributes.width - 2 * GAP + 1, WINDOW_HEIGHT};
    Graphics& over = _over->graphics();
    over.clear();
    if (!_alt) {
        // Two figures in one fill: the field is a hole in the frame.
        over.beginFill(elementOr(_colours, FRAME, _attributes.colour()));
        over.drawRoundRect(0, TOP, _attributes.width, HEIGHT, CORNER);
        over.drawRoundRect(field.x, field.y, field.width, field.height, CORNER);
        over.endFill();
    }
    drawMagnifier(LENS);

    graphics().clear();
    graphics().fillRoundRect(elementOr(_colours, FIELD, Colour::WHITE), field, CORNER);

    _label->fixwidth(std::max(0.0, _attributes.width - RIGHT_GAP - (_alt ? ALT_NARROWING : NARROWING)));
    _label->moveTo(TEXT_LEFT, TOP + (HEIGHT - _label->height()) / 2);
}

void UIKorbaltSearch::makeClearButton()
{
    UISearch::makeClearButton();
    _clear->y(TOP + HEIGHT / 2);
}

}  // namespace korbalt
