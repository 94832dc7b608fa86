// The toast queue on the real toast template: one toast at a time and only
// with an empty view stack, refusals, dropped toasts, early dismissal and
// dismissal by type.
#include <gtest/gtest.h>

#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace ControlsTest {
namespace {

using Type = KVTToastManager::ToastType;

// Feeds toasts to the manager and watches them come out one at a time through a journal of
// callbacks and the manager's tween flags. Each frame steps the world and then updates the
// manager, which takes the next toast when none is showing and the view stack is empty. A toast
// slides in, stays for its show time and slides out before the next one starts. Two tests open a
// popup to hold the queue back while they fill it.
struct ToastFixture : ControlsFixture {
    KVTToastManager toasts{*ui};
    std::vector<std::string> journal;

    ToastFixture() {
        // Every slot gets the same template, so a toast of whichever type can be shown.
        for (auto& t : toasts.toastPrefabs)
            t = world.GetResources().Load<Engine::ObjectTemplate>("ui/toasts/KVTToast");
    }
    // Writes "<text> in" once the toast has slid in and "<text> gone" once it has left, so the
    // journal gives the order across several toasts.
    std::shared_ptr<KVTToastConfig> Config(const std::string& text, float show = 2.0f) {
        return std::make_shared<KVTToastConfig>(
            text, ToastImages::None, show, nullptr,
            [this, text] { journal.push_back(text + " gone"); }, false,
            [this, text] { journal.push_back(text + " in"); });
    }
    void Frame(float dt = 0.05f) {
        Step(dt);
        // The manager receives two times, the first capped at 0.2 s. A frame of 1 s is passed as
        // 0.2 and 1, which is how the show time can advance by less than the real time.
        toasts.DoUpdate({std::min(dt, 0.2f), dt});
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    std::string Shown() const {
        return toasts.currentToastInfo() ? toasts.currentToastInfo()->config->text : "";
    }
};

TEST(Toasts, QueuedBehindAPopupTheyFollowOneAnotherOnceItCloses) {
    ToastFixture fx;
    Engine::Object& popupObject = fx.world.CreateObject("Popup", *fx.canvasObject);
    popupObject.Add<Engine::UI::RectTransform>();
    auto& popup = popupObject.Add<UiFrameworkTest::TestView>();
    popup.hasParams = false;
    fx.ui->ShowView(&popup);
    EXPECT_TRUE(fx.toasts.EnqueueToast(Type::DealInfo, fx.Config("A")));
    EXPECT_TRUE(fx.toasts.EnqueueToast(Type::Achievements, fx.Config("B")));
    // Half a second would be enough for a slide-in, so the empty journal shows that the popup
    // holds both toasts back.
    fx.Frames(10);
    EXPECT_TRUE(fx.journal.empty());

    fx.ui->DismissViewImmediately(&popup);
    fx.Frame();
    EXPECT_EQ(fx.Shown(), "A");
    EXPECT_TRUE(fx.toasts.isToastTweeningIn());
    fx.Frames(10);  // slid in: 0.3 s and a few frames
    EXPECT_FALSE(fx.toasts.isToastTweeningIn());
    // Shown for 2 s of game time: a long frame counts 0.2 s.
    fx.Frame(1.0f);
    // 0.2 s from the long frame and eight times 0.2 s make 1.8 s, just short of the 2 s show time;
    // the two frames after the check bring it to 2.2 s.
    fx.Frames(8, 0.2f);
    EXPECT_FALSE(fx.toasts.isToastTweeningOut()) << "1.8 s of play";
    fx.Frames(2, 0.2f);
    EXPECT_TRUE(fx.toasts.isToastTweeningOut());
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"A in"}));
    // The slide-out waits for its tween and three smoothed frames, which the
    // long frames above have lengthened.
    fx.Frames(30);
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"A in", "A gone", "B in"}));
    EXPECT_EQ(fx.Shown(), "B");
}

