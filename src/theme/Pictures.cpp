/*
 * Turns four constant tables into entries of `PictureClass`, each a name, an asset and a size.
 * They are entered at the first lookup or the first call of `defineAll`, and a flag keeps later
 * calls from entering them again. A sport's name is put together by the same function when it is
 * entered and when it is looked up, so the two agree. The comma-joined lists are read from the
 * same tables, so they hold only names that get defined.
 */
#include "theme/Pictures.h"

#include "base/ClassWide.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace theme {

namespace {

/// Whether the table of pictures holds these, which it forgets when it is reset.
struct Defined {
    bool all = false;
};

struct Drawing {
    // The views point at string literals, which last as long as the program; a row must not be
    // built on a temporary string.
    std::string_view name;
    std::string_view asset;
    int width;
    int height;
};

// One drawing under two names: the first at 28 by 20, the second at twice that.
struct TabIcon {
    std::string_view name;
    std::string_view nameX2;
    std::string_view asset;
};

struct Sport {
    std::string_view stem;
    std::string_view asset;

    /// Without one, the name for low densities gives the medium size.
    bool hasLowSize = true;
};

struct SportVariant {
    std::string_view ending;
    int size;
};

constexpr int FLAG_SIZE = 12;
constexpr int TAB_WIDTH = 28;
constexpr int TAB_HEIGHT = 20;

constexpr Drawing DRAWINGS[] = {
    {Pictures::FREE_AGENT, "flags/free_agent.svg", FLAG_SIZE, FLAG_SIZE},
    {Pictures::INJURED_LIST, "flags/injured_list.svg", FLAG_SIZE, FLAG_SIZE},
    {Pictures::MINORS, "flags/minors.svg", FLAG_SIZE, FLAG_SIZE},
    {Pictures::INJURED, "flags/injured.svg", FLAG_SIZE, FLAG_SIZE},
    {Pictures::WARNING, "header/warning.svg", 20, 20},
    {Pictures::SIGN_IN_BACKGROUND, "brand/background.svg", 360, 640},
};

// One drawing at three sizes. `logos` lists them in this order, so the largest has to stay first.
constexpr Drawing LOGOS[] = {
    {"logo_487x205", "brand/logo.svg", 487, 205},
    {"logo_400x170", "brand/logo.svg", 400, 170},
    {"logo_200x85", "brand/logo.svg", 200, 85},
};

// These are white with true holes, since the bar tints them and shows a disabled one as a silhouette.
constexpr TabIcon TAB_ICONS[] = {
    {"leagues_28x20", "leagues_56x40", "tabs/leagues.svg"},
    {"house_28x20", "home_56x40", "tabs/home.svg"},
    {"players_28x20", "players_56x40", "tabs/players.svg"},
    {"team_28x20", "team_56x40", "tabs/team.svg"},
    {"liveScoring_28x20_2", "liveScoring_56x40_2", "tabs/scoring.svg"},
    {"pending_player_28x20_4", "pending_player_56x40_4", "tabs/transactions.svg"},
    {"chat_28_20", "chat_56_40", "tabs/chat.svg"},
    {"help_28_20", "help_56_40", "tabs/help.svg"},
    {"quit_28x20_2", "quit_56x40_2", "tabs/logout.svg"},
    {"bug_28x20", "bug_56x40", "tabs/report.svg"},
    {"key", "key40", "tabs/admin.svg"},
};

constexpr Sport SPORTS[] = {
    {"NBA", "sports/nba.svg"},
    {"NFL", "sports/nfl.svg"},
    {"NCAAF", "sports/ncaaf.svg"},
    {"MLB", "sports/mlb.svg"},
    {"NHL", "sports/nhl.svg"},
    {"NCAAB", "sports/ncaab.svg"},
    {"NASCAR", "sports/nascar.svg"},
    {"PGA", "sports/pga.svg"},
    {"CFL", "sports/cfl.svg"},
    {"UFC", "sports/ufc.svg"},
    {"PREMIER", "sports/premier_league.svg"},
    {"BUNDESLIGA", "sports/bundesliga.svg", false},
    {"LALIGA", "sports/la_liga.svg", false},
    {"LIGUE1", "sports/ligue_1.svg", false},
    {"MLS", "sports/mls.svg", false},
    {"SERIEA", "sports/serie_a.svg", false},
};

/// In the order of `Density`. Each size fits the header's 40-unit column at the lowest density of its class.
constexpr SportVariant SPORT_VARIANTS[] = {{"xL", 27}, {"", 36}, {"xH", 54}, {"x2", 72}};

const SportVariant& variantFor(Density density)
{
    // The density is the index, so a new one needs its row in `SPORT_VARIANTS` at the same place,
    // or the read goes past the end.
    return SPORT_VARIANTS[static_cast<std::size_t>(density)];
}

std::string sportName(std::string_view stem, Density density)
{
    // "NFL" gives "NFLxH" at `HIGH`, and plain "NFL" at `MEDIUM`, whose ending is empty.
    return fmt::format("{}{}", stem, variantFor(density).ending);
}

void define(const Drawing& drawing)
{
    PictureClass::define(drawing.name, drawing.asset, drawing.width, drawing.height);
}

void define(const TabIcon& icon)
{
    PictureClass::define(icon.name, icon.asset, TAB_WIDTH, TAB_HEIGHT);
    PictureClass::define(icon.nameX2, icon.asset, 2 * TAB_WIDTH, 2 * TAB_HEIGHT);
}

void define(const Sport& sport)
{
    for (Density density : {Density::LOW, Density::MEDIUM, Density::HIGH, Density::EXTRA_HIGH}) {
        // Only the size falls back, not the name: at `LOW`, "NBA" is entered as "NBAxL" with 27,
        // but "MLS" as "MLSxL" with 36. That way `sport` finds each stem at each density.
        const int size = variantFor(density == Density::LOW && !sport.hasLowSize ? Density::MEDIUM : density).size;
        PictureClass::define(sportName(sport.stem, density), sport.asset, size, size);
    }
}

template <typename Table>
void defineEach(const Table& table)
{
    for (const auto& row : table) {
        // The row's type picks the overload, so a table with a new kind of row needs a `define` of
        // its own.
        define(row);
    }
}

// The member pointer chooses the column and gives `Row` its type. Names keep the order of the
// table, so `tabIcons` and `tabIconsX2` agree place for place. A name must hold no comma, since
// that would read as two names.
template <typename Table, typename Row>
std::string joinNames(const Table& table, std::string_view Row::*name)
{
    std::vector<std::string> names;
    for (const Row& row : table) {
        names.emplace_back(row.*name);
    }
    return join(names, ",");
}

}  // namespace

std::string Pictures::logos()
{
    return joinNames(LOGOS, &Drawing::name);
}

std::string Pictures::tabIcons()
{
    return joinNames(TAB_ICONS, &TabIcon::name);
}

std::string Pictures::tabIconsX2()
{
    return joinNames(TAB_ICONS, &TabIcon::nameX2);
}

void Pictures::defineAll()
{
    // The exchange sets the flag and gives back its old value, so the first call goes on and later
    // ones return here. After a reset the flag is false again, and the next call enters all the
    // tables once more.
    if (std::exchange(resettable<Defined>().all, true))
        return;
    defineEach(DRAWINGS);
    defineEach(LOGOS);
    defineEach(TAB_ICONS);
    defineEach(SPORTS);
}

Ref<PictureClass> Pictures::find(std::string_view name)
{
    defineAll();
    return PictureClass::find(name);
}

Ref<PictureClass> Pictures::sport(std::string_view stem, Density density)
{
    // A stem that is not in the table makes a name that nobody entered, such as "GOLFxH", and the
    // result is empty.
    return find(sportName(stem, density));
}

}  // namespace theme
