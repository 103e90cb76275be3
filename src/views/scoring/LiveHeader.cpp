/*
 * Builds a header form over a navigation bar from one of two layouts, which share their headings
 * and buttons. construct must come first, since the other methods work on the form it makes. The
 * form starts hidden; show fills in its texts and logo, and resize fits it to the screen's present
 * width.
 */
#include "views/scoring/LiveHeader.h"

#include "base/Markup.h"
#include "korbalt/FilterButton.h"
#include "korbalt/UILabelShadow.h"
#include "theme/Styles.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIImage.h"
#include "zorcomponents/engine/UI.h"

#include <fmt/format.h>

namespace views {

namespace {

/// The part of the screen's width that the heading leaves to the logo and the buttons.
constexpr double RESERVED_WIDTH = 150;

// Both layouts include these ids, and construct looks them up without a check, so a new layout has
// to include them too.
constexpr std::string_view BUTTONS = R"(
    <filter id="liveFilter" alignV="centre" alignH="right"/>
    <refresh id="liveRefresh" alignV="centre"/>)";

std::string headings()
{
    return fmt::format(R"(
        <frame>
            <labelShadow id="headingText" y="5">{}</labelShadow>
            <label id="smallText" y="22">{}Live Scoring</label>
        </frame>)",
                       Styles::WHITE, Styles::SMALL_LIGHT_BLUE);
}

// Worked out anew at each call, so that a turned screen is taken into account.
Attributes barArea()
{
    return {0, 0, UI::attributes().width, UINavigationBar::HEIGHT};
}

}  // namespace

Xml LiveHeader::SUMMARY_HEADER()
{
    return Xml::literal(fmt::format(R"(
        <frame border="false">
            <columns id="headerGrid" border="false" gapH="0" widths="5,40,100%">
                <image/>
                <imageX id="teamImage" alignH="centre" alignV="centre" pixelSnapping="true"/>
                {}
            </columns>
            <columns gapH="0" widths="100%,40">{}</columns>
        </frame>)",
                                    headings(), BUTTONS));
}

Xml LiveHeader::DETAIL_HEADER()
{
    // Four columns for four children: the empty image holds the first 40 for the back arrow, the
    // headings take what is left, and the filter and refresh buttons get 40 each.
    return Xml::literal(
        fmt::format(R"(<columns gapH="0" widths="40,100%,40,40"><image/>{}{}</columns>)", headings(), BUTTONS));
}

void LiveHeader::construct(Sprite* screen, UINavigationBar* bar, const Xml& layout)
{
    _form = make<UIForm>(bar, layout, barArea());
    _form->visible(false);

    const auto relay = [&](std::string_view id, std::string_view type) {
        // The inner handler outlives this call, so it copies the pointer and the view. The view's
        // text is not copied, which is why the types passed below are constants.
        _form->findViewById(id)->addEventListener(FilterButton::CLICKED, screen,
                                                  [screen, type] { screen->dispatchEvent(type); });
    };
    relay("liveRefresh", LiveScoring::LIVE_VIEW_AGAIN);
    relay("liveFilter", SlideOutNavigation::SHOW_FILTER);
}

void LiveHeader::show(std::string_view leagueName, std::string_view smallText, std::string_view sport)
{
    const auto heading = _form->findViewById<UILabelShadow>("headingText");
    heading->text(Markup().raw(Styles::WHITE16).text(leagueName).str());
    // Cuts the text set just above, so the order matters. On a screen 480 wide the name gets 330.
    heading->shorten(barArea().width - RESERVED_WIDTH);
    _form->findViewById<UILabel>("smallText")->text(smallText);
    // The detail's layout has no such image, and the lookup then gives null.
    if (const auto logo = _form->findViewById<UIImage>("teamImage"))
        logo->imageClass(Styles::sportsImage(sport));
    _form->doLayout();
}

void LiveHeader::visible(bool value)
{
    _form->visible(value);
}

void LiveHeader::resize()
{
    _form->layout(barArea());
}

}  // namespace views
