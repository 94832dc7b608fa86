/*
 * Runs the events map as a whole: it holds the configuration and the displayed level, and passes
 * work on to the scroll view, the background and the cameras. Configure must succeed before the
 * map can be shown; ShowSagaMapElements, UpdateLayout and DoUpdate then place it, size it and move
 * it on. The level blocker's state lives in the configuration's blocker definition, and changes
 * made here are passed to the view and announced to listeners. After a level is won, a timed walk
 * scrolls to the new level, fills the path and unlocks the node. The timed steps run on
 * countdowns_, which DoUpdate advances.
 */
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "events/map/KVTEventsHubSagaMapConfigData.h"
#include "foundations/core/KVTFrameRateHold.h"
#include "foundations/extensions/DelegateExtensions.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController>
KVTEventsHubSagaMapWorldSpaceController::Create(
    const KVTEventsHubSagaMapDefinitions& definitions, KVTEventsHubSagaMapServices services,
    std::unique_ptr<KVTEventsHubSagaMapBackground> background) {
    // Without a cycle of elements the scroller has nothing to repeat, so no controller is made;
    // callers must check for null.
    if (!definitions.scroller.MakeCycle()) return nullptr;
    return std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController>(
        new KVTEventsHubSagaMapWorldSpaceController(definitions, std::move(services),
                                                    std::move(background)));
}

KVTEventsHubSagaMapWorldSpaceController::KVTEventsHubSagaMapWorldSpaceController(
    const KVTEventsHubSagaMapDefinitions& definitions, KVTEventsHubSagaMapServices services,
    std::unique_ptr<KVTEventsHubSagaMapBackground> background)
    : definitions_(definitions),
      services_(std::move(services)),
      pools_(std::make_unique<KVTSagaMapPropsPools>()),
      background_(background ? std::move(background)
                             : std::make_unique<KVTEventsHubSagaMapBackground>()) {
    // The scroller is given the addresses of services_ and pools_, so both must be set up before
    // it is created and stay in place as long as it lives.
    scrollView_ = std::make_unique<KVTEventsHubSagaMapWorldSpaceScrollView>(
        KVTEventsHubSagaMapProceduralVerticalScroller::Create(definitions_, &services_,
                                                              pools_.get()));
}

KVTEventsHubSagaMapWorldSpaceController::~KVTEventsHubSagaMapWorldSpaceController() {
    // The limiter must not keep asking a map that is gone.
    RemoveFrameRateBlocker();
    // Pending countdowns capture this controller, so they are dropped here before its members go.
    countdowns_.Clear();
}

// The controller's own address is the key under which BlockFrameRateLimiter registers, so removal
// has to pass the same pointer.
void KVTEventsHubSagaMapWorldSpaceController::RemoveFrameRateBlocker() {
    Common::ReleaseFrameRate(services_.removeFrameRatePredicate, this);
}

// The definition belongs to the configuration, so it is read afresh on each use. Before Configure
// and after Cleanup this is null, and the blocker queries below answer as if no level were
// blocked.
KVTSagaMapBlockerDefinition* KVTEventsHubSagaMapWorldSpaceController::Blocker() const {
    return config_ ? config_->blockerDefinition : nullptr;
}

void KVTEventsHubSagaMapWorldSpaceController::Configure(
    KVTEventsHubSagaMapConfigData* config, std::int32_t displayedLevel,
    std::function<void(std::int32_t)> onNodeClicked, std::function<void()> onNodeBlocked,
    Engine::UI::RectTransform* inputTransform) {
    // A map needs levels; without them it stays unconfigured and shows nothing.
    if (!config || config->totalNumLevels < 1) {
        Common::KVTLogger::LogErrorFormat(
            "The events saga map cannot open: its configuration has {0} levels.",
            config ? config->totalNumLevels : 0);
        return;
    }
    // Set before the calls below, because Blocker reads the configuration from here and
    // RefreshLevelBlocker depends on it.
    config_ = config;
    currentDisplayedLevel_ = displayedLevel;
    auto& view = *scrollView_;
    view.Configure(config, std::move(onNodeClicked), inputTransform);
    view.UpdateEndingElementIndex();
    view.AddScrollListener(this, [this](float speed) { OnScroll(speed); });
    // CurrentView asks the scroll view for its orthographic size first, so the view is configured
    // before it is sized.
    view.UpdateScrollerSize(CurrentView());
    background_->InitBackground();
    view.InitLevelMarker(currentDisplayedLevel_);
    onNodeBlocked_ = std::move(onNodeBlocked);
    view.InitializeLevelBlocker([this] { OnBlockerTimerReachedZero(); });
    RefreshLevelBlocker();
    // What stands higher on the map is drawn behind what stands lower.
    customSortAxis_ = true;
    if (auto* camera = sagaMapCamera())
        camera->Settings().transparencySortAxis = Engine::Vector3(0, 1, 0);
}

