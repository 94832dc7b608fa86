// The streak's hub and end-of-game screen and the event reward popups as the
// UI manager shows them from their directory entries:
// the HUD hides behind them and comes back, each kind shows once at a time,
// their buttons run the feature's callbacks, and the hub opens at start-up
// once a day through the streak manager.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIDailyChallengesArchives.h"
#include "game/base/services/KVTIJigsawPieceEarnedPopup.h"
#include "meta/dailychallenges/screens/KVTTrophyRoomPopupController.h"
#include "ui/controls/help/KVTDailyChallengeFTUEController.h"
#include "ui/shell/screens/KVTFlowScreenController.h"
#include "ui/shell/tests/FakeDailyStreak.h"
#include "ui/shell/tests/ScreensGameManager.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using EntryPoint = KVTIDailyStreakHubView::DailyStreakHubEntryPoint;
using Slot = KVTFlowScreenController::ButtonSlot;

using FakeStreak = FakeDailyStreak;

// The streak's views as the UI manager sees them: they keep what they are
// configured with and close through it, as the streak's own views do.
class FakeStreakView : public Engine::Component, public virtual KVTIPresentableUIView {
public:
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void Init(const KVTLayout&, const KVTLayout&) {}
    void HandleScreenSizeChanged(const KVTLayout&) {}
    bool ShouldDoSpecialFullscreenDim() { return false; }
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override {
        if (auto close = std::exchange(onDismiss, nullptr)) close();
        return true;
    }
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
    std::function<void()> onDismiss;
};

class FakeStreakHub : public FakeStreakView, public virtual KVTIDailyStreakHubView {
public:
    void Init(const KVTLayout& a, const KVTLayout& b) override { FakeStreakView::Init(a, b); }
    void HandleScreenSizeChanged(const KVTLayout& l) override {
        FakeStreakView::HandleScreenSizeChanged(l);
    }
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void Configure(EntryPoint argEntryPoint, std::function<void()> onViewDismiss) override {
        entryPoint = argEntryPoint;
        onDismiss = std::move(onViewDismiss);
    }
    EntryPoint entryPoint = EntryPoint::PlayMenu;
};

class FakeStreakEndGame : public FakeStreakView, public virtual KVTIDailyStreakEndGameView {
public:
    void Init(const KVTLayout& a, const KVTLayout& b) override { FakeStreakView::Init(a, b); }
    void HandleScreenSizeChanged(const KVTLayout& l) override {
        FakeStreakView::HandleScreenSizeChanged(l);
    }
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void Configure(std::function<void()> onViewDismiss) override {
        onDismiss = std::move(onViewDismiss);
    }
};

// The jigsaw event's popup as the UI manager sees it: it keeps its callback.
class FakePieceEarned : public FakeStreakView,
                        public virtual KVTIMultiLayoutUI,
                        public KVT::Common::KVTIJigsawPieceEarnedPopup {
public:
    void Init(const KVTLayout& a, const KVTLayout& b) override { FakeStreakView::Init(a, b); }
    void HandleScreenSizeChanged(const KVTLayout& l) override {
        FakeStreakView::HandleScreenSizeChanged(l);
    }
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void Configure(std::function<void()> onViewDismiss) override {
        onDismiss = std::move(onViewDismiss);
    }
    bool isTransitioning() const override { return transitioning; }
    bool transitioning = true;
};

constexpr std::string_view kStreakDirectory =
    R"({"entries": {"dailyStreakHubPath": "tests/StreakHub",
                    "dailyStreakEndGameControllerPath": "tests/StreakEndGame",
                    "jigsawPieceEarnedPath": "tests/PieceEarned"}})";

// The fakes' templates at the paths the directory above names; the caller
// keeps the handles while the test runs.
std::vector<std::shared_ptr<Engine::ObjectTemplate>> AddStreakViews(ShellFixture& fx) {
    fx.world.Registry().Register<FakeStreakHub>("FakeStreakHub");
    fx.world.Registry().Register<FakeStreakEndGame>("FakeStreakEndGame");
    fx.world.Registry().Register<FakePieceEarned>("FakePieceEarned");
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
    for (const auto& [path, type] : {std::pair{"tests/StreakHub.json", "FakeStreakHub"},
                                     std::pair{"tests/StreakEndGame.json", "FakeStreakEndGame"},
                                     std::pair{"tests/PieceEarned.json", "FakePieceEarned"}}) {
        kept.push_back(Engine::ObjectTemplate::FromText(
            std::string(
                R"({"objects":[{"name":"View","active":false,"components":[{"type":"RectTransform"},{"type":")") +
                type + R"("}]}]})",
            path));
        fx.world.GetResources().Add<Engine::ObjectTemplate>(path, kept.back());
    }
    return kept;
}

