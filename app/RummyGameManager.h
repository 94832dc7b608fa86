#pragma once
// The Rummy game manager: the game's first-update, per-frame, load and save
// orders over the card-game game manager, and what the controller asks of it
// (settings, deal filters, bot definitions).
#include <memory>
#include <string>

#include "app/TBXGameManager.h"
#include "app/limiter/KVTFrameRateLimiter.h"
#include "app/prompts/KVTAppRater.h"
#include "app/settings/RummyAppUserSettings.h"
#include "foundations/core/KVTISingletonManager.h"
#include "game/base/services/KVTPlayerData.h"
#include "game/controller/deals/RummyDealScriptableObject.h"
#include "game/controller/services/RummyIGameManager.h"
#include "player/profile/KVTPlayerProfile.h"
#include "services/analytics/RummyAnalytics.h"
#include "ui/shell/screens/KVTICustomizePicker.h"

namespace Rummy::Avatars {
class RummyAvatarManager;
}

namespace Rummy::App {

class RummyGameManager : public KVT::Common::TBXGameManager, public Controller::RummyIGameManager {
public:
    explicit RummyGameManager(std::string storageFolder);
    ~RummyGameManager() override;

    // The game manager of the app when it is this class, else none.
    static RummyGameManager* AsGM();

    KVT::Common::KVTGameLogic* gameLogicBase() const override { return gameLogic; }
    // The card game's names and the Rummy steps' own.
    bool IsActionName(std::string_view name) const override;
    bool IsPromptAttemptName(std::string_view name) const override;
    // The translated title of the game.
    std::string GetAppTitle() const override;
    bool PuzzleFeaturesEnabled() const override { return false; }
    // The store page names the app by its package identifier.
    std::string GetAppStoreID() const override;
    KVT::Common::KVTScreenOrientation GetSupportedScreenOrientation() const override {
        return userSettings.supportedOrientation;
    }
    void StoreSupportedScreenOrientation(KVT::Common::KVTScreenOrientation orientation) override {
        userSettings.supportedOrientation = orientation;
    }
    // This game's banners report nothing.
    void OnInternalBannerAdClicked(std::string_view) override {}
    // The rate prompt after a game the person finished in first place: the
    // flag follows every completed game (set when its end flow prepares and
    // offers the prompt). A game played by the test driver asks nobody.
    void PrepareAppRater() override;
    bool AttemptToShowAppRater() override;
    bool CanShowAppRaterNow() const { return canShowAppRaterAfterGameWon && !isDrivenGame; }
    void UpdateCanShowAppRaterAfterGameWon();
    bool canShowAppRaterAfterGameWon = false;
    // The game is played by the test driver (--auto-person), not a person.
    bool isDrivenGame = false;

    static constexpr int PROCESS_KILLER_DEFAULT_SECONDS = 600;
    static constexpr std::string_view RUMMY_WORLD_CUP_LINK_KEY = "worldcup";
    static constexpr std::string_view RUMMY_WORLD_CUP_EXCLUDED_LINK_KEY = "worldcup-excluded";
    // World-cup campaign links (counted when direct, or deferred while the
    // start-up tutorial is not yet dismissed), then the framework's answer.
    KVT::Common::KVTLinkManager::LinkStatus AttemptHandleLink(
        KVT::Common::KVTLinkManager::PendingLink& pendingLink,
        KVT::Common::KVTLinkManager::HandlingContext context) override;

    // Logs each required manager the scene lacks (audio, game logic, tweens,
    // touch input, UI).
    void OnStart() override;

    // The hand preference, read by the table layout, buttons and toasts.
    void SetRightHandMode(bool isRightHanded);
    bool IsRightHandMode() const;
    // The back key: nothing while a screen animates or takes the key itself,
    // nor while a winning sequence plays; otherwise the quit prompt.
    void OnAndroidBackButtonPressed() override;
    // Going to the background also stops the gameplay timer and sends the
    // queued analytics events; coming back sets the timer right for the
    // time away.
    using TBXGameManager::OnPause;
    void OnPause() override;
    void OnResume() override;
    bool BackButtonUndoSetting() const override { return userSettings.backButtonUndo; }
    bool StoredAndroidFullscreenSetting() const override {
        return userSettings.androidFullscreenSetting;
    }
    void StoreAndroidFullscreenSetting(bool fullscreen) override {
        userSettings.androidFullscreenSetting = fullscreen;
    }

