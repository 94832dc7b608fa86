// The events map screen on its shipped templates over the 30-level test
// map: showing swaps the cameras and shows the map, the time-left label
// changes only with its whole seconds, the play button never gleams while
// off and gleams on its own material, the no-ads reward swaps its sprite,
// the header shows the level bar, the rewards badge is drawn until the
// collection opens, the safe area grows header and footer, the back key
// acts as home, landscape screens take the landscape layout (where the
// scrapbook's slide-in brings the home button to the front), and the
// dismissal destroys the screen and the map. Set EVENTSMAP_SHOTS to keep
// the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "content/assets/KVTHotSwapBank.h"
#include "content/audio/KVTAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/map/screens/tests/ScreenShots.h"
#include "events/map/tests/EventsMapFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/progression/bar/tests/FakeBarSource.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/framework/badges/KVTBadge.h"

namespace KVT::Events::Testing {
namespace {

using UI::KVTEventsHubSagaMapScreenController;
using UI::KVTEventsHubSagaMapScreenElements;
using UI::KVTTravelEventsHubSagaMapScreenController;

// The shipped screen template with its controller of `type`.
std::shared_ptr<const Engine::ObjectTemplate> ScreenTemplateOf(const std::string& type) {
    std::string text = ReadAsset("eventsmap/screens/KVTEventsHubSagaMapScreen.json");
    const std::string from = "\"KVTTravelEventsHubSagaMapScreenController\"";
    if (const auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), "\"" + type + "\"");
    return Engine::ObjectTemplate::FromText(text, type + ".json");
}

class MapScreenTest : public ::testing::Test,
                      public ControlsTest::ControlsFixture,
                      public EventsMapRig {
protected:
    explicit MapScreenTest(int width = 1080, int height = 1920) : ControlsFixture(width, height) {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsMapScreenTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    }
    ~MapScreenTest() override { Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    // The events the app's analytics manager was given, as
    // "routing name key=value" (one parameter at most).
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.events) {
            std::string line = std::to_string(static_cast<int>(e.services)) + " " + e.name;
            for (const auto& [key, value] : e.parameters) line += " " + key + "=" + value;
            out.push_back(line);
        }
        return out;
    }
    KVTTravelEventsHubSagaMapScreenController* Make() {
        Open(8);
        auto* screen = KVT::UI::InstantiateMultiLayoutUI<KVTTravelEventsHubSagaMapScreenController>(
            *ui, world, "eventsmap/screens/KVTEventsHubSagaMapScreen");
        if (!screen) return nullptr;
        screen->services.uiManager = ui.get();
        screen->services.setGameCameraActive = [this](bool on) { gameCamera = on; };
        screen->services.playMapMusic = [this] { ++musicPlays; };
        screen->services.stopMapMusic = [this] { ++musicStops; };
        screen->services.showHud = [this] { ++hudShown; };
        screen->services.showRewardCollection = [this] { ++collections; };
        screen->services.dontShowNextInterstitial = [this] { ++interstitialsSkipped; };
        UI::KVTEventsHubSagaMapScreenThemeConfig theme;
        theme.headerColor = {0.8f, 0.3f, 0.3f, 1.0f};
        theme.footerColor = {0.16f, 0.36f, 0.6f, 1.0f};
        theme.homeButtonColor = {0.95f, 0.55f, 0.3f, 1.0f};
        theme.subHeaderColor = {0.2f, 0.3f, 0.55f, 1.0f};
        theme.progressionBarColor = {0.3f, 0.8f, 0.4f, 1.0f};
        screen->Configure(map.get(), "Summer Travel", theme, [this] { ++dismissed; });
        screen->SetSagaMapUIButtonCallback([this] { ++plays; }, [this] { ++homes; });
        return screen;
    }
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    bool gameCamera = true;
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) {
        return SaveShot(world, "EVENTSMAP_SHOTS", name);
    }
    int plays = 0, homes = 0, dismissed = 0, musicPlays = 0, musicStops = 0, hudShown = 0;
    int collections = 0, interstitialsSkipped = 0;
    Platform::RecordingAnalyticsManager analytics;
};

