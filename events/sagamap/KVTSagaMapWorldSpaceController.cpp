/*
 * Runs the weekly map in the world: it holds the current level, the week's configuration and the
 * blocker's timer state, and drives the scroll view, background and cameras from them. Configure
 * sets up the scroller, marker and blocker; later weeks come in through SetConfigData. DoUpdate
 * advances the countdowns, then the path fill, then the scroller, and the level transition is a
 * chain of callbacks that hangs on those steps. Level and configuration reach the nodes through a
 * shared context, which SyncContext must refresh after a change.
 */
#include "events/sagamap/KVTSagaMapWorldSpaceController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "events/sagamap/KVTSagaMapBadgeNodeLooks.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/core/KVTFrameRateHold.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::SagaMap {

// Null when the scroll view cannot be made from the definitions. No controller is built without
// one, which is why the other methods use scrollView_ unchecked.
std::unique_ptr<KVTSagaMapWorldSpaceController> KVTSagaMapWorldSpaceController::Create(
    const KVTSagaMapDefinitionsAsset& definitions, KVTSagaMapWorldSpaceServices services) {
    auto view = KVTSagaMapWorldSpaceScrollView::Create(definitions);
    if (!view) return nullptr;
    return std::unique_ptr<KVTSagaMapWorldSpaceController>(
        new KVTSagaMapWorldSpaceController(std::move(view), std::move(services)));
}

KVTSagaMapWorldSpaceController::KVTSagaMapWorldSpaceController(
    std::unique_ptr<KVTSagaMapWorldSpaceScrollView> scrollView,
    KVTSagaMapWorldSpaceServices services)
    : scrollView_(std::move(scrollView)), services_(std::move(services)) {
    // The scroller is handed the context's address and functions that capture this, so the
    // controller must not move in memory while the scroller can still use them.
    scrollView_->scroller().SetNodeContext(&context_);
    auto& scroller = scrollView_->scroller();
    scroller.SetPlayAudioHook(services_.playAudioHook);
    auto& host = scroller.nodeButtonHost();
    // The host gets functions rather than values: each asks for the theme or badge at the time of
    // use, so a new week shows without setting them again.
    host.mapTheme = [this] { return GetSagaMapTheme(); };
    host.badgeLook = [this](std::int32_t status) { return BadgeNodeLook(status); };
    host.decorationPicture = [](std::int64_t level) -> std::shared_ptr<const Engine::Texture> {
        const auto* weekly = Events::KVTWeeklyEventsManager::instance();
        return weekly ? weekly->GetDecorationTextureByLevel(static_cast<std::int32_t>(level))
                      : nullptr;
    };
}

KVTSagaMapBadgeNodeLook KVTSagaMapWorldSpaceController::BadgeNodeLook(std::int32_t status) const {
    // The weekly data's look of the badge (the map's own without the data);
    // the badge is the week's own picture for it, the map's drawn one
    // without a week.
    const auto badge = static_cast<Events::KVTWeeklyEventBadgeStatus>(status);
    const auto* weekly = Events::KVTWeeklyEventsManager::instance();
    KVTSagaMapBadgeNodeLook look = weekly && weekly->weeklyEventsData
                                       ? BadgeNodeLookFromData(*weekly->weeklyEventsData, badge)
                                       : KVTSagaMapBadgeNodeLook{};
    const std::string week =
        config_ && config_->weeklyEventDefinition
            ? config_->weeklyEventDefinition->GetBadgeTexturePathForStatus(badge)
            : "";
    // A week with no picture for this status leaves the badge the look already has.
    if (!week.empty()) look.badge = week;
    return look;
}

KVTSagaMapWorldSpaceController::~KVTSagaMapWorldSpaceController() {
    // Countdowns and tweens die with their owners; only the limiter's
    // predicate lives outside and must go first.
    RemoveFrameRateBlocker();
}

// The predicate is held and released under the same key, this; BlockFrameRateLimiter and this
// method must keep to it.
void KVTSagaMapWorldSpaceController::RemoveFrameRateBlocker() {
    Common::ReleaseFrameRate(services_.removeFrameRatePredicate, this);
}

