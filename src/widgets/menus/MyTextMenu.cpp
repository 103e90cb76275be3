/*
 * Joins a text caption to a MyMenu, which it hands to MyPopUp as the pop-up. A choice travels from
 * the menu's SELECTED event to mnuselected, which updates the caption and the index and then
 * dispatches the control's own SELECTED. New options go straight to the menu.
 */
#include "widgets/menus/MyTextMenu.h"

#include "widgets/menus/MyMenu.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/overlay/PrintAt.h"

namespace widgets {

namespace {

constexpr std::string_view NO_CAPTION = "----";

}  // namespace

void MyTextMenu::construct(Sprite* screen, double xx, double yy, const std::optional<std::vector<std::string>>& options,
                           std::string_view init, std::optional<std::string> hint,
                           const std::optional<TextFormat>& frmt, const std::optional<TextFormat>& mfrmt, bool showop,
                           bool dontmove)
{
    this->showop = showop;
    handPointer(true);
    mnu = make<MyMenu>(options, mfrmt);
    // An empty init falls back to the first option, so options A and B start with A. Without
    // options the caption stays empty, because front() needs an element.
    const bool none = !options || options->empty();
    txt =
        make<PrintAt>(this, 0, 0, !init.empty() || none ? std::string(init) : options->front(), TextAlign::LEFT, frmt);
    MyPopUp::construct(screen, xx, yy, mnu, std::move(hint), dontmove);
    mnu->addEventListener(MyMenu::SELECTED, this, &MyTextMenu::mnuselected);
}

std::string MyTextMenu::text() const
{
    return txt->text();
}

void MyTextMenu::text(std::string_view value)
{
    txt->text(value);
}

void MyTextMenu::mnuselected(const MyEvent& event)
{
    const int index = event.parameters()[0].integer();
    const std::string chosen = event.parameters()[1].text();
    if (showop)
        text(chosen);
    // Stored before the event goes out, so a listener that calls value() reads the new index.
    val = index;
    dispatchEvent(MyEvent(SELECTED, index, chosen));
}

void MyTextMenu::enable(int idx, bool onoff, std::string_view newlabel)
{
    if (idx < 0)
        visible(onoff);
    else
        mnu->enable(idx, onoff, newlabel);
}

void MyTextMenu::update(const std::optional<std::string>& what)
{
    text(what.value_or(std::string(NO_CAPTION)));
}

void MyTextMenu::options(const std::vector<std::string>& value)
{
    mnu->options(value);
}

}  // namespace widgets
