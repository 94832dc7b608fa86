/*
 * Tests a clip without a player: sampling its tracks into targets, mapping playing time by wrap
 * mode, and reporting the events between two playing times. The sampling test reads back what a
 * recording target was given under each path. The event test joins the names it meets into one
 * string, so a single comparison checks which events were raised, how often and in what order.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include "engine/anim/tests/RecordingTarget.h"

using Engine::Color;
using Engine::Vector3;
using Engine::Anim::AnimationClip;
using Engine::Anim::AnimationCurve;
using Engine::Anim::AnimationEvent;
using Engine::Anim::AnimProperty;
using Engine::Anim::ClipWrap;
using Engine::Anim::Testing::RecordingTarget;

namespace {

// Runs straight from one value at 0 s to the other at 2 s, so a sample at 1 s is their mean:
// Line(0, -10) gives -5.
AnimationCurve Line(float from, float to) {
    return AnimationCurve::Linear(0, from, 2, to);
}

// Names of the events passed from `from` to `to`, joined.
std::string Passed(const AnimationClip& clip, float from, float to, bool includeFrom = false) {
    std::string out;
    clip.ForEachEventBetween(from, to, includeFrom,
                             [&](const AnimationEvent& e) { out += e.name; });
    return out;
}

}  // namespace

TEST(AnimationClip, SamplesEveryTrackIntoItsTarget) {
    AnimationClip clip("show");
    ASSERT_TRUE(
        clip.AddTrack("", AnimProperty::LocalPosition, {Line(0, 10), Line(0, -10), Line(5, 5)}));
    ASSERT_TRUE(
        clip.AddTrack("", AnimProperty::LocalEulerAngles, {Line(0, 0), Line(0, 0), Line(0, 90)}));
    ASSERT_TRUE(clip.AddTrack("panel", AnimProperty::SizeDelta, {Line(100, 200), Line(50, 50)}));
    ASSERT_TRUE(clip.AddTrack("panel/title", AnimProperty::Alpha, {Line(0, 1)}));
    ASSERT_TRUE(clip.AddTrack("panel/title", AnimProperty::Color,
                              {Line(1, 0), Line(1, 0), Line(1, 1), Line(1, 1)}));
    // No child of this name is set up below. The track is accepted, but sampling has to skip it
    // without disturbing the others.
    ASSERT_TRUE(clip.AddTrack("gone", AnimProperty::Alpha, {Line(0, 1)}));
    // A track needs one curve per component of its property.
    EXPECT_FALSE(clip.AddTrack("", AnimProperty::LocalScale, {Line(0, 1), Line(0, 1)}));
    EXPECT_FALSE(clip.AddTrack("", AnimProperty::Alpha, {}));
    // The two refused tracks leave nothing behind, so six of the eight calls count.
    EXPECT_EQ(clip.Tracks().size(), 6u);
    EXPECT_FLOAT_EQ(clip.Length(), 2);

    RecordingTarget root;
    RecordingTarget& panel = root.Child("panel");
    RecordingTarget& title = root.Child("panel/title");
    clip.Sample(1.0f, root);
    EXPECT_EQ(root.vectors[AnimProperty::LocalPosition], (Vector3{5, -5, 5}));
    EXPECT_EQ(root.vectors[AnimProperty::LocalEulerAngles], (Vector3{0, 0, 45}));
    // A property of two components arrives as a vector whose z is 0; the width is half-way from
    // 100 to 200.
    EXPECT_EQ(panel.vectors[AnimProperty::SizeDelta], (Vector3{150, 50, 0}));
    EXPECT_FLOAT_EQ(title.floats[AnimProperty::Alpha], 0.5f);
    EXPECT_TRUE(Color::Approximately(title.colors[AnimProperty::Color], {0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(root.writes + panel.writes + title.writes, 5);  // "gone" has no target

    // Past the end a clip that plays once holds its last pose.
    clip.Sample(7.0f, root);
    EXPECT_EQ(root.vectors[AnimProperty::LocalPosition], (Vector3{10, -10, 5}));
}

TEST(AnimationClip, PlayingTimeMapsByWrapMode) {
    AnimationClip clip("c");
    clip.AddTrack("", AnimProperty::Alpha, {AnimationCurve::Linear(0, 0, 2, 1)});
    struct Case {
        ClipWrap wrap;
        float time;
        float local;
    };
    // The clip lasts 2 s. Loop takes 2.5 to 2.5 - 2 = 0.5, while PingPong is on its way back
    // there, at 4 - 2.5 = 1.5. A full round trip takes 4 s, so 4.5 is 0.5 again. At an exact end
    // the modes differ: Loop at 4 restarts at 0, PingPong at 2 stays on the turning point.
    const Case cases[] = {
        {ClipWrap::Once, 3, 2},           {ClipWrap::Once, -1, 0},
        {ClipWrap::ClampForever, 9, 2},   {ClipWrap::Loop, 2.5f, 0.5f},
        {ClipWrap::Loop, 4, 0},           {ClipWrap::PingPong, 2.5f, 1.5f},
        {ClipWrap::PingPong, 4.5f, 0.5f}, {ClipWrap::PingPong, 2, 2},
    };
    for (const Case& c : cases) {
        clip.SetWrap(c.wrap);
        EXPECT_FLOAT_EQ(clip.LocalTime(c.time), c.local)
            << static_cast<int>(c.wrap) << " " << c.time;
    }
    // A clip of no length has no period to wrap by, so any time maps to 0, here with PingPong
    // still set from the last case.
    clip.SetLength(0);
    EXPECT_EQ(clip.LocalTime(5), 0);
}

TEST(AnimationClip, EventsPassedOncePerRunInOrder) {
    AnimationClip clip("c", ClipWrap::Once);
    clip.SetLength(2);
    // Added out of time order, so the expected strings also prove that events are reported by time
    // and not by insertion.
    clip.AddEvent({1.5f, "B"});
    clip.AddEvent({0.0f, "S"});
    clip.AddEvent({0.5f, "A"});
    clip.AddEvent({2.0f, "E"});
    struct Case {
        ClipWrap wrap;
        float from, to;
        bool includeFrom;
        const char* expected;
    };
    // The start of a range is left out unless includeFrom is set, and its end is counted, so
    // joined frames raise an event once: 0.5 to 1.5 gives B but not A. For the loop from 1 to 4.6,
    // B comes at 1.5, E and S both at 2, A at 2.5, B at 3.5, E and S at 4 and A at 4.5.
    const Case cases[] = {
        {ClipWrap::Once, 0, 0.1f, false, ""},
        {ClipWrap::Once, 0, 0.1f, true, "S"},
        {ClipWrap::Once, 0.5f, 1.5f, false, "B"},
        {ClipWrap::Once, 0.4f, 9, false, "ABE"},
        {ClipWrap::Once, 1, 1, false, ""},
        {ClipWrap::Loop, 1, 4.6f, false, "BESABESA"},
        {ClipWrap::Loop, 1.9f, 2.1f, false, "ES"},
        // Ping-pong: forwards S A B E, backwards B A S, forwards A B E: each end once.
        {ClipWrap::PingPong, 0, 6, true, "SABEBASABE"},
        {ClipWrap::PingPong, 1.9f, 2.6f, false, "EB"},
        {ClipWrap::PingPong, 3.9f, 4.6f, false, "SA"},
        {ClipWrap::Loop, 3, 1, false, ""},  // backwards: nothing
    };
    for (const Case& c : cases) {
        clip.SetWrap(c.wrap);
        EXPECT_EQ(Passed(clip, c.from, c.to, c.includeFrom), c.expected)
            << static_cast<int>(c.wrap) << " " << c.from << ".." << c.to;
    }
    // A frame far longer than a looping clip stops after a bounded number of runs.
    clip.SetWrap(ClipWrap::Loop);
    // A million seconds would be 500,000 runs of this 2 s clip. At most 64 runs of four events may
    // be reported, which is 256 letters.
    EXPECT_LE(Passed(clip, 0, 1e6f).size(), 64u * 4u);
}
