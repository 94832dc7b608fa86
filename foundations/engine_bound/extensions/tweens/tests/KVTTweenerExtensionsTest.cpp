// Alpha fades of groups and images through the tween engine.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/extensions/tweens/KVTTweenerExtensions.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace {

using namespace KVT::Extensions::KVTTweenerExtensions;

// Members are built in this order and destroyed in reverse: the log capture is there before the
// manager and world and outlasts both.
struct FadeFixture {
    KVT::Testing::LogCapture log;
    KVT::UI::KVTTweenManager manager;
    Engine::World world{[] {
        Engine::WorldSettings s;
        s.resourceRoot = "no-resources";
        s.filesFolder = "no-files";
        return s;
    }()};
    Engine::Object& object = world.CreateObject("Panel");
    // Drives the tweens by hand in steps of 0.1, so no real time passes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) manager.DoUpdate({0.1f, 0.1f});
    }
};

TEST(FadeTo, ZeroDurationSetsTheAlphaAndCompletesOnceAtOnce) {
    FadeFixture fx;
    auto& group = fx.object.Add<Engine::UI::CanvasGroup>();
    int done = 0;
    FadeTo(&group, 0.25f, true, 0.0f, 0.0f, Easing::Linear, [&] { ++done; });
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_EQ(done, 1);
    // The cast picks the group overload, as a bare nullptr would fit both. The count staying at 1
    // shows that a missing target does not call back.
    FadeTo(static_cast<Engine::UI::CanvasGroup*>(nullptr), 1.0f, true, 1.0f, 0.0f, Easing::Linear,
           [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST(FadeTo, GroupsAndImagesReachTheTargetAlphaThroughTheTweenEngine) {
    FadeFixture fx;
    auto& group = fx.object.Add<Engine::UI::CanvasGroup>();
    fx.object.Add<Engine::UI::RectTransform>();
    auto& image = fx.object.Add<Engine::UI::Image>();
    int done = 0;
    FadeTo(&group, 0.0f, true, 0.4f, 0.0f, Easing::Linear, [&] { ++done; });
    FadeTo(&image, 0.0f, true, 0.4f, 0.0f, Easing::Linear, [&] { ++done; });
    // The first frame only starts the tweens; the next two add 0.2 of the 0.4 duration, which puts
    // the linear factor at 0.5.
    fx.Frames(3);  // start, then half way
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5f);
    // Factors 0.25 and 0.5 take the image from 1 to 0.75 and then 0.375, below the group's 0.5.
    EXPECT_LT(image.GetColor().a, 0.5f);  // each step starts from the last one
    // Two more frames fill the duration; the other two show that completion is not reported again.
    fx.Frames(4);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
    EXPECT_EQ(done, 2);
}

}  // namespace
