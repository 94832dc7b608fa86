#include "app/play/RummyPlayApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <typeinfo>

#include "app/RummyGameManager.h"
#include "app/RummyGameManagerComponent.h"
#include "app/config/AppConfigurationRenewal.h"
#include "app/config/AppConfigurationSetup.h"
#include "app/config/AppSettingsFile.h"
#include "app/play/RummyAppTime.h"
#include "app/play/RummyAutoPerson.h"
#include "app/play/RummyDataFolder.h"
#include "app/play/RummyDesktopInstalledApps.h"
#include "app/play/RummyGameFingerprint.h"
#include "app/play/RummyHintBannerView.h"
#include "app/play/RummyHintProgressSaver.h"
#include "app/play/RummyLoadingScreen.h"
#include "app/play/RummyPlayAds.h"
#include "app/play/RummyPlayAnalytics.h"
#include "app/play/RummyPlayAppServices.h"
#include "app/play/RummyPlayApplicationIdentity.h"
#include "app/play/RummyPlayAssetBundles.h"
#include "app/play/RummyPlayCloudSave.h"
#include "app/play/RummyPlayCloudSaveIdentity.h"
#include "app/play/RummyPlayCommandLine.h"
#include "app/play/RummyPlayControllerUI.h"
#include "app/play/RummyPlayCrossPromo.h"
#include "app/play/RummyPlayCustomImageOrientation.h"
#include "app/play/RummyPlayDataCollection.h"
#include "app/play/RummyPlayDownloadableContent.h"
#include "app/play/RummyPlayFirstTimePopups.h"
#include "app/play/RummyPlayFrameDriver.h"
#include "app/play/RummyPlayImagePicker.h"
#include "app/play/RummyPlayLeagues.h"
#include "app/play/RummyPlayLeaguesScreens.h"
#include "app/play/RummyPlayLines.h"
#include "app/play/RummyPlayMenus.h"
#include "app/play/RummyPlayNetServices.h"
#include "app/play/RummyPlayNickname.h"
#include "app/play/RummyPlayNotifications.h"
#include "app/play/RummyPlayOptions.h"
#include "app/play/RummyPlayPlayer.h"
#include "app/play/RummyPlayPrivacy.h"
#include "app/play/RummyPlayProgression.h"
#include "app/play/RummyPlayProgressionBar.h"
#include "app/play/RummyPlayProgressionTable.h"
#include "app/play/RummyPlayResults.h"
#include "app/play/RummyPlayServiceHooks.h"
#include "app/play/RummyPlaySession.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlaySounds.h"
#include "app/play/RummyPlayStandInRematch.h"
#include "app/play/RummyPlayStreak.h"
#include "app/play/RummyPlaySupport.h"
#include "app/play/RummyPlayTable.h"
#include "app/play/RummyPlayTalk.h"
#include "app/play/RummyPlayTutorialViews.h"
#include "app/play/RummyPlayUIHooks.h"
#include "app/play/RummyPlayWorld.h"
#include "app/play/RummyPlayXPBoostEarnedPopup.h"
#include "app/play/RummySavesFailingNotice.h"
#include "app/play/RummyStartGame.h"
#include "app/play/RummyStartReport.h"
#include "app/play/RummyTableRects.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "content/audio/RummyAudioManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/audio/BackgroundOpenedAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/backend/Backend.h"
#include "engine/backend/DeepLinks.h"
#include "engine/backend/Host.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/host/HostBackend.h"
#include "engine/host/HostOptions.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiServices.h"
#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/KVTCard.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTLinkManager.h"
#include "game/base/winning/KVTWinningAnimationsList.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/base/winning/debug/KVTWinningAnimationsDebugSession.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyScore.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilRandom.h"
#include "game/results/RummyResultsScreens.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/hints/RummyHintLibrary.h"
#include "game/talk/hints/RummyHintManager.h"
#include "meta/progression/KVTProgressionManager.h"
#include "meta/rewards/TBXCardGameRewardAssets.h"
#include "meta/rewards/TBXVisualCustomizationUnlockableRewards.h"
#include "meta/streak/KVTDailyStreakTypes.h"
#include "platform/analytics/KVTDesktopFirebaseHandler.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/KVTDesktopAndroid.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/config/KVTAppFolders.h"
#include "platform/crash/KVTEngineServicesUtils.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTFileIO.h"
#include "platform/remoteconfig/KVTDesktopRemoteConfigClient.h"
#include "platform/remoteconfig/KVTFileRemoteConfigClient.h"
#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "services/cloud/KVTCloudSaveTypes.h"
#include "services/identity/KVTIdentityTypes.h"
#include "services/remoteconfig/rummy/RummyABTestManager.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/shell/bridges/KVTGameLogicCustomizationHost.h"
#include "ui/shell/manager/KVTDebugToolsSession.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"