    // The settings button and the support entry show a badge while a
    // support answer waits (set by the UI).
    void UpdateCustomerServiceBadging(bool waiting);
    std::function<void(bool waiting)> updateCustomerServiceBadging;
    // The start-up settings report goes out this long after the first update.
    static constexpr float STARTUP_USER_SETTINGS_DELAY = 10.0f;
    // The settings the analytics report (the daily user-settings events and
    // the common player parameters).
    Rummy::Analytics::RummyAnalytics::Settings AnalyticsUserSettings() const;
    // Makes `analytics` the app's analytics manager: it reads the game
    // manager's facts and settings and takes the manager steps of the
    // start-up, frame, load and save orders. Detached by DetachAnalytics
    // (or when either goes).
    void AttachAnalytics(Rummy::Analytics::RummyAnalytics& analytics);
    void DetachAnalytics();

    // The card art loader of the scene.
    KVT::Common::KVTCardLoader* GetCardLoader() const { return cardLoader; }
    // The card-game style swap, then the table's persistent emotes refreshed
    // (the emoji-style popup's path; the settings' merge and reset take the
    // card-game one).
    void ReloadAvatarAssetsFromStyleSwap(bool switchingToModernStyle);
    std::function<void()> refreshPersistentEmotes;
    // The person's avatar manager, attached as the only sub-manager.
    Avatars::RummyAvatarManager* avatarManager = nullptr;
    // The survey and daily-challenge introduction ask their prompters; the
    // other after-game prompts have no screens yet: none is offered.
    bool AttemptToShowSurvey() override {
        return surveyPrompter && surveyPrompter->AttemptToShowSurveyPrompt();
    }
    bool AttemptToShowDailyChallengeIntroPrompt() override {
        return dailyChallengesIntroPrompter &&
               dailyChallengesIntroPrompter->AttemptToShowDailyChallengeIntroPrompt();
    }
    bool AttemptToShowCrossPromoRewardPopups() override { return false; }
    bool AttemptToShowTapMovePrompt() override { return false; }
    // No start-up prompt while a won round's scoring plays or the world-cup
    // flow is about to start.
    bool ShowStartupPrompts() override;
    // No resume prompt during a computer seat's turn.
    bool CanShowResumePrompts() override;
    bool AttemptToShowCardBackRewardPopup() override { return false; }
    void AddFrameRateLimiterBlocker(std::function<bool()> blocker) override {
        frameRateLimiter.AddFrameRateLimiterBlocker(std::move(blocker));
    }
    // The position of the person's avatar among the choosable ones, as the
    // avatar manager answers it; 0 without one.
    int GetAvatarOffsetIndex() const override {
        return avatarOffsetIndex ? avatarOffsetIndex() : 0;
    }
    std::function<int()> avatarOffsetIndex;
    // Back at full speed for at least `seconds` (touches, scrolls, animations).
    void ResetFrameRateLimiterTimer(float seconds) override {
        frameRateLimiter.ResetTimer(seconds);
    }
    // The limiter's idle countdown held, let go, or back at full speed and held.
    void PauseFrameRateLimiter() { frameRateLimiter.Pause(); }
    void ResumeFrameRateLimiter() { frameRateLimiter.Resume(); }
    void ResetAndPauseFrameRateLimiter() { frameRateLimiter.ResetAndPause(); }
    Controller::RummyUserSettings& gameSettings() override { return settings; }
    const Bots::RummyDealFiltersLibraryObject* dealFiltersLibrary() const override {
        return dealFilters;
    }
    const Bots::RummyBotDefinitionsLibrary& botDefinitions() const override { return bots; }
    bool isFreshInstall() const override { return TBXGameManager::isFreshInstall; }
    bool isInitialized() const override { return initialized(); }
    void LockScreenToCurrentOrientation() override;
    void RestoreScreenToSupportedOrientations() override {
        RestoreScreenToSupportedOrientation(false);
    }
    void UpdateAllAvatars() override {
        if (updateAllAvatars) updateAllAvatars();
    }
    // The first attached sub-manager the controller's matcher accepts.
    void* FindSubManager(Matcher matches) override {
        for (const auto& e : subManagers.entries())
            if (void* found = matches(e.thrower, e.item)) return found;
        return nullptr;
    }

    // Set by the scene: the table's logic (also saved and loaded in the
    // chains under the name "gameLogic"), the deal filters and bot assets.
    KVT::Common::KVTGameLogic* gameLogic = nullptr;
    const Bots::RummyDealFiltersLibraryObject* dealFilters = nullptr;
    // Scripted test deals the scene may list; no code of this game reads them.
    Controller::RummyDebugDealList debugDeals;
    Bots::RummyBotDefinitionsLibrary bots;
    Controller::RummyUserSettings settings;
    // The stored form of every user setting, over baseSettings and settings.
    RummyAppUserSettings userSettings{baseSettings, settings};
    KVT::Common::TBXUserSettings* tbxUserSettings() override { return &userSettings; }
    // The progression profile (level, experience, title), saved and loaded
    // in the game's chains.
    KVT::Profile::KVTPlayerProfile& playerProfile() { return playerProfile_; }

