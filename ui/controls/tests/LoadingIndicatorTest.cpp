// The loading indicator on its template: the blocker at once, the spinner
// after the delay, nested operations, stray stops, cancelling; and the
// countdown view's steps.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "ui/controls/loading/KVTCountdownView.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

// Loads the indicator from its template and records what it does. Visibility changes and the notes
// of ended operations go into the same journal, so a test can check their order relative to each
// other. The hooks and delegates capture this, so a fixture has to stay where it was built.
struct IndicatorFixture : ControlsFixture {
    KVTLoadingIndicator* indicator = nullptr;
    std::vector<std::string> journal;
    int blockers = 0;

    IndicatorFixture() {
        // The count after adding doubles as the returned id, and removal ignores the id it is
        // given. The number therefore tells how many blockers are held now, not how many were ever
        // added.
        host.addFrameRateBlocker = [this](KVTUIControlsHost::FrameRateBlocker) {
            ++blockers;
            return blockers;
        };
        host.removeFrameRateBlocker = [this](int) { --blockers; };
        auto t =
            world.GetResources().Load<Engine::ObjectTemplate>("ui/loading/KVTLoadingIndicator");
        indicator = world.Instantiate(*t, canvasObject)->Find<KVTLoadingIndicator>();
        indicator->setVisibilityDelegate = [this](bool shown) {
            journal.push_back(shown ? "shown" : "hidden");
        };
    }
    bool Blocking() const { return indicator->inputBlocker->IsActiveSelf(); }
    // Takes the text by value and copies it into the callback, because the callback runs long
    // after this call has returned.
    KVTLoadingIndicator::OnLoadingCancelled Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
};

TEST(LoadingIndicator, NestedOperationsShowAfterTheDelayAndHideWithTheLast) {
    IndicatorFixture fx;
    const unsigned first = fx.indicator->StartLoading(fx.Note("first ended"), 0.5f, true, false);
    const unsigned second = fx.indicator->StartLoading(fx.Note("second ended"), 0.5f, true, false);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_TRUE(fx.Blocking());
    EXPECT_EQ(fx.blockers, 1);
    // Eight frames fall short of the delay and eleven are past it. The gap leaves room for
    // rounding in the summed frame times.
    fx.Steps(8);
    EXPECT_TRUE(fx.journal.empty());
    fx.Steps(3);
    EXPECT_EQ(fx.journal, std::vector<std::string>{"shown"});
    fx.indicator->StopLoading(first);
    EXPECT_TRUE(fx.Blocking());
    fx.indicator->StopLoading(second);
    EXPECT_FALSE(fx.Blocking());
    EXPECT_EQ(fx.blockers, 0);
    // Stopping the first operation runs its callback at once but hides nothing, as the second
    // still runs. The last stop hides the indicator before it runs its own callback, hence
    // "hidden" ahead of "second ended".
    EXPECT_EQ(fx.journal,
              (std::vector<std::string>{"shown", "first ended", "hidden", "second ended"}));
    // Ids go on counting after the indicator has gone idle, so a late stop with an old id cannot
    // end a newer operation.
    EXPECT_EQ(fx.indicator->StartLoading(nullptr, 0.5f, true, false), 3u);
}

TEST(LoadingIndicator, StopsOfIdsThatDoNotRunChangeNothing) {
    IndicatorFixture fx;
    const unsigned a = fx.indicator->StartLoading(nullptr, 0.5f, true, false);
    const unsigned b = fx.indicator->StartLoading(nullptr, 0.5f, true, false);
    // Neither 0 nor 77 was handed out: a new indicator numbers its operations from 1, so these two
    // are 1 and 2.
    fx.indicator->StopLoading(0);
    fx.indicator->StopLoading(77);
    fx.indicator->StopLoading(a);
    // If stops were merely counted, stopping a twice would take the count from 2 to 0 and release
    // the input blocker while b still runs.
    fx.indicator->StopLoading(a);
    EXPECT_EQ(fx.indicator->numLoadingOperations, 1);
    EXPECT_TRUE(fx.Blocking()) << "b still runs";
    fx.indicator->StopLoading(b);
    EXPECT_EQ(fx.indicator->numLoadingOperations, 0);
}

