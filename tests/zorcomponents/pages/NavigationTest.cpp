/*
 * Builds whole XML layouts on a simulated stage, plays touches, back-key presses and frames into
 * them, and compares the texts, page numbers and positions that result. The first tests follow one
 * click from a list row through the navigation to the page it opens: title, filled fields,
 * recorded row and the way back. Later ones build a bar or a back button directly on the stage and
 * check geometry and colours. Slides advance with the driver's frames, so a test that reads a
 * final state must run enough of them first.
 */
#include "drive/Driver.h"
#include "support/Printing.h"
#include "support/Toolkit.h"
#include "zorcomponents/lists/UIList.h"
#include "zorcomponents/pages/UINavigationPages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zorcomponents {

namespace {

using drive::Driver;
using testing::ElementsAre;
using testing::IsEmpty;

// Frames run after a release or a key press, well above the four that other tests here allow for a
// slide.
constexpr int SETTLED = 20;

// Presses and releases on the centre of the given text, with two frames between so that the press
// is seen before the release. The closing wait spaces successive calls by at least the tap
// interval, so two clicks in a row stay separate.
void clickRow(Driver& driver, std::string_view text)
{
    const Point centre = Driver::centreOf(driver.findText(text));
    driver.down(centre.x, centre.y);
    driver.frames(2);
    driver.up(centre.x, centre.y);
    driver.frames(SETTLED);
    driver.wait(support::TAPS_APART_MILLISECONDS);
}

void pressBackKey(Driver& driver)
{
    driver.key(KeyEvent::BACK);
    driver.frames(SETTLED);
}

// Reads the bar's child 1 as its title, so the order of the bar's children matters here. The cast
// to a text field must hold as well.
std::string titleOf(UINavigation* navigation)
{
    return as<TextField>(navigation->navigationBar()->getChildAt(1))->text();
}

// Page 0 is the list and the detail becomes page 1; an empty detail leaves a navigation with a
// single page. The Foxes label holds escaped markup, so its value is "<b>Foxes</b>" while the
// screen shows "Foxes".
std::string teams(std::string_view options, std::string_view detail = R"(<vertical><label id="score"/></vertical>)")
{
    return fmt::format(R"(<navigation id="nav" title="Teams" {}>
                              <list>
                                  <data><t label="Owls" score="7"/><t label="&lt;b&gt;Foxes&lt;/b&gt;" score="12"/></data>
                              </list>
                              {}
                          </navigation>)",
                       options, detail);
}

// The options reach the bar twice: as its XML, and copied onto an area 300 wide and 400 high. The
// 300 is the base for the positions checked in the bar tests.
Ref<UINavigationBar> makeBar(Driver& driver, std::string_view options)
{
    const Xml xml = Xml::literal(fmt::format("<owner {}/>", options));
    return make<UINavigationBar>(driver.stage(), xml, Attributes(0, 0, 300, 400).copy(xml));
}

}  // namespace

TEST(Navigation, ARowOpensATitledAndFilledPageAndTheBackButtonReturns)
{
    Driver driver(teams(R"(autoTitle="label" autoFill="true")"));
    auto nav = driver.find<UINavigation>("nav");
    // The title text is listed twice for a single bar, which is why later expectations repeat it
    // too.
    EXPECT_THAT(driver.texts(nav->navigationBar()), ElementsAre("Teams", "Teams"));

    clickRow(driver, "Foxes");
    // The 12 is the clicked row's score, put into the label whose id is "score"; the row's label
    // became the title.
    EXPECT_THAT(driver.texts(), ElementsAre("12", "Foxes", "Foxes", "Back"));
    EXPECT_EQ(nav->pages()[1]->localToGlobal({}), (Point{0, 46}));
    EXPECT_EQ(nav->index(), 1);
    // The recorded label keeps its markup although the title on screen is plain.
    EXPECT_EQ(nav->label(), "<b>Foxes</b>");

    driver.tap(nav->navigationBar()->backButton());
    driver.frames(SETTLED);
    EXPECT_THAT(driver.texts(), ElementsAre("Owls", "Foxes", "Teams", "Teams"));
}