TEST_F(MapScreenTest, ShowingSwapsTheCamerasAndDismissalDestroysScreenAndMap) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    // The map's background, map and foreground cameras, as its scene gives them.
    std::vector<Engine::Camera*> cameras;
    for (const char* name : {"Background", "Map", "Foreground"})
        cameras.push_back(&world.CreateObject(name).Add<Engine::Camera>());
    map->SetCameras(cameras[0], cameras[1], cameras[2]);
    map->ShowSagaMapElements(false);
    const auto camerasOn = [&] {
        return std::count_if(cameras.begin(), cameras.end(),
                             [](const Engine::Camera* c) { return c->GetObject().IsActiveSelf(); });
    };
    ASSERT_EQ(camerasOn(), 2) << "hiding the map's elements switches the map's camera alone";
    ASSERT_FALSE(cameras[1]->GetObject().IsActiveSelf());
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sagaMapNameText->GetText(), "Summer Travel");
    EXPECT_EQ(e->headerImage->GetColor(), Engine::Color(0.8f, 0.3f, 0.3f, 1.0f));
    screen->ViewWillBeShown();
    screen->ViewWasShown();
    EXPECT_TRUE(screen->isShowing());
    EXPECT_FALSE(gameCamera);
    EXPECT_EQ(camerasOn(), 3);
    EXPECT_TRUE(map->active());
    EXPECT_EQ(musicPlays, 2);  // enabled, then shown
    // Shown: logged to both services, without parameters.
    const auto logged = Logged();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "5 EventMapShown"), logged.end());
    // Another screen over the map takes it away for a while, cameras and
    // all, and gives it back where the player had scrolled it.
    map->SetSagaMapToLevel(20, true, true);
    const auto scrolledTo = map->sagaMapWorldSpaceScrollView().GetCurrentScrollerIndex();
    ASSERT_NE(scrolledTo,
              map->sagaMapWorldSpaceScrollView().GetScrollerIndexForCurrentHighestLevel(7));
    screen->HideTemporarily();
    EXPECT_EQ(camerasOn(), 0);
    EXPECT_TRUE(gameCamera);
    EXPECT_FALSE(map->active());
    EXPECT_FALSE(map->scroller().active());
    screen->ShowTemporarily();
    EXPECT_EQ(camerasOn(), 3);
    EXPECT_FALSE(gameCamera);
    EXPECT_TRUE(map->active());
    EXPECT_TRUE(map->scroller().active());
    EXPECT_EQ(map->sagaMapWorldSpaceScrollView().GetCurrentScrollerIndex(), scrolledTo);
    // Settings log the map's entry point.
    screen->ShowSettings();
    EXPECT_EQ(Logged().back(), "4 SettingsEnter parameter_settings_entry_point=TravelSagaMap")
        << "to the event-collection service alone";
    // The back key is home, and consumed.
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    EXPECT_EQ(homes, 1);
    bool mapGone = false;
    screen->onMapDestroyed = [&] { mapGone = true; };
    screen->ViewWillBeDismissed();
    EXPECT_TRUE(gameCamera);
    EXPECT_EQ(camerasOn(), 0);
    EXPECT_FALSE(screen->isShowing());
    screen->ViewWasDismissed();
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(mapGone);
    EXPECT_TRUE(map->destroyed());
    EXPECT_EQ(musicStops, 1);
    EXPECT_EQ(hudShown, 1);
}

