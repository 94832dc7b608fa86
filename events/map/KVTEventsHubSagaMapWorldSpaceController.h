#pragma once
// The world-space half of an event's saga map: it keeps the event's map
// configuration and the level shown as current, decides which level the
// blocker holds, walks the marker from the level just won to the next one,
// sizes cameras and background to the screen and keeps the frame-rate
// limiter at full speed while the map moves. The event kind that owns the
// map creates, configures and drives it; the map screen shows and hides it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceScrollView.h"
#include "events/map/KVTSagaMapBlockerDefinition.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/services/KVTISagaMapWorldSpace.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events {

class KVTEventsHubSagaMapWorldSpaceController : public Common::KVTISagaMapWorldSpace {
public:
    // Raised with no arguments; the kinds' managers subscribe and unsubscribe.
    using OnLevelUpdated = Common::KVTEvent<>;
    // Longest the unlock walk may keep input off before it is ended.
    static constexpr float TRANSITION_WATCHDOG_SECONDS = 10.0f;
    static constexpr float TRANSITION_STEP_SECONDS = 0.25f;

    // None (logged) when the definitions cannot form a map.
    static std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> Create(
        const KVTEventsHubSagaMapDefinitions& definitions, KVTEventsHubSagaMapServices services,
        std::unique_ptr<KVTEventsHubSagaMapBackground> background = nullptr);
    ~KVTEventsHubSagaMapWorldSpaceController() override;

    float frameRateLimiterBlockTime = 10.0f;
    float pathFillDuration = 1.0f;
    ::KVT::UI::KVTTweenerBase::TweenEasing pathFillTweenCurve =
        ::KVT::UI::KVTTweenerBase::TweenEasing::CubeInOut;
    bool destroyOnViewDismissed = false;
    bool isUnlockNextLevelTransitionInProgress() const { return transitionInProgress_; }
    void setUnlockNextLevelTransitionInProgress(bool inProgress) {
        transitionInProgress_ = inProgress;
    }

    // First-time set-up; the input transform is the screen's input layer
    // (the UI manager's UI root), where the scroller's touch area lives.
    virtual void Configure(KVTEventsHubSagaMapConfigData* config,
                           std::int32_t currentDisplayedLevel,
                           std::function<void(std::int32_t)> onNodeClicked,
                           std::function<void()> onNodeBlocked,
                           Engine::UI::RectTransform* inputTransform);
    void SetSagaMapConfigData(KVTEventsHubSagaMapConfigData* config);
    bool IsSagaMapConfigured() const { return config_ != nullptr; }
    void UpdateSagaMapCurrentLevel(std::int32_t level) { currentDisplayedLevel_ = level; }
    void UpdateSagaMapWithCurrentConfig();
    void DoUpdate(const Common::KVTTimeVals& timeVals);
    virtual void ShowSagaMapElements(bool shown);
    void EnableFrameRateLimiter(bool shown);
    void BlockFrameRateLimiter(float seconds);
    bool IsFrameRateLimiterBlocked() const;
    // Forgets the configuration and raises OnSagaMapDestroyed; the owner then
    // lets the map go.
    void Cleanup();
    // The screen's size in pixels and the device class.
    void SetScreen(float width, float height, bool isTablet);
    void UpdateBackgroundSize();
    void UpdateLayout();
    void RefreshLevelBlocker();
    void UpdateBlockedLevel(bool animate);
    std::int32_t GetBlockerLevel() const;
    bool IsLevelBlocked(int level) const override;
    void OnDealCompleted(std::int32_t nextLevel, System::DateTime unblockTime,
                         std::int32_t blockerLevel);
    void UnblockLevel(std::function<void()> onComplete);
    void PlayBlockAnimation(std::function<void()> onComplete);
    bool ShouldActivateRewardedVideo() const;
    void SetCloudLevel(std::int32_t level);
    void ClearClouds();
    std::int32_t GetCloudLevel() const;
    SagaMap::KVTSagaMapNodeLocation GetNodeLocation(std::int32_t level) const;
    void ShowPathToHighestLevelLocked();
    void TransitionFromLastLevelToCurrentLevel(std::function<void()> onComplete);
    void SetSagaMapToLevel(std::int32_t level, bool updateElementPositions, bool sagaMapShown);
    void SetSagaMapLevelMarkerToLevel(std::int32_t level, bool animate);
    void RemoveLevelMarker();
    void UpdatePropsZoneGuideObjectVisibility(bool visible);