// A clock among the services wins over KVTDateTime. The blocker's countdown and the restoring of
// stored data both take the time from here, so they agree on what the present is.
System::DateTime KVTSagaMapWorldSpaceController::Now() const {
    return services_.now ? services_.now() : Common::KVTDateTime::Now();
}

// These are copies, so the context is out of date after a change of level or configuration until
// this runs again. Without a configuration both lists are emptied.
void KVTSagaMapWorldSpaceController::SyncContext() {
    context_.currentLevel = currentLevel_;
    context_.badgeLevels = config_ ? config_->badgeObtainLevels : std::vector<std::int32_t>{};
    context_.decorationLevels = config_ ? config_->decorationConfigs : std::vector<std::int32_t>{};
}

void KVTSagaMapWorldSpaceController::UpdateSagaMapConfigData(
    const Events::KVTSagaMapWeeklyEventsConfigData& config) {
    config_ = config;
    // The blocker spacing and exclusions the weekly manager holds for the
    // event (its remote values), while the weekly events run; else those the
    // configuration brings. A spacing below 1 (none known yet) leaves the
    // map's own.
    std::vector<KVTBlockerRange> ranges;
    // With neither source the call is left out, and the scroll view keeps the tuning it was last
    // given.
    if (Events::KVTWeeklyEventsManager::IsFeatureAvailable()) {
        const auto* weekly = Events::KVTWeeklyEventsManager::instance();
        for (const auto& r : weekly->currentBlockerExcludeRanges)
            ranges.push_back({r.startLevel, r.endLevel});
        // A negative distance becomes 0, which counts as none known; the exclusion ranges are
        // passed on all the same.
        const std::int32_t distance = std::max(weekly->currentBlockerLevelDistance, 0);
        scrollView_->SetRemoteBlockerTuning(distance, ranges);
    } else if (config.sagaMapDefinitions) {
        for (const auto& r : config.sagaMapDefinitions->blockerExcludeRanges)
            ranges.push_back({r.startLevel, r.endLevel});
        scrollView_->SetRemoteBlockerTuning(config.sagaMapDefinitions->blockerLevelDistance,
                                            ranges);
    }
    SyncContext();
}

void KVTSagaMapWorldSpaceController::Configure(
    std::int32_t currentLevel, const Events::KVTSagaMapWeeklyEventsConfigData& config,
    std::function<void(std::int32_t)> onNodeClicked) {
    // Stored first, because UpdateSagaMapConfigData copies the level into the context and the
    // first UpdateLayout places the map at it.
    currentLevel_ = currentLevel;
    UpdateSagaMapConfigData(config);
    scrollView_->Configure(std::move(onNodeClicked));
    scrollView_->SetUpBadgeCheckPointLocation(TotalLevels());
    scrollView_->scroller().onScrolling = [this](float speed) { OnScroll(speed); };
    background_.InitBackground();
    UpdateLayout();
    std::string sprite;
    // Past the end of the map the marker stays on the last node: level 61 of 60 puts it at 60.
    scrollView_->scroller().ConfigureLevelMarker(std::min(currentLevel_, TotalLevels()), sprite);
    scrollView_->scroller().InitializeLevelBlocker([this] { OnBlockerTimerReachedZero(); },
                                                   [this] { return Now(); });
    if (auto* blocker = scrollView_->scroller().levelBlocker())
        blocker->playAudioHook = services_.playAudioHook;
    // Has to follow InitializeLevelBlocker, so that the blocker it looks up is there to be placed
    // or to have its timer cancelled.
    UpdateBlockedLevel(false);
    // Asked only now because UpdateBlockedLevel may have reset a state restored from storage, for
    // instance at level 1 or with blockers off. The stored time reaches the blocker only if its
    // countdown is still in progress.
    if (blockerTimerState_ == BlockerState::InProgress) {
        if (auto* blocker = scrollView_->scroller().levelBlocker())
            blocker->SetUnblockTime(blockerUnblockTime_);
    }
    configured_ = true;
}

