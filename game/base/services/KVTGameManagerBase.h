#pragma once
// The game manager as the game logic sees it: the user settings it reads, the
// logic it holds, the saveable managers it writes into the one save store, and
// the small services (frame-rate limiter, memory clean-up, app rater).
//
// Saving is not re-entrant: a pending win is settled before the store's writer
// is taken, and a save asked for while a save is writing (a feature reacting
// to the won flow) does not reset the writer mid-chain; it runs once after the
// current save has finished and keeps the strongest cloud rule asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/data/services/KVTPlayerNickname.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTUserSettings.h"

namespace Engine::UI {
class ScrollRect;
}

namespace KVT::Common {

class KVTCardLoader;
class KVTGameLogic;
class KVTISaveable;
class KVTIStorageReader;
class KVTIStorageWriter;

class KVTGameManagerBase : public KVTSingletonBehaviour<KVTGameManagerBase>,
                           public KVTIFrameRateLimiterBlockers {
public:
    enum class CloudSaveType : std::int32_t {
        DontSave = 0,
        SaveWithRules = 1,
        SaveWithoutRules = 2,
        SaveWithoutLoading = 3,
        SaveForAccountSwitch = 4,
    };

    using KVTSingletonBehaviour<KVTGameManagerBase>::instance;
    // A save without a cloud rule within this many seconds of the last one
    // is dropped unless forced.
    static constexpr double MIN_SECONDS_BETWEEN_SAVES = 1.0;

    explicit KVTGameManagerBase(std::string storageFolder);
    ~KVTGameManagerBase() override = default;

    virtual KVTGameLogic* gameLogicBase() const = 0;
    // The device's window insets as the platform last gave them (kept before
    // an interstitial covers the screen, and on every change).
    std::string androidWindowInsets;
    // The game logic as the wanted type (a layer's game-logic interface), or
    // none when the logic is not of it.
    template <typename GameLogicType>
    GameLogicType* GetGameLogic() const {
        return dynamic_cast<GameLogicType*>(gameLogicBase());
    }

    // Writes every saveable (the game logic first) into the store and the store
    // to disk; false when the save was not run or not written. Only a save
    // without a cloud rule is held back by the one-second rule; a written save
    // with a cloud rule then asks for the cloud copy.
    bool SavePreferences(bool ignoreMinTimeBetweenSavesRule, bool ignoreInitializedRule,
                         CloudSaveType cloudRules);
    // Asks for a save under the one-second rule without losing it: a save
    // the rule holds back is written by WriteRequestedSave once the second
    // has passed, so the newest state is never more than a second from disk.
    void RequestSave() { saveRequested_ = true; }
    // Writes the requested save when the one-second rule lets it; called on
    // every frame. A save written for any other reason serves the request.
    void WriteRequestedSave();
    bool isSaveRequested() const { return saveRequested_; }
    // Of two cloud rules the one that does more: any rule over none, then
    // with rules, without rules, without loading first, for an account switch.
    static CloudSaveType StrongerCloudRule(CloudSaveType a, CloudSaveType b);
    // Run after each save that reached the disk (nothing here).
    virtual void OnSavePreferencesCompleted() {}
    // A written save with a cloud rule: the latest cloud copy is loaded and
    // the data saved to the cloud under that rule, where there is cloud save.
    virtual void LoadLatestAndSaveToCloud(CloudSaveType /*cloudRules*/) {}
    // Writes the whole save chain (the game logic first, then every saveable)
    // into the writer; throws what a part of the chain throws. The cloud copy
    // of the store is built through it.
    void WriteSaveChain(KVTIStorageWriter& writer);
    // Hands a newer cloud copy and the copy merged last time (an empty store
    // when there was none) to every manager that merges cloud data (nothing
    // here).
    virtual void MergeNewDataFromCloud(KVTIStorageReader& /*newDataFromCloud*/,
                                       KVTIStorageReader& /*prevDataFromCloud*/) {}
    // Writes what the managers export to the cloud copy another edition of
    // the app takes over (nothing here).
    virtual void SaveFreeToGallionCloudData(KVTIStorageWriter& /*writer*/) {}
    // The store read back from disk on first use.
    KVTIStorageReader& GetDefaultStorageReader();
    // Loads every saveable (the game logic first) from the store.
    void LoadAllData();

    void AddSaveable(KVTISaveable* saveable) { saveables.push_back(saveable); }
    // Holds every save asked for while it lives (a won flow settled inside a
    // save writes nothing mid-chain); the last hold to end runs one held save.
    class SaveHold {
    public:
        explicit SaveHold(KVTGameManagerBase* manager) : manager_(manager) {
            if (manager_) ++manager_->saveHolds_;
        }
        ~SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        KVTGameManagerBase* manager_;
    };
    // Full frame rate for at least `seconds`: a game manager with a
    // frame-rate limiter hands it on to the limiter's timer (nothing here).
    virtual void ResetFrameRateLimiterTimer(float /*seconds*/) {}
    // Has movements of the list give the full frame rate back (nothing here:
    // a game manager with a frame-rate limiter watches the list).
    virtual void FrameRateLimiterObserveScrollRect(Engine::UI::ScrollRect& /*scrollRect*/) {}
    // Nothing here: a game manager with a frame-rate limiter hands it on.
    void AddFrameRateLimiterBlocker(std::function<bool()> /*blocker*/) override {}
    using KVTIFrameRateLimiterBlockers::AddFrameRateLimiterBlocker;
    void ScheduleMemoryCleanup(std::int32_t numFrames) { numFramesBeforeMemoryCleanup = numFrames; }
    virtual void PrepareAppRater() = 0;
    virtual bool PuzzleFeaturesEnabled() const = 0;
    virtual std::string GetAppTitle() const = 0;
    // The local time of the app's first start; the zero value when unknown.
    virtual System::DateTime GetFreshInstallDateTime() const { return {}; }
    // Rebuilds the settings menu after a feature changed one of its switches.
    virtual void UpdateSettingsMenu() {}
    virtual std::string GetMessageBoxAppIcon() const {
        return "Message Box Images/Img_Popup_Icon_MessageBox_AppIcon_";
    }
    // Prompts after a game and at a deal; true when one shows.
    virtual bool AttemptToShowGetXPopup() = 0;
    virtual bool AttemptDisplayDailyChallengeMonthExpirationPopup() = 0;
    virtual bool AttemptToShowSurvey() = 0;
    virtual bool AttemptToShowDailyChallengeIntroPrompt() = 0;
    virtual bool AttemptToShowAppRater() = 0;
    virtual bool AttemptToShowCrossPromoRewardPopups() = 0;
    // The tap-to-move prompt, when the scene has one.
    virtual bool AttemptToShowTapMovePrompt() = 0;

    // The card atlas and one card's rectangle in it, for screens that show
    // cards in the player's style: a face of the current face set, or the
    // back the table shows. No texture and an empty rectangle without them.
    void GetCardFrontAtlasImageData(Card::KVTCardSuit suit, Card::KVTCardRank rank,
                                    std::shared_ptr<Engine::Texture>& texture,
                                    Engine::Rect& rect) const;
    void GetCardBackAtlasImageData(std::shared_ptr<Engine::Texture>& texture,
                                   Engine::Rect& rect) const;
    // The face set and the back those screens show: the game logic's.
    virtual const KVTCardFaceDefinition* CurrentCardFace() const;
    virtual const KVTCardBackDefinition* CurrentCardBackForPlayfield() const;

    KVTUserSettings baseSettings;
    KVTCardLoader* cardLoader = nullptr;  // the card art loader of the scene
    KVTPlayerNickname nickname;           // the player's nickname (its manager's stand-in)
    bool shouldAlwaysSkipCloudSavePointDuringGameWon = false;
    // Set at every resume until a cloud copy has been merged since.
    bool cloudCallbackAfterStartOrResume = false;
    // True only while a cloud copy is merged against no previous copy.
    bool isPrevCloudDataBeingMergedEmpty = false;
    bool isInitialized = true;
    // The switch for opening debug tools by gesture (KVTDebugGesture). No
    // gesture opens one in this game, so nothing reads it.
    bool useDebugGestures = true;
    // False once the player's data was deleted on request: no save runs.
    bool savingIsAllowed = true;
    bool optInAdSuppressionAnalytics = false;
    std::string storageFolder;
    std::vector<KVTISaveable*> saveables;
    std::int32_t numFramesBeforeMemoryCleanup = 0;
    std::int32_t savesWritten = 0;
    // The engine's real seconds since start-up. The one-second rule between
    // saves reads it, never the wall clock, so a clock set back holds no
    // save back. Unset, the real frame steps handed to the manager are summed.
    std::function<double()> realTimeSinceStartup;
    double RealTimeSinceStartup() const {
        return realTimeSinceStartup ? realTimeSinceStartup() : summedRealTime_;
    }

protected:
    // One frame's real step, for the sum used without the engine clock.
    void AdvanceRealTime(double seconds) {
        if (seconds > 0.0) summedRealTime_ += seconds;
    }

private:
    bool SaveOnce();

    bool isSaving_ = false;
    int saveHolds_ = 0;
    bool saveRequestedWhileSaving_ = false;
    bool saveRequested_ = false;
    // The strongest cloud rule of the saves waiting for the current one.
    CloudSaveType waitingCloudRules_ = CloudSaveType::DontSave;
    double summedRealTime_ = 0.0;
    // Real time since start-up of the last save; -1 before the first.
    double timeOfLastSave_ = -1.0;
    KVTIStorageReader* defaultStorageReader = nullptr;
};

}  // namespace KVT::Common