TEST(RewardFlowScreens, StreakHubOpensOnceAndClosesThroughItsDismissal) {
    ShellFixture fx(1080, 1920, true, false, kStreakDirectory);
    const auto views = AddStreakViews(fx);
    FakeStreak streak;
    std::vector<std::string> sounds;
    fx.shell->playAudioHook = [&](std::string_view hook) { sounds.emplace_back(hook); };
    streak.shouldShowDailyStreakNewFeaturePopup = true;
    int dismissed = 0;
    EXPECT_TRUE(fx.shell->AttemptShowDailyStreakHubStartup([&] { ++dismissed; }));
    auto* hub = dynamic_cast<FakeStreakHub*>(fx.shell->dailyStreakHub());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->entryPoint, EntryPoint::Opening);
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), hub);
    EXPECT_FALSE(streak.shouldShowDailyStreakNewFeaturePopup);
    EXPECT_EQ(sounds, std::vector<std::string>{"dailyStreakHubShown"});
    // A second opening while it is open does nothing, not even the sound.
    fx.shell->ShowDailyStreakHub(EntryPoint::PlayMenu, nullptr);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(fx.shell->dailyStreakHub(), hub);
    EXPECT_TRUE(hub->HandleBackButtonPressed());
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(fx.shell->dailyStreakHubController);
    for (int i = 0; i < 20; ++i) fx.Step();
    // The same day at start-up: not again.
    EXPECT_FALSE(fx.shell->AttemptShowDailyStreakHubStartup(nullptr));
}

TEST(RewardFlowScreens, EndOfGameAndRewardPopupsHideTheHudUntilDismissed) {
    ShellFixture fx(1080, 1920, true, false, kStreakDirectory);
    const auto views = AddStreakViews(fx);
    int steps = 0;
    fx.shell->ShowDailyStreakEndGameController([&] { ++steps; });
    auto* screen = dynamic_cast<FakeStreakEndGame*>(fx.shell->dailyStreakEndGameScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), screen);
    EXPECT_FALSE(fx.shell->IsHUDSetToShow());
    screen->onDismiss();
    EXPECT_EQ(steps, 1);
    fx.shell->DismissDailyStreakEndGameController();
    EXPECT_TRUE(fx.shell->IsHUDSetToShow());
    EXPECT_FALSE(fx.shell->dailyStreakEndGameScreenController);
    fx.shell->DismissDailyStreakEndGameController();  // none: nothing

    fx.shell->ShowNewPieceEarnedPopup([&] { ++steps; });
    auto* piece = dynamic_cast<FakePieceEarned*>(fx.shell->pieceEarnedController.Get());
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(fx.shell->IsHUDSetToShow());
    EXPECT_FALSE(fx.shell->IsPieceEarnedPopupShownSteady());
    piece->transitioning = false;
    EXPECT_TRUE(fx.shell->IsPieceEarnedPopupShownSteady());
    piece->onDismiss();
    fx.shell->DismissPieceEarnedPopup();
    EXPECT_FALSE(fx.shell->IsPieceEarnedPopupShownSteady());
    EXPECT_TRUE(fx.shell->IsHUDSetToShow());

    // The garden's screen types are not part of the shell: the cans step
    // cannot build its screen, so the flow goes on at once with the HUD shown.
    fx.shell->ShowCansEarnedPopup([&] { ++steps; });
    EXPECT_EQ(fx.shell->wateringCansEarnedScreen(), nullptr);
    EXPECT_TRUE(fx.shell->IsHUDSetToShow());
    fx.shell->DismissCansEarnedPopup();  // none: nothing
    EXPECT_EQ(steps, 3);
}

