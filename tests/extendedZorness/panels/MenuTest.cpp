/*
 * Opens a menu button from markup, taps it and its options, and checks its text, options, size and
 * events, and in places the pixels drawn. The fixture keeps one driver and lays a new element out
 * on its stage for each open(), so a test may open several menus in turn. Choices are collected as
 * text by a listener that a test has to attach before it chooses.
 */
#include "drive/Driver.h"
#include "extendedZorness/panels/UIMenu.h"
#include "support/Toolkit.h"
#include "widgets/menus/MyMenu.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/overlay/PrintAt.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace extendedZorness {

namespace {

using namespace support;
using drive::Driver;

class Menu : public testing::Test {
protected:
    // The element must carry the id "it", as that is how the menu is found again after the layout.
    Ref<UIMenu> open(const std::string& element)
    {
        drive::openLayout(*driver.stage(), "<vertical>" + element + "</vertical>");
        return driver.find<UIMenu>("it");
    }

    /// Opens the list and releases on an option, recording what "selected" carried.
    void choose(const Ref<UIMenu>& menu, int index)
    {
        driver.tap(Driver::centreOf(menu->caption()).x, Driver::centreOf(menu->caption()).y);
        // The option's place is read only after the first tap has opened the list, as it is the
        // open list that gets the second tap.
        const Point place = Driver::centreOf(menu->menu()->labels().at(index));
        driver.tap(place.x, place.y);
    }

    void selections(const Ref<UIMenu>& menu)
    {
        menu->addEventListener(UIMenu::SELECTED, _listener.get(), [this](const Event& event) {
            const Value& parameters = event.as<MyEvent>().parameters();
            // The event carries the index first and the option's text second, recorded for example
            // as "0 Goals".
            _selected.push_back(std::to_string(parameters[0].integer()) + " " + parameters[1].text());
        });
    }

