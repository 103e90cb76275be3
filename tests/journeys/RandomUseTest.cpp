#include "Journey.h"
#include "Properties.h"

#include "base/Number.h"
#include "base/Text.h"
#include "drive/Monkey.h"
#include "model/transport/Changes.h"
#include "platform/net/HttpTransfer.h"
#include "support/Files.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/engine/WindowLayer.h"
#include "zorcomponents/pages/UIPages.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>

namespace journeys {
namespace {

/// The seeds that every build runs, each with the checks that it must give something to judge, so that together they
/// judge every check. By hand, `KORBALT_SEEDS` ("FIRST-LAST") and `KORBALT_STEPS` run others, one seed a process;
/// `KORBALT_TRACE` tells each step, and `KORBALT_PNG_STEP` saves the screen before that step in
/// a folder of the process's own that outlives it, and tells where.
const std::map<unsigned, std::vector<std::string>>& fixedSeeds()
{
    static const std::map<unsigned, std::vector<std::string>> seeds{
        {14, {"polls of live scoring only while shown", "polls of live scoring while shown"}},
        {20, {"an exchange goes out whole"}},
        {39,
         {"a claim carries the bid as typed", "a line-up change carries the moves made and no other",
          "a write goes out at most once for each ask"}},
        {71,
         {"a change asked for goes out or is told", "a change whose reply was lost is told as unconfirmed",
          "a page left does not come back unasked", "a page opens only when asked for since it was left",
          "a row tap does what the mode says", "a trade offer moves players away from the team that holds them",
          "bye cells are yellow", "dimmed only under a window", "nothing of one member goes to another",
          "nothing of one member is shown to another", "polls of the chat only while shown",
          "polls of the chat while shown", "the back key exits on the sign-in page",
          "the back key leaves no window over a page it left", "the header names the league last opened",
          "the header names the team whose rows are shown", "the spinner turns only while a request is in flight",
          "the spinner turns while the screen shown waits", "the tab selected is the mode's"}},
        {82, {"a second press of a change on its way sends nothing more"}},
        {83, {"the outcome of a confirmed change is told"}},
    };
    return seeds;
}
constexpr int FIXED_STEPS = 400;

/// A folder of this process's own for the screens saved by hand; unlike the scratch folder, it stays after the run.
std::filesystem::path shotsFolder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "korbalt-screens-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No folder for the screens can be made");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::vector<std::string> mustJudge(unsigned seed)
{
    const auto found = fixedSeeds().find(seed);
    return found == fixedSeeds().end() || std::getenv("KORBALT_STEPS") ? std::vector<std::string>{} : found->second;
}

/// One step in this many spoils the next reply, whatever it answers.
constexpr int SPOILED_SHARE = 12;
/// One moment in this many at which every reply has been heard spoils the next reply to a write of some kind.
constexpr int WRITE_SPOILED_SHARE = 3;
/// Most steps between two moments at which every reply has been heard.
constexpr int MOST_STEPS_UNHEARD = 12;
/// Most held replies let go in one settling, as each may be followed by another that the service holds.
constexpr int MOST_RELEASES = 40;

std::vector<unsigned> seeds()
{
    std::vector<unsigned> all;
    if (const char* range = std::getenv("KORBALT_SEEDS")) {
        const std::string text = range;
        const auto dash = text.find('-');
        const unsigned first = std::stoul(text.substr(0, dash));
        const unsigned last = dash == std::string::npos ? first : std::stoul(text.substr(dash + 1));
        for (unsigned seed = first; seed <= last; ++seed)
            all.push_back(seed);
        return all;
    }
    for (const auto& [seed, checks] : fixedSeeds())
        all.push_back(seed);
    return all;
}

int steps()
{
    const char* count = std::getenv("KORBALT_STEPS");
    return count ? std::atoi(count) : FIXED_STEPS;
}

/// The ways in which a reply goes wrong. `CARRIED_OUT_NOT_JSON` and `TOO_SLOW` come after the service made the change;
/// the last two spoil the next answer to a claim's question, whatever the method named.
enum class Spoil {
    EMPTY,
    CUT,
    ERROR_PAGE,
    ERROR_TEXT,
    SLOW,
    PART_REFUSED,
    PART_LEFT_OUT,
    CARRIED_OUT_NOT_JSON,
    TOO_SLOW,
    NO_ECHO,
    OBJECTION,
    COUNT
};
constexpr std::array<const char*, 11> SPOILS{"empty",
                                             "cut",
                                             "an error page",
                                             "an error text",
                                             "slow",
                                             "with one part of its batch refused",
                                             "without one part of its batch",
                                             "not JSON",
                                             "too late for the gateway",
                                             "without the member's choices",
                                             "with the service's objection to the claim"};

/// Reads that go in a batch with a change, or with other reads, whose part of the reply goes wrong alone.
constexpr std::array BATCHED_READS{"getTeamRosterInfo",    "getPlayerStats",     "getPendingTransactions",
                                   "getLeagueHomeInfo",    "getLeagueForumMsgs", "getLeagueChatMsgs",
                                   "getTransactionHistory"};

/// The changes that the member makes, the client's own and then the actions that the stand-in names on pending trades,
/// after the question that a claim or drop asks of the service before its change.
const std::vector<std::string>& writes()
{
    static const std::vector<std::string> all = [] {
        std::vector<std::string> methods{"getClaimDropConfirmInfo"};
        methods.insert(methods.end(), model::changes::BY_MEMBER.begin(), model::changes::BY_MEMBER.end());
        methods.insert(methods.end(), standin::TRADE_ACTIONS.begin(), standin::TRADE_ACTIONS.end());
        return methods;
    }();
    return all;
}

/// The accounts that the member signs in with: a phone that several members share.
const std::vector<std::pair<std::string, std::string>>& accounts()
{
    static const std::vector<std::pair<std::string, std::string>> all = [] {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const char* user : {standin::account::DEMO, standin::account::RIVAL, standin::account::STAFF,
                                 standin::account::SINGLE, standin::account::WELCOME})
            pairs.emplace_back(user, standin::account::passwordOf(user));
        return pairs;
    }();
    return all;
}

