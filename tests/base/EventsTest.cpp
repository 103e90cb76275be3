/*
 * Checks references and event dispatch on a small tree of one parent and one child. Each `Ear`
 * appends its letter to the shared `log`, so the final string shows which listeners ran and in
 * what order. Events travel from child to parent through `eventParent`, and only when they are
 * sent as bubbling.
 */
#include "base/EventDispatcher.h"
#include "base/Guard.h"
#include "support/Uncaught.h"

#include <gmock/gmock.h>

#include <type_traits>

namespace base {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Node : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent; }

    // Weak, so a child does not keep its parent alive; the fixture's references own both nodes.
    Weak<Node> parent;
};

struct Ear : Object {
    void construct(std::string* into, char letter)
    {
        log = into;
        mark = letter;
    }

    void hear() { *log += mark; }

    std::string* log = nullptr;
    char mark = 0;
};

class Events : public testing::Test {
protected:
    void SetUp() override { child->parent = parent; }

    // The caller has to hold the result, because a listener ends with its receiver.
    Ref<Ear> ear(char letter) { return make<Ear>(&log, letter); }

    std::string log;
    Ref<Node> parent = make<Node>();
    Ref<Node> child = make<Node>();
};

TEST(Ref, AnEmptyOrExpiredReferenceThrowsAndNamesItsType)
{
    // A raw pointer becomes an owner only when the code says so; a weak link takes one as it is.
    static_assert(!std::is_convertible_v<Node*, Ref<Node>> && std::is_constructible_v<Ref<Node>, Node*>);
    static_assert(std::is_convertible_v<Node*, Weak<Node>>);

    Ref<Node> node = make<Node>();
    const Weak<Node> watcher = node;
    EXPECT_EQ(watcher.get(), node.get());
    // A cast to an unrelated type gives an empty reference and does not throw.
    EXPECT_FALSE(node.as<Ear>());

    // This was the only owner, so the node dies here and the weak link expires.
    node = nullptr;
    EXPECT_FALSE(watcher);
    EXPECT_THROW(watcher->hasEventListener("x"), Error);
    try {
        node->hasEventListener("x");
        FAIL();
    } catch (const Error& error) {
        EXPECT_THAT(error.function(), HasSubstr("Node"));
    }
}

TEST_F(Events, ListenersRunByPriorityThenInOrderOnceEachAndEndWithTheirReceiver)
{
    Ref<Ear> a = ear('a'), b = ear('b'), c = ear('c'), p = ear('p');
    child->addEventListener("x", a.get(), &Ear::hear);
    child->addEventListener("x", b.get(), &Ear::hear);
    // Adding the same listener again has no effect: "a" appears once in the log and keeps its
    // place before "b".
    child->addEventListener("x", a.get(), &Ear::hear);
    child->addEventListener("x", c.get(), &Ear::hear, 1);
    parent->addEventListener("x", p.get(), &Ear::hear, 2);

    child->dispatchEvent("x");
    // "c" leads through its priority. "p" is absent despite its higher one, because this event
    // does not bubble; the exchange also empties the log for the second half.
    EXPECT_EQ(std::exchange(log, ""), "cab");

    b = nullptr;
    child->removeEventListener("x", c.get(), &Ear::hear);
    child->dispatchEvent(Event("x", Event::BUBBLES));
    // Priority ranks listeners within one object only: "p" has priority 2 but runs after "a",
    // since the child comes before its parent.
    EXPECT_EQ(log, "ap");
}

TEST_F(Events, ListenersAreFixedOnArrivalLessThoseRemovedMeanwhile)
{
    const Ref<Ear> removed = ear('r'), added = ear('a'), above = ear('p');
    // The child's listeners are settled when the event arrives there, so "a" comes too late and
    // "r" is dropped before its turn. The parent's are settled on arrival at the parent, so "p" is
    // still in time.
    child->addEventListener("x", [&] {
        child->removeEventListener("x", removed.get(), &Ear::hear);
        child->addEventListener("x", added.get(), &Ear::hear);
        parent->addEventListener("x", above.get(), &Ear::hear);
    });
    child->addEventListener("x", removed.get(), &Ear::hear);

    child->dispatchEvent(Event("x", Event::BUBBLES));
    EXPECT_EQ(log, "p");
}

TEST_F(Events, StoppingSparesTheSameObjectUnlessItIsImmediate)
{
    const Ref<Ear> same = ear('s'), above = ear('p');
    child->addEventListener("later", [](const Event& event) { event.stopPropagation(); });
    child->addEventListener("now", [](const Event& event) {
        event.stopImmediatePropagation();
        event.preventDefault();
    });
    for (const char* type : {"later", "now"}) {
        child->addEventListener(type, same.get(), &Ear::hear);
        parent->addEventListener(type, above.get(), &Ear::hear);
    }

    // For "later" the second listener on the child still runs and the parent's does not, which
    // gives the one "s". For "now" neither runs, and `preventDefault` turns the result into false.
    EXPECT_TRUE(child->dispatchEvent(Event("later", Event::BUBBLES)));
    EXPECT_FALSE(child->dispatchEvent(Event("now", Event::BUBBLES)));
    EXPECT_EQ(log, "s");
}

TEST_F(Events, ADispatchSurvivesAListenerThatThrowsOrFreesTheWholePath)
{
    support::ExpectedFailures failures;
    const Ref<Ear> above = ear('p');
    const Weak<Node> watcher = child;
    child->addEventListener("x", [] { throw Error("broken"); });
    // Drops the last outside owners of both nodes in mid-dispatch, so the dispatch itself has to
    // keep the path alive until it is done.
    child->addEventListener("x", [&] { child = parent = nullptr; });
    parent->addEventListener("x", above.get(), &Ear::hear);

    guarded([&] {
        child->dispatchEvent(Event("x", Event::BUBBLES));
        EXPECT_TRUE(watcher) << "the method that dispatched may still be running";
    });

    EXPECT_FALSE(watcher);
    // The parent's listener ran although one listener before it threw and another freed the tree.
    EXPECT_EQ(log, "p");
    EXPECT_THAT(failures.reports, ElementsAre(testing::AllOf(HasSubstr("broken"), HasSubstr("TestBody"))));
}

TEST_F(Events, AnEventPassedOnKeepsItsFirstTargetAfterwards)
{
    const Ref<Node> other = make<Node>();
    // Stopping the event on `other` must not stop the outer dispatch, which still has the parent
    // to reach.
    other->addEventListener("x", [](const Event& event) { event.stopPropagation(); });
    child->addEventListener("x", [&](const Event& event) { other->dispatchEvent(event); });
    // Runs after the event was passed on, and so would see `other` if the inner dispatch had left
    // its target behind.
    parent->addEventListener("x", [&](const Event& event) { log = event.target() == child ? "child" : "other"; });

    child->dispatchEvent(Event("x", Event::BUBBLES));
    EXPECT_EQ(log, "child");
}

}  // namespace
}  // namespace base
