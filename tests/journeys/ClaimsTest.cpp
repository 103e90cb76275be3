#include "Journey.h"

#include "controller/KorbaltMobileMain.h"
#include "views/filters/FilterPages.h"
#include "views/roster/GridPopUp.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/engine/UI.h"

#include <functional>
#include <set>

namespace journeys {
namespace {

constexpr auto CONFIRM = "getClaimDropConfirmInfo";
constexpr auto CREATE = "createClaimDrop";

class Claims : public Journey {
protected:
    void open(const char* league)
    {
        openLeague(standin::account::DEMO, league);
        tapTab("Players");
    }

    Ref<zorcomponents::UIInput> bidField() const
    {
        for (const auto& input : _driver->all<zorcomponents::UIInput>()) {
            if (onShow(*input) && input->inputField()->text().empty())
                return input;
        }
        return nullptr;
    }

    /// Types into the bid field of the confirmation page.
    void bid(std::string_view amount)
    {
        const auto field = bidField();
        ASSERT_TRUE(field) << "no bid field";
        _driver->tap(field.get());
        _driver->type(amount);
    }

    /// The next reply of the method asks whether to set a limit aside.
    void promptForOverride(const char* method)
    {
        _service.edit(method, [](standin::Json& data) {
            data["detailMessages"] = {"Over the limit."};
            data["extraCode"] = "PROMPT_FOR_OVERRIDE";
        });
    }

    void claim(std::string_view player)
    {
        tapText(player);
        tapText("Claim");
    }

    /// Closes the message on show by its button or by the back key, which acts as the button.
    void closeMessage(bool byBackKey)
    {
        if (!byBackKey)
            return tapText("ok");
        _driver->key(KeyEvent::BACK);
        finish();
    }

    /// The one message of the method received since the last look names both players.
    void expectBoth(const char* method)
    {
        const auto messages = received(method);
        ASSERT_THAT(messages, SizeIs(1)) << method;
        EXPECT_EQ(messages[0].data.value("claimScorerId", ""), idOf(CLAIMED, standin::BASEBALL_LEAGUE)) << method;
        EXPECT_EQ(messages[0].data.value("dropScorerId", ""), idOf(DROPPED, standin::BASEBALL_LEAGUE)) << method;
    }

    /// The other player's claim is asked for, and this player's row tapped while the confirmation is held.
    void claimOneAndTapTheOtherBeforeTheReply()
    {
        open("Harbour Lights League");
        tapText(OTHER);
        _service.hold(CONFIRM);
        tapBeforeTheReply("Claim");
        _driver->waitUntil([&] { return !_service.messages(CONFIRM).empty(); });
        received(CONFIRM);
        tapBeforeTheReply(CLAIMED);
    }

    static constexpr auto CLAIMED = "Silas Rookwell";
    static constexpr auto DROPPED = "Dario Ibarrondo";
    /// Another free player in the pool.
    static constexpr auto OTHER = "Vince Yelverton";
    /// Enough for the confirmation page to slide in.
    static constexpr int SLIDE_FRAMES = 60;
};

TEST_F(Claims, AClaimWithItsOptionsAndAnOverrideReachesTheService)
{
    open("Harbour Lights League");
    claim("Silas Rookwell");
    const auto confirms = received(CONFIRM);
    ASSERT_THAT(confirms, SizeIs(1));
    EXPECT_EQ(confirms[0].data["fantasyTeamId"], "harbour-team-0");
    EXPECT_FALSE(confirms[0].data.contains("dropScorerId"));
    EXPECT_TRUE(shows("Position")) << screen();

    promptForOverride(CREATE);
    tapText("Apply");
    auto creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1));
    EXPECT_EQ(creates[0].data["claimScorerId"], confirms[0].data["claimScorerId"]);
    EXPECT_EQ(creates[0].data["claimPosId"], "OF");
    EXPECT_TRUE(shows("Over the limit.")) << screen();

    tapText("cancel");
    creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1));
    EXPECT_EQ(creates[0].data["override"], true);
    EXPECT_EQ(creates[0].data["claimPosId"], "OF");
}