void KVTSagaMapWorldSpaceController::SetConfigData(
    const Events::KVTSagaMapWeeklyEventsConfigData& config, std::int32_t currentLevel) {
    UpdateSagaMapConfigData(config);
    UpdateSagaMapCurrentLevel(currentLevel);
    // UpdateSagaMapConfigData synced while currentLevel_ was still the old level; the nodes need
    // the new one before they are refreshed.
    SyncContext();
    // Until Configure has run only the data is taken over; the badge positions, colours and node
    // states are left for later.
    if (!configured_) return;
    scrollView_->SetUpBadgeCheckPointLocation(TotalLevels());
    // A new week may bring a new theme: the nodes take its colours, then
    // their states again.
    scrollView_->RefreshScrollerThemedVisuals();
    scrollView_->RefreshScroller();
}

void KVTSagaMapWorldSpaceController::SetCameras(Engine::Camera* background, Engine::Camera* map,
                                                Engine::Camera* foreground) {
    background_.SetBackgroundCamera(background);
    sagaMapCamera_ = map;
    sagaMapForegroundCamera_ = foreground;
    scrollView_->scroller().UpdateReferenceCamera(map);
}

void KVTSagaMapWorldSpaceController::UpdateBackgroundSize() {
    const float size = scrollView_->GetOrthographicSize();
    // The three cameras share one orthographic size so that background, map and foreground keep
    // the same scale. A camera that is not set is skipped.
    for (Engine::Camera* c :
         {sagaMapCamera_.Get(), sagaMapForegroundCamera_.Get(), background_.backgroundCamera()})
        if (c) c->SetOrthographicSize(size);
    const Engine::Rect rect = BackgroundCameraRect(size);
    background_.ResizeWithRect(rect.width, rect.height);
}

Engine::Rect KVTSagaMapWorldSpaceController::BackgroundCameraRect(float orthographicSize) const {
    const Engine::Camera* camera = background_.backgroundCamera();
    const auto* game = Common::KVTIGameManagerBase::instance();
    const auto* logic = game ? game->gameLogicBase() : nullptr;
    const auto* playfield = logic ? logic->playfieldBase() : nullptr;
    if (camera && playfield) return playfield->CalcCameraRect(*camera);
    // Without a table the camera's view over the screen, as the table
    // would compute it; without a camera the portrait shape.
    const float height = 2.0f * orthographicSize;
    // On a 1080 by 1920 screen the aspect is 0.5625, so orthographic size 5 gives a rectangle 10
    // high and 5.625 wide, centred on the origin: x -2.8125, y -5. A screen height of 0 keeps the
    // default aspect and avoids a division by zero.
    float aspect = backgroundAspect;
    if (camera) {
        const Engine::Screen& screen = camera->GetWorld().GetScreen();
        if (screen.Height() > 0)
            aspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    }
    return {-height * aspect / 2, -height / 2, height * aspect, height};
}

// Null in two cases: without a week, which is logged, and for a week that has no theme, which is
// not. Callers have to check the result.
const Events::KVTEventMapTheme* KVTSagaMapWorldSpaceController::GetSagaMapTheme() const {
    if (!config_ || !config_->weeklyEventDefinition) {
        Common::KVTLogger::LogErrorFormatAsException(
            "Could not get saga map theme! saga map config data is null or not weekly events "
            "config data");
        return nullptr;
    }
    return config_->weeklyEventDefinition->GetMapTheme().get();
}

void KVTSagaMapWorldSpaceController::UpdateSagaMapWithCurrentConfig() {
    // Each part of the look is applied only where the week names one; an empty path leaves the
    // marker, background or blocker as it was.
    if (!config_ || !config_->weeklyEventDefinition) return;
    const Events::KVTWeeklyEventDefinition& definition = *config_->weeklyEventDefinition;
    if (const std::string marker = definition.GetMarkerSpritePath(); !marker.empty())
        UpdateMarkerSprite(marker);
    if (const auto& theme = definition.GetMapTheme()) {
        const auto& picture = theme->mapBackgroundResourceDefinition;
        // The asset path wins; the resource name serves only when that path is empty.
        const std::string& path =
            picture.assetPath().empty() ? picture.resourceName() : picture.assetPath();
        if (!path.empty()) UpdateBackgroundSprite(path);
    }
    // The week names its blockers' look; the blocker takes it.
    if (!definition.GetBlockerTheme().empty()) {
        KVTSagaMapBlockerTheme blocker;
        blocker.blockerSprite = definition.GetBlockerTheme();
        scrollView_->UpdateLevelBlockerTheme(blocker);
    }
}