TEST(Navigation, APageMayAskForItsOwnTitleAndFilling)
{
    // The navigation asks for titles but not for filling. The page's own title wins over the row's
    // label "Owls", and its own autoFill brings in the 7.
    Driver driver(teams(R"(autoTitle="label")",
                        R"(<scrollVertical title="Score" autoFill="true"><label id="score"/></scrollVertical>)"));
    clickRow(driver, "Owls");
    EXPECT_THAT(driver.texts(), ElementsAre("7", "Score", "Score", "Back"));
}

TEST(Navigation, AClickThatLeadsNowhereIsOnlyRecorded)
{
    // A click can lead nowhere because forwarding is off or because there is no second page.
    // Either way the row is recorded while page and title stay.
    for (const auto& layout : {teams(R"(autoTitle="label" autoForward="no")"), teams(R"(autoTitle="label")", "")}) {
        Driver driver(layout);
        auto nav = driver.find<UINavigation>("nav");
        clickRow(driver, "Owls");
        EXPECT_EQ(nav->pageNumber(), 0);
        EXPECT_EQ(nav->row()["score"].text(), "7");
        EXPECT_EQ(titleOf(nav), "Teams");
    }
}

TEST(Navigation, AChangeWithoutARowKeepsThePageAsItIs)
{
    // The label's id matches a field that the rows carry, so filling from a row would overwrite
    // "Kept". Going to the page by number supplies no row: the index is -1 and the title is empty.
    Driver driver(
        teams(R"(autoTitle="label" autoFill="true")", R"(<vertical><label id="label">Kept</label></vertical>)"));
    auto nav = driver.find<UINavigation>("nav");
    nav->goToPage(1);
    EXPECT_THAT(driver.texts(), ElementsAre("Kept", "Back"));
    EXPECT_EQ(nav->index(), -1);
    EXPECT_EQ(nav->label(), "");
}

TEST(Navigation, TheBackKeyStepsBackUnlessItIsSwitchedOff)
{
    using Prepare = void (*)(UINavigation&);
    // Each case starts on page 1, so an expected 0 means the key stepped back and 1 means it was
    // ignored.
    struct Case {
        std::string_view options;
        Prepare prepare;
        int page;
    };
    const Prepare nothing = [](UINavigation&) {};
    // backToExit makes no difference to a step from page 1 to page 0. A hidden navigation and a
    // destroyed one both leave the key alone, just as backKey="false" does.
    for (const Case& c :
         {Case{"", nothing, 0}, Case{R"(backToExit="true")", nothing, 0}, Case{R"(backKey="false")", nothing, 1},
          Case{"", [](UINavigation& nav) { nav.isVisible(false); }, 1},
          Case{"", [](UINavigation& nav) { nav.destructor(); }, 1}}) {
        Driver driver(teams(c.options));
        auto nav = driver.find<UINavigation>("nav");
        nav->goToPage(1);
        c.prepare(*nav);
        pressBackKey(driver);
        EXPECT_EQ(nav->pageNumber(), c.page) << c.options;
    }
}

