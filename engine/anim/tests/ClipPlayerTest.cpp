/*
 * Drives clip players by hand-fed time steps and reads back what they wrote and which events they
 * passed. The clips fade alpha from 0 to 1, so the expected alpha is the elapsed share of the
 * clip, and events at its start, middle and end show which points a step crossed. Update moves
 * time and passes events; Sample only applies the pose of a state whose time the test has set.
 */
#include "engine/anim/ClipPlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/tests/RecordingTarget.h"
#include "foundations/logging/KVTLogger.h"

using Engine::Anim::AnimationClip;
using Engine::Anim::AnimationCurve;
using Engine::Anim::AnimationEvent;
using Engine::Anim::AnimProperty;
using Engine::Anim::ClipPlayer;
using Engine::Anim::ClipWrap;
using Engine::Anim::Testing::RecordingTarget;
using KVT::Common::KVTLogger;

namespace {

// Alpha from 0 to 1 over `length` seconds, with events "start", "mid" and "end".
std::shared_ptr<AnimationClip> Fade(const char* name, ClipWrap wrap, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    clip->AddTrack("", AnimProperty::Alpha, {AnimationCurve::Linear(0, 0, length, 1)});
    clip->AddEvent({0.0f, "start"});
    clip->AddEvent({length / 2, "mid"});
    clip->AddEvent({length, "end"});
    return clip;
}

}  // namespace

TEST(ClipPlayer, PlaysByNameAndAClipThatPlaysOnceStopsAtItsEnd) {
    ClipPlayer player;
    RecordingTarget target;
    std::vector<std::string> events;
    player.SetEventHandler([&](const AnimationEvent& e) { events.push_back(e.name); });
    player.AddClip(Fade("in", ClipWrap::Once));
    player.AddClip(Fade("pulse", ClipWrap::Loop), "beat");
    EXPECT_EQ(player.ClipCount(), 2u);
    EXPECT_FALSE(player.Play("pulse"));  // known by the name it was added under
    EXPECT_FALSE(player.Play());         // no default clip

    ASSERT_TRUE(player.Play("in"));
    EXPECT_TRUE(player.IsPlaying("in"));
    // The event at time 0 belongs to the first step, so "start" arrives here; 0.25 is still short
    // of "mid" at 0.5.
    player.Update(0.25f, target);
    EXPECT_FLOAT_EQ(target.floats[AnimProperty::Alpha], 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // This step reaches 0.75 and passes "mid"; the next would reach 1.25, so alpha holds at 1 and
    // "end" arrives once.
    player.Update(0.5f, target);
    player.Update(0.5f, target);
    EXPECT_FLOAT_EQ(target.floats[AnimProperty::Alpha], 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "mid", "end"}));
    EXPECT_FALSE(player.IsPlaying());
    // The state can still be found after the stop and keeps its time at the end instead of going
    // back to 0.
    EXPECT_FLOAT_EQ(player.FindState("in")->NormalizedTime(), 1.0f);
    player.Update(1.0f, target);
    EXPECT_EQ(events.size(), 3u);

    // Playing another stops this one; a loop plays on and passes its events again.
    events.clear();
    player.Play("in");
    player.Play("beat");
    EXPECT_FALSE(player.IsPlaying("in"));
    // One step of 1.25 s runs through the 1 s loop and 0.25 s into the next pass, hence the second
    // "start" and alpha 0.25. "in" got no step of its own, so the events all come from "beat".
    player.Update(1.25f, target);
    EXPECT_FLOAT_EQ(target.floats[AnimProperty::Alpha], 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "mid", "end", "start"}));
    EXPECT_TRUE(player.IsPlaying("beat"));
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(ClipPlayer, SampleAppliesAStateAtASetNormalizedTimeWithoutEvents) {
    ClipPlayer player;
    RecordingTarget target;
    int events = 0;
    player.SetEventHandler([&](const AnimationEvent&) { ++events; });
    auto clip = Fade("show", ClipWrap::Once, 2.0f);
    player.SetDefaultClip(clip);
    EXPECT_EQ(player.ClipCount(), 1u);
    ClipPlayer::State* state = player.FindState("show");
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->Length(), 2.0f);

    // The way a tween drives a clip: enable, weight 1, a (not clamped) time, sample, disable.
    for (float t : {0.25f, 0.5f, 1.5f, -0.5f}) {
        state->enabled = true;
        state->weight = 1.0f;
        // The state keeps the raw time while the curve holds its end values: 1.5 reads back as 1.5
        // but gives alpha 1, and -0.5 gives alpha 0.
        state->SetNormalizedTime(t);
        EXPECT_FLOAT_EQ(state->NormalizedTime(), t);
        player.Sample(target);
        state->enabled = false;
        EXPECT_FLOAT_EQ(target.floats[AnimProperty::Alpha], std::clamp(t, 0.0f, 1.0f));
    }
    // Disabled or weightless states write nothing.
    const int writes = target.writes;
    player.Sample(target);
    state->enabled = true;
    state->weight = 0.0f;
    player.Sample(target);
    EXPECT_EQ(target.writes, writes);
    EXPECT_EQ(events, 0);

    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(player.IsPlaying("show"));
}

TEST(ClipPlayer, EventHandlersMayThrowOrChangeThePlayer) {
    ClipPlayer player;
    RecordingTarget target;
    std::vector<std::string> logged;
    auto l = KVTLogger::AddExceptionListener(
        [&](const KVTLogger::QVException& e) { logged.push_back(e.Message); });
    std::vector<std::string> events;
    player.SetEventHandler([&](const AnimationEvent& e) {
        events.push_back(e.name);
        if (e.name == "start") throw std::runtime_error("event broke");
        if (e.name == "mid") player.RemoveClip("in");  // the clip stays alive for the batch
    });
    player.AddClip(Fade("in", ClipWrap::Once));
    player.Play("in");
    // A single 2 s step passes all three events of the 1 s clip. "end" must still arrive after
    // "start" has thrown and "mid" has removed the clip being played.
    player.Update(2.0f, target);
    // The listener refers to the local list of messages, so it must be gone before the test
    // returns.
    KVTLogger::RemoveExceptionListener(l);

    EXPECT_EQ(events, (std::vector<std::string>{"start", "mid", "end"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("event broke"), std::string::npos);
    EXPECT_EQ(player.ClipCount(), 0u);
}
