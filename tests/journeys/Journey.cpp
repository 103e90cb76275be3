#include "Journey.h"

#include "base/ClassWide.h"
#include "platform/text/TextField.h"

#include <cstdlib>
#include <functional>

namespace journeys {

namespace {

/// A tap is held for a few frames, as a finger is, so that lists see it before the release.
constexpr int PRESS_FRAMES = 6;
/// Enough frames for a page slide, a list's click timer and a toast.
constexpr int SETTLING_FRAMES = 60;
/// From the bottom of the screen to the middle of the tab bar.
constexpr double TAB_BAR_MIDDLE = 20;
/// From the right edge of the screen to the middle of a selected row's button.
constexpr double ROW_BUTTON_INSET = 18;

}  // namespace

// Climbs the parents until one is hidden or none is left, because an object may be visible itself
// inside a hidden page.
bool onShow(const DisplayObject& object)
{
    if (!object.visible() || !object.stage())
        return false;
    const auto parent = object.parent();
    return !parent || onShow(*parent);
}

void Journey::SetUp()
{
    setenv("KORBALT_SERVICE_HOST", _service.host().c_str(), 1);
    setenv("KORBALT_CA_FILE", _service.caFile().c_str(), 1);
    start();
}

void Journey::start(const Device& device)
{
    _driver = std::make_unique<drive::Driver>(device);
    // The stores must be in place before the client opens, or it would start without what an
    // earlier run kept.
    if (!_stores.empty())
        _driver->keepStoresIn(_stores);
    drive::openClient(*_driver->stage());
    finish();
}

void Journey::restart()
{
    // The old driver goes first, then the class-wide state, and only then does a new client start;
    // the new one runs on the default device.
    _driver.reset();
    base::resetClassWide();
    start();
}

void Journey::signIn(const std::string& user, const std::string& password)
{
    _driver->tap(_driver->find("username").get());
    _driver->type(user);
    _driver->tap(_driver->find("password").get());
    _driver->type(password);
    tapText("Login");
}

void Journey::openLeague(const std::string& user, const std::string& leagueName)
{
    signIn(user);
    tapText(leagueName);
}

void Journey::tapText(std::string_view text)
{
    const auto field = _driver->findText(text);
    ASSERT_TRUE(field) << "nothing shows \"" << text << "\" among " << ::testing::PrintToString(shown());
    tap(drive::Driver::centreOf(field.get()));
}

void Journey::typeInto(const char* name, std::string_view text)
{
    const auto field = _driver->find(name);
    ASSERT_TRUE(field) << name;
    _driver->tap(field.get());
    _driver->type(text);
}

std::optional<Point> Journey::shownCentre(std::string_view name) const
{
    // Hidden objects may share the name, so the first one that is on show is taken.
    for (const auto& object : _driver->all<DisplayObject>()) {
        if (object->name() == name && onShow(*object))
            return drive::Driver::centreOf(object.get());
    }
    return std::nullopt;
}

void Journey::tapShown(std::string_view name)
{
    const auto centre = shownCentre(name);
    ASSERT_TRUE(centre) << "nothing named " << name << " is on show";
    tap(*centre);
}

void Journey::tapShownBeforeTheReply(std::string_view name)
{
    const auto centre = shownCentre(name);
    ASSERT_TRUE(centre) << "nothing named " << name << " is on show";
    pressBeforeTheReply(*centre);
}

void Journey::tapRowButton(std::string_view text)
{
    const auto field = _driver->findText(text);
    ASSERT_TRUE(field) << "nothing shows \"" << text << "\" among " << screen();
    const Point row = drive::Driver::centreOf(field.get());
    tap(row);
    // The button appears only once the row is selected, so it is tapped second, at the row's
    // height: on a stage 320 wide, at x 302.
    tap({_driver->stage()->stageWidth() - ROW_BUTTON_INSET, row.y});
}

void Journey::tapTopmost(std::string_view text)
{
    tap(topmostOf(text));
}

Point Journey::topmostOf(std::string_view text)
{
    std::optional<Point> topmost;
    for (const auto& field : _driver->all<TextField>()) {
        if (field->text() != text || !onShow(*field))
            continue;
        const Point centre = drive::Driver::centreOf(field.get());
        // A smaller y lies higher on the screen; of two fields at the same height the first found
        // is kept.
        if (!topmost || centre.y < topmost->y)
            topmost = centre;
    }
    // EXPECT, since the function returns a value; after a failure the caller gets a default point.
    EXPECT_TRUE(topmost) << "nothing shows \"" << text << "\"";
    return topmost.value_or(Point{});
}

void Journey::tapTab(std::string_view label)
{
    bringTabOnScreen(label, true);
    tapText(label);
}

void Journey::tapTabBeforeTheReply(std::string_view label)
{
    bringTabOnScreen(label, false);
    tapBeforeTheReply(label);
}

void Journey::bringTabOnScreen(std::string_view label, bool settle)
{
    const double width = _driver->stage()->stageWidth();
    const double y = _driver->stage()->stageHeight() - TAB_BAR_MIDDLE;
    const auto onScreen = [&] {
        const auto field = _driver->findText(label);
        // A label that isn't found counts as off the screen, through the x of -1.
        const double x = field ? drive::Driver::centreOf(field.get()).x : -1;
        return x >= 0 && x <= width;
    };
    // The bar slides to whichever end holds the tab.
    for (const bool towardsTheEnd : {true, false}) {
        if (onScreen())
            break;
        // On a stage 320 wide the first drag runs from x 310 to 10, which brings up the end of the
        // bar; if the tab is still not on screen, the second runs back.
        _driver->drag({towardsTheEnd ? width - 10 : 10, y}, {towardsTheEnd ? 10 : width - 10, y});
        if (settle)
            finish();
        else
            _driver->frames(SETTLING_FRAMES);
    }
}

void Journey::tap(Point point)
{
    _driver->down(point.x, point.y);
    _driver->frames(PRESS_FRAMES);
    _driver->up(point.x, point.y);
    finish();
}

void Journey::tapBeforeTheReply(std::string_view text)
{
    const auto field = _driver->findText(text);
    ASSERT_TRUE(field) << "nothing shows \"" << text << "\" among " << screen();
    pressBeforeTheReply(drive::Driver::centreOf(field.get()));
}

void Journey::tapRowButtonBeforeTheReply(std::string_view text)
{
    const auto field = _driver->findText(text);
    ASSERT_TRUE(field) << "nothing shows \"" << text << "\" among " << screen();
    const Point row = drive::Driver::centreOf(field.get());
    pressBeforeTheReply(row);
    pressBeforeTheReply({_driver->stage()->stageWidth() - ROW_BUTTON_INSET, row.y});
}

void Journey::pressBeforeTheReply(Point point)
{
    _driver->down(point.x, point.y);
    _driver->frames(PRESS_FRAMES);
    _driver->up(point.x, point.y);
    // Frames only, with no `settle`, since the reply may be held on purpose.
    _driver->frames(SETTLING_FRAMES / 2);
}

void Journey::finish()
{
    // A reply may start a slide or timer that asks for more, so settling and frames alternate
    // three times; the last `settle` takes in what the final frames asked for.
    for (int round = 0; round < 3; ++round) {
        _driver->settle();
        _driver->frames(SETTLING_FRAMES);
    }
    _driver->settle();
}

bool Journey::shows(std::string_view text) const
{
    return std::ranges::any_of(shown(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

// Asks the service directly, not through the client: the demo member's roster, then the pool, then
// the same two as the rival. Once a reply has given an id, the others are not asked for. Within
// one reply the last match wins; with no match the id is empty.
std::string Journey::idOf(const std::string& name, const std::string& leagueId)
{
    std::string id;
    const std::function<void(const standin::Json&)> search = [&](const standin::Json& json) {
        if (json.is_object() && json.value("name", "") == name && json.contains("id"))
            id = json["id"].get<std::string>();
        if (json.is_structured()) {
            for (const auto& member : json)
                search(member);
        }
    };
    for (const char* user : {standin::account::DEMO, standin::account::RIVAL}) {
        for (const char* method : {"getTeamRosterInfo", "getPlayerStats"}) {
            if (id.empty())
                search(_service.call(user, leagueId, method));
        }
    }
    return id;
}

std::string Journey::screen() const
{
    std::string all;
    for (const auto& text : shown())
        all += text + " | ";
    return all;
}

std::string Journey::headerTeam() const
{
    for (const auto& label : _driver->all<DisplayObject>()) {
        // Other pages may hold a label of this name too, so only one on show counts.
        if (label->name() == "smallText" && onShow(*label))
            return _driver->texts(label.get()).at(0);
    }
    return "";
}

void Journey::forgetTraffic()
{
    _service.forgetTraffic();
    // The counts must go along with the messages: with an old count of 5, the next 2 messages
    // would be taken for ones already read.
    _seen.clear();
}

std::vector<standin::Message> Journey::received(const std::string& method)
{
    auto all = _service.messages(method);
    auto& seen = _seen[method];
    // With 3 seen and 5 in all, the last 2 are returned. `min` keeps the start within the list if
    // the service holds fewer messages than were counted.
    std::vector<standin::Message> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())),
                                        all.end());
    seen = all.size();
    return fresh;
}

}  // namespace journeys