TEST_F(Claims, AnOverrideSendsNoneOfThePreviousClaimsOptionsOrBid)
{
    open("Ironwood Dynasty");
    claim("Felix Thackery");
    bid("7");
    tapText("Apply");
    const auto first = received(CREATE);
    ASSERT_THAT(first, SizeIs(1));
    EXPECT_EQ(first[0].data["freeAgentBidAmount"], 7);
    tapText("ok");

    promptForOverride(CONFIRM);
    claim("Jonas Greaver");
    EXPECT_TRUE(shows("Over the limit."));
    tapText("cancel");
    const auto second = received(CREATE);
    ASSERT_THAT(second, SizeIs(1));
    EXPECT_EQ(second[0].data["override"], true);
    EXPECT_FALSE(second[0].data.contains("freeAgentBidAmount")) << second[0].data.dump();
    EXPECT_FALSE(second[0].data.contains("claimPosId")) << second[0].data.dump();
}

struct Bid {
    const char* typed;
    std::optional<double> sent;
};

class Bidding : public Claims, public ::testing::WithParamInterface<Bid> {};

/// A bid that is no number is refused on the page, where it stays to be mended.
TEST_P(Bidding, TheBidGoesOutAsANumberOrIsRefusedOnThePage)
{
    open("Ironwood Dynasty");
    claim("Felix Thackery");
    const auto field = bidField();
    bid(GetParam().typed);
    tapText("Apply");
    const auto creates = received(CREATE);
    if (GetParam().sent) {
        ASSERT_THAT(creates, SizeIs(1));
        EXPECT_EQ(creates[0].data["freeAgentBidAmount"], *GetParam().sent);
        return;
    }
    EXPECT_THAT(creates, IsEmpty());
    EXPECT_TRUE(shows("A bid is a number, such as 12 or 12.5.")) << screen();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->inputField()->text(), GetParam().typed);
    EXPECT_TRUE(onShow(*field));

    const Rect box = field->inputField()->getBounds(nullptr);
    _driver->tap(std::min(box.right(), _driver->stage()->stageWidth()) - 4, box.centre().y);  // After the last one.
    for (size_t typed = std::string_view(GetParam().typed).size(); typed > 0; --typed)
        _driver->key(KeyEvent::BACKSPACE);
    _driver->type("8");
    tapText("Apply");
    const auto mended = received(CREATE);
    ASSERT_THAT(mended, SizeIs(1));
    EXPECT_EQ(mended[0].data["freeAgentBidAmount"], 8);
}

INSTANTIATE_TEST_SUITE_P(Amounts, Bidding,
                         ::testing::Values(Bid{"05", 5}, Bid{".5", 0.5}, Bid{"5.", 5}, Bid{"12.25", 12.25},
                                           Bid{".", std::nullopt}, Bid{"1.2.3", std::nullopt}));

TEST_F(Claims, TheBidFieldIsLiftedJustAboveTheSoftKeyboardAndLetDownAfter)
{
    open("Ironwood Dynasty");
    claim("Felix Thackery");
    const auto field = bidField();
    ASSERT_TRUE(field);
    _driver->tap(field.get());
    const double height = _driver->stage()->stageHeight();
    const auto bottom = [&] { return field->stageRect().bottom(); };
    const double resting = bottom();
    constexpr double COVERED = 30;

    _driver->keyboard(height - resting - 10);  // Clear of the field.
    _driver->frames(2);
    EXPECT_DOUBLE_EQ(bottom(), resting);

    _driver->keyboard(height - resting + COVERED);
    _driver->frames(2);
    EXPECT_NEAR(bottom(), resting - COVERED, 0.5);

    _driver->keyboard(0);
    _driver->frames(2);
    EXPECT_DOUBLE_EQ(bottom(), resting);
}

TEST_F(Claims, ADropIsConfirmedThenMadeAndTheRosterReadAgain)
{
    open("Harbour Lights League");
    tapTab("Team");
    tapText("Dario Ibarrondo");
    tapText("Drop Player");
    const auto confirms = received(CONFIRM);
    ASSERT_THAT(confirms, SizeIs(1));
    EXPECT_FALSE(confirms[0].data.contains("claimScorerId"));
    EXPECT_EQ(confirms[0].data["dropScorerId"], idOf("Dario Ibarrondo", standin::BASEBALL_LEAGUE));
    EXPECT_TRUE(shows("Drop/Move")) << screen();

    received("getTeamRosterInfo");
    tapText("Apply");
    const auto creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1));
    EXPECT_EQ(creates[0].data["dropScorerId"], confirms[0].data["dropScorerId"]);
    EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(1));  // In the same batch.
    EXPECT_TRUE(shows("Dario Ibarrondo was dropped.")) << screen();
    tapText("ok");
    EXPECT_FALSE(shows("Dario Ibarrondo")) << screen();
    EXPECT_EQ(Shell::mode(), "teamRosterMode");
}

