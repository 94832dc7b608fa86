// The goal toasts: the slot number and colour, placement above the bottom
// bar, dropping a toast whose goal moved on, and the new-goals animation
// that flies into the goals button unless a view comes up or the screen
// turns.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toasts/KVTGoalProgressToastElement.h"
#include "ui/controls/toasts/KVTNewGoalToastElement.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace ControlsTest {
namespace {

using Type = KVTToastManager::ToastType;

// A goal starts out achieved and not premium, the state in which a toast made for it counts as
// valid; tests then change the fields directly.
struct TestGoal : KVTIToastGoal {
    bool premium = false;
    int goalState = ACHIEVED_STATE;
    bool isPremium() const override { return premium; }
    int state() const override { return goalState; }
};

// Sets up a toast manager and a goal host with fixed sizes, so that the tests can work out
// positions by hand. The fixture owns the goals through `slots`, and a test that writes to a slot
// changes what the host reports.
struct GoalToastFixture : ControlsFixture {
    KVTToastManager toasts{*ui};
    KVTGoalToastHost goalHost;
    std::vector<std::shared_ptr<TestGoal>> slots;
    std::vector<std::string> journal;
    Engine::Object* goalsButton = nullptr;
    Engine::Object* check = nullptr;

    GoalToastFixture() {
        toasts.toastPrefabs[static_cast<int>(Type::GoalProgress)] =
            world.GetResources().Load<Engine::ObjectTemplate>("ui/toasts/KVTGoalProgressToast");
        toasts.toastPrefabs[static_cast<int>(Type::NewGoals)] =
            world.GetResources().Load<Engine::ObjectTemplate>("ui/toasts/KVTNewGoalToast");
        for (int i = 0; i < 4; ++i) slots.push_back(std::make_shared<TestGoal>());
        // Looks the slot up on each call, so a goal swapped in later is returned at once. Indices
        // outside 0 to 3 give null.
        goalHost.getActiveGoalAtIndex = [this](int i) -> const KVTIToastGoal* {
            return i >= 0 && i < 4 ? slots[static_cast<std::size_t>(i)].get() : nullptr;
        };
        // The expected scale of 0.8 and the height above the bar in the premium test follow from
        // these two numbers.
        goalHost.toolbarWidth = [] { return 800.0f; };
        goalHost.bottomBarHeight = [] { return 150.0f; };
        goalsButton = &world.CreateObject("GoalsButton", *canvasObject);
        goalsButton->Add<Engine::UI::RectTransform>().SetAnchoredPosition({300, -800});
        check = &world.CreateObject("Check", *goalsButton);
        check->Add<Engine::UI::RectTransform>().SetSizeDelta({40, 40});
        goalHost.toolbarGoalsButton = [this] { return goalsButton; };
        // Sounds and the badge go into the same journal, so one comparison checks their order as
        // well as their number.
        goalHost.attachToolbarGoalsBadge = [this] { journal.push_back("badge"); };
        host.playAudioHook = [this](std::string_view s) { journal.push_back(std::string(s)); };
    }
    // The UI steps first and the toasts after it, both by the same time. At the default of 0.05 s,
    // 20 frames make one second.
    void Frame(float dt = 0.05f) {
        Step(dt);
        toasts.DoUpdate({dt, dt});
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // `number` is the figure passed for display and counts from 1, while `slot` is an index from
    // 0: the second goal is Progress(2, 1). Nothing here ties the two together.
    std::shared_ptr<KVTGoalProgressToastConfig> Progress(int number, int slot = 0) {
        return std::make_shared<KVTGoalProgressToastConfig>(
            "Goal done", number, slots[static_cast<std::size_t>(slot)], 4.0f);
    }
    // Null when no toast is up, and also when the displayed element is of another type, so tests
    // check the result before using it.
    template <typename E>
    E* Element() {
        auto* c = toasts.currentToastInstance();
        return c ? dynamic_cast<E*>(c->currentlyDisplayedElement) : nullptr;
    }
};

TEST(GoalToasts, SlotNumberIsClampedAndTakesTheSlotsColour) {
    GoalToastFixture fx;
    struct Case {
        int number;
        const char* shown;
        int colour;
    };
    // Numbers are held to 1 to 4 and the colour index is the shown number less one: 0 shows "1"
    // with colour 0, 7 shows "4" with colour 3.
    for (const Case& c : {Case{0, "1", 0}, {3, "3", 2}, {7, "4", 3}}) {
        // Without a goal the toast is always valid, whatever its number.
        ASSERT_TRUE(fx.toasts.EnqueueToast(
            Type::GoalProgress,
            std::make_shared<KVTGoalProgressToastConfig>(
                "Goal done", c.number, std::weak_ptr<const KVTIToastGoal>{}, 4.0f)));
        fx.Frames(2);
        auto* e = fx.Element<KVTGoalProgressToastElement>();
        ASSERT_NE(e, nullptr) << c.number;
        EXPECT_EQ(e->goalNumberLabel->GetText(), c.shown);
        const Engine::Color colours[] = {e->goalColors->goal1Color, e->goalColors->goal2Color,
                                         e->goalColors->goal3Color, e->goalColors->goal4Color};
        EXPECT_EQ(e->colorImages[0]->GetColor(), colours[c.colour]);
        EXPECT_TRUE(e->goalNumberLabel->GetObject().IsActiveSelf());
        EXPECT_FALSE(e->premiumGoalImage->GetObject().IsActiveSelf());
        fx.toasts.DismissCurrentToast(true);
        // Gives the dismissed toast 0.6 s to go, because the next case looks at the current
        // element only two frames after enqueuing its own.
        fx.Frames(12);
    }
}

TEST(GoalToasts, PremiumGoalShowsItsMarkAndSitsAboveTheBottomBar) {
    GoalToastFixture fx;
    fx.slots[1]->premium = true;
    ASSERT_TRUE(fx.toasts.EnqueueToast(Type::GoalProgress, fx.Progress(2, 1)));
    fx.Frames(12);
    auto* e = fx.Element<KVTGoalProgressToastElement>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->premiumGoalImage->GetObject().IsActiveSelf());
    EXPECT_FALSE(e->goalNumberLabel->GetObject().IsActiveSelf());
    const auto& t = e->GetObject().GetTransform();
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.8f);  // toolbar 800 over its own 1000
    EXPECT_FLOAT_EQ(t.LocalScale().y, 0.8f);
    const float canvasHeight = fx.ui->GetCanvasSize().y;
    // Heights count from the canvas centre, so minus half the canvas height is the bottom edge.
    // The bar's 150 is added to that, then a further 40.
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 150 - canvasHeight / 2 + 40);
}