struct FakeArchives : KVT::Common::KVTIDailyChallengesArchives {
    using Day = KVT::System::DateTime;
    bool HasChallengeBeenCompleted(Day) const override { return false; }
    KVT::Common::KVTDailyChallengeTrophyType GetNextTrophyForMonth(Day) const override {
        return {};
    }
    KVT::Common::KVTDailyChallengeStatus GetStatusForDay(Day) const override { return {}; }
    Day GetNextAvailableDailyChallengeDate(Day from, Day) const override { return from; }
    std::vector<Day> GetNextAvailableDailyChallengeDates(Day, Day, std::int32_t,
                                                         const std::vector<Day>&) const override {
        return {};
    }
    std::int32_t GetNumTimesDealAttempted(Day, bool) override { return 0; }
    std::int32_t GetNumberOfJeweledCrowns() const override { return 0; }
    std::int32_t totalChallengesCompleted() const override { return completed; }
    std::int32_t completed = 0;
    std::int32_t GetNumEarnedCrownsForMonth(Day, bool) const override { return 0; }
    std::int32_t GetNumCrownsNeededForTrophy(KVT::Common::KVTDailyChallengeTrophyType,
                                             Day) const override {
        return 0;
    }
    bool CheckIfDateIsPlayable(Day) const override { return true; }
};

// The trophy room is the daily challenges' own screen: built on first use,
// reset when asked again while shown, destroyed when dismissed and built
// anew the next time.
TEST(RewardFlowScreens, TrophyRoomGoesWhenDismissedAndItsHelpOpensTheIntroductionOnItsLastPage) {
    ShellFixture fx;
    std::vector<std::string> events;
    fx.shell->services().logEvent = [&](auto, std::string_view e, const auto&) {
        events.emplace_back(e);
    };
    FakeArchives archives;
    archives.completed = 7;
    ASSERT_NE(fx.shell->ShowTrophyRoom(&archives), nullptr);
    auto* room = dynamic_cast<KVT::DailyChallenges::KVTTrophyRoomPopupController*>(
        fx.shell->trophyRoom.Get());
    ASSERT_NE(room, nullptr);
    for (int i = 0; i < 20; ++i) fx.Step();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(room));
    EXPECT_EQ(room->displayedYear(), KVT::Common::KVTDateTime::Today().Year());
    auto* layout = room->currentlyDisplayedElement;
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->selectedTrophyOverview->solvedText->GetText(),
              "DAILY_CHALLENGER_TROPHY_ROOM_TEXT");  // keys stand for texts here
    // Asked again while shown: the same room, back on today's year.
    room->SetYear(room->displayedYear() - 1);
    EXPECT_EQ(fx.shell->ShowTrophyRoom(&archives), fx.shell->trophyRoomScreen());
    EXPECT_EQ(room->displayedYear(), KVT::Common::KVTDateTime::Today().Year());
    layout->helpButton->onClick.Invoke();
    auto* intro = fx.shell->GetShowingUI<KVTDailyChallengeFTUEController>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->GetCurrentPageIndex(), intro->GetPageCount() - 1);
    EXPECT_EQ(events, std::vector<std::string>{"FTUE_Daily"});
    intro->OnCloseButtonPressed();
    for (int i = 0; i < 20; ++i) fx.Step();
    layout->closeButton->onClick.Invoke();
    for (int i = 0; i < 20; ++i) fx.Step();
    EXPECT_EQ(fx.shell->trophyRoom.Get(), nullptr) << "dismissed, the room is destroyed";
    // Opened again: a room built anew.
    ASSERT_NE(fx.shell->ShowTrophyRoom(&archives), nullptr);
    EXPECT_NE(fx.shell->trophyRoom.Get(), nullptr);
}

// A tap on the trophy room's dimmer closes it through its dismiss action, on
// a tablet, where the room dims; a tap while its help is on top leaves it.
TEST(RewardFlowScreens, ATapOnTheTrophyRoomsDimmerClosesIt) {
    ShellFixture fx(2048, 1536, true, true);
    ASSERT_TRUE(fx.shell->isTablet());
    FakeArchives archives;
    ASSERT_NE(fx.shell->ShowTrophyRoom(&archives), nullptr);
    auto* room = dynamic_cast<KVT::DailyChallenges::KVTTrophyRoomPopupController*>(
        fx.shell->trophyRoom.Get());
    ASSERT_NE(room, nullptr);
    fx.Settle();
    auto* dim = room->dimmer();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->isVisible());
    room->currentlyDisplayedElement->helpButton->onClick.Invoke();
    fx.Settle();
    auto* intro = fx.shell->GetShowingUI<KVTDailyChallengeFTUEController>();
    ASSERT_NE(intro, nullptr);
    dim->OnEventTriggerClicked();
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(room)) << "the help is on top";
    intro->OnCloseButtonPressed();
    fx.Settle();
    ASSERT_EQ(fx.shell->GetTopmostUI(), room);
    dim->OnEventTriggerClicked();
    for (int i = 0; i < 20; ++i) fx.Step();
    EXPECT_EQ(fx.shell->trophyRoom.Get(), nullptr) << "dismissed by the tap, the room is destroyed";
    EXPECT_TRUE(fx.shell->DisplayedViews().empty());
}

