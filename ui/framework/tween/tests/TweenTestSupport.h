/*
 * Steps a tween manager by hand, so a test decides how much time each frame takes. Recorder
 * returns a tweener that is not yet started; once the test starts it, its samples go into the
 * test's vector and can be compared frame by frame. Logged messages are captured alongside.
 */
#pragma once
// A tween manager with frame stepping, a generic tweener that records every
// sample, and a world for tweens of scene objects.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace UiFrameworkTest {

using KVT::UI::KVTGenericTweener;
using KVT::UI::KVTTweenerBase;
using KVT::UI::KVTTweenManager;
using Easing = KVTTweenerBase::TweenEasing;
using Style = KVTTweenerBase::PlayStyle;

struct Sample {
    float factor;
    bool finished;
};

struct TweenFixture {
    // Declared before the manager, so it is built first and destroyed last and covers the
    // manager's whole life.
    KVT::Testing::LogCapture log;
    KVTTweenManager manager;

    void Frame(float dt) { manager.DoUpdate(KVT::Common::KVTTimeVals(dt, dt)); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // A tweener whose samples land in `samples`.
    std::shared_ptr<KVTGenericTweener> Recorder(std::vector<Sample>& samples, float duration,
                                                float delay = 0.0f, Style style = Style::Once,
                                                Easing easing = Easing::Linear) {
        // The tweener keeps a reference to the vector, so the vector must outlive it.
        return std::make_shared<KVTGenericTweener>(
            [&samples](float f, bool done) {
                samples.push_back({f, done});
            },
            duration, delay, easing, KVTTweenerBase::OnTweenCompletedCallback{}, style);
    }
};

inline Engine::WorldSettings WorldSettingsForTests() {
    Engine::WorldSettings s;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    s.randomSeed = 1;
    return s;
}

}  // namespace UiFrameworkTest