TEST(GoalToasts, AToastWhoseGoalMovedOnIsDropped) {
    GoalToastFixture fx;
    auto awarded = fx.Progress(1, 0);
    auto replaced = fx.Progress(2, 1);
    auto noGoal = std::make_shared<KVTGoalProgressToastConfig>(
        "Plain", 3, std::weak_ptr<const KVTIToastGoal>{}, 4.0f);
    EXPECT_TRUE(awarded->IsStillValid());
    EXPECT_TRUE(noGoal->IsStillValid());
    // Equal configs need the same goal object, not just the same text and number, and equal
    // configs must also hash alike.
    EXPECT_TRUE(*awarded == *fx.Progress(1, 0));
    EXPECT_FALSE(*awarded == *fx.Progress(1, 1));  // another goal object
    EXPECT_EQ(awarded->GetHashCode(), fx.Progress(1, 0)->GetHashCode());

    // Both changes come after the configs were built and found valid. The new goal in slot 1 has
    // the same field values as the old one, so only its identity gives the replacement away.
    fx.slots[0]->goalState = 3;                  // awarded before its turn
    fx.slots[1] = std::make_shared<TestGoal>();  // replaced
    fx.toasts.EnqueueToast(Type::GoalProgress, awarded);
    fx.toasts.EnqueueToast(Type::GoalProgress, replaced);
    fx.toasts.EnqueueToast(Type::GoalProgress, noGoal);
    fx.Frames(2);
    ASSERT_TRUE(fx.toasts.currentToastInfo());
    EXPECT_EQ(fx.toasts.currentToastInfo()->config, noGoal);
}

struct NewGoalsFixture : GoalToastFixture {
    KVTNewGoalToastElement* element = nullptr;
    Engine::Vector3 maskStart, barStart, circleStart, targetStart;
    // Uses EXPECT throughout because gtest's fatal assertions cannot be used in a constructor. It
    // leaves the toast 12 frames, or 0.6 s, into its display.
    NewGoalsFixture() {
        // Longer than the goals' 4 s: at 20 frames a second each tween step
        // joins a frame late, which a real frame rate hardly notices.
        EXPECT_TRUE(toasts.EnqueueToast(Type::NewGoals, std::make_shared<KVTToastConfig>(
                                                            "New goals", ToastImages::None, 6.0f)));
        Frames(2);
        element = Element<KVTNewGoalToastElement>();
        EXPECT_NE(element, nullptr);
        // These are local positions, taken while the parts are still at rest, so the toast's own
        // slide does not affect them.
        maskStart = element->maskContainer->GetTransform().LocalPosition();
        barStart = element->textBar->GetTransform().LocalPosition();
        circleStart = element->checkCircle->GetTransform().LocalPosition();
        Frames(10);  // slid in
        // This one is a world position, which moves with the toast, so it is read only after the
        // slide has ended.
        targetStart = element->presentationTarget->GetTransform().Position();
    }
    // Checks that every part is back at its recorded start, the flying target is invisible again
    // and the animation has stopped. The world position gets a small tolerance, the local ones
    // must match exactly.
    void ExpectPartsBack() {
        EXPECT_EQ(element->maskContainer->GetTransform().LocalPosition(), maskStart);
        EXPECT_EQ(element->textBar->GetTransform().LocalPosition(), barStart);
        EXPECT_EQ(element->checkCircle->GetTransform().LocalPosition(), circleStart);
        const auto p = element->presentationTarget->GetTransform().Position();
        EXPECT_NEAR(p.x, targetStart.x, 1e-3);
        EXPECT_NEAR(p.y, targetStart.y, 1e-3);
        EXPECT_FLOAT_EQ(element->presentationTarget->Find<Engine::UI::CanvasGroup>()->Alpha(), 0);
        EXPECT_FALSE(element->animating());
    }
};