namespace Rummy::App {

namespace fs = std::filesystem;

namespace {

// How long the final screen of a withdrawal or deletion stays before the
// game starts again.
constexpr double kFinalScreenSeconds = 4.0;

// The configuration setting naming the desktop device facts' JSON file.
constexpr std::string_view kDesktopDeviceSettingsFileSetting = "DesktopDeviceSettingsFile";

// A component that runs a function every frame; the objects are made in
// the order their frames must run.
class FrameHook : public Engine::Component {
public:
    explicit FrameHook(std::function<void()> run) : run_(std::move(run)) {}

protected:
    void OnFrame() override {
        if (run_) run_();
    }

private:
    std::function<void()> run_;
};

// The crash tests' injection point: a save file's new text is complete and
// about to replace the old file.
int g_saveStallMs = 0;
void StallInsideSave(const std::string& path) {
    std::fprintf(stdout, "rummy: save writing %s\n", fs::path(path).filename().c_str());
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(g_saveStallMs));
}

// --- The subsystems, each attached in one place ----------------------------------

// Sound: the game's hooks over SDL_mixer in a window, silent headless or
// without an audio device. The device opens on a thread of its own while the
// first frames are made (the loading screen plays nothing); a failed opening
// is told, and the game plays on silent.
std::unique_ptr<Audio::RummyAudioManager> AttachAudio(RummyGameManager& manager,
                                                      const fs::path& assets, bool headless,
                                                      const RummyStartReport& start) {
    using namespace Engine::Audio;
    std::unique_ptr<AudioBackend> backend;
    if (headless)
        backend = std::make_unique<SilentAudioBackend>();
    else
        backend = std::make_unique<BackgroundOpenedAudioBackend>(
            [](std::string& error) -> std::unique_ptr<AudioBackend> {
                return SdlMixerAudioBackend::Open(error);
            },
            [] { return std::make_unique<SilentAudioBackend>(); },
            [&start](const BackgroundOpenedAudioBackend::Outcome& outcome) {
                if (!outcome.opened) Warn("no sound: " + outcome.error);
                start.Step(std::string(outcome.opened ? "sound device open" : "no sound device") +
                           " (" + std::to_string(std::lround(outcome.seconds * 1000)) +
                           " ms on its own thread)");
            });
    auto hooks = std::make_unique<Audio::RummyAudioHooks>();
    std::string error;
    if (!hooks->LoadFile((assets / "audio" / "hooks.json").string(), error))
        Warn("no sound hooks: " + error);
    auto audio = std::make_unique<Audio::RummyAudioManager>(std::move(backend), std::move(hooks));
    manager.managers.Attach("KVTAudioManager", *audio);
    return audio;
}

// The card game's reward kinds (emotes, picture avatars, hats): they reach
// the catalogue and the avatar manager, and announce themselves in the
// special opponent's equip-reward popup of the leagues screens.
std::shared_ptr<const TBX::Rewards::TBXRewardKindServices> MakeRewardKinds(
    Controller::RummyGameLogic& logic, RummyGameManager& manager) {
    auto kinds = std::make_shared<TBX::Rewards::TBXRewardKindServices>();
    kinds->options = [&logic] {
        return dynamic_cast<TBX::Common::TBXCustomizationOptions*>(
            logic.playCustomizationOptions.get());
    };
    kinds->avatarManager = [&manager]() -> TBX::Avatars::TBXIAvatarManager* {
        return manager.avatarManager;
    };
    kinds->hatTexture = [loader =
                             Avatars::MakeFileTextureLoader()](const TBX::Avatars::AvatarHat& hat) {
        return hat.GetAvatarAsset(loader, false);
    };
    kinds->showEquipRewardPopup = [](TBX::Rewards::TBXEquipRewardPopupContent content) {
        auto* leagues =
            KVT::Common::KVTSingletonBehaviour<TBX::Leagues::TBXLeaguesManager>::instance();
        auto* screens = leagues ? leagues->GetUIManager() : nullptr;
        if (screens == nullptr) {
            if (content.onComplete) content.onComplete();
            return;
        }
        // The leagues screens show the reward's picture and emote link.
        if (auto* full = dynamic_cast<TBX::Leagues::TBXLeaguesUIManager*>(screens)) {
            full->ShowSpecialOpponentEquipRewardPopup(
                content.rewardTypeName, content.emoteId, std::move(content.texture),
                content.alternateRewardText, std::move(content.onEquip),
                std::move(content.onComplete));
            return;
        }
        screens->ShowSpecialOpponentEquipRewardPopup(
            content.rewardTypeName, content.alternateRewardText, std::move(content.onEquip),
            std::move(content.onComplete));
    };
    return kinds;
}

// The rewards store over the game logic's catalogue, with the reward assets
// of the "UnlockableRewards" folder and the configured restore salt.
std::unique_ptr<TBX::Rewards::TBXVisualCustomizationUnlockableRewards> MakeRewardsStore(
    const fs::path& assets, Controller::RummyGameLogic& logic,
    std::shared_ptr<const TBX::Rewards::TBXRewardKindServices> kinds) {
    using Store = KVT::Common::KVTVisualCustomizationUnlockableRewards;
    Store::Settings settings;
    settings.assetFactories.push_back(TBX::Rewards::MakeCardGameRewardFactory(std::move(kinds)));
    settings.rewardsFolder = assets / "UnlockableRewards";
    settings.restoreSalt = KVT::Platform::KVTAppConfiguration::Current()
                               .GetString(Store::REWARDS_RESTORE_MD5_SALT_SETTING)
                               .value_or("");
    settings.options = [&logic] { return logic.playCustomizationOptions.get(); };
    return std::make_unique<TBX::Rewards::TBXVisualCustomizationUnlockableRewards>(
        std::move(settings));
}

// The UI manager with the header and toolbar around the table, and what it
// asks of the game manager and the device: the app's title, the
// system screens it would open (none on the desktop: the request is logged),
// the XP bar it builds and the settings menu's scroll to the sorting entry.
std::unique_ptr<RummyPlayShell> AttachShell(Engine::World& world, RummyGameManager& manager,
                                            RummyPlayTable& table) {
    auto shell = std::make_unique<RummyPlayShell>(world, table);
    Rummy::UI::RummyUIManager& ui = shell->ui();
    auto& services = ui.services();
    services.appTitle = [&manager] { return manager.GetAppTitle(); };
    services.remoteBool = [&manager](std::string_view key, bool fallback) {
        return manager.remoteConfigBool ? manager.remoteConfigBool(key, fallback) : fallback;
    };
    services.openDeveloperOptions = [] {
        KVT::Common::KVTLogger::LogWarning("The system's developer options cannot be opened here");
    };
    services.openAppSettings = [] {
        KVT::Common::KVTLogger::LogWarning("The system's page of this app cannot be opened here");
    };
    services.showMoreGamesPopup = [&manager] { manager.ShowMoreGamesPopup(); };
    services.playfieldBannerAdEnabledByAdParams = [&manager] {
        return manager.playfieldBannerAdEnabledByAdParams;
    };
    services.isReducedAnimationsEnabled = [&manager] {
        return manager.userSettings.isReducedAnimationsEnabled;
    };
    services.userHandedness = [&manager] {
        return manager.IsRightHandMode() ? KVT::UI::KVTHandedness::Right
                                         : KVT::UI::KVTHandedness::Left;
    };
    // The toolbar, the header and the in-game buttons follow every
    // assignment of the setting, as the table's hands do. The user settings
    // outlive the shell, so each listener tests the shell's lifetime.
    services.watchHandedness = [&manager, alive = shell->Lifetime()](
                                   std::function<void(KVT::UI::KVTHandedness)> onChanged) {
        if (!onChanged) return;
        manager.userSettings.handedness.onValueChanged() +=
            KVT::Common::KVTDelegate<RummyAppUserSettings::KVTHandedness>(
                [alive,
                 onChanged = std::move(onChanged)](RummyAppUserSettings::KVTHandedness hand) {
                    if (alive.expired()) return;
                    onChanged(hand == RummyAppUserSettings::KVTHandedness::Left
                                  ? KVT::UI::KVTHandedness::Left
                                  : KVT::UI::KVTHandedness::Right);
                });
    };
    // Before a sign-out unlinks the account, everything is saved under the
    // account-switch cloud rule.
    services.saveAllForAccountSwitch = [&manager] {
        manager.SavePreferences(
            true, true, KVT::Common::KVTGameManagerBase::CloudSaveType::SaveForAccountSwitch);
    };
    using UIServices = KVT::UI::KVTUIManagerServices;
    services.logEvent = [](UIServices::Routing routing, std::string_view event,
                           const UIServices::Params& p) {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
            const KVT::Platform::AnalyticsParameters params(p.begin(), p.end());
            analytics->LogEvent(routing, event, &params);
        }
    };
    services.logEventWithTypedParameters = [](UIServices::Routing routing, std::string_view event,
                                              const UIServices::TypedParams& p) {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEventWithTypedParameters(routing, event, p);
    };
    services.firePopupShown = [](std::string_view popup,
                                 const KVT::UI::KVTUIManagerServices::Params& p) {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
            const KVT::Platform::AnalyticsParameters params(p.begin(), p.end());
            analytics->FirePopupShownEvent(popup, &params);
        }
    };
    ui.progressionViewBuilder =
        [&world, &ui](const std::string& path) -> std::unique_ptr<KVT::UI::KVTIProgressionView> {
        return RummyPlayProgressionBar::Build(world, ui, path);
    };
    auto& rummy = ui.rummyServices();
    rummy.automaticSortingIDName = RummyAppUserSettings::automaticSortingIDName;
    // The customization flows reach the game logic's catalogue and look.
    KVT::UI::KVTGameLogicCustomizationHost::Hooks hooks;
    hooks.savePreferencesNow = [&manager] {
        manager.SavePreferences(true, false,
                                KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
    };
    hooks.isTablet = [&ui] { return ui.isTablet(); };
    hooks.userSettings = [&manager] { return &manager.baseSettings; };
    hooks.appTitle = [&manager] { return manager.GetAppTitle(); };
    AttachCustomImageOrientation(hooks, manager, world);
    shell->SetCustomizationHost(
        std::make_unique<KVT::UI::KVTGameLogicCustomizationHost>(table.logic(), std::move(hooks)));
    return shell;
}
// The second remote configuration's service on the desktop: the JSON file
// named by the configuration setting "RemoteConfigFile" (none: a service
// with nothing new, so the saved values stay in use), with the installation
// id kept in the data folder, carried by the app-services client that the
// loading screen starts. A relative path is taken from the files folder,
// beside the configuration file. Made before the game manager, whose
// wrapper uses it.
struct RemoteConfigService {
    explicit RemoteConfigService(const fs::path& filesFolder) {
        const auto file = KVT::Platform::KVTAppConfiguration::Current().GetString(
            KVT::Platform::KVTFileRemoteConfigClient::REMOTE_CONFIG_FILE_SETTING);
        client = std::make_unique<KVT::Platform::KVTDesktopRemoteConfigClient>(
            SettingsFileInFolder(
                filesFolder, KVT::Platform::KVTFileRemoteConfigClient::REMOTE_CONFIG_FILE_SETTING,
                file.value_or(""))
                .value_or(fs::path()),
            filesFolder);
        handler = std::make_unique<KVT::Platform::KVTDesktopFirebaseHandler>(client.get());
        KVT::Platform::KVTIFirebaseHandler::SetInstance(handler.get());
    }
    ~RemoteConfigService() {
        if (KVT::Platform::KVTIFirebaseHandler::Instance() == handler.get())
            KVT::Platform::KVTIFirebaseHandler::SetInstance(nullptr);
    }
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;
    // The service's changes are looked for every frame.
    void Update() {
        if (client) client->Update();
    }
    std::unique_ptr<KVT::Platform::KVTDesktopRemoteConfigClient> client;
    std::unique_ptr<KVT::Platform::KVTDesktopFirebaseHandler> handler;
};