// The screen over its map as the kind's scene sets them up: the background
// camera clears the sky, the map and foreground cameras draw over it, and the
// UI camera draws the screen last. The map shows between header and footer,
// the side buttons wear their icons and the rewards badge stands on screen.
TEST_F(MapScreenTest, TheScreenShowsItsMapUnderItsUIWithIconsAndTheBadgeOnScreen) {
    constexpr float kMapAside = 10000.0f;
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    std::vector<Engine::Camera*> cameras;
    for (const char* name : {"Background", "Map", "Foreground"}) {
        auto& o = world.CreateObject(name);
        // Off to the side of the UI camera's view, as the map lies in its scene.
        o.GetTransform().SetLocalPosition({kMapAside, 0, -10});
        cameras.push_back(&o.Add<Engine::Camera>());
        cameras.back()->SetOrthographic(true);
        cameras.back()->SetOrthographicSize(map->GetOrthographicSize());
        cameras.back()->SetDepth(static_cast<float>(cameras.size()) - 4);
        cameras.back()->SetClearMode(cameras.size() == 1 ? Engine::CameraClear::SolidColor
                                                         : Engine::CameraClear::Nothing);
    }
    cameras[0]->SetBackgroundColor({0.55f, 0.8f, 0.95f, 1});
    cameras[0]->SetCullingMask(0);
    cameras[2]->SetCullingMask(0);
    // The UI's camera draws the screen last, over the map.
    camera->SetDepth(1);
    camera->SetClearMode(Engine::CameraClear::Nothing);
    map->SetCameras(cameras[0], cameras[1], cameras[2]);
    auto& drawing = world.CreateObject("MapDrawing");
    drawing.GetTransform().SetLocalPosition({kMapAside, 0, 0});
    KVTEventsHubSagaMapSceneView scene(
        world, drawing,
        KVTEventsHubSagaMapSprites::LoadFolder(std::string(RUMMY_SOURCE_DIR) +
                                               "/assets/eventsmap/test/sprites"));
    scene.SetCamera(*cameras[1]);
    screen->services.rewardsNewlyEarned = [] { return true; };
    screen->ViewWillBeShown();
    screen->ViewWasShown();
    Steps(10);
    scene.Sync(*map);
    const auto frame = Shot("eventsmap_screen");
    const auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    // The header in its theme's colour over the map.
    EXPECT_EQ(frame->GetPixel(540, 10), Engine::Color32(Engine::Color(0.8f, 0.3f, 0.3f, 1.0f)));
    // Between header and footer: the map's nodes and path, not one colour.
    std::set<std::uint32_t> colours;
    for (int y = 500; y < 1400; y += 7)
        for (int x = 0; x < 1080; x += 7) {
            const auto c = frame->GetPixel(x, y);
            colours.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 20u);
    // Each side button wears its icon: a white picture filling much of it.
    for (const auto* button : {e->buttonHome.Get(), e->settingsButton.Get(), e->goalsButton.Get(),
                               e->rewardsButton.Get()}) {
        ASSERT_NE(button, nullptr);
        const auto* iconObject = button->GetObject().FindChild(button->GetObject().Name() + "Icon");
        ASSERT_NE(iconObject, nullptr) << button->GetObject().Name();
        const auto* icon = iconObject->Find<Engine::UI::Image>();
        ASSERT_TRUE(icon && icon->GetSprite()) << button->GetObject().Name();
        // No glyph standing in for it.
        EXPECT_EQ(button->GetObject().FindChild(button->GetObject().Name() + "Label"), nullptr)
            << button->GetObject().Name();
    }
    // The badge on the rewards button lies wholly on the screen.
    const auto* badge = e->rewardsButton->GetObject().FindInChildren<KVT::UI::KVTBadge>(true);
    ASSERT_NE(badge, nullptr);
    const auto corners = badge->GetObject().Find<Engine::UI::RectTransform>()->GetWorldCorners();
    const auto screenCorners = canvasObject->Find<Engine::UI::RectTransform>()->GetWorldCorners();
    for (const auto& c : corners) {
        EXPECT_GE(c.x, screenCorners[0].x);
        EXPECT_LE(c.x, screenCorners[2].x);
        EXPECT_GE(c.y, screenCorners[0].y);
        EXPECT_LE(c.y, screenCorners[2].y);
    }
}

