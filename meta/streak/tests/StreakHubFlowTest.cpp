// The streak's hub built from the shipped templates and played on the tween
// engine: opened at start-up the day after a freeze was spent, it leaves
// yesterday empty, waits 1.5 s, then flies a copy of the freeze icon onto
// yesterday, which turns iced, while the caption turns to the protected text
// and the freezes line drops to the real count; a screen change during the
// flight redraws the hub without it, and the back key closes it once. The
// reminders' prompt from its template shows the streak badge or the generic
// picture, and hides a button whose label is empty.
#include <string>
#include <vector>

#include "content/localization/KVTLocalization.h"
#include "engine/render/RenderTypes.h"
#include "meta/streak/KVTDailyStreakHubController.h"
#include "meta/streak/KVTDailyStreakPromptController.h"
#include "meta/streak/KVTDailyStreakTypes.h"
#include "meta/streak/tests/StreakFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace StreakTest {
namespace {

using KVT::KVTDailyStreakHubController;
using KVT::KVTDailyStreakHubElements;
using KVT::DailyStreak::StreakDayState;
using EntryPoint = KVT::DailyStreak::KVTDailyStreakManager::DailyStreakHubEntryPoint;
using Key = KVT::Content::LocKey::KVT;

constexpr int kTuesday = 2;  // today is Wednesday 2026-06-10

struct HubFlow : StreakFixture {
    HubFlow() : screen(1280, 720) {
        Engine::RegisterRenderTypes(screen.world);
        KVT::DailyStreak::RegisterDailyStreakTypes(screen.world);
        m.hooks.playAudioHook = [this](const char* hook) { sounds.emplace_back(hook); };
        // Won Saturday to Monday; Tuesday was missed and a freeze covered it,
        // leaving one of three.
        WinDays(Day(2026, 6, 6), 3);
        m.freezeDates.insert(Code(Day(2026, 6, 9)));
        m.streakFreezeInventory->freezesAvailable = 1;
    }
    KVTDailyStreakHubController* Show(EntryPoint entry) {
        auto* hub = KVT::UI::InstantiateMultiLayoutUI<KVTDailyStreakHubController>(
            *screen.ui, screen.world, "streak/KVTDailyStreakHub");
        if (!hub) return nullptr;
        hub->Configure(entry, [this] { ++dismissed; });
        hub->ViewWillBeShown();
        hub->ViewWasShown();
        return hub;
    }
    static StreakDayState Tuesday(KVTDailyStreakHubElements& e) {
        return e.dailyStreakCalendar->Day(kTuesday)->currentState;
    }
    // The flying copy of the freeze icon: the layout's second child of its name.
    static Engine::Object* FlyingFreeze(KVTDailyStreakHubElements& e) {
        const std::string name = e.freezeIcon->Name();
        for (Engine::Object& child : e.GetObject().Children())
            if (child.Name() == name && &child != e.freezeIcon.Get()) return &child;
        return nullptr;
    }
    bool Played(std::string_view hook) const {
        for (const auto& s : sounds)
            if (s == hook) return true;
        return false;
    }