Engine::Camera* KVTEventsHubSagaMapWorldSpaceController::backgroundCamera() const {
    return background_->backgroundCamera.Get();
}

Engine::Camera* KVTEventsHubSagaMapWorldSpaceController::sagaMapCamera() const {
    return sagaMapCamera_.Get();
}

Engine::Camera* KVTEventsHubSagaMapWorldSpaceController::sagaMapForegroundCamera() const {
    return foregroundCamera_.Get();
}

// May be called before or after Configure. Whichever comes second sets the sort axis: Configure on
// a camera already there, this method when customSortAxis_ tells it that Configure has run. Each
// camera may be null.
void KVTEventsHubSagaMapWorldSpaceController::SetCameras(Engine::Camera* background,
                                                         Engine::Camera* map,
                                                         Engine::Camera* foreground) {
    background_->backgroundCamera = background;
    sagaMapCamera_ = map;
    foregroundCamera_ = foreground;
    // The cameras take what the map already decided: shown with it, sized
    // by it, and the map's sort axis once configured.
    for (Engine::Camera* camera : {background, map, foreground})
        if (camera) camera->GetObject().SetActive(active_);
    if (map && customSortAxis_) map->Settings().transparencySortAxis = Engine::Vector3(0, 1, 0);
    UpdateBackgroundSize();
}

void KVTEventsHubSagaMapWorldSpaceController::SetSagaMapConfigData(
    KVTEventsHubSagaMapConfigData* config) {
    // A configuration without levels is ignored and the current one stays, while null is accepted
    // and clears it. Listeners, marker and blocker are not set up again here; that is Configure's
    // work.
    if (config && config->totalNumLevels < 1) return;
    config_ = config;
    scrollView_->SetSagaMapConfigData(config);
}

void KVTEventsHubSagaMapWorldSpaceController::UpdateSagaMapWithCurrentConfig() {
    if (!config_) {
        Common::KVTLogger::LogError("Unable to update Saga map: The saga map config is null!");
        return;
    }
    // This redraws from the stored configuration, so after SetSagaMapConfigData it has to be
    // called for the new data to show.
    background_->UpdateBackgroundWithConfigData(config_);
    scrollView_->UpdateScrollViewWithCurrentConfig();
}

void KVTEventsHubSagaMapWorldSpaceController::DoUpdate(const Common::KVTTimeVals& timeVals) {
    // Countdowns go first, so a walk step that falls due in this frame gives its order to the
    // scroll view before the view updates.
    countdowns_.Advance(timeVals.deltaRealTime());
    scrollView_->DoUpdate(timeVals);
}

void KVTEventsHubSagaMapWorldSpaceController::ShowSagaMapElements(bool shown) {
    if (!config_) {
        Common::KVTLogger::LogError("Unable to show the events saga map: it has no configuration.");
        // Without a configuration the map is marked inactive even when it was asked to show, so
        // that later camera and scroller calls do not turn it on.
        active_ = false;
        return;
    }
    active_ = shown;
    // The elements are redrawn from the configuration and moved to the displayed level before the
    // scroller is switched on, so the first active frame already shows the right place.
    UpdateSagaMapWithCurrentConfig();
    scrollView_->SetSagaMapToLevel(currentDisplayedLevel_, true, shown);
    scrollView_->active = shown;
    scrollView_->scroller().SetActive(shown);
    scrollView_->SetScrollerInteractable(shown);
    background_->active = shown;
    if (auto* camera = sagaMapCamera()) camera->GetObject().SetActive(shown);
    UpdateBackgroundSize();
    scrollView_->UpdateScrollerSize(CurrentView());
    // The blocker is brought up to date last, without animation, once the nodes stand where they
    // will be seen.
    UpdateBlockedLevel(false);
}