TEST(LoadingIndicator, DelaysByKind) {
    struct Case {
        bool ad;
        int framesBeforeStop;
        bool shown;
    } cases[] = {{true, 1, true}, {false, 5, false}, {false, 12, true}};
    // An ad operation shows within one frame, while an ordinary one stopped after five frames has
    // not reached its delay and one stopped after twelve has.
    for (const auto& c : cases) {
        IndicatorFixture fx;
        const unsigned id = fx.indicator->StartLoading(nullptr, 0.5f, true, c.ad);
        fx.Steps(c.framesBeforeStop);
        fx.indicator->StopLoading(id);
        // Running on after the stop gives a show that was still pending the chance to appear. In
        // the five-frame case it must not, so the stop has to drop the delay as well.
        fx.Steps(12);
        const bool shown = !fx.journal.empty() && fx.journal.front() == "shown";
        EXPECT_EQ(shown, c.shown) << c.ad << " " << c.framesBeforeStop;
    }
}

TEST(LoadingIndicator, ANonCancellableOperationHoldsOffCancelling) {
    IndicatorFixture fx;
    fx.Step();
    auto* cancel = fx.indicator->cancelButton.Get();
    const unsigned open = fx.indicator->StartLoading(fx.Note("open"), 0.5f, true, false);
    const unsigned locked = fx.indicator->StartLoading(fx.Note("locked"), 0.5f, false, false);
    EXPECT_FALSE(cancel->GetObject().IsActiveSelf());
    // While the locked operation runs, cancelling is ignored as a whole: the open operation is not
    // ended either, and input stays blocked.
    fx.indicator->CancelLoading();
    EXPECT_TRUE(fx.Blocking());
    fx.indicator->StopLoading(locked);
    EXPECT_TRUE(cancel->GetObject().IsActiveSelf());
    // With the locked operation gone, the back key ends the remaining one just as cancelling
    // would, and returns true to say the key was used.
    EXPECT_TRUE(fx.indicator->HandleBackButtonPressed());
    EXPECT_FALSE(fx.Blocking());
    EXPECT_EQ(fx.indicator->numLoadingOperations, 0);
    // No frame passes after the operations start, so "shown" is missing, yet the end of the last
    // one still reports "hidden".
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"locked", "hidden", "open"}));
    (void)open;
}

TEST(Countdown, NumbersThenGoWithASoundEach) {
    ControlsFixture fx;
    std::vector<std::string> sounds;
    fx.host.playAudioHook = [&](std::string_view s) { sounds.emplace_back(s); };
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>("ui/loading/KVTCountdownView");
    auto* view = fx.world.Instantiate(*t, fx.canvasObject)->Find<KVTCountdownView>();
    // Counting from 3 takes four sounds: one each for 3, 2 and 1, and one for the go step.
    view->InitializeCountdownSounds({"s0", "s1", "s2", "s3"});
    std::vector<std::string> labels;
    int done = 0;
    view->StartCountdown(3, [&] { ++done; });
    // The label is read before each step so that the opening "3" is caught, and repeated readings
    // collapse into one entry. The limit of 100 frames, ten seconds of view time, makes a
    // countdown that does not finish fail below instead of looping for ever.
    for (int i = 0; i < 100 && !done; ++i) {
        const std::string text = view->countdownLabel->GetText();
        if (labels.empty() || labels.back() != text) labels.push_back(text);
        fx.Step(0.1f);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"s0", "s1", "s2", "s3"}));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(view->goAnimator->IsActiveSelf());

    int zero = 0;
    // A count of zero has no numbers to show, so the go step starts inside the call, before a
    // frame has passed. The callback still waits for that step to end, which the 1.2 seconds below
    // cover.
    view->StartCountdown(0, [&] { ++zero; });
    EXPECT_TRUE(view->goAnimator->IsActiveSelf());
    EXPECT_FALSE(view->countdownAnimator->IsActiveSelf());
    fx.Steps(12, 0.1f);
    EXPECT_EQ(zero, 1);
}

}  // namespace
}  // namespace ControlsTest