TEST(Navigation, PagesLieBesideTheBarAndAFullPageCoversIt)
{
    for (bool alt : {false, true}) {
        Driver driver(fmt::format(R"(<navigation id="nav" alt="{}">
                                         <data/><frame id="part"/><frame id="full" fullPage="true"/><frame id="sheet"/>
                                     </navigation>)",
                                  alt));
        auto nav = driver.find<UINavigation>("nav");
        // Takes x and size from the page's attributes and adds its height on the screen, so a
        // wrong size and a wrong place both show up.
        const auto area = [&](std::string_view id) {
            auto page = driver.find<ZorSprite>(id);
            return Rect(page->attributes()).translated(0, page->localToGlobal({}).y);
        };

        // The empty data tag is not a page, so this slides to "full", page 1. The resize arrives
        // while the slide is running and must have taken effect once the four frames are over.
        nav->nextPage("left");
        driver.resize(300, 500);
        driver.frames(4);
        EXPECT_FALSE(nav->navigationBar()->visible());
        EXPECT_EQ(area("full"), (Rect{0, 0, 300, 500}));

        nav->goToPage(0);
        EXPECT_TRUE(nav->navigationBar()->visible());
        // With alt the bar lies at the bottom, at 500 - 46 = 454. The ordinary page is 454 high in
        // both layouts and starts at 0 or at 46.
        EXPECT_EQ(nav->navigationBar()->y(), alt ? 454 : 0);
        EXPECT_EQ(area("part"), (Rect{0, alt ? 0.0 : 46.0, 300, 454}));

        // A page that rises must end in the same area as one shown plainly, beside the bar and not
        // over it.
        nav->goToPage(2, "up");
        driver.frames(4);
        EXPECT_EQ(area("sheet"), area("part"));
    }
}

TEST(Navigation, AnEnclosingNavigationHearsTheSameClick)
{
    // The inner navigation is page 0 of the outer one. One click on its row reaches both, and each
    // goes to its own page 1.
    Driver driver(fmt::format(R"(<navigation id="outer">{}<frame/></navigation>)", teams("")));
    clickRow(driver, "Owls");
    EXPECT_EQ(driver.find<UINavigation>("nav")->pageNumber(), 1);
    EXPECT_EQ(driver.find<UINavigation>("outer")->pageNumber(), 1);
}

TEST(NavigationPages, MenuRowsOpenTheirPagesAndBackStepsGoInnermostFirst)
{
    // The menu has three rows but just two pages after it. Row "One" opens page 1, and "Three"
    // ends on the last page, 2.
    Driver driver(R"(<navigationPages id="outer" title="Menu" autoTitle="label">
                         <list><data><One/><Two/><Three/></data></list>
                         <navigationPages id="inner"><list><data><Deep/></data></list><frame/></navigationPages>
                         <frame/>
                     </navigationPages>)");
    auto outer = driver.find<UINavigationPages>("outer");
    auto inner = driver.find<UINavigationPages>("inner");
    // Outer page, inner page and outer title in one string, so each step is checked as a whole.
    const auto state = [&] {
        return fmt::format("{} {} {}", outer->pageNumber(), inner->pageNumber(), titleOf(outer));
    };
    // A nested navigation shows no bar of its own; the outer bar serves both.
    EXPECT_FALSE(inner->navigationBar()->visible());

    clickRow(driver, "Three");
    EXPECT_EQ(state(), "2 0 Three");
    pressBackKey(driver);
    EXPECT_EQ(state(), "0 0 Menu");

    clickRow(driver, "One");
    clickRow(driver, "Deep");
    // The inner click moves the inner pages alone: the outer one keeps its page and its title.
    EXPECT_EQ(state(), "1 1 One");
    // The outer bar's button first steps the inner navigation back. The back key below follows the
    // same order and needs a second press to reach the menu.
    driver.tap(outer->navigationBar()->backButton());
    driver.frames(SETTLED);
    EXPECT_EQ(state(), "1 0 One");

    clickRow(driver, "Deep");
    pressBackKey(driver);
    EXPECT_EQ(state(), "1 0 One");
    pressBackKey(driver);
    EXPECT_EQ(state(), "0 0 Menu");
}

