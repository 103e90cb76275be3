#pragma once

#include "base/Handler.h"
#include "base/Ref.h"
#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <map>
#include <string_view>

namespace zorcomponents {
class UIButton;
}

namespace extendedZorness {
class UIIcons;
class UIScrollHorizontal;
}  // namespace extendedZorness

namespace views {

/// The controls along the bottom of the tab pages: the tabs, and the layers that cover them in some modes.
class TabBar : public Object {
public:
    static constexpr double HEIGHT = 38;

    enum class Layer { TABS, CANCEL_AND_APPLY, PLAYERS_CANCEL, DROP_CANCEL, PROFILE };

    struct Listeners {
        Handler tab;
        Handler apply;

        /// The pair's Cancel, and that of the drop mode.
        Handler cancel;
        Handler playersCancel;
    };

    static Xml layout();

    /// Finds the controls, which must have been built.
    void construct(const Listeners& listeners);

    int index() const;

    /// Selects a tab, and slides the bar so that the tab shows whole.
    void index(int value);

    /// Slides the bar, as little as it takes, so that the selected tab shows whole.
    void showSelected();

    /// Slides the bar back to its start.
    void showStart();

    void enableLeagueTabs(bool state);
    void adminVisible(bool value);

    bool shows(Layer layer) const;
    void show(Layer layer, bool visible = true);
    void showOnly(Layer layer);

    /// Plain tabs, with a plain Cancel and Apply ready to cover them.
    void reset();
    void cancelText(std::string_view caption);
    void applyText(std::string_view caption);
    void applyEnabled(bool value);

private:
    Weak<UIIcons> _tabs;
    Weak<UIScrollHorizontal> _slider;
    Weak<UIButton> _apply;
    Weak<UIButton> _cancel;
    std::map<Layer, Weak<Sprite>> _layers;
};

}  // namespace views
