/*
 * Checks a tab component that is steered from a strip of icons along the bottom of the stage. The
 * tests open a layout on the fixture's driver, tap or drag the strip, then compare things that
 * must agree: the page shown, the highlighted icon and the events logged from the page container.
 * Further tests read the strip's colours, fonts and place. The last one needs no stage: it calls
 * the static builtForm and examines the element tree that the component is made from.
 */
#include "drive/Driver.h"
#include "extendedZorness/navigators/UITabPagesSliding.h"
#include "platform/text/TextField.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"

namespace extendedZorness {

namespace {

using drive::Driver;
using support::Texts;

/// The strip is the bottom 38 px of the 640-px stage.
constexpr double STRIP_Y = 620;

constexpr std::string_view THREE = R"(
    <tabPagesSliding id="tabs" border="false">
        <data><item label="Red" image="red"/><item label="Green" image="green"/><item label="Blue" image="blue"/></data>
        <label>First</label>
        <label>Second</label>
        <label>Third</label>
    </tabPagesSliding>)";

// The tabs reference and the log stay empty until open has run, so a test must call it first.
// Members are destroyed in reverse order, which lets the log and the reference go before the
// driver whose stage they refer to.
class TabPagesSliding : public testing::Test {
protected:
    // The pictures are defined before the layout that names them is opened. A second call within
    // one test looks the component up anew and replaces the log, so nothing recorded for the
    // former layout carries over.
    void open(std::string_view layout)
    {
        support::definePicture("red", 20, 20, 0xFF0000);
        support::definePicture("green", 20, 20, 0x00FF00);
        support::definePicture("blue", 20, 20, 0x0000FF);
        drive::openLayout(*driver.stage(), layout);
        tabs = driver.find<UITabPagesSliding>("tabs");
        // The events are heard on the page container, not on the tabs component around it.
        log.emplace(tabs->tabPages(), std::initializer_list<std::string_view>{"change", "changeComplete"});
    }

    Texts shownPage() const { return driver.texts(tabs->tabPages()); }

    // The centre is measured at the moment of the tap, so the helper follows an icon that a drag
    // or a new layout has moved. The index must name an existing icon.
    void tapIcon(int index)
    {
        const Point centre = Driver::centreOf(tabs->icons()->icons()[index]);
        driver.tap(centre.x, centre.y);
    }