TEST_F(MapScreenTest, TheTimeLeftChangesWithItsSecondsAndTheOffPlayButtonNeverGleams) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    e->textCountdownTimer->SetText("start");
    screen->UpdateTimeLeftLabel(0, "0s");  // the stored value starts at 0
    EXPECT_EQ(e->textCountdownTimer->GetText(), "start");
    screen->UpdateTimeLeftLabel(65, "1m 5s");
    EXPECT_EQ(e->textCountdownTimer->GetText(), "1m 5s");
    screen->UpdateTimeLeftLabel(65, "other");
    EXPECT_EQ(e->textCountdownTimer->GetText(), "1m 5s");
    screen->SetPlayButtonEnabled(false, true, true);
    EXPECT_FALSE(e->buttonPlay->Interactable());
    EXPECT_EQ(e->playButtonGleamSpeed(), 0.0f);
    EXPECT_TRUE(e->buttonPlayChallengeBorder->IsActiveSelf());
    screen->SetPlayButtonEnabled(true, true, false);
    EXPECT_FLOAT_EQ(e->playButtonGleamSpeed(), KVTEventsHubSagaMapScreenController::GLEAM_SPEED);
    screen->UpdatePlayButtonText("Unlock", true);
    EXPECT_EQ(e->playButtonLabel->GetText(), "Unlock");
    EXPECT_TRUE(e->buttonPlayAD->IsActiveSelf());
    e->buttonPlay->onClick.Invoke();
    EXPECT_EQ(plays, 1);
}

TEST_F(MapScreenTest, TheSafeAreaGrowsHeaderAndFooterAndPlacesTheScrollArea) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    const float header = e->headerBackgroundHeight, footer = e->footerBackgroundHeight;
    ASSERT_GT(header, 0.0f);
    e->ApplySafeAreaInsets(90.0f, 60.0f, 10.0f, 20.0f);
    EXPECT_FLOAT_EQ(e->headerBackgroundRect->SizeDelta().y, header + 90.0f);
    EXPECT_FLOAT_EQ(e->footerBackgroundRect->SizeDelta().y, footer + 60.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMin().y, footer + 60.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMax().x, -20.0f);
    // Below the top inset and the two header rows of 150.
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMax().y, -(90.0f + 300.0f));
}

// Under a notch the map screen's header grows by the top inset and the map
// starts below its last row; the kinds' screens keep their designed sizes.
TEST_F(MapScreenTest, UnderANotchOnlyTheMapScreenItselfGrowsItsHeader) {
    Open(8);
    struct Case {
        const char* type;
        bool insets;
    };
    const Case cases[] = {{"KVTEventsHubSagaMapScreenController", true},
                          {"KVTHolidayEventsHubSagaMapScreenController", false},
                          {"KVTTravelEventsHubSagaMapScreenController", false},
                          {"KVTTravelSouvenirEventsHubSagaMapScreenController", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        world.GetScreen().SetSafeArea({0, 0, 1080, 1920});
        auto* screen = KVT::UI::InstantiateMultiLayoutUI<KVTEventsHubSagaMapScreenController>(
            *ui, *ScreenTemplateOf(c.type));
        ASSERT_NE(screen, nullptr);
        screen->services.uiManager = ui.get();
        screen->Configure(map.get(), "Notch", {}, nullptr);
        auto* e = screen->currentlyDisplayedElement;
        ASSERT_NE(e, nullptr);
        const float header = e->headerBackgroundHeight;
        const float areaTop = e->scrollArea->OffsetMax().y;
        // A notch of 90 pixels at the top.
        world.GetScreen().SetSafeArea({0, 0, 1080, 1920 - 90});
        screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
        const float grown = e->headerBackgroundRect->SizeDelta().y - header;
        if (c.insets) {
            EXPECT_GT(grown, 0.0f);
            EXPECT_NEAR(e->scrollArea->OffsetMax().y, areaTop - grown, 0.01f);
        } else {
            EXPECT_FLOAT_EQ(grown, 0.0f);
            EXPECT_FLOAT_EQ(e->scrollArea->OffsetMax().y, areaTop);
        }
        world.Destroy(screen->GetObject());
    }
}

TEST_F(MapScreenTest, AReadyProgressionManagerGivesTheHeaderItsTitleAndThreshold) {
    KVT::Testing::RecordingProgressionManager manager;
    manager.totalExp = 250;  // level 3
    Progression::Testing::FakeBarSource bar(true);
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    EXPECT_EQ(e->progressionTitleText->GetText(), "Card Duke");
    // The fake's level 4 needs 300 XP within level 3.
    EXPECT_EQ(e->progressionXPText->GetText(), "0/300");
}

TEST_F(MapScreenTest, TheHeaderShowsTheLevelBarAndTheRewardsBadgeIsDrawnUntilTheCollectionOpens) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    // The progression manager is not there: the data source's stand-in
    // figures (level 1, 40 of 100 XP) reach the bar.
    EXPECT_EQ(e->progressionXPText->GetText(), "40/100");
    EXPECT_FLOAT_EQ(e->progressionFill->FillAmount(), 0.4f);
    EXPECT_FALSE(e->progressionLevelText->GetText().empty());

    bool newlyEarned = false;
    screen->services.rewardsNewlyEarned = [&] { return newlyEarned; };
    screen->ViewWillBeShown();
    screen->ViewWasShown();
    EXPECT_FALSE(e->rewardsBadged());
    newlyEarned = true;
    screen->ViewWasShown();
    EXPECT_TRUE(e->rewardsBadged()) << "the badge is an object under the rewards button";
    Steps(10);  // the badge fades in
    Shot("eventsmap_screen_badged");
    screen->ShowRewardsScreen();
    EXPECT_FALSE(e->rewardsBadged());
    EXPECT_EQ(collections, 1);
}