void KVTSagaMapWorldSpaceController::UpdateMarkerSprite(const std::string& sprite) {
    scrollView_->scroller().SetLevelMarkerSprite(sprite);
}

void KVTSagaMapWorldSpaceController::UpdateBackgroundSprite(const std::string& sprite) {
    background_.SetBackgroundTexture(sprite);
}

void KVTSagaMapWorldSpaceController::UpdateLayout() {
    scrollView_->UpdateScrollerSize();
    UpdateBackgroundSize();
    // During an unlock transition a new layout changes sizes only, since placing the map again
    // would cut across the walk. If the first placement was still due, initializedScrollerSize_
    // stays false and a later layout makes it.
    if (context_.unlockTransitionInProgress) return;
    if (initializedScrollerSize_) {
        scrollView_->RefreshScroller();
    } else {
        SetSagaMapToLevel(currentLevel_, true, false);
        initializedScrollerSize_ = true;
    }
}

void KVTSagaMapWorldSpaceController::SetSagaMapToLevel(std::int32_t level,
                                                       bool updateElementPositions,
                                                       bool sagaMapShown) {
    // The context is synced before the scroll view places anything, so the nodes do not work from
    // the level or badge lists of an earlier call.
    SyncContext();
    scrollView_->SetSagaMapToLevel(level, TotalLevels(), updateElementPositions, sagaMapShown,
                                   context_.unlockTransitionInProgress);
}

void KVTSagaMapWorldSpaceController::SetSagaMapLevelMarkerToLevel(std::int32_t markerLevel,
                                                                  bool shouldAnimateLevelMarker) {
    const std::int32_t total = TotalLevels();
    // Level 12 of 10 becomes 10. A total of 0 must not serve as the limit, or level 12 would
    // become 0, so the level then passes unchanged.
    const std::int32_t level = total > 0 ? std::min(markerLevel, total) : markerLevel;
    scrollView_->scroller().SetLevelMarkerAtNode(level, shouldAnimateLevelMarker, nullptr);
}

// Hiding runs through the same steps as showing: the map is placed, dressed and sized, and its
// blocker updated, either way. Of the cameras only the map's is switched on or off. shown_ is kept
// for DoUpdate, which passes it to the scroller.
void KVTSagaMapWorldSpaceController::ShowSagaMapElements(bool isShown) {
    shown_ = isShown;
    SetSagaMapToLevel(currentLevel_, true, isShown);
    UpdateSagaMapWithCurrentConfig();
    scrollView_->scroller().window().SetInteractable(isShown);
    if (Engine::Camera* camera = sagaMapCamera_.Get()) camera->GetObject().SetActive(isShown);
    UpdateBackgroundSize();
    scrollView_->UpdateScrollerSize();
    UpdateBlockedLevel(false);
    RaiseBlockerStateUpdated();
}

void KVTSagaMapWorldSpaceController::MoveMapToLevel(int level, bool updatePositions) {
    SetSagaMapToLevel(level, updatePositions, true);
}

void KVTSagaMapWorldSpaceController::MoveMarkerToLevel(int level) {
    SetSagaMapLevelMarkerToLevel(level, false);
}

void KVTSagaMapWorldSpaceController::SetMarkerSprite(const std::string& spritePath) {
    scrollView_->scroller().SetLevelMarkerSprite(spritePath);
}

// TransitionFromLastLevelToCurrentLevel does not raise this flag itself, so it has to be raised
// here beforehand; FinishTransition clears it. While it is up, UpdateLayout leaves the map where
// it is.
void KVTSagaMapWorldSpaceController::SetUnlockNextLevelTransitionInProgress(bool inProgress) {
    context_.unlockTransitionInProgress = inProgress;
}

