/*
 * Assembles a scroll bar from a track, a slider and two end buttons, and keeps the slider's place
 * as whole pixels of travel. The track's length less the slider's gives the travel; sb_posn()
 * clamps to it and moves the slider, and position() turns the stored pixels into a share.
 * construct() must run before the rest, since they all use the parts it makes.
 */
#include "widgets/scrollbars/ScrollBarSkins.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

/// The slider overlaps the top button by one pixel, and its own edge by one across.
constexpr double OVERLAP = 1;

}  // namespace

void ScrollBarSkins::construct(Sprite* screen, double xx, double yy, double heigt, bool buttons)
{
    _buttons = buttons;
    _length = heigt < 0 ? hght : heigt;
    screen->addChild(this);
    moveTo(xx, yy);

    // The track takes 2 * `wdth` off the length it is given, so a bar without buttons adds it
    // back: 256 + 30 - 30 leaves 256.
    sb_track = make<ScrollBarTrack>(this, 0, trackstart(), _buttons ? _length : _length + 2 * wdth);
    sb_slider = make<ScrollBarSlider>(this, -OVERLAP, trackstart() - (_buttons ? OVERLAP : 0));
    sb_upbtn = make<ScrollBarButton>(this, 0, 0);
    sb_downbtn = make<ScrollBarButton>(this, 0, _length, true);
    sb_track->addEventListener(PointerEvent::DOWN, sb_slider.get(), &ScrollBarSlider::mdown);
}

int ScrollBarSkins::travel() const
{
    return toInt32(tracklength() - sb_slider->height());
}

int ScrollBarSkins::range() const
{
    return travel() - 2;
}

double ScrollBarSkins::position() const
{
    // A track of 226 and a slider of 100 give a travel of 126 and a range of 124, so the share is
    // 1 at pixel 124 and slightly more at 126.
    return range() > 0 ? static_cast<double>(_posn) / range() : 0;
}

void ScrollBarSkins::sb_posn(int value)
{
    // The lower bound is applied last, so a slider longer than the track, with its negative
    // travel, rests at 0.
    _posn = std::max(0, std::min(value, travel()));
    sb_slider->y(_posn + trackstart() - (_buttons ? OVERLAP : 0));
}

std::vector<ScrollBarStyle*> ScrollBarSkins::parts() const
{
    return {sb_track.get(), sb_slider.get(), sb_upbtn.get(), sb_downbtn.get()};
}

void ScrollBarSkins::destructor()
{
    for (ScrollBarStyle* part : parts())
        part->destructor();
    sb_track->removeEventListeners(sb_slider.get());
}

}  // namespace widgets
