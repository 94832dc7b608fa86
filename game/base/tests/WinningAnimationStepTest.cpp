// A card winning animation run as a step of the end-of-game queue: the step
// plays the animation it holds to its end and completes once, passes its
// time limit on, and reports the animation's kind, name and duration.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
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

// The animation holds the full frame rate from its start to its clean-up,
// whichever way it ends, and lets go of it should it go unfinished.
TEST_F(StepFixture, TheAnimationBlocksTheFrameRateLimiterOnlyWhileItPlays) {
    struct Blockers : KVT::Common::KVTIFrameRateLimiterBlockers {
        Blockers() { SetInstance(this); }
        ~Blockers() override { SetInstance(nullptr); }
        void AddFrameRateLimiterBlocker(std::function<bool()> b) override {
            blockers.push_back(std::move(b));
        }
        bool Blocked() const {
            for (const auto& b : blockers)
                if (b()) return true;
            return false;
        }
        std::vector<std::function<bool()>> blockers;
    } limiter;
    struct Case {
        const char* how;
        void (*end)(KVTWinningAnimationPathShape&);
    };
    const Case cases[] = {
        {"to its end", [](KVTWinningAnimationPathShape& a) { Advance(a, 30.0f); }},
        {"cancelled at once",
         [](KVTWinningAnimationPathShape& a) { a.CancelSequence(false, true); }},
    };
    for (const Case& c : cases) {
        auto animation = MakeAnimation();
        EXPECT_FALSE(limiter.Blocked()) << c.how;
        EXPECT_TRUE(animation->WinningAnimationFrameRateBlocker());
        animation->StartSequence({});
        EXPECT_TRUE(limiter.Blocked()) << c.how;
        c.end(*animation);
        EXPECT_FALSE(limiter.Blocked()) << c.how;
    }
    {
        auto unfinished = MakeAnimation();
        unfinished->StartSequence({});
        EXPECT_TRUE(limiter.Blocked());
    }
    EXPECT_FALSE(limiter.Blocked()) << "an animation gone unfinished lets go";
    EXPECT_EQ(limiter.blockers.size(), 1u) << "one blocker serves every animation";
}

}  // namespace
}  // namespace WinningTest
