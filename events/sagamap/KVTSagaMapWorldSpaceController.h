#pragma once
// The world-space half of the weekly events' saga map: it keeps the map's
// current level, decides where the level blocker stands and whether it
// waits, counts down or is done, saves that state, moves the level marker
// and plays the walk from the level just won to the next one. The weekly
// events manager holds it by its interface and drives it every frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "events/sagamap/KVTSagaMapBackground.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/KVTSagaMapWorldSpaceScrollView.h"
#include "events/weekly/KVTWeeklySagaMap.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events {
class KVTEventMapTheme;
}

namespace KVT::UI {
class KVTGenericTweener;
}

namespace KVT::SagaMap {

// What the controller asks of the app around it; each may be left empty.
struct KVTSagaMapWorldSpaceServices {
    std::function<void()> disableInput;
    std::function<void()> enableInput;
    std::function<void(std::int32_t)> showBlockerPopup;
    std::function<void(const char*)> playAudioHook;
    std::function<bool()> rewardedVideosEnabled;
    // The frame-rate limiter keeps full speed while a registered test holds.
    std::function<void(const void* owner, std::function<bool()>)> registerFrameRatePredicate;
    std::function<void(const void* owner)> removeFrameRatePredicate;
    std::function<System::DateTime()> now;
};

class KVTSagaMapWorldSpaceController : public Events::KVTIWeeklySagaMapController {
public:
    using BlockerState = KVTBlockerState;
    static constexpr const char* BLOCKER_UNBLOCK_TIME = "BlockerUnblockTime";
    static constexpr const char* BLOCKER_TIMER_STATE = "BlockerTimerState";
    // Longest the unlock transition may keep input off before it is ended.
    static constexpr float TRANSITION_WATCHDOG_SECONDS = 10.0f;

    // Nullptr (logged) when the definitions cannot form a map.
    static std::unique_ptr<KVTSagaMapWorldSpaceController> Create(
        const KVTSagaMapDefinitionsAsset& definitions, KVTSagaMapWorldSpaceServices services);
    ~KVTSagaMapWorldSpaceController() override;

    float frameRateLimiterBlockTime = 10.0f;
    float pathFillDuration = 0.5f;
    UI::KVTTweenerBase::TweenEasing pathFillTweenCurve = UI::KVTTweenerBase::TweenEasing::CubeIn;
    // Longest blocker the configuration allows, for checking stored times.
    double longestBlockerDurationHours = 24.0;
    // Width over height of the background while no camera draws it.
    float backgroundAspect = 9.0f / 16.0f;

    // Weekly events manager interface.
    void Configure(std::int32_t currentLevel,
                   const Events::KVTSagaMapWeeklyEventsConfigData& config,
                   std::function<void(std::int32_t)> onNodeClicked) override;
    void SetConfigData(const Events::KVTSagaMapWeeklyEventsConfigData& config,
                       std::int32_t currentLevel) override;
    void OnDealCompleted(std::int32_t nextLevel, System::DateTime unblockTime) override;
    std::int32_t GetBlockerLevel() const override;
    void PlayUnblockAnimation(std::function<void()> onComplete) override {
        UnblockLevel(onComplete);
    }
    void TransitionFromLastLevelToCurrentLevel(std::function<void()> onComplete) override;
    void SubscribeBlockerStateChanged(std::function<void()> handler) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    // The UI manager's view of the map.
    void MoveMapToLevel(int level, bool updatePositions) override;
    void MoveMarkerToLevel(int level) override;
    void SetMarkerSprite(const std::string& spritePath) override;
    void ShowPathUpToHighestLockedLevel() override { ShowPathToHighestLevelLocked(); }
    bool IsLevelBlocked(int level) const override;
    bool IsDecorationLevel(int level) const override;
    void SetUnlockNextLevelTransitionInProgress(bool inProgress) override;

    // The map's cameras as the scene gives them: the background's (kept by
    // the background), the map's (the scroller's reference camera) and the
    // map foreground's.
    void SetCameras(Engine::Camera* background, Engine::Camera* map, Engine::Camera* foreground);
    Engine::Camera* sagaMapCamera() const { return sagaMapCamera_.Get(); }
    Engine::Camera* sagaMapForegroundCamera() const { return sagaMapForegroundCamera_.Get(); }