bool KVTSagaMapWorldSpaceController::IsDecorationLevel(int level) const {
    if (!config_) return false;
    const auto& d = config_->decorationConfigs;
    return std::find(d.begin(), d.end(), level) != d.end();
}

std::string KVTSagaMapWorldSpaceController::GetSagaMapTitle() const {
    if (!config_ || !config_->weeklyEventDefinition) {
        Common::KVTLogger::LogError(
            "Could not get saga map location name! saga map config data is null or not weekly "
            "events config data");
        return {};
    }
    return config_->weeklyEventDefinition->locationNameText;
}

std::vector<std::int32_t> KVTSagaMapWorldSpaceController::GetSagaMapDecorationLevelConfig() const {
    if (!config_) {
        Common::KVTLogger::LogError(
            "Could not get saga map decoration config! saga map config data is null or not weekly "
            "events config data");
        return {};
    }
    return config_->decorationConfigs;
}

// --- Blocker -------------------------------------------------------------

std::int32_t KVTSagaMapWorldSpaceController::GetBlockerLevel() const {
    return scrollView_->GetBlockerLevel();
}

// A negative blocker level means there is none. With the blocker at 20, level 20 is blocked and 21
// is not, as only the exact level counts. A timer that has not started blocks just as one in
// progress does; only Completed opens the level while the blocker still stands there.
bool KVTSagaMapWorldSpaceController::IsLevelBlocked(int level) const {
    const std::int32_t b = GetBlockerLevel();
    return b >= 0 && level == b && blockerTimerState_ != BlockerState::Completed;
}

// The level ahead counts too: at level 19 with the blocker at 20 the answer is already yes.
// Without the service function it is no.
bool KVTSagaMapWorldSpaceController::ShouldActivateRewardedVideo() const {
    const bool videos = services_.rewardedVideosEnabled && services_.rewardedVideosEnabled();
    return videos && (IsLevelBlocked(currentLevel_) || IsLevelBlocked(currentLevel_ + 1));
}

void KVTSagaMapWorldSpaceController::UpdateBlockedLevel(bool shouldAnimate) {
    auto* blocker = scrollView_->scroller().levelBlocker();
    const bool enabled = IsBlockerEnabled();
    // With blockers off, or at level 1, no countdown may be pending, so the state is reset before
    // it is handed to the scroll view.
    if (!enabled || currentLevel_ <= 1) {
        blockerTimerState_ = BlockerState::NotStarted;
        if (blocker) blocker->CancelUnblockTimer();
    }
    const bool moved =
        scrollView_->UpdateBlockedLevel(currentLevel_, TotalLevels(), blockerTimerState_, enabled);
    if (moved) {
        // Completed is given up only once the blocker has moved. Dropped earlier, it would close
        // the level just opened; kept longer, IsLevelBlocked would take the blocker's new place
        // for open as well.
        if (blockerTimerState_ == BlockerState::Completed) {
            blockerTimerState_ = BlockerState::NotStarted;
            if (blocker) blocker->CancelUnblockTimer();
        }
        if (shouldAnimate) PlayBlockAnimation(nullptr);
    }
    RaiseBlockerStateUpdated();
}

// The wait begins when the player arrives at the blocker: with it at 20, finishing level 19 gives
// nextLevel 20 and starts it, while other levels leave state and time alone. Only the fields
// change here; the blocker itself gets the time at the end of the transition, or in Configure.
void KVTSagaMapWorldSpaceController::OnDealCompleted(std::int32_t nextLevel,
                                                     System::DateTime unblockTime) {
    currentLevel_ = nextLevel;
    SyncContext();
    if (GetBlockerLevel() >= 0 && nextLevel == GetBlockerLevel()) {
        blockerTimerState_ = BlockerState::InProgress;
        blockerUnblockTime_ = unblockTime;
    }
}