TEST_F(Claims, DropForAClaimSendsBothPlayersAndTheChosenAction)
{
    open("Harbour Lights League");
    tapTab("Team");
    tapText("Dario Ibarrondo");
    tapText("Drop / Claim");
    EXPECT_EQ(Shell::mode(), "playersMode");
    EXPECT_TRUE(shows("Player in exchange for")) << screen();
    EXPECT_THAT(received(CONFIRM), IsEmpty());
    const auto pool = received("getPlayerStats");
    ASSERT_THAT(pool, Not(IsEmpty()));
    EXPECT_EQ(pool.back().data.value("dropScorerId", ""),
              idOf(DROPPED, standin::BASEBALL_LEAGUE));  // Listed against him.

    tapText("Silas Rookwell");
    const auto confirms = received(CONFIRM);
    ASSERT_THAT(confirms, SizeIs(1));
    EXPECT_FALSE(confirms[0].data.value("claimScorerId", "").empty());
    EXPECT_FALSE(confirms[0].data.value("dropScorerId", "").empty());
    EXPECT_TRUE(shows("Action")) << screen();

    tapText("Apply");
    const auto creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1));
    EXPECT_EQ(creates[0].data["dropScorerId"], confirms[0].data["dropScorerId"]);
    EXPECT_EQ(creates[0].data["claimRosterActionId"], "1");
    EXPECT_TRUE(shows("Dario Ibarrondo was dropped.")) << screen();
}

TEST_F(Claims, AClaimThenADropFromTheRosterSendsBoth)
{
    open("Harbour Lights League");
    tapText("Silas Rookwell");
    tapText("Claim + Drop / Move");
    EXPECT_EQ(Shell::mode(), "dropPlayerMode");
    EXPECT_TRUE(shows("Drop player in exhange for")) << screen();

    tapText("Dario Ibarrondo");
    const auto confirms = received(CONFIRM);
    ASSERT_THAT(confirms, SizeIs(1));
    EXPECT_FALSE(confirms[0].data.value("claimScorerId", "").empty());
    EXPECT_FALSE(confirms[0].data.value("dropScorerId", "").empty());
    tapText("Apply");
    EXPECT_THAT(received(CREATE), SizeIs(1));
    EXPECT_TRUE(shows("Silas Rookwell was claimed.")) << screen();
}

TEST_F(Claims, AnotherOwnTeamsDropsAndMovesGoOutUnderThatTeam)
{
    _service.edit(
        "getTeamRosterInfo",
        [](standin::Json& data) {
            data["myTeamIds"].push_back("harbour-team-2");
            data["claimsDropsAllowed"] = true;
            data["lineupChangesAllowed"] = true;
        },
        standin::Times::Always);
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Team");
    tapTab("Home");
    tapTopmost("Foghorn Nine");
    EXPECT_EQ(Shell::mode(), "temporaryTeamRosterMode") << screen();

    tapText("C");
    tapText("Drop Player");
    const auto confirms = received(CONFIRM);
    ASSERT_THAT(confirms, SizeIs(1));
    EXPECT_EQ(confirms[0].data["fantasyTeamId"], "harbour-team-2");

    tapText("ok");  // The stand-in holds the team to be someone else's.

    tapText("C");
    tapText("Move Player");
    tapText("Reserve");
    tapText("Apply");
    const auto changes = received("confirmOrExecuteTeamRosterChanges");
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_EQ(changes[0].data["fantasyTeamId"], "harbour-team-2");
}