TEST(NewGoalsToast, SlidesBouncesFliesIntoTheGoalsButtonAndBadgesIt) {
    NewGoalsFixture fx;
    EXPECT_TRUE(fx.element->animating());
    fx.Frames(46);  // the 2.35 s pause
    EXPECT_EQ(fx.element->maskContainer->GetTransform().LocalPosition(), fx.maskStart);
    fx.Frames(8);  // sliding
    // The mask moves by d to reach x = 400, while the check goes 2d to the right and the bar 2d to
    // the left. From a start at x = 0, d would be 400 and the other two would move 800.
    const float w = 800, d = w / 2 - fx.maskStart.x;
    EXPECT_NEAR(fx.element->maskContainer->GetTransform().LocalPosition().x, w / 2, 1e-2);
    EXPECT_NEAR(fx.element->checkCircle->GetTransform().LocalPosition().x, fx.circleStart.x + 2 * d,
                1e-2);
    EXPECT_NEAR(fx.element->textBar->GetTransform().LocalPosition().x, fx.barStart.x - 2 * d, 1e-2);
    fx.Frames(8);  // the check bounces
    const auto before = fx.check->GetTransform().Position();
    // The flight ends on the button's check, which bounces; then the badge.
    int frames = 0;
    // Stops at the third journal entry, the badge, or after 40 frames so that a missing entry
    // cannot hang the test.
    while (fx.journal.size() < 3 && frames++ < 40) {
        fx.Frame();
    }
    // 0.82 s is about 17 frames at 0.05 s; the rest is room for tween steps that join a frame
    // late.
    EXPECT_LT(frames, 22);  // 0.55 s of flight and 0.27 s of bounce
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"newGoalsNotify", "newGoalsFlyUp", "badge"}));
    EXPECT_EQ(fx.check->GetTransform().Position(), before);
    EXPECT_FLOAT_EQ(fx.check->GetTransform().LocalScale().x, 1.0f);
    // The toast is still up, so the parts were put back by the animation's own end and not by the
    // toast leaving.
    EXPECT_TRUE(fx.toasts.currentToastInstance());
    fx.ExpectPartsBack();
}

TEST(NewGoalsToast, APopupDuringThePauseCancelsTheWholeAnimation) {
    NewGoalsFixture fx;
    Engine::Object& popupObject = fx.world.CreateObject("Popup", *fx.canvasObject);
    popupObject.Add<Engine::UI::RectTransform>();
    auto& popup = popupObject.Add<UiFrameworkTest::TestView>();
    popup.hasParams = false;
    fx.ui->ShowView(&popup);
    // 80 frames are 4 s, enough to outlast the remaining pause, slide, bounce and flight, so a
    // surviving animation would have reached the badge.
    fx.Frames(80);
    EXPECT_EQ(fx.journal, std::vector<std::string>{"newGoalsNotify"});  // no flight, no badge
    EXPECT_FALSE(fx.element->animating());
}

TEST(NewGoalsToast, TurningTheScreenMidwayRestoresThePartsAtOnce) {
    NewGoalsFixture fx;
    fx.Frames(50);  // sliding
    ASSERT_NE(fx.element->maskContainer->GetTransform().LocalPosition(), fx.maskStart);
    // Calls the handler directly, and no frame runs before the check below, so the parts must be
    // restored within this call.
    fx.toasts.currentToastInstance()->HandleScreenSizeChanged(
        KVTUIManagerBaseCore::currentLayout());
    fx.ExpectPartsBack();
    // Runs past the point where the flight would have started, to show that the animation was
    // cancelled and not merely reset.
    fx.Frames(30);
    EXPECT_EQ(fx.journal, std::vector<std::string>{"newGoalsNotify"});
}

}  // namespace
}  // namespace ControlsTest
