/*
 * Checks the theme's styles, pictures and row layouts by the names, sizes and ids they give. The
 * picture tests run under a HeadlessHost, whose device settings decide the density of a sport's
 * picture. One helper counts painted pixels, so that a picture of the right size with nothing
 * drawn on it still fails, and another flattens a layout into its ids.
 */
#include "base/Text.h"
#include "platform/hosts/HeadlessHost.h"
#include "theme/Pictures.h"
#include "theme/RowLayouts.h"
#include "theme/Styles.h"

#include <gtest/gtest.h>

namespace theme {

namespace {

// The top byte of a pixel is its alpha, so painted black counts and a clear pixel does not.
int paintedPixels(const BitmapData& data)
{
    int count = 0;
    for (int y = 0; y < data.height(); ++y) {
        for (int x = 0; x < data.width(); ++x) {
            count += data.pixel(x, y) >> 24 != 0;
        }
    }
    return count;
}

/// A missing or unreadable drawing leaves the pixels clear.
void expectDrawn(const Ref<PictureClass>& picture, int width, int height)
{
    // A null picture ends this helper before anything is read from it, but the calling test goes
    // on to its next picture.
    ASSERT_TRUE(picture);
    SCOPED_TRACE(picture->name());
    const auto data = picture->create()->bitmapData();
    EXPECT_EQ(data->width(), width);
    EXPECT_EQ(data->height(), height);
    // The division is in whole numbers: 12 by 12 gives 14, so such a picture needs at least 15
    // painted pixels.
    EXPECT_GT(paintedPixels(*data), width * height / 10);
}

// Walks depth first, a parent before its children, with a blank after each id, which is why the
// expected strings end in one. An element without an id adds nothing.
std::string idsOf(const Xml& layout)
{
    std::string ids = layout.has("id") ? layout.attribute("id") + " " : "";
    for (const Xml& child : layout.elements()) {
        ids += idsOf(child);
    }
    return ids;
}

}  // namespace

TEST(Styles, ASportsPictureFollowsItsExactNameAndTheDensity)
{
    // The densities sit on both sides of the borders at 140, 220 and 300. A desktop at 120 still
    // gets the plain picture, where a device at 139 gets the low one. A name that differs in case,
    // or is empty, falls back to MLB at the density in force.
    const struct {
        std::string_view sport;
        double dpi;
        bool isDesktop;
        std::string_view picture;
    } cases[] = {
        {"NFL", 139, false, "NFLxL"},
        {"NFL", 120, true, "NFL"},
        {"NFL", 140, false, "NFL"},
        {"NHL", 219, false, "NHL"},
        {"La Liga", 220, false, "LALIGAxH"},
        {"Serie A", 299, true, "SERIEAxH"},
        {"Premier League", 300, false, "PREMIERx2"},
        {"premier league", 480, false, "MLBx2"},
        {"", 160, false, "MLB"},
    };
    for (const auto& each : cases) {
        // The density reaches sportsImage through the host and not as an argument, so the host
        // must exist before the call.
        HeadlessHost host({.dpi = each.dpi, .isDesktop = each.isDesktop});
        EXPECT_EQ(Styles::sportsImage(each.sport)->name(), each.picture);
    }
}

TEST(Styles, AStatusColourCannotLeaveItsAttribute)
{
    EXPECT_EQ(Styles::styleStatus("#990000"), Styles::STYLE_ICON_FONT);

    // Pasted in raw, this text would close the attribute and set a size of 90; escaped, it comes
    // back whole and the size stays 9.
    const std::string colour = R"(#0" size="90"><b>)";
    const Xml font = Xml::parseContent(Styles::styleStatus(colour) + std::string(Styles::STATUS_END)).child("font");
    EXPECT_EQ(font.attribute("color"), colour);
    EXPECT_EQ(font.attribute("size"), "9");
}

TEST(Pictures, EveryOneIsDrawnAtItsSize)
{
    HeadlessHost host;

    for (auto flag : {Pictures::FREE_AGENT, Pictures::INJURED_LIST, Pictures::MINORS, Pictures::INJURED}) {
        expectDrawn(Pictures::find(flag), 12, 12);
    }
    expectDrawn(Pictures::find(Pictures::WARNING), 20, 20);
    expectDrawn(Pictures::find(Pictures::SIGN_IN_BACKGROUND), 360, 640);

    const auto logos = split(Pictures::logos(), ",");
    expectDrawn(Pictures::find(logos.at(0)), 487, 205);
    expectDrawn(Pictures::find(logos.at(1)), 400, 170);
    expectDrawn(Pictures::find(logos.at(2)), 200, 85);

    // The two lists run in parallel: the same place in the second holds an icon of twice the width
    // and height.
    for (std::size_t tab = 0; tab < 11; ++tab) {
        expectDrawn(Pictures::find(split(Pictures::tabIcons(), ",").at(tab)), 28, 20);
        expectDrawn(Pictures::find(split(Pictures::tabIconsX2(), ",").at(tab)), 56, 40);
    }

    for (auto stem : {"NBA", "NFL", "NCAAF", "MLB", "NHL", "NCAAB", "NASCAR", "PGA", "CFL", "UFC", "PREMIER"}) {
        expectDrawn(Pictures::sport(stem, Density::LOW), 27, 27);
    }
    for (auto stem : {"BUNDESLIGA", "LALIGA", "LIGUE1", "MLS", "SERIEA"}) {
        expectDrawn(Pictures::sport(stem, Density::LOW), 36, 36);
    }
}

TEST(RowLayouts, EachParsesAndHasAComponentForEveryKeyOfItsRows)
{
    EXPECT_EQ(idsOf(RowLayouts::PROFILE_RENDERER()), "label ");
    EXPECT_EQ(idsOf(RowLayouts::NEWS_RENDERER()), "label ");
    EXPECT_EQ(idsOf(RowLayouts::PROFILE_HEADER()), "icon detail ");
    EXPECT_EQ(idsOf(RowLayouts::PROFILE_COLUMNS()), "key value ");
    EXPECT_EQ(idsOf(RowLayouts::TOP_TOTALS_RENDERER()), "team icon labels detail total ");
    EXPECT_EQ(idsOf(RowLayouts::TOP_TOTALS_RENDERER_COLUMNS()),
              "match team icon detail labels detailR total totalR iconR ");
}

}  // namespace theme
