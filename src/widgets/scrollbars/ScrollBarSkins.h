#pragma once

#include "widgets/scrollbars/ScrollBarButton.h"
#include "widgets/scrollbars/ScrollBarSlider.h"
#include "widgets/scrollbars/ScrollBarTrack.h"

#include <vector>

namespace widgets {

/// The four parts of a vertical scroll bar, and the slider's position along the track.
class ScrollBarSkins : public ScrollBarStyle {
public:
    /// A negative length means `hght`. Without end buttons the track takes the whole length.
    void construct(Sprite* screen, double xx, double yy, double heigt = -1, bool buttons = true);

    /// Pixels from the start of the slider's travel, clamped to 0..T - S.
    int sb_posn() const { return _posn; }
    virtual void sb_posn(int value);

    /// T - S - 2; not positive when the track is barely longer than the slider.
    int range() const;
    /// The slider position as a share of `range`: 0 while there is no range.
    double position() const;

    /// Whether the bar has end buttons.
    bool buttons() const { return _buttons; }

    void destructor() override;

protected:
    /// T, and where the track starts along the bar.
    double tracklength() const { return sb_track->length(); }
    double trackstart() const { return _buttons ? wdth : 0; }
    /// T - S, the last slider position.
    int travel() const;
    /// The track, the slider and the two buttons.
    std::vector<ScrollBarStyle*> parts() const;

    Ref<ScrollBarTrack> sb_track;
    Ref<ScrollBarSlider> sb_slider;
    Ref<ScrollBarButton> sb_upbtn;
    Ref<ScrollBarButton> sb_downbtn;
    bool _buttons = true;
    double _length = hght;

private:
    int _posn = 0;
};

}  // namespace widgets
