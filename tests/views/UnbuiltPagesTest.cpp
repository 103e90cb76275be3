#include "views/Screens.h"

#include "views/filters/FilterPages.h"
#include "views/messages/ForumInput.h"
#include "views/messages/Thread.h"
#include "views/scoring/LiveScoring.h"

namespace views {
namespace {

class UnbuiltPages : public Screens {};

// Tab changes, the back key and the controller's reads reach these before their pages first render.
TEST_F(UnbuiltPages, DoNothingAndGiveNothingBeforeTheirPagesExist)
{
    open();
    for (auto construct : {FilterPages::construct, ForumInput::construct, Thread::construct, LiveScoring::construct})
        construct(_screen);

    FilterPages::clear();
    Thread::positionPageButtons();
    EXPECT_EQ(FilterPages::parametersGrouped("claimDropConfirm"), "");
    EXPECT_EQ(FilterPages::parameters("players"), "");
    EXPECT_EQ(ForumInput::content(), "");
    EXPECT_EQ(ForumInput::contentLine(), "");
    EXPECT_EQ(LiveScoring::teamId(), "");
    EXPECT_EQ(LiveScoring::matchId(), "");
    EXPECT_EQ(LiveScoring::code(), "");
    EXPECT_FALSE(FilterPages::goBack());
}

}  // namespace
}  // namespace views
