/*
 * Finds a sport's picture in two steps, from the service's name to a stem and from the screen to a
 * density, and leaves the lookup to `Pictures`. It also writes the opening of a coloured status
 * tag.
 */
#include "theme/Styles.h"

#include "base/Markup.h"
#include "platform/system/Device.h"
#include "theme/Pictures.h"

#include <fmt/format.h>

#include <algorithm>

namespace theme {

namespace {

constexpr double MEDIUM_DPI = 140;
constexpr double HIGH_DPI = 220;
constexpr double EXTRA_HIGH_DPI = 300;

struct SportStem {
    std::string_view sport;
    std::string_view stem;
};

constexpr std::string_view DEFAULT_STEM = "MLB";

constexpr SportStem SPORT_STEMS[] = {
    {"NBA", "NBA"},        {"NFL", "NFL"},        {"NCAAF", "NCAAF"},    {"MLB", "MLB"}, {"NHL", "NHL"},
    {"NCAAB", "NCAAB"},    {"PGA", "PGA"},        {"CFL", "CFL"},        {"UFC", "UFC"}, {"Premier League", "PREMIER"},
    {"Serie A", "SERIEA"}, {"Ligue 1", "LIGUE1"}, {"La Liga", "LALIGA"}, {"MLS", "MLS"},
};

std::string_view stemOf(std::string_view sport)
{
    // The match is exact, case and spaces included: "Premier League" gives "PREMIER", but "premier
    // league" gives the default.
    const auto* found = std::ranges::find(SPORT_STEMS, sport, &SportStem::sport);
    return found == std::end(SPORT_STEMS) ? DEFAULT_STEM : found->stem;
}

Density densityOf(const Device& device)
{
    // Tested from the highest limit down, so the first that holds decides: 250 gives `HIGH`. A
    // desktop at 96 gets `MEDIUM`, where another device gets `LOW`.
    if (device.dpi >= EXTRA_HIGH_DPI) {
        return Density::EXTRA_HIGH;
    }
    if (device.dpi >= HIGH_DPI) {
        return Density::HIGH;
    }
    return device.dpi >= MEDIUM_DPI || device.isDesktop ? Density::MEDIUM : Density::LOW;
}

}  // namespace

std::string Styles::styleStatus(std::string_view colour)
{
    // The font, the bold and the bracket stay open until `STATUS_END` closes them. The colour
    // stands inside an attribute, hence the escaping.
    return fmt::format(R"(  <font color="{}" size="9"><b>[)", escapeAttribute(colour));
}

Ref<PictureClass> Styles::sportsImage(std::string_view sport)
{
    return Pictures::sport(stemOf(sport), densityOf(Device::current()));
}

}  // namespace theme
