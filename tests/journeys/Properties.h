#pragma once

#include "drive/Driver.h"
#include "standin/Service.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace journeys {

using namespace platform;

/// Something that must hold did not.
struct Finding {
    std::string check;
    std::string what;
    int step = 0;
};

/// Whether a screen that polls is on show, by what the member sees; `EITHER` where polling may go either way.
enum class Presence { GONE, SHOWN, EITHER };

/// What must hold after every step of a member's use of the whole client, whatever the member did. It watches the
/// client and the stand-in, and keeps what it found.
class Properties {
public:
    /// The kind of the question that the choice of a claim or drop asks before the change.
    static constexpr std::string_view CLAIM_QUESTION = "claim question";

    Properties(drive::Driver& driver, standin::Service& service);

    /// Before the client is ended: lets go of all of it, so that nothing of it outlives it.
    void clientEnding();
    /// Watches the client started afresh after an exit, keeping what was heard on the wire and found so far.
    void clientStarted(drive::Driver& driver);

    /// To be called before each step, with its number.
    void beforeStep(int step);
    /// Before a finger taps there.
    void tapping(Point point);
    /// After each step, with whether the app is in the background and whether the step was the back key.
    void afterStep(bool inBackground, bool backKey);
    /// After the replies to all that was sent have been heard.
    void afterSettle();
    /// The member for whom the member's fingers now act: the one whose sign-in was typed last.
    void member(const std::string& name);

    const std::vector<Finding>& findings() const { return _findings; }

    /// How often each check had something to judge, to tell that a run did not pass for want of it.
    const std::map<std::string, int>& tried() const { return _tried; }
    /// The names of all checks, as `tried` and the findings give them.
    static const std::vector<std::string>& checks();

private:
    /// A message that the service received, and what its reply told.
    struct Sent {
        standin::Message message;
        size_t sample = 0;   ///< The settle after which it was first seen.
        bool valid = false;  ///< Its reply reached the client whole, as JSON, without an error for it.
        bool live = false;
        std::string reply;            ///< How the reply went, in a few words.
        std::optional<int> interval;  ///< The polling interval that its reply asks for.
        bool asksToOverride = false;  ///< Its reply asks whether to set the service's objection aside.
    };

    struct Sample {
        double time = 0;
        bool settled = false;
        Presence live = Presence::GONE;
        Presence chat = Presence::GONE;
        bool profile = false;
    };

    enum class Poller { LIVE, CHAT };

    void sample(bool settled);
    void take(const standin::Exchange& exchange, size_t sample);

    void checkUncaught();
    void checkDimming(bool settled);
    void checkTabAndMode();
    void checkHeader();
    void checkBackKey();
    void checkWrites();
    void checkPolling(Poller poller);
    void checkByeCells();

    // What a change says and what the member is told of it (PropertiesChanges.cpp).
    void listenToChoices();
    struct ClaimAsk;
    void judgeChange(const standin::Exchange& exchange, const standin::Message& message, const Sent& sent);
    void checkExchangeWhole(const standin::Message& message);
    void checkOverrideWhole(const standin::Message& message);
    void judgeClaims();
    void judgeClaim(const standin::Message& message, std::span<const ClaimAsk> asks);
    void checkTradeOffer(const standin::Message& message);
    void checkLineupChange(const standin::Message& message);
    void checkOutcomeTold(const standin::Exchange& exchange, const standin::Message& message, const Sent& sent);
    void takeRoster(const standin::Message& message, const standin::Json& data);
    void noteWindowTexts();
    void newGesture();
    void heardAsk(const std::string& kind);
    void checkAnswered();
    void checkPressedAgain(const standin::Message& message);

    // Members, pages, the header and the spinner (PropertiesMembers.cpp).
    void takeSession(const standin::Exchange& exchange, const standin::Message& message, const Sent& sent);
    void checkSession(const standin::Message& message);
    void checkDrafts();
    void checkPageLeft();
    void listenToPageAsks();
    void askForPage(std::string page);
    void checkPagesOpened();
    void checkTeamHeader();
    void checkWaiting();

    Presence livePresence() const;
    Presence chatPresence() const;
    bool dataScreenInView() const;
    std::vector<Ref<DisplayObject>> windowsShown() const;

    void find(std::string check, std::string what);

    /// Hooks the listeners to the client's root, and takes where it stands.
    void bind();

    drive::Driver* _driver;
    standin::Service& _service;
    Ref<Sprite> _root;
    Ref<Object> _listener = make<Object>();

