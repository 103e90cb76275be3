/*
 * Opens the row pop-up in its several modes, presses its buttons and checks which events reach the
 * screen. The same four buttons serve all modes, so their labels, their visibility and the event a
 * press sends depend on the call that opened the pop-up. GridPopUp is used through static calls,
 * and its mode outlasts the window being hidden.
 */
#include "views/roster/GridPopUp.h"

#include "views/Screens.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/forms/UIWindow.h"

namespace views {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RowPopUp : public Screens {
protected:
    void SetUp() override
    {
        open();
        for (std::string_view type :
             {GridPopUp::MOVE_PLAYER, GridPopUp::DROP_PLAYER, GridPopUp::DROP_CLAIM, GridPopUp::CLAIM_PLAYER,
              GridPopUp::CLAIM_MOVE, GridPopUp::FLIP_CANCEL, GridPopUp::TRADE_ACTIONS})
            _screen->addEventListener(type, [this, type] { _heard.emplace_back(type); });
    }

    /// The events heard since the last call, "showProfile" among them.
    Texts heard()
    {
        // Events from sent come first whatever the real order, so a mixed result does not tell
        // which group was heard first.
        Texts all = sent();
        all.insert(all.end(), _heard.begin(), _heard.end());
        _heard.clear();
        return all;
    }

    /// The part of the pop-up window of that name, where other pages use the same names.
    Ref<DisplayObject> part(std::string_view id) const
    {
        // Searches inside windows alone, and gives null when none holds the name; press, buttons
        // and title use the result unchecked, so they need a name that exists.
        for (const auto& window : _driver->all<UIWindow>()) {
            if (const auto found = window->findViewById(id))
                return found;
        }
        return nullptr;
    }

    void press(std::string_view id) { tap(drive::Driver::centreOf(part(id).get())); }

    /// What the buttons on show say, in order.
    Texts buttons() const
    {
        Texts labels;
        // These are the ids from first to last, which tests use to tell the button they press:
        // "dropPlayer" is the third, whatever its label says.
        for (std::string_view id : {"showProfile", "movePlayer", "dropPlayer", "dropClaim"}) {
            const auto button = part(id);
            if (button->visible())
                labels.push_back(_driver->texts(button.get()).front());
        }
        return labels;
    }

    std::string title() const { return _driver->texts(part("playerName").get()).front(); }

private:
    Texts _heard;
};

TEST_F(RowPopUp, OpensOnlyForANamedPlayerAndShowsBreaksAsBlanks)
{
    // A name that is just a place followed by "(EMPTY)" has no player. Below, the same mark in
    // front of a real name does not keep the pop-up shut.
    for (const char* name : {"", "OF (EMPTY)", "1 (EMPTY)"}) {
        GridPopUp::showPopUp(name, true);
        GridPopUp::showPopUpClaims(name, true);
        EXPECT_FALSE(GridPopUp::isOpen()) << name;
    }
    GridPopUp::showPopUp("(EMPTY) Ann\rBell", true);
    EXPECT_TRUE(GridPopUp::isOpen());
    EXPECT_EQ(title(), "(EMPTY) Ann Bell");
}

TEST_F(RowPopUp, ADisabledDropIgnoresItsPressesAndLeavesThePopUpOpen)
{
    GridPopUp::dropButtonVisible(false);
    GridPopUp::showPopUp("Ann", true);
    press("dropPlayer");
    press("dropClaim");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(GridPopUp::isOpen());

    // Shows that the pop-up still answers, so the silence above was due to the disabled drop; a
    // working button also closes it.
    press("movePlayer");
    EXPECT_THAT(heard(), ElementsAre("movePlayer"));
    EXPECT_FALSE(GridPopUp::isOpen());
}

TEST_F(RowPopUp, EachModeOffersItsButtonsAndTheFirstActsByTheModeSetLast)
{
    GridPopUp::showPopUpLiveScoring();
    EXPECT_THAT(buttons(), ElementsAre("Show Profile", "Boxscore"));
    press("movePlayer");
    EXPECT_THAT(heard(), ElementsAre("showProfile"));

    GridPopUp::showPopUpMoves("Claim Ann", true);
    EXPECT_THAT(buttons(), ElementsAre("Redo"));
    // The profile action is called with the pop-up hidden, and still sends the event of the Redo
    // mode set just before.
    GridPopUp::hidePopUp();
    GridPopUp::showProfile();
    EXPECT_THAT(heard(), ElementsAre("flipCancel"));

    GridPopUp::showPopUpClaims("Bob", false);
    EXPECT_THAT(buttons(), ElementsAre("Show Profile", "Claim", "Claim + Drop / Move"));
    press("dropPlayer");
    EXPECT_THAT(heard(), ElementsAre("claimMove"));
}

TEST_F(RowPopUp, ATradeOffersItsFirstFourActionsAndSendsTheChosenMethod)
{
    // Five actions meet four buttons, so "protest" has none. The third button sends one shared
    // event, and the method, "counter", is then read from action.
    const Value actions = Value::list();
    for (const char* name : {"accept", "reject", "counter", "veto", "protest"})
        actions.append(Value::record({{"actionLabel", std::string("Do ") + name}, {"actionMethod", name}}));
    GridPopUp::actionPopUp(actions);
    EXPECT_EQ(title(), "ACTIONS");
    EXPECT_THAT(buttons(), ElementsAre("Do accept", "Do reject", "Do counter", "Do veto"));
    press("dropPlayer");
    EXPECT_THAT(heard(), ElementsAre("tradeActions"));
    EXPECT_EQ(GridPopUp::action(), "counter");

    // An empty list hides all four buttons; opening for a player next must bring them back with
    // their usual labels.
    GridPopUp::actionPopUp(Value::list());
    EXPECT_THAT(buttons(), IsEmpty());
    GridPopUp::showPopUp("Ann", false);
    EXPECT_THAT(buttons(), ElementsAre("Show Profile", "Move Player", "Drop Player", "Drop / Claim"));
}

}  // namespace
}  // namespace views