void KVTEventsHubSagaMapWorldSpaceController::SetActive(bool active) {
    active_ = active;
    // The scroller takes no frames or touches while the map's object is off.
    scrollView_->scroller().SetActive(active && scrollView_->active);
}

// Despite the name, true holds the limiter off for frameRateLimiterBlockTime, and false ends such
// a hold early.
void KVTEventsHubSagaMapWorldSpaceController::EnableFrameRateLimiter(bool shown) {
    if (shown) {
        BlockFrameRateLimiter(frameRateLimiterBlockTime);
    } else if (frameRateLimiterTimer_) {
        countdowns_.Stop(*frameRateLimiterTimer_, true);
    }
}

void KVTEventsHubSagaMapWorldSpaceController::BlockFrameRateLimiter(float seconds) {
    // Each call replaces the running countdown, so the hold lasts the given seconds from the
    // latest call. With a hold of 2 seconds, calls at 0 and 1.5 seconds keep full speed until 3.5.
    if (frameRateLimiterTimer_) countdowns_.Stop(*frameRateLimiterTimer_, true);
    frameRateLimiterTimer_ = countdowns_.Start(seconds, [this] {
        // The id is cleared before the predicate is removed, so IsFrameRateLimiterBlocked already
        // answers false by then.
        frameRateLimiterTimer_.reset();
        RemoveFrameRateBlocker();
    });
    // Without a limiter of its own the composer's game manager holds it.
    Common::HoldFrameRate(services_.registerFrameRatePredicate, this,
                          [this] { return IsFrameRateLimiterBlocked(); });
}

bool KVTEventsHubSagaMapWorldSpaceController::IsFrameRateLimiterBlocked() const {
    return frameRateLimiterTimer_ && countdowns_.IsRunning(*frameRateLimiterTimer_);
}

void KVTEventsHubSagaMapWorldSpaceController::Cleanup() {
    // The configuration is dropped here and in the view before the event is raised, so listeners
    // find the map already unconfigured and inactive.
    config_ = nullptr;
    scrollView_->SetSagaMapConfigData(nullptr);
    destroyed_ = true;
    active_ = false;
    Extensions::InvokeNullCheck([this] { OnSagaMapDestroyed.Trigger(); });
}

void KVTEventsHubSagaMapWorldSpaceController::SetScreen(float width, float height, bool isTablet) {
    // At least 1 on each side, because CurrentView divides by the height. The new size takes
    // effect with the next UpdateLayout or another call that reads CurrentView.
    screenWidth_ = std::max(width, 1.0f);
    screenHeight_ = std::max(height, 1.0f);
    isTablet_ = isTablet;
}

KVTEventsHubSagaMapView KVTEventsHubSagaMapWorldSpaceController::CurrentView() const {
    // The orthographic size is half the view's height, sized for the
    // screen's layout.
    using L = ::KVT::UI::KVTLayout;
    // The layout only chooses the configured size. A square screen counts as landscape here and in
    // the returned view, since portrait needs a width strictly below the height.
    L layout;
    layout.device = isTablet_ ? L::LayoutDevices::Tablet : L::LayoutDevices::Phone;
    layout.orientation = screenWidth_ < screenHeight_ ? L::LayoutOrientations::Portrait
                                                      : L::LayoutOrientations::Landscape;
    const float configured = scrollView_->GetOrthographicSize(layout, screenWidth_, screenHeight_);
    // A size of zero or less means the scroll view has none for this layout, and the definitions'
    // size is used instead.
    const float half = configured > 0.0f
                           ? configured
                           : definitions_.GetOrthographicSize(layout, screenWidth_, screenHeight_);
    // Example: a half height of 10 on a 1080 by 1920 screen gives a half width of 10 * 1080 / 1920
    // = 5.625, so the view spans -5.625 to 5.625 across and -10 to 10 up, in portrait.
    const float halfWidth = half * screenWidth_ / screenHeight_;
    return {-halfWidth, halfWidth, -half, half, screenWidth_ < screenHeight_, isTablet_};
}

