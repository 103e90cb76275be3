/*
 * Runs a tree navigation inside a simulated driver and checks it through what a user would see.
 * Each test taps rows or goes back, lets the slide finish, and then compares the list on show with
 * the level, label and index the navigation reports. The fixture struct owns both the driver and
 * the navigation, so each test starts from a fresh layout at level 0. Checks made before a slide
 * has settled see lists that are still off their place.
 */
#include "drive/Driver.h"
#include "extendedZorness/navigators/RowTaps.h"
#include "extendedZorness/navigators/UITreeNavigation.h"
#include "support/Toolkit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace extendedZorness {

namespace {

using drive::Driver;
using support::HeardEvents;
using testing::ElementsAre;
using testing::IsEmpty;

// Frames run after a tap or a step back. The slide has to be over by then, because shown() accepts
// a list only when its x is exactly 0.
constexpr int SETTLED = 20;

// Holds one of each kind of node: branches named by a label attribute, an element with neither
// children nor text (Rams, a leaf), and an element with text only (Cricket).
constexpr std::string_view TREE = R"(<data>
                                         <sport label="Football">
                                             <league label="Premier"><team label="Owls"/><team label="Foxes"/></league>
                                             <Rams/>
                                         </sport>
                                         <Cricket>no leagues yet</Cricket>
                                     </data>)";

// The options go into the start tag and the detail follows the data as a sibling. An empty detail
// therefore gives a navigation without detail pages.
std::string treeLayout(std::string_view options = "",
                       std::string_view detail = R"(<vertical><label>Detail</label></vertical>)")
{
    return fmt::format(R"(<treeNavigation id="tree" title="Leagues" {}>{}{}</treeNavigation>)", options, TREE, detail);
}

/// A row tap, and the slide that it starts.
void openRow(Driver& driver, std::string_view text)
{
    tapRow(driver, text);
    driver.frames(SETTLED);
    // Time has to pass between two calls, so that consecutive row taps count as separate ones.
    driver.wait(support::TAPS_APART_MILLISECONDS);
}

struct Tree {
    explicit Tree(std::string_view layout = treeLayout()) : driver(layout) {}

    void back()
    {
        driver.tap(navigation->navigationBar()->backButton());
        driver.frames(SETTLED);
    }

    bool backShown() const { return navigation->navigationBar()->backButton()->visible(); }

    /// The rows of the list on show, or "detail".
    std::vector<std::string> shown() const
    {
        // Only a visible list at x 0 counts, so a list parked or sliding to the side is passed
        // over.
        for (const auto& list : navigation->treeLists()) {
            if (list->visible() && list->x() == 0)
                return driver.texts(list);
        }
        // This means only that no list is in place. Whether a detail page is really visible has to
        // be checked through pages().
        return {"detail"};
    }

    // Must stay declared before the navigation: members are initialised in order, and the
    // navigation is looked up in this driver.
    Driver driver;
    Ref<UITreeNavigation> navigation = driver.find<UITreeNavigation>("tree");
};

}  // namespace

TEST(TreeNavigation, BranchesOpenTheirListsALeafTheDetailAndBackReturnsLevelByLevel)
{
    Tree tree;
    // take() also empties the record, so the check at the end of the test covers only what was
    // heard after the leaf was opened.
    HeardEvents heard(tree.navigation, {"complete"});
    EXPECT_THAT(tree.shown(), ElementsAre("Football", "Cricket"));
    EXPECT_EQ(tree.navigation->pageNumber(), 0);
    EXPECT_FALSE(tree.backShown());

    openRow(tree.driver, "Football");
    EXPECT_THAT(tree.shown(), ElementsAre("Premier", "Rams"));
    EXPECT_EQ(tree.navigation->pageNumber(), 1);
    EXPECT_EQ(tree.navigation->label(), "Football");
    EXPECT_TRUE(tree.backShown());

    openRow(tree.driver, "Rams");
    EXPECT_THAT(heard.take(), ElementsAre("complete"));
    EXPECT_THAT(tree.shown(), ElementsAre("detail"));
    EXPECT_TRUE(tree.navigation->pages()[0]->visible());
    EXPECT_EQ(tree.navigation->pageNumber(), 2);
    EXPECT_EQ(tree.navigation->label(), "Rams");
    // A leaf does not become the segment. The segment stays the sport element whose list was
    // tapped, and index 1 picks Rams in it, after Premier at 0.
    EXPECT_EQ(tree.navigation->treeSegment().attribute("label"), "Football");
    EXPECT_EQ(tree.navigation->index(), 1);
    EXPECT_TRUE(tree.backShown());

    tree.back();
    EXPECT_THAT(tree.shown(), ElementsAre("Premier", "Rams"));
    EXPECT_FALSE(tree.navigation->pages()[0]->visible());
    EXPECT_EQ(tree.navigation->pageNumber(), 1);
    // After a step back the label is the tag name of the segment, "sport", and not the "Football"
    // that was shown on the way in.
    EXPECT_EQ(tree.navigation->label(), "sport");
    // Going back clears the choice, so no row counts as selected.
    EXPECT_EQ(tree.navigation->index(), -1);

    tree.back();
    EXPECT_THAT(tree.shown(), ElementsAre("Football", "Cricket"));
    EXPECT_EQ(tree.navigation->pageNumber(), 0);
    EXPECT_EQ(tree.navigation->label(), "data");
    EXPECT_FALSE(tree.backShown());
    // The lists of the deeper levels are dropped once they have slid away; only the root list
    // remains.
    EXPECT_EQ(tree.navigation->treeLists().size(), 1u);
    EXPECT_THAT(tree.driver.texts(tree.navigation->navigationBar()), ElementsAre("Leagues", "Leagues"));
    EXPECT_THAT(heard.take(), IsEmpty());
}

