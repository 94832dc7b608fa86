// The travel manager's lifecycle, schedule, saved keys, the next event's
// remote parameters and the counts it reports to other features.
#include "events/travel/KVTTravelEventsManager.h"

#include <algorithm>

#include "content/audio/KVTMusicManager.h"
#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::Travel {

namespace {
// An index into the objective sets and the replays of one objective: far
// below these.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTTravelEventsManager",
    {{KVTTravelEventsManager::DEAL_OBJECTIVE_SET_INDEX_KEY, 0, 1000},
     {KVTTravelEventsManager::NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, 0, 100000}}};
}  // namespace

using Common::KVTDateTime;
using Common::KVTLogger;
using System::DateTime;

// The map screen is built from a reference to this manager before the body runs, so its
// constructor may not rely on the set-up done below.
KVTTravelEventsManager::KVTTravelEventsManager() : mapScreen_(std::make_unique<MapScreen>(*this)) {
    // The lambda looks up the service at each call, so a switch installed after construction still
    // takes effect, and until then locking input does nothing.
    inputLock.setInputEnabled = [this](bool on) {
        if (travelServices.setUIInputEnabled) travelServices.setUIInputEnabled(on);
    };
    // A virtual call made while constructing runs this class's OnCreate, never an override in a
    // derived class.
    OnCreate();
    // Gives the next event's values a usable state before any event has started or remote
    // configuration has been read.
    SetFirebaseSagaMapValueToDefaultValue();
}

// Both registrations refer to this object, so they are withdrawn before it goes. The ad manager
// may not exist at this point, hence the null check.
KVTTravelEventsManager::~KVTTravelEventsManager() {
    Common::KVTLinkManager::UnregisterLinkHandler(*this);
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

Common::KVTRandom& KVTTravelEventsManager::Random() const {
    return random ? *random : Common::KVTUtil::GetSharedRandom();
}

// ---------------------------------------------------------------------------
// Lifecycle

void KVTTravelEventsManager::OnCreate() {
    Base::OnCreate();
    using LM = Common::KVTLinkManager;
    LM::RegisterLinkHandler(*this, LM::LinkType::Internal, MERGE_LINK_KEY,
                            LM::AfterStartupPrompts | LM::ViewDismissed | LM::LinkReceived,
                            LM::LinkUsageLimit::Unlimited, "KVTTravelEventsManager");
}

void KVTTravelEventsManager::DoFirstUpdate() {
    Base::DoFirstUpdate();
    // The clock moves before the status check, in the same order as in DoUpdate.
    UpdateLatestDateTimeEver();
    CheckEventsStatus();
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTTravelEventsManager",
                                       [this] { HandleAdParamsReady(); });
    // With a travel deal already in play, its objective's UI is set up first, so the evaluation
    // that follows has something to show its result on.
    if (IsPlayingEventDeal()) {
        InitializeUIForCurrentDealObjective();
        EvaluateDealObjective(false);
    }
    // Comes after the status check, which can change the active event that the map data is built
    // from.
    RebuildSagaMapConfigData();
}

void KVTTravelEventsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    // The latest time moves before the status check: a check on the time of
    // the frame before a long pause would find the week that just ended
    // still running and create it again.
    UpdateLatestDateTimeEver();
    Base::DoUpdate(timeVals);
    mapScreen_->UpdateTimeLeftLabel();
    // The world-space map exists only while the map screen has one, whereas mapScreen_ itself
    // lives as long as the manager.
    if (auto* map = sagaMapWorldSpaceController()) map->DoUpdate(timeVals);
    AdvanceSagaMapDismissal();
    EvaluateObjectiveWhileInPlay();
}

// ---------------------------------------------------------------------------
// Framework overrides

bool KVTTravelEventsManager::IsEventDeal(const Common::KVTDealBase* deal) const {
    return deal != nullptr && deal->type == Common::KVTDealBase::Type::TravelEvent;
}

// ---------------------------------------------------------------------------
// Schedule

std::shared_ptr<KVTTravelEventDefinition> KVTTravelEventsManager::GetEventDefinitionByDate(
    DateTime date) const {
    // Week indexes count from 1: index 3 takes the third list entry, at position 2, and the id
    // found there is resolved through the lambda.
    return PatternDefinitionForWeek(GetEventDefinitionsTyped(), GetWeekIndexForDate(date),
                                    "Travel event",
                                    [this](int id) { return GetEventDefinitionByIdTyped(id); });
}

