#include "Journey.h"

#include "platform/text/TextField.h"
#include "zorcomponents/engine/WindowLayer.h"

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

/// Replies that take their time, while the member goes on.
class LateReplies : public LeagueJourney {
protected:
    /// A tap whose reply is not waited for.
    void tapBeforeTheReply(std::string_view text)
    {
        const auto field = _driver->findText(text);
        ASSERT_TRUE(field) << text << " " << screen();
        const Point centre = drive::Driver::centreOf(field.get());
        _driver->down(centre.x, centre.y);
        _driver->frames(6);
        _driver->up(centre.x, centre.y);
    }

    /// Once the service has the request of the method, its held reply goes, and the client hears it.
    void releaseWhenAsked(const std::string& method, size_t count = 1)
    {
        waitUntilAsked(method, count);
        _service.release();
    }

    void waitUntilAsked(const std::string& method, size_t count = 1)
    {
        _driver->waitUntil([&] { return _service.messages(method).size() >= count; });
        _driver->frames(2);
    }

    static bool spinning() { return WindowLayer::instance().spinning(); }
};

TEST_F(LateReplies, TheSpinnerTurnsForAsLongAsTheScreenOnShowWaits)
{
    const size_t homes = _service.messages("getLeagueHomeInfo").size();
    _service.hold("getLeagueHomeInfo");
    _service.hold("getPlayerStats");
    tapBeforeTheReply("Home");
    _driver->wait(300);
    tapBeforeTheReply("Players");

    // The league home's reply comes when the pool is on show, which waits for its own.
    releaseWhenAsked("getLeagueHomeInfo", homes + 1);
    waitUntilAsked("getPlayerStats");
    EXPECT_TRUE(spinning()) << screen();

    releaseWhenAsked("getPlayerStats");
    finish();
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(shows("Players")) << screen();
}

}  // namespace
}  // namespace journeys
