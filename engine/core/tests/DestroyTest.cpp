/*
 * Checks deferred and immediate destruction through handles held across it and through the lines
 * that Probe components note in a Journal. Several tests destroy from inside a running callback,
 * where handles already test absent while the memory must last until the callback returns. The
 * Journal is declared before the World in each test, because the World's destructor still runs
 * callbacks that may write to it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace Engine;
using namespace EngineTest;
using Lines = std::vector<std::string>;

TEST(DestroyTest, DeferredDestroyWaitsForTheEndOfTheFrameThenHandlesTestAbsent) {
    Journal j;
    World world(TestSettings());
    Object& parent = world.CreateObject("parent");
    Object& child = world.CreateObject("child", parent);
    Probe& probe = child.Add<Probe>("C", &j);
    Handle<Object> hp = parent, hc = child;
    Handle<Probe> hprobe = probe;
    Handle<Component> asBase = hprobe;

    Destroy(parent);  // between frames: goes at the end of the next frame
    EXPECT_TRUE(parent.IsDestroyPending());
    EXPECT_TRUE(hp && hc && hprobe);
    world.RunFrame(0.016);
    // Only the parent was asked to go; the child, its component and the handle converted to the
    // base type must go absent along with it.
    for (bool alive : {hp.IsAlive(), hc.IsAlive(), hprobe.IsAlive(), asBase.IsAlive()})
        EXPECT_FALSE(alive);
    EXPECT_TRUE(hc == nullptr);
    EXPECT_EQ(hc.Get(), nullptr);
    EXPECT_THROW(hc->Name(), StaleHandleError);
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);

    // New items reuse the freed slots without reviving the old handles.
    for (int i = 0; i < 4; ++i) world.CreateObject("new");
    EXPECT_FALSE(hp || hc);
    Handle<Object> fresh = world.CreateObject("fresh");
    EXPECT_TRUE(fresh);
    // Equality must tell the two apart as well, even if the new object sits in the slot the old
    // handle named.
    EXPECT_FALSE(fresh == hp);
}

TEST(DestroyTest, DisabledTopDownThenDestroyedBottomUp) {
    Journal j;
    World world(TestSettings());
    Object& root = world.CreateObject("root");
    root.Add<Probe>("R1", &j);
    root.Add<Probe>("R2", &j);
    Object& a = world.CreateObject("a", root);
    a.Add<Probe>("A", &j);
    world.CreateObject("b", a).Add<Probe>("B", &j);
    // Drops the created and enabled lines, so the comparison below sees the teardown alone.
    j.Take();
    DestroyNow(root);
    // The destroyed lines are the disabled ones exactly reversed, also between components of one
    // object: R1 is disabled before R2 but destroyed after it.
    EXPECT_EQ(j.Take(), (Lines{"R1 disabled", "R2 disabled", "A disabled", "B disabled",
                               "B destroyed", "A destroyed", "R2 destroyed", "R1 destroyed"}));
}

TEST(DestroyTest, DestroyingDuringAFrameIsSafeAndStopsLaterUpdates) {
    Journal j;
    World world(TestSettings());
    Object& self = world.CreateObject("self");
    Object& victim = world.CreateObject("victim");
    Object& survivor = world.CreateObject("survivor");
    self.Add<Probe>("S", &j).On("frame") = [&](Probe& p) {
        DestroyNow(victim);         // later in this frame's update order
        DestroyNow(p.GetObject());  // its own object, from inside its callback
    };
    victim.Add<Probe>("V", &j);
    survivor.Add<Probe>("U", &j);
    Handle<Object> hs = self, hv = victim;
    j.Take();
    world.RunFrame(0.016);
    // Starts run for all components before the first frame callback, so V has a start line but no
    // frame line. S is torn down inside its own frame callback and therefore gets no end line,
    // while U goes through the frame undisturbed.
    EXPECT_EQ(j.Take(), (Lines{"S start", "V start", "U start", "S frame", "V disabled",
                               "V destroyed", "S disabled", "S destroyed", "U frame", "U end"}));
    EXPECT_FALSE(hs || hv);
    world.RunFrame(0.016);
    EXPECT_EQ(j.Take(), (Lines{"U frame", "U end"}));
}

TEST(DestroyTest, ACallbackThatDestroysAnAncestorMidTeardownIsSafe) {
    Journal j;
    World world(TestSettings());
    Object& top = world.CreateObject("top");
    Object& mid = world.CreateObject("mid", top);
    Object& leaf = world.CreateObject("leaf", mid);
    top.Add<Probe>("T", &j);
    leaf.Add<Probe>("L", &j).On("destroyed") = [&](Probe&) { DestroyNow(top); };
    Handle<Object> ht = top;
    j.Take();
    DestroyNow(mid);
    EXPECT_FALSE(ht);
    // L appears once for each step: the nested destroy of top begins while L's destroyed callback
    // is still running and must not run its callbacks again. When control returns to the outer
    // destroy of mid, nothing is left to note.
    EXPECT_EQ(j.Take(), (Lines{"L disabled", "L destroyed", "T disabled", "T destroyed"}));
}

TEST(DestroyTest, DestroyingAComponentLeavesItsObject) {
    Journal j;
    World world(TestSettings());
    Object& o = world.CreateObject("o");
    Probe& first = o.Add<Probe>("1", &j);
    Probe& second = o.Add<Probe>("2", &j);
    Handle<Probe> h1 = first, h2 = second;
    Destroy(first);
    DestroyNow(second);
    EXPECT_TRUE(h1);
    EXPECT_FALSE(h2);
    world.RunFrame(0.016);
    EXPECT_FALSE(h1);
    EXPECT_TRUE(o.GetHandle());
    EXPECT_EQ(o.Components().size(), 0u);
    EXPECT_EQ(o.Find<Probe>(), nullptr);
}

TEST(DestroyTest, NothingCanBeAttachedToADestroyedObjectStillInReach) {
    Journal j;
    World world(TestSettings());
    Object& o = world.CreateObject("o");
    // Shows that the callback got as far as its last line; without it, a callback that never ran
    // would let the test pass with its expectations unchecked.
    bool checked = false;
    o.Add<Probe>("P", &j).On("frame") = [&](Probe& p) {
        Object& self = p.GetObject();
        DestroyNow(self);  // its memory lives until this callback returns
        EXPECT_THROW(self.Add<Probe>(), std::logic_error);
        EXPECT_THROW(world.CreateObject("child", self), std::logic_error);
        EXPECT_THROW(world.Clone(self), std::logic_error);
        checked = true;
    };
    world.RunFrame(0.016);
    EXPECT_TRUE(checked);
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}