TEST(TreeNavigation, ANodeHoldingOnlyTextIsABranchWithAnEmptyList)
{
    Tree tree;
    openRow(tree.driver, "Cricket");
    EXPECT_EQ(tree.navigation->pageNumber(), 1);
    EXPECT_EQ(tree.navigation->treeLists().size(), 2u);
    // Cricket has no child elements, so its list has no rows. It still takes a level of its own
    // and a second list, and does not lead to the detail page.
    EXPECT_EQ(tree.navigation->treeLists().back()->length(), 0);
    EXPECT_EQ(tree.navigation->label(), "Cricket");
}

TEST(TreeNavigation, TapsAndBacksDuringASlideAreIgnored)
{
    Tree tree;
    // Uses tapRow and not openRow, since openRow would let the slide finish. The key arrives
    // before the first frame; if it were obeyed, the level would end at 0 and not 1.
    tapRow(tree.driver, "Football");
    tree.driver.key(KeyEvent::BACK);
    tree.driver.frames(SETTLED);
    EXPECT_EQ(tree.navigation->pageNumber(), 1);
}

TEST(TreeNavigation, TheBackKeyStepsBackUnlessSwitchedOffAndNeverAboveTheRoot)
{
    for (const bool keyOn : {true, false}) {
        Tree tree(treeLayout(keyOn ? "" : R"(backKey="false")"));
        // The first press comes at the root, where there is nothing to go back to, so the level
        // must stay 0 with either setting.
        tree.driver.key(KeyEvent::BACK);
        tree.driver.frames(SETTLED);
        EXPECT_EQ(tree.navigation->pageNumber(), 0);
        EXPECT_THAT(tree.shown(), ElementsAre("Football", "Cricket"));

        openRow(tree.driver, "Football");
        tree.driver.key(KeyEvent::BACK);
        tree.driver.frames(SETTLED);
        // From level 1 the key leads to 0 when it is on and leaves 1 when it is off. The streamed
        // value tells which pass failed.
        EXPECT_EQ(tree.navigation->pageNumber(), keyOn ? 0 : 1) << keyOn;
    }
}

TEST(TreeNavigation, ResetReturnsToTheRootListAtOnce)
{
    Tree tree;
    openRow(tree.driver, "Football");
    openRow(tree.driver, "Premier");
    openRow(tree.driver, "Owls");
    // Kept in order to compare identity at the end: a reset reuses the root list and does not
    // build a new one.
    const auto root = tree.navigation->treeLists().front();

    tree.navigation->reset();
    // No frames run between the reset and this check, so the root list must be in place without a
    // slide.
    EXPECT_THAT(tree.shown(), ElementsAre("Football", "Cricket"));
    EXPECT_EQ(tree.navigation->treeLists().size(), 1u);
    EXPECT_EQ(tree.navigation->pageNumber(), 0);
    EXPECT_EQ(tree.navigation->label(), "data");
    EXPECT_EQ(tree.navigation->index(), -1);
    EXPECT_FALSE(tree.backShown());
    EXPECT_FALSE(tree.navigation->pages()[0]->visible());
    // Counts the lists in the display tree, which would also reveal one that has left treeLists()
    // but is still attached.
    EXPECT_EQ(tree.driver.all<UIList>(tree.navigation).size(), 1u);

    // A detail page reached from the root.
    openRow(tree.driver, "Football");
    // The navigation is already back at level 0 here, so the reset that follows has nothing to
    // undo and must keep the same root list.
    tree.back();
    tree.navigation->reset();
    EXPECT_THAT(tree.shown(), ElementsAre("Football", "Cricket"));
    EXPECT_EQ(tree.navigation->treeLists().front(), root);
}

