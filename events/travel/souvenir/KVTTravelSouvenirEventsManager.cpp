// The souvenir manager's lifecycle, remote switch, schedule, saved keys and
// the counts it reports to other features.
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "ui/framework/views/KVTUIManagerBase.h"

#include "content/audio/KVTMusicManager.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::TravelSouvenir {

using Common::KVTDateTime;
using System::DateTime;
using S = Travel::KVTTravelEventsServices;

KVTTravelSouvenirEventsManager::KVTTravelSouvenirEventsManager()
    : mapScreen_(std::make_unique<MapScreen>(*this)) {
    inputLock.setInputEnabled = [this](bool on) {
        if (travelServices.setUIInputEnabled) travelServices.setUIInputEnabled(on);
    };
    OnCreate();
}

KVTTravelSouvenirEventsManager::~KVTTravelSouvenirEventsManager() {
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
    // The tokens ride on cards that outlive the manager: none is left
    // calling back into it.
    destroying_ = true;
    RemoveAllTokens(true);
    CancelAirplaneTransition();
    // Every lock a cut-short flow still holds is given back.
    inputLock.ReleaseAll();
    // A map screen still up goes now and calls nothing back.
    if (auto* screen = sagaMapUIController()) {
        if (auto* ui = travelServices.uiManager; ui && ui->IsViewDisplayed(screen))
            ui->DismissViewImmediately(screen);
        screen->services = {};
        screen->dismissScrapbookByManager = nullptr;
        screen->stopMapBadgeTweeners = nullptr;
        screen->onMapDestroyed = nullptr;
    }
    CleanupSagaMap();
}

Common::KVTRandom& KVTTravelSouvenirEventsManager::Random() const {
    return random ? *random : Common::KVTUtil::GetSharedRandom();
}

// ---------------------------------------------------------------------------
// Lifecycle and the feature switch

void KVTTravelSouvenirEventsManager::LoadFirebaseRemoteConfigData() {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    firebaseIsTravelSouvenirEnabled =
        remote ? remote->GetRemoteConfigValueBool(REMOTE_ENABLED_KEY,
                                                  DEFUALT_IS_TRAVEL_SOUVENIR_ENABLED)
               : DEFUALT_IS_TRAVEL_SOUVENIR_ENABLED;
}

bool KVTTravelSouvenirEventsManager::HasUserStartedActiveEvent() const {
    auto e = activeEvent();
    return e && e->IsEventInProgress() && e->HasEventBeenAttempted();
}

bool KVTTravelSouvenirEventsManager::ShouldEnableTravelSouvenirEvents() const {
    return HasUserStartedActiveEvent() ||
           (ShouldUseFirebaseDataForEventParameters() ? firebaseIsTravelSouvenirEnabled
                                                      : DEFUALT_IS_TRAVEL_SOUVENIR_ENABLED);
}

void KVTTravelSouvenirEventsManager::UpdateTravelSouvenirEventAvailability() {
    isTravelSouvenirEventEnabled = ShouldEnableTravelSouvenirEvents();
    if (isTravelSouvenirEventEnabled) return;
    if (auto e = activeEvent()) HandleEventExpired(*e);
    activeEvents.clear();
    upcomingEvents.clear();
    expiredEvents.clear();
}

void KVTTravelSouvenirEventsManager::DoFirstUpdate() {
    UpdateTravelSouvenirEventAvailability();
    // Off for this run: no hub registration, no status checks, no callbacks.
    if (!IsFeatureEnabled()) return;
    Base::DoFirstUpdate();
    UpdateLatestDateTimeEver();
    CheckEventsStatus();
    if (IsPlayingEventDeal()) {
        InitializeUIForCurrentDealObjective();
        EvaluateDealObjective(false);
    }
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTTravelSouvenirEventsManager",
                                       [this] { HandleAdParamsReady(); });
}

void KVTTravelSouvenirEventsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    // As the travel kind: the latest time moves before the status check.
    UpdateLatestDateTimeEver();
    Base::DoUpdate(timeVals);
    // The map's own countdowns (its walk, blocker timer and frame limiter)
    // and a dismissal waiting its two frames.
    if (auto* map = sagaMapWorldSpaceController()) map->DoUpdate(timeVals);
    mapScreen_->AdvanceDismissal();
    if (!IsFeatureAvailable()) return;
    if (IsPlayingEventDeal() && S::Ask(travelServices.isGameInProgress)) {
        const Goal* goal = CurrentGoal();
        if (goal && !goal->onlyEvaluateOnGameOver && !goal->onlyEvaluatePostMovePerformed)
            EvaluateDealObjective(true);
    }
}

void KVTTravelSouvenirEventsManager::UpdateLatestDateTimeEver() {
    latestDateTimeEver_.Update(KVTDateTime::Now());
}

// ---------------------------------------------------------------------------
// Framework overrides

bool KVTTravelSouvenirEventsManager::IsEventDeal(const Common::KVTDealBase* deal) const {
    return deal != nullptr && deal->type == Common::KVTDealBase::Type::TravelSouvenirEvent;
}

