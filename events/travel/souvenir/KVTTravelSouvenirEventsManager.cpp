// The souvenir manager's lifecycle, remote switch, schedule, saved keys and
// the counts it reports to other features.
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "engine/ui/RectTransform.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "ui/framework/views/KVTUIManagerBase.h"

#include "content/audio/KVTMusicManager.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirScreenTypes.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::TravelSouvenir {

namespace {
// An index into the objective sets and the replays of one objective: far
// below these.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTTravelSouvenirEventsManager",
    {{KVTTravelSouvenirEventsManager::DEAL_OBJECTIVE_SET_INDEX_KEY, 0, 1000},
     {KVTTravelSouvenirEventsManager::NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, 0, 100000}}};
}  // namespace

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
// Set-up in a game that runs the kind

void KVTTravelSouvenirEventsManager::SetUpScreens(KVT::UI::KVTUIManagerBaseCore& ui,
                                                  const LazyPath& lazyPath) {
    travelServices.uiManager = &ui;
    // The UI manager's world is the one its root lives in.
    if (auto* root = ui.GetUiRoot())
        RegisterTravelSouvenirScreenTypes(root->GetObject().GetWorld());
    if (!lazyPath) return;
    const std::pair<const char*, std::string*> entries[] = {
        {"travelSouvenirEventSagaMapUIScreenPath", &travelSouvenirEventSagaMapUIScreenPath},
        {"travelSouvenirEventSagaMapWorldSpacePath", &travelSouvenirEventSagaMapWorldSpacePath},
        {"travelSouvenirAirplaneTransitionUI", &travelSouvenirAirplaneTransitionUI},
        {"travelSouvenirCardTokenPath", &tokenTemplates.cardToken},
        {"uiGenieEffectPrefab", &uiGenieEffectPrefab},
    };
    for (const auto& [entry, path] : entries)
        if (std::string set = lazyPath(entry); !set.empty()) *path = std::move(set);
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
    mapScreen_->UpdateTimeLeftLabel();
    // The map's own countdowns (its walk, blocker timer and frame limiter)
    // and a dismissal waiting its two frames.
    if (auto* map = sagaMapWorldSpaceController()) map->DoUpdate(timeVals);
    mapScreen_->AdvanceDismissal();
    if (!IsFeatureAvailable()) return;
    EvaluateObjectiveWhileInPlay();
}

// ---------------------------------------------------------------------------
// Framework overrides

bool KVTTravelSouvenirEventsManager::IsEventDeal(const Common::KVTDealBase* deal) const {
    return deal != nullptr && deal->type == Common::KVTDealBase::Type::TravelSouvenirEvent;
}

// ---------------------------------------------------------------------------
// Schedule

std::shared_ptr<KVTTravelSouvenirEventDefinition>
KVTTravelSouvenirEventsManager::GetEventDefinitionByDate(DateTime date) const {
    return Travel::PatternDefinitionForWeek(
        GetEventDefinitionsTyped(), GetWeekIndexForDate(date), "Travel souvenir event",
        [this](int id) { return GetEventDefinitionByIdTyped(id); });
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
        const bool resultsShowing = CloseViewsForExpiredEvent();
        if (unlocking && e.IsEventCompleted())
            ShowEventsHubAtOnce();
        else if (resultsShowing)
            S::Call(travelServices.showPlayMenu);
    }
    Base::HandleEventExpired(e);
}

// ---------------------------------------------------------------------------
// The per-event values

KVTTravelSouvenirEventBadgeStatus KVTTravelSouvenirEventsManager::GetBadgeStatusForLevel(
    std::int32_t dealsComplete) const {
    return Travel::PatternBadgeStatusForLevel<KVTTravelSouvenirEventBadgeStatus,
                                              KVTTravelSouvenirEventBadgeStatus::ThirdBadge>(
        GetBadgeLevelsForCurrentEvent(), dealsComplete, "KVTTravelSouvenirEventBadgeStatus");
}

// ---------------------------------------------------------------------------
// Saved keys

void KVTTravelSouvenirEventsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    SavePatternState(writer, NUM_REPLAYS_CURRENT_OBJECTIVE_KEY);
    writer.SetBool(ENABLED_KEY, isTravelSouvenirEventEnabled);
    writer.SetBool(NEW_FEATURE_PROMPT_KEY, shouldSeeTravelSouvenirNewFeaturePrompt);
}

void KVTTravelSouvenirEventsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // The saved switch first: the base's loading already sees it.
    isTravelSouvenirEventEnabled = reader.GetBool(ENABLED_KEY, DEFUALT_IS_TRAVEL_SOUVENIR_ENABLED);
    Base::LoadMyData(reader);
    currentDealObjective_.reset();
    if (activeEvent()) {
        auto objective = CreateDealObjective();
        objective->goalLookup = [this](std::int32_t id) { return GetObjectiveGoalFromGoalID(id); };
        reader.LoadMyDataWithPrefix(*objective, CURRENT_DEAL_OBJECTIVE_PREFIX);
        // Kept only when its goal id still finds a template.
        if (objective->backingGoal()) currentDealObjective_ = std::move(objective);
    }
    LoadLatestDateTimeEver(reader);
    shouldSeeTravelSouvenirNewFeaturePrompt =
        reader.GetBool(NEW_FEATURE_PROMPT_KEY, S::Ask(souvenirServices.isExistingUser));
    numReplaysOfCurrentObjective = kStoredKeys.Clamp(
        NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, reader.GetInt(NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, 0));
    activeDealObjectiveSetIndex = kStoredKeys.Clamp(DEAL_OBJECTIVE_SET_INDEX_KEY,
                                                    reader.GetInt(DEAL_OBJECTIVE_SET_INDEX_KEY, 0));
    RefreshBlockerLevel();
}

}  // namespace KVT::Events::TravelSouvenir
