/*
 * Keeps one pop-up window and refills it for each kind of row. The functions that show it make a
 * list of offers, each a label, an action and an enabled flag, and open() lays these on the four
 * buttons by position. A click runs the offer at the button's index, which sends an event on the
 * screen or calls the forum input. construct() must run first, since it makes the window. The
 * permission flags are read at opening, so a change shows at the next one.
 */
#include "views/roster/GridPopUp.h"

#include "base/ClassWide.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "theme/Styles.h"
#include "views/data/DataGrids.h"
#include "views/messages/ForumInput.h"
#include "views/messages/Thread.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIWindow.h"
#include "zorcomponents/pages/UIPages.h"

#include <array>
#include <fmt/format.h>
#include <functional>

namespace views {

namespace {

constexpr double WIDTH = 200;
constexpr double HEIGHT = 210;
constexpr Rgb ENABLED_COLOUR = 0xCC6600;
constexpr Rgb DISABLED_COLOUR = 0x000033;

// The ids stand for positions, not meanings: offer 0 goes on "showProfile" whatever it does, so
// for a pending claim that button reads "Redo" or "Delete".
constexpr std::array<std::string_view, 4> BUTTON_IDS = {"showProfile", "movePlayer", "dropPlayer", "dropClaim"};

// hidePopUp() and rowsReplaced() go by the mode; the buttons go by the offers alone.
enum class Mode { TEAM, CLAIM, SCORING, MOVES, REPLY, ACTIONS };

/// What one button says and does.
struct Offer {
    std::string label;
    std::function<void()> act;
    bool enabled = true;
};

struct State {
    Weak<Sprite> screen;
    Ref<UIWindow> popUp;
    Mode mode = Mode::TEAM;
    std::vector<Offer> offers;
    std::string action;
    bool enable = false;
    bool lineupChangesAllowed = true;
    bool claimsDropsAllowed = true;
};

State& state()
{
    return resettable<State>();
}

Offer eventOffer(std::string_view label, std::string_view type, bool enabled = true)
{
    // The lambda keeps the view of the type and no copy of its text, so that text must outlive the
    // offer, as the class constants do. The label is copied.
    return {std::string(label), [type] { state().screen->dispatchEvent(type); }, enabled};
}

Offer profileOffer(bool enabled = true)
{
    return eventOffer("Show Profile", GridPopUp::SHOW_PROFILE, enabled);
}

Offer tradeOffer(const Value& action)
{
    // The method name is taken out now, so the offer needs no record later. The colours are
    // restored here because a click on an offer hides the window without GridPopUp::hidePopUp().
    // The name is stored before the event, for listeners that call action().
    return {action["actionLabel"].text(), [method = action["actionMethod"].text()] {
                DataGrids::restoreRowColours();
                state().action = method;
                state().screen->dispatchEvent(GridPopUp::TRADE_ACTIONS);
            }};
}

bool namesPlayer(std::string_view name)
{
    return !name.empty() && indexOf(name, "(EMPTY)", 1) < 0;
}

void showOffer(UIButton& button, const Offer& offer)
{
    // The buttons are reused, so each property is set both ways; otherwise one disabled for this
    // row would stay disabled for the next.
    button.text(Markup().raw(offer.enabled ? Styles::WHITE : Styles::APPLY).text(offer.label).str());
    button.colour(offer.enabled ? ENABLED_COLOUR : DISABLED_COLOUR);
    button.clickable(offer.enabled);
    button.mouseEnabled(offer.enabled);
}

void open(Mode mode, std::string_view title, std::vector<Offer> offers)
{
    State& s = state();
    s.mode = mode;
    s.offers = std::move(offers);
    for (int i = 0; i < countOf(BUTTON_IDS); ++i) {
        const auto button = s.popUp->findViewById<UIButton>(BUTTON_IDS[i]);
        // With three offers the fourth button is hidden; a fifth offer has no button and does not
        // show.
        button->visible(hasIndex(s.offers, i));
        if (button->visible())
            showOffer(*button, s.offers[i]);
    }
    s.popUp->findViewById<UILabel>("playerName")->text(replaceAll(title, "\r", " "));
    UI::showPopUp(s.popUp);
}

void act(int index)
{
    // Works on a copy: the action may open the pop-up again, which replaces the offers and would
    // destroy the function while it runs. The enabled flag governs only the button and is not
    // looked at here.
    if (const Offer offer = elementOr(state().offers, index); offer.act)
        offer.act();
}

void onClick(std::string_view id, const Handler& handler)
{
    state().popUp->findViewById<UIButton>(id)->addEventListener(UIButton::CLICKED, handler);
}

}  // namespace

Xml GridPopUp::GRID_POPUP()
{
    return Xml::literal(fmt::format(R"(
        <vertical background="#022C53" gapV="2" style7="true">
            <label id="playerName" alignH="centre">{}Player Name</label>
            <button id="showProfile" alignH="fill" height="37" colour="#CC6600">Show Profile</button>
            <button id="movePlayer" alignH="fill" height="37" colour="#CC6600"/>
            <button id="dropPlayer" alignH="fill" height="37" colour="#CC6600"/>
            <button id="dropClaim" alignH="fill" height="37" colour="#CC6600"/>
            <button id="cancel" alignH="fill" alignV="bottom" height="33" colour="#D8DCE0">{}Cancel</button>
        </vertical>)",
                                    Styles::SMALL_WHITE, Styles::APPLY));
}