TEST_F(MapScreenTest, ThePlayButtonGleamsOnItsOwnMaterialAndTheNoAdsRewardSwapsItsSprite) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    auto shared = world.GetResources().Load<Engine::Material>(
        "eventsmap/screens/KVTEventsHubSagaMapPlayButtonGleam.material");
    ASSERT_NE(e->playButtonImage->GetMaterial(), nullptr);
    EXPECT_NE(e->playButtonImage->GetMaterial(), shared) << "its own copy";
    screen->SetPlayButtonEnabled(true, true, false);
    EXPECT_EQ(shared->GetFloat("_GleamSpeed", -1.0f), 0.0f) << "the shared one stays still";
    auto light = [&] {
        return e->playButtonImage->GetMaterial()->GetColor(Engine::Material::kColorAdd).a;
    };
    screen->DoUpdate({0.5f, 0.5f});
    EXPECT_GT(light(), 0.0f) << "the gleam's light runs over the button";
    screen->SetPlayButtonEnabled(false, true, false);
    EXPECT_EQ(light(), 0.0f);

    // The daily streak's no-ads reward runs: the badge shows and the button
    // turns yellow; once its countdown ends it turns green again.
    using Images = Assets::ButtonImages;
    bool noAds = true;
    screen->services.dailyStreakAvailable = [] { return true; };
    screen->services.dailyStreakNoAdsActive = [&] { return noAds; };
    screen->services.noAdsTimersTick = [] { return true; };
    screen->ViewWillBeShown();
    EXPECT_EQ(e->playButtonSwapImage->GetCurrentHotSwapImageIndex(),
              static_cast<int>(Images::YellowPhone));
    EXPECT_TRUE(e->dailyStreakNoAds->IsActiveSelf());
    EXPECT_GT(interstitialsSkipped, 0);
    screen->DoUpdate({1.0f / 60, 1.0f / 60});  // no reward left to count
    EXPECT_EQ(e->playButtonSwapImage->GetCurrentHotSwapImageIndex(),
              static_cast<int>(Images::GreenPhone));
    EXPECT_FALSE(e->dailyStreakNoAds->IsActiveSelf());

    // A layout without the swap logs and keeps its sprite.
    e->playButtonSwapImage = nullptr;
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    screen->ViewWillBeShown();
    EXPECT_TRUE(log.Contains("Daily Streak Subscription Components not assigned"));
}

TEST_F(MapScreenTest, AConfettiRunningAtDismissalFadesOutOverTwoSecondsAfterTheScreenIsGone) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    // A badge animation's confetti on the layout, flying.
    auto& object = world.CreateObject("Confetti", e->GetObject());
    auto& emitter = object.Add<Engine::ParticleEmitter>();
    emitter.Settings().startColor = {1, 0.8f, 0.2f, 1};
    emitter.Settings().lifetime = 10;
    e->confetti = &emitter;
    emitter.Play();
    emitter.Emit(20);
    const Engine::Handle<Engine::ParticleEmitter> confetti(&emitter);
    screen->ViewWillBeShown();
    screen->ViewWillBeDismissed();
    screen->ViewWasDismissed();
    Step(0.05f);
    ASSERT_NE(confetti.Get(), nullptr) << "the confetti outlives the screen";
    EXPECT_FALSE(confetti->IsEmitting());
    Steps(20);  // one second
    EXPECT_NEAR(confetti->Settings().startColor.a, 0.5f, 0.06f) << "half faded, linearly";
    Steps(25);
    EXPECT_EQ(confetti.Get(), nullptr) << "gone once faded";
}

