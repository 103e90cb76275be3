/*
 * Checks what tapping a row, or the button in a row, leads to in the standings, the roster's move
 * list and the pending claims. Each test opens its league, acts through the labels on the screen
 * and compares the outcome with the requests that the service received. Where the result of
 * received is not used, the call takes away earlier requests so that the next count starts from
 * none.
 */
#include "Journey.h"

#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

class RowActions : public Journey {
protected:
    /// The targets that the move list offers the player, each as it is labelled.
    Texts targetsOf(std::string_view player)
    {
        // Leaves the move list open, so the caller has to pick a target or go back before tapping
        // another player. The result holds all the texts on show, so look for one label in it and
        // do not count them.
        tapText(player);
        tapText("Move Player");
        return shown();
    }
};

TEST_F(RowActions, APartBandOfTheStandingsOpensNothingAndAMatchupIsNotYetAvailable)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    received("getTeamRosterInfo");

    tapText("Lighthouse");
    EXPECT_EQ(Shell::mode(), "standingsMode");
    EXPECT_THAT(received("getTeamRosterInfo"), IsEmpty());
    EXPECT_FALSE(shows("not yet available")) << screen();

    tapTopmost("Night Ferry");  // In the standings, and again in the matchups below them.
    EXPECT_EQ(Shell::mode(), "temporaryTeamRosterMode");
    EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(1));

    tapTab("Home");
    tapText("193");  // Only in the matchups.
    EXPECT_TRUE(shows("This feature not yet available.")) << screen();
    EXPECT_EQ(Shell::mode(), "standingsMode");
}

TEST_F(RowActions, TheBenchIsOfferedWhileItHasRoomAsMovesFreeAndFillIt)
{
    // Set before the league opens and for every reply, so that each roster read reports no bench
    // place left in status 2.
    _service.edit(
        "getTeamRosterInfo", [](standin::Json& data) { data["availableBenchSpotsPerStatus"]["2"] = 0; },
        standin::Times::Always);
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Team");
    const auto offersTheBench = [this](std::string_view player) {
        const Texts targets = targetsOf(player);
        return std::ranges::find(targets, "Reserve") != targets.end();
    };

    EXPECT_FALSE(offersTheBench("Hugo Umbrell")) << screen();
    // Closes the list without making a move.
    _driver->key(KeyEvent::BACK);
    finish();
    // Follows the free bench places: 0 at first, 1 once Silas Inglewick leaves the bench, and 0
    // again when Hugo Umbrell takes that place. The client counts this itself, since no change is
    // sent.
    targetsOf("Silas Inglewick");
    tapText("OF (EMPTY)");  // Off the bench.
    EXPECT_TRUE(offersTheBench("Hugo Umbrell")) << screen();
    tapText("Reserve");
    EXPECT_FALSE(offersTheBench("Felix O'Dannery")) << screen();
    EXPECT_THAT(received("confirmOrExecuteTeamRosterChanges"), IsEmpty());
}

TEST_F(RowActions, ApplyingPendingClaimsWithEveryMarkTakenBackCancelsNone)
{
    openLeague(standin::account::DEMO, "Ironwood Dynasty");
    // The name is read from the service, so the test follows whichever claim comes first.
    const auto reply = _service.call(standin::account::DEMO, standin::FOOTBALL_LEAGUE, "getPendingTransactions",
                                     {{"txType", "CLAIM"}});
    const std::string name = reply["tables"][0]["rows"][0]["cols"][0]["name"];
    tapTab("Trans");
    tapText("Pending Claims");
    received("getPendingTransactions");

    // The same row button offers Delete at first and Redo once the claim is marked.
    tapRowButton(name);
    tapText("Delete");
    tapRowButton(name);
    tapText("Redo");
    tapText("Apply");
    const auto cancels = received("changePendingClaimDetails");
    ASSERT_THAT(cancels, SizeIs(1));
    // Apply still sends its request, with an empty list and not without one.
    EXPECT_EQ(cancels[0].data["txSetIdsToCancel"], standin::Json::array());
    EXPECT_THAT(received("getPendingTransactions"), SizeIs(1));  // In the same batch.
    EXPECT_TRUE(shows(name)) << screen();
}

}  // namespace
}  // namespace journeys