    // The map's own operations.
    void UpdateSagaMapConfigData(const Events::KVTSagaMapWeeklyEventsConfigData& config);
    void UpdateSagaMapCurrentLevel(std::int32_t level) { currentLevel_ = level; }
    void UpdateLayout();
    void ShowSagaMapElements(bool isShown);
    void SetSagaMapToLevel(std::int32_t level, bool updateElementPositions, bool sagaMapShown);
    void SetSagaMapLevelMarkerToLevel(std::int32_t markerLevel, bool shouldAnimateLevelMarker);
    void ShowPathToHighestLevelLocked();
    void SelectHighestUnlockedLevel(std::function<void()> onComplete);
    void UpdateSagaMapNodeForLevel(std::int32_t level);
    void UpdateBlockedLevel(bool shouldAnimate);
    bool ShouldActivateRewardedVideo() const;
    void UnblockLevel(std::function<void()> onComplete);
    void PlayBlockAnimation(std::function<void()> onComplete);
    void SetBlockerUnblockTime(System::DateTime time) { blockerUnblockTime_ = time; }
    void SetBlockerState(BlockerState state) { blockerTimerState_ = state; }
    void EnableFrameRateLimiter(bool isShown);
    void BlockFrameRateLimiter(float seconds);
    bool IsFrameRateLimiterBlocked() const;
    std::string GetSagaMapTitle() const;
    // The event's map theme; none, logged, without a configured weekly event.
    const Events::KVTEventMapTheme* GetSagaMapTheme() const;
    // The week's looks: the marker's picture, the background's (kept
    // without a theme) and the blockers' theme.
    void UpdateSagaMapWithCurrentConfig();
    void UpdateMarkerSprite(const std::string& sprite);
    void UpdateBackgroundSprite(const std::string& sprite);
    // The map's cameras take the map's orthographic size and the background
    // takes the rectangle the table's playfield gives the background camera.
    void UpdateBackgroundSize();
    std::vector<std::int32_t> GetSagaMapDecorationLevelConfig() const;

    // This game never enables the blocker; tests switch it on.
    bool IsBlockerEnabled() const { return blockerEnabled_; }
    void SetBlockerEnabledForTesting(bool enabled) { blockerEnabled_ = enabled; }

    std::int32_t currentLevel() const { return currentLevel_; }
    BlockerState blockerTimerState() const { return blockerTimerState_; }
    System::DateTime blockerUnblockTime() const { return blockerUnblockTime_; }
    bool isUnlockNextLevelTransitionInProgress() const {
        return context_.unlockTransitionInProgress;
    }
    bool isShown() const { return shown_; }
    KVTSagaMapWorldSpaceScrollView& scrollView() { return *scrollView_; }
    KVTSagaMapBackground& background() { return background_; }
    const KVTSagaMapBackground& background() const { return background_; }
    const std::optional<Events::KVTSagaMapWeeklyEventsConfigData>& sagaMapConfigData() const {
        return config_;
    }

private:
    // Takes the map's hold off the limiter that has it.
    void RemoveFrameRateBlocker();
    KVTSagaMapWorldSpaceController(std::unique_ptr<KVTSagaMapWorldSpaceScrollView> scrollView,
                                   KVTSagaMapWorldSpaceServices services);
    std::int32_t TotalLevels() const { return config_ ? config_->totalNumLevels : 0; }
    void RaiseBlockerStateUpdated();
    void OnBlockerTimerReachedZero() { UnblockLevel(nullptr); }
    void OnScroll(float speed);
    void AttemptToScrollSagaMapToLevel(std::int32_t level, std::function<void()> onDone);
    void FinishTransition(bool wasBlocked);
    // The path into `level` is filled: its node unlocks, then onComplete.
    void OnPathFilled(std::int32_t level, const std::function<void()>& onComplete);
    KVTSagaMapBadgeNodeLook BadgeNodeLook(std::int32_t status) const;
    Engine::Rect BackgroundCameraRect(float orthographicSize) const;
    void SyncContext();
    System::DateTime Now() const;

    std::unique_ptr<KVTSagaMapWorldSpaceScrollView> scrollView_;
    KVTSagaMapWorldSpaceServices services_;
    KVTSagaMapBackground background_;
    Engine::Handle<Engine::Camera> sagaMapCamera_, sagaMapForegroundCamera_;
    std::optional<Events::KVTSagaMapWeeklyEventsConfigData> config_;
    KVTSagaMapNodeContext context_;
    std::int32_t currentLevel_ = 1;
    BlockerState blockerTimerState_ = BlockerState::NotStarted;
    System::DateTime blockerUnblockTime_{};
    bool blockerEnabled_ = false;
    bool initializedScrollerSize_ = false;
    bool configured_ = false;
    bool shown_ = false;
    std::vector<std::function<void()>> onLevelBlockerStateUpdated_;
    KVTSagaMapCountdowns countdowns_;
    std::optional<KVTSagaMapCountdowns::Id> frameRateLimiterTimer_;
    std::optional<KVTSagaMapCountdowns::Id> watchdog_;
    std::function<void()> transitionComplete_;
    bool transitionWasBlocked_ = false;
    std::uint64_t transitionRun_ = 0;
    // The fill of the path into the level being unlocked, made by its
    // segment and stepped by the map's frames in real time.
    std::shared_ptr<UI::KVTGenericTweener> pathFillTween_;
};

}  // namespace KVT::SagaMap