void KVTEventsHubSagaMapWorldSpaceController::UpdateBackgroundSize() {
    const auto view = CurrentView();
    // The view is centred on zero, so yMax is the half height an orthographic camera expects. This
    // must come before the width below, which reads the size back from the background camera.
    for (Engine::Camera* camera : {backgroundCamera(), sagaMapCamera(), sagaMapForegroundCamera()})
        if (camera) camera->SetOrthographicSize(view.yMax);
    // The background fills what its camera sees; without one, the screen.
    float width = view.xMax - view.xMin;
    // A camera that draws to a target of another shape sees another width than the screen's. With
    // size 10 and aspect 0.5 the width is 2 * 10 * 0.5 = 10. The pixel checks keep a camera
    // without a target size from giving a useless aspect.
    if (const Engine::Camera* camera = backgroundCamera();
        camera && camera->PixelWidth() > 0 && camera->PixelHeight() > 0)
        width = 2.0f * camera->OrthographicSize() * camera->Aspect();
    background_->ResizeWithRect(width, view.yMax - view.yMin);
}

void KVTEventsHubSagaMapWorldSpaceController::UpdateLayout() {
    UpdateBackgroundSize();
    scrollView_->UpdateScrollerSize(CurrentView());
    // The first layout moves the map to the displayed level; later ones only refresh the
    // scroller's layout. While transitionInProgress_ is set neither happens, and
    // initializedScrollerSize_ stays false, so a first placing that was put off is done by a later
    // layout.
    if (!transitionInProgress_) {
        if (!initializedScrollerSize_) {
            scrollView_->SetSagaMapToLevel(currentDisplayedLevel_, true, false);
            initializedScrollerSize_ = true;
        } else {
            scrollView_->RefreshScrollerLayout();
        }
    }
    // What takes taps (the nodes' colliders) follows the moved map at once,
    // not at the frame's end.
    if (Engine::Camera* camera = sagaMapCamera())
        Engine::Physics2D(camera->GetWorld()).SyncTransforms();
}

void KVTEventsHubSagaMapWorldSpaceController::RefreshLevelBlocker() {
    // Must run before the timer is chosen, as it can reset the blocker. On level 1, for example,
    // an InProgress blocker goes back to NotStarted here, and the branch below then cancels the
    // timer instead of starting it.
    UpdateBlockedLevel(false);
    auto* blocker = Blocker();
    if (blocker && blocker->blockerTimerState == BlockerState::InProgress)
        scrollView_->SetUnblockTime(blocker->blockerUnblockTime);
    else
        scrollView_->CancelUnblockTimer();
}

// Brings the view's blocked node in line with the blocker's state, and may change that state on
// the way. It tells listeners on both ways out, also when there is no blocker, so they can refresh
// without asking first.
void KVTEventsHubSagaMapWorldSpaceController::UpdateBlockedLevel(bool animate) {
    auto* blocker = Blocker();
    if (!blocker) {
        RaiseLevelBlockerStateUpdated();
        return;
    }
    const bool enabled = blocker->IsBlockerEnabled();
    auto& view = *scrollView_;
    // A blocker that is switched off, or a player still on the first level, has no wait running,
    // so the state and the timer are reset before the state is read below.
    if (!enabled || currentDisplayedLevel_ <= 1) {
        blocker->SetBlockerState(BlockerState::NotStarted);
        view.CancelUnblockTimer();
    }
    const auto state = blocker->blockerTimerState;
    if (view.UpdateBlockedLevel(currentDisplayedLevel_, state, enabled)) {
        // Completed is used up once the view reports that it applied the update: the blocker
        // returns to NotStarted, ready for its next level. The view was given the state read
        // above, so it still saw Completed.
        if (state == BlockerState::Completed) {
            blocker->SetBlockerState(BlockerState::NotStarted);
            view.CancelUnblockTimer();
        }
        // The block animation plays only when the view reported a change, and only for callers
        // that asked for it, such as the end of UnblockLevel.
        if (animate) view.PlayBlockAnimation(nullptr);
    }
    RaiseLevelBlockerStateUpdated();
}

std::int32_t KVTEventsHubSagaMapWorldSpaceController::GetBlockerLevel() const {
    const auto* blocker = Blocker();
    // -1 stands for no blocker; UnblockLevel treats a negative blocker level the same way.
    return blocker ? blocker->blockerLevel : -1;
}