// The game's audio manager with no hook table: the test plays its own hook.
class HooklessAudioManager : public Audio::KVTAudioManager {
public:
    using KVTAudioManager::KVTAudioManager;
    Audio::KVTCoreAudioHooks* coreAudioHooks() override { return nullptr; }
};

// The screen shown with a confetti sound playing as its confetti request,
// through the game's audio manager over a silent backend.
class ConfettiSoundTest : public MapScreenTest {
protected:
    // Shows the screen with the sound of a clip lasting `seconds` playing.
    KVTTravelEventsHubSagaMapScreenController* ShowWithConfettiSound(double seconds) {
        backend->SetClipSeconds(clip, seconds);
        auto* screen = Make();
        if (!screen) return nullptr;
        screen->ViewWillBeShown();
        screen->currentlyDisplayedElement->confettiFlutterAudioRequest =
            audio.PlaybackOf(audio.PlayAudioHook(&flutter));
        return screen;
    }

    const std::string clip = std::string(RUMMY_SOURCE_DIR) + "/assets/audio/sfx/sparkle_1.wav";
    Engine::Audio::SilentAudioBackend* backend = nullptr;
    HooklessAudioManager audio{MakeBackend()};
    Audio::KVTAudioHook flutter{std::make_shared<Audio::KVTAudioClip>(clip), false};

private:
    std::unique_ptr<Engine::Audio::SilentAudioBackend> MakeBackend() {
        auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
        backend = silent.get();
        return silent;
    }
};

TEST_F(ConfettiSoundTest, AConfettiSoundPlayingAtDismissalDiesAwayOverTwoSecondsFromItsVolume) {
    auto* screen = ShowWithConfettiSound(30.0);  // longer than its fade
    ASSERT_NE(screen, nullptr);
    audio.DoUpdate({0.05f, 0.05f});
    Audio::KVTAudioPlayback sound = screen->currentlyDisplayedElement->confettiFlutterAudioRequest;
    ASSERT_TRUE(sound.IsPlaying());
    sound.SetVolume(0.8f);
    const auto voice = backend->Played().back().voice;
    screen->ViewWillBeDismissed();
    screen->ViewWasDismissed();
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) {
            Step(0.05f);
            audio.DoUpdate({0.05f, 0.05f});
        }
    };
    run(1.0f);
    EXPECT_NEAR(backend->VoiceVolume(voice), 0.4f, 0.05f) << "half of where it stood";
    run(1.1f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 0.0f);
    EXPECT_TRUE(sound.IsPlaying()) << "faded, not cut: the clip runs on silent";
}

// No sound set, or one already over: the dismissal touches no voice.
TEST_F(ConfettiSoundTest, DismissingWithoutAPlayingConfettiSoundFadesNothing) {
    auto* screen = ShowWithConfettiSound(0.1);
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 10; ++i) audio.DoUpdate({0.05f, 0.05f});
    ASSERT_FALSE(screen->currentlyDisplayedElement->confettiFlutterAudioRequest.IsPlaying());
    // The pooled request now plays another sound, which the fade must spare.
    auto other = audio.PlaybackOf(audio.PlayAudioHook(&flutter));
    audio.DoUpdate({0.05f, 0.05f});
    other.SetVolume(0.9f);
    const auto voice = backend->Played().back().voice;
    screen->ViewWillBeDismissed();
    screen->ViewWasDismissed();
    Steps(50);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 0.9f);
}

class LandscapeMapScreenTest : public MapScreenTest {
protected:
    LandscapeMapScreenTest() : MapScreenTest(1920, 1080) {}
};

TEST_F(LandscapeMapScreenTest, ALandscapeScreenShowsTheLandscapeLayout) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetObject().Name(), "KVTEventsHubSagaMapScreenLandscape");
    ASSERT_NE(e->headerLandscapeBottomImage.Get(), nullptr);
    EXPECT_EQ(e->headerLandscapeBottomImage->GetColor(), Engine::Color(0.8f, 0.3f, 0.3f, 1.0f));
    screen->ViewWillBeShown();
    Shot("eventsmap_screen_landscape");
}