void GridPopUp::construct(Sprite* screen)
{
    State& s = state();
    s.screen = screen;
    // Gives showProfile() something to do before a pop-up has been opened.
    s.offers = {profileOffer()};
    s.popUp = UI::createPopUp(GRID_POPUP(), WIDTH, HEIGHT);
    UI::hidePopUp(s.popUp);
    s.popUp->findViewById<UILabel>("playerName")->autoSize(TextField::AutoSize::CENTRE);

    onClick(BUTTON_IDS.front(), showProfile);
    for (int i = 1; i < countOf(BUTTON_IDS); ++i) {
        onClick(BUTTON_IDS[i], [i] {
            // Hidden first, so that a pop-up opened by the action stays on show.
            UI::hidePopUp(state().popUp);
            act(i);
        });
    }
    onClick("cancel", hidePopUp);

    // A page that comes while the pop-up is open, as a confirmation asked for earlier, takes the member away from the
    // rows that it acts for: it would open beneath the pop-up, which then acted for a screen no longer on show.
    Application::stage()->addEventListener(UIPages::STARTING, hidePopUp);
}

void GridPopUp::showPopUp(std::string_view playerName, bool profileEnabled)
{
    if (!namesPlayer(playerName))
        return;
    // Dropping needs both flags; without them the two drop buttons stay in view, but disabled.
    const bool mayDrop = state().enable && state().claimsDropsAllowed;
    open(Mode::TEAM, playerName,
         {profileOffer(profileEnabled), eventOffer("Move Player", MOVE_PLAYER, state().lineupChangesAllowed),
          eventOffer("Drop Player", DROP_PLAYER, mayDrop), eventOffer("Drop / Claim", DROP_CLAIM, mayDrop)});
}

void GridPopUp::showPopUpClaims(std::string_view playerName, bool profileEnabled)
{
    if (!namesPlayer(playerName))
        return;
    const bool mayClaim = state().claimsDropsAllowed;
    open(Mode::CLAIM, playerName,
         {profileOffer(profileEnabled), eventOffer("Claim", CLAIM_PLAYER, mayClaim),
          eventOffer("Claim + Drop / Move", CLAIM_MOVE, mayClaim)});
}

void GridPopUp::showPopUpLiveScoring(std::string_view secondLabel)
{
    open(Mode::SCORING, "", {profileOffer(), eventOffer(secondLabel, SHOW_PROFILE)});
}

void GridPopUp::showPopUpMoves(std::string_view label, bool cancel)
{
    open(Mode::MOVES, label, {eventOffer(cancel ? "Redo" : "Delete", FLIP_CANCEL)});
}

void GridPopUp::showPopUpReply()
{
    // The id is asked for when the button is chosen. Thread has kept it since the tap, so replaced
    // rows do not change it.
    open(Mode::REPLY, "",
         {{"Reply", ForumInput::replyNoQuote}, {"Reply With Quote", [] { ForumInput::replyWithQuote(Thread::id()); }}});
}

void GridPopUp::actionPopUp(const Value& actions)
{
    std::vector<Offer> offers;
    for (const Value& action : actions)
        offers.push_back(tradeOffer(action));
    open(Mode::ACTIONS, "ACTIONS", std::move(offers));
}

bool GridPopUp::isOpen()
{
    return state().popUp && state().popUp->visible();
}

void GridPopUp::hidePopUp()
{
    // Each starting page calls this, and the mode outlives the window: without this check, a trade
    // pop-up closed long ago would have the row colours restored again and again.
    if (!isOpen())
        return;
    if (state().mode == Mode::ACTIONS)
        DataGrids::restoreRowColours();
    UI::hidePopUp(state().popUp);
}

void GridPopUp::rowsReplaced()
{
    const Mode mode = state().mode;
    if (mode == Mode::TEAM || mode == Mode::CLAIM || mode == Mode::MOVES)
        hidePopUp();
}

void GridPopUp::showProfile()
{
    act(0);
    UI::hidePopUp(state().popUp);
}

void GridPopUp::dropButtonVisible(bool value)
{
    state().enable = value;
}

void GridPopUp::lineupChangesAllowed(bool value)
{
    state().lineupChangesAllowed = value;
}

void GridPopUp::claimsDropsAllowed(bool value)
{
    state().claimsDropsAllowed = value;
}

std::string GridPopUp::action()
{
    return state().action;
}

}  // namespace views