/// While the drop of an exchange is being chosen, the roster on offer is the member's own, whatever the filter page is
/// asked: another team's players are not the member's to drop.
TEST_F(Claims, AnExchangeDropsOnlyAPlayerOfTheMembersOwnTeam)
{
    open("Harbour Lights League");
    tapText(CLAIMED);
    tapText("Claim + Drop / Move");
    tapShown("settings");
    tapText("Team");
    EXPECT_FALSE(shows("Foghorn Nine")) << screen();
    // Were the other team on offer, its rows would still give no player to drop.
    if (shows("Foghorn Nine")) {
        tapText("Foghorn Nine");
        tapText("Apply");
        tapText("C");
        EXPECT_TRUE(shows("Only a player of your own team can be dropped.")) << screen();
        if (shows("Apply"))
            tapText("Apply");
    }

    std::set<std::string> own;
    const auto roster = _service.call(standin::account::DEMO, standin::BASEBALL_LEAGUE, "getTeamRosterInfo");
    const std::function<void(const standin::Json&)> collect = [&](const standin::Json& json) {
        if (json.is_object() && json.contains("object1") && json["object1"].contains("id"))
            own.insert(json["object1"]["id"].get<std::string>());
        if (json.is_structured()) {
            for (const auto& member : json)
                collect(member);
        }
    };
    collect(roster);
    ASSERT_THAT(own, Not(IsEmpty()));
    for (const char* method : {CONFIRM, CREATE}) {
        for (const auto& message : received(method)) {
            EXPECT_TRUE(own.contains(message.data.value("dropScorerId", ""))) << method << message.data.dump();
            EXPECT_NE(message.data.value("fantasyTeamId", ""), "") << method;
        }
    }
}

/// The transaction is forgotten as the page's own arrow forgets it; the key left it pending.
TEST_F(Claims, TheBackKeyOffAConfirmationForgetsTheClaim)
{
    open("Harbour Lights League");
    claim("Silas Rookwell");
    ASSERT_EQ(views::Pages::pages()->pageNumber(), views::Pages::FILTERS);
    int forgotten = 0;
    const auto main = _driver->all<controller::KorbaltMobileMain>().front();
    const auto listener = make<Object>();
    main->addEventListener(views::FilterPages::RESET_CLAIM_DROP, listener.get(), [&] { ++forgotten; });

    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(forgotten, 1);
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::TABS);
    EXPECT_EQ(Shell::mode(), "playersMode");
    EXPECT_THAT(received(CREATE), IsEmpty());
}

TEST_F(Claims, APoolFilterHoldsForThePoolThatShowsTheClaim)
{
    open("Harbour Lights League");
    tapShown("settings");
    tapText("Position/Group");
    tapText("Outfield");
    tapText("Apply");
    const std::string position = received("getPlayerStats").back().data.value("positionOrGroup", "");
    ASSERT_FALSE(position.empty());

    claim("Silas Rookwell");
    tapText("Apply");
    ASSERT_THAT(received(CREATE), SizeIs(1));
    const auto reloads = received("getPlayerStats");
    ASSERT_THAT(reloads, SizeIs(1));
    EXPECT_EQ(reloads[0].data.value("positionOrGroup", ""), position) << reloads[0].data.dump();
    tapText("ok");
    tapShown("refreshGrid");
    EXPECT_EQ(received("getPlayerStats").back().data.value("positionOrGroup", ""), position);
}

struct Refusal {
    bool fromThePool;  ///< "Claim + Drop / Move" in the pool, else "Drop / Claim" on the roster.
    bool byBackKey;    ///< The refusal is closed by the back key, else by its button.
    bool asDetail;     ///< The service answers with a detail message, else with an error text.
};

class RefusedExchange : public Claims, public ::testing::WithParamInterface<Refusal> {};

