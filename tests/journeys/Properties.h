#pragma once

#include "drive/Driver.h"
#include "standin/Service.h"

#include <map>
#include <optional>
#include <set>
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
    Properties(drive::Driver& driver, standin::Service& service);

    /// To be called before each step, with its number.
    void beforeStep(int step);
    /// Before a finger taps there.
    void tapping(Point point);
    /// After each step, with whether the app is in the background and whether the step was the back key.
    void afterStep(bool inBackground, bool backKey);
    /// After the replies to all that was sent have been heard.
    void afterSettle();

    const std::vector<Finding>& findings() const { return _findings; }

    /// How often each check had something to judge, to tell that a run did not pass for want of it.
    const std::map<std::string, int>& tried() const { return _tried; }

private:
    /// A message that the service received, and what its reply told.
    struct Sent {
        standin::Message message;
        size_t sample = 0;   ///< The settle after which it was first seen.
        bool valid = false;  ///< Its reply reached the client whole, as JSON, without an error for it.
        bool live = false;
        std::string reply;            ///< How the reply went, in a few words.
        std::optional<int> interval;  ///< The polling interval that its reply asks for.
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

    Presence livePresence() const;
    Presence chatPresence() const;
    bool dataScreenInView() const;
    std::vector<Ref<DisplayObject>> windowsShown() const;

    void find(std::string check, std::string what);

    drive::Driver& _driver;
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

    // The back key.
    struct Scene {
        int page = -1;
        int tabPage = -1;
        std::string mode;
        bool detail = false;
        bool profile = false;
        bool operator==(const Scene&) const = default;
    };
    Scene scene() const;
    bool _backKey = false;
    bool _dimmedBefore = false;
    bool _signInBefore = false;
    Scene _sceneBefore;
    std::vector<Ref<DisplayObject>> _windowsBefore;

    // The header.
    std::string _heading;
    std::vector<std::string> _tappedLeagues;
    bool _leagueHistoryShown = false;

    // Row taps on the data screen.
    bool _listening = false;
    int _popUps = 0;
};

}  // namespace journeys