TEST(TreeNavigation, ANewTreeLeavesASingleRootListAtLevelZero)
{
    Tree tree;
    openRow(tree.driver, "Football");
    openRow(tree.driver, "Premier");

    // The tree is replaced while two levels are open, so their lists must go along with the old
    // data.
    tree.navigation->xmlData(Xml::literal(R"(<data><Golf><Open/></Golf><Tennis/></data>)"));
    tree.driver.frames(SETTLED);
    EXPECT_THAT(tree.shown(), ElementsAre("Golf", "Tennis"));
    EXPECT_EQ(tree.navigation->pageNumber(), 0);
    EXPECT_FALSE(tree.backShown());
    EXPECT_EQ(tree.driver.all<UIList>(tree.navigation).size(), 1u);

    openRow(tree.driver, "Golf");
    EXPECT_THAT(tree.shown(), ElementsAre("Open"));
    // xmlData() changes the tree that is navigated, while xml() still returns the element as the
    // layout declared it.
    EXPECT_EQ(tree.navigation->xml().markup(), Xml::literal(treeLayout()).markup());
}

TEST(TreeNavigation, WithoutATreeTapsBacksAndResetsChangeNothing)
{
    // The data element belongs to the inner list and is no child of the navigation. Without a tree
    // the detail page is visible from the start.
    Tree tree(R"(<treeNavigation id="tree">
                     <list><data><Inside/></data></list>
                 </treeNavigation>)");
    HeardEvents heard(tree.navigation, {"complete"});
    EXPECT_TRUE(tree.navigation->pages()[0]->visible());

    tapRow(tree.driver, "Inside");
    tree.driver.key(KeyEvent::BACK);
    tree.driver.frames(SETTLED);
    tree.navigation->reset();
    tree.driver.resize(300, 500);
    EXPECT_TRUE(tree.navigation->pages()[0]->visible());
    EXPECT_EQ(tree.navigation->pageNumber(), 0);
    EXPECT_THAT(heard.take(), IsEmpty());

    // A tree that arrives later takes over: its root list appears and the detail page is hidden.
    tree.navigation->xmlData(Xml::literal(R"(<data><Golf/></data>)"));
    tree.driver.frames(SETTLED);
    EXPECT_THAT(tree.shown(), ElementsAre("Golf"));
    EXPECT_FALSE(tree.navigation->pages()[0]->visible());
}

TEST(TreeNavigation, ListsInADetailPageAreNoTreeTaps)
{
    Tree tree(treeLayout("", R"(<list id="inner"><data><One/><Two/></data></list>)"));
    openRow(tree.driver, "Cricket");
    tree.back();
    openRow(tree.driver, "Football");
    openRow(tree.driver, "Rams");
    // This row belongs to the list inside the detail page. Were it taken for a tree tap, the label
    // would no longer be "Rams" or the level would move from 2.
    openRow(tree.driver, "Two");
    EXPECT_EQ(tree.navigation->pageNumber(), 2);
    EXPECT_EQ(tree.navigation->label(), "Rams");
    EXPECT_EQ(tree.navigation->index(), 1);
}

TEST(TreeNavigation, WithoutDetailPagesALeafCountsALevelOnceAndBackStopsAtTheRoot)
{
    Tree tree(treeLayout("", ""));
    HeardEvents heard(tree.navigation, {"complete"});
    openRow(tree.driver, "Football");
    openRow(tree.driver, "Rams");
    // The second tap on the same leaf reports "complete" again but adds no level, so the number
    // stays 2.
    openRow(tree.driver, "Rams");
    EXPECT_THAT(heard.take(), ElementsAre("complete", "complete"));
    EXPECT_EQ(tree.navigation->pageNumber(), 2);
    EXPECT_THAT(tree.shown(), ElementsAre("Premier", "Rams"));

    // The first step takes back the leaf's level, the second returns to the root list, and the
    // third finds nothing above it.
    for (const int level : {1, 0, 0}) {
        tree.back();
        EXPECT_EQ(tree.navigation->pageNumber(), level);
    }
    EXPECT_THAT(tree.shown(), ElementsAre("Football", "Cricket"));
}

TEST(TreeNavigation, TheListsKeepTheDeclaredBackgroundAfterARelayout)
{
    Tree tree(treeLayout(R"(background="#00FF00")"));
    openRow(tree.driver, "Football");
    tree.driver.resize(300, 500);
    for (const auto& list : tree.navigation->treeLists()) {
        EXPECT_EQ(list->attributes().backgroundColours(), Colours{0x00FF00});
        // The lists begin at y 46, so after the resize to 500 their height must be 454 to end at
        // the bottom of the stage.
        EXPECT_EQ(list->attributes().height, 500 - 46);
        EXPECT_EQ(list->y(), 46);
    }
}

TEST(TreeNavigation, DestroyingItInMidSlideLeavesNoListOrTimer)
{
    Tree tree;
    tapRow(tree.driver, "Football");
    // Destroyed before the first frame of the slide. The frames that follow would let a leftover
    // timer run, and an error in it would land in the uncaught list.
    tree.navigation->destructor();
    tree.driver.frames(SETTLED);
    EXPECT_TRUE(tree.driver.all<UIList>(tree.navigation).empty());
    EXPECT_THAT(tree.driver.outside().uncaught, IsEmpty());
}

}  // namespace extendedZorness