/// The screen still says that it exchanges, and so does what goes out after the refusal.
TEST_P(RefusedExchange, StaysWholeWhenItsConfirmationIsRefused)
{
    open("Harbour Lights League");
    const bool fromThePool = GetParam().fromThePool;
    if (!fromThePool)
        tapTab("Team");
    tapText(fromThePool ? CLAIMED : DROPPED);
    tapText(fromThePool ? "Claim + Drop / Move" : "Drop / Claim");
    const char* signpost = fromThePool ? "Drop player in exhange for" : "Player in exchange for";
    const char* second = fromThePool ? DROPPED : CLAIMED;

    if (GetParam().asDetail)
        _service.edit(CONFIRM, [](standin::Json& data) { data["detailMessages"] = {"The pool is resting."}; });
    else
        _service.refuse(CONFIRM, "The pool is resting.");
    tapText(second);
    ASSERT_TRUE(shows("The pool is resting.")) << screen();
    received(CONFIRM);
    closeMessage(GetParam().byBackKey);
    EXPECT_TRUE(shows(signpost)) << screen();

    tapText(second);
    expectBoth(CONFIRM);
    tapText("Apply");
    expectBoth(CREATE);
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusedExchange,
                         ::testing::Values(Refusal{true, false, false}, Refusal{true, true, false},
                                           Refusal{false, false, false}, Refusal{false, true, false},
                                           Refusal{true, false, true}, Refusal{false, true, true}));

class LateClaim : public Claims, public ::testing::WithParamInterface<const char*> {};

/// The first claim's answer, and the ok that closes it, leave alone what the member started meanwhile.
TEST_P(LateClaim, LeavesTheTransactionStartedMeanwhileWhole)
{
    const char* next = GetParam();
    open("Harbour Lights League");
    claim(CLAIMED);
    _service.hold(CREATE);
    tapBeforeTheReply("Apply");
    _driver->waitUntil([&] { return !_service.messages(CREATE).empty(); });
    received(CREATE);
    tapBeforeTheReply(OTHER);
    tapBeforeTheReply(next);
    _service.release();
    finish();
    EXPECT_TRUE(shows("Silas Rookwell was claimed.")) << screen();
    tapText("ok");

    if (std::string_view(next) == "Claim + Drop / Move")
        tapText(DROPPED);
    tapText("Apply");
    const auto creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1)) << screen();
    EXPECT_EQ(creates[0].data.value("claimScorerId", ""), idOf(OTHER, standin::BASEBALL_LEAGUE))
        << creates[0].data.dump();
}

INSTANTIATE_TEST_SUITE_P(Starts, LateClaim, ::testing::Values("Claim", "Claim + Drop / Move"));

/// The first claim's question whether to override comes with the confirmation page of the next one: pressing the first
/// on sends it alone, and the page that stays for the next one still claims its player.
TEST_F(Claims, AnOverridePressedOnLeavesTheClaimConfirmedMeanwhileWhole)
{
    open("Harbour Lights League");
    claim(CLAIMED);
    promptForOverride(CREATE);
    _service.hold(CREATE);
    tapBeforeTheReply("Apply");
    _driver->waitUntil([&] { return !_service.messages(CREATE).empty(); });
    received(CREATE);
    tapBeforeTheReply(OTHER);
    tapBeforeTheReply("Claim");
    _service.release();
    finish();
    ASSERT_TRUE(shows("Over the limit.")) << screen();

    tapText("cancel");
    auto creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1));
    EXPECT_EQ(creates[0].data.value("claimScorerId", ""), idOf(CLAIMED, standin::BASEBALL_LEAGUE));
    EXPECT_EQ(creates[0].data["override"], true);
    tapText("ok");

    ASSERT_TRUE(shows("Claim:") && shows(OTHER)) << screen();
    tapText("Apply");
    creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1)) << screen();
    EXPECT_EQ(creates[0].data.value("claimScorerId", ""), idOf(OTHER, standin::BASEBALL_LEAGUE))
        << creates[0].data.dump();
    EXPECT_FALSE(creates[0].data.contains("override"));
    EXPECT_TRUE(shows("too many players in reserve")) << screen();
}

struct Leaving {
    bool claiming;  ///< "Claim" in the pool, else "Drop Player" on the roster.
    bool byTab;     ///< Another tab is pressed, else the filter button.
};

class LeftConfirmation : public Claims, public ::testing::WithParamInterface<Leaving> {};

