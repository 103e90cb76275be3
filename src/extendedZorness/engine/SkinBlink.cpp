/*
 * Blinks the skin of a clicked list row: `watch` subscribes to a list, `rowClicked` hides the skin
 * and starts the timer, and `restore` shows it again on the tick.
 */
#include "extendedZorness/engine/SkinBlink.h"

#include "extendedZorness/pictures/UISkin.h"
#include "zorcomponents/lists/UIList.h"

namespace extendedZorness {

namespace {

/// Milliseconds.
constexpr double BLINK_TIME = 90;

Ref<UISkin> skinOf(const Sprite* row)
{
    if (!row)
        return {};
    // The second child is tried first; the first child counts only when the second is no skin.
    const auto second = row->getChildAt(1).as<UISkin>();
    return second ? second : row->getChildAt(0).as<UISkin>();
}

}  // namespace

void SkinBlink::construct()
{
    _clickTimer = make<Timer>(BLINK_TIME, 1);
    _clickTimer->addEventListener(Timer::TICK, this, &SkinBlink::restore);
}

void SkinBlink::watch(DisplayObject* component)
{
    if (const auto list = as<UIList>(component); list && list->rendererXML().child("skin"))
        list->addEventListener(UIList::CLICKED, this, &SkinBlink::rowClicked);
}

void SkinBlink::rowClicked(const Event& event)
{
    // A second click within the 90 ms must bring back the earlier skin first, because `_skin`
    // remembers just one.
    restore();
    _skin = skinOf(event.currentTarget<UIList>()->rowContainer());
    if (!_skin)
        return;
    _skin->visible(false);
    _clickTimer->restart();
}

void SkinBlink::restore()
{
    _clickTimer->stop();
    if (_skin)
        _skin->visible(true);
    _skin = nullptr;
}

}  // namespace extendedZorness