/// Steps on the sign-in page, the league picker or the welcome page before the member goes on from there.
constexpr int STEPS_BEFORE_ENTERING = 2;
/// Steps on a page over the tab bar (the chat, a thread, a list of messages) before the member goes back.
constexpr int STEPS_BEFORE_LEAVING = 10;

class RandomUse : public Journey, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        // The process's own, since another seed may run at once in another process.
        _stores = support::scratchFolder() / "stores";
        std::filesystem::remove_all(_stores);
        Journey::SetUp();
    }

    void TearDown() override { std::filesystem::remove_all(_stores); }

    /// A phone closes an app that has exited; the member opens it again, on the same phone, with what its stores kept.
    void reopen(Properties& properties, drive::Monkey& monkey)
    {
        settle();
        properties.clientEnding();
        // A reply spoiled for the next message would meet the new client's first request, which its start waits for.
        _service.clearOverrides();
        restart();
        properties.clientStarted(*_driver);
        monkey.rebind(*_driver);
        _at = -1;
        _stepsAt = 0;
    }

    /// The next message, a read or a write, gets a reply that goes wrong.
    void spoil(Spoil how, const std::string& method = "", const std::string& read = "")
    {
        switch (how) {
        case Spoil::PART_REFUSED:
            return _service.refuse(read, "The pool is resting.");
        case Spoil::PART_LEFT_OUT:
            return _service.leaveOut(read);
        case Spoil::CARRIED_OUT_NOT_JSON:
            return _service.answerNotJson(method);
        case Spoil::TOO_SLOW:
            _held = true;
            return _service.holdThenCut(method);
        case Spoil::NO_ECHO:
            // The confirmation names none of the positions and actions of the player claimed.
            return _service.edit("getClaimDropConfirmInfo", [](standin::Json& data) {
                for (const char* key : {"positions", "statuses", "claimRosterActionIds"})
                    data.erase(key);
            });
        case Spoil::OBJECTION:
            // The service objects to the player chosen, as it does to a claim over the roster's limits.
            return _service.edit("getClaimDropConfirmInfo", [](standin::Json& data) {
                data["detailMessages"] = {"The roster has no room for this player."};
            });
        case Spoil::EMPTY:
            return _service.replace(method, {.status = 200});
        case Spoil::CUT:
            return _service.cut(method);
        case Spoil::ERROR_PAGE:
            return _service.replace(method, {.status = 502,
                                             .headers = {{"Content-Type", "text/html"}},
                                             .body = "<html><body><h1>Bad Gateway</h1></body></html>"});
        case Spoil::ERROR_TEXT:
            return _service.refuse(method, "The service is busy. Try again in a minute.");
        case Spoil::SLOW:
        case Spoil::COUNT:
            _held = true;
            return _service.hold(method);
        }
    }

    /// Lets every reply be heard, a held one after a while.
    void settle()
    {
        // A held reply is let go once every other one has come, however long those take.
        for (int round = 0; round < MOST_RELEASES; ++round) {
            _driver->waitUntil([this] { return HttpTransfer::inFlight() <= _service.holding(); });
            if (HttpTransfer::inFlight() == 0)
                return;
            _service.release();
        }
        FAIL() << "a transfer is still in flight after " << MOST_RELEASES << " held replies were let go";
    }

    void trace(int step, const drive::Monkey& monkey) const
    {
        using Shell = views::SlideOutNavigation;
        const auto window = join(_driver->texts(zorcomponents::UI::windowLayer().get()), " | ");
        std::cout << "step " << step << " [page " << views::Pages::pages()->pageNumber() << ", \"" << Shell::mode()
                  << "\", tab " << Shell::tabBarIndex() << "]: " << monkey.did()
                  << (zorcomponents::WindowLayer::instance().dimmed() ? " (under: " + window + ")" : "") << "\n";
    }

    /// Where the member stands, seen as the member sees it, to go on from the pages that lead into a league.
    bool steer(drive::Monkey& monkey)
    {
        const bool resting = !Pages::pages()->sliding() && !zorcomponents::WindowLayer::instance().dimmed() &&
                             !_driver->outside().webView;
        const int page = Pages::pages()->pageNumber();
        const bool picker = page == Pages::TABS && Pages::tabpages() &&
                            Pages::tabpages()->pageNumber() == Pages::LEAGUE_LIST && Shell::mode().empty();
        // Within a flow of several steps (a trade, a move, an exchange, a confirmation) the member mostly goes on.
        const std::string mode = Shell::mode();
        const bool flow = mode == Shell::PROPOSE_TRADE_MODE || mode == Shell::MOVE_PLAYER_MODE ||
                          mode == Shell::DROP_PLAYER_MODE ||
                          (mode == Shell::PLAYERS_MODE && !Shell::signpost().empty()) || page == Pages::FILTERS;
        if (resting && flow && _random() % 3 > 0) {
            monkey.carryOn();
            return true;
        }
        const bool over = page == Pages::TEXT_ENTRY || page == Pages::MESSAGES;
        const int where = !resting                 ? -1
                          : page == Pages::SIGN_IN ? 0
                          : page == Pages::WELCOME ? 1
                          : picker                 ? 2
                          : over                   ? 3
                                                   : -1;
        _stepsAt = where == _at ? _stepsAt + 1 : 0;
        _at = where;
        if (where < 0 || _stepsAt < (where == 3 ? STEPS_BEFORE_LEAVING : STEPS_BEFORE_ENTERING))
            return false;
        _stepsAt = 0;
        switch (where) {
        case 0:
            return monkey.signIn();
        case 1:
            return monkey.tapNamed("gotIt");
        case 2:
            return monkey.tapRowIn("leaguesList");
        default:
            monkey.back();
            return true;
        }
    }

    bool _held = false;
    std::mt19937 _random{GetParam()};
    int _at = -1;
    int _stepsAt = 0;
};

