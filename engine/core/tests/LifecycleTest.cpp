/*
 * Drives a World frame by frame and compares the lines that Probe components note in a Journal
 * with the expected callback order. Take hands over the lines noted so far and empties the
 * Journal, so each expectation covers only what happened since the previous one. Later tests cover
 * inactive objects, components added in mid-frame, callbacks that throw, and the frame clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestSupport.h"

using namespace Engine;
using namespace EngineTest;
using Lines = std::vector<std::string>;

TEST(LifecycleTest, CallbacksRunInOrderOverAComponentsLife) {
    Journal j;  // outlives the world, whose teardown still notes callbacks
    World world(TestSettings());
    Object& o = world.CreateObject("card");
    Probe& p = o.Add<Probe>("A", &j);
    // Both callbacks run inside Add, before any frame; start waits for the next RunFrame.
    EXPECT_EQ(j.Take(), (Lines{"A created", "A enabled"}));

    world.RunFrame(0.016);
    EXPECT_EQ(j.Take(), (Lines{"A start", "A frame", "A end"}));
    world.RunFrame(0.016);
    EXPECT_EQ(j.Take(), (Lines{"A frame", "A end"}));

    p.SetEnabled(false);
    world.RunFrame(0.016);
    p.SetEnabled(true);
    world.RunFrame(0.016);
    // The frame run while disabled notes nothing, and enabling again does not bring a second
    // start.
    EXPECT_EQ(j.Take(), (Lines{"A disabled", "A enabled", "A frame", "A end"}));

    world.SendPause(true);
    world.SendPause(false);
    world.SendFocus(false);
    world.SendFocus(true);
    world.SendQuit();
    EXPECT_EQ(j.Take(), (Lines{"A pause", "A resume", "A blur", "A focus", "A quit"}));

    Destroy(o);
    EXPECT_TRUE(o.GetHandle());
    world.RunFrame(0.016);
    // A destroy asked for between frames still leaves the component one full frame before its
    // teardown.
    EXPECT_EQ(j.Take(), (Lines{"A frame", "A end", "A disabled", "A destroyed"}));
}

TEST(LifecycleTest, ActivationFollowsTheHierarchy) {
    Journal j;  // outlives the world, whose teardown still notes callbacks
    World world(TestSettings());
    Object& parent = world.CreateObject("parent");
    Object& child = world.CreateObject("child", parent);
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_TRUE(child.IsActiveSelf());

    // Nothing runs on an inactive object, not even creation.
    child.Add<Probe>("C", &j);
    parent.Add<Probe>("P", &j);
    world.RunFrame(0.016);
    EXPECT_TRUE(j.Take().empty());

    parent.SetActive(true);
    // P comes first although C was added earlier: activation walks from parent to child, not in
    // order of addition.
    EXPECT_EQ(j.Take(), (Lines{"P created", "P enabled", "C created", "C enabled"}));
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    // While the child is switched off itself, turning the parent off and on leaves C silent. P is
    // enabled again but not created again.
    EXPECT_EQ(j.Take(), (Lines{"C disabled", "P disabled", "P enabled"}));

    // Moving under an inactive parent deactivates; a disabled component stays quiet.
    child.SetActive(true);
    child.Find<Probe>()->SetEnabled(false);
    Object& shelf = world.CreateObject("shelf");
    shelf.SetActive(false);
    parent.SetParent(&shelf);
    // The first two lines come from SetActive and SetEnabled on the child. The move under the
    // shelf adds only the last one, since C was already disabled.
    EXPECT_EQ(j.Take(), (Lines{"C enabled", "C disabled", "P disabled"}));
}

TEST(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNextOne) {
    Journal j;  // outlives the world, whose teardown still notes callbacks
    World world(TestSettings());
    Object& o = world.CreateObject("spawner");
    Probe& spawner = o.Add<Probe>("S", &j);
    spawner.On("frame") = [&](Probe& self) {
        self.On("frame") = nullptr;
        world.CreateObject("late").Add<Probe>("L", &j);
    };
    j.Take();
    world.RunFrame(0.016);
    // L is created and enabled at once, inside S's frame callback, but gets no start, frame or end
    // line in this frame.
    EXPECT_EQ(j.Take(), (Lines{"S start", "S frame", "L created", "L enabled", "S end"}));
    world.RunFrame(0.016);
    EXPECT_EQ(j.Take(), (Lines{"L start", "S frame", "L frame", "S end", "L end"}));
}

TEST(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Journal j;  // outlives the world, whose teardown still notes callbacks
    World world(TestSettings());
    Object& o = world.CreateObject("faulty");
    Probe& bad = o.Add<Probe>("B", &j);
    world.CreateObject("fine").Add<Probe>("F", &j);
    bad.On("frame") = [](Probe&) { throw std::runtime_error("boom"); };
    bad.On("destroyed") = [](Probe&) { throw 42; };
    j.Take();

    world.RunFrame(0.016);
    world.RunFrame(0.016);
    // B keeps its frame line although its hook throws, and it stays enabled: its end callback and
    // the whole second frame still run.
    EXPECT_EQ(j.Take(), (Lines{"B start", "F start", "B frame", "F frame", "B end", "F end",
                               "B frame", "F frame", "B end", "F end"}));
    ASSERT_EQ(log.exceptions.size(), 2u);
    EXPECT_NE(log.exceptions[0].find("OnFrame of object \"faulty\""), std::string::npos)
        << log.exceptions[0];
    EXPECT_NE(log.exceptions[0].find("boom"), std::string::npos);

    // Not even a non-standard exception escapes, and destruction completes.
    Handle<Object> h = o;
    DestroyNow(o);
    EXPECT_FALSE(h);
    // Two from the two frames, and one from the int thrown by the destroyed hook.
    EXPECT_EQ(log.exceptions.size(), 3u);
}

TEST(LifecycleTest, FrameClockCountsFramesAndRealTime) {
    World world(TestSettings());
    EXPECT_EQ(world.Clock().FrameCount(), 0);
    world.RunFrame(0.25);
    world.RunFrame(-1.0);  // a clock that went backwards counts as no time
    world.RunFrame(0.5);
    // The negative step still counts as a frame but adds no time: 0.25 + 0 + 0.5 = 0.75 seconds
    // over three frames.
    EXPECT_EQ(world.Clock().FrameCount(), 3);
    EXPECT_DOUBLE_EQ(world.Clock().RealStep(), 0.5);
    EXPECT_DOUBLE_EQ(world.Clock().TimeSinceStart(), 0.75);
}
