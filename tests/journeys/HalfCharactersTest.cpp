/*
 * Checks that a reply holding half of a surrogate pair doesn't spoil the rest of it. Each test
 * rewrites the raw body of a reply, since a well-formed JSON value could not carry the lone half,
 * and then looks at what the member is shown.
 */
#include "Journey.h"

namespace journeys {
namespace {

constexpr std::string_view EMOJI = "\U0001F600";

/// How a service that cuts texts by UTF-16 units writes the first half of the emoji, with its second half cut off.
constexpr std::string_view HALF_OF_IT = R"(\ud83d)";

// Goes on after each replacement, so inserted text is not searched again. The part must not be
// empty, or the loop would never end.
void replaceAll(std::string& text, std::string_view part, std::string_view replacement)
{
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size()))
        text.replace(at, part.size(), replacement);
}

class HalfCharacters : public LeagueJourney {};

TEST_F(HalfCharacters, AChatLineWithHalfAnEmojiShowsWithTheWholeChatAtEveryPoll)
{
    _service.call(standin::account::RIVAL, standin::BASEBALL_LEAGUE, "postLeagueChatMsg",
                  {{"text", "Nice one " + std::string(EMOJI)}});
    _service.rewrite(
        "getLeagueChatMsgs", [](std::string& body) { replaceAll(body, EMOJI, HALF_OF_IT); }, standin::Times::Always);

    tapTab("Chat");
    for (int poll = 0; poll < 2; ++poll) {
        EXPECT_TRUE(shows("Nice one \uFFFD")) << screen();
        EXPECT_TRUE(shows("Welcome to the league chat.")) << screen();
        EXPECT_FALSE(shows("parse error")) << screen();
        // Long enough for the next poll, whose reply is rewritten as well.
        _driver->wait(3100);
        finish();
    }
}

TEST_F(HalfCharacters, AClaimWhoseBatchCarriesHalfACharacterIsToldAsMade)
{
    _service.rewrite("createClaimDrop", [](std::string& body) {
        // Adds a member just before "responses"; `insert` throws if the body has no such member.
        body.insert(body.find(R"("responses":)"), R"("motto":"Go )" + std::string(HALF_OF_IT) + R"(",)");
    });
    tapTab("Players");
    tapText("Silas Rookwell");
    tapText("Claim");
    tapText("Apply");

    EXPECT_THAT(received("createClaimDrop"), SizeIs(1));
    EXPECT_TRUE(shows("Silas Rookwell was claimed.")) << screen();
    EXPECT_FALSE(shows("did not confirm")) << screen();
}

}  // namespace
}  // namespace journeys
