#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/roster/GridPopUp.h"
#include "views/shell/SlideOutNavigation.h"

#include <fmt/format.h>

#include <utility>

namespace journeys {
namespace {

/// A control whose tap brings another under the finger, whether by its own effect or by the reply it asks for.
enum class Uncovering {
    /// The trade wizard's Next, whose summary puts Finish in its place.
    WIZARD_NEXT,
    /// The pool row's pop-up, whose Claim closes it over the pool's rows.
    POP_UP_CLAIM,
    /// A thread of the league home's forum table, whose page slides in with its messages.
    FORUM_THREAD,
    /// A team of the standings, whose roster comes into the same rows.
    STANDINGS_TEAM,
    /// The filter page's Apply, which slides the page away from the header's refresh button.
    FILTER_APPLY,
    /// The Apply of pending claims, which uncovers the tab bar.
    PENDING_CLAIMS_APPLY,
    /// A place of the move list, which slides away to the roster with the player moved there.
    MOVE_PLACE,
};

std::string_view nameOf(Uncovering control)
{
    switch (control) {
    case Uncovering::WIZARD_NEXT:
        return "WizardNext";
    case Uncovering::POP_UP_CLAIM:
        return "PopUpClaim";
    case Uncovering::FORUM_THREAD:
        return "ForumThread";
    case Uncovering::STANDINGS_TEAM:
        return "StandingsTeam";
    case Uncovering::FILTER_APPLY:
        return "FilterApply";
    case Uncovering::PENDING_CLAIMS_APPLY:
        return "PendingClaimsApply";
    case Uncovering::MOVE_PLACE:
        return "MovePlace";
    }
    return "";
}

/// How far apart the two taps of a double tap fall: from one frame to a second, and with the first one's reply heard
/// before the second or not.
struct Spacing {
    int frames;
    bool replyBetween;
};

constexpr std::pair<int, int> SCREENS[] = {{360, 640}, {720, 900}};
constexpr Spacing SPACINGS[] = {{1, false}, {1, true}, {30, false}, {30, true}, {58, false}, {58, true}};

class DoubleTaps : public Journey, public ::testing::WithParamInterface<Uncovering> {
protected:
    /// Starts afresh on a screen of that size, up to the tap on the control.
    void reach(Uncovering control, int width, int height)
    {
        restart();
        _driver->resize(width, height);
        if (control == Uncovering::PENDING_CLAIMS_APPLY)
            keepThePendingClaims();
        openLeague(standin::account::DEMO,
                   control == Uncovering::PENDING_CLAIMS_APPLY ? "Ironwood Dynasty" : "Harbour Lights League");
        switch (control) {
        case Uncovering::WIZARD_NEXT:
            tapTab("Trans");
            tapText("Propose Trade");
            tapText("Hugo Umbrell");
            tapText("Next");
            tapText("Salt & Pepper");
            tapText("Jonas Quarrie");
            return;
        case Uncovering::POP_UP_CLAIM:
            tapTab("Players");
            tapText("Ulises Galvane");
            return;
        case Uncovering::FORUM_THREAD:
        case Uncovering::STANDINGS_TEAM:
            return;
        case Uncovering::FILTER_APPLY:
            tapTab("Players");
            tapShown("settings");
            return;
        case Uncovering::PENDING_CLAIMS_APPLY:
            tapTab("Trans");
            tapText("Pending Claims");
            tapRowButton(firstPendingClaim());
            tapText("Delete");
            return;
        case Uncovering::MOVE_PLACE:
            tapTab("Team");
            tapText("Hugo Umbrell");
            tapText("Move Player");
            return;
        }
    }

    /// Each round cancels a claim, and each starts with the claims that the first found.
    void keepThePendingClaims()
    {
        if (!_claims.is_null())
            return;
        _claims = _service.call(standin::account::DEMO, standin::FOOTBALL_LEAGUE, "getPendingTransactions",
                                {{"txType", "CLAIM"}})["tables"];
        _service.edit(
            "getPendingTransactions",
            [claims = _claims](standin::Json& data) {
                if (data.contains("tables"))
                    data["tables"] = claims;
            },
            standin::Times::Always);
    }

    std::string firstPendingClaim() const { return _claims[0]["rows"][0]["cols"][0]["name"].get<std::string>(); }