TEST(Toasts, AToastEqualToTheOneShownIsRefusedButQueuedTwinsWait) {
    ToastFixture fx;
    EXPECT_TRUE(fx.toasts.EnqueueToast(Type::DealInfo, fx.Config("A")));
    // The comparison is made with the toast on screen, and none is there yet, so an equal one may
    // join the queue.
    EXPECT_TRUE(fx.toasts.EnqueueToast(Type::DealInfo, fx.Config("A")));
    fx.Frame();
    ASSERT_EQ(fx.Shown(), "A");
    // Refused although its type differs: equality is judged on the config and not on the type.
    EXPECT_FALSE(fx.toasts.EnqueueToast(Type::Achievements, fx.Config("A")));
    EXPECT_EQ(fx.toasts.PendingCount(), 1u);
}

TEST(Toasts, DroppedWhenTheirTurnComes) {
    ToastFixture fx;
    struct Stale : KVTToastConfig {
        using KVTToastConfig::KVTToastConfig;
        bool IsStillValid() const override { return false; }
    };
    fx.toasts.EnqueueToast(Type::DailyChallenge, fx.Config("daily"));
    fx.toasts.EnqueueToast(Type::DealInfo,
                           std::make_shared<Stale>("stale", ToastImages::None, 1.0f));
    fx.toasts.EnqueueToast(Type::DealInfo, fx.Config("kept"));
    // A single frame gets past both dropped toasts to the third; a dropped toast costs no turn of
    // its own.
    fx.Frame();
    EXPECT_EQ(fx.Shown(), "kept");
    fx.toasts.isAutoCompleteRunning = [] { return true; };
    // Refused on entry, unlike the toasts above, which were accepted and dropped later.
    EXPECT_FALSE(fx.toasts.EnqueueToast(Type::GoalProgress, fx.Config("progress")));
}

TEST(Toasts, EarlyDismissal) {
    // Force overrides a toast that may not be dismissed early. A dismissable one still ignores the
    // request while it slides in, and obeys it once it is fully shown.
    struct Case {
        bool dismissable, force, duringSlideIn, slidesOut;
    } cases[] = {
        {false, false, false, false},
        {false, true, false, true},
        {true, false, true, false},
        {true, false, false, true},
    };
    for (const auto& c : cases) {
        ToastFixture fx;
        // A show time of 100 s rules out that the toast slides out because its time is up.
        auto config = fx.Config("A", 100.0f);
        config->canBeDismissedEarly = c.dismissable;
        fx.toasts.EnqueueToast(Type::DealInfo, config);
        fx.Frame();
        // Without these frames the toast has had a single one and is still sliding in.
        if (!c.duringSlideIn) fx.Frames(10);
        fx.toasts.DismissCurrentToast(c.force);
        EXPECT_EQ(fx.toasts.isToastTweeningOut(), c.slidesOut)
            << c.dismissable << c.force << c.duringSlideIn;
    }
}

TEST(Toasts, DismissingATypeKeepsTheOrderOfTheRest) {
    ToastFixture fx;
    Engine::Object& popupObject = fx.world.CreateObject("Popup", *fx.canvasObject);
    popupObject.Add<Engine::UI::RectTransform>();
    auto& popup = popupObject.Add<UiFrameworkTest::TestView>();
    popup.hasParams = false;
    // The open popup keeps the first toast from being taken, so all three are still queued when
    // the middle type is removed.
    fx.ui->ShowView(&popup);
    fx.toasts.EnqueueToast(Type::DealInfo, fx.Config("1"));
    fx.toasts.EnqueueToast(Type::Achievements, fx.Config("x"));
    fx.toasts.EnqueueToast(Type::DealInfo, fx.Config("2"));
    fx.toasts.DismissToastsOfType(Type::Achievements);
    EXPECT_FALSE(fx.toasts.IsToastOfTypeInToastQueue(Type::Achievements));
    fx.ui->DismissViewImmediately(&popup);
    fx.Frame();
    EXPECT_EQ(fx.Shown(), "1");
    fx.toasts.DismissCurrentToast(true);
    // Half a second covers the slide-out of "1", and the extra frame gives the manager one more
    // update to bring up "2".
    fx.Frames(10);
    fx.Frame();
    EXPECT_EQ(fx.Shown(), "2");
}

}  // namespace
}  // namespace ControlsTest