    Driver driver;
    Ref<Object> _listener = make<Object>();
    Texts _selected;
};

TEST_F(Menu, APlainElementGivesADoubleSizeMenuButtonWithoutOptions)
{
    auto menu = open("<menu id='it'/>");
    EXPECT_EQ(menu->text(), "menu");
    EXPECT_EQ(menu->caption()->scaleX(), 2);
    EXPECT_EQ(menu->menu()->scaleX(), 2);
    // The button is 32 wider than its caption but never under 90: a caption of 50 gives 90, one of
    // 70 gives 102.
    EXPECT_EQ(menu->buttonWidth(), std::max(menu->caption()->width() + 32, 90.0));
    EXPECT_EQ(menu->menu()->noptions(), 0);
    EXPECT_EQ(menu->caption()->x(), 6);
    EXPECT_TRUE(menu->pages().empty());
}

TEST_F(Menu, OnlyAnAltOtherThanFalseKeepsTheNormalSize)
{
    // A missing alt and alt='false' both mean scale 2; only the third case drops to 1.
    for (const auto& [attribute, scale] : {std::pair{"", 2.0}, {"alt='false'", 2.0}, {"alt='true'", 1.0}}) {
        auto menu = open(std::string("<menu id='it' ") + attribute + "/>");
        EXPECT_EQ(menu->caption()->scaleX(), scale) << attribute;
        EXPECT_EQ(menu->menu()->scaleY(), scale) << attribute;
    }
}

TEST_F(Menu, TheDataChildGivesLabelsOrTagNames)
{
    auto menu = open("<menu id='it' value=''><data><item label='Points'/><rebounds/></data></menu>");
    ASSERT_EQ(menu->menu()->noptions(), 2);
    EXPECT_EQ(menu->menu()->labels()[0]->text(), "Points");
    EXPECT_EQ(menu->menu()->labels()[1]->text(), "rebounds");
    // The given value is kept as the caption even when it is empty, so the default "menu" appears
    // only when there is no value attribute.
    EXPECT_EQ(menu->text(), "");

    // New data replaces the options and selects none of them, so the caption stays as it was.
    menu->data(Value::list({"A", "B", "C"}));
    EXPECT_EQ(menu->menu()->noptions(), 3);
    EXPECT_EQ(menu->text(), "");
}

TEST_F(Menu, AChoiceShowsOnTheButtonInItsFontAndIsReported)
{
    // The entities decode to real angle brackets, so the second option's text contains tags that
    // must reach the event and the caption unchanged.
    auto menu = open("<menu id='it' value='Pick'><font color='#FF0000' size='20'/>"
                     "<data><item label='Goals'/><item label='&lt;b&gt;Assists&lt;/b&gt;'/></data></menu>");
    selections(menu);
    EXPECT_EQ(menu->caption()->getTextFormat().colour, 0xFF0000);

    choose(menu, 1);
    EXPECT_EQ(_selected, (Texts{"1 <b>Assists</b>"}));
    EXPECT_EQ(menu->text(), "<b>Assists</b>");
    EXPECT_EQ(menu->value(), 1);
    // Setting the caption's text must not lose the declared font, so colour and size are checked
    // again after the choice.
    EXPECT_EQ(menu->caption()->getTextFormat().colour, 0xFF0000);
    EXPECT_EQ(menu->caption()->getTextFormat().size, 20);

    // The list needs a moment to close. The next choose() relies on that, since its first tap is
    // meant to open the list.
    driver.wait(101);
    EXPECT_FALSE(menu->menu()->isShown());
    choose(menu, 0);
    EXPECT_EQ(_selected.back(), "0 Goals");
    EXPECT_EQ(menu->value(), 0);
}

TEST_F(Menu, TheListOpensAtTheButtonsBottomLeftCorner)
{
    auto menu = open("<menu id='it'><data><item label='One'/></data></menu>");
    driver.tap(Driver::centreOf(menu.get()).x, Driver::centreOf(menu.get()).y);
    EXPECT_TRUE(menu->menu()->isShown());
    // The corner is converted to stage coordinates because the list is not placed relative to the
    // button.
    EXPECT_EQ(positionOf(menu->menu()), menu->localToGlobal({0, menu->height()}));
}

TEST_F(Menu, TheDefaultButtonIsBorderedAndShaded)
{
    auto menu = open("<menu id='it'/>");
    const Point origin = menu->localToGlobal({0, 0});
    // Sampled 20 from the right edge, clear of the arrow, which is looked for at 9 from that edge.
    const int x = static_cast<int>(origin.x + menu->buttonWidth() - 20);
    const int top = static_cast<int>(origin.y);
    const int bottom = static_cast<int>(origin.y + menu->caption()->height());
    EXPECT_EQ(driver.pixel(x, top), 0xBEBEBE);
    EXPECT_EQ(driver.pixel(x, top + 1), 0xFFFFFF);
    // The shading is a gradient, so the value near the bottom is compared with a tolerance.
    EXPECT_NEAR(Colour::red(driver.pixel(x, bottom - 2)), 0xDE, 3);

    const int arrowX = static_cast<int>(origin.x + menu->buttonWidth() - 9);
    EXPECT_EQ(driver.pixel(arrowX, static_cast<int>(origin.y + menu->caption()->height() / 2)), 0x333333);
}

TEST_F(Menu, AFillingButtonTakesTheWidthOfItsCell)
{
    auto menu = open("<menu id='it' alignH='fill' value='A caption far wider than the screen allows'/>");
    EXPECT_EQ(menu->buttonWidth(), menu->attributes().width);
    // With fill the cell sets the width and the caption may be wider than the button; the usual 32
    // of extra room does not apply.
    EXPECT_LT(menu->buttonWidth(), menu->caption()->width());
}

TEST_F(Menu, ADestroyedMenuTakesItsOpenListAway)
{
    auto menu = open("<menu id='it'><data><item label='One'/></data></menu>");
    driver.tap(Driver::centreOf(menu.get()).x, Driver::centreOf(menu.get()).y);
    ASSERT_TRUE(menu->menu()->isShown());
    // Attached once the list is open, so only what happens afterwards is recorded.
    HeardEvents heard(menu, {MyPopUp::VISIBLE});
    // This tap outside and the destruction follow each other at once. The later wait gives any
    // delayed closing time to run, and it must not report anything.
    driver.tap(5, 600);
    UI::clear(menu->parent().get());
    EXPECT_FALSE(menu->menu()->isShown());
    driver.wait(500);
    EXPECT_EQ(heard.take(), Texts{});
}

}  // namespace

}  // namespace extendedZorness