// The shipped trophy room with both layouts' panels left far below the
// screen, where a dismissal would have put them; the caller keeps the
// handles while the test runs.
constexpr std::string_view kPanelsAwayDirectory =
    R"({"entries": {"trophyRoomPopupPath": "tests/TrophyRoomPanelsAway"}})";

std::vector<std::shared_ptr<Engine::ObjectTemplate>> AddTrophyRoomWithPanelsAway(ShellFixture& fx) {
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
    auto add = [&](const std::string& shipped, const std::string& path,
                   const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/dailychallenges/" + shipped +
                         ".json");
        nlohmann::json doc = nlohmann::json::parse(in);
        change(doc);
        kept.push_back(Engine::ObjectTemplate::FromText(doc.dump(), path + ".json"));
        fx.world.GetResources().Add<Engine::ObjectTemplate>(path + ".json", kept.back());
    };
    std::function<void(nlohmann::json&)> panelAway = [&](nlohmann::json& object) {
        if (!object.contains("children")) return;
        for (auto& child : object["children"]) {
            if (child.value("id", "").ends_with("Panel"))
                child["components"][0]["anchoredPosition"] = {0, -5000};
            panelAway(child);
        }
    };
    for (const std::string layout : {"Portrait", "Landscape"})
        add("KVTTrophyRoom" + layout, "tests/TrophyRoomPanelsAway" + layout,
            [&](nlohmann::json& doc) { panelAway(doc["objects"][0]); });
    add("KVTTrophyRoom", "tests/TrophyRoomPanelsAway", [](nlohmann::json& doc) {
        doc["objects"][0]["components"][1]["layoutPrefabs"] = {
            "tests/TrophyRoomPanelsAwayPortrait", "tests/TrophyRoomPanelsAwayLandscape"};
    });
    return kept;
}

// The room takes its services from the UI manager that builds it: every
// layout's scroll view is handed to the game manager's frame-rate limiter
// (the displayed list's movement wakes it), and on showing, the layout not
// displayed stands where its present tween ends, as the displayed one does
// once presented, so a layout change during the showing finds it in place.
TEST(RewardFlowScreens, TheTrophyRoomsListsWakeTheLimiterAndItsOtherLayoutStandsPresented) {
    ShellFixture fx(1080, 1920, true, false, kPanelsAwayDirectory);
    const auto kept = AddTrophyRoomWithPanelsAway(fx);
    ScreensGameManager game;
    FakeArchives archives;
    ASSERT_NE(fx.shell->ShowTrophyRoom(&archives), nullptr);
    auto* room = dynamic_cast<KVT::DailyChallenges::KVTTrophyRoomPopupController*>(
        fx.shell->trophyRoom.Get());
    ASSERT_NE(room, nullptr);
    const auto& layouts = room->GetInstancedLayouts();
    ASSERT_EQ(layouts.size(), 2u) << "portrait and landscape";
    auto* shown = room->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    for (auto* layout : layouts) {
        ASSERT_NE(layout->scrollRect.Get(), nullptr);
        EXPECT_NE(std::find(game.watched.begin(), game.watched.end(), layout->scrollRect.Get()),
                  game.watched.end());
    }
    fx.Settle();
    // A list longer than its view, scrolled to its end.
    Engine::UI::ScrollRect& list = *shown->scrollRect;
    ASSERT_NE(list.Content(), nullptr);
    list.Content()->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, 20000.0f);
    fx.Step();
    const int before = game.scrollWakeUps;
    fx.Step();
    EXPECT_EQ(game.scrollWakeUps, before) << "still";
    list.SetVerticalNormalizedPosition(0.0f);
    fx.Step();
    EXPECT_GT(game.scrollWakeUps, before) << "the list moved";

    const Engine::Vector3 presented =
        shown->GetPresentationTarget()->GetTransform().LocalPosition();
    for (auto* layout : layouts) {
        if (layout == shown) continue;
        const Engine::Vector3 at = layout->GetPresentationTarget()->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, presented.x, 0.5f);
        EXPECT_NEAR(at.y, presented.y, 0.5f) << "not left where the template put it";
    }
}

}  // namespace
