#pragma once

#include "base/Ref.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>

namespace zorcomponents {
class UIForm;
class UIImage;
class UILabel;
class UINavigationBar;
}  // namespace zorcomponents

namespace korbalt {
class UILabelShadow;
}

namespace views {

/// What the bar above the data screen holds: the sport's picture, the league's name over a second line, the roster
/// warning, and the filter and refresh buttons.
class Header : public Object {
public:
    /// The buttons report on the screen.
    void construct(Sprite* screen, UINavigationBar* bar);

    /// A plain or rich text.
    void heading(std::string_view value);
    void subtext(std::string_view plain);
    void sport(std::string_view name);

    void warningVisible(bool value);
    void filterVisible(bool value);
    void refreshVisible(bool value);

    /// Leaves the bar with nothing but the picture, the two lines and the refresh button.
    void reset();

    /// Follows the screen's width.
    void resize();

private:
    void fitHeading();

    Weak<UINavigationBar> _bar;
    Ref<UIForm> _form;
    Ref<UIImage> _teamImage;
    Ref<UILabelShadow> _heading;
    Ref<UILabel> _subtext;
    Ref<Sprite> _warning;
    Ref<Sprite> _filter;
    Ref<Sprite> _refresh;

    /// The heading before it was cut.
    std::string _headingText;
};

}  // namespace views