    Point controlOf(Uncovering control)
    {
        switch (control) {
        case Uncovering::WIZARD_NEXT:
            return centreOf("Next");
        case Uncovering::POP_UP_CLAIM:
            return centreOf("Claim");
        case Uncovering::FORUM_THREAD:
            return topmostOf("Trade deadline");
        case Uncovering::STANDINGS_TEAM:
            return topmostOf("Night Ferry");
        case Uncovering::FILTER_APPLY:
        case Uncovering::PENDING_CLAIMS_APPLY:
            return centreOf("Apply");
        case Uncovering::MOVE_PLACE:
            return centreOf("Silas Inglewick");
        }
        return {};
    }

    Point centreOf(std::string_view text)
    {
        const auto field = _driver->findText(text);
        EXPECT_TRUE(field) << text << ": " << screen();
        return field ? drive::Driver::centreOf(field.get()) : Point{};
    }

    void quickTap(Point point)
    {
        _driver->down(point.x, point.y);
        _driver->frames(2);
        _driver->up(point.x, point.y);
    }

    void tapTwice(Point point, const Spacing& spacing)
    {
        quickTap(point);
        if (spacing.replyBetween)
            _driver->settle();
        _driver->frames(spacing.frames);
        quickTap(point);
        finish();
    }

    /// The first tap did what it does, once, and the second pressed nothing that the first brought.
    void expectTheFirstTapAlone(Uncovering control, const std::string& what)
    {
        EXPECT_FALSE(views::GridPopUp::isOpen()) << what;
        switch (control) {
        case Uncovering::WIZARD_NEXT:
            EXPECT_THAT(received("proposeTrade"), IsEmpty()) << what;
            EXPECT_TRUE(shows("Finish")) << what << ": " << screen();
            return;
        case Uncovering::POP_UP_CLAIM:
            EXPECT_THAT(received("getClaimDropConfirmInfo"), SizeIs(1)) << what;
            EXPECT_EQ(Pages::pages()->pageNumber(), Pages::FILTERS) << what;
            return;
        case Uncovering::FORUM_THREAD:
            EXPECT_THAT(received("getLeagueForumMsgs"), SizeIs(1)) << what;
            EXPECT_TRUE(shows("Trade deadline (1/2)")) << what << ": " << screen();
            return;
        case Uncovering::STANDINGS_TEAM:
            EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(1)) << what;
            EXPECT_EQ(Shell::mode(), Shell::TEMPORARY_TEAM_ROSTER_MODE) << what;
            return;
        case Uncovering::FILTER_APPLY:
            EXPECT_THAT(received("getPlayerStats"), SizeIs(1)) << what;
            EXPECT_EQ(Pages::pages()->pageNumber(), Pages::TABS) << what;
            return;
        case Uncovering::PENDING_CLAIMS_APPLY:
            EXPECT_THAT(received("changePendingClaimDetails"), SizeIs(1)) << what;
            EXPECT_EQ(Pages::pages()->pageNumber(), Pages::TABS) << what;
            EXPECT_EQ(Shell::mode(), Shell::PENDING_TRANSACTIONS_MODE) << what;
            return;
        case Uncovering::MOVE_PLACE:
            // The catcher has gone to the bench, below the one who took his place.
            EXPECT_EQ(Shell::mode(), Shell::MOVE_PLAYER_MODE) << what;
            EXPECT_GT(topmostOf("Hugo Umbrell").y, topmostOf("Silas Inglewick").y) << what;
            return;
        }
    }

    standin::Json _claims;
};

TEST_P(DoubleTaps, PressNothingThatTheFirstTapBroughtUnderTheFinger)
{
    const Uncovering control = GetParam();
    for (const auto& [width, height] : SCREENS) {
        for (const Spacing& spacing : SPACINGS) {
            const std::string what = fmt::format("{} wide, {} frames apart{}", width, spacing.frames,
                                                 spacing.replyBetween ? ", the reply between" : "");
            reach(control, width, height);
            const Point point = controlOf(control);
            for (const char* method : {"proposeTrade", "getClaimDropConfirmInfo", "getLeagueForumMsgs",
                                       "getTeamRosterInfo", "getPlayerStats", "changePendingClaimDetails"})
                received(method);
            tapTwice(point, spacing);
            expectTheFirstTapAlone(control, what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, DoubleTaps,
                         ::testing::Values(Uncovering::WIZARD_NEXT, Uncovering::POP_UP_CLAIM, Uncovering::FORUM_THREAD,
                                           Uncovering::STANDINGS_TEAM, Uncovering::FILTER_APPLY,
                                           Uncovering::PENDING_CLAIMS_APPLY, Uncovering::MOVE_PLACE),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace journeys