void KVTTravelEventsManager::HandleEventStarted(KVTTravelEventInstance& e) {
    // Must come first: it refreshes the three values handed to the instance below, which would
    // otherwise start with the previous event's parameters.
    TryLoadSagaMapRemoteConfigValues();
    // A deal left over from an earlier event is cleared before its objective is dropped, so no
    // travel deal stays in play without one.
    if (IsPlayingEventDeal()) ClearCurrDeal();
    currentDealObjective_.reset();
    e.HandleEventStarted(firebaseNumberOfNodes, firebaseBadgeLevels, firebaseBlockerDefinition);
    // The blocker and the map data are refreshed only now that the instance holds its level count,
    // badges and blocker.
    RefreshBlockerLevel();
    RebuildSagaMapConfigData();
    // The instance is in the active list by now, so the objective's UI can
    // read it.
    AssignNextDealObjective();
    if (auto* music = Audio::KVTMusicManager::instance()) music->HandleNextSongSetup();
    Base::HandleEventStarted(e);
}

void KVTTravelEventsManager::HandleEventExpired(KVTTravelEventInstance& e) {
    if (IsPlayingEventDeal()) ClearCurrDeal();
    // While a winning sequence plays, the views and menus are left alone, but the deal is still
    // cleared and the base class still handles the expiry.
    if (!KVTTravelEventsServices::Ask(travelServices.isWinningSequencePlaying)) {
        if (IsEventViewDisplayed()) {
            // The map closes; the after-game UI follows when no game runs.
            DismissSagaMap();
            if (!KVTTravelEventsServices::Ask(travelServices.isGameInProgress))
                KVTTravelEventsServices::Call(travelServices.setUIForAfterGame);
        }
        if (CloseViewsForExpiredEvent()) KVTTravelEventsServices::Call(travelServices.showPlayMenu);
    }
    Base::HandleEventExpired(e);
}

// ---------------------------------------------------------------------------
// The next event's parameters

KVTTravelMapGroupDefaults KVTTravelEventsManager::MapGroupDefaults() const {
    KVTTravelMapGroupDefaults d;
    d.numberOfNodes = defaultNumberOfNodes;
    d.badgeLevels = dealsToBadgeStatus;
    d.blockerDistance = defaultBlockerDefinition.blockerLevelsDistance;
    // Only the first excluded range counts, and only its start: ranges beginning at 20 and 28 give
    // 20, and no ranges give 0.
    d.blockerExcludeStart = defaultBlockerDefinition.excludedBlockerLevels.empty()
                                ? 0
                                : defaultBlockerDefinition.excludedBlockerLevels.front().startLevel;
    d.minNumberOfNodes = MIN_SAGA_MAP_NUM_NODES;
    d.maxNumberOfNodes = MAX_SAGA_MAP_NUM_NODES;
    return d;
}

void KVTTravelEventsManager::SetFirebaseSagaMapValueToDefaultValue() {
    firebaseNumberOfNodes = defaultNumberOfNodes;
    firebaseBadgeLevels = dealsToBadgeStatus;
    firebaseBlockerDefinition = defaultBlockerDefinition;
}