/// The member left the screen before the answer came: no confirmation page opens over the next one, and nothing is
/// sent.
TEST_P(LeftConfirmation, DoesNotOpenOverTheNextScreen)
{
    const auto [claiming, byTab] = GetParam();
    open("Harbour Lights League");
    if (!claiming)
        tapTab("Team");
    tapText(claiming ? CLAIMED : DROPPED);
    _service.hold(CONFIRM);
    tapBeforeTheReply(claiming ? "Claim" : "Drop Player");
    _driver->waitUntil([&] { return !_service.messages(CONFIRM).empty(); });
    if (byTab) {
        tapBeforeTheReply("Home");
    } else {
        const auto objects = _driver->all<DisplayObject>();
        const auto button = std::ranges::find_if(
            objects, [](const auto& object) { return object->name() == "settings" && onShow(*object); });
        ASSERT_NE(button, objects.end());
        const Point centre = drive::Driver::centreOf(button->get());
        _driver->down(centre.x, centre.y);
        _driver->frames(6);
        _driver->up(centre.x, centre.y);
    }
    _service.release();
    finish();

    EXPECT_FALSE(shows(claiming ? "Claim" : "Drop/Move")) << screen();
    EXPECT_EQ(views::Pages::pages()->pageNumber(), byTab ? views::Pages::TABS : views::Pages::FILTERS) << screen();
    if (byTab)
        EXPECT_EQ(Shell::mode(), "standingsMode");
    else
        EXPECT_TRUE(shows("Reset All Filters")) << screen();
}

INSTANTIATE_TEST_SUITE_P(ClaimOrDrop, LeftConfirmation,
                         ::testing::Values(Leaving{true, true}, Leaving{false, true}, Leaving{true, false},
                                           Leaving{false, false}));

/// An exchange started from the pool while a plain claim's confirmation is on its way goes out whole: the page of the
/// plain claim does not come, and the exchange's own page names both players.
TEST_F(Claims, AnExchangeStartedWhileAClaimsConfirmationIsOnItsWayGoesOutWhole)
{
    claimOneAndTapTheOtherBeforeTheReply();
    tapBeforeTheReply("Claim + Drop / Move");
    _service.release();
    finish();

    ASSERT_FALSE(shows("Apply")) << screen();
    EXPECT_THAT(received(CREATE), IsEmpty()) << screen();
    EXPECT_EQ(Shell::mode(), "dropPlayerMode") << screen();
    tapText(DROPPED);
    expectBoth(CONFIRM);
    tapText("Apply");
    finish();
    expectBoth(CREATE);
}

/// A confirmation that comes while the member has opened another row's pop-up meanwhile does not open beneath it: the
/// pop-up closes for the page, whose Apply claims the player it was asked for.
TEST_F(Claims, AConfirmationThatComesWhileAnotherRowsPopUpIsOpenClosesIt)
{
    claimOneAndTapTheOtherBeforeTheReply();
    ASSERT_TRUE(views::GridPopUp::isOpen()) << screen();

    // The finger is on the pop-up's button when the answer comes, and lifts on the page that slides in.
    const auto button = _driver->findText("Claim + Drop / Move");
    ASSERT_TRUE(button) << screen();
    const Point centre = drive::Driver::centreOf(button.get());
    _driver->down(centre.x, centre.y);
    _service.release();
    _driver->waitUntil([] { return Pages::pages()->sliding(); });
    _driver->up(centre.x, centre.y);
    finish();
    EXPECT_FALSE(views::GridPopUp::isOpen()) << screen();
    EXPECT_NE(Shell::mode(), "dropPlayerMode");
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::FILTERS);
    ASSERT_TRUE(shows("Apply") && shows(OTHER)) << screen();

    tapText("Apply");
    const auto creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1)) << screen();
    EXPECT_EQ(creates[0].data.value("claimScorerId", ""), idOf(OTHER, standin::BASEBALL_LEAGUE));
}

/// The confirmation comes under the transactions call-out, whose Propose Trade then leaves the screen and gives the
/// claim up before its rows come: the page goes with the claim, and no Apply is left to do nothing.
TEST_F(Claims, AConfirmationGoesWithItsTransactionWhenTheScreenIsLeftFromTheCallOut)
{
    open("Harbour Lights League");
    tapText(CLAIMED);
    _service.hold(CONFIRM);
    tapBeforeTheReply("Claim");
    _driver->waitUntil([&] { return !_service.messages(CONFIRM).empty(); });
    tapBeforeTheReply("Trans");
    _service.release();
    finish();
    ASSERT_TRUE(shows("Propose Trade")) << screen();
    const size_t reads = _service.messages("getTeamRosterInfo").size();
    _service.hold("getTeamRosterInfo");
    tapBeforeTheReply("Propose Trade");
    EXPECT_FALSE(shows("Apply") && shows(CLAIMED)) << screen();
    EXPECT_NE(Pages::pages()->pageNumber(), Pages::FILTERS) << screen();
    _driver->waitUntil([&] { return _service.messages("getTeamRosterInfo").size() > reads; });
    _service.release();
    finish();
    EXPECT_THAT(received(CREATE), IsEmpty());
}

