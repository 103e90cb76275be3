/*
 * Drives line-up moves and player drops on the roster of a baseball league, and checks both what
 * the member sees and what the service is sent. Every test starts on the Team tab that SetUp
 * opens. A move stays on the screen until Apply sends the line-up as a fieldMap keyed by player
 * id, so the tests read the screen by the order of its texts and the request by id. Several tests
 * first make the service refuse, garble, edit or hold a reply. Reading the received requests also
 * takes them away, so a bare call of received marks where the next count begins.
 */
#include "Journey.h"

#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

// The service method that Apply calls with the line-up; the tests read, refuse, replace, edit and
// hold it under this one name.
constexpr auto LINEUP_CHANGE = "confirmOrExecuteTeamRosterChanges";

class Roster : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        openLeague(standin::account::DEMO, "Harbour Lights League");
        tapTab("Team");
    }

    /// The text on show just before the first that is the given one.
    std::string textBefore(std::string_view text) const
    {
        // Kept in a local because the iterators below must point into one and the same list.
        const auto texts = shown();
        const auto found = std::ranges::find(texts, text);
        // A text in first place has nothing before it and a missing text has no place, so both
        // give an empty string instead of stepping outside the list. With "OF" followed by "Nico
        // Delacourt", asking for the player gives "OF".
        return found == texts.begin() || found == texts.end() ? "" : *(found - 1);
    }

    /// Index of the row showing the name in the order of the texts on show; -1 when none.
    long rowOf(std::string_view name) const
    {
        const auto texts = shown();
        const auto found = std::ranges::find(texts, name);
        // The number counts texts, not table rows, so it serves only to tell which of two names
        // comes first. A missing name gives -1, which is lower than any real position, so a check
        // that one name stands above another does not by itself prove that the first is on show.
        return found == texts.end() ? -1 : found - texts.begin();
    }

    // Leaves the move pending on the screen. The target is a label of the move list: an empty slot
    // such as "OF (EMPTY)", a status such as "Reserve", or another player.
    void move(std::string_view player, std::string_view target)
    {
        tapText(player);
        tapText("Move Player");
        tapText(target);
    }
};

TEST_F(Roster, MovesToAnEmptySlotAndToTheBenchGoOutInTheFieldMapAsTheScreenShowsThem)
{
    move("Nico Delacourt", "OF (EMPTY)");
    EXPECT_EQ(Shell::mode(), "movePlayerMode");
    EXPECT_TRUE(shows("Move players and click apply"));
    move("Ulises Okonjema", "Reserve");
    EXPECT_EQ(textBefore("Nico Delacourt"), "OF");
    EXPECT_GT(rowOf("Ulises Okonjema"), rowOf("Felix O'Dannery"));  // Below the outfield, on the bench.
    // Both moves are still only on the screen; none may go out before Apply.
    EXPECT_THAT(received(LINEUP_CHANGE), IsEmpty());

    tapText("Apply");
    const auto changes = received(LINEUP_CHANGE);
    ASSERT_THAT(changes, SizeIs(1));
    // Refers into changes, which has to stay alive as long as the map is read.
    const auto& map = changes[0].data["fieldMap"];
    // A player whom the map lacks makes at() throw, so a missing entry fails the test instead of
    // passing for an empty one.
    const auto placeOf = [&](const std::string& name) { return map.at(idOf(name, standin::BASEBALL_LEAGUE)); };
    EXPECT_EQ(placeOf("Nico Delacourt")["stId"], "1");
    // Felix O'Dannery is in the outfield already, so sharing his position shows that the move
    // reached the same slot.
    EXPECT_EQ(placeOf("Nico Delacourt")["posId"], placeOf("Felix O'Dannery")["posId"]);
    EXPECT_EQ(placeOf("Ulises Okonjema")["stId"], "2");
    // Hugo Umbrell was not moved and is in the map all the same: the change carries more than the
    // moved players.
    EXPECT_EQ(placeOf("Hugo Umbrell")["stId"], "1");

    // The roster read again from the service shows the same line-up.
    EXPECT_THAT(received("getTeamRosterInfo"), Not(IsEmpty()));
    EXPECT_EQ(Shell::mode(), "teamRosterMode");
    EXPECT_EQ(textBefore("Nico Delacourt"), "OF");
    EXPECT_GT(rowOf("Ulises Okonjema"), rowOf("Felix O'Dannery"));  // Below the outfield, on the bench.
    EXPECT_TRUE(_driver->outside().uncaught.empty());
}