bool KVTEventsHubSagaMapWorldSpaceController::IsLevelBlocked(int level) const {
    const auto* blocker = Blocker();
    // A blocker counts from NotStarted on, not only while its timer runs. With the blocker on
    // level 20, level 20 is blocked until the state is Completed, while 19 and 21 are not.
    return blocker && level == blocker->blockerLevel &&
           blocker->blockerTimerState != BlockerState::Completed;
}

void KVTEventsHubSagaMapWorldSpaceController::OnDealCompleted(std::int32_t nextLevel,
                                                              System::DateTime unblockTime,
                                                              std::int32_t blockerLevel) {
    // The new level is stored whether or not it is blocked, because the walk, the marker and the
    // blocker checks all read it. So this call comes before TransitionFromLastLevelToCurrentLevel.
    currentDisplayedLevel_ = nextLevel;
    auto* blocker = Blocker();
    if (blocker && nextLevel == blockerLevel) {
        // This only records the wait. The view's timer starts later, in FinishTransition or
        // RefreshLevelBlocker, so the countdown does not appear before the walk reaches the node.
        blocker->SetBlockerState(BlockerState::InProgress);
        blocker->SetBlockerUnblockTime(unblockTime);
    }
}

void KVTEventsHubSagaMapWorldSpaceController::UnblockLevel(std::function<void()> onComplete) {
    auto* blocker = Blocker();
    // With no blocker, or a negative blocker level, nothing happens and onComplete is not called.
    if (!blocker || blocker->blockerLevel < 0) return;
    blocker->SetBlockerState(BlockerState::Completed);
    // Listeners hear of the open level before the animation ends, also when
    // the blocker has no animation to play.
    RaiseLevelBlockerStateUpdated();
    // The scroller dies with this controller, so its completion never finds
    // the controller gone.
    scrollView_->PlayUnblockAnimation([this, done = std::move(onComplete)] {
        // This runs after the animation because it may turn Completed back into NotStarted and may
        // play the block animation for the blocker's next place. The caller hears of the end after
        // that.
        UpdateBlockedLevel(true);
        Extensions::InvokeNullCheck(done);
    });
}

void KVTEventsHubSagaMapWorldSpaceController::PlayBlockAnimation(std::function<void()> done) {
    scrollView_->PlayBlockAnimation(std::move(done));
}

bool KVTEventsHubSagaMapWorldSpaceController::ShouldActivateRewardedVideo() const {
    if (!services_.Ask(services_.rewardedVideosEnabled)) return false;
    const auto* blocker = Blocker();
    if (!blocker) return false;
    // The offer holds from one level before the blocker: with the blocker on level 20 it is made
    // on displayed levels 19 and 20, but not on 18 or 21.
    return blocker->blockerTimerState != BlockerState::Completed &&
           (blocker->blockerLevel == currentDisplayedLevel_ ||
            blocker->blockerLevel == currentDisplayedLevel_ + 1);
}

void KVTEventsHubSagaMapWorldSpaceController::SetCloudLevel(std::int32_t level) {
    // Clouds need a level below the last: with 50 levels, 49 is passed on, while 50 becomes -1.
    // Without a configuration it is -1 as well.
    const bool inside = config_ && level < config_->totalNumLevels;
    scrollView_->SetCloudLevel(inside ? level : -1);
}

void KVTEventsHubSagaMapWorldSpaceController::ClearClouds() {
    scrollView_->ClearClouds();
}

std::int32_t KVTEventsHubSagaMapWorldSpaceController::GetCloudLevel() const {
    return scrollView_->GetCloudLevel();
}

SagaMap::KVTSagaMapNodeLocation KVTEventsHubSagaMapWorldSpaceController::GetNodeLocation(
    std::int32_t level) const {
    return scrollView_->GetNodeLocation(level);
}

void KVTEventsHubSagaMapWorldSpaceController::ShowPathToHighestLevelLocked() {
    // The path is chosen by the displayed level, so that level must be up to date before this
    // call.
    scrollView_->ShowLockPathForNode(currentDisplayedLevel_);
}

void KVTEventsHubSagaMapWorldSpaceController::SetSagaMapToLevel(std::int32_t level,
                                                                bool updatePositions, bool shown) {
    // Moves only the view. currentDisplayedLevel_ stays as it is, so the blocker, the walk and the
    // next ShowSagaMapElements still work from the stored level.
    scrollView_->SetSagaMapToLevel(level, updatePositions, shown);
}