struct Retap {
    bool fromThePool;   ///< "Claim + Drop / Move" in the pool, then players of the roster; else the other way round.
    const char* first;  ///< The second player tapped first, then the one tapped instead.
    const char* rather;
    const char* sideOf;   ///< The member of the submission that names the second player.
    const char* outcome;  ///< What the service says of him.
    const char* mode;     ///< Where the exchange leaves the member.
};

class RetappedExchange : public Claims, public ::testing::WithParamInterface<Retap> {};

/// The member taps another second player before the service has answered for the first: the page that opens is for
/// the one tapped last, and once it has been applied it does not come back with the answer about the other.
TEST_P(RetappedExchange, ConfirmsTheLastPlayerTapped)
{
    const Retap& retap = GetParam();
    open("Harbour Lights League");
    if (!retap.fromThePool)
        tapTab("Team");
    tapText(retap.fromThePool ? CLAIMED : DROPPED);
    tapText(retap.fromThePool ? "Claim + Drop / Move" : "Drop / Claim");
    _service.hold(CONFIRM);
    _service.hold(CONFIRM);
    _service.hold(CREATE);
    tapBeforeTheReply(retap.first);
    _driver->waitUntil([&] { return _service.messages(CONFIRM).size() == 1; });
    tapBeforeTheReply(retap.rather);
    _service.release();
    _driver->waitUntil([&] { return _service.messages(CONFIRM).size() == 2; });
    _driver->frames(SLIDE_FRAMES);
    // A page that opens meanwhile is applied, as the member would.
    if (shows("Apply"))
        tapBeforeTheReply("Apply");
    _service.release();
    _driver->waitUntil([&] { return !_service.messages(CREATE).empty() || Pages::showing(Pages::FILTERS); });
    _driver->frames(SLIDE_FRAMES);
    EXPECT_THAT(_driver->texts(zorcomponents::UI::windowLayer().get()), IsEmpty()) << "told before the submission";
    if (shows("Apply"))
        tapBeforeTheReply("Apply");
    _driver->waitUntil([&] { return !_service.messages(CREATE).empty(); });
    _service.release();
    finish();

    const auto creates = received(CREATE);
    ASSERT_THAT(creates, SizeIs(1)) << screen();
    EXPECT_EQ(creates[0].data.value(retap.sideOf, ""), idOf(retap.rather, standin::BASEBALL_LEAGUE));
    EXPECT_TRUE(shows(retap.outcome)) << screen();
    tapText("ok");
    EXPECT_FALSE(shows("Apply")) << screen();
    EXPECT_EQ(Shell::mode(), retap.mode);
}

INSTANTIATE_TEST_SUITE_P(BothWays, RetappedExchange,
                         ::testing::Values(Retap{true, "Dario Ibarrondo", "Hugo Umbrell", "dropScorerId",
                                                 "Hugo Umbrell was dropped.", "teamRosterMode"},
                                           Retap{false, "Silas Rookwell", "Vince Yelverton", "claimScorerId",
                                                 "Vince Yelverton was claimed.", "playersMode"}));

/// The service may make a claim without a word of its own: the member hears that it was accepted, and the confirmation
/// page does not open again to offer it once more.
TEST_F(Claims, AClaimAcceptedWithoutAWordIsToldAllTheSame)
{
    open("Harbour Lights League");
    claim(CLAIMED);
    _service.edit(CREATE, [](standin::Json& data) { data.erase("detailMessages"); });
    tapText("Apply");
    EXPECT_THAT(received(CREATE), SizeIs(1));
    ASSERT_TRUE(shows("The service accepted the transaction.")) << screen();
    tapText("ok");
    EXPECT_FALSE(shows("Apply")) << screen();
    EXPECT_EQ(Shell::mode(), "playersMode");
}

}  // namespace
}  // namespace journeys