TEST(NavigationBar, ShowsTheButtonsThatItsOwnerNames)
{
    Driver driver;
    const auto shown = [&](std::string_view options) {
        auto texts = driver.texts(makeBar(driver, options));
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());  // A push button's shadow repeats its text.
        return texts;
    };
    EXPECT_THAT(shown(R"(leftArrow="Up")"), IsEmpty());
    EXPECT_THAT(shown(R"(leftButton="Q &amp; A" rightButton="Apply")"), ElementsAre("Q & A", "Apply"));

    // With both a right button and a right arrow named, the arrow is the one shown.
    auto bar = makeBar(driver, R"(rightButton="Apply" rightArrow="Next" style7="true")");
    EXPECT_THAT(driver.texts(bar), ElementsAre("Next"));
    bar->fixwidth(200);
    // The arrow keeps 6 pixels from the bar's right edge after the width changes: 200 - 6 = 194.
    EXPECT_DOUBLE_EQ(bar->rightArrow()->x() + bar->rightArrow()->width(), 194);
    bar->leftButtonText("");
    EXPECT_EQ(bar->backButton()->text(), "");
}

TEST(NavigationBar, CentresAPlainTitleThatSuitsItsColour)
{
    Driver driver;
    // The title is black on the default style7 bar, but white on a dark bar colour and on the bar
    // without style7.
    for (auto [options, colour] :
         {std::pair{R"(style7="true")", 0x000000u}, std::pair{R"(style7="true" barColour="#102030")", 0xFFFFFFu},
          std::pair{"", 0xFFFFFFu}}) {
        auto bar = makeBar(driver, options);
        bar->text("<b>A</b>");
        auto title = as<TextField>(bar->getChildAt(1));
        // Markup given to the bar stays literal text; it is not interpreted.
        EXPECT_EQ(title->text(), "<b>A</b>");
        EXPECT_EQ(title->getTextFormat().colour, colour);
        EXPECT_DOUBLE_EQ(Driver::centreOf(title).x, 150);
    }
}

TEST(NavigationBar, HoldsOneItemInItsMiddle)
{
    Driver driver;
    auto bar = makeBar(driver, "");
    auto item = make<Sprite>();
    item->graphics().fillRect(Colour::BLACK, {0, 0, 100, 30});
    bar->centrePanel(item);
    // The 100 by 30 item is centred in the 300 by 46 bar: (300 - 100) / 2 = 100 and (46 - 30) / 2
    // = 8.
    EXPECT_EQ(item->localToGlobal({}), (Point{100, 8}));
    // A null item takes out the one held before, which then has no parent.
    bar->centrePanel(nullptr);
    EXPECT_FALSE(item->parent());
}

TEST(BackButton, IsLighterUntilTheReleaseWhereverThatFalls)
{
    Driver driver;
    auto flat = make<UIBackButton>(driver.stage(), 0, 0, "Back", 0, false, false);
    // Pairs one pixel of the drawn shape with the text's colour, since both must change together.
    const auto colours = [&] {
        return std::pair(driver.pixel(12, 17), as<TextField>(flat->getChildAt(0))->textColour());
    };
    EXPECT_EQ(colours(), std::pair(0x0B79ECu, 0x0B79ECu));

    flat->colour(0x102030);
    driver.down(5, 5);
    // A press adds 0x20 to each channel: 0x10, 0x20 and 0x30 become 0x30, 0x40 and 0x50.
    EXPECT_EQ(colours(), std::pair(0x304050u, 0x304050u));
    // The release falls far outside the button and must still bring the normal colour back.
    driver.up(300, 300);
    EXPECT_EQ(colours(), std::pair(0x102030u, 0x102030u));
}

TEST(BackButton, TheClassicShapePointsItsWay)
{
    for (bool forward : {false, true}) {
        Driver driver;
        make<UIBackButton>(driver.stage(), 0, 0, "", 0x808080, forward)->text("MM");
        // The two pixels lie near the left and right ends of the shape. The white background shows
        // through at the end where the shape narrows to its point, and the other end is filled.
        EXPECT_EQ(driver.pixel(6, 34) == Colour::WHITE, !forward);
        EXPECT_EQ(driver.pixel(47, 34) == Colour::WHITE, forward);
    }
}

}  // namespace zorcomponents