    Driver driver;
    Ref<UITabPagesSliding> tabs;
    std::optional<support::EventLog> log;
};

TEST_F(TabPagesSliding, ATapOnAnIconShowsItsPageAtOnce)
{
    open(THREE);
    EXPECT_EQ(driver.texts(tabs->icons()), (Texts{"Red", "Green", "Blue"}));
    EXPECT_EQ(tabs->icons()->index(), 0);
    EXPECT_EQ(shownPage(), Texts{"First"});
    // The strip starts at 640 - 38 = 602, which puts STRIP_Y, 620, inside it.
    EXPECT_EQ(tabs->findViewById("_scrollHorizontal")->y(), 640 - 38);

    tapIcon(2);
    EXPECT_EQ(shownPage(), Texts{"Third"});
    EXPECT_EQ(tabs->tabPages()->pageNumber(), 2);
    // No frame is advanced after the tap, so both events must have come during it. Taking the log
    // also empties it, which lets the next call show that a tap on the current icon adds nothing.
    EXPECT_EQ(log->take(), "change changeComplete");

    // The current page's icon again.
    tapIcon(2);
    EXPECT_EQ(log->take(), "");
    EXPECT_EQ(shownPage(), Texts{"Third"});
}

TEST_F(TabPagesSliding, TheStripTakesItsColoursFromTheIconBackground)
{
    open(R"(<tabPagesSliding id="tabs" border="false" iconBackground="#102030,#405060" background="#FF00FF">
                <label>First</label>
                <label>Second</label>
            </tabPagesSliding>)");
    const auto icons = tabs->icons()->icons();
    const Rect first = icons[0]->getBounds(nullptr);
    const Rect second = icons[1]->getBounds(nullptr);
    // Five pixels left of an icon is beside its picture but still on its own ground. The first
    // icon is the current one and stands on the second colour of the pair, 0x405060; the other
    // icon and the empty strip at 350 show the first, 0x102030.
    EXPECT_EQ(driver.pixel(first.x - 5, STRIP_Y), 0x405060U);
    EXPECT_EQ(driver.pixel(second.x - 5, STRIP_Y), 0x102030U);
    EXPECT_EQ(driver.pixel(350, STRIP_Y), 0x102030U);

    // The element's own background is not drawn.
    EXPECT_EQ(driver.pixel(180, 300), 0xFFFFFFU);
}

TEST_F(TabPagesSliding, AFontChildReplacesTheLabelsFont)
{
    // The first case leaves the font child out and expects the default label colour; the second
    // expects the colour that its font child names.
    const std::pair<const char*, Rgb> cases[] = {
        {"", 0xFFEE99},
        {R"(<font color="#00FFFF" size="12"/>)", 0x00FFFF},
    };
    for (const auto& [font, colour] : cases) {
        open(R"(<tabPagesSliding id="tabs" border="false">)" + std::string(font) +
             R"(<data><item label="Red" image="red"/></data><label>First</label></tabPagesSliding>)");
        const auto labels = tabs->icons()->labels();
        // The first label is the active one.
        ASSERT_EQ(labels.size(), 1U);
        // The highlight has to go first, as the current label would otherwise report its active
        // colour instead of the normal one under test.
        tabs->icons()->clearHighlight();
        EXPECT_EQ(*labels[0]->getTextFormat().colour, colour) << font;
    }
}

TEST_F(TabPagesSliding, ADragMovesTheStripAndChangesNoPage)
{
    open(R"(<tabPagesSliding id="tabs" border="false">
                <data><A image="red"/><B image="red"/><C image="red"/><D image="red"/><E image="red"/>
                      <F image="red"/><G image="red"/><H image="red"/><I image="red"/><J image="red"/></data>
                <label>0</label><label>1</label><label>2</label><label>3</label><label>4</label>
                <label>5</label><label>6</label><label>7</label><label>8</label><label>9</label>
            </tabPagesSliding>)");
    const double before = tabs->icons()->icons()[1]->getBounds(nullptr).x;
    // The finger travels 100 px to the left, from before + 10 to before - 90. The check below asks
    // for a shift of more than 50, which leaves room for how the strip settles during the 30
    // frames.
    driver.drag({before + 10, STRIP_Y}, {before - 90, STRIP_Y});
    driver.frames(30);
    EXPECT_LT(tabs->icons()->icons()[1]->getBounds(nullptr).x, before - 50);
    // The drag starts on icon 1, so a release mistaken for a tap would show up here as a new page,
    // a moved highlight or a logged event.
    EXPECT_EQ(tabs->tabPages()->pageNumber(), 0);
    EXPECT_EQ(tabs->icons()->index(), 0);
    EXPECT_EQ(log->take(), "");

    // Taps must still work in the moved strip, out to its last icon.
    tapIcon(9);
    EXPECT_EQ(shownPage(), Texts{"9"});
}

TEST_F(TabPagesSliding, AnIconBeyondThePagesChoosesNothing)
{
    open(R"(<tabPagesSliding id="tabs" border="false">
                <data><A image="red"/><B image="red"/><C image="red"/></data>
                <label>First</label>
            </tabPagesSliding>)");
    // Three icons stand over a single page, so icon 2 can be tapped but has no page 2 to show. The
    // highlight must stay on 0, or icon and page would disagree.
    tapIcon(2);
    EXPECT_EQ(tabs->tabPages()->pageNumber(), 0);
    EXPECT_EQ(tabs->icons()->index(), 0);
    EXPECT_EQ(log->take(), "");
}

TEST_F(TabPagesSliding, WithoutDataEachPageGetsANumberedPlaceholder)
{
    open(R"(<tabPagesSliding id="tabs" border="false"><label>First</label><label>Second</label></tabPagesSliding>)");
    EXPECT_EQ(tabs->icons()->icons().size(), 2U);
    // The placeholders count from zero, like the page numbers they lead to.
    EXPECT_EQ(driver.texts(tabs->icons()), (Texts{"0", "1"}));
    tapIcon(1);
    EXPECT_EQ(shownPage(), Texts{"Second"});
}

TEST_F(TabPagesSliding, InASecondColumnTheStripLiesWhereTheColumnIs)
{
    open(R"(<columns widths="100,260" gapH="0" border="false">
                <vertical/>
                <tabPagesSliding id="tabs" border="false">
                    <data><A image="red"/><B image="red"/></data>
                    <label>First</label><label>Second</label>
                </tabPagesSliding>
            </columns>)");
    // The x is relative to the parent, while bounds taken against null are in stage coordinates,
    // so the column's offset of 100 is checked in both. The first icon begins 20 px into the
    // column, at 120.
    EXPECT_EQ(tabs->x(), 100);
    EXPECT_EQ(tabs->tabPages()->getBounds(nullptr).x, 100);
    EXPECT_NEAR(tabs->icons()->icons()[0]->getBounds(nullptr).x, 100 + 20, 1);

    // The resize lays the component out again; the pages must keep the column's offset, and a tap
    // must find the icon at its new place.
    driver.resize(400, 640);
    EXPECT_EQ(tabs->tabPages()->getBounds(nullptr).x, 100);
    tapIcon(1);
    EXPECT_EQ(shownPage(), Texts{"Second"});
}

TEST(TabPagesSlidingForm, TheElementIsRewrittenAndLeftAsItWas)
{
    const Xml element = Xml::literal(R"(
        <tabPagesSliding scrollBarColour="#123456" iconBackground="#111111,#222222" iconColour="#333333"
                         activeColour="#444444" disableColour="#555555" highlightColour="#666666" width="200">
            <font color="#777777"/>
            <activeFont color="#888888"/>
            <label>First</label>
            <data size="160dpi"><A/></data>
            <vertical><label>Second</label></vertical>
        </tabPagesSliding>)");
    // The markup is recorded before the call, so that moving a child into the new tree instead of
    // copying it would show as a difference.
    const std::string before = element.markup();
    const Xml rows = UITabPagesSliding::builtForm(element);
    EXPECT_EQ(element.markup(), before);

    EXPECT_EQ(rows.name(), "rows");
    EXPECT_EQ(rows.attribute("width"), "200");
    // The data element stands between the two pages in the source and the fonts stand before them.
    // The pages must come out without these and in their own order.
    EXPECT_EQ(rows.child("pages").innerMarkup(), "<label>First</label><vertical><label>Second</label></vertical>");
    const Xml scroller = rows.child("scrollHorizontal");
    EXPECT_EQ(scroller.attribute("scrollBarColour"), "#123456");
    // The pair in iconBackground serves twice: the scroller gets its first colour, #111111, and
    // the icons get the whole pair.
    EXPECT_EQ(scroller.attribute("background"), "#111111");
    const Xml icons = scroller.child("icons");
    // The colours come from the element, with iconBackground renamed to background. The element
    // has no gapH, so 30 must come from the defaults.
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"background", "#111111,#222222"},
                                                                    {"iconColour", "#333333"},
                                                                    {"activeColour", "#444444"},
                                                                    {"disableColour", "#555555"},
                                                                    {"highlightColour", "#666666"},
                                                                    {"gapH", "30"}}) {
        EXPECT_EQ(icons.attribute(name), value) << name;
    }
    // A given font must replace the default one and not stand beside it, hence the count before
    // the colour.
    EXPECT_EQ(icons.elements("font").size(), 1U);
    EXPECT_EQ(icons.child("font").attribute("color"), "#777777");
    EXPECT_EQ(icons.child("activeFont").attribute("color"), "#888888");
    EXPECT_EQ(icons.child("data").attribute("size"), "160dpi");

    // The defaults stay for the next one.
    const Xml plain = UITabPagesSliding::builtForm(Xml::literal("<tabPagesSliding><label/><label/></tabPagesSliding>"));
    // Had the first call written into the defaults, #111111 and #777777 would turn up here. With
    // no data element, the two pages yield the items 0 and 1.
    EXPECT_EQ(plain.child("scrollHorizontal").attribute("background"), "#001133");
    EXPECT_EQ(plain.child("scrollHorizontal").child("icons").child("font").attribute("color"), "#FFEE99");
    EXPECT_EQ(plain.child("scrollHorizontal").child("icons").child("data").markup(),
              R"(<data><item label="0"/><item label="1"/></data>)");
}

}  // namespace

}  // namespace extendedZorness
