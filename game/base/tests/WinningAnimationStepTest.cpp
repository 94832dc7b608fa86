// A card winning animation run as a step of the end-of-game queue: the step
// plays the animation it holds to its end and completes once, passes its
// time limit on, and reports the animation's kind, name and duration.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/KVTWinningAnimationPath.h"
#include "game/base/winning/KVTWinningAnimationStep.h"

namespace WinningTest {
namespace {

struct StepFixture : ::testing::Test, AnimationTable {
    std::shared_ptr<KVTWinningAnimationPathShape> MakeAnimation() {
        auto a =
            std::make_shared<KVTWinningAnimationPathShape>(deck(), playfield, screen, card, 3, 1);
        // The test table's game counts as in progress: as a preview the
        // animation still shows and hides the cards.
        a->setDisplayingPreview(true);
        return a;
    }
    static bool Shown(const KVTCard* c) { return c->cardComponents.renderer()->IsEnabled(); }
};

TEST_F(StepFixture, TheStepPlaysItsAnimationToTheEndAndCompletesOnce) {
    auto animation = MakeAnimation();
    KVTWinningAnimationStep step(animation, "PathTriangle");
    EXPECT_EQ(step.sequenceKind(), KVTWinningSequenceKind::WinningAnimation);
    EXPECT_EQ(step.cachedAnimationName(), "PathTriangle");
    EXPECT_EQ(step.GetDuration(), animation->GetDuration());
    EXPECT_GT(step.GetDuration(), 0.0f);

    int completions = 0;
    step.StartSequence([&] { ++completions; });
    EXPECT_TRUE(Shown(deck()->myCards().front()));  // the animation shows the deck
    float t = 0.0f;
    const float step60 = 1.0f / 60.0f;
    while (completions == 0 && t < 30.0f) {
        step.DoUpdate(KVTTimeVals(step60, step60));
        t += step60;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_LT(t, 30.0f);
    Advance(*animation, 1.0f);
    EXPECT_EQ(completions, 1);
    for (const KVTCard* c : deck()->myCards()) EXPECT_FALSE(Shown(c));
}

TEST_F(StepFixture, ATimeLimitReachesTheAnimationAndEndsItEarly) {
    auto animation = MakeAnimation();
    KVTWinningAnimationStep step(animation, "PathTriangle");
    step.SetTimeLimit(0.5f);
    EXPECT_EQ(step.timeLimit, 0.5f);
    EXPECT_EQ(animation->timeLimit, 0.5f);
    int completions = 0;
    step.StartSequence([&] { ++completions; });
    Advance(*animation, 0.4f);
    EXPECT_EQ(completions, 0);
    Advance(*animation, 2.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace WinningTest