void KVTEventsHubSagaMapWorldSpaceController::SetSagaMapLevelMarkerToLevel(std::int32_t level,
                                                                           bool animate) {
    scrollView_->SetLevelMarkerToNode(level, animate, nullptr);
}

void KVTEventsHubSagaMapWorldSpaceController::RemoveLevelMarker() {
    scrollView_->RemoveLevelMarker(false, nullptr);
}

void KVTEventsHubSagaMapWorldSpaceController::UpdatePropsZoneGuideObjectVisibility(bool visible) {
    scrollView_->UpdatePropsZoneGuideObjectVisibility(visible);
}

void KVTEventsHubSagaMapWorldSpaceController::MoveMapToLevel(int level, bool updatePositions) {
    // Passes the map's present visibility on, so moving a hidden map does not show it.
    SetSagaMapToLevel(level, updatePositions, active_);
}

void KVTEventsHubSagaMapWorldSpaceController::SetMarkerSprite(const std::string& sprite) {
    // Without a level marker the sprite is dropped, not kept for later, so call this after
    // Configure has made the marker.
    if (auto* marker = scrollView_->scroller().levelMarker()) marker->SetMarkerSprite(sprite);
}

bool KVTEventsHubSagaMapWorldSpaceController::IsDecorationLevel(int level) const {
    return config_ && config_->NodeTypeForLevel(level) == KVTEventsHubSagaMapNodeType::Decoration;
}

void KVTEventsHubSagaMapWorldSpaceController::RaiseLevelBlockerStateUpdated() {
    // A listener that throws is reported; the map goes on.
    Extensions::InvokeNullCheck([this] { onLevelBlockerStateUpdated.Trigger(); });
}

void KVTEventsHubSagaMapWorldSpaceController::OnScroll(float speed) {
    // Each scroll report starts the hold anew, so the map runs at full speed while it moves and
    // for frameRateLimiterBlockTime after the last report.
    BlockFrameRateLimiter(frameRateLimiterBlockTime);
    background_->UpdateMaterialOffset(speed);
}

// Walks from the level before the displayed one to the displayed one: wait a step, scroll there,
// wait again, then fill the path and unlock the node. The displayed level must already be the new
// one. Input is switched off at the start; the watchdog switches it on again itself, while an
// ordinary end only runs onComplete.
void KVTEventsHubSagaMapWorldSpaceController::TransitionFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    if (services_.disableInput) services_.disableInput();
    // A walk still under way gives way: its caller hears it end, so the
    // input that caller holds off comes back.
    if (auto pending = std::exchange(transitionComplete_, nullptr))
        Extensions::InvokeNullCheck(pending);
    // Each walk has its own number, and its delayed steps compare it before acting. When walk 3
    // starts while a step of walk 2 is pending, that step finds 2 against 3 and returns. The old
    // callback is taken out of transitionComplete_ before it runs, so it cannot be called twice.
    const std::uint64_t run = ++transitionRun_;
    transitionComplete_ = std::move(onComplete);
    auto& view = *scrollView_;
    if (auto* previous = view.GetNodeForLevel(currentDisplayedLevel_ - 1))
        previous->UpdateActiveNodeButton(true, false, false);
    const auto* blocker = Blocker();
    // Decided once, at the start. FinishTransition goes by this answer even if the blocker's state
    // changes during the walk.
    transitionTargetBlocked_ = blocker && blocker->blockerLevel == currentDisplayedLevel_ &&
                               blocker->blockerTimerState != BlockerState::Completed;
    // However the walk goes, it ends: the watchdog finishes it and gives
    // input back.
    if (watchdog_) countdowns_.Stop(*watchdog_);
    // The id is cleared first, because this countdown has already fired and FinishTransition would
    // otherwise try to stop it. A walk that was replaced or has already ended is left alone.
    watchdog_ = countdowns_.Start(TRANSITION_WATCHDOG_SECONDS, [this, run] {
        watchdog_.reset();
        if (run != transitionRun_ || !transitionComplete_) return;
        Common::KVTLogger::LogError(
            "The events map's level unlock walk took too long; it ends now.");
        FinishTransition(run);
        if (services_.enableInput) services_.enableInput();
    });
    countdowns_.Start(TRANSITION_STEP_SECONDS, [this, run] {
        if (run != transitionRun_) return;
        scrollView_->AttemptToScrollSagaMapToLevel(currentDisplayedLevel_, [this, run] {
            if (run != transitionRun_) return;
            countdowns_.Start(TRANSITION_STEP_SECONDS, [this, run] {
                if (run != transitionRun_) return;
                // The node is looked up again because scrolling recycles elements, so the one
                // found at the start may now show another level or be gone.
                if (auto* previous = scrollView_->GetNodeForLevel(currentDisplayedLevel_ - 1))
                    previous->UpdateActiveNodeButton(false, false, false);
                SelectHighestUnlockedLevel([this, run] { FinishTransition(run); });
            });
        });
    });
}