// The state turns Completed before the animation starts, so IsLevelBlocked answers no while it
// plays. onComplete runs before UpdateBlockedLevel and so still finds the blocker at its old
// level. With no blocker the call returns at once and onComplete is not called.
void KVTSagaMapWorldSpaceController::UnblockLevel(std::function<void()> onComplete) {
    auto* blocker = scrollView_->scroller().levelBlocker();
    if (!blocker || GetBlockerLevel() < 0) return;
    blockerTimerState_ = BlockerState::Completed;
    blocker->PlayUnblockAnimation([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        UpdateBlockedLevel(true);
    });
}

void KVTSagaMapWorldSpaceController::PlayBlockAnimation(std::function<void()> onComplete) {
    if (auto* blocker = scrollView_->scroller().levelBlocker())
        blocker->PlayBlockAnimation(std::move(onComplete));
}

void KVTSagaMapWorldSpaceController::SubscribeBlockerStateChanged(std::function<void()> handler) {
    if (handler) onLevelBlockerStateUpdated_.push_back(std::move(handler));
}

// Handlers run in the order they subscribed. A handler must not subscribe another from inside the
// call, as that grows the list being walked.
void KVTSagaMapWorldSpaceController::RaiseBlockerStateUpdated() {
    for (const auto& h : onLevelBlockerStateUpdated_) h();
}

// --- Frame ---------------------------------------------------------------

void KVTSagaMapWorldSpaceController::DoUpdate(Common::KVTTimeVals timeVals) {
    // The countdowns go first, so a fill that one of them starts takes its first step in the same
    // frame.
    countdowns_.Advance(timeVals.deltaRealTime());
    if (pathFillTween_ && !pathFillTween_->tweenCompleted()) {
        // Held for the step: its end may start the next fill in its place.
        const auto tween = pathFillTween_;
        // Both times are the real one, so the fill keeps its pace when the game's time is slowed
        // or stopped.
        tween->DoUpdate({timeVals.deltaRealTime(), timeVals.deltaRealTime()});
    }
    scrollView_->scroller().DoUpdate(timeVals.deltaGameTime(), timeVals.deltaRealTime(), shown_);
}

void KVTSagaMapWorldSpaceController::OnScroll(float speed) {
    BlockFrameRateLimiter(frameRateLimiterBlockTime);
    background_.UpdateMaterialOffset(speed);
}

// Each call restarts the countdown, so the hold is measured from the last call: with calls at 0
// and 1 second and a time of 2 it ends at 3. As OnScroll calls this, a moving map keeps renewing
// the hold.
void KVTSagaMapWorldSpaceController::BlockFrameRateLimiter(float seconds) {
    if (frameRateLimiterTimer_) countdowns_.Stop(*frameRateLimiterTimer_, true);
    frameRateLimiterTimer_ = countdowns_.Start(seconds, [this] {
        frameRateLimiterTimer_.reset();
        RemoveFrameRateBlocker();
    });
    // Without a limiter of its own the composer's game manager holds it.
    Common::HoldFrameRate(services_.registerFrameRatePredicate, this,
                          [this] { return IsFrameRateLimiterBlocked(); });
}

// True holds the limiter off for a while; false stops that countdown early, after which the
// predicate no longer reports a hold.
void KVTSagaMapWorldSpaceController::EnableFrameRateLimiter(bool isShown) {
    if (isShown) {
        BlockFrameRateLimiter(frameRateLimiterBlockTime);
    } else if (frameRateLimiterTimer_) {
        countdowns_.Stop(*frameRateLimiterTimer_, true);
    }
}

// The countdown itself is asked, so a timer that is still noted but no longer running does not
// count as a hold.
bool KVTSagaMapWorldSpaceController::IsFrameRateLimiterBlocked() const {
    return frameRateLimiterTimer_ && countdowns_.IsRunning(*frameRateLimiterTimer_);
}

// --- Level transition ----------------------------------------------------

void KVTSagaMapWorldSpaceController::ShowPathToHighestLevelLocked() {
    // The path into level n is segment n - 2: into level 5 it is segment 3, and segment 0 joins
    // levels 1 and 2. A segment that comes back null is skipped.
    if (auto* segment = scrollView_->scroller().GetPathSegment(currentLevel_ - 2))
        segment->SetLockedState(true);
}