bool KVTTravelSouvenirEventsManager::IsEventInProgress() const {
    auto e = activeEvent();
    return e && !e->IsEventCompleted();
}

bool KVTTravelSouvenirEventsManager::IsEventCompleted() const {
    auto e = activeEvent();
    return e && e->IsEventCompleted();
}

KVTTravelSouvenirEventsManager::InstancePtr KVTTravelSouvenirEventsManager::GetEventForCurrentDeal()
    const {
    return IsPlayingEventDeal() ? activeEvent() : nullptr;
}

std::int32_t KVTTravelSouvenirEventsManager::highestUnlockedLevel() const {
    auto e = activeEvent();
    return e ? e->GetEventProgress() + 1 : 0;
}

std::shared_ptr<KVTTravelSouvenirEventInstance> KVTTravelSouvenirEventsManager::CreateEventInstance(
    std::shared_ptr<KVTTravelSouvenirEventDefinition> definition) const {
    return std::make_shared<KVTTravelSouvenirEventInstance>(std::move(definition),
                                                            InstanceDefaults());
}

std::shared_ptr<KVTTravelSouvenirEventInstance> KVTTravelSouvenirEventsManager::CreateEventInstance(
    KVTTravelSouvenirEventInstance::DefinitionLookup lookup) const {
    return std::make_shared<KVTTravelSouvenirEventInstance>(std::move(lookup), InstanceDefaults());
}

std::unique_ptr<KVTTravelSouvenirEventsManager::ArchiveCollection>
KVTTravelSouvenirEventsManager::CreateEventArchives(const std::string& prefix) const {
    return std::make_unique<KVTTravelSouvenirEventArchiveCollection>(prefix);
}

// ---------------------------------------------------------------------------
// Schedule

std::shared_ptr<KVTTravelSouvenirEventDefinition>
KVTTravelSouvenirEventsManager::GetEventDefinitionByDate(DateTime date) const {
    return Travel::PatternDefinitionForWeek(
        GetEventDefinitionsTyped(), GetWeekIndexForDate(date), "Travel souvenir event",
        [this](int id) { return GetEventDefinitionByIdTyped(id); });
}

KVTTravelSouvenirEventsManager::InstanceRef KVTTravelSouvenirEventsManager::CreateInstanceForWindow(
    const Travel::KVTTravelEventWindow& window) const {
    auto definition = GetEventDefinitionByDate(schedule.GetStartOfWeekForEvent(window.start));
    if (!definition) return nullptr;
    auto e = CreateEventInstance(std::move(definition));
    e->SetEventStartTime(window.start);
    e->SetEventEndTime(window.end);
    return e;
}

void KVTTravelSouvenirEventsManager::CheckForUpcomingEvents() {
    Travel::CheckForUpcomingPatternEvents(
        upcomingEvents, schedule, latestDateTimeEver(),
        [this](const Travel::KVTTravelEventWindow& w) { return CreateInstanceForWindow(w); },
        [this](KVTTravelSouvenirEventInstance& e) { HandleEventQueued(e); });
}

void KVTTravelSouvenirEventsManager::CheckForActiveEvents() {
    Travel::CheckForActivePatternEvents(
        upcomingEvents, activeEvents, schedule, latestDateTimeEver(),
        [this](const Travel::KVTTravelEventWindow& w) { return CreateInstanceForWindow(w); },
        [this](KVTTravelSouvenirEventInstance& e) { HandleEventStarted(e); });
}

void KVTTravelSouvenirEventsManager::CheckForExpiredEvents() {
    Travel::CheckForExpiredPatternEvents(
        activeEvents, expiredEvents,
        [this](KVTTravelSouvenirEventInstance& e) { HandleEventExpired(e); });
}

void KVTTravelSouvenirEventsManager::HandleEventStarted(KVTTravelSouvenirEventInstance& e) {
    if (IsPlayingEventDeal()) ClearCurrDeal();
    // The instance gets its fixed map first, so the objective of its first
    // deal reads the event it belongs to.
    e.HandleEventStarted(GetNumDealsForNextEvent(), GetBadgeLevelsForNextEvent(),
                         GetBlockerDefinitionForNextEvent());
    RefreshBlockerLevel();
    currentDealObjective_.reset();
    AssignNextDealObjective();
    if (auto* music = Audio::KVTMusicManager::instance()) music->HandleNextSongSetup();
    Base::HandleEventStarted(e);
}

void KVTTravelSouvenirEventsManager::HandleEventExpired(KVTTravelSouvenirEventInstance& e) {
    if (IsPlayingEventDeal()) ClearCurrDeal();
    if (!S::Ask(travelServices.isWinningSequencePlaying) && !IsTransitionPlaying()) {
        const bool unlocking = IsMapUnlockingNextLevel();
        if (IsMapScreenPresent()) {
            DismissSagaMap();
            if (!S::Ask(travelServices.isGameInProgress)) S::Call(travelServices.setUIForAfterGame);
        }
        const bool resultsShowing = HandleExpiredEventResultScreen();
        if (S::Ask(travelServices.isAnyViewDisplayed))
            S::Call(travelServices.dismissAllViewsImmediately);
        if (S::Ask(travelServices.hasFinishedFirstUpdate)) AttemptToShowEventExpiredPrompt();
        if (unlocking && e.IsEventCompleted())
            ShowEventsHubAtOnce();
        else if (resultsShowing)
            S::Call(travelServices.showPlayMenu);
    }
    Base::HandleEventExpired(e);
}

