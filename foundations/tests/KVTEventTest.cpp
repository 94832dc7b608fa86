/*
 * Pins the rules of the event type: who is called, in which order, and what happens when the set
 * of listeners changes or an owner disappears. Listeners append a short text to a shared list, so
 * one comparison checks order, arguments and skipped calls together. Engine warnings are gathered
 * beside it, because a dropped, repeated or empty listener is reported there and not by an
 * exception.
 */
#include "foundations/events/KVTEvent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/KVTEngineLog.h"

using KVT::Common::KVTDelegate;
using KVT::Common::KVTEvent;
using KVT::Common::KVTEventTarget;

namespace {

// A free function cannot capture the fixture, so it reaches the current test's list through this
// pointer, which is set only while a test runs.
std::vector<std::string>* g_calls = nullptr;
void FreeListener(int v) {
    g_calls->push_back("free" + std::to_string(v));
}

// Deriving from KVTEventTarget lets an event notice that the object is gone. The calls list is
// held by reference and belongs to the fixture, so it outlives the listener.
struct Listener : KVTEventTarget {
    explicit Listener(std::string n, std::vector<std::string>& c) : name(std::move(n)), calls(c) {}
    void OnValue(int v) { calls.push_back(name + std::to_string(v)); }
    void OnOther(int v) { calls.push_back(name + "-other" + std::to_string(v)); }
    std::string name;
    std::vector<std::string>& calls;
};

struct EventTest : ::testing::Test {
    void SetUp() override {
        g_calls = &calls;
        // The sink gets a view of the line, so emplace_back makes a string of its own from it.
        KVT::Platform::SetEngineWarningSink(
            [this](std::string_view l) { warnings.emplace_back(l); });
    }
    void TearDown() override {
        // The sink holds this fixture's address and must be removed before the fixture is
        // destroyed.
        KVT::Platform::SetEngineWarningSink({});
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
    std::vector<std::string> warnings;
};

const char* kDuplicate = "Unable to register event as listener was already added";

}  // namespace

TEST_F(EventTest, EmptyEventsDoNothingAndWriteNothing) {
    KVTEvent<int> never;
    never.Trigger(1);
    never -= KVTDelegate<int>(&FreeListener);
    never.ClearAll();

    KVTEvent<int> cleared;
    cleared += &FreeListener;
    cleared.ClearAll();
    cleared.Trigger(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(EventTest, SameListenerTwiceIsKeptOnceWithOneWarning) {
    Listener a("a", calls);
    // Kept in a variable because a callable is recognised only through copies of one delegate.
    // Writing the same lambda twice would make two listeners.
    auto lambda = KVTDelegate<int>([&](int v) { calls.push_back("l" + std::to_string(v)); });
    KVTEvent<int> ev;
    // Each pair is one listener: the same member of the same object, the same
    // free function, copies of one callable delegate.
    ev += {&a, &Listener::OnValue};
    ev += {&a, &Listener::OnValue};
    ev += &FreeListener;
    ev += &FreeListener;
    ev += lambda;
    ev += lambda;
    // Different function on the same object, or a fresh callable: new listeners.
    ev += {&a, &Listener::OnOther};
    EXPECT_EQ(warnings, (std::vector<std::string>(3, kDuplicate)));

    ev.Trigger(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "free1", "l1", "a-other1"}));

    // One unsubscription removes each.
    calls.clear();
    ev -= {&a, &Listener::OnValue};
    ev -= &FreeListener;
    ev -= lambda;
    ev.Trigger(2);
    EXPECT_EQ(calls, std::vector<std::string>{"a-other2"});
}

TEST_F(EventTest, ChangesDuringATriggerFollowTheSnapshotRules) {
    KVTEvent<> ev;
    KVTDelegate<> late([&] { calls.push_back("late"); });
    KVTDelegate<> added([&] { calls.push_back("added"); });
    // In the first call late is still waiting for its turn, so its removal takes effect at once,
    // while added has to wait. In the second call removing late again is silent.
    ev += [&] {
        calls.push_back("first");
        ev -= late;   // removed before its turn: skipped in this call
        ev += added;  // joins the next call
    };
    ev += late;
    ev.Trigger();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    ev.Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    // Only the second call's repeated subscription of `added` warns.
    EXPECT_EQ(warnings, std::vector<std::string>{kDuplicate});
}

TEST_F(EventTest, NestedTriggerRunsAllAndOuterGoesOnFromItsNextPosition) {
    KVTEvent<int> ev;
    ev += [&](int d) { calls.push_back("A" + std::to_string(d)); };
    ev += [&](int d) {
        calls.push_back("B" + std::to_string(d));
        // The depth check ends the nesting: only the outer call with 0 triggers again.
        if (d == 0) ev.Trigger(1);
    };
    ev += [&](int d) { calls.push_back("C" + std::to_string(d)); };
    ev.Trigger(0);
    // The inner call runs A1, B1 and C1 to the end while B0 is still active; then the outer call
    // resumes with C0.
    EXPECT_EQ(calls, (std::vector<std::string>{"A0", "B0", "A1", "B1", "C1", "C0"}));
}

TEST_F(EventTest, ListenerOfAGoneOwnerIsDroppedWhileFreeOnesStillRun) {
    KVTEvent<int> ev;
    auto member = std::make_unique<Listener>("m", calls);
    auto owner = std::make_unique<Listener>("o", calls);
    ev += {member.get(), &Listener::OnValue};
    // A lambda has no object of its own to watch, so it is tied to owner and falls silent with it.
    // The plain lambda below has no owner and keeps running.
    ev += KVTDelegate<int>(*owner, [&](int v) { calls.push_back("owned" + std::to_string(v)); });
    ev += &FreeListener;
    ev += [&](int v) { calls.push_back("lambda" + std::to_string(v)); };
    member.reset();
    owner.reset();

    ev.Trigger(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"free1", "lambda1"}));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("unsubscribe"), std::string::npos);

    // Dropped for good: the next trigger warns no more.
    calls.clear();
    ev.Trigger(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"free2", "lambda2"}));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(EventTest, CopiedTargetHasALifetimeOfItsOwn) {
    KVTEvent<int> ev;
    Listener original("orig", calls);
    {
        // The copy must not share the original's lifetime mark. If it did, the event would take
        // the destroyed copy for alive as long as the original exists.
        Listener copy = original;
        copy.name = "copy";
        ev += {&copy, &Listener::OnValue};
    }
    ev += {&original, &Listener::OnValue};
    ev.Trigger(5);
    EXPECT_EQ(calls, std::vector<std::string>{"orig5"});
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(EventTest, EmptyListenerWarnsWithItsPosition) {
    KVTEvent<int> ev;
    ev += &FreeListener;
    // An empty delegate is accepted when added and reported only when triggered. Positions count
    // from 0, so the second listener is [1].
    ev += KVTDelegate<int>();
    ev.Trigger(3);
    EXPECT_EQ(calls, std::vector<std::string>{"free3"});
    EXPECT_EQ(warnings, std::vector<std::string>{"Invoking event with a null delegate [1]"});
}

TEST_F(EventTest, ListenerExceptionLeavesTriggerAndSkipsTheRest) {
    KVTEvent<> ev;
    ev += [] { throw std::runtime_error("listener failed"); };
    ev += [&] { calls.push_back("after"); };
    // Trigger does not catch what a listener throws: the caller gets the exception, and later
    // listeners miss this call.
    EXPECT_THROW(ev.Trigger(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, ArgumentsOfEachArityArePassed) {
    struct Thing {
        int id;
    } thing{7};
    enum class Side { Left = -1, Right = 1 };
    KVTEvent<bool, bool> two;
    KVTEvent<Thing*, Side, float> three;
    two += [&](bool a, bool b) { calls.push_back(std::to_string(a) + std::to_string(b)); };
    three += [&](Thing* t, Side s, float f) {
        calls.push_back(std::to_string(t->id) + std::to_string(static_cast<int>(s)) +
                        std::to_string(static_cast<int>(f * 10)));
    };
    two.Trigger(true, false);
    three.Trigger(&thing, Side::Left, 2.5f);
    // The bools print as 1 and 0. The second text joins 7, the enum's -1 and 2.5 * 10 = 25 into
    // "7-125".
    EXPECT_EQ(calls, (std::vector<std::string>{"10", "7-125"}));
}

TEST_F(EventTest, ListenerThatDestroysTheEventsOwnerLeavesTheRestOfTheCallIntact) {
    // A view whose own listener deletes it when it is dismissed. The view lives
    // in storage that is scribbled over once it is destroyed, so any later use of
    // its event's memory goes wrong at once.
    struct View {
        KVTEvent<int> onDismissed;
    };
    // Raw storage on the stack stays valid after the view is destroyed, so it can be overwritten
    // without touching freed memory. The view is built in it by placement new, and the listener
    // calls the destructor by hand.
    alignas(View) unsigned char storage[sizeof(View)];
    View* view = new (storage) View;
    view->onDismissed += [&](int v) { calls.push_back("before" + std::to_string(v)); };
    view->onDismissed += [&](int) {
        calls.push_back("delete");
        // This ends the event whose listener is running. The next line still uses a captured
        // reference, so Trigger has to keep the delegate itself alive until it returns.
        view->~View();
        std::memset(storage, 0xA5, sizeof storage);
    };
    view->onDismissed += [&](int v) { calls.push_back("after" + std::to_string(v)); };
    view->onDismissed.Trigger(4);
    // "after4" shows that the rest of the call runs from data held outside the event, which no
    // longer exists by then.
    EXPECT_EQ(calls, (std::vector<std::string>{"before4", "delete", "after4"}));
    EXPECT_TRUE(warnings.empty());
}