    // The map as the app's managers see it.
    void MoveMapToLevel(int level, bool updatePositions) override;
    void MoveMarkerToLevel(int level) override { SetSagaMapLevelMarkerToLevel(level, false); }
    void SetMarkerSprite(const std::string& spritePath) override;
    void ShowPathUpToHighestLockedLevel() override { ShowPathToHighestLevelLocked(); }
    bool IsDecorationLevel(int level) const override;
    void SetUnlockNextLevelTransitionInProgress(bool inProgress) override {
        transitionInProgress_ = inProgress;
    }

    // Raised after every recomputation of the blocked level and as soon as a
    // level is unblocked (before its animation ends): the kind's manager
    // refreshes its play button.
    OnLevelUpdated onLevelBlockerStateUpdated;
    // Raised once the map has cleaned itself up.
    Common::KVTEvent<> OnSagaMapDestroyed;

    KVTEventsHubSagaMapConfigData* sagaMapConfigData() const { return config_; }
    std::int32_t currentDisplayedLevel() const { return currentDisplayedLevel_; }
    KVTEventsHubSagaMapBackground& background() { return *background_; }
    // The map's three world cameras, back to front: the background's own,
    // the map's (nodes, path, marker, blocker) and the foreground's (the
    // clouds). The scene that draws the map makes them and hands them over;
    // each is none until then and once the scene has gone.
    void SetCameras(Engine::Camera* background, Engine::Camera* map, Engine::Camera* foreground);
    Engine::Camera* backgroundCamera() const;
    Engine::Camera* sagaMapCamera() const;
    Engine::Camera* sagaMapForegroundCamera() const;
    // The half height the cameras see, in world units.
    float GetOrthographicSize() const { return CurrentView().yMax; }
    KVTEventsHubSagaMapWorldSpaceScrollView& sagaMapWorldSpaceScrollView() { return *scrollView_; }
    const KVTEventsHubSagaMapWorldSpaceScrollView& sagaMapWorldSpaceScrollView() const {
        return *scrollView_;
    }
    KVTEventsHubSagaMapProceduralVerticalScroller& scroller() { return scrollView_->scroller(); }
    KVTSagaMapPropsPools& propsPools() { return *pools_; }
    const KVTEventsHubSagaMapServices& services() const { return services_; }
    bool active() const { return active_; }
    // The map's own scene object on or off alone, with what hangs from it;
    // where the map stands and what it shows stay as they are.
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

protected:
    KVTEventsHubSagaMapWorldSpaceController(
        const KVTEventsHubSagaMapDefinitions& definitions, KVTEventsHubSagaMapServices services,
        std::unique_ptr<KVTEventsHubSagaMapBackground> background);

private:
    void RaiseLevelBlockerStateUpdated();
    void RemoveFrameRateBlocker();
    void OnBlockerTimerReachedZero() { UnblockLevel(nullptr); }
    void OnScroll(float speed);
    void SelectHighestUnlockedLevel(std::function<void()> onComplete);
    void FinishTransition(std::uint64_t run);
    KVTSagaMapBlockerDefinition* Blocker() const;
    KVTEventsHubSagaMapView CurrentView() const;

    KVTEventsHubSagaMapDefinitions definitions_;
    KVTEventsHubSagaMapServices services_;
    std::unique_ptr<KVTSagaMapPropsPools> pools_;
    std::unique_ptr<KVTEventsHubSagaMapBackground> background_;
    Engine::Handle<Engine::Camera> sagaMapCamera_, foregroundCamera_;
    // Configured: the map's camera sorts see-through objects along (0, 1, 0).
    bool customSortAxis_ = false;
    std::unique_ptr<KVTEventsHubSagaMapWorldSpaceScrollView> scrollView_;
    KVTEventsHubSagaMapConfigData* config_ = nullptr;
    std::int32_t currentDisplayedLevel_ = 1;
    bool initializedScrollerSize_ = false;
    bool transitionInProgress_ = false;
    bool active_ = false;
    bool destroyed_ = false;
    float screenWidth_ = 720.0f, screenHeight_ = 1280.0f;
    bool isTablet_ = false;
    std::function<void()> onNodeBlocked_;
    SagaMap::KVTSagaMapCountdowns countdowns_;
    std::optional<SagaMap::KVTSagaMapCountdowns::Id> frameRateLimiterTimer_;
    std::optional<SagaMap::KVTSagaMapCountdowns::Id> watchdog_;
    std::function<void()> transitionComplete_;
    bool transitionTargetBlocked_ = false;
    std::uint64_t transitionRun_ = 0;
};

}  // namespace KVT::Events