/// A member who taps what is on screen and anywhere, drags, types, turns the phone, waits and leaves the app, while
/// the service's replies now and then come empty, cut, as an error page, an error text or late, breaks nothing of what
/// must always hold (see `Properties`), and what is shown is what a full repaint shows.
TEST_P(RandomUse, KeepsWhatMustAlwaysHold)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    drive::Monkey monkey(*_driver, GetParam());
    monkey.accounts(accounts());
    monkey.heldBy([this] { return _service.holding(); });
    std::mt19937 random(GetParam() * 7919 + 1);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    const auto anyRead = [&] { return std::string(BATCHED_READS[below(static_cast<int>(BATCHED_READS.size()))]); };

    const auto anySpoil = [&] { return static_cast<Spoil>(below(static_cast<int>(Spoil::COUNT))); };
    // Each write meets one reply that goes wrong, whenever it comes, and later ones meet more.
    for (const std::string& write : writes())
        spoil(anySpoil(), write, anyRead());

    Properties properties(*_driver, _service);
    const bool tracing = std::getenv("KORBALT_TRACE") != nullptr;
    monkey.watchTaps([&](Point point) { properties.tapping(point); });
    int untilSettled = 1 + below(MOST_STEPS_UNHEARD);
    const int count = steps();
    int inLeague = 0;
    int exits = 0;
    for (int step = 0; step < count && !HasFatalFailure(); ++step) {
        if (_driver->outside().exited) {
            if (tracing)
                std::cout << "the app exited; it starts again\n";
            ++exits;
            reopen(properties, monkey);
            if (HasFatalFailure())
                break;
        }
        if (below(SPOILED_SHARE) == 0) {
            const auto how = static_cast<Spoil>(below(static_cast<int>(Spoil::COUNT)));
            if (tracing)
                std::cout << "the next reply comes " << SPOILS[static_cast<size_t>(how)] << "\n";
            spoil(how, "", anyRead());
        }
        if (const char* shot = std::getenv("KORBALT_PNG_STEP"); shot && std::atoi(shot) == step) {
            const auto path = shotsFolder() / (std::string("step-") + shot + ".png");
            _driver->png(path.string());
            std::cout << "the screen before step " << shot << ": " << path.string() << "\n";
        }
        properties.member(monkey.user());
        properties.beforeStep(step);
        if (!steer(monkey))
            monkey.act();
        properties.member(monkey.user());
        if (tracing)
            trace(step, monkey);
        properties.afterStep(monkey.inBackground(), monkey.pressedBack());
        if (Pages::pages()->pageNumber() != Pages::SIGN_IN && Pages::pages()->pageNumber() != Pages::WELCOME &&
            !Shell::mode().empty())
            ++inLeague;
        // Now and then every reply is heard right after the back key, before the member touches anything again.
        const bool backWhileWaiting = monkey.pressedBack() && HttpTransfer::inFlight() > 0 && below(2) == 0;
        if (--untilSettled > 0 && !backWhileWaiting)
            continue;
        untilSettled = 1 + below(MOST_STEPS_UNHEARD);
        // A slow reply is still on its way while the member goes on.
        if (std::exchange(_held, false))
            continue;
        settle();
        properties.afterSettle();
        if (tracing)
            std::cout << "every reply heard\n";
        if (below(WRITE_SPOILED_SHARE) == 0)
            spoil(anySpoil(), writes()[static_cast<size_t>(below(countOf(writes())))], anyRead());
    }
    settle();
    properties.afterSettle();

    std::cout << "steps in a league: " << inLeague << " of " << count << "; exits: " << exits << "\n";
    for (const auto& check : Properties::checks()) {
        const auto tried = properties.tried().find(check);
        std::cout << "tried " << (tried == properties.tried().end() ? 0 : tried->second) << ": " << check << "\n";
    }
    for (const auto& check : mustJudge(GetParam())) {
        if (!properties.tried().contains(check))
            ADD_FAILURE() << "the check \"" << check << "\" judged nothing";
    }
    for (const auto& finding : properties.findings())
        ADD_FAILURE() << "step " << finding.step << ": " << finding.check << ": " << finding.what;
    const auto patched = _driver->host().pixels();
    _driver->host().invalidateAll();
    EXPECT_TRUE(patched == _driver->host().pixels()) << "a change was not repainted";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::ValuesIn(seeds()));

/// A check that no fixed seed gives anything to judge passes for want of it.
TEST(RandomUseSeeds, EveryCheckIsJudgedByAFixedSeed)
{
    std::set<std::string> judged;
    for (const auto& [seed, checks] : fixedSeeds())
        judged.insert(checks.begin(), checks.end());
    for (const auto& check : Properties::checks())
        EXPECT_TRUE(judged.contains(check)) << "no fixed seed judges \"" << check << "\"";
    for (const auto& check : judged)
        EXPECT_NE(std::ranges::find(Properties::checks(), check), Properties::checks().end()) << check;
}

}  // namespace
}  // namespace journeys
