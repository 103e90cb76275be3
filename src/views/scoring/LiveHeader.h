#pragma once

#include "views/Namespace.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/pages/UINavigationBar.h"

#include <string_view>

namespace views {

/// One of live scoring's header bars, laid over a navigation bar and hidden at first. Its buttons send their events on
/// the screen.
class LiveHeader : public Object {
public:
    /// The summary's has the sport's logo, where the detail's leaves room for the back arrow.
    static Xml SUMMARY_HEADER();
    static Xml DETAIL_HEADER();

    void construct(Sprite* screen, UINavigationBar* bar, const Xml& layout);

    /// The league's name is cut to the room that there is.
    void show(std::string_view leagueName, std::string_view smallText, std::string_view sport);
    void visible(bool value);

    /// Takes the screen's width. The name needs showing again afterwards.
    void resize();

private:
    Ref<UIForm> _form;
};

}  // namespace views
