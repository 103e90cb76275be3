#include "support/Files.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// A listener knows an event by its text alone, so two constants that carry one text are one event, whichever of them
// a wiring line names. Such an event is declared once, with its senders, and the other constants name that
// declaration; a second constant that spells the same text out again is an event that nobody meant to share.

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Constants that carry a text of another constant but are no event: keys and values of requests, alignments, the
/// name of a set of filters.
const std::set<std::string> NOT_EVENTS = {
    "Context::STANDARD",
    "TeamRosterRequest::ACTIVE_KEY",
    "TeamRosterRequest::RESERVE_KEY",
    "FilterCollections::BY_DATE",
    "FilterCollections::BY_PERIOD",
    "FilterCollections::PROPOSE_TRADE",
    "Attributes::LEFT",
    "Attributes::RIGHT",
};

/// Each text that a header spells out for more than one constant, with those constants as "Class::NAME".
using Spellings = std::map<std::string, std::vector<std::string>>;

void collect(const std::string& header, Spellings& spellings)
{
    static const std::regex constant(
        R"re(static\s+(?:inline\s+|constexpr\s+|const\s+)*std::string_view\s+([A-Z][A-Z0-9_]*)\s*=\s*"([^"]*)")re");
    static const std::regex owner(R"(\n(?:class|struct)\s+(\w+)[^;]*?\{)");

    std::string scope;
    auto ownerAt = std::sregex_iterator(header.begin(), header.end(), owner);
    const std::sregex_iterator end;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), constant); it != end; ++it) {
        for (; ownerAt != end && ownerAt->position() < it->position(); ++ownerAt)
            scope = (*ownerAt)[1];
        const std::string name = scope + "::" + (*it)[1].str();
        if (!NOT_EVENTS.contains(name))
            spellings[(*it)[2]].push_back(name);
    }
}

std::vector<std::string> sharedWithoutDeclaration(const Spellings& spellings)
{
    std::vector<std::string> shared;
    for (const auto& [text, names] : spellings) {
        if (names.size() < 2)
            continue;
        std::string line = '"' + text + "\":";
        for (const auto& name : names)
            line += " " + name;
        shared.push_back(line);
    }
    return shared;
}

TEST(EventTexts, TwoConstantsThatSpellOutOneTextAreFound)
{
    Spellings spellings;
    collect(R"(
class Menu {
    static constexpr std::string_view CHOSEN = "chosen";
    static constexpr std::string_view OPENED = "opened";
};
struct History
{
    static constexpr std::string_view CHOSEN =
        "chosen";
    static constexpr std::string_view SHARED = Menu::OPENED;
};
)",
            spellings);

    EXPECT_THAT(sharedWithoutDeclaration(spellings), ElementsAre("\"chosen\": Menu::CHOSEN History::CHOSEN"));
}

TEST(EventTexts, EachTextThatSeveralConstantsCarryIsDeclaredOnce)
{
    Spellings spellings;
    int headers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::sourceFile("src"))) {
        if (entry.path().extension() != ".h")
            continue;
        collect(support::readFile(entry.path()), spellings);
        ++headers;
    }

    ASSERT_GT(headers, 100);
    EXPECT_THAT(sharedWithoutDeclaration(spellings), IsEmpty());
}

}  // namespace