void KVTSagaMapWorldSpaceController::UpdateSagaMapNodeForLevel(std::int32_t level) {
    auto& scroller = scrollView_->scroller();
    if (auto* node = scroller.GetNodeForLevel(level)) node->UpdateNodeButton(false, false, false);
}

// For a decoration node the scroller is set directly and onDone runs before this returns;
// otherwise onDone is left to the auto-scroll. Callers must cope with both, and must pass a
// function that is not empty, as it is called unchecked.
void KVTSagaMapWorldSpaceController::AttemptToScrollSagaMapToLevel(std::int32_t level,
                                                                   std::function<void()> onDone) {
    auto& scroller = scrollView_->scroller();
    const auto* node = scroller.GetNodeForLevel(level);
    if (node && node->button()->type() == KVTNodeType::Decoration) {
        scroller.SetScrollerAtNodeIndex(level - 1);
        onDone();
        return;
    }
    scroller.SetUpAutoScrollToNodeIndex(level, std::move(onDone));
}

// Expects currentLevel_ to be the new level already: at 8, node 7 is the one just won and the path
// from 7 to 8 gets filled. The walk waits 0.25 seconds, scrolls to the level, waits another 0.25,
// updates the won node, then fills the path and plays the unlock.
void KVTSagaMapWorldSpaceController::TransitionFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    if (services_.disableInput) services_.disableInput();
    // A walk still under way gives way: its caller hears it end, so the
    // input that caller holds off comes back.
    if (auto pending = std::exchange(transitionComplete_, nullptr)) pending();
    // Every walk has its own number. Callbacks left over from walk 3 find transitionRun_ at 4 and
    // stop, so they cannot finish the walk that replaced theirs.
    const std::uint64_t run = ++transitionRun_;
    auto& scroller = scrollView_->scroller();
    if (auto* won = scroller.GetNodeForLevel(currentLevel_ - 1))
        won->UpdateNodeButton(true, false, false);
    // Taken once at the start, so a block lifted during the walk does not change how the walk
    // ends.
    const bool wasBlocked = IsLevelBlocked(currentLevel_);
    // An empty function in transitionComplete_ reads as no walk under way, so a missing onComplete
    // is replaced by one that does nothing.
    transitionComplete_ = onComplete ? std::move(onComplete) : [] {};
    transitionWasBlocked_ = wasBlocked;
    if (watchdog_) countdowns_.Stop(*watchdog_);
    // A step that never calls back (an auto-scroll on a hidden map, a node
    // that went away) must not leave input off for good.
    watchdog_ = countdowns_.Start(TRANSITION_WATCHDOG_SECONDS, [this, run] {
        watchdog_.reset();
        if (run != transitionRun_ || !transitionComplete_) return;
        Common::KVTLogger::LogError("Saga map level transition timed out; input is enabled again.");
        FinishTransition(transitionWasBlocked_);
        if (services_.enableInput) services_.enableInput();
    });
    // The number alone is not enough: after the watchdog has ended a walk, transitionRun_ still
    // matches, and only the emptied transitionComplete_ stops the steps that arrive late.
    const auto alive = [this, run] { return run == transitionRun_ && transitionComplete_; };
    countdowns_.Start(0.25f, [this, alive] {
        if (!alive()) return;
        AttemptToScrollSagaMapToLevel(currentLevel_, [this, alive] {
            if (!alive()) return;
            countdowns_.Start(0.25f, [this, alive] {
                if (!alive()) return;
                UpdateSagaMapNodeForLevel(currentLevel_ - 1);
                SelectHighestUnlockedLevel([this, alive] {
                    if (alive()) FinishTransition(transitionWasBlocked_);
                });
            });
        });
    });
}