// The souvenir screen over layouts without a scrapbook: the shown one is
// reported at the slide-in, which calls nothing back, and the landscape
// layout's home button comes to its front where it stood.
TEST_F(LandscapeMapScreenTest, TheScrapbookSlideInBringsTheLandscapeHomeButtonToTheFront) {
    Open(8);
    auto* screen =
        KVT::UI::InstantiateMultiLayoutUI<UI::KVTTravelSouvenirEventsHubSagaMapScreenController>(
            *ui, *ScreenTemplateOf("KVTTravelSouvenirEventsHubSagaMapScreenController"));
    ASSERT_NE(screen, nullptr);
    screen->services.uiManager = ui.get();
    UI::KVTEventsHubSagaMapScreenThemeConfig theme;
    theme.footerColor = {0.16f, 0.36f, 0.6f, 1.0f};
    theme.homeButtonColor = {0.95f, 0.55f, 0.3f, 1.0f};
    screen->Configure(map.get(), "Souvenirs", theme, nullptr);
    screen->GetObject().SetActive(true);
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->GetObject().Name(), "KVTEventsHubSagaMapScreenLandscape");
    Engine::Object& home = e->buttonHome->GetObject();
    ASSERT_NE(home.Parent(), &e->GetObject()) << "the template nests the home button";
    const Engine::Vector3 at = home.GetTransform().Position();
    bool slid = false;
    {
        ::KVT::Testing::LogCapture log;
        screen->AnimateScrapbookSlideIn([&] { slid = true; });
        EXPECT_NE(log.All().find("KVTTravelSouvenirEventsHubSagaMapScreenController's layout is "
                                 "not KVTTravelSouvenirEventsHubSagaMapScreenElements"),
                  std::string::npos)
            << log.All();
    }
    EXPECT_FALSE(slid);
    EXPECT_EQ(home.Parent(), &e->GetObject());
    EXPECT_EQ(home.SiblingIndex(), e->GetObject().ChildCount() - 1);
    const Engine::Vector3 now = home.GetTransform().Position();
    EXPECT_NEAR(now.x, at.x, 1e-3f);
    EXPECT_NEAR(now.y, at.y, 1e-3f);
    screen->ViewWillBeShown();
    Shot("eventsmap_souvenir_landscape_home_in_front");
}

// A kind that leaves the rewards to the events hub: a reward newly earned in
// the hub's collection badges the button, and the button opens the hub's
// reward collection on the view stack.
TEST_F(MapScreenTest, WithoutTheKindsHooksTheRewardsButtonGoesToTheEventsHub) {
    struct Hub : KVTEventsHubManager {
        std::vector<KVTEventsRewardCollectionData> records;
        std::vector<KVTEventsRewardCollectionData> GetEventsRewardCollectionData() const override {
            return records;
        }
    } hub;
    UI::RegisterEventsHubTypes(world);
    hub.services.kvtUIManager = ui.get();
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    screen->services.showRewardCollection = nullptr;
    auto* e = screen->currentlyDisplayedElement;
    screen->ViewWillBeShown();
    screen->ViewWasShown();
    EXPECT_FALSE(e->rewardsBadged()) << "nothing newly earned";
    auto status = std::make_shared<TestRewardsStatus>();
    status->Earn(1);
    status->SetNewlyEarned(true);
    hub.records.emplace_back(nullptr, status, DateTime(2026, 5, 4), DateTime(2026, 5, 11));
    screen->ViewWasShown();
    EXPECT_TRUE(e->rewardsBadged());
    e->rewardsButton->onClick.Invoke();
    EXPECT_FALSE(e->rewardsBadged());
    ASSERT_NE(hub.eventsRewardCollectionController(), nullptr);
    Steps(20);
    EXPECT_TRUE(hub.IsEventsRewardCollectionDisplayed());
    Shot("eventsmap_rewards_collection_over_map");
}

}  // namespace
}  // namespace KVT::Events::Testing
