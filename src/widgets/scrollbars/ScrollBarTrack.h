#pragma once

#include "widgets/scrollbars/ScrollBarStyle.h"

namespace widgets {

/// The trough between the end buttons, drawn once. Its outline is drawn a second time on a layer above the fill.
class ScrollBarTrack : public ScrollBarStyle {
public:
    /// The track is `heigt` - 30 long: the length of a bar whose buttons take 15 at each end.
    void construct(Sprite* screen, double xx, double yy, double heigt);

    double length() const { return _length; }

private:
    void drawEdge(Graphics& graphics) const;

    double _length = 0;
    Ref<Sprite> _edge;
};

}  // namespace widgets
