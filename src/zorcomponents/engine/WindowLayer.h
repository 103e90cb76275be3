#pragma once

#include "base/ClassWide.h"
#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "zorcomponents/Namespace.h"

#include <vector>

namespace zorcomponents {

class UIActivity;
class UIWindow;

/// The engine's own record of what lies above the root: the shade, the pop-ups and the activity indicator.
/// Everything else reaches these through `UI`.
class WindowLayer {
public:
    static WindowLayer& instance() { return resettable<WindowLayer>(); }

    /// Puts the layer and a new, hidden indicator above a new root. The centre is in device pixels.
    void cover(Sprite& screen, DisplayObject* root, Point centre, Rgb indicatorColour);

    /// Follows a new screen rectangle.
    void layout();

    /// The interface lies under the shade.
    bool dimmed() const { return _dimmed; }
    /// The activity indicator shows.
    bool spinning() const;

private:
    friend class UI;

    /// What lay over another stage stays with it: its windows, the shade and the pop-ups on show.
    void forget();
    void dim(bool dimmed);
    void showIndicator(bool shown);

    /// The stage covered last.
    Weak<Stage> _stage;
    Ref<Sprite> _layer = make<Sprite>();
    Weak<InteractiveObject> _root;
    Ref<UIActivity> _activityIndicator;
    std::vector<Weak<UIWindow>> _popUps;
    bool _dimmed = false;
};

}  // namespace zorcomponents
