/*
 * Lays a form over the data screen's navigation bar and gives access to its picture, texts,
 * warning and buttons. construct builds the form and looks up its parts once, so it must run
 * before any other method. Taps on the buttons and the warning become events on the screen. The
 * full heading is kept apart from the label, because fitHeading cuts it anew whenever the text or
 * the screen's width changes.
 */
#include "views/shell/Header.h"

#include "korbalt/RefreshButton.h"
#include "korbalt/UILabelShadow.h"
#include "theme/Pictures.h"
#include "theme/Styles.h"
#include "views/roster/GridPopUp.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/controls/UIImage.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/pages/UIBackButton.h"
#include "zorcomponents/pages/UINavigationBar.h"

#include <fmt/format.h>

namespace views {

namespace {

/// From the bar's left edge to the picture, at first and after every change of the screen's size.
constexpr double INSET = 5;

/// The part of the screen's width that the heading leaves to the picture, the warning and the buttons.
constexpr double RESERVED_WIDTH = 150;

/// From the heading's top right corner.
constexpr Point WARNING_OFFSET{-15, -3};

// The values are passed to fmt by name, so a brace added to this layout would be read as another
// argument. The warning lies in the same frame as the two lines of text, which lets fitHeading
// place it by the heading's width.
Xml headerLayout()
{
    return Xml::literal(fmt::format(R"(
        <frame>
            <columns id="headerGrid" border="false" widths="40,100%" gapH="0">
                <imageX id="teamImage" alignV="centre" alignH="centre" pixelSnapping="true">{sport}</imageX>
                <frame>
                    <labelShadow id="teamName" y="5">{white}X</labelShadow>
                    <label id="smallText" y="22">{smallBlue}</label>
                    <icons id="error" y="5" gapH="20" leftMargin="10" visible="false">{warning}</icons>
                </frame>
            </columns>
            <frame id="headerMessage" alignV="centre" visible="false">
                <labelShadow id="headerText">{header}X</labelShadow>
                <label id="subtext" y="18">{subtext}</label>
            </frame>
            <columns id="headerFilter" widths="100%,40,5" gapH="0">
                <filter id="settings" alignV="centre" alignH="right"/>
                <refresh id="refreshGrid" alignV="centre" alignH="right"/>
                <image/>
            </columns>
        </frame>)",
                                    fmt::arg("sport", Styles::sportsImage("")->name()),
                                    fmt::arg("white", Styles::WHITE), fmt::arg("smallBlue", Styles::SMALL_LIGHT_BLUE),
                                    fmt::arg("warning", Pictures::WARNING), fmt::arg("header", Styles::HEADER),
                                    fmt::arg("subtext", Styles::SUBTEXT)));
}

// Reads the screen's width at each call, so that resize works with the new one.
Attributes barArea()
{
    return {0, 0, UI::attributes().width, UINavigationBar::HEIGHT};
}

}  // namespace

void Header::construct(Sprite* screen, UINavigationBar* bar)
{
    _bar = bar;
    bar->leftButton()->visible(false);

    _form = make<UIForm>(bar, headerLayout(), barArea());
    _teamImage = _form->findViewById<UIImage>("teamImage");
    _heading = _form->findViewById<UILabelShadow>("teamName");
    _subtext = _form->findViewById<UILabel>("smallText");
    _warning = _form->findViewById<Sprite>("error");
    _filter = _form->findViewById<Sprite>("settings");
    _refresh = _form->findViewById<Sprite>("refreshGrid");

    // The panel stands in the middle of the bar.
    bar->centrePanel(_form);
    // Positions count from the middle of the bar, so its left edge is at minus half the width. On
    // a screen 480 wide the form goes to 5 - 240 = -235, which is 5 from the edge.
    _form->moveTo(INSET - barArea().width / 2, 0);

    _filter->addEventListener(RefreshButton::CLICKED, screen, [screen] {
        // Closes the grid's pop-up before the filter is asked for, so that it does not stay open
        // over the change of view.
        GridPopUp::hidePopUp();
        screen->dispatchEvent(SlideOutNavigation::SHOW_FILTER);
    });
    _refresh->addEventListener(RefreshButton::CLICKED, screen,
                               [screen] { screen->dispatchEvent(SlideOutNavigation::REFRESH_GRID); });
    _warning->addEventListener(Event::CHANGE, screen,
                               [screen] { screen->dispatchEvent(SlideOutNavigation::SHOW_MESSAGES); });
}

void Header::heading(std::string_view value)
{
    // Kept whole, since the label holds only what fitted at the last width.
    _headingText = value;
    fitHeading();
}

void Header::fitHeading()
{
    // Starts from the full text each time. Shortening what the label already holds could never
    // bring letters back on a wider screen.
    _heading->text(_headingText);
    _heading->shorten(barArea().width - RESERVED_WIDTH);
    // Has to follow the cut, because the warning is placed by the width that the heading ends up
    // with. A heading 200 wide puts it at 185, -3.
    _warning->moveTo(_heading->width() + WARNING_OFFSET.x, WARNING_OFFSET.y);
}

void Header::subtext(std::string_view plain)
{
    _subtext->text(plain);
}

void Header::sport(std::string_view name)
{
    _teamImage->imageClass(Styles::sportsImage(name));
}

void Header::warningVisible(bool value)
{
    _warning->visible(value);
}

void Header::filterVisible(bool value)
{
    _filter->visible(value);
}

void Header::refreshVisible(bool value)
{
    _refresh->visible(value);
}

// Filter and warning are hidden until they are asked for again. The bar's own text and back button
// are cleared too, since the form lies over the same bar.
void Header::reset()
{
    filterVisible(false);
    warningVisible(false);
    refreshVisible(true);
    _form->visible(true);
    _bar->text("");
    _bar->backButton()->visible(false);
}

void Header::resize()
{
    _form->layout(barArea());
    // The shift depends on the width, so it is worked out again after the layout: from 320 to 800
    // it goes from -155 to -395.
    _form->moveTo(INSET - barArea().width / 2, 0);
    // The room for the heading has changed as well, and the warning moves with it.
    fitHeading();
}

}  // namespace views
