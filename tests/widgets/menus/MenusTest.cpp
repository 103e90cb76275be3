/*
 * Drives a drop-down control and its option list with simulated pointer input and checks captions,
 * highlight, closing delay and events. The Menus fixture puts one control with three options on
 * the stage and records two event streams: what the control reports and what the list inside it
 * reports. A choice passes from the list to the control, which changes its caption, reports the
 * choice itself and hides the list about 100 ms later. The MenuBackground and MenuReach tests use
 * a bare list without a control.
 */
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "widgets/menus/MyMenu.h"
#include "widgets/menus/MyTextMenu.h"
#include "widgets/overlay/Cursor.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/overlay/PrintAt.h"

namespace widgets {

namespace {

using namespace support;
using drive::Driver;

/// Each event as its type and its parameters' texts.
class Reports {
public:
    Reports(EventDispatcher* source, std::initializer_list<std::string_view> types)
    {
        // The handler captures this, so a Reports has to stay at its address while events can
        // still arrive. A line is the event type followed by its parameters, for example
        // "MyMenu.selected 1 Two".
        for (const auto type : types)
            source->addEventListener(type, _listener.get(), [this](const Event& event) {
                std::string line = event.type();
                for (const Value& parameter : event.as<MyEvent>().parameters().items())
                    line += " " +
                            (parameter.isFlag() ? std::string(parameter.flag() ? "true" : "false") : parameter.text());
                _heard.push_back(line);
            });
    }
    // Empties the record as it returns it, so each check sees only what was heard since the
    // previous take.
    Texts take() { return std::exchange(_heard, {}); }

private:
    Ref<Object> _listener = make<Object>();
    Texts _heard;
};

class Menus : public testing::Test {
protected:
    // The centre is in stage coordinates, which the driver expects. Take it again after the
    // options change, because it is read from the present labels.
    Point option(int index) const { return stageBox(menu->menu()->labels().at(index)).centre(); }
    // The control's corner is at (20, 20), so this point lies 10 across and 5 down inside it.
    void tapControl() { driver.tap(30, 25); }
    bool menuShown() const { return menu->menu()->isShown(); }

