#pragma once
// The card-game game manager: the frame loop that drives every manager, its
// first update (a list of named steps, retried after a failure), the per-frame
// fan-out, the load and save chains, and pause, focus and quit.
//
// The first update is retried from the step that threw: the steps that already
// ran (listeners, timers, start events, data loads) are not run a second time,
// so a retry cannot subscribe a listener twice or log a start event twice.
//
// Every manager callback is guarded: an exception is logged and the frame (or
// chain) goes on with the next manager.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/KVTAppManagers.h"
#include "app/prompts/KVTTermsOfServiceUpdatePrompt.h"
#include "app/prompts/KVTUpdateAppPrompt.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTGameManagerBase.h"

namespace KVT::Common {

class TBXGameManager : public KVTGameManagerBase, public KVTISaveable {
public:
    // Game time never advances by more than this in one frame.
    static constexpr float MAX_DELTA_GAME_TIME = 0.2f;
    static constexpr float LOADING_SCREEN_AD_PARAMS_TIMEOUT = 2.0f;
    static constexpr std::string_view APP_VERSION = "1.0.0";

    struct Step {
        std::string name;
        std::function<void()> run;
    };

    explicit TBXGameManager(std::string storageFolder);
    ~TBXGameManager() override;

    // The per-frame loop, with the engine's raw frame time.
    void Frame(float deltaRealTime);

    // The remote "ad params" (none until an ad manager provides them).
    KVTAdParamLookup adParams;
    KVTTermsOfServiceUpdatePrompt termsOfServicePrompt{
        [this](std::string_view key) { return adParams ? adParams(key) : std::nullopt; }};
    KVTUpdateAppPrompt updateAppPrompt{
        [this](std::string_view key) { return adParams ? adParams(key) : std::nullopt; }};

    // The platform's API level (none on the desktop: no focus-loss save).
    std::function<int()> androidApiLevel;

    // Engine lifecycle.
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void OnQuit();

    // Reads the store from disk and runs the load chain; a missing or
    // unreadable store is a fresh install.
    void LoadUserData();
    // The remote ad params have arrived: on a first start this dismisses the
    // loading screen if the time-out has not already done it.
    void OnAdParamsReady();

    // The managers, and the named actions the steps call (start events,
    // ad initialisation...) that their systems register.
    KVTAppManagers managers;
    void SetAction(std::string_view name, std::function<void()> action);

    // Names of the steps, in order, of the first update and of one frame's
    // fan-out; the order is part of the contract.
    std::vector<std::string> FirstUpdateStepNames();
    std::vector<std::string> UpdateStepNames();

    // Read-only state of the loop.
    bool initialized() const { return isInitialized; }
    bool isPaused = false;
    bool dismissLoadingScreen = false;
    std::uint32_t numFailedInitializations = 0;
    KVTTimeVals lastDoUpdateTimeVals;
    float fps = 0.0f;
    System::DateTime gameBootDateTime;

    // Loaded and saved bookkeeping.
    bool isFreshInstall = false;
    bool isExistingUser = false;
    bool isMigratedNativeUser = false;
    bool hasEverPerformedATTPromptStartupDelay = false;
    bool enabledQVESAnalyticsForSession = false;
    bool playfieldBannerAdEnabledByAdParams = true;
    bool showDarkModePromptToNewUsers = false;
    bool firebaseRemoteConfigEnabled = true;
    bool firebaseRemoteConfigUseLocalDefaults = false;
    bool statusBarShown = false;
    std::int32_t realDaysPlayedSinceLastUpdate = 0;
    std::int32_t numberTimesUserAuthenticationFailedAtLaunch = 0;
    System::DateTime freshInstallDateTime, currVersionInstallDateTime, gameLastRanDateTime,
        lastRealDayPlayed, migratedDate;
    std::string lastAppVersionRan, oldestAppVersionRan, migratedVersion;

    // A link the app was opened with or received while running: valid launch
    // links are handled, restores wait for the first update when they come early.
    void HandleDeepLink(std::string_view link);
    void LaunchUrl(std::string_view url);
    void AttemptPendingRestore();
    // Receives the pairs of a verified multi restore; true when any was used.
    std::function<bool(const std::map<std::string, std::string, std::less<>>&)> multiRestoreHandler;
    std::string pendingMultiRestore, pendingMultiRestoreHash;

    // Saves asked for by the loop's own events (background, quit).
    std::int32_t quitSaves = 0;

    // KVTISaveable: the whole chain, as the save store sees it.
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

protected:
    // The framework's steps of the first update (load, remote configuration,
    // timers, the app rater schedule, the frame-rate limiter).
    void AppendFrameworkFirstUpdate(std::vector<Step>& steps);
    // The framework's steps of one frame.
    void AppendFrameworkUpdate(std::vector<Step>& steps);

    virtual std::vector<Step> BuildFirstUpdate() = 0;
    virtual std::vector<Step> BuildUpdate() = 0;
    // The user settings, saved and loaded at their place in the framework's chain.
    virtual KVTISaveable* userSettingsSaveable() { return nullptr; }
    // The loaded status-bar choice is applied (the settings record it).
    virtual void SetStatusBarState(bool shown) { statusBarShown = shown; }
    // The subclass chains after the framework's keys.
    virtual void LoadGameData(KVTIStorageReader&) {}
    virtual void SaveGameData(KVTIStorageWriter&) {}
    virtual void OnFirstUpdateFinished();
    virtual void OnFreshInstall();
    virtual void OnNewVersion();
    // True once the checks have reported; the base has none to wait for.
    virtual bool DoSystemChecks() { return true; }

    // A step that gives the named manager its first update, when attached.
    Step FirstUpdateOf(std::string_view manager);
    // A step that updates the named manager (only when enabled), when attached.
    Step UpdateOf(std::string_view manager, const KVTTimeVals* timeVals);
    // A step that runs the named action, when one is registered.
    Step Action(std::string_view name);
    void LoadManager(std::string_view name, KVTIStorageReader& reader, bool requireEnabled);
    void SaveManager(std::string_view name, KVTIStorageWriter& writer, bool requireEnabled);

    // The time values of the frame being updated.
    KVTTimeVals frameTimeVals_;

private:
    // Runs one step of the save chain; an exception is logged and remembered,
    // and the chain goes on so every manager is still asked.
    template <typename F>
    void SaveGuarded(std::string_view name, F&& f);
    void RunFirstUpdate();
    void DismissLoadingScreen();
    void SaveFrameworkData(KVTIStorageWriter& writer);
    void LoadFrameworkData(KVTIStorageReader& reader);

    std::map<std::string, std::function<void()>, std::less<>> actions_;
    std::string saveChainFailure_;
    std::vector<Step> firstUpdate_;
    std::vector<Step> update_;
    std::size_t firstUpdateNext_ = 0;
    bool firstUpdateBuilt_ = false;
    bool systemChecksDone_ = false;
    float timeSinceFirstUpdateBegan_ = -1.0f;
    int fpsFrameCount_ = 0;
    float fpsDeltaTime_ = 0.0f;
};

}  // namespace KVT::Common
