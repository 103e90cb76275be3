#pragma once

#include "drive/Driver.h"
#include "standin/Service.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace journeys {

using namespace platform;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using Shell = views::SlideOutNavigation;
using views::Pages;

/// The whole client against the stand-in service, driven as a member's finger would drive it.
class Journey : public ::testing::Test {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override;

    /// Starts the client; once a test, since screens keep their state class-wide until the reset before the next.
    void start(const Device& device = {});
    /// Ends the client and starts it afresh against the same service, as a phone starts an app that had exited: the
    /// screens' class-wide state goes with the old one, and the stores stay where `_stores` keeps them.
    void restart();

    /// Types the pair on the sign-in page and presses "Login".
    void signIn(const std::string& user, const std::string& password);
    void signIn(const std::string& user) { signIn(user, standin::account::passwordOf(user)); }

    /// Signs in as the demo member and opens a league from the picker.
    void openLeague(const std::string& user, const std::string& leagueName);

    /// Taps the frontmost field that shows the text, and lets what follows run out.
    void tapText(std::string_view text);
    void tap(Point point);
    /// Taps the text and lets the slides run, while a held reply stays away.
    void tapBeforeTheReply(std::string_view text);
    /// Taps the row that shows the text and then its button, as `tapRowButton` does, while a held reply stays away.
    void tapRowButtonBeforeTheReply(std::string_view text);
    /// Taps the object of that name that is on show, where hidden ones share its name.
    void tapShown(std::string_view name);
    /// The same, while a held reply stays away.
    void tapShownBeforeTheReply(std::string_view name);
    /// Selects the row that shows the text, then taps the button that slides out at its end.
    void tapRowButton(std::string_view text);
    /// Taps the topmost field on show that has exactly the text, where several have it (a team in two tables).
    void tapTopmost(std::string_view text);
    /// The centre of that field; a failure of the test where none shows.
    Point topmostOf(std::string_view text);
    /// Taps the field of that name and types the text into it.
    void typeInto(const char* name, std::string_view text);
    /// Taps a tab of the bottom bar, sliding the bar to one end first when the tab lies beyond the screen.
    void tapTab(std::string_view label);
    /// The same, while a held reply stays away.
    void tapTabBeforeTheReply(std::string_view label);

    /// Lets replies arrive and slides, timers and polls that are due run out.
    void finish();

    /// Every text on show, in order.
    Texts shown() const { return _driver->texts(); }
    bool shows(std::string_view text) const;
    /// Every text on show in one line, to tell what a failing test saw.
    std::string screen() const;
    /// The line of the header under the league's name: a team, or what the mode shows.
    std::string headerTeam() const;

    /// The id of the player of that name on the demo or the rival member's roster, or else in the league's pool.
    std::string idOf(const std::string& name, const std::string& leagueId);

    /// The messages of that method that the service has received since the last call.
    std::vector<standin::Message> received(const std::string& method);
    /// Has the service forget what it has received, and `received` start again.
    void forgetTraffic();

    standin::Service _service;
    std::unique_ptr<drive::Driver> _driver;
    /// Where the client keeps its stores across a restart, as a phone keeps them; none: in memory, one run long.
    std::filesystem::path _stores;

private:
    void pressBeforeTheReply(Point point);
    /// Slides the tab bar to whichever end holds the tab, and lets the slide run out, or else only settle.
    void bringTabOnScreen(std::string_view label, bool settle);
    /// The middle of the object of that name that is on show, if there is one.
    std::optional<Point> shownCentre(std::string_view name) const;

    std::map<std::string, size_t> _seen;
};

/// The object and all that hold it are visible, on the stage.
bool onShow(const DisplayObject& object);

/// A journey that starts with the demo member in the baseball league, on its home.
class LeagueJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        openLeague(standin::account::DEMO, "Harbour Lights League");
    }
};

/// Matches a list of texts of which one holds the text.
MATCHER_P(HasTextWith, part, "")
{
    return std::ranges::any_of(arg, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

}  // namespace journeys