void KVTSagaMapWorldSpaceController::FinishTransition(bool wasBlocked) {
    if (!transitionComplete_) return;
    // Stopped here so that it cannot fire into a walk that has ended. When the watchdog itself
    // brought us here, it has already been reset.
    if (watchdog_) {
        countdowns_.Stop(*watchdog_);
        watchdog_.reset();
    }
    context_.unlockTransitionInProgress = false;
    if (wasBlocked) {
        if (services_.showBlockerPopup) services_.showBlockerPopup(currentLevel_);
        if (auto* blocker = scrollView_->scroller().levelBlocker())
            blocker->SetUnblockTime(blockerUnblockTime_);
    }
    // Emptied before the call, because done may start the next walk and store its own function,
    // which clearing afterwards would lose. The explicit null is needed since a moved-from
    // std::function is not certain to be empty.
    auto done = std::move(transitionComplete_);
    transitionComplete_ = nullptr;
    done();
}

void KVTSagaMapWorldSpaceController::SelectHighestUnlockedLevel(std::function<void()> onComplete) {
    auto& scroller = scrollView_->scroller();
    // Copied, because currentLevel_ may change before the fill ends and OnPathFilled must open the
    // level the fill was for.
    const std::int32_t level = currentLevel_;
    auto* segment = scroller.GetPathSegment(level - 2);
    // With no segment to fill, the sound, the marker's walk and the unlock animation are all left
    // out and the caller goes straight on.
    if (!segment) {
        if (onComplete) onComplete();
        return;
    }
    auto tween = segment->GetPathFillTween(
        pathFillDuration, 0.0f, pathFillTweenCurve,
        [this, level, onComplete = std::move(onComplete)] { OnPathFilled(level, onComplete); });
    if (services_.playAudioHook)
        services_.playAudioHook(
            Common::KVTIHolidayEventsManager::HighestUnlockedLevelIsAChallengeLevel()
                ? "challengeLevelUnlockMovement"
                : "sagaMapUnlockMovement");
    // The marker gets the same duration and curve as the fill, so both reach the level together.
    scroller.MoveLevelMarkerToNode(level, pathFillDuration, pathFillTweenCurve, 0.0f, nullptr);
    // Begins with the marker's walk; the frames step it. Held for the
    // start: a fill of no time ends in it, and its end may start the next.
    pathFillTween_ = tween;
    tween->Play(true);
}

void KVTSagaMapWorldSpaceController::OnPathFilled(std::int32_t level,
                                                  const std::function<void()>& onComplete) {
    auto& scroller = scrollView_->scroller();
    // Where the segment's element was recycled during the fill, an element
    // that shows the path again since ends filled too.
    if (auto* shown = scroller.GetPathSegment(level - 2)) shown->HandleCleanupPathFillTween();
    auto* node = scroller.GetNodeForLevel(level);
    // The level may have no node at hand by now. Reporting the end here keeps the transition from
    // waiting for its watchdog.
    if (!node) {
        if (onComplete) onComplete();
        return;
    }
    // The padlock opens (a decoration node reveals its card), then the level
    // grows and glows.
    node->PlayUnlockAnimation(onComplete);
}

// --- Storage -------------------------------------------------------------

void KVTSagaMapWorldSpaceController::SaveMyData(Common::KVTIStorageWriter& writer) {
    // The state is stored as a number, so the values of BlockerState must keep their meaning for
    // data already saved. Level and configuration are not stored here; they come in again through
    // Configure.
    writer.SetInt(BLOCKER_TIMER_STATE, static_cast<std::int32_t>(blockerTimerState_));
    writer.SetDateTime(BLOCKER_UNBLOCK_TIME, blockerUnblockTime_);
}

void KVTSagaMapWorldSpaceController::LoadMyData(Common::KVTIStorageReader& reader) {
    const std::int32_t state = reader.GetInt(BLOCKER_TIMER_STATE, 0);
    const System::DateTime time = reader.GetDateTime(BLOCKER_UNBLOCK_TIME, System::DateTime{});
    // The stored pair is not taken as it stands: it is weighed with the present time and the
    // longest blocker duration, and the answer is what the fields keep. The blocker on the map is
    // not told here, so this has to run before Configure for a restored countdown to reach it
    // there.
    const auto restored = RestoreStoredBlocker(state, time, Now(), longestBlockerDurationHours);
    blockerTimerState_ = restored.state;
    blockerUnblockTime_ = restored.unblockTime;
}

}  // namespace KVT::SagaMap