    int _step = 0;
    bool _inBackground = false;
    std::vector<Sample> _samples;
    std::vector<Sent> _sent;
    size_t _exchangesSeen = 0;
    std::vector<Finding> _findings;
    std::map<std::string, int> _tried;
    std::set<std::string> _reported;

    // Asks for writes, by the write's kind, counted from the screens' events.
    std::map<std::string, int> _asks;
    std::map<std::string, int> _writes;
    int _gesturesUnderWindow = 0;

    // Presses. Each gesture (a tap, or a step's keys) counts once for each kind of change that it asked for, however
    // many asks the screens sent for it; the writes on their way when it began are noted with it.
    int _gesture = 0;
    std::map<std::string, int> _gestureOfAsk;
    std::multiset<std::string> _writesOnTheirWay;
    /// Changes that a press asked for while the same change was on its way: each may go out once only.
    std::vector<std::string> _askedWhileOnItsWay;
    std::map<std::string, int> _writesSeen;
    /// The presses since the last settle that ask for a change or a question of it, by kind, and whether the member
    /// gave the change up after it.
    struct Press {
        std::string kind;
        bool again = false;
        bool givenUp = false;
        size_t exchangesBefore = 0;  ///< What the service had received before it.
        size_t toldBefore = 0;       ///< What the message window had told before it.
    };
    std::vector<Press> _presses;
    /// What the message window told since the last settle.
    std::vector<std::string> _messageTexts;

    // The back key.
    struct Scene {
        int page = -1;
        int tabPage = -1;
        std::string mode;
        bool detail = false;
        bool profile = false;
        /// What a page of several uses shows: the filter pages' collection, or the message page's list.
        std::string use;
        bool operator==(const Scene&) const = default;
    };
    Scene scene() const;
    /// The page on show that opens only when asked for, or "" when another is.
    std::string pageAskedFor() const;
    bool _backKey = false;
    bool _dimmedBefore = false;
    bool _signInBefore = false;
    Scene _sceneBefore;
    std::vector<Ref<DisplayObject>> _windowsBefore;

    // The header.
    std::string _heading;
    std::vector<std::string> _tappedLeagues;   ///< The texts under the finger since the last league was opened.
    std::vector<std::string> _tappedThisStep;  ///< Those of the step at hand.
    bool _leagueHistoryShown = false;
    bool _singleSinceHeading = false;  ///< The account with one league, which it opens by itself, signed in.
    bool _leagueOfAnother = false;     ///< Another member signed in since the league named in the header was opened.

    // Row taps on the data screen.
    bool _listening = false;
    int _popUps = 0;

    // What the member chose for a claim or drop, from the row pop-up's buttons; and since the last settle, what each
    // Apply of the confirm page asked for and the claims and drops of Applies that reached the service.
    std::string _choice;
    struct ClaimAsk {
        bool whole = false;
        std::optional<std::string> bid;
    };
    std::vector<ClaimAsk> _claimAsks;
    std::vector<standin::Message> _claimWrites;
    /// For each reply heard since the last override that asked whether to override: whether what it answered named
    /// both players.
    std::vector<bool> _overrideQuestions;
    // Moves chosen since the last Apply, and the number of moves that each Apply carries.
    int _moves = 0;
    std::vector<int> _lineupAsks;
    // The last roster heard of each team: its name and its players' ids and names.
    struct Roster {
        std::string name;
        std::set<std::string> ids;
        std::set<std::string> names;
    };
    std::map<std::string, Roster> _rosters;
    std::string _lastRosterTeam;
    // What windows showed since the last settle, and whether the sign-in page showed meanwhile.
    std::vector<std::string> _windowTexts;
    bool _signInSinceSettle = false;

    // Members: whose session each cookie is, and who is signed in.
    std::map<std::string, std::string> _sessions;
    std::string _member;
    std::string _wireMember;  ///< The member of the last sign-in that went out, among the messages taken.
    std::set<std::string> _members;
    // The page that the last back key left while a reply was awaited.
    std::optional<Scene> _leftByBack;

    // Pages that open only when asked for: the asks, each with where it was made, and the pages on show.
    struct PageAsk {
        std::string page;
        Scene from;
        int step = 0;
    };
    std::vector<PageAsk> _pageAsks;
    /// For each page, what became of its last ask that lapsed, to tell with a finding.
    std::map<std::string, std::string> _lapsedAsks;
    std::string _pageShown;
    bool _settling = false;
    /// The step's finger went to a back button on screen, which asks for the page beneath as the back key does.
    bool _tappedBack = false;
};

}  // namespace journeys