// The game manager's start-up prompts and services show their boxes and
// the settings menu through the shell.
void AttachPrompts(RummyGameManager& manager, RummyPlayShell& shell) {
    auto& prompts = manager.promptServices;
    prompts.showMessageBox = [](KVT::Common::KVTMessageBoxConfig box) {
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance())
            ui->ShowMessageBox(std::move(box));
    };
    prompts.showSettingsMenu = [&shell] { shell.ui().ShowSettingsMenu(); };
    // Badges the settings menu's entries of an id (the prompts that open the
    // menu point at the entry they are about).
    auto badgeEntry = [&shell](std::string_view entryId) {
        auto* list = dynamic_cast<KVT::UI::KVTListViewController*>(shell.ui().settingsMenu);
        if (list)
            list->ForEachEntryWithID(
                entryId, [](KVT::UI::KVTListViewEntryBase& e) { e.AddBadgeToButton(0); });
    };
    prompts.badgeSettingsEntry = badgeEntry;
    shell.ui().services().badgeSettingsEntry = badgeEntry;
    manager.updateCustomerServiceBadging = [&shell](bool waiting) {
        shell.ui().UpdateCustomerServiceBadging(waiting);
    };
    shell.ui().rummyServices().isCustomerServiceResponseWaiting =
        [&manager](std::function<void(bool)> reply) {
            manager.IsCustomerServiceResponseWaiting(std::move(reply));
        };
    manager.isViewDisplayed = [&shell] { return shell.ui().IsViewDisplayed(); };
    // The seasonal theme prompts compare and preview the table's looks.
    auto& themes = manager.themeEventPrompts;
    themes.currentBackgroundId = [&manager] {
        const auto* bg = manager.gameLogic ? manager.gameLogic->CurrentBackground() : nullptr;
        return bg ? bg->UniqueId() : 0;
    };
    themes.currentCardBackId = [&manager] {
        const auto* back = manager.gameLogic ? manager.gameLogic->CurrentCardBack() : nullptr;
        return back ? back->UniqueId() : 0;
    };
    themes.showThemePreviewer = [&shell, &manager](std::int32_t backgroundId,
                                                   std::int32_t cardBackId,
                                                   std::function<void(bool)> onClosed) {
        const auto* face = manager.gameLogic ? manager.gameLogic->CurrentCardFace() : nullptr;
        auto closed = std::make_shared<std::function<void(bool)>>(std::move(onClosed));
        shell.ui().ShowCustomizePreviewer(
            KVT::UI::KVTCustomizeMode::HolidayTheme, backgroundId, face ? face->UniqueId() : 0,
            cardBackId, [closed] { (*closed)(true); }, [closed] { (*closed)(false); });
    };
    // The start-up play menu comes up when the start finds no game to go
    // on with (a game between two rounds or the leagues' first deal count).
    manager.isGameInProgress = [&manager] {
        const auto* logic = dynamic_cast<const Controller::RummyGameLogic*>(manager.gameLogic);
        return logic ? StartFindsAGame(*logic)
                     : manager.gameLogic && manager.gameLogic->IsGameInProgress();
    };
}
// The UI manager's share of the game manager's steps: its toolbar at the
// first update, the views at pause and at an account switch, the header's
// figures when a deal is cleared, and the back key (a replay stops, or the
// screen on top takes it; otherwise the quit prompt shows).
void AttachUIActions(RummyGameManager& manager, RummyPlayShell& shell) {
    auto& ui = shell.ui();
    manager.SetAction("KVTUIManager.ShowDealBasedToolbarButtons",
                      [&ui] { ui.ShowDealBasedToolbarButtons(); });
    manager.SetAction("KVTUIManager.DismissAllViews", [&ui] { ui.DismissAllViewsImmediately(); });
    manager.SetAction("KVTUIManager.FinishDismissTween", [&ui] { ui.FinishCurrOutTweener(); });
    manager.SetAction("KVTUIManager.ShowQuitPopup", [&ui] { ui.ShowQuitPopup(); });
    // New window insets, or a resize asked for after a delay, lay the views out again.
    manager.SetAction("KVTUIManager.HandleScreenResize", [&ui] { ui.HandleScreenResize(); });
    // A cleared deal leaves the header's score, moves and time at zero.
    manager.SetAction("KVTInGameHUD.ResetHeaderValues", [&ui] { ui.ResetHUDHeaderValues(); });
    manager.SetPromptAttempt("KVTUIManager.IsAnimatingView",
                             [&ui] { return ui.IsViewAnimating(); });
    manager.SetPromptAttempt("KVTUIManager.HandleBackButton",
                             [&shell] { return shell.HandleBack(); });
    manager.SetAction("KVTUIManager.AttemptToShowPlayfieldBannerAd",
                      [&ui] { ui.TryToShowPlayfieldBannerAd(); });
    // The start-up prompts: the play menu, and the notice that a saved card
    // back (1) or background (2) could not be loaded and was reset.
    manager.SetPromptAttempt("KVTUIManager.ShowPlayMenu", [&ui] {
        ui.ShowPlayMenu(nullptr);
        return true;
    });
    using Reset = KVT::UI::KVTUIManager::CustomizationType;
    manager.SetPromptAttempt("KVTUIManager.ShowCustomizationResetNotice1", [&ui] {
        ui.ShowCustomizationOptionsReset(Reset::CardBack);
        return true;
    });
    manager.SetPromptAttempt("KVTUIManager.ShowCustomizationResetNotice2", [&ui] {
        ui.ShowCustomizationOptionsReset(Reset::Backgrounds);
        return true;
    });
}
// The play menu, settings and statistics screens over the shell.
std::unique_ptr<RummyPlayMenus> AttachMenus(Engine::World& world, RummyGameManager& manager,
                                            RummyPlayTable& table, RummyPlayShell& shell,
                                            KVT::Audio::KVTAudioManager& audio,
                                            const fs::path& assets) {
    return std::make_unique<RummyPlayMenus>(world, manager, table, shell, audio, assets);
}
// The hints on the controller, their text in the HUD's hint banner. The
// opponents' banter and emotes have no bubbles to show in yet.
struct RummyPlayTalk {
    RummyPlayTalk(RummyPlayTable& table, const fs::path& assets)
        : view(table.hud().hintBanner.Get()),
          hud(table.hud()),
          logic(table.logic()),
          hints(logic, Engine::Material(), Engine::Material(), Engine::Material(),
                Talk::RummyHintLibrary::LoadOrDefault(
                    (assets / "hints" / "hint_library.json").string()),
                &view) {
        hints.DoFirstUpdate();
        logic.hintManager = &hints;
        logic.SetHintReactions(&hints);
        // Hiding the in-game HUD cancels the banner's hint.
        hud.cancelHintUI = [this] { view.HideHintText(); };
    }
    ~RummyPlayTalk() {
        hud.cancelHintUI = nullptr;
        logic.hintManager = nullptr;
        logic.SetHintReactions(nullptr);
    }
    RummyPlayTalk(const RummyPlayTalk&) = delete;
    RummyPlayTalk& operator=(const RummyPlayTalk&) = delete;