void KVTEventsHubSagaMapWorldSpaceController::FinishTransition(std::uint64_t run) {
    // An empty transitionComplete_ marks a walk that has ended. When the watchdog and the last
    // step both arrive, the second returns here and onComplete runs once.
    if (run != transitionRun_ || !transitionComplete_) return;
    if (watchdog_) {
        countdowns_.Stop(*watchdog_);
        watchdog_.reset();
    }
    transitionInProgress_ = false;
    // The blocked node is reported only now that the marker has arrived, and the view's unblock
    // timer starts with the time that OnDealCompleted stored.
    if (transitionTargetBlocked_) {
        Extensions::InvokeNullCheck(onNodeBlocked_);
        if (const auto* blocker = Blocker())
            scrollView_->SetUnblockTime(blocker->blockerUnblockTime);
    }
    // The callback is taken out before it is called, so it may start another walk and set
    // transitionComplete_ itself. The explicit null is needed because a moved-from std::function
    // is not sure to be empty.
    auto done = std::move(transitionComplete_);
    transitionComplete_ = nullptr;
    Extensions::InvokeNullCheck(done);
}

void KVTEventsHubSagaMapWorldSpaceController::SelectHighestUnlockedLevel(
    std::function<void()> onComplete) {
    auto* segment = scrollView_->GetPathSegmentStartingAtLevel(currentDisplayedLevel_ - 1);
    // Without a path segment to fill, as before the first level, there is no sound, marker move or
    // unlock animation, and the walk ends at once.
    if (!segment) {
        if (onComplete) onComplete();
        return;
    }
    // Asked once and captured below, so the landing sound matches the map the walk began on. The
    // holiday challenge takes precedence over the souvenir map in choosing the movement sound.
    const bool souvenir = services_.Ask(services_.souvenirMapActive);
    if (services_.Ask(services_.holidayChallengeLevelReached))
        services_.Play("challengeLevelUnlockMovement");
    else if (souvenir)
        services_.Play("travelSouvenirSagamapMarkerMove");
    else
        services_.Play("sagaMapUnlockMovement");
    // The marker and the path fill share one duration and one curve, with no delay, so they travel
    // together. The fill's completion carries the walk on, which is why the marker gets no
    // callback.
    scrollView_->MoveLevelMarkerToNode(currentDisplayedLevel_, pathFillDuration, pathFillTweenCurve,
                                       0.0f, nullptr);
    segment
        ->GetPathFillTween(pathFillDuration, 0.0f, pathFillTweenCurve,
                           [this, souvenir, done = std::move(onComplete)]() mutable {
                               auto* node = scrollView_->GetNodeForLevel(currentDisplayedLevel_);
                               // The node's element may have been recycled during the fill. The
                               // callback still runs, so the walk ends without waiting for the
                               // watchdog.
                               if (!node) {
                                   if (done) done();
                                   return;
                               }
                               if (souvenir) {
                                   const bool shop =
                                       node->activeButton() &&
                                       node->activeButton()->type() ==
                                           KVTEventsHubSagaMapNodeType::TravelSouvenirBadge;
                                   services_.Play(shop ? "travelSouvenirSagamapMarkerLandsShop"
                                                       : "travelSouvenirSagamapMarkerLandsRegular");
                               }
                               // The callback goes to the node, so the walk ends when the unlock
                               // animation reports its end, not when the path is full.
                               node->PlayUnlockAnimation(std::move(done));
                           })
        .Start();
}

}  // namespace KVT::Events