TEST_F(Roster, AnActivePlayerMovedToAStatusWithoutARowGetsANewRowAtTheEnd)
{
    // Nobody on injured reserve, and the injured Nico Delacourt in the outfield.
    const auto roster = _service.call(standin::account::DEMO, standin::BASEBALL_LEAGUE, "getTeamRosterInfo");
    // The position is found through a player who already holds it. The display map nests group,
    // status, slot and player, and the key of the slot is the value that a posId takes. A slot's
    // entry may have no object1, so that is checked before its name is read.
    std::string outfield;
    for (const auto& group : roster["rosterDisplayMap"])
        for (const auto& status : group["value"])
            for (const auto& slot : status["value"])
                for (const auto& player : slot["value"])
                    if (player.contains("object1") && player["object1"].value("name", "") == "Felix O'Dannery")
                        outfield = slot["key"];
    // Without a position the call below would set up a different roster, so the test ends here.
    ASSERT_FALSE(outfield.empty());
    // Changes the roster on the service directly, behind the client's back: one player goes to
    // status 2 without a position, the other to status 1 in the outfield.
    _service.call(standin::account::DEMO, standin::BASEBALL_LEAGUE, LINEUP_CHANGE,
                  {{"fantasyTeamId", "harbour-team-0"},
                   {"rosterLimitPeriod", "12"},
                   {"fieldMap",
                    {{idOf("Rafael Fenwright", standin::BASEBALL_LEAGUE), {{"stId", "2"}, {"posId", ""}}},
                     {idOf("Nico Delacourt", standin::BASEBALL_LEAGUE), {{"stId", "1"}, {"posId", outfield}}}}}});
    // Leaving the tab and coming back makes the screen show the roster as just changed; the
    // assertion below confirms it before the move begins.
    tapTab("Home");
    tapTab("Team");
    ASSERT_EQ(textBefore("Nico Delacourt"), "OF") << screen();

    move("Nico Delacourt", "Injured Reserve");
    EXPECT_GT(rowOf("Nico Delacourt"), rowOf("Rafael Fenwright")) << screen();  // Last of the hitters.
    EXPECT_LT(rowOf("Nico Delacourt"), rowOf("Mateo Aldermoor"));
    tapText("Apply");
    // Only the change that Apply sent is expected, not the one made directly on the service above.
    const auto changes = received(LINEUP_CHANGE);
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_EQ(changes[0].data["fieldMap"][idOf("Nico Delacourt", standin::BASEBALL_LEAGUE)]["stId"], "3");
    EXPECT_GT(rowOf("Nico Delacourt"), rowOf("Rafael Fenwright")) << screen();
    EXPECT_LT(rowOf("Nico Delacourt"), rowOf("Mateo Aldermoor"));
}

TEST_F(Roster, ARefusedLineUpChangeIsShownAndTheRosterIsReadAgain)
{
    // Has to be in place before Apply, whose request it answers.
    _service.refuse(LINEUP_CHANGE, "The line-up of that period is locked.");
    // Taken before the move, to prove later that the refused move was undone on the screen.
    const long before = rowOf("Hugo Umbrell");
    move("Hugo Umbrell", "Silas Inglewick");
    // Takes away the roster reads so far, so that one found after Apply can only be the new one.
    received("getTeamRosterInfo");
    tapText("Apply");

    EXPECT_TRUE(shows("The line-up of that period is locked."));
    EXPECT_FALSE(shows("Move Completed"));
    EXPECT_THAT(received("getTeamRosterInfo"), Not(IsEmpty()));
    tapText("ok");
    EXPECT_EQ(rowOf("Hugo Umbrell"), before);
}

TEST_F(Roster, AnUnreadableLineUpReplyIsAFailureNotACompletedMove)
{
    // The status says success but the body is not JSON, so the status alone must not count as a
    // completed move.
    _service.replace(LINEUP_CHANGE, {.status = 200, .body = "<html>Bad gateway</html>"});
    const long before = rowOf("Hugo Umbrell");
    move("Hugo Umbrell", "Silas Inglewick");
    received("getTeamRosterInfo");
    tapText("Apply");

    EXPECT_FALSE(shows("Move Completed"));
    EXPECT_THAT(received("getTeamRosterInfo"), Not(IsEmpty()));
    tapText("ok");
    EXPECT_EQ(rowOf("Hugo Umbrell"), before);
}

TEST_F(Roster, ALineUpChangeTheServiceTurnsDownShowsItsMessages)
{
    move("Hugo Umbrell", "Silas Inglewick");
    // Only the transaction's response is overwritten. The message on show is the general text
    // followed by each detail, joined by spaces: "Not changed." and the two details become the one
    // line expected below.
    _service.edit(LINEUP_CHANGE, [](standin::Json& data) {
        data["textArray"]["transactionResponse"] = {{"genericMessage", "Not changed."},
                                                    {"detailMessages", {"Too many catchers.", "Try again."}}};
    });
    tapText("Apply");
    EXPECT_TRUE(shows("Not changed. Too many catchers. Try again.")) << screen();
}

