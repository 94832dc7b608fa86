// The step that announces a newly collected winning animation: the popup
// shows for the name and goes after four seconds, the step calls back once;
// a cancel dismisses the popup and calls back only when asked; it may be
// skipped only after the collection's prompt was seen, never auto-skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/timers/KVTTimerManager.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "game/results/KVTCollectWinningAnimationSequence.h"

namespace ResultsTest {
namespace {

using KVT::UI::KVTCollectWinningAnimationSequence;

struct CollectStep : testing::Test {
    KVT::Timer::KVTTimerManager timers;
    KVT::Common::KVTWinningAnimations collection;
    std::vector<std::string> popup;
    int completions = 0;

    KVT::UI::KVTWinAnimationCollectionPopup Popup() {
        return {[this](const std::string& name) { popup.push_back("show " + name); },
                [this] { popup.push_back("dismiss"); }};
    }
    void Seconds(float s) {
        for (float t = 0; t < s; t += 0.1f) timers.DoUpdate({0.1f, 0.1f});
    }
};

TEST_F(CollectStep, ShowsThePopupForFourSecondsAndCallsBackOnce) {
    KVTCollectWinningAnimationSequence step("Spider", &collection, Popup());
    EXPECT_FLOAT_EQ(step.GetDuration(), 4.0f);
    step.StartSequence([this] { ++completions; });
    EXPECT_EQ(popup, (std::vector<std::string>{"show Spider"}));
    EXPECT_TRUE(step.running());
    Seconds(3.8f);
    EXPECT_EQ(completions, 0);
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(step.running());
    EXPECT_EQ(popup, (std::vector<std::string>{"show Spider", "dismiss"}));
    Seconds(5);
    step.CancelSequence(true, true);
    EXPECT_EQ(completions, 1) << "the callback was taken when the step ended";
}

TEST_F(CollectStep, CancelStopsTheCountdownAndCallsBackOnlyWhenAsked) {
    for (const bool performCallback : {false, true}) {
        SCOPED_TRACE(performCallback);
        completions = 0;
        popup.clear();
        KVTCollectWinningAnimationSequence step("Flag", &collection, Popup());
        step.StartSequence([this] { ++completions; });
        Seconds(1);
        step.CancelSequence(performCallback, true);
        EXPECT_FALSE(step.running());
        EXPECT_EQ(completions, performCallback ? 1 : 0);
        EXPECT_EQ(popup.back(), "dismiss");
        Seconds(5);
        EXPECT_EQ(completions, performCallback ? 1 : 0) << "the countdown is gone";
    }
    // Cancelling a step that never started is harmless.
    KVTCollectWinningAnimationSequence idle("Flag", nullptr, {});
    idle.CancelSequence(true, true);
    EXPECT_FALSE(idle.running());
}

TEST_F(CollectStep, SkippableOnlyOnceThePromptWasSeen) {
    KVTCollectWinningAnimationSequence step("Flag", &collection, Popup());
    EXPECT_FALSE(step.canBeSkipped());
    collection.hasShownWinningAnimationCollectionNewFeaturePrompt = true;
    EXPECT_TRUE(step.canBeSkipped());
    EXPECT_FALSE(step.canBeAutoSkipped());
    EXPECT_FALSE(KVTCollectWinningAnimationSequence("Flag", nullptr, {}).canBeSkipped());
}

}  // namespace
}  // namespace ResultsTest
