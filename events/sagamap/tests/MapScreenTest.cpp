// The map screen on its shipped template: configuring themes both layouts
// and shows the level bar's fallbacks, the countdown and play button
// follow their rules, the safe area insets the scroll area, the badge
// earned at the level just won flies once for all layouts, and showing and
// dismissing switch the map and the frame-rate limiter.
#include <memory>
#include <vector>

#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSwitch.h"
#include "engine/render/Material.h"
#include "events/sagamap/tests/SagaMapScreensFixture.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/progression/bar/tests/FakeBarSource.h"

namespace KVT::SagaMap::Testing {
namespace {

constexpr const char* kScreen = "sagamap/screens/KVTSagaMapScreen";

struct MapScreen : SagaMapScreensFixture {
    // Returns null when the template yields no screen, so callers assert on it before use. The map
    // is configured first because the screen's Configure takes that map.
    KVTSagaMapScreenController* Open(std::int32_t level) {
        ConfigureMap(level);
        auto* screen = Make<KVTSagaMapScreenController>(kScreen);
        if (screen) screen->Configure(map.get(), [this] { ++dismissed; });
        return screen;
    }
    static std::string Text(const Engine::Handle<Engine::UI::Label>& label) {
        return label.Get() ? std::string(label->GetText()) : "<none>";
    }
    int dismissed = 0;
};

TEST_F(MapScreen, ConfiguringThemesEveryLayoutAndShowsTheLevelBarFallbacks) {
    auto* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    // The count is pinned first, since the loop below would pass without checking anything if no
    // layout had been made.
    ASSERT_EQ(screen->GetInstancedLayouts().size(), 2u);
    for (auto* e : screen->GetInstancedLayouts()) {
        EXPECT_EQ(Text(e->locationNameText), "Lisbon");
        EXPECT_EQ(e->headerImage->GetColor(), definition.mapTheme->mapBackgroundColor);
        EXPECT_EQ(e->subheaderImage->GetColor(), definition.mapTheme->subheaderColor);
        EXPECT_EQ(e->dividerImages[0]->GetColor(), definition.mapTheme->dividerColor);
        // No progression manager: anonymous, level 1, 40 of 100.
        EXPECT_EQ(Text(e->progressionTitleText), "ANONYMOUS");
        EXPECT_EQ(Text(e->progressionXPText), "40/100");
        EXPECT_FLOAT_EQ(e->progressionFill->FillAmount(), 0.4f);
    }
    // The screen has only been configured, not shown, yet the map already carries the week's
    // background.
    EXPECT_EQ(map->background().texture(), "Images/Weekly/back.png");

    // Without a theme the screen keeps its template look and says why.
    definition.mapTheme.reset();
    // A second screen on the same map, made after the theme is gone. It logs one exception for the
    // whole Configure, not one per layout, and the location name stays blank.
    auto* bare = Make<KVTSagaMapScreenController>(kScreen);
    ASSERT_NE(bare, nullptr);
    bare->Configure(map.get(), nullptr);
    ASSERT_EQ(log.exceptions.size(), 1u);
    EXPECT_NE(log.exceptions[0].find(
                  "Unable to configure KVTSagaMapScreenController - KVTEventMapTheme is null."),
              std::string::npos);
    EXPECT_EQ(Text(bare->GetInstancedLayouts()[0]->locationNameText), "");
}

TEST_F(MapScreen, AReadyProgressionManagerGivesTheHeaderItsTitleAndThreshold) {
    // Neither the manager nor the bar source is handed to the screen: being alive is enough for it
    // to find them, so both must exist before Open configures the header.
    KVT::Testing::RecordingProgressionManager manager;
    manager.totalExp = 250;  // level 3
    Progression::Testing::FakeBarSource bar(true);
    auto* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    for (auto* e : screen->GetInstancedLayouts()) {
        EXPECT_EQ(Text(e->progressionTitleText), "Card Duke");
        // The fake's level 4 needs 300 XP within level 3.
        EXPECT_EQ(Text(e->progressionXPText), "0/300");
    }
}

TEST_F(MapScreen, TheCountdownChangesOnlyWithTheWholeSecondAndThePlayButtonGleamsOnlyEnabled) {
    auto* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    auto* e = screen->GetInstancedLayouts()[0];
    // A new screen already holds 0 as its last second, so this call counts as no change and its
    // text is dropped.
    screen->UpdateTimeLeftLabel(0, "zero");
    EXPECT_EQ(Text(e->textCountdownTimer), "") << "the first 0 equals the start";
    screen->UpdateTimeLeftLabel(59, "0:59");
    // The comparison is on the seconds and not on the text: a different string for the same 59 is
    // ignored, so a caller cannot reword the label within a second.
    screen->UpdateTimeLeftLabel(59, "changed");
    EXPECT_EQ(Text(e->textCountdownTimer), "0:59");

    // Both layouts share one material, so a single read of the gleam speed below stands for the
    // whole screen.
    auto material = std::make_shared<Engine::Material>();
    for (auto* layout : screen->GetInstancedLayouts())
        layout->playButtonImage->SetMaterial(material);
    struct Case {
        bool enabled, gleam;
        float speed;
    };
    // The gleam needs both flags. The order matters: the last case follows the one that set 0.319,
    // so it proves the speed is put back to 0 and was not merely left there.
    for (const Case c :
         {Case{false, true, 0.0f}, Case{true, true, 0.319f}, Case{true, false, 0.0f}}) {
        screen->SetPlayButtonEnabled(c.enabled, c.gleam);
        EXPECT_EQ(screen->IsPlayButtonEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(material->GetFloat("_GleamSpeed"), c.speed) << c.enabled << c.gleam;
    }
    screen->UpdatePlayButtonText("WATCH", true);
    for (auto* layout : screen->GetInstancedLayouts()) {
        EXPECT_EQ(
            std::string(
                layout->buttonPlay->GetObject().FindInChildren<Engine::UI::Label>(true)->GetText()),
            "WATCH");
        EXPECT_TRUE(layout->buttonPlayAD->IsActiveSelf());
    }
}

TEST_F(MapScreen, TheScrollAreaStartsUnderTheSafeAreaAndEveryHeaderRow) {
    auto* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    auto* e = screen->GetInstancedLayouts()[0];
    ASSERT_EQ(e->headerContentRects.size(), 2u);
    e->headerContentRects[0]->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, 100);
    e->headerContentRects[1]->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, 60);
    // Set before UpdateSafeAreas, which works out the footer and the scroll area's bottom from it.
    e->footerBackgroundHeight = 150;
    // The insets are top 40, bottom 20, left 10 and right 30. The scroll area's top is 40 + 100 +
    // 60 = 200, so both header rows count, and its bottom is 150 + 20 = 170.
    e->UpdateSafeAreas({40, 20, 10, 30});
    // OffsetMax is measured from the top right corner, so an inset there is negative and is
    // negated to compare it with a plain distance.
    EXPECT_FLOAT_EQ(-e->scrollArea->OffsetMax().y, 200.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMin().y, 170.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(-e->scrollArea->OffsetMax().x, 30.0f);
    // The backgrounds grow by the inset on their own edge, the footer to 150 + 20 and the header
    // by 40, so they still reach the screen's edge.
    EXPECT_FLOAT_EQ(e->footerBackgroundRect->SizeDelta().y, 170.0f);
    EXPECT_FLOAT_EQ(e->headerBackgroundRect->SizeDelta().y, e->headerBackgroundHeight + 40);
}

TEST_F(MapScreen, TheBadgeEarnedAnimationCallsBackOnceOrAtOnceWithoutABadge) {
    struct Case {
        std::int32_t currentLevel, levelWon;
        bool plays;
    };
    // Two conditions must hold: the level won carries a badge, and the current level is the one
    // right after it. Level 10 has a badge, so 11 after 10 plays, while 1 after 10 does not;
    // levels 1 and 6 have none.
    for (const Case c :
         {Case{11, 10, true}, Case{2, 1, false}, Case{1, 10, false}, Case{7, 6, false}}) {
        SCOPED_TRACE(c.levelWon);
        auto* screen = Open(c.currentLevel);
        ASSERT_NE(screen, nullptr);
        std::vector<bool> results;
        screen->AttemptShowBadgeEarnedAnimation(c.levelWon, &definition, 1, false, 2026,
                                                [&](bool played) { results.push_back(played); });
        if (!c.plays) {
            // A refusal answers false inside the call itself, before any step, so a caller must be
            // ready for its callback to run before the call returns.
            EXPECT_EQ(results, std::vector<bool>{false});
            continue;
        }
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(screen->IsBadgeAnimationPlaying());
        Steps(70);
        // Comparing the whole vector checks the count as well as the value: a call from each
        // layout would give two entries.
        EXPECT_EQ(results, std::vector<bool>{true}) << "two layouts, one call";
        EXPECT_FALSE(screen->IsBadgeAnimationPlaying());
        for (auto* e : screen->GetInstancedLayouts()) {
            // The notification stays lit after the flight, in the hidden layout as well as the
            // displayed one.
            EXPECT_TRUE(e->badgeNotification->IsActiveSelf());
            ASSERT_NE(e->earnedBadgeWidget.Get(), nullptr);
            EXPECT_EQ(std::string(e->earnedBadgeWidget->yearLabel->GetText()), "2026");
        }
        Engine::Destroy(screen->GetObject());
        Step();
    }
}

// The earned badge shows as the badges book shows it: the week's grey art
// for the first and second badges, its colour art from the third.
TEST_F(MapScreen, TheEarnedBadgeIsGreyForTheFirstTwoBadgesAndInColourFromTheThird) {
    // A reference into the definition the fixture shares with each screen, so the art must be set
    // here before the first Open.
    auto& resources = *definition.eventResources;
    resources.badgeResourceDefinition = {"weekly_art", "weekly_badge_00",
                                         "Images/Weekly/weekly_badge_00.png"};
    resources.grayscaleBadgeResourceDefinition = {"weekly_art", "weekly_badge_00_grey",
                                                  "Images/Weekly/weekly_badge_00_grey.png"};
    const auto colour =
        world.GetResources().Load<Engine::Texture>("Images/Weekly/weekly_badge_00.png");
    const auto grey =
        world.GetResources().Load<Engine::Texture>("Images/Weekly/weekly_badge_00_grey.png");
    // Without this check two failed loads would both be null, and the comparison below could pass
    // with no art at all.
    ASSERT_TRUE(colour && grey);
    for (const int status : {1, 2, 3}) {
        SCOPED_TRACE(status);
        auto* screen = Open(11);
        ASSERT_NE(screen, nullptr);
        screen->AttemptShowBadgeEarnedAnimation(10, &definition, status, false, 2026, [](bool) {});
        // Two steps are enough for the widget to exist, so its picture is checked early in the
        // animation and not at its end.
        Steps(2);
        for (auto* e : screen->GetInstancedLayouts()) {
            ASSERT_NE(e->earnedBadgeWidget.Get(), nullptr);
            // This compares texture objects, not paths, so it relies on repeated loads of one path
            // giving the same object.
            EXPECT_EQ(e->earnedBadgeWidget->badgeImage()->GetTexture(), status < 3 ? grey : colour);
        }
        Engine::Destroy(screen->GetObject());
        Step();
    }
}

TEST_F(MapScreen, ADestroyedScreenNeverCallsBackFromItsAnimation) {
    auto* screen = Open(11);
    ASSERT_NE(screen, nullptr);
    int calls = 0;
    screen->AttemptShowBadgeEarnedAnimation(10, &definition, 2, true, 2026, [&](bool) { ++calls; });
    // Far fewer steps than the 70 that let the animation finish in the test above, so the screen
    // is destroyed in mid-flight.
    Steps(5);
    Engine::Destroy(screen->GetObject());
    Steps(70);
    // The 70 steps would have been enough for a live animation to report. Destruction drops the
    // callback altogether; it does not call it with false.
    EXPECT_EQ(calls, 0);
}

TEST_F(MapScreen, ShowingAndDismissingSwitchTheMapTheLimiterAndTheButtons) {
    auto* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    int home = 0, badges = 0;
    Common::KVTISagaMapScreen::ButtonHandlers handlers;
    handlers.home = [&] { ++home; };
    handlers.badges = [&] { ++badges; };
    screen->ConfigureButtons(handlers);
    // Configuring twice must not add a second listener: the single badge click below has to count
    // 1, not 2.
    screen->ConfigureButtons(handlers);  // wired once
    screen->ViewWillBeShown();
    EXPECT_TRUE(map->isShown());
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(limiterOn, 1);
    EXPECT_TRUE(weekly.isWatchingBlockerRVFirstTime);
    screen->HideTemporarily();
    EXPECT_FALSE(map->isShown());
    screen->ShowTemporarily();
    EXPECT_TRUE(map->isShown());

    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    // Lit by hand so that the click has something to clear: opening the badges counts as having
    // seen the notification.
    e->badgeNotification->SetActive(true);
    e->badgeButton->onClick.Invoke();
    EXPECT_EQ(badges, 1);
    EXPECT_FALSE(e->badgeNotification->IsActiveSelf());
    // The back button is handled as a press of home, which is why the count reaches 2 after only
    // one click on the home button.
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    e->buttonHome->onClick.Invoke();
    EXPECT_EQ(home, 2);

    screen->ViewWillBeDismissed();
    EXPECT_FALSE(map->isShown());
    EXPECT_FALSE(screen->isShowing());
    // The dismissal callback and the limiter's release are checked after this second call. The
    // release is counted once for the whole run, although the map was hidden twice.
    screen->ViewWasDismissed();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(limiterOff, 1);
}

// The game's camera, as the game manager gives it.
class CameraGameManager : public Common::KVTIGameManagerBase {
public:
    Engine::Camera* gameCamera() const override { return camera; }
    std::span<const Engine::Handle<Common::KVTCardStack>> GetAllStacksArray() const override {
        return {};
    }
    float cardDragTweeningDuration() const override { return 0.1f; }
    UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return UI::KVTTweenerBase::TweenEasing::Linear;
    }
    void HandleSupportGameCameras() override {}
    Common::KVTIGameLogicBase* gameLogicBase() const override { return nullptr; }
    // Borrowed, not owned, and null until the test sets it. It is read afresh on each gameCamera
    // call, so it may be assigned after construction.
    Engine::Camera* camera = nullptr;
};

// While the map is up its three cameras draw and the game's does not, the
// header and HUD are hidden, the gameplay timer is paused and rewarded ads
// are readied for a blocked level; once dismissed the screen is destroyed,
// input is back and the HUD shows again.
TEST_F(MapScreen, WhileShownTheMapsCamerasDrawAndTheGamesHeaderAndHudAreHidden) {
    auto camera = [&](const char* name) { return &world.CreateObject(name).Add<Engine::Camera>(); };
    Engine::Camera *background = camera("Background"), *mapCamera = camera("Map"),
                   *foreground = camera("Foreground");
    // Not handed to the screen either: constructing the manager makes it the current one, so it
    // must exist before the screen asks for the game's camera.
    CameraGameManager game;
    game.camera = camera("Game");
    KVT::Testing::RecordingAdManager ads;
    map->SetCameras(background, mapCamera, foreground);
    // The rewarded ads expected below depend on this, as they are readied only for a blocked
    // level.
    map->SetBlockerEnabledForTesting(true);
    auto* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    // All host hooks write to this one list, so the test checks their order relative to each other
    // and also catches a call that should not happen.
    std::vector<std::string> calls;
    Common::KVTISagaMapScreen::Host host;
    host.hideInGameHeader = [&] { calls.emplace_back("header off"); };
    host.clearHints = [&] { calls.emplace_back("hints cleared"); };
    host.pauseGameplayTimer = [&] { calls.emplace_back("timer paused"); };
    host.enableInput = [&] { calls.emplace_back("input on"); };
    host.showHud = [&](bool show) { calls.emplace_back(show ? "hud on" : "hud off"); };
    host.logEvent = [&](std::string_view e) { calls.emplace_back(e); };
    screen->SetHost(std::move(host));
    const auto saga = screen->GetSagaCameras();
    EXPECT_EQ(saga, (std::array<Engine::Camera*, 3>{background, mapCamera, foreground}));
    EXPECT_EQ(screen->GetPersistentCameras()[1], game.camera) << "no UI manager: no UI camera";

    screen->ViewWillBeShown();
    screen->ViewWasShown();
    EXPECT_TRUE(Engine::AreCamerasActive(saga));
    EXPECT_FALSE(game.camera->IsActiveAndEnabled());
    // The foreground camera takes the map's orthographic size, so what it draws keeps the same
    // scale as the map beneath.
    EXPECT_FLOAT_EQ(foreground->OrthographicSize(), map->scrollView().GetOrthographicSize());
    EXPECT_EQ(ads.rewardedAdsActivations, 1) << "the next level is blocked";
    EXPECT_EQ(calls, (std::vector<std::string>{"timer paused", "header off", "hud off",
                                               "hints cleared", "ObjectiveEventMapShown"}));
    screen->HideTemporarily();
    EXPECT_FALSE(mapCamera->IsActiveAndEnabled());
    EXPECT_TRUE(game.camera->IsActiveAndEnabled());
    screen->ShowTemporarily();
    EXPECT_TRUE(Engine::AreCamerasActive(saga));
    EXPECT_FALSE(game.camera->IsActiveAndEnabled());

    // Emptied so that the list checked at the end holds only what the dismissal calls.
    calls.clear();
    // The raw pointer dangles once the screen is destroyed; the handle reads null instead, so it
    // is taken while the screen still lives.
    Engine::Handle<KVTSagaMapScreenController> handle(screen);
    screen->ViewWillBeDismissed();
    // The cameras are switched back in ViewWillBeDismissed already, before the screen has finished
    // leaving.
    EXPECT_FALSE(background->IsActiveAndEnabled());
    EXPECT_TRUE(game.camera->IsActiveAndEnabled());
    screen->ViewWasDismissed();
    EXPECT_EQ(calls, (std::vector<std::string>{"input on", "hud on"}));
    Step();
    EXPECT_EQ(handle.Get(), nullptr) << "made for one showing";
}

// Dismissed while the badge's confetti plays, its sound dies away over two
// seconds, also after the screen is gone.
TEST_F(MapScreen, DismissingWhileTheConfettiPlaysFadesItsSoundOverTwoSeconds) {
    auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
    // Ownership moves into the audio manager below. This pointer stays for queries and is valid
    // only as long as that manager lives.
    auto* backend = silent.get();
    // The confetti's sound lasts longer than its fade.
    for (const char* clip : {"sparkle_1.wav", "sparkle_soft.wav"})
        backend->SetClipSeconds(std::string(RUMMY_SOURCE_DIR) + "/assets/audio/sfx/" + clip, 30.0);
    auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
    std::string error;
    ASSERT_TRUE(hooks->LoadFile(std::string(RUMMY_SOURCE_DIR) + "/assets/audio/hooks.json", error))
        << error;
    Rummy::Audio::RummyAudioManager audio(std::move(silent), std::move(hooks));
    auto* screen = Open(11);
    ASSERT_NE(screen, nullptr);
    screen->ViewWillBeShown();
    screen->AttemptShowBadgeEarnedAnimation(10, &definition, 1, false, 2026, [](bool) {});
    Audio::KVTAudioPlayback confetti;
    // The wait is bounded, so a sound that never starts fails the assertion after 40 steps and
    // does not hang the test.
    for (int i = 0; i < 40 && !confetti.IsPlaying(); ++i) {
        Step();
        confetti = screen->GetInstancedLayouts()[0]->confettiFlutterAudioRequest;
    }
    ASSERT_TRUE(confetti.IsPlaying());
    // Read as soon as the confetti is heard, while it is still the latest sound played; a later
    // sound would take its place at the back. The path check confirms the right clip was picked.
    const auto voice = backend->Played().back().voice;
    ASSERT_NE(backend->Played().back().path.find("sparkle"), std::string::npos);
    screen->ViewWillBeDismissed();
    screen->ViewWasDismissed();
    const auto run = [&](float seconds) {
        // Adding 0.5 rounds to the nearest step, so a quotient just under a whole number loses
        // none: 1.0 s gives 20 steps and 1.1 s gives 22.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) {
            Step();
            audio.DoUpdate({0.05f, 0.05f});
        }
    };
    run(1.0f);
    // Each 0.05 s step takes 0.025 off a two-second fade from full volume, so the tolerance allows
    // for about two steps either way.
    EXPECT_NEAR(backend->VoiceVolume(voice), 0.5f, 0.06f) << "halfway";
    // This brings the total to 2.1 s, just past the end of the fade, with the screen already
    // dismissed.
    run(1.1f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 0.0f);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