    // The idle frame-rate limiter over the engine's frame-rate control, with
    // the scene's step table (the limiter's own table for the display's
    // refresh rate by default).
    KVT::Common::KVTFrameRateControl frameRateControl;
    std::vector<KVT::Common::KVTFrameRateLimiter::Step> FramerateLimiterSteps =
        KVT::Common::KVTFrameRateLimiter::defaulttimeFramerateSteps();
    KVT::Common::KVTFrameRateLimiter frameRateLimiter{frameRateControl, FramerateLimiterSteps};

    KVT::Common::KVTAppRater appRater;
    // The new-player or settled-player schedule, after the saved data is loaded.
    void SetupAppRaterPromptSchedule();

    // The settings menu's refresh: the list, then the game's entries.
    void UpdateSettingsMenu() override;
    // The settings list's background, card face and card back entries: the
    // themes picker's BasicCustomization page on that tab; the preview's set
    // flow applies and saves the choice.
    void ShowCustomizationFromSettings(KVT::UI::KVTICustomizePicker::CustomizationType type);
    std::function<void()> updateRummySettingsEntries;
    // A blocking view was dismissed with nothing else showing: the play
    // button glows when the logic says so, and a game in progress resumes
    // its waiting steps, automatic hints and gameplay timer.
    void OnBlockingViewDismissed() override;
    std::function<void()> startPlayButtonGlow;

    // The crash reporter's "customer_info": the general support text, then
    // the game's lines (sounds, and the ad control version with the last ad
    // networks when there is one).
    void UpdateFabricKeyValues() override;
    std::string GetCustomerSupportInfo() const;
    // The analytics player data: the ad control version ("setting_adversion"),
    // the last ad networks ("setting_adnet", when known), then the logic's fields.
    void PopulatePlayerData(KVT::Common::KVTPlayerData& data) const;
    // The ad control library's version and last networks (none in this build).
    std::function<std::string()> adControlVersion;
    std::function<std::string()> lastAdNetworks;

    // Feature switches the orders test.
    bool emotesSupported = false;
    bool leaguesEnabled = false;
    bool onlineEnabled = false;

private:
    // Points the saved analytics data at the game logic's first-time marks.
    void AttachAnalyticsFlags();
    KVT::Profile::KVTPlayerProfile playerProfile_;
    // The profile as one of the managers the chains name.
    struct ProfileSaveable : KVT::Common::KVTISingletonManager {
        explicit ProfileSaveable(KVT::Profile::KVTPlayerProfile& p) : profile(p) {}
        void DoFirstUpdate() override {}
        void DoUpdate(KVT::Common::KVTTimeVals) override {}
        void LoadMyData(KVT::Common::KVTIStorageReader& r) override { profile.LoadMyData(r); }
        void SaveMyData(KVT::Common::KVTIStorageWriter& w) override { profile.SaveMyData(w); }
        KVT::Profile::KVTPlayerProfile& profile;
    };
    ProfileSaveable playerProfileSaveable_{playerProfile_};

protected:
    void AttachRequiredSubManagers() override;
    void LoadSupportedOrientationAfterMigration() override;
    void StoreUsingModernStyleAssets(bool modern) override {
        userSettings.usingModernStyleAssets = modern;
    }
    void DropCachedAvatars() override;
    void MergeUserSettingsFromCloud(KVT::Common::KVTIStorageReader& newData,
                                    KVT::Common::KVTIStorageReader& prevData) override {
        userSettings.MergeNewDataFromCloud(&newData, &prevData);
    }
    void ResetUserSettingsAccountData() override { userSettings.ResetPlayerAccountData(); }
    bool EmotesSupported() const override { return emotesSupported; }
    KVT::Common::KVTISaveable* userSettingsSaveable() override { return &userSettings; }
    void SetStatusBarState(bool shown) override;
    void OnAdParamsReceived() override;
    std::vector<Step> BuildFirstUpdate() override;
    std::vector<Step> BuildUpdate() override;
    void LoadGameData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveGameData(KVT::Common::KVTIStorageWriter& writer) override;
    void OnFirstUpdateFinished() override;
};

}  // namespace Rummy::App
