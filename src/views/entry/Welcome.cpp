#include "views/entry/Welcome.h"

#include "theme/Pictures.h"
#include "theme/Styles.h"
#include "views/shell/Pages.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/engine/UI.h"

#include <fmt/format.h>

namespace views {

namespace {

void bindControls()
{
    UI::findViewById("gotIt")->addEventListener(UIButton::CLICKED, [] { Pages::goToLeagueMenu(UIPages::SLIDE_LEFT); });
}

}  // namespace

Xml Welcome::layout()
{
    return Xml::literal(fmt::format(R"(
        <vertical id="welcome" border="false" autoLayout="true">
            <columns background="#333333,#66666F" widths="10,100%,10">
                <image/>
                <vertical gapV="10">
                    <image>10</image>
                    <label id="message" alignH="fill">{}</label>
                    <imageX alignH="centre" pixelSnapping="true">{}</imageX>
                </vertical>
                <image/>
            </columns>
            <button id="gotIt" style7="false" curve="0" colour="#222222" background="#222222,#333333" alignV="bottom"
                    alignH="fill">Ok, it's a deal</button>
        </vertical>)",
                                    Styles::WHITE14, Pictures::logos()));
}

void Welcome::construct(Sprite*)
{
    Pages::whenBuilt(Pages::WELCOME, bindControls);
}

void Welcome::message(std::string_view value)
{
    if (const auto form = UI::findViewById<UIForm>("welcome"))
        form->data(Value::record({{"message", value}}));
}

}  // namespace views
