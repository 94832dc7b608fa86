// The victory banner step on its view: the colour rule, the texts on every
// label of the header and subheader, the view shown for the banner's length
// and hidden after with one call back, and a cancel that never calls back.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ObjectTemplate.h"
#include "game/results/KVTVictoryAnimationSequence.h"
#include "game/results/tests/ResultsRenderSupport.h"

namespace ResultsTest {
namespace {

using KVT::UI::KVTVictoryAnimation;
using KVT::UI::KVTVictoryAnimationSequence;

TEST(VictoryBanner, BlueOnlyForARecordOutsideTheEventDeals) {
    using C = KVTVictoryAnimation::VictoryColor;
    EXPECT_EQ(KVTVictoryAnimationSequence::ColorFor(true, false), C::Blue);
    EXPECT_EQ(KVTVictoryAnimationSequence::ColorFor(true, true), C::Golden);
    EXPECT_EQ(KVTVictoryAnimationSequence::ColorFor(false, false), C::Golden);
    EXPECT_EQ(KVTVictoryAnimationSequence::ColorFor(false, true), C::Golden);
}

struct BannerFixture : ::testing::Test {
    RenderFixture fx{1280, 720};
    KVTVictoryAnimation* view = nullptr;
    void SetUp() override {
        auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>("results/KVTVictoryBanner");
        ASSERT_TRUE(t);
        view = fx.world.Instantiate(*t, fx.canvasObject)->Find<KVTVictoryAnimation>();
        ASSERT_NE(view, nullptr);
    }
};

TEST_F(BannerFixture, PlaysForItsLengthThenHidesAndCallsBackOnce) {
    KVTVictoryAnimationSequence step(*view, "Great Round!", "", true, false, {200, 80}, {100, 40});
    int calls = 0;
    step.StartSequence([&] { ++calls; });
    EXPECT_TRUE(view->GetObject().IsActiveSelf());
    EXPECT_EQ(view->headerLabel->GetText(), "Great Round!");
    EXPECT_EQ(view->headerBackLabel->GetText(), "Great Round!");
    EXPECT_EQ(view->headerShadowLabel->GetText(), "Great Round!");
    // The blue look: the text materials of the template, the shadow's own.
    ASSERT_NE(view->blueMaterial, nullptr);
    EXPECT_EQ(view->headerLabel->GetMaterial(), view->blueMaterial);
    EXPECT_EQ(view->headerBackLabel->GetMaterial(), view->blueBackMaterial);
    EXPECT_NE(view->headerShadowLabel->GetMaterial(), view->blueMaterial);
    EXPECT_EQ(view->blueMaterial->GetColor(Engine::Material::kColor).b, view->blueColor.b);
    EXPECT_FLOAT_EQ(view->headerLabel->MaxFontSize(), 200);
    EXPECT_TRUE(view->shineCircle->IsActiveSelf());
    EXPECT_FLOAT_EQ(step.GetDuration(), view->animationDuration);
    fx.Steps(40, 0.05f);  // 2 s of 2.5
    EXPECT_EQ(calls, 0);
    fx.Steps(12, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

// A view with its own banner clip plays that clip: the step lasts the
// clip's length and calls back once at its end.
TEST_F(BannerFixture, AViewWithABannerClipPlaysItForItsLength) {
    auto& clip = view->GetObject().Add<Engine::Anim::ClipAnimationComponent>();
    clip.playAutomatically = false;
    auto banner = std::make_shared<Engine::Anim::AnimationClip>("Banner");
    banner->SetLength(1.0f);
    clip.Player().SetDefaultClip(banner);
    view->victoryAnimation = Engine::Handle<Engine::Anim::ClipAnimationComponent>(&clip);
    KVTVictoryAnimationSequence step(*view, "Round Over", "", false, false, {200, 80}, {100, 40});
    EXPECT_FLOAT_EQ(step.GetDuration(), 1.0f);
    int calls = 0;
    step.StartSequence([&] { ++calls; });
    fx.Steps(18, 0.05f);
    EXPECT_EQ(calls, 0);
    fx.Steps(4, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

TEST_F(BannerFixture, CancelHidesWithoutCallingBack) {
    KVTVictoryAnimationSequence step(*view, "Round Over", "", false, false, {200, 80}, {100, 40});
    int calls = 0;
    step.StartSequence([&] { ++calls; });
    fx.Steps(5, 0.05f);
    step.CancelSequence(true, true);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
    fx.Steps(80, 0.05f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace ResultsTest