void KVTTravelEventsManager::TryLoadSagaMapRemoteConfigValues() {
    // Resetting first means that a return without remote configuration leaves the defaults in
    // place, not values from an earlier event.
    SetFirebaseSagaMapValueToDefaultValue();
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    if (!remote) return;
    const KVTTravelMapRemoteKeys keys{CONFIG_SAGA_MAP_NUMBER_OF_NODES_KEY,
                                      SAGA_MAP_BADGE_LEVEL_KEY_FORMAT,
                                      CONFIG_SAGA_MAP_BLOCKER_LEVEL_DISTANCE_KEY,
                                      CONFIG_SAGA_MAP_BLOCKER_EXCLUDE_START_LEVEL_KEY};
    const auto read = [remote](std::string_view key, std::int32_t def) {
        return remote->GetRemoteConfigValueInt(key, def);
    };
    // Count, badge levels and blocker are read together because they depend on each other; the
    // scene defaults go along as the fallback.
    const KVTTravelMapGroup group =
        LoadTravelMapRemoteGroup(read, keys, MapGroupDefaults(), TravelMapBlockedLevels);
    firebaseNumberOfNodes = group.numberOfNodes;
    firebaseBadgeLevels = group.badgeLevels;
    // Starting from the default covers the remaining blocker case, where neither branch below
    // applies and the scene's blocker stays as it is.
    firebaseBlockerDefinition = defaultBlockerDefinition;
    if (group.blocker == KVTTravelMapGroup::Blocker::None) {
        // A distance of -1 means no blocker; the excluded ranges copied from the default are left
        // untouched.
        firebaseBlockerDefinition.blockerLevelsDistance = -1;
    } else if (group.blocker == KVTTravelMapGroup::Blocker::Distance) {
        firebaseBlockerDefinition.blockerLevelsDistance = group.blockerDistance;
        // Replaces the default ranges with a single one running to the last level: a start of 25
        // on a 30-level map gives 25 to 30.
        firebaseBlockerDefinition.excludedBlockerLevels = {
            {group.excludeStartLevel, group.numberOfNodes}};
    }
}

DateTime KVTTravelEventsManager::GetNextUnblockTime() const {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    const std::int32_t hours =
        remote ? remote->GetRemoteConfigValueInt(CONFIG_BLOCKER_DURATION_KEY,
                                                 DEFAULT_CONFIG_BLOCKER_DURATION)
               : DEFAULT_CONFIG_BLOCKER_DURATION;
    // Counts from the latest time ever seen, not the device clock, so setting the device back does
    // not move the result. With the default 12 hours, 10:00 gives 22:00.
    return latestDateTimeEver().AddHours(
        ClampRemoteHours(hours, MIN_BLOCKER_DURATION, MAX_BLOCKER_DURATION));
}

std::int32_t KVTTravelEventsManager::GetEndingSoonPopupHoursLeft() const {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    const std::int32_t hours =
        remote ? remote->GetRemoteConfigValueInt(CONFIG_ENDING_SOON_POPUP_TIMER_KEY,
                                                 endingSoonPopupHoursLeft)
               : endingSoonPopupHoursLeft;
    // The scene value serves twice, as the remote default and as an input to the clamp, which also
    // takes the active event's length into account.
    return ClampEndingSoonHours(hours, GetActiveEventDurationInDays(), endingSoonPopupHoursLeft);
}

// ---------------------------------------------------------------------------
// Saved keys

void KVTTravelEventsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    // LoadMyData reads the replay count back under this same key, so the two must change together.
    SavePatternState(writer, NUM_REPLAYS_CURRENT_OBJECTIVE_KEY);
}

void KVTTravelEventsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // The base loads first because the test for an active event below depends on what it restores.
    Base::LoadMyData(reader);
    // Drops any objective held before the load, so one from the old state cannot survive when the
    // saved data has none.
    currentDealObjective_.reset();
    if (activeEvent()) {
        KVTTravelEventDealObjective objective;
        // The lookup is set before reading, since the objective finds its goal template through it
        // by id.
        objective.goalLookup = [this](std::int32_t id) { return GetObjectiveGoalFromGoalID(id); };
        reader.LoadMyDataWithPrefix(objective, CURRENT_DEAL_OBJECTIVE_PREFIX);
        // Kept only when its goal id still finds a template.
        if (objective.backingGoal()) currentDealObjective_.emplace(std::move(objective));
    }
    LoadLatestDateTimeEver(reader);
    // A missing key reads as 0, and the stored value is then held to the range in kStoredKeys, 0
    // to 100000 here and 0 to 1000 for the set index. Those bounds are not tied to how many sets
    // are loaded.
    numReplaysOfCurrentObjective = kStoredKeys.Clamp(
        NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, reader.GetInt(NUM_REPLAYS_CURRENT_OBJECTIVE_KEY, 0));
    activeDealObjectiveSetIndex = kStoredKeys.Clamp(DEAL_OBJECTIVE_SET_INDEX_KEY,
                                                    reader.GetInt(DEAL_OBJECTIVE_SET_INDEX_KEY, 0));
    // Done last, once the active event and the clock have been restored.
    RefreshBlockerLevel();
}

}  // namespace KVT::Events::Travel