// ---------------------------------------------------------------------------
// The per-event values

std::vector<std::int32_t> KVTTravelSouvenirEventsManager::GetBadgeLevelsForCurrentEvent() const {
    auto e = activeEvent();
    return e ? e->badgeLevels() : dealsToBadgeStatus;
}

KVTTravelSouvenirSagaMapBlockerDefinition&
KVTTravelSouvenirEventsManager::GetBlockerDefinitionForCurrentEvent() {
    auto e = activeEvent();
    return e ? e->blockerDefinition : defaultBlockerDefinition;
}

std::int32_t KVTTravelSouvenirEventsManager::currentBlockerLevel() const {
    auto e = activeEvent();
    if (!e) return 0;
    const std::int32_t level = e->blockerDefinition.blockerLevel;
    return level < 0 ? e->GetNumberOfLevelsInEvent() + 1 : level;
}

std::int32_t KVTTravelSouvenirEventsManager::GetActiveEventDurationInDays() const {
    auto e = activeEvent();
    return e ? static_cast<std::int32_t>(e->GetEventDuration().TotalDays()) : 0;
}

KVTTravelSouvenirEventBadgeStatus KVTTravelSouvenirEventsManager::GetBadgeStatusForLevel(
    std::int32_t dealsComplete) const {
    return Travel::PatternBadgeStatusForLevel<KVTTravelSouvenirEventBadgeStatus,
                                              KVTTravelSouvenirEventBadgeStatus::ThirdBadge>(
        GetBadgeLevelsForCurrentEvent(), dealsComplete, "KVTTravelSouvenirEventBadgeStatus");
}

std::int32_t KVTTravelSouvenirEventsManager::GetNumDealsCompleted() const {
    auto e = activeEvent();
    const std::int32_t active = e ? e->GetEventProgress() : 0;
    const auto* archives = travelSouvenirEventArchiveCollection();
    return active + (archives ? archives->GetNumDealsCompleted() : 0);
}

std::int32_t KVTTravelSouvenirEventsManager::GetNumRewardsEarned() const {
    auto e = activeEvent();
    const std::int32_t active = e && e->rewardsStatusTyped()->IsRewardEarned() ? 1 : 0;
    const auto* archives = travelSouvenirEventArchiveCollection();
    return active + (archives ? archives->GetNumRewardsEarned() : 0);
}

// ---------------------------------------------------------------------------
// Saved keys

void KVTTravelSouvenirEventsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    Base::SaveMyData(writer);
    if (currentDealObjective_)
        writer.SaveMyDataWithPrefix(*currentDealObjective_, CURRENT_DEAL_OBJECTIVE_PREFIX);
    writer.SetDateTime(LATEST_DATE_TIME_EVER_KEY, latestDateTimeEver());
    writer.SetInt(DEAL_OBJECTIVE_SET_INDEX_KEY, activeDealObjectiveSetIndex);
    writer.SetInt(NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, numReplaysOfCurrentObjective);
    writer.SetBool(ENABLED_KEY, isTravelSouvenirEventEnabled);
    writer.SetBool(NEW_FEATURE_PROMPT_KEY, shouldSeeTravelSouvenirNewFeaturePrompt);
}

void KVTTravelSouvenirEventsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // The saved switch first: the base's loading already sees it.
    isTravelSouvenirEventEnabled = reader.GetBool(ENABLED_KEY, DEFUALT_IS_TRAVEL_SOUVENIR_ENABLED);
    Base::LoadMyData(reader);
    currentDealObjective_.reset();
    if (activeEvent()) {
        auto objective = std::make_unique<Objective>();
        objective->goalLookup = [this](std::int32_t id) { return GetObjectiveGoalFromGoalID(id); };
        reader.LoadMyDataWithPrefix(*objective, CURRENT_DEAL_OBJECTIVE_PREFIX);
        // Kept only when its goal id still finds a template.
        if (objective->backingGoal()) currentDealObjective_ = std::move(objective);
    }
    latestDateTimeEver_.Set(reader.GetDateTime(LATEST_DATE_TIME_EVER_KEY, KVTDateTime::Now()));
    shouldSeeTravelSouvenirNewFeaturePrompt =
        reader.GetBool(NEW_FEATURE_PROMPT_KEY, S::Ask(souvenirServices.isExistingUser));
    UpdateLatestDateTimeEver();
    numReplaysOfCurrentObjective = reader.GetInt(NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, 0);
    activeDealObjectiveSetIndex = reader.GetInt(DEAL_OBJECTIVE_SET_INDEX_KEY, 0);
    RefreshBlockerLevel();
}

}  // namespace KVT::Events::TravelSouvenir