    RummyHintBannerView view;
    Table::RummyHUDManager& hud;
    Controller::RummyGameLogic& logic;
    Talk::RummyHintManager hints;
};
// The hints' glows and travelling copies on the table, and the hint
// manager's progress in the save chain.
std::unique_ptr<RummyHintProgressSaver> AttachHintDrawing(RummyGameManager& manager,
                                                          RummyPlayTable& table,
                                                          RummyPlayTalk& talk) {
    talk.view.DrawGlowsOn(table.table(), talk.hints);
    return std::make_unique<RummyHintProgressSaver>(manager.managers, talk.hints);
}
// The card winning animations at a game's end, chosen from the list of
// assets/results; each one that starts is reported.
void AttachWinningAnimations(Engine::World& world, const fs::path& assets, RummyPlayTable& table) {
    auto& logic = table.logic();
    logic.SetWinningAnimationsList(KVT::Common::KVTWinningAnimationsList::LoadOrDefault(
        (assets / "results" / "winning_animations.json").string()));
    world.CreateObject("WinningAnimationWatch")
        .Add<FrameHook>([&logic, last = static_cast<const void*>(nullptr)]() mutable {
            const auto* step = logic.winningSequencesQueue().currWinningSequence();
            if (step == last) return;
            last = step;
            if (KVT::Common::SequenceKindOf(step) !=
                KVT::Common::KVTWinningSequenceKind::WinningAnimation)
                return;
            const auto* animation = dynamic_cast<const KVT::Common::KVTIWinningAnimation*>(step);
            Say("winning animation " +
                (animation ? animation->cachedAnimationName() : std::string()));
        });
}
// The scoring presentation, the victory banner and the round and game
// results screens, shown by the shell's UI manager.
std::unique_ptr<RummyPlayResults> AttachResultsScreens(Engine::World& world, RummyPlayShell& shell,
                                                       RummyPlayTable& table) {
    return std::make_unique<RummyPlayResults>(world, shell.ui(), table);
}

}  // namespace