    // Members are built in this order: the control needs the driver's stage, and both recorders
    // need the finished control.
    Driver driver{"<vertical/>"};
    Ref<MyTextMenu> menu = make<MyTextMenu>(driver.stage(), 20, 20, std::vector<std::string>{"One", "Two", "Three"});
    Reports reports{menu.get(), {MyPopUp::VISIBLE, MyTextMenu::SELECTED}};
    Reports choices{menu->menu().get(), {MyMenu::SELECTED}};
};

TEST_F(Menus, APressShowsTheMenuBelowTheControlAndTheNextHidesIt)
{
    EXPECT_EQ(menu->text(), "One");
    tapControl();
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(positionOf(menu->menu()), (Point{20, 20 + menu->height()}));
    EXPECT_EQ(reports.take(), (Texts{"MyPopUp.visible true"}));
    EXPECT_TRUE(menu->isvisible());

    tapControl();
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(reports.take(), (Texts{"MyPopUp.visible false"}));
}

TEST_F(Menus, ReleasingOnAnOptionChoosesItAndTheMenuClosesShortlyAfter)
{
    tapControl();
    reports.take();
    const Point second = option(1);
    driver.move(second.x, second.y);
    driver.tap(second.x, second.y);
    // The list's event comes with its class name in the type and the control's without, so the two
    // texts differ for the same choice.
    EXPECT_EQ(choices.take(), (Texts{"MyMenu.selected 1 Two"}));
    EXPECT_EQ(reports.take(), (Texts{"selected 1 Two"}));
    EXPECT_EQ(menu->text(), "Two");
    EXPECT_EQ(menu->value(), 1);

    // 99 ms and then 2 ms more bracket the closing delay of 100 ms, during which the list stays on
    // the stage.
    driver.wait(99);
    EXPECT_TRUE(menuShown());
    driver.wait(2);
    EXPECT_FALSE(menuShown());
    EXPECT_FALSE(menu->isvisible());
    EXPECT_EQ(reports.take(), (Texts{"MyPopUp.visible false"}));
}

TEST_F(Menus, AFingersTapOnAnOptionChoosesItWithoutAMove)
{
    tapControl();
    const Point third = option(2);
    // No move comes first, so the choice cannot depend on a highlight left by a hovering pointer.
    driver.tap(third.x, third.y);
    EXPECT_EQ(choices.take(), (Texts{"MyMenu.selected 2 Three"}));
}

TEST_F(Menus, OneStrokeFromTheControlToAnOptionChoosesIt)
{
    driver.down(30, 25);
    const Point second = option(1);
    driver.move(second.x, second.y);
    driver.up(second.x, second.y);
    EXPECT_EQ(choices.take(), (Texts{"MyMenu.selected 1 Two"}));
    driver.wait(100);
    EXPECT_FALSE(menuShown());
}

TEST_F(Menus, AReleaseOutsideClosesTheMenuLaterButOneOnTheControlDoesNot)
{
    driver.down(30, 25);
    // The release that ends the opening press falls on the control and must not count as one
    // outside, or the list would close as soon as it opened.
    driver.up(30, 25);
    driver.wait(500);
    EXPECT_TRUE(menuShown());
    driver.tap(300, 500);
    driver.wait(100);
    EXPECT_FALSE(menuShown());

    // The list is closed again here, so this press opens it and the same stroke ends outside.
    driver.down(30, 25);
    driver.move(300, 500);
    driver.up(300, 500);
    driver.wait(100);
    EXPECT_FALSE(menuShown());
}

TEST_F(Menus, TheHighlightFollowsThePointerAndSkipsDisabledOptions)
{
    auto list = menu->menu();
    tapControl();
    // The bottom margin lies beyond the last row of 24.
    const double bottom = stageBox(list).bottom() - 1;
    // Makes sure the point is really past the third row, at 72 or lower in the list, before the
    // next check expects the last option to be highlighted there.
    ASSERT_GE(list->globalToLocal({0, bottom}).y, 3 * MyMenu::ygap);
    driver.move(option(2).x, bottom);
    EXPECT_EQ(list->index(), 2);
    EXPECT_EQ(list->labels()[2]->textColour(), MyMenu::hitextcolour);

    menu->enable(1, false);
    const Point second = option(1);
    driver.move(second.x, second.y);
    // A disabled option gives index -1 instead of keeping the earlier highlight, so label 2 also
    // returns to its normal colour.
    EXPECT_EQ(list->index(), -1);
    EXPECT_EQ(list->labels()[2]->textColour(), MyMenu::textcolour);
    // Away from where the next tap falls, which would be the second of a double tap on the option that changed.
    driver.tap(second.x - 20, second.y);
    EXPECT_EQ(choices.take(), Texts{});

    // Enabling can replace the caption in the same call, and the event then carries the new text.
    menu->enable(1, true, "Deux");
    driver.tap(second.x, second.y);
    EXPECT_EQ(choices.take(), (Texts{"MyMenu.selected 1 Deux"}));
}

TEST_F(Menus, NewOptionsForgetTheHighlightedOne)
{
    auto list = menu->menu();
    tapControl();
    const Point last = option(2);
    driver.move(last.x, last.y);
    ASSERT_EQ(list->index(), 2);
    menu->options({"Only"});
    EXPECT_EQ(list->index(), -1);
    EXPECT_EQ(list->noptions(), 1);
    // The pointer is still where the third option was. With the old index kept, this release would
    // choose an option that no longer exists.
    driver.up(last.x, last.y);
    EXPECT_EQ(choices.take(), Texts{});
}

TEST_F(Menus, UpdateAndEnableChangeTheControlItself)
{
    menu->update(std::nullopt);
    EXPECT_EQ(menu->text(), "----");
    menu->update("Week 3");
    EXPECT_EQ(menu->text(), "Week 3");
    // Index -1 addresses the control instead of an option, and disabling it hides it.
    menu->enable(-1, false);
    EXPECT_FALSE(menu->visible());
    menu->enable(-1, true);
    EXPECT_TRUE(menu->visible());
}

TEST_F(Menus, TheCaptionIsTheInitialTextOrElseTheFirstOption)
{
    EXPECT_EQ(make<MyTextMenu>(driver.stage(), 0, 0, std::vector<std::string>{"A"}, "Start")->text(), "Start");
    EXPECT_EQ(make<MyTextMenu>(driver.stage(), 0, 0, std::vector<std::string>{"A"})->text(), "A");
    EXPECT_EQ(make<MyTextMenu>(driver.stage(), 0, 0)->text(), "");
}

TEST(MenuBackground, FitsItsOptionsAndAnEmptyListStillPaintsItsMargins)
{
    Driver driver;
    auto empty = make<MyMenu>(std::vector<std::string>{});
    driver.stage()->addChild(empty);
    // With no options only the margins remain: 30 across, and 4 above plus 4 below.
    EXPECT_NEAR(empty->getBounds(empty).width, 30, 1);
    EXPECT_NEAR(empty->getBounds(empty).height, 8, 1);
    driver.move(5, 5);
    EXPECT_EQ(empty->index(), -1);

    auto none = make<MyMenu>();
    // A list that was never given options has painted nothing, unlike one given an empty list.
    EXPECT_TRUE(none->getBounds(none).empty());

    none->options({"Short", "A longer option"});
    const auto& labels = none->labels();
    // The second row starts at 4 + 24 = 28. The text starts 18 from the left, which leaves 12 of
    // the 30 for the right side.
    EXPECT_EQ(positionOf(labels[1]), (Point{18, 28}));
    EXPECT_NEAR(none->getBounds(none).width, labels[1]->width() + 30, 1);
    EXPECT_NEAR(none->getBounds(none).height, 28 + labels[1]->height() + 4, 1);
}

TEST(MenuReach, AMenuNearTheStagesEdgeMovesToStayReachable)
{
    Driver driver{"<vertical/>"};
    std::vector<std::string> many(40, "Option");
    auto list = make<MyMenu>(many);
    driver.stage()->addChild(list);
    driver.move(20, 6);
    // Forty rows of 24 are taller than the stage. With the pointer 6 from the top the list moves
    // down to 16 - 6 = 10, so its first rows come within reach.
    EXPECT_EQ(list->y(), 10);

    list->y(0);
    driver.move(20, 636);
    // The pointer is 4 above the stage's bottom, so the list ends 16 - 4 = 12 above it, at 628.
    EXPECT_EQ(list->y(), 640 - list->height() - (636 - 640) - 16);
}

TEST_F(Menus, AHintAppearsAfterItsDelayAndLeavingCancelsIt)
{
    auto hinted = make<MyTextMenu>(driver.stage(), 200, 300, std::vector<std::string>{"A"}, "", "Pick one");
    driver.move(205, 305);
    driver.wait(501);
    EXPECT_THAT(driver.texts(), testing::Contains("Pick one"));
    driver.move(100, 500);
    EXPECT_THAT(driver.texts(), testing::Not(testing::Contains("Pick one")));
}

TEST_F(Menus, ADestroyedControlTakesItsOpenMenuAwayAndReportsNothingMore)
{
    tapControl();
    // Starts the closing delay, so the control is destroyed while that timer is pending. The list
    // must vanish at once and the timer must not report later.
    driver.tap(300, 500);
    reports.take();
    menu->destructor();
    EXPECT_FALSE(menuShown());
    driver.wait(500);
    EXPECT_EQ(reports.take(), Texts{});
}

}  // namespace

}  // namespace widgets
