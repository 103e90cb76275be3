/*
 * Draws the ring once, shading each spoke differently, and then spins it by rotating the whole
 * sprite on every timer tick, so that no spoke is drawn again.
 */
#include "zorcomponents/controls/UIActivity.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

void UIActivity::construct(Sprite* screen, double xx, double yy, bool visible, Rgb colour)
{
    screen->addChild(this);
    moveTo(xx, yy);
    drawSpokes(colour);
    _timer = make<AnimationTimer>(this);
    _timer->addEventListener(AnimationTimer::TICK, this, &UIActivity::turn);
    mouseEnabled(false);
    this->visible(visible);
}

void UIActivity::drawSpokes(Rgb colour)
{
    for (int spoke = 1; spoke <= SPOKES; ++spoke) {
        const double angle = 2 * PI * spoke / SPOKES;
        // Spoke 3 of 12 has an angle of 90 degrees and the direction (-1, 0); the last spoke
        // points to (0, -1).
        const Point direction{-std::sin(angle), -std::cos(angle)};
        graphics().lineStyle(THICKNESS, Colour::darken(colour, -INCREMENT * spoke));
        graphics().moveTo(INNER * direction.x, INNER * direction.y);
        graphics().lineTo(OUTER * direction.x, OUTER * direction.y);
    }
}

void UIActivity::turn()
{
    // `SPOKES` can be changed, so the divisor is held at 1 or more; 12 spokes give 30 degrees.
    rotation(rotation() + 360.0 / std::max(1, SPOKES));
}

void UIActivity::rotate(bool value)
{
    if (value)
        _timer->restart();
    else
        _timer->stop();
    visible(true);
}

void UIActivity::isVisible(bool value)
{
    rotate(value);
    // Must follow `rotate`, which shows the indicator even when it stops it.
    visible(value);
}

void UIActivity::destructor()
{
    _timer->stop();
}

}  // namespace zorcomponents