int RunPlayApp(const std::vector<std::string>& commandLine, const std::string& argv0,
               const RummyPlayWatch* watch) {
    using namespace Engine;
    auto read = ReadPlayCommandLine(commandLine, argv0);
    if (const int* status = std::get_if<int>(&read)) return *status;
    auto& launch = std::get<RummyPlayLaunch>(read);
    const RummyPlayOptions& play = launch.play;
    const HostOptions* options = &launch.host;
    const fs::path& assets = launch.assets;
    RummyStartReport start(play.reportStart);
    InstallAppVersion();
    start.Step("command line read");
    std::string error;
    std::optional<RummyAppTime> appTime;
    if (play.appTime) appTime.emplace(*play.appTime);
    // Pictures that screens load by resource path (a page's picture, for
    // one) come from the same folder, wherever the app was started from.
    KVT::Assets::KVTResourcesAssetLoader::SetResourcesRoot(assets);

    const fs::path data = ResolveDataFolder(options->dataDir);
    if (data.empty()) {
        Warn("no data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
        return 1;
    }
    std::vector<std::string> problems;
    if (std::string why; !PrepareDataFolder(data, &why))
        problems.push_back("The data folder cannot be written (" + why +
                           "): the game is not saved this time.");
    // One app a data folder: a second one would resume the same game and the
    // last to save would win. It ends before it reads or writes anything.
    std::string lockProblem;
    const DataFolderLock folderLock = DataFolderLock::Take(data, &lockProblem);
    if (folderLock.outcome() == DataFolderLock::Outcome::HeldByAnother) {
        Warn("The game is already open with the data folder " + data.string() + "; this one ends.");
        return 1;
    }
    // Unguarded, another copy could play the same saves: the app ends rather
    // than risk them. A folder that could not be made holds no saves; the
    // game plays on without saving, as it says above.
    std::error_code folderCheck;
    if (folderLock.outcome() == DataFolderLock::Outcome::Unavailable &&
        fs::is_directory(data, folderCheck)) {
        Warn("The data folder " + data.string() + " cannot be locked (" + lockProblem +
             "): another copy of the game could use it at the same time, so this one ends "
             "without touching its saves. Give another folder with --data-dir.");
        return 1;
    }

    start.Step("data folder ready");

    BackendConfig config;
    config.title = "Rummy";
    auto created = CreateHostBackend(*options, config, "rummy");
    if (!created.backend) {
        Warn(created.error);
        return created.exitStatus;
    }
    start.Step(options->headless ? "headless backend made" : "window open");

    KVT::Platform::KVTAppFolders::SetPersistentDataPath(data.string());
    if (play.saveStallMs) {
        g_saveStallMs = *play.saveStallMs;
        KVT::Platform::SetWriteStageHookForTests(&StallInsideSave);
    }

    WorldSettings settings;
    settings.resourceRoot = assets;
    settings.filesFolder = data;
    // A seeded run also seeds the engine's shared draws (the winning
    // animations' paths among them), so it looks alike from run to run.
    if (play.seed) settings.randomSeed = *play.seed;
    World world(settings);
    SetUpPlayWorld(world);
    const auto configuration =
        SetUpAppConfiguration(world.FilesFolder(), assets / kAppConfigurationFile);
    if (!configuration.message.empty()) problems.push_back(configuration.message);
    // The device facts (country, locale, ids) of the desktop's Android
    // stand-ins, from the JSON file the configuration names below the files
    // folder; unset, the desktop reports none.
    if (const auto device =
            SettingsFileInFolder(world.FilesFolder(), kDesktopDeviceSettingsFileSetting,
                                 KVT::Platform::KVTAppConfiguration::Current()
                                     .GetString(kDesktopDeviceSettingsFileSetting)
                                     .value_or("")))
        KVT::Platform::Android::InstallDesktopAndroid(
            {device->string(),
             world.FilesFolder().string(),
             (world.FilesFolder() / "shared_prefs").string(),
             {}});

    // The run's save store: the game manager finds it as the instance.
    KVT::Common::KVTStorageManager storage;
    // Saves that exist but cannot be read are moved aside before this run
    // could write over them; a fresh game starts.
    if (configuration.outcome == AppConfigurationSetup::Outcome::Loaded)
        if (auto notice = MoveAsideUnreadableSaves(world.FilesFolder(), storage); !notice.empty())
            problems.push_back(std::move(notice));

    Host host(std::move(created.backend), world);
    host.SetWaitsForHttpReplies(play.waitForReplies);
    Text::FontLibrary fonts;
    if (!fonts.AddDefaultFont(&error)) Warn(error);
    start.Step("world, configuration and fonts");
    std::shared_ptr<Engine::UI::UiServices> uiServices = Engine::UI::UiServices::Install(world);
    uiServices->fonts = &fonts;
    uiServices->input = &host.GetInput();

    RemoteConfigService remoteConfig(world.FilesFolder());
    // The router of deep, notification and internal links; it outlives its handlers.
    KVT::Common::KVTLinkManager linkManager;
    RummyGameManager manager(world.FilesFolder().string());
    manager.SetAction("KVTAppConfiguration.RenewAfterDeletion", [&world, &assets] {
        RenewAppConfigurationAfterDeletion(world.FilesFolder(), assets / kAppConfigurationFile);
    });
    // Avatar pictures by id: leagues rivals, the special opponent, rewards.
    RummyPlayAssetBundles assetBundles(manager, assets);
    // The seasons of the theme prompts; without them no theme events run.
    // A driven game runs without them (the test driver only closes boxes).
    if (!play.autoPerson)
        manager.themeEventSpecifications = KVT::Common::KVTThemeEventSpecifications::LoadFromFile(
            assets / "theme_events" / "seasons.json");
    // A start with no game in progress offers the play menu first.
    manager.canShowPlayMenuOnStartUpWhenNoDealInProgress = true;
    // The app's name for the maker's event service, on every platform.
    manager.qvesApplicationName.platformSchemeStrings.front().value = "Rummy";
    Libraries::FirebaseRemoteConfig::SetInstance(manager.firebaseRemoteConfig.get());
    // Every remote switch (the shell's, the profile's) is read from the
    // remote-configuration wrapper: its active values, its saved ones before
    // the service answers, else the caller's default.
    manager.remoteConfigBool = [&manager](std::string_view key, bool fallback) {
        return manager.firebaseRemoteConfig
                   ? manager.firebaseRemoteConfig->GetRemoteConfigValueBool(key, fallback)
                   : fallback;
    };
    // The engine's own analytics are off before the first scene loads (this
    // engine has none).
    KVT::Platform::KVTEngineServicesUtils::DisableEngineAnalytics();
    try {
        world.LoadScene(options->scene, SceneLoadMode::Single);
    } catch (const std::exception& e) {
        Warn("cannot load " + options->scene.string() + ": " + e.what());
        return 1;
    }
    start.Step("game manager and scene");

    // Frame order: the driver's and back key's input, the game manager (touch
    // input, controller, managers), then the table and the results screens.
    Object& inputObject = world.CreateObject("PlayInput");
    // Its frame runs before the event system's, which reads the driver's
    // clicks in the same frame; it is given its work once the driver exists.
    std::function<void()> inputFrame;
    inputObject.Add<FrameHook>([&inputFrame] {
        if (inputFrame) inputFrame();
    });
    // The pointer's clicks on the HUD's and the screens' buttons.
    world.CreateObject("EventSystem").Add<Engine::UI::EventSystem>();
    Object& managerObject = world.CreateObject("GameManager");
    managerObject.Add<RummyGameManagerComponent>(manager);
    // The start-up texture packing check runs on the game manager's object.
    manager.systemCheckHost = &managerObject;
    // The scheduled clean-up (after a deal, after the loading screen) lets go
    // of the resources nothing holds any more.
    manager.SetAction("KVTGameManagerBase.PerformResourcesCleanup",
                      [&world] { world.GetResources().ReleaseUnused(); });
    // A language switch lets go of them too, while this world lives.
    KVT::Content::KVTLocalization::SetReleaseUnusedAssets(
        [&world] { world.GetResources().ReleaseUnused(); });
    struct ForgetLanguageRelease {
        ~ForgetLanguageRelease() { KVT::Content::KVTLocalization::SetReleaseUnusedAssets(nullptr); }
    } forgetLanguageRelease;
    // A desktop window shows no start-up splash and turns only by its shape:
    // the orientation lock is kept for whoever asks, applied from the first frame.
    KVT::Platform::KVTScreenOrientationService orientation;
    manager.orientationService = &orientation;
    manager.isEngineSplashScreenFinished = [] { return true; };
    Object& tableFrameObject = world.CreateObject("PlayFrame");

    std::unique_ptr<RummyPlayTable> table;
    std::unique_ptr<RummyPlayResults> results;
    std::unique_ptr<RummyLoadingScreen> loading;
    try {
        table =
            std::make_unique<RummyPlayTable>(world, manager, RummyPlayTable::Folders{assets, data});
        loading = std::make_unique<RummyLoadingScreen>(
            world, (assets / "loading" / "LoadingScreen.json").string(), table->camera());
    } catch (const std::exception& e) {
        Warn(std::string("cannot build the table: ") + e.what());
        return 1;
    }
    start.Step("table and loading screen built");
    // The game manager is the main scene's: it starts (deals, saves, starts
    // the analytics and the ads) only once the loading screen has settled
    // consent and begins to load the main scene.
    managerObject.SetActive(false);
    loading->WhenMainSceneLoads([&managerObject] { managerObject.SetActive(true); });
    manager.isLoadingBackgroundVisible = [&loading] { return loading && !loading->done(); };
    // The store of permanent visual rewards, kept by the game manager while
    // the table's options it writes into exist.
    const auto rewardKinds = MakeRewardKinds(table->logic(), manager);
    manager.visualCustomizationUnlockableRewards =
        MakeRewardsStore(assets, table->logic(), rewardKinds);
    const struct RewardsStoreScope {
        RummyGameManager& manager;
        ~RewardsStoreScope() { manager.visualCustomizationUnlockableRewards.reset(); }
    } rewardsStoreScope{manager};
    // The maker's other games "installed" on the desktop are those the
    // configuration lists; each one's card back is offered once.
    manager.isAppInstalled = IsAppInstalledOnDesktop;
    manager.unlockCardBackReward = [&manager](std::string_view rewardKey) {
        auto* store = manager.visualCustomizationUnlockableRewards.get();
        return store && store->AttemptToUnlockCardBackReward(std::string(rewardKey), true);
    };
    auto audio = AttachAudio(manager, assets, options->headless, start);
    start.Step("sound manager and hooks");
    // Work of other threads (the ad library's callbacks) reaches the main
    // thread in the managers' frame.
    KVT::Common::KVTThreadManager threads;
    manager.managers.Attach("KVTThreadManager", threads);
    // The ad manager on the desktop's stand-in ad library.
    auto ads = std::make_unique<RummyPlayAds>(world, manager, assets, world.FilesFolder(),
                                              options->headless, table->camera());
    // Local notifications in the data folder's notification file.
    RummyPlayNotifications notifications(manager, data);
    // The A/B tests the app carries (assets/abtests); the banter asks them.
    Rummy::RummyABTestManager abTests;
    abTests.scriptableObjectConfigs =
        KVT::Common::KVTABTestScriptableObject::LoadFolder((assets / "abtests").string());
    abTests.isFreshInstall = [&manager] { return manager.isFreshInstall(); };
    abTests.runtimePlatform = KVT::Common::KVTABTest::ANDROID;
    manager.managers.Attach("KVTABTestManager", abTests);
    std::unique_ptr<RummyPlayShell> shell;
    try {
        shell = AttachShell(world, manager, *table);
        SetApplicationIdentity(kProductName, kPackageIdentifier);
        // Toasts and banners wait for the loading screen to go.
        shell->ui().services().isLoadingScreenVisible = [l = loading.get()] { return !l->done(); };
        results = AttachResultsScreens(world, *shell, *table);
        ads->AttachBanners(shell->ui());
    } catch (const std::exception& e) {
        Warn(std::string("cannot build the shell: ") + e.what());
        return 1;
    }
    start.Step("ads, notifications and shell");
    // The leagues from the authored ladder (or the test ladder asked for,
    // or none for tests of the relaxed game); a ladder that is refused
    // leaves them off and the relaxed game runs.
    std::string leaguesProblem;
    std::unique_ptr<RummyPlayLeagues> leagues;
    if (!play.noLeagues)
        leagues = RummyPlayLeagues::Attach(
            manager, *table, assets,
            play.leaguesConfig ? fs::path(*play.leaguesConfig)
                               : RummyPlayLeagues::DefaultConfiguration(assets),
            &leaguesProblem,
            [factory = TBX::Rewards::MakeCardGameRewardFactory(rewardKinds)](
                const std::string& type, const std::string& json) {
                return std::dynamic_pointer_cast<TBX::Rewards::TBXVisualCustomizationReward>(
                    factory(type, json));
            });
    if (!leagues && !leaguesProblem.empty()) problems.push_back(leaguesProblem);
    // Consent at the loading screen, the data-rights flows of Settings, Legal.
    // What the run may collect and send (nothing while a withdrawal or
    // deletion waits for the data-rights service).
    RummyPlayDataCollection collection(KVT::Platform::KVTAppConfiguration::Current());
    RummyPlayPrivacy privacy(world, manager, shell->ui(), *loading, collection,
                             !play.skipConsentPopup);
    // Progression and boosts come before the bar, which reads their figures.
    const auto progression = RummyPlayProgression::Attach(manager, assets);
    if (!progression) Warn("no progression: its data does not read");
    shell->ui().services().setTitleGender = [](int gender) {
        if (auto* p = KVT::Progression::KVTProgressionManager::instance())
            p->SetTitleGenderSelected(static_cast<KVT::Profile::KVTGender>(gender));
    };
    // The streak's screen types first: the XP bar carries the streak tracker.
    KVT::DailyStreak::RegisterDailyStreakTypes(world);
    // The cloud-save screens (never shown here: their managers go away).
    KVT::UI::RegisterCloudSaveTypes(world);
    KVT::UI::RegisterIdentityTypes(world);
    const auto progressionBar = RummyPlayProgressionBar::Attach(world, shell->ui());
    // The boosts' widget anchors of the table and their pause callback.
    const auto progressionTable =
        RummyPlayProgressionTable::Attach(world, shell->ui(), table->table());
    // The daily streak over the table's game logic and the shell's screens.
    const auto streak = RummyPlayStreak::Attach(manager, *shell, *table,
                                                {assets, assets / "Images", world.FilesFolder()});
    if (!streak) Warn("no daily streak: its data does not read");
    // Support: the helpdesk (the desktop's FAQ screens) and e-mail; after
    // the streak, whose entry the helpdesk's facts hold from their start.
    RummyPlaySupport support(manager, shell->ui(), assets);
    // The profile manager comes first: the menus' statistics build its
    // report card's records.
    auto profile = RummyPlayPlayer::CreateProfileManager(assets, table->logic());
    start.Step("leagues, privacy, progression and streak");
    auto menus = AttachMenus(world, manager, *table, *shell, *audio, assets);
    AttachPrompts(manager, *shell);
    AttachUIActions(manager, *shell);
    // The back key reaches the game manager's frame (Escape on a desktop).
    manager.backKeyWentDown = [&world] { return world.GetInput().IsBackPressed(); };
    manager.backKeyHeld = [&world] { return world.GetInput().GetKey(Engine::Key::Back); };
    const auto appServices = RummyPlayAppServices::Attach(host, manager, *shell, *loading);
    if (play.openNotification)
        notifications.OpenStoredNotification(*play.openNotification, appServices->launchIntent());
    RummyPlayAnalytics analytics(world.FilesFolder(), manager, *loading, collection);
    const RummyPlayServiceHooks serviceHooks(world, manager, shell->ui());
    const auto controllerUI = std::make_unique<RummyPlayControllerUI>(manager, *table, *shell);
    const RummyPlayFirstTimePopups firstTimePopups(table->logic(), shell->ui());
    auto talk = std::make_unique<RummyPlayTalk>(*table, assets);
    auto hintProgress = AttachHintDrawing(manager, *table, *talk);
    auto talkViews = AttachTalk(world, manager, *table, assets);
    // Every layer's sounds through the audio manager (app/play/RummyPlaySounds).
    const RummyPlaySounds sounds(*audio, *shell, *table, talk->hints, play.reportSounds);
    const auto player = RummyPlayPlayer::Attach(world, manager, *table, *shell, *menus, *audio,
                                                assets, std::move(profile));
    // Without the views the tutorial deal follows the first start at once;
    // the world-cup versus view shows the player's seat pictures.
    std::optional<RummyPlayTutorialViews> tutorialViews;
    if (!play.skipHowToPlay) tutorialViews.emplace(table->logic(), shell->ui(), *player);
    const RummyPlayLeaguesScreens leaguesScreens(shell->ui(), *player, assets);
    RummyPlayXPBoostEarnedPopup xpBoostEarnedPopup(shell->ui(), world);
    AttachWinningAnimations(world, assets, *table);
    // What the table's and the shell's screens ask of the parts made above.
    const RummyPlayUIHooks uiHooks(world, manager, *table, *shell, &menus->statistics());
    start.Step("menus, talk and player");
    const auto winningAnimationsDebug = KVT::Common::KVTWinningAnimationsDebugSession::OpenIf(
        play.winningAnimationsDebug, world, shell->ui(), table->table(),
        (assets / "results" / "winning_animations.json").string());
    // The developer tools, off unless the app's configuration turns them on.
    const auto debugToolsSetting = KVT::Platform::KVTAppConfiguration::Current().GetString(
        KVT::UI::KVTDebugToolsAccess::SETTING_NAME);
    KVT::UI::KVTDebugToolsSession debugTools(
        debugToolsSetting == "true" || debugToolsSetting == "1", shell->ui(), world);
    // Logged always; in a window also shown in message boxes, one after another.
    for (const auto& p : problems) Warn(p);
    if (!options->headless) shell->ShowNotices(problems);
    // Saves that stop landing for good are told on screen, in a window and
    // headless alike: the person would otherwise play on and lose it all.
    RummySavesFailingNotice savesFailing(
        [&storage] {
            const auto* store = storage.thePlayerPrefs();
            return store ? store->LastSaveOutcome() : KVT::Common::KVTSaveWriter::Outcome::Written;
        },
        [&shell](std::string title, std::string text) {
            shell->ShowNotice(std::move(title), std::move(text));
        },
        world.FilesFolder(),
        configuration.outcome == AppConfigurationSetup::Outcome::KeptSavesWithoutKey);

    // The rematch paid by a video, without the leagues, for tests.
    std::unique_ptr<RummyPlayStandInRematch> standInRematch;
    if (play.testRematch)
        standInRematch = std::make_unique<RummyPlayStandInRematch>(table->results());
    std::unique_ptr<RummyAutoPerson> driver;
    if (play.autoPerson) {
        driver = std::make_unique<RummyAutoPerson>(world, *table, *results);
        driver->SetLookAtTitles(std::any_of(play.eventShots.begin(), play.eventShots.end(),
                                            [](const auto& s) { return s.event == "titles"; }));
        if (standInRematch)
            driver->SetTakeRematch(1, [ads = ads.get()](float& x, float& y) {
                return ads && ads->SkipButtonCentre(x, y);
            });
        else if (leagues)
            // The leagues offer a rematch after a game lost to the month's
            // special opponent: the driver takes it and watches its video.
            driver->SetTakeRematch(0, {});
        driver->SetPlayLeaguesFromHub(play.autoLeaguesPlay);
        driver->SetOptOutOfSpecialOpponent(play.autoSpecialOpponentOptOut);
        driver->SetPlayToLose(play.autoPersonLoses);
        driver->SetConfirmMessageBoxes(play.autoPersonConfirms);
    }
    // A driven game asks nobody to rate the app.
    manager.isDrivenGame = play.autoPerson;
    // The quit prompt's Quit sends the app to the background: a window goes
    // behind, paused and saved, and keeps running; a headless run ends there.
    shell->ui().services().moveTaskToBack = [&host] { host.GetBackend().MoveToBackground(); };
    const bool playToTheEnd = play.autoPerson && options->headless && options->frames == 0;
    RummyPlaySession session({world, host, manager, *table, *shell, *loading, *results, *menus},
                             play, playToTheEnd, watch);
    // The final screen of a withdrawal or deletion says the game restarts:
    // a few seconds later the run ends and starts again as at a first start.
    privacy.OnFinalScreen([&session] { session.RestartAfter(kFinalScreenSeconds); });
    inputFrame = [&] {
        // The driver touches the table only once the loading screen is gone,
        // as a person would.
        if (driver && !session.driverHeld() && loading->done()) driver->Update();
    };
    tableFrameObject.Add<FrameHook>([&] {
        remoteConfig.Update();
        // The Android side's answers reach the main thread once a frame.
        KVT::Platform::Android::AndroidBridge::AndroidBridgeRunner::DrainOnce();
        threads.EngineUpdate();
        const auto& tv = manager.lastDoUpdateTimeVals;
        if (loading->mainSceneLoading()) {
            analytics.Update(tv);
            notifications.Update(tv);
        }
        privacy.Update(tv.deltaRealTime());
        savesFailing.Update();
        debugTools.Update(world.GetInput(), tv, static_cast<float>(world.Clock().TimeSinceStart()),
                          static_cast<float>(manager.frameRateControl.GetTargetFrameRate()));
        session.Frame();
    });

    RummyPlayNetServices net(host, world, manager);
    collection.Attach(net.http(), notifications.device());
    // The server time is asked for once the consent is settled.
    loading->WhenMainSceneLoads([&net] { net.StartServerTime(); });
    RummyPlayNickname nickname(manager, shell->ui());
    // The person's own pictures: dropped on the window or typed as a path.
    RummyPlayImagePicker imagePicker(
        manager, shell->ui(), world.GetResources(),
        KVT::Platform::KVTAppFolders::PersistentDataPath(),
        static_cast<int>(Engine::Texture::kMaxDecodedSize), [&world] {
            return std::pair<int, int>{world.GetScreen().Width(), world.GetScreen().Height()};
        });
    // Cloud save: its manager destroys itself at creation, so saves stay local.
    RummyPlayCloudSave cloudSave(manager, RummyPlayCloudSave::MakeManager());
    cloudSave.AttachScreens(shell->ui(), world);
    // The identity on the game server: its manager goes away at creation too,
    // so the sign-in screens have nobody to sign in with.
    RummyPlayIdentity identity(manager, RummyPlayIdentity::MakeManager());
    shell->ui().accountSignIn = identity.manager();
    // The maker's other apps: the toolbar's tray, the results spot, get-X.
    RummyPlayCrossPromo crossPromo(world, manager, shell->ui(), net.http(), assets,
                                   world.FilesFolder());
    // Downloadable backgrounds, only where the configuration switches them on.
    const auto downloadable =
        RummyPlayDownloadableContent::AttachIfSwitchedOn(world, manager, shell->ui(), data);
    // The game manager handles it when it starts, in the first frame.
    Engine::DeepLinks::SetLaunchUrl(play.launchUrl);
    start.Step("screens and services attached");

    const std::string shotError = RummyPlayFrameDriver::Run(
        host, world, manager, *options, playToTheEnd, session, watch, play.reportFrames, &start);
    // The Android side's queue goes with the app: nothing queued runs after it.
    KVT::Platform::Android::AndroidBridge::AndroidBridgeRunner::OnApplicationQuit();
    net.Detach();
    manager.managers.Detach("KVTAudioManager");
    // The ad library's thread ends, its queued callbacks delivered.
    ads.reset();
    manager.managers.Detach("KVTABTestManager");
    // Quitting waits for the save writer.
    KVT::Common::KVTSaveWriter::WaitForAll();
    if (driver)
        Say("driver: " + std::to_string(driver->pointerMoves()) + " moves by mouse, " +
            std::to_string(driver->directMoves()) + " direct, " + std::to_string(driver->clicks()) +
            " clicks, " + std::to_string(driver->boxesClosed()) + " message boxes closed, " +
            std::to_string(driver->discardWarningsAnswered()) + " discard warnings answered");
    if (!shotError.empty()) {
        Warn(shotError);
        return 1;
    }
    if (session.restart()) {
        Say("restart: the game starts again as at a first start");
        return kRestartStatus;
    }
    // A run told to stop within the start-up's first frames (--frames 1 or 2)
    // ends before the first update without a fault; a first update that
    // threw and never recovered is one.
    return manager.initialized() || manager.numFailedInitializations == 0 ? 0 : 1;
}

}  // namespace Rummy::App