    ControlsTest::ControlsFixture screen;
    std::vector<std::string> sounds;
    int dismissed = 0;
};

// Shown on the view stack over another view, the hub covers the screen: the
// view under it stops (and its animations with it) until the hub goes.
TEST_F(HubFlow, TheHubCoversTheViewsUnderIt) {
    Engine::Object& belowObject = screen.world.CreateObject("Below", *screen.canvasObject);
    auto& below = belowObject.Add<UiFrameworkTest::TestView>();
    below.name = "below";
    screen.ui->ShowView(&below, nullptr, {}, false);
    screen.Steps(10);
    ASSERT_TRUE(belowObject.IsActiveSelf());
    auto* hub = KVT::UI::InstantiateMultiLayoutUI<KVTDailyStreakHubController>(
        *screen.ui, screen.world, "streak/KVTDailyStreakHub");
    ASSERT_NE(hub, nullptr);
    hub->Configure(EntryPoint::PlayMenu, [this] { ++dismissed; });
    screen.ui->ShowView(hub, nullptr, {}, false);
    screen.Steps(10);
    EXPECT_FALSE(belowObject.IsActiveSelf()) << "the view under the hub still runs";
}

TEST_F(HubFlow, AtStartUpAFreezeFliesOntoYesterdayAfterAPause) {
    auto* hub = Show(EntryPoint::Opening);
    ASSERT_NE(hub, nullptr);
    auto& e = *hub->currentlyDisplayedElement;
    EXPECT_EQ(Tuesday(e), StreakDayState::Empty) << "yesterday waits for the freeze";
    EXPECT_EQ(e.freezesUsed->GetText(), "2/3") << "the count before yesterday's freeze";
    screen.Steps(28);  // 1.4 s
    EXPECT_FALSE(e.IsFreezeSequencePlaying()) << "the flight waits 1.5 s";
    for (int i = 0; i < 20 && !e.IsFreezeSequencePlaying(); ++i) screen.Step();
    ASSERT_TRUE(e.IsFreezeSequencePlaying());
    EXPECT_EQ(e.freezeSequenceController->activeTweeners().size(), 5u)
        << "pop, shrink, flight, fade and the count's pulse";
    EXPECT_TRUE(Played("dailyStreakFreezeUsedStart"));
    Engine::Object* copy = FlyingFreeze(e);
    ASSERT_NE(copy, nullptr);
    const Engine::Vector3 from = copy->GetTransform().Position();
    EXPECT_NEAR(from.x, e.startingFreezePosition.x, 0.01f);
    EXPECT_NEAR(from.y, e.startingFreezePosition.y, 0.01f);
    screen.Steps(4);  // the pop-up along its curve
    EXPECT_GT(copy->GetTransform().LocalScale().x, 1.05f);
    EXPECT_EQ(Tuesday(e), StreakDayState::Empty) << "not landed yet";
    screen.Steps(40);  // 2 s: everything has ended
    EXPECT_FALSE(e.IsFreezeSequencePlaying());
    EXPECT_EQ(Tuesday(e), StreakDayState::Frozen);
    EXPECT_TRUE(Played("dailyStreakFreezeUsedLands"));
    EXPECT_EQ(e.textDayStreakUnCollected->GetText(),
              KVT::Content::KVTLocalization::Get(Key::DAILY_STREAK_HUB_DAY_STREAK_PROTECTED));
    EXPECT_EQ(e.freezesUsed->GetText(), "1/3") << "the real count";
    Engine::Vector3 target =
        e.dailyStreakCalendar->Day(kTuesday)->GetObject().GetTransform().Position();
    target.y += e.toPositionYOffset;
    const Engine::Vector3 at = copy->GetTransform().Position();
    EXPECT_NEAR(at.x, target.x, 0.01f);
    EXPECT_NEAR(at.y, target.y, 0.01f);
    EXPECT_NEAR(copy->GetTransform().LocalScale().x, e.scaleDownScale.x, 0.01f);
    EXPECT_EQ(dismissed, 0);
}

TEST_F(HubFlow, FromTheTrackerNothingFlies) {
    auto* hub = Show(EntryPoint::PlayMenu);
    ASSERT_NE(hub, nullptr);
    auto& e = *hub->currentlyDisplayedElement;
    EXPECT_EQ(Tuesday(e), StreakDayState::Frozen);
    EXPECT_EQ(e.freezesUsed->GetText(), "1/3");
    screen.Steps(80);
    EXPECT_FALSE(Played("dailyStreakFreezeUsedStart"));
    EXPECT_EQ(FlyingFreeze(e), nullptr);
}

TEST_F(HubFlow, AScreenChangeMidFlightRedrawsWithoutItAndTheBackKeyClosesOnce) {
    auto* hub = Show(EntryPoint::Opening);
    ASSERT_NE(hub, nullptr);
    screen.Steps(34);  // mid-flight
    ASSERT_TRUE(hub->currentlyDisplayedElement->IsFreezeSequencePlaying());
    hub->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    screen.Step();  // the copy goes at the frame's end
    auto& e = *hub->currentlyDisplayedElement;
    EXPECT_FALSE(e.IsFreezeSequencePlaying());
    EXPECT_EQ(FlyingFreeze(e), nullptr) << "the copy is gone";
    EXPECT_EQ(Tuesday(e), StreakDayState::Frozen) << "redrawn as it stands now";
    EXPECT_EQ(e.freezesUsed->GetText(), "1/3");
    screen.Steps(60);
    EXPECT_EQ(FlyingFreeze(e), nullptr) << "no second flight";
    EXPECT_TRUE(hub->HandleBackButtonPressed());
    EXPECT_TRUE(hub->HandleBackButtonPressed());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(HubFlow, ThePromptShowsTheBadgeOrThePictureAndHidesAButtonWithoutALabel) {
    struct Case {
        bool generic;
        std::string closeLabel;
    };
    for (const Case& c : {Case{false, "Close"}, Case{true, ""}}) {
        auto* prompt = KVT::UI::InstantiateMultiLayoutUI<KVT::UI::KVTDailyStreakPromptController>(
            *screen.ui, screen.world, "streak/KVTDailyStreakPrompt");
        ASSERT_NE(prompt, nullptr);
        int enabled = 0, closed = 0, shown = 0;
        prompt->Configure(
            "Notifications", "Keep your 7 day streak!", "Enable", c.closeLabel, 7, c.generic,
            [&] { ++enabled; }, [&] { ++closed; }, [&] { ++shown; });
        SCOPED_TRACE(c.generic ? "generic" : "streak");
        EXPECT_NE(prompt->dimmer(), nullptr);
        prompt->ViewWasShown();
        EXPECT_EQ(shown, 1);
        auto& e = *prompt->currentlyDisplayedElement;
        EXPECT_EQ(e.titleText->GetText(), "Notifications");
        EXPECT_EQ(e.dailyStreakBadgeNumber->GetText(), "7");
        EXPECT_EQ(e.streakBadge->IsActiveSelf(), !c.generic);
        EXPECT_EQ(e.genericPopUpRawImage->GetObject().IsActiveSelf(), c.generic);
        EXPECT_EQ(e.closeButton->GetObject().IsActiveSelf(), !c.closeLabel.empty());
        EXPECT_TRUE(e.enableButton->GetObject().IsActiveSelf());
        e.enableButton->onClick.Invoke();
        EXPECT_EQ(enabled, 1);
        EXPECT_EQ(closed, 0) << "a button only runs its own action";
        EXPECT_FALSE(prompt->HandleBackButtonPressed());
        screen.world.Destroy(prompt->GetObject());
    }
}

}  // namespace
}  // namespace StreakTest
