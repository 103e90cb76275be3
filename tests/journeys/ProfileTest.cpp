/*
 * Opens a player's profile from the roster or the live scores and checks its segments, how the
 * name reads, which addresses the picture loads from, and the way back. The fixture has the league
 * open before each test, so an edit to a reply only has to precede the tap that reads it. Tests
 * that open the profile repeatedly return to the roster in between, since openFromRoster starts at
 * the tab bar, which the profile replaces.
 */
#include "Journey.h"

#include "korbalt/GoBack.h"
#include "platform/text/TextField.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

#include <functional>

namespace journeys {
namespace {

class Profile : public Journey {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base's has to be called here, and
        // before the league is opened.
        Journey::SetUp();
        openLeague(standin::account::DEMO, "Harbour Lights League");
    }

    void openFromRoster()
    {
        tapTab("Team");
        tapText("Hugo Umbrell");
        tapText("Show Profile");
        // Exactly one read for each opening, also when a test opens the profile again. A failure
        // leaves only this method, not the test.
        ASSERT_THAT(received("getPlayerProfile"), SizeIs(1));
    }

    void tapBackArrow()
    {
        // More than one back arrow may exist at once; only the one on show can be tapped.
        for (const auto& arrow : _driver->all<korbalt::GoBack>()) {
            if (onShow(*arrow))
                return tap(drive::Driver::centreOf(arrow.get()));
        }
        FAIL() << "no back arrow on show";
    }
};

TEST_F(Profile, TheSegmentsShowTheOverviewNewsStatsAndGameLog)
{
    openFromRoster();
    EXPECT_TRUE(shows("Upcoming Events")) << screen();
    EXPECT_TRUE(shows("Game Log"));
    EXPECT_FALSE(shows("Scoring"));  // The segments stand in for the tabs.

    struct Step {
        const char* segment;
        const char* shown;
        const char* gone;
    };
    // The order matters: the segments are tapped in turn, and the text that must be gone is one
    // that an earlier segment showed. "Player Stats" comes with Stats, for instance, and must have
    // left when Game Log opens.
    const Step steps[] = {
        {"Stats", "Player Stats", "Upcoming Events"},
        {"Game Log", "Opp", "Player Stats"},
        {"News", ", 2026", "Upcoming Events"},
        {"Overview", "Upcoming Events", "Player Stats"},
    };
    for (const auto& [segment, text, gone] : steps) {
        tapTopmost(segment);
        EXPECT_TRUE(shows(text)) << segment << ": " << screen();
        EXPECT_FALSE(shows(gone)) << segment << ": " << screen();
    }
}

TEST_F(Profile, TheBarTitleShortensTheNameAsItShows)
{
    _service.edit("getPlayerProfile",
                  [](standin::Json& data) { data["name"] = R"(<font color="#CC0000">Red</font> Runner)"; });
    openFromRoster();
    // The name shows as "Red Runner", and the bar cuts the words before the last to their first
    // letter. Cutting the source instead of the visible text would leave an angle bracket behind.
    EXPECT_THAT(shown(), HasTextWith("R Runner ")) << screen();
    EXPECT_THAT(shown(), Not(HasTextWith("<"))) << screen();
}

/// A name whose ampersand is written as an entity, and that holds no tag, is plain text: the roster's cell, the
/// profile's heading and its bar title read it alike, the bar shortening only the words before the last.
TEST_F(Profile, ANameReadsAlikeInTheRosterTheHeadingAndTheBarTitle)
{
    constexpr auto NAME = "Tom &amp; Jerry";
    _service.edit(
        "getTeamRosterInfo",
        [&](standin::Json& data) {
            const std::function<void(standin::Json&)> rename = [&](standin::Json& json) {
                if (json.is_string() && json.get<std::string>() == "Hugo Umbrell")
                    json = NAME;
                else if (json.is_structured()) {
                    for (auto& member : json)
                        rename(member);
                }
            };
            rename(data);
        },
        standin::Times::Always);
    _service.edit("getPlayerProfile", [&](standin::Json& data) { data["name"] = NAME; });
    tapTab("Team");
    EXPECT_THAT(shown(), HasTextWith(NAME)) << screen();
    // Part of the name is enough for the tap and does not depend on how the ampersand is written.
    tapText("Jerry");
    tapText("Show Profile");

    const auto bar = _driver->find<DisplayObject>("selectLeagueNav");
    ASSERT_TRUE(bar);
    Texts inProfile;
    // Looks only below the bar's own display object, so that other fields holding the name do not
    // count.
    for (const auto& field : _driver->all<TextField>(bar.get())) {
        if (onShow(*field) && field->text().find("Jerry") != std::string::npos)
            inProfile.push_back(field->text());
    }
    EXPECT_THAT(inProfile, ::testing::Contains(::testing::HasSubstr(NAME))) << screen();
    // "Tom" becomes "T", while the entity counts as a single character and stays whole. Cutting it
    // to its first letter would leave a bare ampersand.
    EXPECT_THAT(inProfile, ::testing::Contains(::testing::StartsWith("T &amp; Jerry "))) << screen();
    // Each also holds for an empty list; the two checks above make sure there is something to look
    // at.
    EXPECT_THAT(inProfile, ::testing::Each(::testing::HasSubstr("&amp;"))) << screen();
}

TEST_F(Profile, ThePlayersPictureLoadsOverTheWebOnly)
{
    // Counts over all recorded requests, and nothing here clears them between rounds. That is why
    // https, the only scheme to add one, comes last: the counts run 0, 0, 1.
    const auto requestsFor = [&](const std::string& path) {
        return std::ranges::count_if(_service.requests(), [&](const auto& request) { return request.path == path; });
    };
    for (const std::string& scheme :
         {std::string("file://"), "ftp://" + _service.host(), "https://" + _service.host()}) {
        // Set anew in each round, since the edit is not given as Times::Always.
        _service.edit("getPlayerProfile",
                      [scheme](standin::Json& data) { data["image"] = scheme + "/faces/hugo.png"; });
        openFromRoster();
        EXPECT_TRUE(shows("Upcoming Events")) << scheme;
        EXPECT_EQ(requestsFor("/faces/hugo.png"), scheme.starts_with("https") ? 1 : 0) << scheme;
        _driver->key(KeyEvent::BACK);
        finish();
    }
}

TEST_F(Profile, TheBackArrowAndTheBackKeyReturnToTheRoster)
{
    for (const bool byKey : {false, true}) {
        openFromRoster();
        // Leaves the first segment, so that going back is seen to close the profile at once and
        // not to step back through the segments.
        tapTopmost("Stats");
        if (byKey)
            _driver->key(KeyEvent::BACK);
        else
            tapBackArrow();
        finish();
        EXPECT_EQ(Shell::mode(), "teamRosterMode") << byKey;
        EXPECT_TRUE(shows("Hugo Umbrell")) << byKey;
        EXPECT_TRUE(shows("Scoring")) << byKey;  // The tab bar is back.
        EXPECT_FALSE(shows("Player Stats")) << byKey;
    }
}

TEST_F(Profile, AProfileOpenedFromTheLiveDetailReturnsToIt)
{
    tapTab("Scoring");
    tapText("Foghorn Nine");
    ASSERT_TRUE(shows("ACTIVE")) << screen();
    tapText("Hugo Umbrell");
    ASSERT_THAT(received("getPlayerProfile"), SizeIs(1)) << screen();
    EXPECT_TRUE(shows("Upcoming Events")) << screen();

    tapBackArrow();
    EXPECT_EQ(Shell::mode(), "liveScoringMode");
    // The mode alone does not tell which page is open, so the page number and the detail's own
    // text are checked as well.
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::MESSAGES);
    EXPECT_TRUE(shows("ACTIVE")) << screen();
}

}  // namespace
}  // namespace journeys