TEST_F(Roster, MovesBegunBeforeTheLastChangeIsAnsweredStayForTheirOwnApply)
{
    // Keeps the reply back, so that the next move begins while the first change is still
    // unanswered.
    _service.hold(LINEUP_CHANGE);
    move("Hugo Umbrell", "Silas Inglewick");
    tapBeforeTheReply("Apply");
    // The first change must have reached the service before the next move begins, or both moves
    // could go out together.
    _driver->waitUntil([&] { return !_service.messages(LINEUP_CHANGE).empty(); });
    tapBeforeTheReply("Nico Delacourt");
    tapBeforeTheReply("Move Player");
    tapBeforeTheReply("OF (EMPTY)");
    _service.release();
    finish();
    // The reply to the first change must not end the second move, which is still waiting for its
    // own Apply.
    EXPECT_EQ(Shell::mode(), "movePlayerMode");
    EXPECT_EQ(textBefore("Nico Delacourt"), "OF") << screen();

    tapText("Apply");
    const auto changes = received(LINEUP_CHANGE);
    // No earlier call took the first change away, so both are counted here and the second stands
    // at index 1.
    ASSERT_THAT(changes, SizeIs(2));
    const auto& map = changes[1].data["fieldMap"];
    const auto placeOf = [&](const std::string& name) { return map.at(idOf(name, standin::BASEBALL_LEAGUE)); };
    EXPECT_EQ(placeOf("Nico Delacourt")["stId"], "1");
    EXPECT_EQ(placeOf("Nico Delacourt")["posId"], "OF");
    // Hugo Umbrell went to the bench with the first change, and the second change must build on
    // that outcome instead of putting him back.
    EXPECT_EQ(placeOf("Hugo Umbrell")["stId"], "2");
    EXPECT_EQ(textBefore("Nico Delacourt"), "OF") << screen();
}

/// A drop sent from the roster travels with the roster that shows its outcome. The rows it changes are not there to be
/// moved meanwhile, so a line-up change names only players whom the roster that follows holds.
TEST_F(Roster, RowsThatADropOnItsWayChangesCannotBeMovedUntilItsRosterComes)
{
    const std::string dropped = idOf("Dario Ibarrondo", standin::BASEBALL_LEAGUE);
    _service.hold("createClaimDrop");
    tapText("Dario Ibarrondo");
    tapText("Drop Player");
    tapBeforeTheReply("Apply");
    _driver->waitUntil([&] { return !_service.messages("createClaimDrop").empty(); });
    // While the drop is unanswered the rows are out of sight, so no move can start from them.
    EXPECT_FALSE(shows("Nico Delacourt")) << screen();

    _service.release();
    finish();
    tapText("ok");
    EXPECT_FALSE(shows("Dario Ibarrondo")) << screen();
    move("Nico Delacourt", "OF (EMPTY)");
    tapText("Apply");
    const auto changes = received(LINEUP_CHANGE);
    ASSERT_THAT(changes, SizeIs(1));
    // The dropped player is no longer on the roster, so the change must not name him.
    EXPECT_FALSE(changes[0].data["fieldMap"].contains(dropped)) << changes[0].data.dump();
    EXPECT_EQ(changes[0].data["fieldMap"].at(idOf("Nico Delacourt", standin::BASEBALL_LEAGUE))["posId"], "OF");
}

/// A drop that the service refuses leaves the rows as they were, on show again.
TEST_F(Roster, RowsHiddenForARefusedDropComeBackAsTheyWere)
{
    _service.refuse("createClaimDrop", "Rosters are locked.");
    tapText("Dario Ibarrondo");
    tapText("Drop Player");
    tapText("Apply");
    // The refusal is shown as a message, which is closed before the rows are used again.
    tapText("ok");
    EXPECT_TRUE(shows("Dario Ibarrondo")) << screen();
    move("Nico Delacourt", "OF (EMPTY)");
    EXPECT_EQ(textBefore("Nico Delacourt"), "OF") << screen();
}

/// The header names the team chosen in the filter, so the member's own rows do not stay under it.
TEST_F(Roster, AnotherTeamsRosterThatFailsLeavesNoOwnRowsUnderItsName)
{
    tapShown("settings");
    tapText("Team");
    tapText("Salt & Pepper");
    // Set after the team is chosen and before Apply, so that it meets the read of the other team's
    // roster.
    _service.refuse("getTeamRosterInfo", "The roster is resting.");
    tapText("Apply");
    tapText("ok");
    EXPECT_FALSE(shows("Dario Ibarrondo")) << screen();
    EXPECT_EQ(headerTeam(), "Salt & Pepper");

    // The refusal met the read that Apply caused; this new read is expected to succeed and bring
    // the other team's players.
    tapShown("refreshGrid");
    EXPECT_TRUE(shows("Jonas Quarrie")) << screen();
}

}  // namespace
}  // namespace journeys
