/*
 * Puts a spinner and a label side by side in one sprite and switches both together through
 * changeState, which needs construct to have made them.
 */
#include "zorcomponents/lists/UIRefresh.h"

#include "zorcomponents/controls/UIActivity.h"
#include "zorcomponents/controls/UILabel.h"

namespace zorcomponents {

namespace {

constexpr double SPINNER_SCALE = 0.3;
constexpr Point LABEL_POSITION{16, -10};
constexpr double TEXT_SIZE = 14;

}  // namespace

void UIRefresh::construct(Sprite* screen, double xx, double yy, Rgb colour, std::string_view label)
{
    screen->addChild(this);
    moveTo(xx, yy);
    // Both parts are placed relative to this sprite, so moving it carries them along.
    _refresh = make<UIActivity>(this, 0, 0, true);
    // It stands still until changeState sets it turning.
    _refresh->rotate(false);
    _refresh->scaleTo(SPINNER_SCALE);

    const TextFormat format{.face = "Arial", .size = TEXT_SIZE, .colour = colour};
    _label = make<UILabel>(this, LABEL_POSITION.x, LABEL_POSITION.y, label, format);
}

void UIRefresh::changeState(std::string_view label, bool rotate)
{
    _label->text(label);
    _refresh->rotate(rotate);
}

}  // namespace zorcomponents
